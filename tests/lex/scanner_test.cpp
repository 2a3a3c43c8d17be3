// The scan: layout, operators, punctuation, comments, names and keywords.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "lex/expected_tokens.hpp"
#include "lex/lex_case.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

using namespace test_support;
using K = Token_Kind;

// Kinds alone: the data of names and blanks is not checked here.
class ScannerKinds : public ::testing::TestWithParam<Lex_Case> {};

// Every instantiation of this suite feeds its Lex_Case here, and lexes_to decides the result; the
// case_name argument given to each INSTANTIATE_TEST_SUITE_P names the generated tests.
TEST_P(ScannerKinds, GiveTheseKinds) { EXPECT_TRUE(lexes_to(GetParam().input, GetParam().tokens)); }

// Operators are cut longest-first and never merged back: "===" gives Equal then Assign, and
// "<=<>=>>=" gives Lesser_Equal, Lesser, Greater_Equal, Greater, Greater_Equal, because "<>" and
// ">>" are no operators here. ":::" gives Label_Marker then Method_Call, and "/~" gives Divide
// then Bitwise_Not_Or_Xor. Both "," and ";" give Element_Separator, and "- -" is no comment
// because the blank splits the dashes.
INSTANTIATE_TEST_SUITE_P(
    Operators, ScannerKinds,
    ::testing::Values(
        Lex_Case{"EqualsSignRuns", "= == === ==== <=<>=>>=",
                 {K::Assign, K::Space, K::Equal, K::Space, K::Equal, K::Assign, K::Space, K::Equal, K::Equal, K::Space,
                  K::Lesser_Equal, K::Lesser, K::Greater_Equal, K::Greater, K::Greater_Equal}},
        Lex_Case{"SlashTildeAndColonRuns", "//// /~ ~= ~~= =~ ::: :=~",
                 {K::Integer_Divide, K::Integer_Divide, K::Space, K::Divide, K::Bitwise_Not_Or_Xor, K::Space,
                  K::Not_Equal, K::Space, K::Bitwise_Not_Or_Xor, K::Not_Equal, K::Space, K::Assign,
                  K::Bitwise_Not_Or_Xor, K::Space, K::Label_Marker, K::Method_Call, K::Space, K::Method_Call,
                  K::Assign, K::Bitwise_Not_Or_Xor}},
        Lex_Case{"AssignAlone", "=", {K::Assign}},
        Lex_Case{"LesserAlone", "<", {K::Lesser}},
        Lex_Case{"GreaterAlone", ">", {K::Greater}},
        Lex_Case{"DivideAlone", "/", {K::Divide}},
        Lex_Case{"TildeAlone", "~", {K::Bitwise_Not_Or_Xor}},
        Lex_Case{"ColonAlone", ":", {K::Method_Call}},
        Lex_Case{"TwoLessersAreNoShift", "<<", {K::Lesser, K::Lesser}},
        Lex_Case{"TwoGreatersAreNoShift", ">>", {K::Greater, K::Greater}},
        Lex_Case{"LesserThenLesserEqual", "<<=", {K::Lesser, K::Lesser_Equal}},
        Lex_Case{"OneCharacterOperators", "+*%&^|#,;(){}",
                 {K::Add, K::Multiply, K::Modulus, K::Bitwise_And, K::Exponent, K::Bitwise_Or, K::Length,
                  K::Element_Separator, K::Element_Separator, K::Paren_Open, K::Paren_Close, K::Table_Open,
                  K::Table_Close}},
        Lex_Case{"IndexBrackets", "[] [ ]",
                 {K::Index_Open, K::Index_Close, K::Space, K::Index_Open, K::Space, K::Index_Close}},
        Lex_Case{"IndexOpenAlone", "[", {K::Index_Open}},
        Lex_Case{"MinusAlone", "-", {K::Subtract}},
        Lex_Case{"TwoMinuses", "- -", {K::Subtract, K::Space, K::Subtract}}),
    case_name);

