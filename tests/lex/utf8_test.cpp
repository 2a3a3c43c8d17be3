// Ill-formed UTF-8 is repaired before scanning: each maximal ill-formed
// subsequence becomes one U+FFFD.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lex/expected_tokens.hpp"
#include "lex/utf8.hpp"
#include "tolvarin/lex.hpp"

namespace tolvarin {
namespace {

using namespace test_support;
using K = Token_Kind;

// U+FFFD encoded in UTF-8, three bytes long; each replacement therefore adds three bytes to the
// text.
const std::string fffd = "\xEF\xBF\xBD";

// Concatenates n copies of s; n of zero or less gives an empty string.
std::string times(int n, const std::string& s) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct Repair_Case {
  const char* what;
  std::string input;
  std::string repaired;
};

// A truncated form becomes a single replacement for its whole prefix. Overlong, surrogate and
// out-of-range forms get one replacement per byte, and so does each byte F5 to FF.
TEST(Utf8Repair, ReplacesEachMaximalIllFormedSubsequence) {
  const Repair_Case cases[] = {
      {"well-formed text is kept", "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80"},
      {"lone continuation byte", "a\x80" "b", "a" + fffd + "b"},
      {"two continuation bytes", "\x80\xbf", times(2, fffd)},
      {"truncated two-byte form", "\xc3", fffd},
      {"truncated three-byte form", "\xe2\x82" "x", fffd + "x"},
      {"truncated four-byte form", "\xf0\x9f\x98", fffd},
      {"truncated form before a lead", "\xe2\x82\xe2\x82\xac", fffd + "\xe2\x82\xac"},
      {"overlong two-byte form", "\xc0\xaf", times(2, fffd)},
      {"overlong three-byte form", "\xe0\x80\xaf", times(3, fffd)},
      {"overlong four-byte form", "\xf0\x80\x80\xaf", times(4, fffd)},
      {"surrogate encoded", "\xed\xa0\x80", times(3, fffd)},
      {"above U+10FFFF", "\xf4\x90\x80\x80", times(4, fffd)},
      {"bytes F5 to FF", "\xf5\xf8\xfc\xfe\xff", times(5, fffd)},
      {"NUL is well-formed", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Repair_Case& c : cases) {
    EXPECT_EQ(repair_utf8(c.input), c.repaired) << c.what;
    // Validity must agree with repair: input is valid exactly when repairing leaves it unchanged.
    EXPECT_EQ(is_valid_utf8(c.input), c.input == c.repaired) << c.what;
  }
}

// In the second input, the lone byte's replacement fills columns 0 to 2, so x is at 3. The
// two-byte overlong form becomes two replacements at 4 and 7, and y lands at 10.
TEST(Utf8Repair, LexingSeesTheRepairedText) {
  // A comment keeps the replacement characters in its text.
  EXPECT_TRUE(lexes_to("-- a\xff\xe2\x82 b\n", {comment("-- a" + fffd + fffd + " b"), K::New_Line}));

  // Each replacement is one None token; columns count bytes of the repaired text.
  EXPECT_TRUE(lexes_to("\x80x\xc0\xafy", {at(K::None, 1, 0), at(name("x"), 1, 3), at(K::None, 1, 4), at(K::None, 1, 7),
                                             at(name("y"), 1, 10)}));
}

// Tries every first byte with 18 second bytes (0, 15, …, 255). Each input must give at least one
// token, and every token's text must be valid UTF-8.
TEST(Utf8Repair, EveryByteValueAloneAndInPairsLexesWithoutHarm) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; b += 15) {
      std::string input{static_cast<char>(a), static_cast<char>(b)};
      std::vector<Token> tokens = lex_str(input);
      ASSERT_FALSE(tokens.empty());
      for (const Token& token : tokens) EXPECT_TRUE(is_valid_utf8(token.kind.text()));
    }
  }
}

}  // namespace
}  // namespace tolvarin
