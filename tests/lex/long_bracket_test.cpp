// Long brackets and long comments: texts, levels, line counting, failures
// and where scanning goes on after them.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tolvarin/lex.hpp"
#include "tolvarin/lex_state.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin {
namespace {

using Kind = Token_Kind;

// One expected token: kind, text (empty for kinds without one), level,
// line and column.
struct Expected {
  Kind kind;
  std::string_view text;
  std::int32_t level;
  std::size_t line;
  std::size_t column;
};

struct Case {
  std::string input;
  std::vector<Expected> tokens;
};

constexpr std::string_view beginning = "long_string_malformed_beginning";
constexpr std::string_view ending = "long_string_malformed_ending";

Expected long_str(std::string_view text, std::int32_t level, std::size_t line, std::size_t column) {
  return {Kind::Long_Str, text, level, line, column};
}
Expected long_comment(std::string_view text, std::int32_t level, std::size_t line, std::size_t column) {
  return {Kind::Long_Comment, text, level, line, column};
}
Expected error(std::string_view code_word, std::size_t line, std::size_t column) {
  return {Kind::Error, code_word, 0, line, column};
}
Expected space(std::size_t line, std::size_t column) { return {Kind::Space, " ", 0, line, column}; }
Expected new_line(std::string_view text, std::size_t line, std::size_t column) {
  return {Kind::New_Line, text, 0, line, column};
}
Expected name(std::string_view text, std::size_t line, std::size_t column) {
  return {Kind::Name, text, 0, line, column};
}
Expected plain(Kind kind, std::size_t line, std::size_t column) { return {kind, "", 0, line, column}; }

void expect_tokens(const Case& c) {
  SCOPED_TRACE(testing::Message() << "input: \"" << c.input << "\"");
  std::vector<Token> tokens = lex_str(c.input);
  ASSERT_EQ(tokens.size(), c.tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "token " << i);
    const Token& got = tokens[i];
    const Expected& want = c.tokens[i];
    EXPECT_EQ(token_kind_name(got.kind.kind()), token_kind_name(want.kind));
    EXPECT_EQ(std::string(got.kind.text()), std::string(want.text));
    EXPECT_EQ(got.kind.level(), want.level);
    EXPECT_EQ(got.line_id, want.line);
    EXPECT_EQ(got.char_id, want.column);
  }
}

void expect_all(const std::vector<Case>& cases) {
  for (const Case& c : cases) expect_tokens(c);
}

TEST(LongBracket, TextAndLevelOfBracketsAndComments) {
  expect_all({
      {"[[foo]] [=[bar]=] [===[dash]==]]===]",
       {long_str("foo", 0, 1, 0), space(1, 7), long_str("bar", 1, 1, 8), space(1, 17),
        long_str("dash]==]", 3, 1, 18)}},
      {"--[[foo]] --[=[bar]=] --[===[dash]==]]===]",
       {long_comment("foo", 0, 1, 0), space(1, 9), long_comment("bar", 1, 1, 10), space(1, 21),
        long_comment("dash]==]", 3, 1, 22)}},
      // Closing brackets of other levels, and lone "]" and "=", are text.
      {"[=[a]]=]", {long_str("a]", 1, 1, 0)}},
      {"[[a]=]]", {long_str("a]=", 0, 1, 0)}},
      {"[==[]=]===]]==]", {long_str("]=]===]", 2, 1, 0)}},
      {"[[=]]", {long_str("=", 0, 1, 0)}},
      // Brackets do not nest: the first closer of the level ends the text.
      {"[[a[[b]]c]]",
       {long_str("a[[b", 0, 1, 0), name("c", 1, 8), plain(Kind::Index_Close, 1, 9),
        plain(Kind::Index_Close, 1, 10)}},
      {"[[]]", {long_str("", 0, 1, 0)}},
      {"--[==[]==]", {long_comment("", 2, 1, 0)}},
      // Non-ASCII text passes unchanged; columns after it count bytes.
      {"[[\xC3\xA9]\xE2\x80\xA8]] x",
       {long_str("\xC3\xA9]\xE2\x80\xA8", 0, 1, 0), space(1, 10), name("x", 1, 11)}},
      // The cursor stops right after the closer.
      {"[[a]]]", {long_str("a", 0, 1, 0), plain(Kind::Index_Close, 1, 5)}},
  });
}