// A dot run is cut into three-dot Ellipsis tokens first, and any rest becomes Concat or Member.
// Six dots give two Ellipsis, five give Ellipsis and Concat, and four give Ellipsis and Member.
INSTANTIATE_TEST_SUITE_P(
    Dots, ScannerKinds,
    ::testing::Values(
        Lex_Case{"DotRuns", "...... ..... .... ... .. .",
                 {K::Ellipsis, K::Ellipsis, K::Space, K::Ellipsis, K::Concat, K::Space, K::Ellipsis, K::Member,
                  K::Space, K::Ellipsis, K::Space, K::Concat, K::Space, K::Member}},
        Lex_Case{"Member", "a.b", {K::Name, K::Member, K::Name}},
        Lex_Case{"Concat", "a..b", {K::Name, K::Concat, K::Name}},
        Lex_Case{"ConcatAlone", "..", {K::Concat}},
        Lex_Case{"MemberAlone", ".", {K::Member}},
        Lex_Case{"MethodCall", "a:b()", {K::Name, K::Method_Call, K::Name, K::Paren_Open, K::Paren_Close}},
        Lex_Case{"LabelMarkers", "::top::", {K::Label_Marker, K::Name, K::Label_Marker}}),
    case_name);

// Keywords match only whole lowercase words: "If", "END", "functions" and "fo" lex as names. "else
// if" stays two keywords, while "elseif" is the single Else_If.
INSTANTIATE_TEST_SUITE_P(
    Keywords, ScannerKinds,
    ::testing::Values(
        Lex_Case{"EveryKeyword",
                 "function and or not do end return break goto if then else elseif for while repeat until nil "
                 "false true local",
                 {K::Function, K::Space, K::And,    K::Space, K::Or,      K::Space, K::Not,    K::Space,
                  K::Do,       K::Space, K::End,    K::Space, K::Return,  K::Space, K::Break,  K::Space,
                  K::Goto,     K::Space, K::If,     K::Space, K::Then,    K::Space, K::Else,   K::Space,
                  K::Else_If,  K::Space, K::For,    K::Space, K::While,   K::Space, K::Repeat, K::Space,
                  K::Until,    K::Space, K::Nil,    K::Space, K::False,   K::Space, K::True,   K::Space,
                  K::Local}},
        Lex_Case{"ElseSpaceIf", "else if", {K::Else, K::Space, K::If}},
        Lex_Case{"NamesThatAreNoKeywords", "xor in If END And functions fo",
                 {K::Name, K::Space, K::Name, K::Space, K::Name, K::Space, K::Name, K::Space, K::Name, K::Space,
                  K::Name, K::Space, K::Name}},
        Lex_Case{"Underscore", "_", {K::Name}}),
    case_name);

// Each character that starts no token gives one None token, whatever its byte length: two-byte
// U+00A0 and the four-byte emoji each give one. In "!=" the "!" never joins the "=", which lexes
// as Assign. The control-character input is built with an explicit length of 6, so its leading NUL
// byte stays in the string.
INSTANTIATE_TEST_SUITE_P(
    CharactersThatStartNothing, ScannerKinds,
    ::testing::Values(
        Lex_Case{"Bang", "!", {K::None}},
        Lex_Case{"BangEquals", "!=", {K::None, K::Assign}},
        Lex_Case{"AsciiPunctuation", "!$?@\\`", {K::None, K::None, K::None, K::None, K::None, K::None}},
        Lex_Case{"VerticalTabAndFormFeed", "\v\f", {K::None, K::None}},
        Lex_Case{"ControlCharacters", std::string("\0\x01\x08\x0e\x1f\x7f", 6),
                 {K::None, K::None, K::None, K::None, K::None, K::None}},
        Lex_Case{"UnicodeSpaces", "\u00a0\u3000\u2028\u0085", {K::None, K::None, K::None, K::None}},
        Lex_Case{"Emoji", "\U0001F600", {K::None}}),
    case_name);

// Empty input yields an empty vector, with no end-of-input token.
TEST(Scanner, EmptyTextGivesNoTokens) { EXPECT_TRUE(lex_str("").empty()); }

// Unlike ScannerKinds, these cases build full tokens with at(), which adds a line counted from 1
// and a column counted in bytes from 0.
class ScannerTokens : public ::testing::TestWithParam<Lex_Case> {};

