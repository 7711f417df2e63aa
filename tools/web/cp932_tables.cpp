// Writes the CP932 tables of the web build from glibc's own CP932, so that the page converts
// every code exactly as the desktop game does (the browser's C library has no CP932).
// Usage: cp932_tables DIR. Writes DIR/cp932_decode.bin (code, character) and
// DIR/cp932_encode.bin (character, code): little-endian 16-bit pairs sorted by their first.
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One conversion of a whole input; false when iconv refuses any of it.
bool convert(iconv_t cd, const std::string& in, std::string& out) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buf[16];
  char* src = const_cast<char*>(in.data());
  size_t src_left = in.size();
  char* dst = buf;
  size_t dst_left = sizeof buf;
  if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<size_t>(-1) || src_left) return false;
  out.assign(buf, dst);
  return true;
}

void put16(std::FILE* f, unsigned v) {
  std::fputc(static_cast<int>(v & 0xFF), f);
  std::fputc(static_cast<int>(v >> 8), f);
}

bool write_pairs(const std::string& path, const std::vector<std::pair<unsigned, unsigned>>& pairs) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  for (auto [a, b] : pairs) {
    put16(f, a);
    put16(f, b);
  }
  return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cp932_tables DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  iconv_t dec = iconv_open("UTF-16LE", "CP932");
  iconv_t enc = iconv_open("CP932", "UTF-16LE");
  if (dec == reinterpret_cast<iconv_t>(-1) || enc == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "cp932_tables: this C library has no CP932\n");
    return 1;
  }
  // Closed at the end: the sanitizer build runs this tool too, and counts an open one as a leak.
  struct Closer {
    iconv_t a, b;
    ~Closer() {
      iconv_close(a);
      iconv_close(b);
    }
  } closer{dec, enc};
  std::vector<std::pair<unsigned, unsigned>> decode, encode;
  std::string out;
  auto one_char = [&](const std::string& in) -> int {
    if (!convert(dec, in, out) || out.size() != 2) return -1;
    return static_cast<uint8_t>(out[0]) | static_cast<uint8_t>(out[1]) << 8;
  };
  for (unsigned code = 0; code < 0x10000; ++code) {
    std::string in = code < 0x100 ? std::string(1, static_cast<char>(code))
                                  : std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    if (code >= 0x100 && (code & 0xFF) == 0) continue;
    int ch = one_char(in);
    if (ch >= 0) decode.emplace_back(code, static_cast<unsigned>(ch));
  }
  for (unsigned ch = 0; ch < 0x10000; ++ch) {
    if (ch >= 0xD800 && ch < 0xE000) continue;
    std::string in{static_cast<char>(ch & 0xFF), static_cast<char>(ch >> 8)};
    if (!convert(enc, in, out) || out.empty() || out.size() > 2) continue;
    unsigned code = out.size() == 1
                        ? static_cast<uint8_t>(out[0])
                        : static_cast<unsigned>(static_cast<uint8_t>(out[0])) << 8 | static_cast<uint8_t>(out[1]);
    encode.emplace_back(ch, code);
  }
  if (!write_pairs(dir + "/cp932_decode.bin", decode) || !write_pairs(dir + "/cp932_encode.bin", encode)) {
    std::fprintf(stderr, "cp932_tables: cannot write into %s\n", dir.c_str());
    return 1;
  }
  std::printf("cp932: %zu codes, %zu characters\n", decode.size(), encode.size());
  return 0;
}
