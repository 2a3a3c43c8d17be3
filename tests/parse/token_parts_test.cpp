// From tokens to the work list: which part each token gives, where the list
// ends and where the cursor stays.

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "parse/capture_stdout.hpp"
#include "parse/trees.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/parse.hpp"

namespace tolvarin {
namespace {

using namespace tolvarin::test_support;
using K = Token_Kind;

// The result of one conversion, held as text so failures print readable differences.
struct Converted {
  std::string parts;    // the work list, described
  std::string curr;     // the token the cursor stays on, or "end"
  std::string printed;  // standard output
};

// A fresh Parse_State has no current token, so next() is called once before converting. The result
// reports the list, where the cursor stayed, and the captured output.
Converted convert(const std::vector<Token>& tokens) {
  Parse_State state(tokens);
  state.next();
  std::vector<Expr_Part> parts;
  std::string printed = printed_by([&] { parts = state.tokens_to_expr_parts(); });
  // A null curr means the tokens ran out, which is reported as "end".
  return {describe(parts), state.curr != nullptr ? describe(*state.curr) : "end", printed};
}

// A source text, the expected list text, and the expected cursor.
struct Source_Case {
  const char* source;
  const char* parts;
  const char* curr;
};

TEST(TokensToExprParts, SourceTexts) {
  const Source_Case cases[] = {
      {"", "", "end"},
      {" \t\n-- note\n--[[ long ]]\r\n", "", "end"},
      {"-1", "unop negative | value Tok(Int 1 @1:1)", "end"},
      {"1-1", "value Tok(Int 1 @1:0) | binop subtract | value Tok(Int 1 @1:2)", "end"},
      {"~1", "unop bit_not | value Tok(Int 1 @1:1)", "end"},
      {"1~1", "value Tok(Int 1 @1:0) | binop bit_xor | value Tok(Int 1 @1:2)", "end"},
      {"- -1", "unop negative | unop negative | value Tok(Int 1 @1:3)", "end"},
      {"1^-2", "value Tok(Int 1 @1:0) | binop exponent | unop negative | value Tok(Int 2 @1:3)", "end"},
      {"^-^", "binop exponent | unop negative | binop exponent", "end"},
      {"not - ~ # 1", "unop not | unop negative | unop bit_not | unop length | value Tok(Int 1 @1:10)", "end"},
      // A value, "not" or "#" right after a value ends the list and stays current.
      {"1 2 3", "value Tok(Int 1 @1:0) | value Tok(Int 2 @1:2)", "Int 2 @1:2"},
      {"1 not 2", "value Tok(Int 1 @1:0) | unop not", "Not @1:2"},
      {"true #x", "value Tok(True @1:0) | unop length", "Length @1:5"},
      {"not not true", "unop not | unop not | value Tok(True @1:8)", "end"},
      // A value after a unary operator that follows a value is not a second value.
      {"1 - - 2", "value Tok(Int 1 @1:0) | binop subtract | unop negative | value Tok(Int 2 @1:6)", "end"},
      // A terminator ends the list and stays current, unconverted.
      {"1 + 2 then", "value Tok(Int 1 @1:0) | binop add | value Tok(Int 2 @1:4)", "Then @1:6"},
      {"1 , 2", "value Tok(Int 1 @1:0)", "Element_Separator @1:2"},
      {"= 1", "", "Assign @1:0"},
      {"local x", "", "Local @1:0"},
      {"end", "", "End @1:0"},
      {"nil\n.. 'a'", "value Tok(Nil @1:0) | binop concat | value Tok(Str 'a' @2:3)", "end"},
      // Unsupported tokens become values holding error leaves, and the list goes on.
      {"x - 1", "value Error(NIY, Name \"x\" @1:0) | binop subtract | value Tok(Int 1 @1:4)", "end"},
      {")", "value Error(unmatched_close_paren, Paren_Close @1:0)", "end"},
      {"x.y",
       "value Error(NIY, Name \"x\" @1:0) | value Error(parser bug: token should have been handled by name parser, "
       "Member @1:1)",
       "Member @1:1"},
      {"1 + \"abc", "value Tok(Int 1 @1:0) | binop add | value Error(error_token, Error \"unfinished_string\" @1:4)",
       "end"},
  };
  // Every source here must convert without printing; only the repeated-position stop prints.
  for (const Source_Case& c : cases) {
    Converted got = convert(lex_str(c.source));
    EXPECT_EQ(got.parts, c.parts) << "«" << c.source << "»";
    EXPECT_EQ(got.curr, c.curr) << "«" << c.source << "»";
    EXPECT_EQ(got.printed, "") << "«" << c.source << "»";
  }
}

// Every token kind on its own, at line 1, column 0.
TEST(TokensToExprParts, EveryTokenKindHasItsRow) {
  // Token kinds that convert alike, the expected list text, and whether the token is left current
  // instead of being consumed.
  struct Row {
    std::initializer_list<K> kinds;
    const char* parts;  // "#" stands for the token itself, described
    // True for terminators, which end the list unconverted; layout and comment kinds give no part
    // and are passed over.
    bool stays_current;
  };
  const Row rows[] = {
      {{K::Nil, K::False, K::True, K::Ellipsis, K::Int, K::Float, K::Str, K::Long_Str}, "value Tok(#)", false},
      {{K::Function, K::Name, K::Paren_Open, K::Table_Open}, "value Error(NIY, #)", false},
      {{K::Index_Close}, "value Error(unmatched_close_index, #)", false},
      {{K::Paren_Close}, "value Error(unmatched_close_paren, #)", false},
      {{K::Table_Close}, "value Error(unmatched_close_table, #)", false},
      {{K::Member, K::Index_Open}, "value Error(parser bug: token should have been handled by name parser, #)", false},
      {{K::Error}, "value Error(error_token, #)", false},
      {{K::Not}, "unop not", false},
      {{K::Length}, "unop length", false},
      {{K::Subtract}, "unop negative", false},
      {{K::Bitwise_Not_Or_Xor}, "unop bit_not", false},
      {{K::And}, "binop and", false},
      {{K::Or}, "binop or", false},
      {{K::Xor}, "binop xor", false},
      {{K::Concat}, "binop concat", false},
      {{K::Equal}, "binop equal", false},
      {{K::Greater}, "binop greater", false},
      {{K::Greater_Equal}, "binop greater_equal", false},
      {{K::Lesser}, "binop lesser", false},
      {{K::Lesser_Equal}, "binop lesser_equal", false},
      {{K::Not_Equal}, "binop not_equal", false},
      {{K::Add}, "binop add", false},
      {{K::Divide}, "binop divide", false},
      {{K::Integer_Divide}, "binop intdivide", false},
      {{K::Multiply}, "binop multiply", false},
      {{K::Exponent}, "binop exponent", false},
      {{K::Modulus}, "binop modulus", false},
      {{K::Shift_Left}, "binop shift_left", false},
      {{K::Shift_Right}, "binop shift_right", false},
      {{K::Bitwise_And}, "binop bit_and", false},
      {{K::Bitwise_Or}, "binop bit_or", false},
      {{K::Do, K::End, K::Return, K::Break, K::Goto, K::If, K::Then, K::Else, K::Else_If, K::For, K::While, K::Repeat,
        K::Until, K::Method_Call, K::Label_Marker, K::Assign, K::Local, K::Element_Separator},
       "",
       true},
      {{K::None, K::Comment, K::Long_Comment, K::Space, K::New_Line}, "", false},
  };
  // Each kind must appear in only one row. Together with the count check at the end, this shows
  // that every kind has exactly one row.
  std::set<K> seen;
  for (const Row& row : rows) {
    for (K kind : row.kinds) {
      EXPECT_TRUE(seen.insert(kind).second) << token_kind_name(kind) << " in two rows of this test";
      std::vector<Token> tokens = {kind_token(kind, 1, 0)};
      std::string expected = row.parts;
      // Puts the token's own description in place of '#', so one template covers several kinds.
      if (auto hash = expected.find('#'); hash != std::string::npos) expected.replace(hash, 1, describe(tokens[0]));
      Converted got = convert(tokens);
      EXPECT_EQ(got.parts, expected) << token_kind_name(kind);
      EXPECT_EQ(got.curr, row.stays_current ? describe(tokens[0]) : "end") << token_kind_name(kind);
    }
  }
  // token_kind_count must equal the number of distinct kinds seen, so no kind is left without a
  // row.
  EXPECT_EQ(seen.size(), token_kind_count);
}

// '-' and '~' are binary only right after a value. The Name gives an error leaf, which counts as a
// value, so the '-' after it is binary. The '~' after not is unary, the '~' after True is binary,
// and the '-' after that is unary.
TEST(TokensToExprParts, MinusAndTildeAreBinaryOnlyAfterAValue) {
  // After an error leaf, which is a value, and after a unary operator.
  std::vector<Token> tokens = {kind_token(K::Name, 1, 0),     kind_token(K::Subtract, 1, 1),
                               kind_token(K::Not, 1, 2),      kind_token(K::Bitwise_Not_Or_Xor, 1, 3),
                               kind_token(K::True, 1, 4),     kind_token(K::Bitwise_Not_Or_Xor, 1, 5),
                               kind_token(K::Subtract, 1, 6), kind_token(K::False, 1, 7)};
  EXPECT_EQ(convert(tokens).parts,
            "value Error(NIY, Name \"\" @1:0) | binop subtract | unop not | unop bit_not | value Tok(True @1:4) | "
            "binop bit_xor | unop negative | value Tok(False @1:7)");
}

// A stop case: tokens, the expected part count, the expected output, and where the cursor stays.
struct Same_Position_Case {
  const char* what;
  std::vector<Token> tokens;
  std::size_t part_count;
  const char* printed;
  const char* curr;
};

// count Add tokens, all at the same line and column.
std::vector<Token> adds_at(std::size_t count, std::size_t line, std::size_t column) {
  return std::vector<Token>(count, kind_token(K::Add, line, column));
}

TEST(TokensToExprParts, StopsWhenTheCursorKeepsMeetingOnePosition) {
  std::vector<Token> six_then_other = adds_at(6, 2, 2);
  six_then_other.push_back(int_token(1, 2, 3));
  // Meeting one position seven times in a row stops the conversion at that token. Seven adds at
  // 3:4 give 6 parts. At 0:0 the start position counts as a meeting, so six adds give 5 parts, and
  // five adds reach seven meetings when the end is counted as 0:0. Six adds followed by another
  // position give all 7 parts and print nothing.
  const Same_Position_Case cases[] = {
      {"seven at one position", adds_at(7, 3, 4), 6, "tokens_to_expr_parts stuck on 3, 4\n", "Add @3:4"},
      {"six at 0, 0, where the first step already meets the start position", adds_at(6, 0, 0), 5,
       "tokens_to_expr_parts stuck on 0, 0\n", "Add @0:0"},
      {"five at 0, 0, then the end, which counts as 0, 0", adds_at(5, 0, 0), 5, "tokens_to_expr_parts stuck on 0, 0\n",
       "end"},
      {"six at one position are not yet too many", six_then_other, 7, "", "end"},
  };
  // Each case starts from a fresh state, with next() called once as in convert.
  for (const Same_Position_Case& c : cases) {
    Parse_State state(c.tokens);
    state.next();
    std::vector<Expr_Part> parts;
    EXPECT_EQ(printed_by([&] { parts = state.tokens_to_expr_parts(); }), c.printed) << c.what;
    EXPECT_EQ(parts.size(), c.part_count) << c.what;
    EXPECT_EQ(state.curr != nullptr ? describe(*state.curr) : "end", c.curr) << c.what;
  }
}

// next() passes over spaces, newlines, both comment forms and the tokens for $, ? and @, and stops
// only on the integer. After the last token, curr stays null on further calls.
TEST(ParseState, NextPassesOverLayoutCommentsAndUnknownCharacters) {
  std::vector<Token> tokens = lex_str(" --c\n\t$--[[x]]?1 @");
  Parse_State state(tokens);
  // Until the first next() there is no current token.
  EXPECT_EQ(state.curr, nullptr);
  state.next();
  ASSERT_NE(state.curr, nullptr);
  // The integer on the second source line is the only token next() stops on.
  EXPECT_EQ(describe(*state.curr), "Int 1 @2:10");
  state.next();
  EXPECT_EQ(state.curr, nullptr);
  // Calling next() again at the end leaves curr null.
  state.next();
  EXPECT_EQ(state.curr, nullptr);
}

}  // namespace
}  // namespace tolvarin