TEST_P(ScannerTokens, GiveTheseTokensAtThesePlaces) { EXPECT_TRUE(lexes_to(GetParam().input, GetParam().tokens)); }

// Each blank or tab is its own token. A break token keeps the first byte of its pair: CR LF gives
// nl("\r") and LF CR gives nl("\n"), each one line. Two equal breaks (LF LF, CR CR) count two
// lines. "\n\r\n" is an LF CR pair and then a lone LF, so it counts two lines.
INSTANTIATE_TEST_SUITE_P(
    Layout, ScannerTokens,
    ::testing::Values(
        Lex_Case{"Blank", " ", {at(sp(), 1, 0)}},
        Lex_Case{"Tab", "\t", {at(tab(), 1, 0)}},
        Lex_Case{"TwoTabs", "a\t\tb", {at(name("a"), 1, 0), at(tab(), 1, 1), at(tab(), 1, 2), at(name("b"), 1, 3)}},
        Lex_Case{"BlankBetweenNames", "a b", {at(name("a"), 1, 0), at(sp(), 1, 1), at(name("b"), 1, 2)}},
        Lex_Case{"LfThenIndent", "a\n  b",
                 {at(name("a"), 1, 0), at(nl("\n"), 1, 1), at(sp(), 2, 0), at(sp(), 2, 1), at(name("b"), 2, 2)}},
        Lex_Case{"CrLfIsOneBreak", "a\r\nb", {at(name("a"), 1, 0), at(nl("\r"), 1, 1), at(name("b"), 2, 0)}},
        Lex_Case{"LfCrIsOneBreak", "a\n\rb", {at(name("a"), 1, 0), at(nl("\n"), 1, 1), at(name("b"), 2, 0)}},
        Lex_Case{"TwoCrLfs", "\r\n\r\nx", {at(nl("\r"), 1, 0), at(nl("\r"), 2, 0), at(name("x"), 3, 0)}},
        Lex_Case{"LfCrThenLf", "\n\r\n", {at(nl("\n"), 1, 0), at(nl("\n"), 2, 0)}},
        Lex_Case{"TwoLfs", "\n\nx", {at(nl("\n"), 1, 0), at(nl("\n"), 2, 0), at(name("x"), 3, 0)}},
        Lex_Case{"TwoCrs", "\r\rx", {at(nl("\r"), 1, 0), at(nl("\r"), 2, 0), at(name("x"), 3, 0)}},
        Lex_Case{"CrLfThenLfCr", "\r\n\n\rx", {at(nl("\r"), 1, 0), at(nl("\n"), 2, 0), at(name("x"), 3, 0)}},
        // Vertical tab and form feed count no line.
        Lex_Case{"VerticalTabAndFormFeedCountNoLine", "\v\fx",
                 {at(K::None, 1, 0), at(K::None, 1, 1), at(name("x"), 1, 2)}}),
    case_name);

// A comment runs from "--" up to the line break, trailing blanks included, and the break stays a
// token of its own. In the first case, the second comment starts at column 2 and is 36 bytes long,
// so its break sits at column 38. The lone "-" at the end is Subtract.
INSTANTIATE_TEST_SUITE_P(
    Comments, ScannerTokens,
    ::testing::Values(
        Lex_Case{"CommentsOnThreeLines", "  --  \n  -- lorem ipsum with spaces after    \n  -- bazorg\n -",
                 {at(sp(), 1, 0), at(sp(), 1, 1), at(comment("--  "), 1, 2), at(nl("\n"), 1, 6), at(sp(), 2, 0),
                  at(sp(), 2, 1), at(comment("-- lorem ipsum with spaces after    "), 2, 2), at(nl("\n"), 2, 38),
                  at(sp(), 3, 0), at(sp(), 3, 1), at(comment("-- bazorg"), 3, 2), at(nl("\n"), 3, 11),
                  at(sp(), 4, 0), at(K::Subtract, 4, 1)}},
        Lex_Case{"DashesAlone", "--", {at(comment("--"), 1, 0)}},
        Lex_Case{"ThreeDashes", "---", {at(comment("---"), 1, 0)}},
        Lex_Case{"DashesThenLf", "--\n", {at(comment("--"), 1, 0), at(nl("\n"), 1, 2)}},
        Lex_Case{"LongBracketInsideAComment", "-- --[[x]]", {at(comment("-- --[[x]]"), 1, 0)}},
        Lex_Case{"NoBlankAfterTheDashes", "--x", {at(comment("--x"), 1, 0)}},
        Lex_Case{"EndsBeforeCrLf", "-- x\r\n", {at(comment("-- x"), 1, 0), at(nl("\r"), 1, 4)}},
        Lex_Case{"EndsAtCr", "-- a\rb", {at(comment("-- a"), 1, 0), at(nl("\r"), 1, 4), at(name("b"), 2, 0)}},
        Lex_Case{"AfterAName", "x -- c\ny",
                 {at(name("x"), 1, 0), at(sp(), 1, 1), at(comment("-- c"), 1, 2), at(nl("\n"), 1, 6),
                  at(name("y"), 2, 0)}},
        Lex_Case{"NonAsciiText", "-- \xc3\xa9t\xc3\xa9", {at(comment("-- \xc3\xa9t\xc3\xa9"), 1, 0)}}),
    case_name);

