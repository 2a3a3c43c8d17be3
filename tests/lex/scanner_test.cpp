// The scan: layout, operators, punctuation, comments, names and keywords.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lex/lex_test_util.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

using K = Token_Kind;
using testing_util::at;
using testing_util::kinds_of;

Token_Type sp() { return Token_Type::make_space(" "); }
Token_Type nl(std::string_view c) { return Token_Type::make_new_line(c); }
Token_Type name(std::string_view text) { return Token_Type::make_name(text); }
Token_Type comment(std::string_view text) { return Token_Type::make_comment(text); }

struct Kinds_Case {
  std::string input;
  std::vector<K> kinds;
};

class ScannerKinds : public ::testing::TestWithParam<Kinds_Case> {};

TEST_P(ScannerKinds, GiveTheseKinds) {
  EXPECT_EQ(kinds_of(lex_str(GetParam().input)), GetParam().kinds) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Operators, ScannerKinds,
    ::testing::Values(
        Kinds_Case{"= == === ==== <=<>=>>=",
                   {K::Assign, K::Space, K::Equal, K::Space, K::Equal, K::Assign, K::Space, K::Equal, K::Equal,
                    K::Space, K::Lesser_Equal, K::Lesser, K::Greater_Equal, K::Greater, K::Greater_Equal}},
        Kinds_Case{"//// /~ ~= ~~= =~ ::: :=~",
                   {K::Integer_Divide, K::Integer_Divide, K::Space, K::Divide, K::Bitwise_Not_Or_Xor, K::Space,
                    K::Not_Equal, K::Space, K::Bitwise_Not_Or_Xor, K::Not_Equal, K::Space, K::Assign,
                    K::Bitwise_Not_Or_Xor, K::Space, K::Label_Marker, K::Method_Call, K::Space, K::Method_Call,
                    K::Assign, K::Bitwise_Not_Or_Xor}},
        Kinds_Case{"=", {K::Assign}}, Kinds_Case{"<", {K::Lesser}}, Kinds_Case{">", {K::Greater}},
        Kinds_Case{"/", {K::Divide}}, Kinds_Case{"~", {K::Bitwise_Not_Or_Xor}}, Kinds_Case{":", {K::Method_Call}},
        Kinds_Case{"<<", {K::Lesser, K::Lesser}}, Kinds_Case{">>", {K::Greater, K::Greater}},
        Kinds_Case{"<<=", {K::Lesser, K::Lesser_Equal}},
        Kinds_Case{"+*%&^|#,;(){}",
                   {K::Add, K::Multiply, K::Modulus, K::Bitwise_And, K::Exponent, K::Bitwise_Or, K::Length,
                    K::Element_Separator, K::Element_Separator, K::Paren_Open, K::Paren_Close, K::Table_Open,
                    K::Table_Close}},
        Kinds_Case{"[] [ ]", {K::Index_Open, K::Index_Close, K::Space, K::Index_Open, K::Space, K::Index_Close}},
        Kinds_Case{"[", {K::Index_Open}},
        Kinds_Case{"-", {K::Subtract}}, Kinds_Case{"- -", {K::Subtract, K::Space, K::Subtract}}));

INSTANTIATE_TEST_SUITE_P(
    Dots, ScannerKinds,
    ::testing::Values(
        Kinds_Case{"...... ..... .... ... .. .",
                   {K::Ellipsis, K::Ellipsis, K::Space, K::Ellipsis, K::Concat, K::Space, K::Ellipsis, K::Member,
                    K::Space, K::Ellipsis, K::Space, K::Concat, K::Space, K::Member}},
        Kinds_Case{"a.b", {K::Name, K::Member, K::Name}}, Kinds_Case{"a..b", {K::Name, K::Concat, K::Name}},
        Kinds_Case{"..", {K::Concat}}, Kinds_Case{".", {K::Member}},
        Kinds_Case{"a:b()", {K::Name, K::Method_Call, K::Name, K::Paren_Open, K::Paren_Close}},
        Kinds_Case{"::top::", {K::Label_Marker, K::Name, K::Label_Marker}}));

