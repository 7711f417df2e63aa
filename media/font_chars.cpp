// CP932 pieces split into characters for drawing. Each distinct character is converted
// once through cp932_to_utf8 and remembered, so redrawing a piece every frame stays cheap.
#include <array>
#include <memory>

#include "media/cp932.h"
#include "media/font.h"

namespace {

constexpr char32_t kBad = 0xFFFD;
constexpr char32_t kUnknown = 0xFFFFFFFF;

bool is_lead(uint8_t b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool is_trail(uint8_t b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// The one code point a UTF-8 text holds, or U+FFFD when it holds anything else.
char32_t single_code(const std::string& u) {
  const auto* s = reinterpret_cast<const uint8_t*>(u.data());
  char32_t c = kBad;
  size_t n = 0;
  if (u.empty()) return kBad;
  if (s[0] < 0x80)
    c = s[0], n = 1;
  else if ((s[0] & 0xE0) == 0xC0)
    c = s[0] & 0x1F, n = 2;
  else if ((s[0] & 0xF0) == 0xE0)
    c = s[0] & 0x0F, n = 3;
  else if ((s[0] & 0xF8) == 0xF0)
    c = s[0] & 0x07, n = 4;
  if (n == 0 || n != u.size()) return kBad;
  for (size_t i = 1; i < n; ++i) c = (c << 6) | (s[i] & 0x3F);
  return c;
}

char32_t convert(uint16_t code) {
  static auto table = [] {
    auto t = std::make_unique<std::array<char32_t, 65536>>();
    t->fill(kUnknown);
    return t;
  }();
  char32_t& c = (*table)[code];
  if (c == kUnknown) {
    std::string bytes;
    if (code > 0xFF) bytes.push_back(static_cast<char>(code >> 8));
    bytes.push_back(static_cast<char>(code & 0xFF));
    c = single_code(cp932_to_utf8(bytes));
  }
  return c;
}

}  // namespace

void cp932_chars(std::string_view cp932, std::vector<char32_t>& out) {
  out.clear();
  const auto* s = reinterpret_cast<const uint8_t*>(cp932.data());
  const size_t n = cp932.size();
  for (size_t i = 0; i < n; ++i) {
    char32_t c;
    if (s[i] < 0x80) {
      c = s[i];
    } else if (is_lead(s[i])) {
      if (i + 1 < n && is_trail(s[i + 1])) {
        c = convert(static_cast<uint16_t>((s[i] << 8) | s[i + 1]));
        ++i;
      } else {
        c = kBad;  // a piece cut inside a character
      }
    } else {
      c = convert(s[i]);
    }
    if (c >= 0x20 && c != 0x7F) out.push_back(c);
  }
}
