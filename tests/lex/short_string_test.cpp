// Quoted strings: decoding, escapes, error code words with where the reader
// stops (shown by the tokens after the error), and line counting.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lex/lex_test_util.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

using namespace std::string_view_literals;
using testing_util::at;

// Source text written with visible marks for layout characters: ␊ LF,
// ␍ CR, ␉ tab, ␋ vertical tab, ␌ form feed.
std::string src(std::string_view marked) {
  static constexpr std::pair<std::string_view, char> marks[] = {
      {"␊", '\n'}, {"␍", '\r'}, {"␉", '\t'}, {"␋", '\v'}, {"␌", '\f'}};
  std::string out;
  for (std::size_t i = 0; i < marked.size();) {
    bool replaced = false;
    for (const auto& [mark, ch] : marks) {
      if (marked.substr(i, mark.size()) == mark) {
        out += ch;
        i += mark.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out += marked[i++];
  }
  return out;
}

Token dq(std::string_view text, std::size_t line, std::size_t col) {
  return at(Token_Type::make_str(text, U'"'), line, col);
}
Token sq(std::string_view text, std::size_t line, std::size_t col) {
  return at(Token_Type::make_str(text, U'\''), line, col);
}
Token err(std::string_view code, std::size_t line, std::size_t col) {
  return at(Token_Type::make_error(code), line, col);
}
Token sp(std::size_t line, std::size_t col) { return at(Token_Type::make_space(" "), line, col); }
Token nl(std::string_view ch, std::size_t line, std::size_t col) {
  return at(Token_Type::make_new_line(ch), line, col);
}
Token name(std::string_view text, std::size_t line, std::size_t col) {
  return at(Token_Type::make_name(text), line, col);
}

struct String_Case {
  std::string input;
  std::vector<Token> tokens;
};

void PrintTo(const String_Case& c, std::ostream* out) { *out << '`' << c.input << '`'; }

class ShortStrings : public ::testing::TestWithParam<String_Case> {};

TEST_P(ShortStrings, GiveTheseTokensAtThesePlaces) {
  std::vector<Token> tokens = lex_str(GetParam().input);
  EXPECT_EQ(tokens, GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Plain, ShortStrings,
    ::testing::Values(
        // Two quotes in a row close one string and open the next.
        String_Case{src(R"("foo"'foo''foo\nbar')"), {dq("foo", 1, 0), sq("foo", 1, 5), sq("foo\nbar", 1, 10)}},
        String_Case{"'' \"\"", {sq("", 1, 0), sp(1, 2), dq("", 1, 3)}},
        // Only the opening quote closes; the other one is text.
        String_Case{R"("it's" 'say "hi"')", {dq("it's", 1, 0), sp(1, 6), sq("say \"hi\"", 1, 7)}},
        // Tabs, control characters and non-ASCII text are copied as they are;
        // columns after the string count source bytes.
        String_Case{src("'é␉\x01ü' x"), {sq("é\t\x01ü", 1, 0), sp(1, 8), name("x", 1, 9)}},
        String_Case{"\"\xF0\x9F\x98\x80\" x", {dq("\xF0\x9F\x98\x80", 1, 0), sp(1, 6), name("x", 1, 7)}}));

INSTANTIATE_TEST_SUITE_P(
    Escapes, ShortStrings,
    ::testing::Values(
        String_Case{R"('\n\r\t' x)", {sq("\n\r\t", 1, 0), sp(1, 8), name("x", 1, 9)}},
        String_Case{R"('\'\"\\' "\'\"\\")", {sq("'\"\\", 1, 0), sp(1, 8), dq("'\"\\", 1, 9)}},
        String_Case{R"('a\x41\u{42}\67z')", {sq("aABCz", 1, 0)}},
        // Values from 0x80 to 0xFF are whole characters, two bytes each.
        String_Case{R"('\xff' '\xFF' '\255' '\xC0\x80')",
                    {sq("\xC3\xBF", 1, 0), sp(1, 6), sq("\xC3\xBF", 1, 7), sp(1, 13), sq("\xC3\xBF", 1, 14),
                     sp(1, 20), sq("\xC3\x80\xC2\x80", 1, 21)}},
        String_Case{R"('\x+f' '\x+A')", {sq("\x0F", 1, 0), sp(1, 6), sq("\x0A", 1, 7)}},
        // Three digits at most: the fourth is text.
        String_Case{R"('\1234' '\0019' '\9x')", {sq("{4", 1, 0), sp(1, 7), sq("\x01" "9", 1, 8), sp(1, 15),
                                                 sq("\tx", 1, 16)}},
        String_Case{R"('\0' '\x00' '\u{}' '\u{0}' 'a\000b')",
                    {sq("\0"sv, 1, 0), sp(1, 4), sq("\0"sv, 1, 5), sp(1, 11), sq("\0"sv, 1, 12), sp(1, 18),
                     sq("\0"sv, 1, 19), sp(1, 26), sq("a\0b"sv, 1, 27)}},
        // Each length of UTF-8 form, at both ends.
        String_Case{R"('\u{7F}\u{80}\u{7FF}\u{800}\u{FFFF}\u{10000}\u{10FFFF}')",
                    {sq("\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", 1, 0)}},
        // The values around the surrogates are fine; leading zeros never fail.
        String_Case{R"('\u{D7FF}\u{e000}\u{0000000041}')", {sq("\xED\x9F\xBF\xEE\x80\x80" "A", 1, 0)}},
        String_Case{R"('a\zb' '\z')", {sq("ab", 1, 0), sp(1, 6), sq("", 1, 7)}}));

