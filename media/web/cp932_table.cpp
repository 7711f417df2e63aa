// CP932 for the browser, whose C library has no such code page: tables made from glibc's
// CP932 at build time (tools/web/cp932_tables.cpp) travel with the form data, so that every
// text converts exactly as on the desktop, a cut character becoming U+FFFD as there.
#include <algorithm>
#include <cstdint>
#include <span>

#include "media/cp932.h"
#include "media/errors.h"
#include "media/form_data.h"

namespace {

// Looks `key` up in a table of little-endian 16-bit pairs sorted by their first; -1 if absent.
int look_up(std::string_view table_name, unsigned key) {
  const std::span<const unsigned char> table = form_data(table_name);
  size_t lo = 0, hi = table.size() / 4;
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    const unsigned char* p = table.data() + mid * 4;
    unsigned k = p[0] | p[1] << 8;
    if (k == key) return p[2] | p[3] << 8;
    if (k < key)
      lo = mid + 1;
    else
      hi = mid;
  }
  return -1;
}

void put_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The next character of UTF-8 text, or -1 for a malformed, overlong or non-BMP sequence
// (CP932 has no character beyond the BMP).
long next_utf8(std::string_view s, size_t& i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned c = b(i);
  const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : -1;
  if (extra < 0) return -1;
  long value = extra == 0 ? c : extra == 1 ? c & 0x1F : c & 0x0F;
  for (int k = 1; k <= extra; ++k) {
    if (i + k >= s.size() || (b(i + k) & 0xC0) != 0x80) return -1;
    value = value << 6 | (b(i + k) & 0x3F);
  }
  if ((extra == 1 && value < 0x80) || (extra == 2 && (value < 0x800 || (value >= 0xD800 && value < 0xE000)))) return -1;
  i += 1 + extra;
  return value;
}

}  // namespace

std::string to_cp932(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    long c = next_utf8(utf8, i);
    int code = c < 0 ? -1 : look_up("cp932_encode", static_cast<unsigned>(c));
    if (code < 0) throw GameError("文字コードを変換できません: " + std::string(utf8));
    if (code > 0xFF) out += static_cast<char>(code >> 8);
    out += static_cast<char>(code & 0xFF);
  }
  return out;
}

std::string cp932_to_utf8(std::string_view cp932) {
  std::string out;
  for (size_t i = 0; i < cp932.size();) {
    const unsigned lead = static_cast<unsigned char>(cp932[i]);
    int c = -1;
    // Two-byte codes have a lead byte of 0x81 or more; single bytes share the table's keys below 0x100.
    if (lead >= 0x80 && i + 1 < cp932.size())
      c = look_up("cp932_decode", lead << 8 | static_cast<unsigned char>(cp932[i + 1]));
    if (c >= 0) {
      i += 2;
    } else {
      c = look_up("cp932_decode", lead);
      ++i;
    }
    put_utf8(out, c >= 0 ? static_cast<char32_t>(c) : U'\uFFFD');
  }
  return out;
}