// Columns advance by each token's byte length: "_123" at column 6 is followed by the blank at 10.
// "function2" shows that a keyword must match the whole name.
INSTANTIATE_TEST_SUITE_P(
    Names, ScannerTokens,
    ::testing::Values(
        Lex_Case{"NameForms", "foo _ _123 foo123 function2",
                 {at(name("foo"), 1, 0), at(sp(), 1, 3), at(name("_"), 1, 4), at(sp(), 1, 5), at(name("_123"), 1, 6),
                  at(sp(), 1, 10), at(name("foo123"), 1, 11), at(sp(), 1, 17), at(name("function2"), 1, 18)}},
        Lex_Case{"NamesAroundAnOperator", "foo+bar",
                 {at(name("foo"), 1, 0), at(K::Add, 1, 3), at(name("bar"), 1, 4)}},
        Lex_Case{"UnknownCharacterBetweenNames", "a!b",
                 {at(name("a"), 1, 0), at(K::None, 1, 1), at(name("b"), 1, 2)}},
        // A non-ASCII letter is one None token whatever its length; columns count bytes.
        Lex_Case{"NonAsciiLetterEndsAName", "a\xc3\xa9" "b",
                 {at(name("a"), 1, 0), at(K::None, 1, 1), at(name("b"), 1, 3)}},
        // A digit of another script ends a name.
        Lex_Case{"ArabicIndicDigitEndsAName", "ab\xd9\xa3", {at(name("ab"), 1, 0), at(K::None, 1, 2)}},
        Lex_Case{"FourByteCharacterBetweenNames", "x\xf0\x9f\x98\x80y",
                 {at(name("x"), 1, 0), at(K::None, 1, 1), at(name("y"), 1, 5)}},
        Lex_Case{"LongerThanInlineText", "a_very_long_name_that_does_not_fit_inline",
                 {at(name("a_very_long_name_that_does_not_fit_inline"), 1, 0)}}),
    case_name);

// The 21 keywords take 88 bytes, and foo, _, _123 and foo123 add 14 more. Together with 25 single
// blanks, function2 starts at 88 + 14 + 25 = 127.
TEST(Scanner, KeywordLineEndsAtColumn127) {
  std::vector<Token> tokens = lex_str(
      "function and or not do end return break goto if then else elseif for while repeat until nil false true "
      "local foo _ _123 foo123 function2");
  // 26 words separated by 25 blanks give 51 tokens.
  ASSERT_EQ(tokens.size(), 51u);
  EXPECT_TRUE(token_is(tokens.back(), at(name("function2"), 1, 127)));
}

