// CP932 through the C library's iconv (glibc knows the code page by that name).
#include "media/cp932.h"

#include <iconv.h>

#include <cerrno>

#include "media/errors.h"

namespace {

// Converts with iconv; on a bad input sequence either throws or substitutes, as asked.
std::string convert(const char* to, const char* from, std::string_view in, bool lenient) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw GameError(std::string("iconv: no conversion ") + from + " → " + to);
  std::string out;
  out.resize(in.size() * 4 + 8);
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  char* dst = out.data();
  size_t dst_left = out.size();
  while (src_left > 0) {
    if (iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) {  // cannot happen with 4x room, but stay safe
      size_t used = out.size() - dst_left;
      out.resize(out.size() * 2);
      dst = out.data() + used;
      dst_left = out.size() - used;
      continue;
    }
    if (!lenient) {
      iconv_close(cd);
      throw GameError("文字コードを変換できません: " + std::string(in));
    }
    // Skip one byte and put the replacement character in its place.
    ++src;
    --src_left;
    static const char repl[] = "\xEF\xBF\xBD";
    if (dst_left < 3) break;
    for (char c : std::string_view(repl, 3)) *dst++ = c;
    dst_left -= 3;
  }
  iconv_close(cd);
  out.resize(out.size() - dst_left);
  return out;
}

}  // namespace

std::string to_cp932(std::string_view utf8) { return convert("CP932", "UTF-8", utf8, false); }

std::string cp932_to_utf8(std::string_view cp932) { return convert("UTF-8", "CP932", cp932, true); }