INSTANTIATE_TEST_SUITE_P(
    Keywords, ScannerKinds,
    ::testing::Values(
        Kinds_Case{"function and or not do end return break goto if then else elseif for while repeat until nil "
                   "false true local",
                   {K::Function, K::Space, K::And,    K::Space, K::Or,      K::Space, K::Not,    K::Space,
                    K::Do,       K::Space, K::End,    K::Space, K::Return,  K::Space, K::Break,  K::Space,
                    K::Goto,     K::Space, K::If,     K::Space, K::Then,    K::Space, K::Else,   K::Space,
                    K::Else_If,  K::Space, K::For,    K::Space, K::While,   K::Space, K::Repeat, K::Space,
                    K::Until,    K::Space, K::Nil,    K::Space, K::False,   K::Space, K::True,   K::Space,
                    K::Local}},
        Kinds_Case{"else if", {K::Else, K::Space, K::If}},
        Kinds_Case{"xor in If END And functions fo", {K::Name, K::Space, K::Name, K::Space, K::Name, K::Space,
                                                      K::Name, K::Space, K::Name, K::Space, K::Name, K::Space,
                                                      K::Name}},
        Kinds_Case{"_", {K::Name}}));

INSTANTIATE_TEST_SUITE_P(
    CharactersThatStartNothing, ScannerKinds,
    ::testing::Values(Kinds_Case{"!", {K::None}}, Kinds_Case{"!=", {K::None, K::Assign}},
                      Kinds_Case{"!$?@\\`", {K::None, K::None, K::None, K::None, K::None, K::None}},
                      Kinds_Case{"\v\f", {K::None, K::None}},
                      Kinds_Case{std::string("\0\x01\x08\x0e\x1f\x7f", 6),
                                 {K::None, K::None, K::None, K::None, K::None, K::None}},
                      Kinds_Case{"\u00a0\u3000\u2028\u0085", {K::None, K::None, K::None, K::None}},
                      Kinds_Case{"\U0001F600", {K::None}}));

TEST(Scanner, EmptyTextGivesNoTokens) { EXPECT_TRUE(lex_str("").empty()); }

struct Tokens_Case {
  std::string input;
  std::vector<Token> tokens;
};

class ScannerTokens : public ::testing::TestWithParam<Tokens_Case> {};

TEST_P(ScannerTokens, GiveTheseTokensAtThesePlaces) {
  EXPECT_EQ(lex_str(GetParam().input), GetParam().tokens) << GetParam().input;
}

INSTANTIATE_TEST_SUITE_P(
    Layout, ScannerTokens,
    ::testing::Values(
        Tokens_Case{" ", {at(sp(), 1, 0)}},
        Tokens_Case{"\t", {at(Token_Type::make_space("\t"), 1, 0)}},
        Tokens_Case{"a\t\tb", {at(name("a"), 1, 0), at(Token_Type::make_space("\t"), 1, 1),
                               at(Token_Type::make_space("\t"), 1, 2), at(name("b"), 1, 3)}},
        Tokens_Case{"a b", {at(name("a"), 1, 0), at(sp(), 1, 1), at(name("b"), 1, 2)}},
        Tokens_Case{"a\n  b", {at(name("a"), 1, 0), at(nl("\n"), 1, 1), at(sp(), 2, 0), at(sp(), 2, 1),
                               at(name("b"), 2, 2)}},
        Tokens_Case{"a\r\nb", {at(name("a"), 1, 0), at(nl("\r"), 1, 1), at(name("b"), 2, 0)}},
        Tokens_Case{"a\n\rb", {at(name("a"), 1, 0), at(nl("\n"), 1, 1), at(name("b"), 2, 0)}},
        Tokens_Case{"\r\n\r\nx", {at(nl("\r"), 1, 0), at(nl("\r"), 2, 0), at(name("x"), 3, 0)}},
        Tokens_Case{"\n\r\n", {at(nl("\n"), 1, 0), at(nl("\n"), 2, 0)}},
        Tokens_Case{"\n\nx", {at(nl("\n"), 1, 0), at(nl("\n"), 2, 0), at(name("x"), 3, 0)}},
        Tokens_Case{"\r\rx", {at(nl("\r"), 1, 0), at(nl("\r"), 2, 0), at(name("x"), 3, 0)}},
        Tokens_Case{"\r\n\n\rx", {at(nl("\r"), 1, 0), at(nl("\n"), 2, 0), at(name("x"), 3, 0)}},
        // Vertical tab and form feed count no line.
        Tokens_Case{"\v\fx", {at(K::None, 1, 0), at(K::None, 1, 1), at(name("x"), 1, 2)}}));

