// Strings whose every escape stands for one fixed character ("\n", "\t",
// "\\", a quote, ...) are decoded by the second pass straight into their
// token: kept inside it up to 16 bytes, decoded on the stack up to 64 source
// bytes and then copied, decoded in place on the heap beyond. Each size
// gives the exact text, the quote, and the positions of what follows.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "lex/expected_tokens.hpp"
#include "lex/lex_case.hpp"
#include "tolvarin/lex.hpp"

namespace tolvarin {
namespace {

using namespace test_support;
using K = Token_Kind;

class FixedEscapeStrings : public ::testing::TestWithParam<Lex_Case> {};

TEST_P(FixedEscapeStrings, DecodeToThisTextAndLeaveTheseColumns) {
  EXPECT_TRUE(lexes_to(GetParam().input, GetParam().tokens));
}

INSTANTIATE_TEST_SUITE_P(
    EachSize, FixedEscapeStrings,
    ::testing::Values(
        Lex_Case{"SixteenBytesKeptInside", R"('abcdefghijklmn\tx' y)",
                 {at(sq("abcdefghijklmn\tx"), 1, 0), at(sp(), 1, 19), at(name("y"), 1, 20)}},
        Lex_Case{"SeventeenBytes", R"('abcdefghijklmno\tp' x)",
                 {at(sq("abcdefghijklmno\tp"), 1, 0), at(sp(), 1, 20), at(name("x"), 1, 21)}},
        Lex_Case{"TwentyThreeBytes", R"x("it's \"done\"\tall\nright!." .. z)x",
                 {at(dq("it's \"done\"\tall\nright!."), 1, 0), at(sp(), 1, 29), at(K::Concat, 1, 30),
                  at(sp(), 1, 32), at(name("z"), 1, 33)}},
        // 64 bytes between the quotes: the most that is decoded on the stack.
        Lex_Case{"SixtyFourSourceBytes",
                 R"('0123456789abcdef0123456789abcdef0123456789abcdef0123456789ab\\\n' +)",
                 {at(sq("0123456789abcdef0123456789abcdef0123456789abcdef0123456789ab\\\n"), 1, 0),
                  at(sp(), 1, 66), at(K::Add, 1, 67)}},
        Lex_Case{"SixtyFiveSourceBytes",
                 R"('0123456789abcdef0123456789abcdef0123456789abcdef0123456789abc\\\n' +)",
                 {at(sq("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abc\\\n"), 1, 0),
                  at(sp(), 1, 67), at(K::Add, 1, 68)}},
        // Escapes alone: the decoded text is half its source.
        Lex_Case{"SixtySixSourceBytesOfEscapes",
                 R"("\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\"" x)",
                 {at(dq("\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\t\n\""), 1, 0), at(sp(), 1, 68),
                  at(name("x"), 1, 69)}},
        Lex_Case{"LongerOnTheHeap",
                 "a='line one\\nline two\\nline three\\nfour, with more words past sixty-four bytes\\t!'\r\nb",
                 {at(name("a"), 1, 0), at(K::Assign, 1, 1),
                  at(sq("line one\nline two\nline three\nfour, with more words past sixty-four bytes\t!"), 1, 2),
                  at(nl("\r"), 1, 82), at(name("b"), 2, 0)}}),
    case_name);

// Every decoded size up to well past the heap's threshold, with every fixed
// escape: the text is a pattern of known bytes, written out escaped.
TEST(FixedEscapeStrings, EverySizeDecodesToItsText) {
  const std::string_view pattern = "The \"quick\"\tfox\\jumps\n over 'the' lazy dog\r";
  for (char quote : {'\'', '"'}) {
    std::string text;
    for (std::size_t size = 0; size <= 90; ++size) {
      std::string source(1, quote);
      for (char c : text) {
        switch (c) {
          case '\n': source += "\\n"; break;
          case '\r': source += "\\r"; break;
          case '\t': source += "\\t"; break;
          case '\\': source += "\\\\"; break;
          default:
            if (c == quote) source += '\\';
            source += c;
        }
      }
      source += quote;
      const Expected_Token string = quote == '"' ? dq(text) : sq(text);
      EXPECT_TRUE(lexes_to(source + " x", {at(string, 1, 0), at(sp(), 1, source.size()),
                                           at(name("x"), 1, source.size() + 1)}))
          << size << " bytes";
      text += pattern[size % pattern.size()];
    }
  }
}

}  // namespace
}  // namespace tolvarin