TEST(LongBracket, OpenBracketStartsOneOnlyBeforeBracketOrEquals) {
  expect_all({
      {"[] [--[[foo]]] [ ]",
       {plain(Kind::Index_Open, 1, 0), plain(Kind::Index_Close, 1, 1), space(1, 2),
        plain(Kind::Index_Open, 1, 3), long_comment("foo", 0, 1, 4), plain(Kind::Index_Close, 1, 13),
        space(1, 14), plain(Kind::Index_Open, 1, 15), space(1, 16), plain(Kind::Index_Close, 1, 17)}},
      {"[", {plain(Kind::Index_Open, 1, 0)}},
      {"[x", {plain(Kind::Index_Open, 1, 0), name("x", 1, 1)}},
      {"--x", {{Kind::Comment, "--x", 0, 1, 0}}},
      {"-- [[x]]", {{Kind::Comment, "-- [[x]]", 0, 1, 0}}},
  });
}

TEST(LongBracket, LevelsCountEveryEqualsSign) {
  const std::string open = "[" + std::string(1000, '=') + "[";
  const std::string other_closer = "]" + std::string(999, '=') + "]";
  const std::string closer = "]" + std::string(1000, '=') + "]";
  const std::string text = "a" + other_closer;
  expect_tokens({open + text + closer + "b", {long_str(text, 1000, 1, 0), name("b", 1, 3006)}});
}

TEST(LongBracket, FirstLineBreakAfterTheOpenerIsDroppedAndCounted) {
  expect_all({
      {"[[\nfoo]] x", {long_str("foo", 0, 1, 0), space(2, 5), name("x", 2, 6)}},
      {"[[\r\nfoo]] x", {long_str("foo", 0, 1, 0), space(2, 5), name("x", 2, 6)}},
      {"[[\n\rfoo]] x", {long_str("foo", 0, 1, 0), space(2, 5), name("x", 2, 6)}},
      {"--[=[\rfoo]=] x", {long_comment("foo", 1, 1, 0), space(2, 6), name("x", 2, 7)}},
      // Only the first break is dropped; both are counted.
      {"[[\n\nfoo]] x", {long_str("\nfoo", 0, 1, 0), space(3, 5), name("x", 3, 6)}},
      {"[[\r\rfoo]] x", {long_str("\nfoo", 0, 1, 0), space(3, 5), name("x", 3, 6)}},
      {"[[\nfoo\n]]", {long_str("foo\n", 0, 1, 0)}},
      {"[[\n]] x", {long_str("", 0, 1, 0), space(2, 2), name("x", 2, 3)}},
  });
}

TEST(LongBracket, EveryLineBreakInsideIsOneLfAndOneLine) {
  expect_all({
      {"[[a\nb]] c", {long_str("a\nb", 0, 1, 0), space(2, 3), name("c", 2, 4)}},
      {"[[a\r\nb]] c", {long_str("a\nb", 0, 1, 0), space(2, 3), name("c", 2, 4)}},
      {"[[a\n\rb]] c", {long_str("a\nb", 0, 1, 0), space(2, 3), name("c", 2, 4)}},
      {"[[a\rb]] c", {long_str("a\nb", 0, 1, 0), space(2, 3), name("c", 2, 4)}},
      {"[[a\n\nb]] c", {long_str("a\n\nb", 0, 1, 0), space(3, 3), name("c", 3, 4)}},
      {"[[a\r\rb]] c", {long_str("a\n\nb", 0, 1, 0), space(3, 3), name("c", 3, 4)}},
      {"[[a\r\nb\n\rc\rd]] e", {long_str("a\nb\nc\nd", 0, 1, 0), space(4, 3), name("e", 4, 4)}},
      {"[[a\n\r\nb]] c", {long_str("a\n\nb", 0, 1, 0), space(3, 3), name("c", 3, 4)}},
      // A break right after a "]" or its "=" run is still one line.
      {"[[a]\n]] c", {long_str("a]\n", 0, 1, 0), space(2, 2), name("c", 2, 3)}},
      {"[=[a]==\r\n]=] c", {long_str("a]==\n", 1, 1, 0), space(2, 3), name("c", 2, 4)}},
      // Columns on the last line count bytes from its first byte.
      {"[[\xC3\xA9\n\xC3\xA9x]] c", {long_str("\xC3\xA9\n\xC3\xA9x", 0, 1, 0), space(2, 5), name("c", 2, 6)}},
      // Tokens before and after keep their own lines.
      {"x\n  --[[a\nb]]\ny",
       {name("x", 1, 0), new_line("\n", 1, 1), space(2, 0), space(2, 1), long_comment("a\nb", 0, 2, 2),
        new_line("\n", 3, 3), name("y", 4, 0)}},
  });
}

