// Quoted strings: decoding, escapes, error code words with where the reader
// stops (shown by the tokens after the error), and line counting.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lex/expected_tokens.hpp"
#include "lex/lex_case.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

using namespace std::string_view_literals;
using namespace test_support;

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

class ShortStrings : public ::testing::TestWithParam<Lex_Case> {};

TEST_P(ShortStrings, GiveTheseTokensAtThesePlaces) { EXPECT_TRUE(lexes_to(GetParam().input, GetParam().tokens)); }

INSTANTIATE_TEST_SUITE_P(
    Plain, ShortStrings,
    ::testing::Values(
        // Two quotes in a row close one string and open the next.
        Lex_Case{"AdjacentStrings", src(R"("foo"'foo''foo\nbar')"),
                 {at(dq("foo"), 1, 0), at(sq("foo"), 1, 5), at(sq("foo\nbar"), 1, 10)}},
        Lex_Case{"EmptyStrings", "'' \"\"", {at(sq(""), 1, 0), at(sp(), 1, 2), at(dq(""), 1, 3)}},
        // Only the opening quote closes; the other one is text.
        Lex_Case{"OtherQuoteIsText", R"("it's" 'say "hi"')",
                 {at(dq("it's"), 1, 0), at(sp(), 1, 6), at(sq("say \"hi\""), 1, 7)}},
        // Tabs, control characters and non-ASCII text are copied as they are;
        // columns after the string count source bytes.
        Lex_Case{"ControlAndNonAsciiTextCopied", src("'é␉\x01ü' x"),
                 {at(sq("é\t\x01ü"), 1, 0), at(sp(), 1, 8), at(name("x"), 1, 9)}},
        Lex_Case{"FourByteCharacter", "\"\xF0\x9F\x98\x80\" x",
                 {at(dq("\xF0\x9F\x98\x80"), 1, 0), at(sp(), 1, 6), at(name("x"), 1, 7)}}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    Escapes, ShortStrings,
    ::testing::Values(
        Lex_Case{"LineBreakAndTabEscapes", R"('\n\r\t' x)",
                 {at(sq("\n\r\t"), 1, 0), at(sp(), 1, 8), at(name("x"), 1, 9)}},
        Lex_Case{"QuoteAndBackslashEscapes", R"('\'\"\\' "\'\"\\")",
                 {at(sq("'\"\\"), 1, 0), at(sp(), 1, 8), at(dq("'\"\\"), 1, 9)}},
        Lex_Case{"HexUnicodeAndDecimalEscapes", R"('a\x41\u{42}\67z')", {at(sq("aABCz"), 1, 0)}},
        // Values from 0x80 to 0xFF are whole characters, two bytes each.
        Lex_Case{"ValuesFrom80ToFFAreCharacters", R"('\xff' '\xFF' '\255' '\xC0\x80')",
                 {at(sq("\xC3\xBF"), 1, 0), at(sp(), 1, 6), at(sq("\xC3\xBF"), 1, 7), at(sp(), 1, 13),
                  at(sq("\xC3\xBF"), 1, 14), at(sp(), 1, 20), at(sq("\xC3\x80\xC2\x80"), 1, 21)}},
        Lex_Case{"HexEscapeWithPlus", R"('\x+f' '\x+A')", {at(sq("\x0F"), 1, 0), at(sp(), 1, 6), at(sq("\x0A"), 1, 7)}},
        // Three digits at most: the fourth is text.
        Lex_Case{"AtMostThreeDecimalDigits", R"('\1234' '\0019' '\9x')",
                 {at(sq("{4"), 1, 0), at(sp(), 1, 7), at(sq("\x01" "9"), 1, 8), at(sp(), 1, 15), at(sq("\tx"), 1, 16)}},
        Lex_Case{"ZeroInEveryForm", R"('\0' '\x00' '\u{}' '\u{0}' 'a\000b')",
                 {at(sq("\0"sv), 1, 0), at(sp(), 1, 4), at(sq("\0"sv), 1, 5), at(sp(), 1, 11), at(sq("\0"sv), 1, 12),
                  at(sp(), 1, 18), at(sq("\0"sv), 1, 19), at(sp(), 1, 26), at(sq("a\0b"sv), 1, 27)}},
        // Each length of UTF-8 form, at both ends.
        Lex_Case{"EveryUtf8Length", R"('\u{7F}\u{80}\u{7FF}\u{800}\u{FFFF}\u{10000}\u{10FFFF}')",
                 {at(sq("\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"), 1, 0)}},
        // The values around the surrogates are fine; leading zeros never fail.
        Lex_Case{"AroundSurrogatesAndLeadingZeros", R"('\u{D7FF}\u{e000}\u{0000000041}')",
                 {at(sq("\xED\x9F\xBF\xEE\x80\x80" "A"), 1, 0)}},
        Lex_Case{"ZWithNothingToSkip", R"('a\zb' '\z')", {at(sq("ab"), 1, 0), at(sp(), 1, 6), at(sq(""), 1, 7)}}),
    case_name);

// Each code word, and where the reader stopped: recovery skips from there up
// to the next white space, so the tokens after the error show the spot.
INSTANTIATE_TEST_SUITE_P(
    UnfinishedString, ShortStrings,
    ::testing::Values(
        Lex_Case{"QuoteAlone", "'", {at(error("unfinished_string"), 1, 0)}},
        Lex_Case{"EndOfInput", "x 'abc", {at(name("x"), 1, 0), at(sp(), 1, 1), at(error("unfinished_string"), 1, 2)}},
        // The line break stays for the scan, which counts it.
        Lex_Case{"LfEndsTheString", src("'abc␊x"),
                 {at(error("unfinished_string"), 1, 0), at(nl("\n"), 1, 4), at(name("x"), 2, 0)}},
        Lex_Case{"CrLfEndsTheString", src("\"ab␍␊x"),
                 {at(error("unfinished_string"), 1, 0), at(nl("\r"), 1, 3), at(name("x"), 2, 0)}},
        Lex_Case{"LfBetweenQuotes", src("'␊'"),
                 {at(error("unfinished_string"), 1, 0), at(nl("\n"), 1, 1), at(error("unfinished_string"), 2, 0)}},
        Lex_Case{"BackslashAtEnd", R"('a\)", {at(error("unfinished_string"), 1, 0)}},
        Lex_Case{"EscapeAtEnd", R"('\n)", {at(error("unfinished_string"), 1, 0)}},
        Lex_Case{"UnicodeEscapeAtEnd", R"('\u{41)", {at(error("unfinished_string"), 1, 0)}},
        Lex_Case{"AfterUnicodeEscape", R"('\u{41})", {at(error("unfinished_string"), 1, 0)}},
        Lex_Case{"AfterZSkip", src("'\\z  ␊ "), {at(error("unfinished_string"), 1, 0)}}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    InvalidEscapeSequence, ShortStrings,
    ::testing::Values(
        // The final quote opens a new string that meets the end of input.
        Lex_Case{"LetterQ", R"('a\qb c')",
                 {at(error("invalid_escape_sequence"), 1, 0), at(sp(), 1, 5), at(name("c"), 1, 6),
                  at(error("unfinished_string"), 1, 7)}},
        Lex_Case{"BellEscape", R"('\a' x)",
                 {at(error("invalid_escape_sequence"), 1, 0), at(sp(), 1, 4), at(name("x"), 1, 5)}},
        Lex_Case{"BackspaceFormFeedAndVerticalTab", R"('\b' '\f' '\v')",
                 {at(error("invalid_escape_sequence"), 1, 0), at(sp(), 1, 4),
                  at(error("invalid_escape_sequence"), 1, 5), at(sp(), 1, 9),
                  at(error("invalid_escape_sequence"), 1, 10)}},
        // The reader stops on the escaped character itself: a blank there is
        // not skipped.
        Lex_Case{"BlankAfterBackslash", R"('\ x)",
                 {at(error("invalid_escape_sequence"), 1, 0), at(sp(), 1, 2), at(name("x"), 1, 3)}},
        // A digit of another script is no decimal escape.
        Lex_Case{"ArabicIndicDigit", "'\\\xD9\xA3' x",
                 {at(error("invalid_escape_sequence"), 1, 0), at(sp(), 1, 5), at(name("x"), 1, 6)}}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    HexEscapes, ShortStrings,
    ::testing::Values(
        Lex_Case{"EndOfInputAfterTwoDigits", R"('\x41)", {at(error("unfinished_hex_escape"), 1, 0)}},
        Lex_Case{"EndOfInputAfterX", R"('\x)", {at(error("unfinished_hex_escape"), 1, 0)}},
        // The closing quote is taken as the second character...
        Lex_Case{"QuoteTakenAsSecondCharacter", R"('\x4')", {at(error("unfinished_hex_escape"), 1, 0)}},
        // ...and with a character after it, the pair fails; the reader stops
        // on the third character.
        Lex_Case{"QuoteThenMoreFails", R"('\x4' y)",
                 {at(error("hex_escape_error"), 1, 0), at(sp(), 1, 5), at(name("y"), 1, 6)}},
        Lex_Case{"Minus", R"('\x-1' y)", {at(error("hex_escape_error"), 1, 0), at(sp(), 1, 6), at(name("y"), 1, 7)}},
        Lex_Case{"NonHexCharacters", R"('\xg1' '\x1g' '\x+' '\x+-1' '\x++1')",
                 {at(error("hex_escape_error"), 1, 0), at(sp(), 1, 6), at(error("hex_escape_error"), 1, 7),
                  at(sp(), 1, 13), at(error("hex_escape_error"), 1, 14), at(sp(), 1, 19),
                  at(error("hex_escape_error"), 1, 20), at(sp(), 1, 27), at(error("hex_escape_error"), 1, 28)}},
        // Two characters, whatever their length in bytes.
        Lex_Case{"TwoByteFirstCharacter", R"('\xé1' y)",
                 {at(error("hex_escape_error"), 1, 0), at(sp(), 1, 7), at(name("y"), 1, 8)}},
        Lex_Case{"TwoByteSecondCharacter", R"('\x1é y)",
                 {at(error("hex_escape_error"), 1, 0), at(sp(), 1, 6), at(name("y"), 1, 7)}},
        // A line break taken as one of the two characters fails the escape
        // and is not counted.
        Lex_Case{"LfAsFirstCharacter", src("'\\x␊1' y"),
                 {at(error("hex_escape_error"), 1, 0), at(sp(), 1, 6), at(name("y"), 1, 7)}},
        Lex_Case{"LfAsSecondCharacter", src("'\\x1␊y z"),
                 {at(error("hex_escape_error"), 1, 0), at(sp(), 1, 6), at(name("z"), 1, 7)}}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    UnicodeEscapes, ShortStrings,
    ::testing::Values(
        // The reader stops on the character after the u.
        Lex_Case{"NoOpeningBrace", R"('\u41' y)",
                 {at(error("utf8_escape_missing_bracket"), 1, 0), at(sp(), 1, 6), at(name("y"), 1, 7)}},
        Lex_Case{"BlankBeforeBrace", R"('\u {x}')",
                 {at(error("utf8_escape_missing_bracket"), 1, 0), at(sp(), 1, 3), at(Token_Kind::Table_Open, 1, 4),
                  at(name("x"), 1, 5), at(Token_Kind::Table_Close, 1, 6), at(error("unfinished_string"), 1, 7)}},
        Lex_Case{"EndAfterU", R"('\u)", {at(error("utf8_escape_missing_bracket"), 1, 0)}},
        Lex_Case{"EndAfterBrace", R"('\u{)", {at(error("utf8_escape_missing_digits"), 1, 0)}},
        // The missing "}" makes the closing quote a non-digit.
        Lex_Case{"NoClosingBrace", R"('\u{41' y)",
                 {at(error("invalid_hex_digit"), 1, 0), at(sp(), 1, 7), at(name("y"), 1, 8)}},
        Lex_Case{"BlankAfterBrace", R"('\u{ ab}' y)",
                 {at(error("invalid_hex_digit"), 1, 0), at(sp(), 1, 4), at(name("ab"), 1, 5),
                  at(Token_Kind::Table_Close, 1, 7), at(error("unfinished_string"), 1, 8)}},
        Lex_Case{"NonHexDigit", R"('\u{4g} y)",
                 {at(error("invalid_hex_digit"), 1, 0), at(sp(), 1, 7), at(name("y"), 1, 8)}},
        // The reader stops on the digit that makes the value too large.
        Lex_Case{"SeventhDigitTooLarge", R"('\u{1100000 y)",
                 {at(error("utf8_value_too_large"), 1, 0), at(sp(), 1, 11), at(name("y"), 1, 12)}},
        Lex_Case{"AboveLargestCodePoint", R"('\u{110000}')", {at(error("utf8_value_too_large"), 1, 0)}},
        // Far more digits than 32 bits hold must not wrap round.
        Lex_Case{"MoreDigitsThan32Bits", R"('\u{100000000041}')", {at(error("utf8_value_too_large"), 1, 0)}},
        Lex_Case{"FirstSurrogate", R"('\u{D800}' y)",
                 {at(error("invalid_utf8"), 1, 0), at(sp(), 1, 10), at(name("y"), 1, 11)}},
        Lex_Case{"LastSurrogate", R"('\u{dfff} y)",
                 {at(error("invalid_utf8"), 1, 0), at(sp(), 1, 9), at(name("y"), 1, 10)}},
        // A value cut off by the end of input is still checked first.
        Lex_Case{"SurrogateCutOffByEnd", R"('\u{DBFF)", {at(error("invalid_utf8"), 1, 0)}},
        Lex_Case{"SurrogateBeforeEnd", R"('\u{DC00})", {at(error("invalid_utf8"), 1, 0)}}),
    case_name);

INSTANTIATE_TEST_SUITE_P(
    DecimalEscapes, ShortStrings,
    ::testing::Values(
        // The reader stops after the digits.
        Lex_Case{"JustAbove255", R"('\256 y')",
                 {at(error("decimal_escape_too_large"), 1, 0), at(sp(), 1, 5), at(name("y"), 1, 6),
                  at(error("unfinished_string"), 1, 7)}},
        Lex_Case{"ThreeNines", R"('\999')", {at(error("decimal_escape_too_large"), 1, 0)}},
        Lex_Case{"AtEndOfInput", R"('\300)", {at(error("decimal_escape_too_large"), 1, 0)}}),
    case_name);

// Escaped line breaks and those that "\z" skips are counted (a CR LF or LF CR
// pair once); the string keeps the position of its opening quote.
INSTANTIATE_TEST_SUITE_P(
    LineCounting, ShortStrings,
    ::testing::Values(
        Lex_Case{"EscapedLf", src("'a\\␊b' x"), {at(sq("ab"), 1, 0), at(sp(), 2, 2), at(name("x"), 2, 3)}},
        Lex_Case{"EscapedCrLf", src("'a\\␍␊b' x"), {at(sq("ab"), 1, 0), at(sp(), 2, 2), at(name("x"), 2, 3)}},
        Lex_Case{"EscapedLfCr", src("'a\\␊␍b' x"), {at(sq("ab"), 1, 0), at(sp(), 2, 2), at(name("x"), 2, 3)}},
        Lex_Case{"EscapedCr", src("'a\\␍b' x"), {at(sq("ab"), 1, 0), at(sp(), 2, 2), at(name("x"), 2, 3)}},
        Lex_Case{"ThreeEscapedBreaks", src("'\\␊\\␊␍\\␍' x"), {at(sq(""), 1, 0), at(sp(), 4, 1), at(name("x"), 4, 2)}},
        // An escaped break followed by a plain one: the plain one ends the
        // string and is counted by the scan.
        Lex_Case{"EscapedThenPlainLf", src("'a\\␊␊b' x"),
                 {at(error("unfinished_string"), 1, 0), at(nl("\n"), 2, 0), at(name("b"), 3, 0),
                  at(error("unfinished_string"), 3, 1)}},
        Lex_Case{"ZSkipsALf", src("x 'a\\z  ␊  b' x"),
                 {at(name("x"), 1, 0), at(sp(), 1, 1), at(sq("ab"), 1, 2), at(sp(), 2, 4), at(name("x"), 2, 5)}},
        // Every White_Space character is skipped; only LF and CR are lines.
        Lex_Case{"ZSkipsEveryWhiteSpace",
                 src("'a\\z␉␋␌ \u0085\u00A0\u1680\u2000\u200A\u2028\u2029\u202F\u205F\u3000␍␊␊␍␍b' x"),
                 {at(sq("ab"), 1, 0), at(sp(), 4, 2), at(name("x"), 4, 3)}},
        // "\z" stops at the first other character, even a zero-width one.
        Lex_Case{"ZStopsAtZeroWidthSpace", "'\\z \u200Bb'", {at(sq("\u200Bb"), 1, 0)}},
        // Lines counted before a failure stay counted.
        Lex_Case{"LinesBeforeInvalidEscape", src("'a\\␊b\\q x"),
                 {at(error("invalid_escape_sequence"), 1, 0), at(sp(), 2, 3), at(name("x"), 2, 4)}},
        Lex_Case{"LinesBeforeSurrogate", src("'\\z␊\\u{D800} x"),
                 {at(error("invalid_utf8"), 1, 0), at(sp(), 2, 8), at(name("x"), 2, 9)}}),
    case_name);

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
