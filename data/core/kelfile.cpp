#include "data/core/kelfile.h"

#include <string>

#include "data/core/refdb.h"

namespace mirevo {

std::optional<long long> TalentGradeOf(const Gbk& config) {
  const ResultSet r =
      RunOneShot(RefDb::KelFile, BoundSql(Gbk::Ascii("Select djc from sancai where title = ?"), {config}));
  if (r.Empty()) return std::nullopt;
  return r.Int(0, 0);
}

std::optional<std::array<Gbk, 8>> TalentReadingRow(const Gbk& config) {
  const ResultSet r =
      RunOneShot(RefDb::KelFile, BoundSql(Gbk::Ascii("Select * from sancai2009 where title = ? limit 1"), {config}));
  static constexpr std::array<const char*, 8> kColumns = {"yy", "jcy", "jx1", "cgy", "jx2", "rjgx", "jx3", "xg"};
  std::array<int, 8> at{};
  for (std::size_t i = 0; i < kColumns.size(); ++i) at[i] = r.RequiredColumn(kColumns[i]);
  if (r.Empty()) return std::nullopt;
  std::array<Gbk, 8> texts;
  for (std::size_t i = 0; i < kColumns.size(); ++i) texts[i] = r.Text(0, at[i]).Trimmed();
  return texts;
}

std::optional<Gbk> NumberTextOf(int number, const char* column) {
  const ResultSet r = RunOneShot(RefDb::KelFile, BoundSql(Gbk::Ascii("Select * from \"81\" where num = ?"), {number}));
  const int col = r.RequiredColumn(column);
  if (r.Empty()) return std::nullopt;
  return r.Text(0, col);
}

}  // namespace mirevo
