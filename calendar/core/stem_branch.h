// The ten heavenly stems (天干) and the twelve earthly branches (地支): their
// characters, one table each, and the steps round their cycles.
#pragma once

#include "base/gbk.h"

namespace mirevo {

// In their order, 甲 … 癸 and 子 … 亥.
enum class Stem { kJia, kYi, kBing, kDing, kWu, kJi, kGeng, kXin, kRen, kGui };
enum class Branch { kZi, kChou, kYin, kMao, kChen, kSi, kWu, kWei, kShen, kYou, kXu, kHai };

inline constexpr int kStemCount = 10;
inline constexpr int kBranchCount = 12;

// The place from 甲 (0 … 9) and from 子 (0 … 11).
constexpr int IndexOf(Stem stem) { return static_cast<int>(stem); }
constexpr int IndexOf(Branch branch) { return static_cast<int>(branch); }

// The character, 2 bytes: 甲, 子.
const Gbk& NameOf(Stem stem);
const Gbk& NameOf(Branch branch);

// The stem and the branch `steps` places on (back for a negative number), round
// the cycle: one after 癸 is 甲, one before 子 is 亥.
constexpr Stem StemAfter(Stem stem, long long steps) {
  const long long r = (IndexOf(stem) + steps) % kStemCount;
  return static_cast<Stem>(r < 0 ? r + kStemCount : r);
}
constexpr Branch BranchAfter(Branch branch, long long steps) {
  const long long r = (IndexOf(branch) + steps) % kBranchCount;
  return static_cast<Branch>(r < 0 ? r + kBranchCount : r);
}

// Stem and branch of place n of the sixty-year cycle, 0 = 甲子, 59 = 癸亥 (any n is
// taken round the cycle).
constexpr Stem CycleStem(long long n) { return StemAfter(Stem::kJia, n); }
constexpr Branch CycleBranch(long long n) { return BranchAfter(Branch::kZi, n); }

// 乙 丁 己 辛 癸 are yin, the others yang.
constexpr bool IsYin(Stem stem) { return IndexOf(stem) % 2 == 1; }

}  // namespace mirevo