// Each code word, and where the reader stopped: recovery skips from there up
// to the next white space, so the tokens after the error show the spot.
INSTANTIATE_TEST_SUITE_P(
    UnfinishedString, ShortStrings,
    ::testing::Values(
        String_Case{"'", {err("unfinished_string", 1, 0)}},
        String_Case{"x 'abc", {name("x", 1, 0), sp(1, 1), err("unfinished_string", 1, 2)}},
        // The line break stays for the scan, which counts it.
        String_Case{src("'abc␊x"), {err("unfinished_string", 1, 0), nl("\n", 1, 4), name("x", 2, 0)}},
        String_Case{src("\"ab␍␊x"), {err("unfinished_string", 1, 0), nl("\r", 1, 3), name("x", 2, 0)}},
        String_Case{src("'␊'"), {err("unfinished_string", 1, 0), nl("\n", 1, 1), err("unfinished_string", 2, 0)}},
        String_Case{R"('a\)", {err("unfinished_string", 1, 0)}},
        String_Case{R"('\n)", {err("unfinished_string", 1, 0)}},
        String_Case{R"('\u{41)", {err("unfinished_string", 1, 0)}},
        String_Case{R"('\u{41})", {err("unfinished_string", 1, 0)}},
        String_Case{src("'\\z  ␊ "), {err("unfinished_string", 1, 0)}}));

INSTANTIATE_TEST_SUITE_P(
    InvalidEscapeSequence, ShortStrings,
    ::testing::Values(
        // The final quote opens a new string that meets the end of input.
        String_Case{R"('a\qb c')",
                    {err("invalid_escape_sequence", 1, 0), sp(1, 5), name("c", 1, 6), err("unfinished_string", 1, 7)}},
        String_Case{R"('\a' x)", {err("invalid_escape_sequence", 1, 0), sp(1, 4), name("x", 1, 5)}},
        String_Case{R"('\b' '\f' '\v')",
                    {err("invalid_escape_sequence", 1, 0), sp(1, 4), err("invalid_escape_sequence", 1, 5), sp(1, 9),
                     err("invalid_escape_sequence", 1, 10)}},
        // The reader stops on the escaped character itself: a blank there is
        // not skipped.
        String_Case{R"('\ x)", {err("invalid_escape_sequence", 1, 0), sp(1, 2), name("x", 1, 3)}},
        // A digit of another script is no decimal escape.
        String_Case{"'\\\xD9\xA3' x", {err("invalid_escape_sequence", 1, 0), sp(1, 5), name("x", 1, 6)}}));

