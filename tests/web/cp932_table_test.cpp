// The web page converts CP932 with tables made from glibc's CP932: every code and every
// character must convert as glibc converts it on the desktop, cut characters included.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "media/cp932.h"

// The two conversions through glibc (media/cp932_iconv.cpp, built a second time under these
// names) to hold the tables' answers against.
std::string glibc_to_cp932(std::string_view utf8);
std::string glibc_cp932_to_utf8(std::string_view cp932);

namespace {

std::vector<unsigned char> read_table(const char* name) {
  std::ifstream in(std::string(LUMIETTA_CP932_TABLES) + "/" + name + ".bin", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the web build's form data would hand over; nothing else is asked of it here.
const std::vector<unsigned char> decode_table = read_table("cp932_decode");
const std::vector<unsigned char> encode_table = read_table("cp932_encode");

// Both conversions of a text; an error as the answer "error".
std::string encoded(std::string (*convert)(std::string_view), std::string_view text) {
  try {
    return convert(text);
  } catch (const std::exception&) {
    return "error";
  }
}

void expect_same(const std::string& text) {
  EXPECT_EQ(cp932_to_utf8(text), glibc_cp932_to_utf8(text)) << "decoding " << ::testing::PrintToString(text);
  EXPECT_EQ(encoded(to_cp932, text), encoded(glibc_to_cp932, text)) << "encoding " << ::testing::PrintToString(text);
}

}  // namespace

std::span<const unsigned char> form_data(std::string_view name) {
  const auto& table = name == "cp932_decode" ? decode_table : encode_table;
  return {table.data(), table.size()};
}

TEST(WebCp932, TablesAreThere) {
  ASSERT_GT(decode_table.size(), 7000u * 4);
  ASSERT_GT(encode_table.size(), 7000u * 4);
}

TEST(WebCp932, EveryCodeAndItsCharacterConvertAsGlibc) {
  for (unsigned code = 0; code < 0x10000; ++code) {
    const std::string text = code < 0x100 ? std::string(1, static_cast<char>(code))
                                          : std::string{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    expect_same(text);
    expect_same(glibc_cp932_to_utf8(text));  // the character back again, or the replacement
    if (HasFailure()) return;                // one code is enough to see what is wrong
  }
}

TEST(WebCp932, CutAndMixedTextsConvertAsGlibc) {
  // Lead bytes before ASCII or at the end, NUL bytes, broken UTF-8, and random bytes.
  using namespace std::string_literals;
  for (const std::string& text :
       {"\x83"s,
        "\x83"
        "A"s,
        "A\x82"s, "\x82\xa0\x82"s, "\0V"s, "\xe3\x81"s, "\xc0\xaf"s, "\xed\xa0\x80"s, "\xf0\x9f\x98\x80"s, "ア\x81"s})
    expect_same(text);
  std::mt19937 random(7);
  for (int i = 0; i < 20000 && !HasFailure(); ++i) {
    std::string text(random() % 7, '\0');
    for (char& c : text) c = static_cast<char>(random());
    expect_same(text);
  }
}