INSTANTIATE_TEST_SUITE_P(
    Comments, ScannerTokens,
    ::testing::Values(
        Tokens_Case{"  --  \n  -- lorem ipsum with spaces after    \n  -- bazorg\n -",
                    {at(sp(), 1, 0), at(sp(), 1, 1), at(comment("--  "), 1, 2), at(nl("\n"), 1, 6),
                     at(sp(), 2, 0), at(sp(), 2, 1), at(comment("-- lorem ipsum with spaces after    "), 2, 2),
                     at(nl("\n"), 2, 38), at(sp(), 3, 0), at(sp(), 3, 1), at(comment("-- bazorg"), 3, 2),
                     at(nl("\n"), 3, 11), at(sp(), 4, 0), at(K::Subtract, 4, 1)}},
        Tokens_Case{"--", {at(comment("--"), 1, 0)}},
        Tokens_Case{"---", {at(comment("---"), 1, 0)}},
        Tokens_Case{"--\n", {at(comment("--"), 1, 0), at(nl("\n"), 1, 2)}},
        Tokens_Case{"-- --[[x]]", {at(comment("-- --[[x]]"), 1, 0)}},
        Tokens_Case{"--x", {at(comment("--x"), 1, 0)}},
        Tokens_Case{"-- x\r\n", {at(comment("-- x"), 1, 0), at(nl("\r"), 1, 4)}},
        Tokens_Case{"-- a\rb", {at(comment("-- a"), 1, 0), at(nl("\r"), 1, 4), at(name("b"), 2, 0)}},
        Tokens_Case{"x -- c\ny", {at(name("x"), 1, 0), at(sp(), 1, 1), at(comment("-- c"), 1, 2),
                                  at(nl("\n"), 1, 6), at(name("y"), 2, 0)}},
        Tokens_Case{"-- \xc3\xa9t\xc3\xa9", {at(comment("-- \xc3\xa9t\xc3\xa9"), 1, 0)}}));

INSTANTIATE_TEST_SUITE_P(
    Names, ScannerTokens,
    ::testing::Values(
        Tokens_Case{"foo _ _123 foo123 function2",
                    {at(name("foo"), 1, 0), at(sp(), 1, 3), at(name("_"), 1, 4), at(sp(), 1, 5),
                     at(name("_123"), 1, 6), at(sp(), 1, 10), at(name("foo123"), 1, 11), at(sp(), 1, 17),
                     at(name("function2"), 1, 18)}},
        Tokens_Case{"foo+bar", {at(name("foo"), 1, 0), at(K::Add, 1, 3), at(name("bar"), 1, 4)}},
        Tokens_Case{"a!b", {at(name("a"), 1, 0), at(K::None, 1, 1), at(name("b"), 1, 2)}},
        // A non-ASCII letter is one None token whatever its length; columns count bytes.
        Tokens_Case{"a\xc3\xa9" "b", {at(name("a"), 1, 0), at(K::None, 1, 1), at(name("b"), 1, 3)}},
        // A digit of another script ends a name.
        Tokens_Case{"ab\xd9\xa3", {at(name("ab"), 1, 0), at(K::None, 1, 2)}},
        Tokens_Case{"x\xf0\x9f\x98\x80y", {at(name("x"), 1, 0), at(K::None, 1, 1), at(name("y"), 1, 5)}},
        Tokens_Case{"a_very_long_name_that_does_not_fit_inline",
                    {at(name("a_very_long_name_that_does_not_fit_inline"), 1, 0)}}));

TEST(Scanner, KeywordLineEndsAtColumn127) {
  std::vector<Token> tokens = lex_str(
      "function and or not do end return break goto if then else elseif for while repeat until nil false true "
      "local foo _ _123 foo123 function2");
  ASSERT_EQ(tokens.size(), 51u);
  EXPECT_EQ(tokens.back(), at(name("function2"), 1, 127));
}