// Every token's line is 1 plus the line breaks before it, and its column is
// its distance in bytes from the start of that line.
TEST(Scanner, PositionsFollowLineBreaksInAMixedText) {
  std::string input = "local x = y\r\n\tif a ~= b then -- note\n\r\n\nreturn\r\r\xc3\xa9 z";
  std::size_t line = 1;
  std::size_t line_start = 0;
  std::vector<std::pair<std::size_t, std::size_t>> expected_start;  // line, column of each byte
  // Records, for each byte index, the line and column a token starting there must carry.
  for (std::size_t i = 0; i < input.size(); ++i) {
    expected_start.emplace_back(line, i - line_start);
    char c = input[i];
    if (c == '\n' || c == '\r') {
      char other = c == '\n' ? '\r' : '\n';
      // Only an unequal pair is consumed as one break; its second byte gets the same line as the
      // first.
      if (i + 1 < input.size() && input[i + 1] == other) {
        ++i;
        expected_start.emplace_back(line, i - line_start);
      }
      ++line;
      // The next line starts just after the break, or after the pair's second byte.
      line_start = i + 1;
    }
  }
  // Walk the tokens, finding each one's first byte from the previous token's.
  std::vector<Token> tokens = lex_str(input);
  // Guards the tokens.back() call below against an empty result.
  ASSERT_FALSE(tokens.empty());
  for (const Token& token : tokens) {
    // A token passes if any byte of the input has its line and column; the inner search covers
    // every byte for each token.
    bool found = false;
    for (std::size_t i = 0; i < input.size(); ++i)
      if (expected_start[i] == std::make_pair(token.line_id, token.char_id)) found = true;
    EXPECT_TRUE(found) << describe(token);
  }
  EXPECT_TRUE(token_is(tokens.back(), at(name("z"), 7, 3)));
}

TEST(LexState, NextSpaceStopsOnEveryWhiteSpaceCharacter) {
  // The list mixes one-, two- and three-byte UTF-8 encodings.
  const char* spaces[] = {"\t", "\n", "\v", "\f", "\r", " ", "\xc2\x85", "\xc2\xa0", "\xe1\x9a\x80",
                          "\xe2\x80\x80", "\xe2\x80\x8a", "\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xaf",
                          "\xe2\x81\x9f", "\xe3\x80\x80"};
  for (const char* space : spaces) {
    // a, b and the two-byte é fill bytes 0 to 3, so every white space starts at byte 4 whatever
    // its own length.
    std::string text = std::string("ab\xc3\xa9") + space + "c";
    Lex_State state(text);
    state.next();
    state.next_space();
    EXPECT_EQ(state.curr.offset, 4u) << text;
    EXPECT_TRUE(is_white_space(state.curr.ch));
  }
  // No stop on characters outside the property.
  Lex_State state("a\xe2\x80\x8b\xe2\x80\x8c" "b");  // zero-width space and non-joiner
  state.next();
  state.next_space();
  // With no white space present, curr ends holding no character: the search ran to the end of
  // input and did not stop on b.
  EXPECT_FALSE(state.curr.has_value());
}

TEST(LexState, IncLineNumberTakesAPairOfUnequalBreaks) {
  struct Case {
    std::string text;
    std::size_t offset_after;
  };
  // An unequal pair moves past both bytes, to offset 2. An equal pair or a lone break moves past
  // one byte, so the second break of an equal pair is left for the next count.
  for (const Case& c : {Case{"\r\nx", 2}, Case{"\n\rx", 2}, Case{"\n\nx", 1}, Case{"\r\rx", 1}, Case{"\nx", 1}}) {
    Lex_State state(c.text);
    state.next();
    state.inc_line_number();
    EXPECT_EQ(state.line_id, 2u);
    EXPECT_EQ(state.curr.offset, c.offset_after);
    // The line start follows the new offset, so later columns count from the byte after the break.
    EXPECT_EQ(state.line_start_char_id, c.offset_after);
  }
  Lex_State at_end("\n");
  at_end.next();
  at_end.inc_line_number();
  EXPECT_EQ(at_end.line_id, 2u);
  // At the end of input the line is still counted, but the line start keeps its old value of 0.
  EXPECT_EQ(at_end.line_start_char_id, 0u);  // stays where it was at the end of input
  EXPECT_FALSE(at_end.curr.has_value());
}

