// Tokens longer than the first pass's note can tell (2^20 - 1 bytes): a
// name or short comment is made whole by the first pass, and a long bracket
// notes aside where it ends and the lines that it ran over. Each keeps its
// whole text, and the tokens after it stand where they must.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "lex/expected_tokens.hpp"
#include "tolvarin/lex.hpp"

namespace tolvarin {
namespace {

using namespace test_support;
using K = Token_Kind;

// One byte more than a note can tell.
constexpr std::size_t past_a_note = std::size_t{1} << 20;

// Whether `tokens` are `first` at `line` and `column` and then `rest`. The
// long token is compared as a whole, and not printed.
::testing::AssertionResult first_then(const std::vector<Token>& tokens, const Token_Type& first, std::size_t line,
                                      std::size_t column, const std::vector<Expected_Token>& rest) {
  if (tokens.empty()) return ::testing::AssertionFailure() << "no tokens";
  const Token& got = tokens.front();
  if (!(got.kind == first) || got.line_id != line || got.char_id != column)
    return ::testing::AssertionFailure() << "the first token is " << token_kind_name(got.kind.kind()) << " of "
                                         << got.kind.text().size() << " bytes @" << got.line_id << ':'
                                         << got.char_id << ", not the one expected of " << first.text().size()
                                         << " bytes";
  const std::string mismatches = token_mismatches({tokens.begin() + 1, tokens.end()}, rest);
  if (mismatches.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "after the first token: " << mismatches;
}

TEST(LongTokens, NameLongerThanANote) {
  const std::string long_name = "n" + std::string(past_a_note - 1, 'a');
  ASSERT_EQ(long_name.size(), past_a_note);
  EXPECT_TRUE(first_then(lex_str(long_name + " x\ny"), Token_Type::make_name(long_name), 1, 0,
                         {at(sp(), 1, past_a_note), at(name("x"), 1, past_a_note + 1),
                          at(nl("\n"), 1, past_a_note + 2), at(name("y"), 2, 0)}));
}

TEST(LongTokens, ShortCommentLongerThanANote) {
  const std::string long_comment = "--" + std::string(past_a_note, 'c');
  EXPECT_TRUE(first_then(lex_str(long_comment + "\r\nz = 1"), Token_Type::make_comment(long_comment), 1, 0,
                         {at(nl("\r"), 1, past_a_note + 2), at(name("z"), 2, 0), at(sp(), 2, 1),
                          at(K::Assign, 2, 2), at(sp(), 2, 3), at(integer(1), 2, 4)}));
}

// The bracket's length does not fit in a note: its end is noted aside,
// with no lines.
TEST(LongTokens, LongCommentLongerThanANoteOnOneLine) {
  const std::string body(past_a_note, 'c');
  EXPECT_TRUE(first_then(lex_str("--[[" + body + "]]x"), Token_Type::make_long_comment(body, 0), 1, 0,
                         {at(name("x"), 1, past_a_note + 6)}));
}

// Its end, its three line breaks (LF, CR LF, LF) and the start of its last
// line are all noted aside: the tokens after it stand on line 4.
TEST(LongTokens, LongStringLongerThanANoteOverThreeLines) {
  const std::string middle(past_a_note, 'x');
  const std::string source = "[==[a\nb\r\n" + middle + "\nyy]==] q";
  EXPECT_TRUE(first_then(lex_str(source), Token_Type::make_long_str("a\nb\n" + middle + "\nyy", 2), 1, 0,
                         {at(sp(), 4, 6), at(name("q"), 4, 7)}));
}

// The line break right after the opener is no part of the text but still
// a line; the last line is longer than a note.
TEST(LongTokens, LongCommentWhoseLastLineIsLongerThanANote) {
  const std::string last_line(past_a_note, 'c');
  const std::vector<Token> tokens = lex_str("x --[=[\n" + last_line + "]=]z\n");
  ASSERT_EQ(tokens.size(), 5u);
  EXPECT_TRUE(token_is(tokens[0], at(name("x"), 1, 0)));
  EXPECT_TRUE(token_is(tokens[1], at(sp(), 1, 1)));
  EXPECT_TRUE(first_then({tokens.begin() + 2, tokens.end()}, Token_Type::make_long_comment(last_line, 1), 1, 2,
                         {at(name("z"), 2, past_a_note + 3), at(nl("\n"), 2, past_a_note + 4)}));
}

}  // namespace
}  // namespace tolvarin
