// Well-formed UTF-8, as the command line's arguments and the reference files'
// texts must be.
#pragma once

#include <cstddef>
#include <string_view>

namespace mirevo {

// Decodes one UTF-8 character at `at`; its length, or 0 when the bytes there are
// no well-formed UTF-8 (overlong forms and surrogates included).
inline std::size_t DecodeUtf8(std::string_view s, std::size_t at, char32_t& cp) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(at);
  std::size_t n;
  char32_t min;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (at + n > s.size()) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((b(at + i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(at + i) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

// Whether `text` is well-formed UTF-8 throughout.
inline bool IsUtf8(std::string_view text) {
  char32_t cp;
  for (std::size_t at = 0, n; at < text.size(); at += n)
    if ((n = DecodeUtf8(text, at, cp)) == 0) return false;
  return true;
}

}  // namespace mirevo