TEST(LongBracket, MalformedBeginningSkipsToTheNextWhiteSpace) {
  expect_all({
      {"[=x y", {error(beginning, 1, 0), space(1, 3), name("y", 1, 4)}},
      {"[=xyz+]]} y", {error(beginning, 1, 0), space(1, 9), name("y", 1, 10)}},
      {"[=", {error(beginning, 1, 0)}},
      {"[===", {error(beginning, 1, 0)}},
      // The wrong character is white space: nothing is skipped.
      {"[== y", {error(beginning, 1, 0), space(1, 3), name("y", 1, 4)}},
      {"[=\ny", {error(beginning, 1, 0), new_line("\n", 1, 2), name("y", 2, 0)}},
      {"[=x\r\ny", {error(beginning, 1, 0), new_line("\r", 1, 3), name("y", 2, 0)}},
      // Non-ASCII white space also ends the skip; other non-ASCII does not.
      {"[=\xC3\xA9\xC2\xA0y", {error(beginning, 1, 0), plain(Kind::None, 1, 4), name("y", 1, 6)}},
      // Input ends right after the opener, or after the break that follows it.
      {"[[", {error(beginning, 1, 0)}},
      {"[=[", {error(beginning, 1, 0)}},
      {"[[\n", {error(beginning, 1, 0)}},
      {"[[\r\n", {error(beginning, 1, 0)}},
      {"[[\n\r", {error(beginning, 1, 0)}},
      {"x [[", {name("x", 1, 0), space(1, 1), error(beginning, 1, 2)}},
      // After "--[" the reader always runs.
      {"--[x y", {error(beginning, 1, 0), space(1, 4), name("y", 1, 5)}},
      {"--[", {error(beginning, 1, 0)}},
      {"--[ y", {error(beginning, 1, 0), space(1, 3), name("y", 1, 4)}},
      {"--[=]] y", {error(beginning, 1, 0), space(1, 6), name("y", 1, 7)}},
      {"--[\ny", {error(beginning, 1, 0), new_line("\n", 1, 3), name("y", 2, 0)}},
      {"--[[", {error(beginning, 1, 0)}},
  });
}

TEST(LongBracket, MalformedEndingIsTheLastToken) {
  expect_all({
      {"[[abc", {error(ending, 1, 0)}},
      {"[[abc]", {error(ending, 1, 0)}},
      {"[[abc]=", {error(ending, 1, 0)}},
      {"[[abc]==", {error(ending, 1, 0)}},
      {"[[abc\n", {error(ending, 1, 0)}},
      {"[[abc\r\n", {error(ending, 1, 0)}},
      {"[[\n\n", {error(ending, 1, 0)}},
      {"[[ ", {error(ending, 1, 0)}},
      // Closers of other levels do not end it.
      {"[=[abc]] ]==] x", {error(ending, 1, 0)}},
      {"--[[abc]=] x\ny", {error(ending, 1, 0)}},
      // The token keeps the bracket's start, after lines counted earlier.
      {"x\n --[[a\nb", {name("x", 1, 0), new_line("\n", 1, 1), space(2, 0), error(ending, 2, 1)}},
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