INSTANTIATE_TEST_SUITE_P(
    HexEscapes, ShortStrings,
    ::testing::Values(
        String_Case{R"('\x41)", {err("unfinished_hex_escape", 1, 0)}},
        String_Case{R"('\x)", {err("unfinished_hex_escape", 1, 0)}},
        // The closing quote is taken as the second character...
        String_Case{R"('\x4')", {err("unfinished_hex_escape", 1, 0)}},
        // ...and with a character after it, the pair fails; the reader stops
        // on the third character.
        String_Case{R"('\x4' y)", {err("hex_escape_error", 1, 0), sp(1, 5), name("y", 1, 6)}},
        String_Case{R"('\x-1' y)", {err("hex_escape_error", 1, 0), sp(1, 6), name("y", 1, 7)}},
        String_Case{R"('\xg1' '\x1g' '\x+' '\x+-1' '\x++1')",
                    {err("hex_escape_error", 1, 0), sp(1, 6), err("hex_escape_error", 1, 7), sp(1, 13),
                     err("hex_escape_error", 1, 14), sp(1, 19), err("hex_escape_error", 1, 20), sp(1, 27),
                     err("hex_escape_error", 1, 28)}},
        // Two characters, whatever their length in bytes.
        String_Case{R"('\xé1' y)", {err("hex_escape_error", 1, 0), sp(1, 7), name("y", 1, 8)}},
        String_Case{R"('\x1é y)", {err("hex_escape_error", 1, 0), sp(1, 6), name("y", 1, 7)}},
        // A line break taken as one of the two characters fails the escape
        // and is not counted.
        String_Case{src("'\\x␊1' y"), {err("hex_escape_error", 1, 0), sp(1, 6), name("y", 1, 7)}},
        String_Case{src("'\\x1␊y z"), {err("hex_escape_error", 1, 0), sp(1, 6), name("z", 1, 7)}}));

INSTANTIATE_TEST_SUITE_P(
    UnicodeEscapes, ShortStrings,
    ::testing::Values(
        // The reader stops on the character after the u.
        String_Case{R"('\u41' y)", {err("utf8_escape_missing_bracket", 1, 0), sp(1, 6), name("y", 1, 7)}},
        String_Case{R"('\u {x}')",
                    {err("utf8_escape_missing_bracket", 1, 0), sp(1, 3), at(Token_Kind::Table_Open, 1, 4),
                     name("x", 1, 5), at(Token_Kind::Table_Close, 1, 6), err("unfinished_string", 1, 7)}},
        String_Case{R"('\u)", {err("utf8_escape_missing_bracket", 1, 0)}},
        String_Case{R"('\u{)", {err("utf8_escape_missing_digits", 1, 0)}},
        // The missing "}" makes the closing quote a non-digit.
        String_Case{R"('\u{41' y)", {err("invalid_hex_digit", 1, 0), sp(1, 7), name("y", 1, 8)}},
        String_Case{R"('\u{ ab}' y)", {err("invalid_hex_digit", 1, 0), sp(1, 4), name("ab", 1, 5),
                                      at(Token_Kind::Table_Close, 1, 7), err("unfinished_string", 1, 8)}},
        String_Case{R"('\u{4g} y)", {err("invalid_hex_digit", 1, 0), sp(1, 7), name("y", 1, 8)}},
        // The reader stops on the digit that makes the value too large.
        String_Case{R"('\u{1100000 y)", {err("utf8_value_too_large", 1, 0), sp(1, 11), name("y", 1, 12)}},
        String_Case{R"('\u{110000}')", {err("utf8_value_too_large", 1, 0)}},
        // Far more digits than 32 bits hold must not wrap round.
        String_Case{R"('\u{100000000041}')", {err("utf8_value_too_large", 1, 0)}},
        String_Case{R"('\u{D800}' y)", {err("invalid_utf8", 1, 0), sp(1, 10), name("y", 1, 11)}},
        String_Case{R"('\u{dfff} y)", {err("invalid_utf8", 1, 0), sp(1, 9), name("y", 1, 10)}},
        // A value cut off by the end of input is still checked first.
        String_Case{R"('\u{DBFF)", {err("invalid_utf8", 1, 0)}},
        String_Case{R"('\u{DC00})", {err("invalid_utf8", 1, 0)}}));