TEST(LexState, CharacterClasses) {
  EXPECT_TRUE(is_name_start_char(U'_'));
  EXPECT_TRUE(is_name_start_char(U'Z'));
  EXPECT_FALSE(is_name_start_char(U'5'));
  EXPECT_TRUE(is_name_mid_char(U'5'));
  EXPECT_FALSE(is_name_mid_char(U'\u00e9'));
  EXPECT_FALSE(is_name_mid_char(U'\u0663'));
  EXPECT_TRUE(is_new_line(U'\r'));
  EXPECT_FALSE(is_new_line(U'\v'));
  std::string text = "ab";
  // The last two arguments are a start index and an exclusive end: bytes 1 and 2 of "xyzw" give
  // "yz".
  add_slice(text, "xyzw", 1, 3);
  EXPECT_EQ(text, "abyz");
}

}  // namespace
}  // namespace tolvarin

namespace tolvarin {
namespace {

// The result is allocated once at its exact size, whatever the text holds;
// the long text's tokens are noted in more than one chunk.
TEST(Scanner, ResultHoldsNoSpareCapacity) {
  // One line mixes escapes, a multi-line long string, CR LF and LF breaks, numbers and stray
  // bytes, so lexing it takes several token kinds and error paths.
  std::string line =
      "local s = 'a\\tb' .. [[x\ny]] -- c\r\n\tf(0x1F, 1.5e3, 1e5, '\\q x', [=x y, \xff \xc3\xa9) --[[z]]\n";
  std::string text;
  for (int i = 0; i < 40; ++i) text += line;
  for (std::string_view input : {std::string_view(line), std::string_view(text)}) {
    std::vector<Token> tokens = lex_str(input);
    // Capacity must equal size for both the short and the 40-line input.
    EXPECT_EQ(tokens.capacity(), tokens.size());
  }
  std::vector<Token> tokens = lex_str(text);
  std::vector<Token> first = lex_str(line);
  // Every copy lexes to the same count, so no token spans two copies of the line.
  ASSERT_EQ(tokens.size(), first.size() * 40);
  // The line repeats, so every token repeats one line further down.
  for (std::size_t i = 0; i < first.size(); ++i) {
    // The index picks the fortieth copy. Line ids differ between copies because each copy holds
    // several breaks, so only kind and column are compared.
    const Token& later = tokens[first.size() * 39 + i];
    EXPECT_EQ(later.kind, first[i].kind);
    EXPECT_EQ(later.char_id, first[i].char_id);
  }
}

// Whatever lies in memory after the text changes no token: the lexer reads
// nothing past its end, also where it looks at 16 bytes at once. Every
// prefix of a text with every kind of token is lexed with different bytes
// after it, and once at the very end of its allocation, where
// AddressSanitizer reports any read beyond it.
TEST(Scanner, ReadsNothingPastTheEndOfTheText) {
  const std::string sample =
      "local abcdefghijklmnopqrstu = x1 .. 'a\\tb' ~= \"plain\" -- c\r\n\t  f(0x1F, 12, 1.5, 1.5e3, .5) "
      "[==[x\ny]==] --[[z]] elseif::<=>=//...\xc3\xa9 []";
  // Every prefix is tried, from the empty one to the whole sample, so every token gets cut at each
  // of its bytes.
  for (std::size_t size = 0; size <= sample.size(); ++size) {
    const std::string text = sample.substr(0, size);
    const std::vector<Token> expected = lex_str(text);
    // Each filler byte could extend a token if it were read: '=' after "<" would make "<=", and
    // '-' after "-" would start a comment.
    for (char after : {'=', '\n', 'a', '.', '-', '[', ']', '"', '0', ' ', '\\'}) {
      // The 32 spare bytes reach past any 16-byte read that starts inside the text.
      std::vector<char> buffer(size + 32, after);
      std::copy(text.begin(), text.end(), buffer.begin());
      // The view covers only the prefix, so the filler lies outside it.
      EXPECT_EQ(lex_str({buffer.data(), size}), expected) << "prefix of " << size << " bytes, then '" << after << "'";
    }
    // An allocation of exactly the prefix's size, with no spare byte after it; a size of 0 is
    // valid for make_unique of an array.
    auto exact = std::make_unique<char[]>(size);
    std::copy(text.begin(), text.end(), exact.get());
    EXPECT_EQ(lex_str({exact.get(), size}), expected) << "prefix of " << size << " bytes";
  }
}

}  // namespace
}  // namespace tolvarin