// Every token's line is 1 plus the line breaks before it, and its column is
// its distance in bytes from the start of that line.
TEST(Scanner, PositionsFollowLineBreaksInAMixedText) {
  std::string input = "local x = y\r\n\tif a ~= b then -- note\n\r\n\nreturn\r\r\xc3\xa9 z";
  std::size_t line = 1;
  std::size_t line_start = 0;
  std::vector<std::pair<std::size_t, std::size_t>> expected_start;  // line, column of each byte
  for (std::size_t i = 0; i < input.size(); ++i) {
    expected_start.emplace_back(line, i - line_start);
    char c = input[i];
    if (c == '\n' || c == '\r') {
      char other = c == '\n' ? '\r' : '\n';
      if (i + 1 < input.size() && input[i + 1] == other) {
        ++i;
        expected_start.emplace_back(line, i - line_start);
      }
      ++line;
      line_start = i + 1;
    }
  }
  // Walk the tokens, finding each one's first byte from the previous token's.
  std::vector<Token> tokens = lex_str(input);
  ASSERT_FALSE(tokens.empty());
  for (const Token& token : tokens) {
    bool found = false;
    for (std::size_t i = 0; i < input.size(); ++i)
      if (expected_start[i] == std::make_pair(token.line_id, token.char_id)) found = true;
    EXPECT_TRUE(found) << token.to_name() << " at " << token.line_id << ":" << token.char_id;
  }
  EXPECT_EQ(tokens.back(), at(name("z"), 7, 3));
}

TEST(LexState, NextSpaceStopsOnEveryWhiteSpaceCharacter) {
  const char* spaces[] = {"\t", "\n", "\v", "\f", "\r", " ", "\xc2\x85", "\xc2\xa0", "\xe1\x9a\x80",
                          "\xe2\x80\x80", "\xe2\x80\x8a", "\xe2\x80\xa8", "\xe2\x80\xa9", "\xe2\x80\xaf",
                          "\xe2\x81\x9f", "\xe3\x80\x80"};
  for (const char* space : spaces) {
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
  EXPECT_FALSE(state.curr.has_value());
}

TEST(LexState, IncLineNumberTakesAPairOfUnequalBreaks) {
  struct Case {
    std::string text;
    std::size_t offset_after;
  };
  for (const Case& c : {Case{"\r\nx", 2}, Case{"\n\rx", 2}, Case{"\n\nx", 1}, Case{"\r\rx", 1}, Case{"\nx", 1}}) {
    Lex_State state(c.text);
    state.next();
    state.inc_line_number();
    EXPECT_EQ(state.line_id, 2u);
    EXPECT_EQ(state.curr.offset, c.offset_after);
    EXPECT_EQ(state.line_start_char_id, c.offset_after);
  }
  Lex_State at_end("\n");
  at_end.next();
  at_end.inc_line_number();
  EXPECT_EQ(at_end.line_id, 2u);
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
  add_slice(text, "xyzw", 1, 3);
  EXPECT_EQ(text, "abyz");
}

}  // namespace
}  // namespace tolvarin

namespace tolvarin {
namespace {

// The result is allocated once at its exact size, whatever the text holds;
// the first tokens of a long text are gathered apart from the rest, so the
// text is long enough for both.
TEST(Scanner, ResultHoldsNoSpareCapacity) {
  std::string line =
      "local s = 'a\\tb' .. [[x\ny]] -- c\r\n\tf(0x1F, 1.5e3, 1e5, '\\q x', [=x y, \xff \xc3\xa9) --[[z]]\n";
  std::string text;
  for (int i = 0; i < 40; ++i) text += line;
  for (std::string_view input : {std::string_view(line), std::string_view(text)}) {
    std::vector<Token> tokens = lex_str(input);
    EXPECT_EQ(tokens.capacity(), tokens.size());
  }
  std::vector<Token> tokens = lex_str(text);
  std::vector<Token> first = lex_str(line);
  ASSERT_EQ(tokens.size(), first.size() * 40);
  // The line repeats, so every token repeats one line further down.
  for (std::size_t i = 0; i < first.size(); ++i) {
    const Token& later = tokens[first.size() * 39 + i];
    EXPECT_EQ(later.kind, first[i].kind);
    EXPECT_EQ(later.char_id, first[i].char_id);
  }
}

}  // namespace
}  // namespace tolvarin
