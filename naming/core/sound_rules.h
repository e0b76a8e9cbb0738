// Sound rules of the name library's runs: which readings sound alike, so that a
// given name whose two characters sound alike (琨坤, 铃琳, 云元) or one of whose
// characters sounds like the surname (陈晨, 陈澄, 林琳, 陈宇辰) is left out.
#pragma once

#include <string>

namespace mirevo {

// The key under which readings that sound alike meet: the reading without its
// tone number, lower case, a final -ng taken as -n (ling ~ lin, cheng ~ chen) and
// -uan after j q x y taken as -un (yuan ~ yun, xuan ~ xun). Readings are pinyin
// with tone numbers, ü written v (lv4). Empty for an empty reading.
std::string SoundKey(const std::string& reading);

// Whether two readings sound alike: the same syllable whatever the tones, or a
// near-homophone of the kinds above. An empty reading sounds like nothing.
bool SoundsAlike(const std::string& a, const std::string& b);

// Whether a two-character given name breaks the sound rules: its characters
// sound alike, unless it doubles one character (乐乐), or either character sounds
// like the surname's last character (陈晨宇, and 陈宇晨 too: readers hear the
// surname again either way). Readings as for SoundKey; the
// surname's reading is its reading as a surname. An unknown reading breaks nothing.
bool BreaksSoundRules(const std::string& surname_last, const std::string& first, const std::string& second,
                      bool doubled);

}  // namespace mirevo
