// Long brackets and long comments: texts, levels, line counting, failures
// and where scanning goes on after them.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lex/expected_tokens.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/lex_state.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin {
namespace {

using namespace test_support;
using K = Token_Kind;

struct Case {
  std::string input;
  std::vector<Expected_Token> tokens;
};

constexpr std::string_view beginning = "long_string_malformed_beginning";
constexpr std::string_view ending = "long_string_malformed_ending";

void expect_all(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_TRUE(lexes_to(c.input, c.tokens));
}

TEST(LongBracket, TextAndLevelOfBracketsAndComments) {
  expect_all({
      {"[[foo]] [=[bar]=] [===[dash]==]]===]",
       {at(long_str("foo", 0), 1, 0), at(sp(), 1, 7), at(long_str("bar", 1), 1, 8), at(sp(), 1, 17),
        at(long_str("dash]==]", 3), 1, 18)}},
      {"--[[foo]] --[=[bar]=] --[===[dash]==]]===]",
       {at(long_comment("foo", 0), 1, 0), at(sp(), 1, 9), at(long_comment("bar", 1), 1, 10), at(sp(), 1, 21),
        at(long_comment("dash]==]", 3), 1, 22)}},
      // Closing brackets of other levels, and lone "]" and "=", are text.
      {"[=[a]]=]", {at(long_str("a]", 1), 1, 0)}},
      {"[[a]=]]", {at(long_str("a]=", 0), 1, 0)}},
      {"[==[]=]===]]==]", {at(long_str("]=]===]", 2), 1, 0)}},
      {"[[=]]", {at(long_str("=", 0), 1, 0)}},
      // Brackets do not nest: the first closer of the level ends the text.
      {"[[a[[b]]c]]",
       {at(long_str("a[[b", 0), 1, 0), at(name("c"), 1, 8), at(K::Index_Close, 1, 9), at(K::Index_Close, 1, 10)}},
      {"[[]]", {at(long_str("", 0), 1, 0)}},
      {"--[==[]==]", {at(long_comment("", 2), 1, 0)}},
      // Non-ASCII text passes unchanged; columns after it count bytes.
      {"[[\xC3\xA9]\xE2\x80\xA8]] x",
       {at(long_str("\xC3\xA9]\xE2\x80\xA8", 0), 1, 0), at(sp(), 1, 10), at(name("x"), 1, 11)}},
      // The cursor stops right after the closer.
      {"[[a]]]", {at(long_str("a", 0), 1, 0), at(K::Index_Close, 1, 5)}},
  });
}

TEST(LongBracket, OpenBracketStartsOneOnlyBeforeBracketOrEquals) {
  expect_all({
      {"[] [--[[foo]]] [ ]",
       {at(K::Index_Open, 1, 0), at(K::Index_Close, 1, 1), at(sp(), 1, 2), at(K::Index_Open, 1, 3),
        at(long_comment("foo", 0), 1, 4), at(K::Index_Close, 1, 13), at(sp(), 1, 14), at(K::Index_Open, 1, 15),
        at(sp(), 1, 16), at(K::Index_Close, 1, 17)}},
      {"[", {at(K::Index_Open, 1, 0)}},
      {"[x", {at(K::Index_Open, 1, 0), at(name("x"), 1, 1)}},
      {"--x", {at(comment("--x"), 1, 0)}},
      {"-- [[x]]", {at(comment("-- [[x]]"), 1, 0)}},
  });
}

TEST(LongBracket, LevelsCountEveryEqualsSign) {
  const std::string open = std::string("[").append(1000, '=').append("[");
  const std::string other_closer = std::string("]").append(999, '=').append("]");
  const std::string closer = std::string("]").append(1000, '=').append("]");
  const std::string text = "a" + other_closer;
  EXPECT_TRUE(lexes_to(open + text + closer + "b", {at(long_str(text, 1000), 1, 0), at(name("b"), 1, 3006)}));
}

TEST(LongBracket, FirstLineBreakAfterTheOpenerIsDroppedAndCounted) {
  expect_all({
      {"[[\nfoo]] x", {at(long_str("foo", 0), 1, 0), at(sp(), 2, 5), at(name("x"), 2, 6)}},
      {"[[\r\nfoo]] x", {at(long_str("foo", 0), 1, 0), at(sp(), 2, 5), at(name("x"), 2, 6)}},
      {"[[\n\rfoo]] x", {at(long_str("foo", 0), 1, 0), at(sp(), 2, 5), at(name("x"), 2, 6)}},
      {"--[=[\rfoo]=] x", {at(long_comment("foo", 1), 1, 0), at(sp(), 2, 6), at(name("x"), 2, 7)}},
      // Only the first break is dropped; both are counted.
      {"[[\n\nfoo]] x", {at(long_str("\nfoo", 0), 1, 0), at(sp(), 3, 5), at(name("x"), 3, 6)}},
      {"[[\r\rfoo]] x", {at(long_str("\nfoo", 0), 1, 0), at(sp(), 3, 5), at(name("x"), 3, 6)}},
      {"[[\nfoo\n]]", {at(long_str("foo\n", 0), 1, 0)}},
      {"[[\n]] x", {at(long_str("", 0), 1, 0), at(sp(), 2, 2), at(name("x"), 2, 3)}},
  });
}

TEST(LongBracket, EveryLineBreakInsideIsOneLfAndOneLine) {
  expect_all({
      {"[[a\nb]] c", {at(long_str("a\nb", 0), 1, 0), at(sp(), 2, 3), at(name("c"), 2, 4)}},
      {"[[a\r\nb]] c", {at(long_str("a\nb", 0), 1, 0), at(sp(), 2, 3), at(name("c"), 2, 4)}},
      {"[[a\n\rb]] c", {at(long_str("a\nb", 0), 1, 0), at(sp(), 2, 3), at(name("c"), 2, 4)}},
      {"[[a\rb]] c", {at(long_str("a\nb", 0), 1, 0), at(sp(), 2, 3), at(name("c"), 2, 4)}},
      {"[[a\n\nb]] c", {at(long_str("a\n\nb", 0), 1, 0), at(sp(), 3, 3), at(name("c"), 3, 4)}},
      {"[[a\r\rb]] c", {at(long_str("a\n\nb", 0), 1, 0), at(sp(), 3, 3), at(name("c"), 3, 4)}},
      {"[[a\r\nb\n\rc\rd]] e", {at(long_str("a\nb\nc\nd", 0), 1, 0), at(sp(), 4, 3), at(name("e"), 4, 4)}},
      {"[[a\n\r\nb]] c", {at(long_str("a\n\nb", 0), 1, 0), at(sp(), 3, 3), at(name("c"), 3, 4)}},
      // A break right after a "]" or its "=" run is still one line.
      {"[[a]\n]] c", {at(long_str("a]\n", 0), 1, 0), at(sp(), 2, 2), at(name("c"), 2, 3)}},
      {"[=[a]==\r\n]=] c", {at(long_str("a]==\n", 1), 1, 0), at(sp(), 2, 3), at(name("c"), 2, 4)}},
      // Columns on the last line count bytes from its first byte.
      {"[[\xC3\xA9\n\xC3\xA9x]] c",
       {at(long_str("\xC3\xA9\n\xC3\xA9x", 0), 1, 0), at(sp(), 2, 5), at(name("c"), 2, 6)}},
      // Tokens before and after keep their own lines.
      {"x\n  --[[a\nb]]\ny",
       {at(name("x"), 1, 0), at(nl("\n"), 1, 1), at(sp(), 2, 0), at(sp(), 2, 1), at(long_comment("a\nb", 0), 2, 2),
        at(nl("\n"), 3, 3), at(name("y"), 4, 0)}},
  });
}

TEST(LongBracket, MalformedBeginningSkipsToTheNextWhiteSpace) {
  expect_all({
      {"[=x y", {at(error(beginning), 1, 0), at(sp(), 1, 3), at(name("y"), 1, 4)}},
      {"[=xyz+]]} y", {at(error(beginning), 1, 0), at(sp(), 1, 9), at(name("y"), 1, 10)}},
      {"[=", {at(error(beginning), 1, 0)}},
      {"[===", {at(error(beginning), 1, 0)}},
      // The wrong character is white space: nothing is skipped.
      {"[== y", {at(error(beginning), 1, 0), at(sp(), 1, 3), at(name("y"), 1, 4)}},
      {"[=\ny", {at(error(beginning), 1, 0), at(nl("\n"), 1, 2), at(name("y"), 2, 0)}},
      {"[=x\r\ny", {at(error(beginning), 1, 0), at(nl("\r"), 1, 3), at(name("y"), 2, 0)}},
      // Non-ASCII white space also ends the skip; other non-ASCII does not.
      {"[=\xC3\xA9\xC2\xA0y", {at(error(beginning), 1, 0), at(K::None, 1, 4), at(name("y"), 1, 6)}},
      // Input ends right after the opener, or after the break that follows it.
      {"[[", {at(error(beginning), 1, 0)}},
      {"[=[", {at(error(beginning), 1, 0)}},
      {"[[\n", {at(error(beginning), 1, 0)}},
      {"[[\r\n", {at(error(beginning), 1, 0)}},
      {"[[\n\r", {at(error(beginning), 1, 0)}},
      {"x [[", {at(name("x"), 1, 0), at(sp(), 1, 1), at(error(beginning), 1, 2)}},
      // After "--[" the reader always runs.
      {"--[x y", {at(error(beginning), 1, 0), at(sp(), 1, 4), at(name("y"), 1, 5)}},
      {"--[", {at(error(beginning), 1, 0)}},
      {"--[ y", {at(error(beginning), 1, 0), at(sp(), 1, 3), at(name("y"), 1, 4)}},
      {"--[=]] y", {at(error(beginning), 1, 0), at(sp(), 1, 6), at(name("y"), 1, 7)}},
      {"--[\ny", {at(error(beginning), 1, 0), at(nl("\n"), 1, 3), at(name("y"), 2, 0)}},
      {"--[[", {at(error(beginning), 1, 0)}},
  });
}

TEST(LongBracket, MalformedEndingIsTheLastToken) {
  expect_all({
      {"[[abc", {at(error(ending), 1, 0)}},
      {"[[abc]", {at(error(ending), 1, 0)}},
      {"[[abc]=", {at(error(ending), 1, 0)}},
      {"[[abc]==", {at(error(ending), 1, 0)}},
      {"[[abc\n", {at(error(ending), 1, 0)}},
      {"[[abc\r\n", {at(error(ending), 1, 0)}},
      {"[[\n\n", {at(error(ending), 1, 0)}},
      {"[[ ", {at(error(ending), 1, 0)}},
      // Closers of other levels do not end it.
      {"[=[abc]] ]==] x", {at(error(ending), 1, 0)}},
      {"--[[abc]=] x\ny", {at(error(ending), 1, 0)}},
      // The token keeps the bracket's start, after lines counted earlier.
      {"x\n --[[a\nb", {at(name("x"), 1, 0), at(nl("\n"), 1, 1), at(sp(), 2, 0), at(error(ending), 2, 1)}},
  });
}

// The reader on its own: where it leaves the cursor and the line count.
TEST(LongBracketReader, LeavesTheCursorWhereScanningGoesOn) {
  struct Reader_Case {
    std::string_view input;  // starts right after the first "["
    std::string_view code_word;  // empty on success
    std::size_t cursor;          // offset of `curr` afterwards
    char32_t ch;                 // and its character
    std::size_t line_id;
    std::size_t line_start;
  };
  const Reader_Case cases[] = {
      {"=[a]=]b", "", 6, U'b', 1, 0},
      {"[a\r\nb]]\xC3\xA9", "", 7, U'\u00E9', 2, 4},
      {"[\n\nb]] ", "", 6, U' ', 3, 3},
      {"[\n\nb]]", "", 6, Lex_Char::no_char, 3, 3},
      {"==x y", beginning, 2, U'x', 1, 0},
      {"=\xC3\xA9", beginning, 1, U'\u00E9', 1, 0},
      {"=", beginning, 1, Lex_Char::no_char, 1, 0},
      {"[\n", beginning, 2, Lex_Char::no_char, 2, 0},
      {"[a]=", ending, 4, Lex_Char::no_char, 1, 0},
      {"[a\nb]\r", ending, 6, Lex_Char::no_char, 3, 3},
  };
  for (const Reader_Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "input: \"" << c.input << "\"");
    Lex_State s(c.input);
    s.next();
    Lex_Result<Long_String> result = s.read_long_string();
    EXPECT_EQ(result.error(), c.code_word);
    EXPECT_EQ(s.curr.offset, c.cursor);
    EXPECT_EQ(s.line_id, c.line_id);
    EXPECT_EQ(s.curr.ch, c.ch);
    // At the end of input the line start stays on the last line's start.
    EXPECT_EQ(s.line_start_char_id, c.line_start);
    // The cursor goes on from where the reader left it.
    if (s.curr) {
      const std::size_t after = s.curr.offset;
      s.next();
      EXPECT_GT(s.curr.offset, after);
      EXPECT_LE(s.curr.offset, c.input.size());
    }
  }
}

TEST(LongBracketReader, CountsEqualsSignsAndStopsOnTheNextCharacter) {
  struct Sep_Case {
    std::string_view input;
    std::int32_t count;
    std::size_t cursor;
    char32_t ch;        // the character under the cursor afterwards
    char32_t next_ch;   // and the one after it
  };
  const Sep_Case cases[] = {
      {"==x\xC3\xA9", 2, 2, U'x', U'\u00E9'},
      {"x==", 0, 0, U'x', U'='},
      {"===", 3, 3, Lex_Char::no_char, Lex_Char::no_char},
      {"", 0, 0, Lex_Char::no_char, Lex_Char::no_char},
  };
  for (const Sep_Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "input: \"" << c.input << "\"");
    Lex_State s(c.input);
    s.next();
    EXPECT_EQ(s.count_long_string_sep(), c.count);
    EXPECT_EQ(s.curr.offset, c.cursor);
    EXPECT_EQ(s.curr.ch, c.ch);
    s.next();
    EXPECT_EQ(s.curr.ch, c.next_ch);
  }
}

}  // namespace
}  // namespace tolvarin