INSTANTIATE_TEST_SUITE_P(
    DecimalEscapes, ShortStrings,
    ::testing::Values(
        // The reader stops after the digits.
        String_Case{R"('\256 y')", {err("decimal_escape_too_large", 1, 0), sp(1, 5), name("y", 1, 6),
                                    err("unfinished_string", 1, 7)}},
        String_Case{R"('\999')", {err("decimal_escape_too_large", 1, 0)}},
        String_Case{R"('\300)", {err("decimal_escape_too_large", 1, 0)}}));

// Escaped line breaks and those that "\z" skips are counted (a CR LF or LF CR
// pair once); the string keeps the position of its opening quote.
INSTANTIATE_TEST_SUITE_P(
    LineCounting, ShortStrings,
    ::testing::Values(
        String_Case{src("'a\\␊b' x"), {sq("ab", 1, 0), sp(2, 2), name("x", 2, 3)}},
        String_Case{src("'a\\␍␊b' x"), {sq("ab", 1, 0), sp(2, 2), name("x", 2, 3)}},
        String_Case{src("'a\\␊␍b' x"), {sq("ab", 1, 0), sp(2, 2), name("x", 2, 3)}},
        String_Case{src("'a\\␍b' x"), {sq("ab", 1, 0), sp(2, 2), name("x", 2, 3)}},
        String_Case{src("'\\␊\\␊␍\\␍' x"), {sq("", 1, 0), sp(4, 1), name("x", 4, 2)}},
        // An escaped break followed by a plain one: the plain one ends the
        // string and is counted by the scan.
        String_Case{src("'a\\␊␊b' x"),
                    {err("unfinished_string", 1, 0), nl("\n", 2, 0), name("b", 3, 0), err("unfinished_string", 3, 1)}},
        String_Case{src("x 'a\\z  ␊  b' x"), {name("x", 1, 0), sp(1, 1), sq("ab", 1, 2), sp(2, 4), name("x", 2, 5)}},
        // Every White_Space character is skipped; only LF and CR are lines.
        String_Case{src("'a\\z␉␋␌ \u0085\u00A0\u1680\u2000\u200A\u2028\u2029\u202F\u205F\u3000␍␊␊␍␍b' x"),
                    {sq("ab", 1, 0), sp(4, 2), name("x", 4, 3)}},
        // "\z" stops at the first other character, even a zero-width one.
        String_Case{"'\\z \u200Bb'", {sq("\u200Bb", 1, 0)}},
        // Lines counted before a failure stay counted.
        String_Case{src("'a\\␊b\\q x"), {err("invalid_escape_sequence", 1, 0), sp(2, 3), name("x", 2, 4)}},
        String_Case{src("'\\z␊\\u{D800} x"), {err("invalid_utf8", 1, 0), sp(2, 8), name("x", 2, 9)}}));

TEST(HexToU, GivesTheValueOfEveryHexDigitAndRejectsTheRest) {
  const std::pair<char32_t, std::uint32_t> digits[] = {{U'0', 0},   {U'9', 9},   {U'a', 10},
                                                       {U'f', 15},  {U'A', 10},  {U'F', 15}};
  for (auto [digit, value] : digits) {
    Lex_Result<std::uint32_t> result = hex_to_u(digit);
    ASSERT_TRUE(result.ok()) << static_cast<std::uint32_t>(digit);
    EXPECT_EQ(result.value(), value) << static_cast<std::uint32_t>(digit);
  }
  // The neighbours of each range, a fullwidth digit and the no-character mark.
  for (char32_t other : {U'/', U':', U'@', U'G', U'`', U'g', U'+', U'\uFF10', Lex_Char::no_char}) {
    Lex_Result<std::uint32_t> result = hex_to_u(other);
    EXPECT_FALSE(result.ok()) << static_cast<std::uint32_t>(other);
    EXPECT_EQ(result.error(), "invalid_hex_digit") << static_cast<std::uint32_t>(other);
  }
}

}  // namespace
}  // namespace tolvarin
