// Every path of the lexer gives the tokens of lex_str, every datum the
// same: the threaded dispatch and the switch, the first pass's shortcuts
// (plain numerals and strings, literals read again, narrow extents) and the
// literals' readers, fixed 16-byte copies of short texts and Token_Type's
// constructor. The inputs sit where the paths part: sizes around 16 bytes,
// the last 16 bytes of the text, 17 to 19 digits, tokens over line breaks,
// more notes and kept tokens than the first chunks hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lex/lex_paths.hpp"
#include "lex/token_printer.hpp"
#include "tolvarin/lex.hpp"

namespace tolvarin {
namespace {

using lex_detail::every_lex_paths;
using lex_detail::lex_through;
using lex_detail::Lex_Paths;
using test_support::describe;

// Empty when every path gives `input` what lex_str gives; otherwise the
// first difference of each path that differs.
std::string path_differences(std::string_view input) {
  const std::vector<Token> expected = lex_str(input);
  std::string differences;
  for (const Lex_Paths& paths : every_lex_paths()) {
    const std::vector<Token> got = lex_through(input, paths);
    for (std::size_t i = 0; i < expected.size() || i < got.size(); ++i) {
      if (i < expected.size() && i < got.size() && lex_detail::same_in_full(expected[i], got[i])) continue;
      differences += "\n  " + paths_name(paths) + ", token " + std::to_string(i) + ": " +
                     (i < got.size() ? describe(got[i]) : "no token") + ", lex_str: " +
                     (i < expected.size() ? describe(expected[i]) : "no token");
      break;
    }
  }
  return differences;
}

struct Paths_Case {
  const char* name;
  std::string input;
};

void PrintTo(const Paths_Case& c, std::ostream* out) { *out << test_support::quoted_prefix(c.input, 40); }

std::string paths_case_name(const ::testing::TestParamInfo<Paths_Case>& info) { return info.param.name; }

class EveryPath : public ::testing::TestWithParam<Paths_Case> {};

TEST_P(EveryPath, GivesTheTokensOfLexStr) { EXPECT_EQ(path_differences(GetParam().input), ""); }

std::string repeated(std::string_view text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    WherePathsPart, EveryPath,
    ::testing::Values(
        Paths_Case{"EmptyText", ""}, Paths_Case{"OneQuote", "'"}, Paths_Case{"OneDigit", "7"},
        Paths_Case{"IntegersOf17To20Digits",
                   "12345678901234567 99999999999999999 123456789012345678 999999999999999999 "
                   "1234567890123456789 9223372036854775807 9223372036854775808 12345678901234567890"},
        Paths_Case{"IntegersInOtherForms", "007 0x7fffffffffffffff 0x8000000000000000 0XfF 0x1e5 1e5 3ex 0x 0x y"},
        Paths_Case{"FloatsPlainAndNot",
                   "0.1 1.5 5. 3.. 1..2 1.2.3 .5 .0x8 0x1.8 0xA.8 1.5e3 1.e2 1.5E+3 1.0e309 1.0e-400"},
        Paths_Case{"FloatsNearExactPowersOfTen",
                   "1000000000000000000000.0 10000000000000000000000.0 100000000000000000000000.0 "
                   "9007199254740993.0 9007199254740992.5 123456789012345678.5 0.30000000000000004 "
                   ".12345678901234567890 4.9406564584124654e-324 17976931348623157000000000.0"},
        Paths_Case{"StringsAroundSixteenBytes",
                   "'abcdefghijklmnop' 'abcdefghijklmnopq' \"abcdefghijklmn\\tx\" 'abcdefghijklmno\\tp' ''"},
        Paths_Case{"StringsAroundSixtyFourBytes",
                   "'0123456789abcdef0123456789abcdef0123456789abcdef0123456789ab\\\\\\n' "
                   "'0123456789abcdef0123456789abcdef0123456789abcdef0123456789abc\\\\\\n' " +
                       repeated("'\\t\\n\\'\\\"", 20) + "'"},
        Paths_Case{"StringsThatTheirReadersTake",
                   "'\\x41\\u{42}\\67' 'a\\z   b' 'unfinished\n'\\q x' \"\\xff\\255\" '\\u{10FFFF}'"},
        Paths_Case{"TokensOverLineBreaks",
                   "[[a\nb\nc\n]] x 'a\\\nb' y 'a\\\r\nb\\\n\rc' z --[==[\r\n\r\n]==]w [=[\n]=] \"\\z\n\n  q\" e"},
        Paths_Case{"LineBreaksOfEveryPairing", "a\r\n\n\rb\r\rc\n\nd\n\r\r\ne\r"},
        Paths_Case{"TextsEndingInTheLastSixteenBytes",
                   "local abcdefghijklmnopq = x .. 'abcdefghijklmnop' -- c\n f(xy, 'tail\\t', 12)--e"},
        Paths_Case{"KeywordsWithFewerThanEightBytesLeft", "x = nil or not true\nelseif"},
        Paths_Case{"ErrorsAndRecovery", "'abc [==[ x ]=] [=x y \xff 'ok' 0x1g 1e5"},
        Paths_Case{"NotUtf8", "\xff'abc\xc3' \xc3( \xe2\x82 x = '\xf0\x9f\x98'"},
        Paths_Case{"NonAsciiText", "\xc3\xa9 = '\xc3\xbc\\t' -- \xe2\x82\xac\n\xf0\x9f\x98\x80"},
        // More notes than the first chunk holds, and more tokens and extents
        // kept aside than the lists hold inside.
        Paths_Case{"BlankRunsPastTheFirstChunk", std::string(600, ' ') + "x" + std::string(40, '\t')},
        Paths_Case{"ManyTokensKeptAside",
                   repeated("local s = 'a\\tb' .. [[x\ny]] -- c\r\n\tf(0x1F, 1.5e3, 12, 'q\\\nr', [=x y) --[[z]]\n",
                            60)}),
    paths_case_name);

// Every prefix of a text with every kind of token, so that each token ends
// the text once, within and beyond the last 16 bytes.
TEST(EveryPath, GivesTheTokensOfLexStrForEveryPrefix) {
  const std::string sample =
      "local abcdefghijklmnopqrstu = x1 .. 'a\\tb' ~= \"plain\" -- c\r\n\t  f(0x1F, 12, 1.5, 1.5e3, .5) "
      "[==[x\ny]==] --[[z]] 'abcdefghijklmno\\tp' 12345678901234567 'q\\\nr' elseif::<=>=//...\xc3\xa9 []";
  for (std::size_t size = 0; size <= sample.size(); ++size)
    EXPECT_EQ(path_differences(std::string_view(sample).substr(0, size)), "") << "prefix of " << size << " bytes";
}

// Decimal integers and floats of every length, the point at every place,
// to past the most digits of a plain integer and of a double: the second
// pass converts the plain ones, the reader the others.
TEST(EveryPath, GivesTheTokensOfLexStrForNumeralsOfEveryLength) {
  const std::string digits = "9876543210123456789012345";
  for (std::size_t length = 1; length < digits.size(); ++length) {
    std::string text = digits.substr(0, length);
    for (std::size_t point = 0; point <= length; ++point)
      text += ' ' + digits.substr(0, point) + '.' + digits.substr(point, length - point);
    EXPECT_EQ(path_differences(text), "") << length << " digits";
  }
}

// The comparison covers every combination that this build has, lex_str's
// own first.
TEST(EveryPath, ListsEveryCombinationOnce) {
  const std::vector<Lex_Paths> every = every_lex_paths();
  ASSERT_FALSE(every.empty());
  EXPECT_EQ(every.front(), lex_detail::lex_str_paths());
  for (bool threaded : {true, false})
    for (bool shortcuts : {true, false})
      for (bool fixed_copies : {true, false}) {
        const Lex_Paths paths{threaded, shortcuts, fixed_copies};
        const auto times = std::count(every.begin(), every.end(), paths);
        EXPECT_EQ(times, threaded && !lex_detail::threaded_dispatch_available ? 0 : 1) << paths_name(paths);
      }
}

}  // namespace
}  // namespace tolvarin
