#include "naming/core/sound_rules.h"

#include <cctype>

namespace mirevo {

std::string SoundKey(const std::string& reading) {
  std::string key;
  for (char c : reading)
    if (std::isalpha(static_cast<unsigned char>(c)))
      key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (key.size() > 2 && key.compare(key.size() - 2, 2, "ng") == 0) key.pop_back();
  if (key.size() >= 4 && key.find_first_of("jqxy") == 0 && key.compare(key.size() - 3, 3, "uan") == 0)
    key.erase(key.size() - 2, 1);
  return key;
}

bool SoundsAlike(const std::string& a, const std::string& b) {
  const std::string ka = SoundKey(a);
  return !ka.empty() && ka == SoundKey(b);
}

bool BreaksSoundRules(const std::string& surname_last, const std::string& first, const std::string& second,
                      bool doubled) {
  if (!doubled && SoundsAlike(first, second)) return true;
  return SoundsAlike(surname_last, first) || SoundsAlike(surname_last, second);
}

}  // namespace mirevo
