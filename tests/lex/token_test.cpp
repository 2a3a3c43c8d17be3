// The token model: copies, equality and printable names.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "lex/float_format.hpp"
#include "lex/token_printer.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin {
namespace {

using Kind = Token_Kind;

// Pins the enumeration's numbers at a few checkpoints, so reordering or inserting a kind fails
// here. A count of 65 with Error at 64 makes Error the last kind.
TEST(TokenKinds, OrdinalsAndNamesFollowTheDeclaredOrder) {
  EXPECT_EQ(token_kind_count, 65u);
  EXPECT_EQ(static_cast<int>(Kind::None), 0);
  EXPECT_EQ(static_cast<int>(Kind::Else_If), 14);
  EXPECT_EQ(static_cast<int>(Kind::Method_Call), 22);
  EXPECT_EQ(static_cast<int>(Kind::Bitwise_Not_Or_Xor), 46);
  EXPECT_EQ(static_cast<int>(Kind::Int), 47);
  EXPECT_EQ(static_cast<int>(Kind::Local), 51);
  EXPECT_EQ(static_cast<int>(Kind::Element_Separator), 53);
  EXPECT_EQ(static_cast<int>(Kind::Comment), 60);
  EXPECT_EQ(static_cast<int>(Kind::Error), 64);
  EXPECT_EQ(token_kind_name(Kind::Else_If), "Else_If");
  EXPECT_EQ(token_kind_name(Kind::Error), "Error");
}

// Casts every ordinal from 0 to token_kind_count - 1 back to a kind and counts those whose
// token_data is not Nothing. The naming test below builds one token of each of these ten kinds.
TEST(TokenKinds, ExactlyTenKindsCarryData) {
  int with_data = 0;
  for (std::size_t i = 0; i < token_kind_count; ++i)
    if (token_data(static_cast<Kind>(i)) != Token_Data::Nothing) ++with_data;
  EXPECT_EQ(with_data, 10);
}

// Only an upper bound; a token holds its kind with any datum plus a line and a column.
TEST(TokenSize, StaysCompact) { EXPECT_LE(sizeof(Token), 64u); }

TEST(TokenEquality, PositionsAndEveryDatumCount) {
  Token blank = Token::new_blank();
  EXPECT_EQ(blank.kind.kind(), Kind::None);
  EXPECT_EQ(blank.line_id, 0u);
  EXPECT_EQ(blank.char_id, 0u);
  EXPECT_EQ(blank, Token::new_blank());
  EXPECT_NE(blank, (Token{Kind::None, 1, 0}));

  Token a{Token_Type::make_name("abc"), 1, 0};
  Token b{Token_Type::make_name("abc"), 1, 4};
  // The same name one column later gives unequal tokens while their kinds stay equal, so
  // Token_Type equality leaves position out.
  EXPECT_NE(a, b);
  EXPECT_EQ(a.kind, b.kind);

  // Same text with another quote character, another level, or long string against long comment at
  // the same level all differ: every datum counts, not just the text.
  EXPECT_NE(Token_Type::make_str("a", U'"'), Token_Type::make_str("a", U'\''));
  EXPECT_EQ(Token_Type::make_str("a", U'"'), Token_Type::make_str("a", U'"'));
  EXPECT_NE(Token_Type::make_long_str("a", 0), Token_Type::make_long_str("a", 1));
  EXPECT_NE(Token_Type::make_long_str("a", 0), Token_Type::make_long_comment("a", 0));
  EXPECT_NE(Token_Type::make_int(1), Token_Type::make_int(2));
  EXPECT_NE(Token_Type::make_space(" "), Token_Type::make_space("\t"));
  EXPECT_EQ(Token_Type(Kind::Add), Token_Type(Kind::Add));
  EXPECT_NE(Token_Type(Kind::Add), Token_Type(Kind::Subtract));
}

// A NaN float token is unequal even to itself and its copy, and 0.0 equals -0.0, matching plain
// double comparison.
TEST(TokenEquality, FloatsCompareAsIeeeValues) {
  Token nan{Token_Type::make_float(std::numeric_limits<double>::quiet_NaN()), 1, 0};
  Token copy = nan;
  EXPECT_FALSE(nan == copy);
  // Checked apart from ==, since != must be its exact negation even for NaN.
  EXPECT_TRUE(nan != copy);
  EXPECT_FALSE(nan == nan);
  EXPECT_EQ((Token{Token_Type::make_float(0.0), 1, 0}), (Token{Token_Type::make_float(-0.0), 1, 0}));
}

// Runs once with a 5-character text and once with a 100-character text.
TEST(TokenCopy, IsDeepForShortAndLongTexts) {
  for (std::string text : {std::string("short"), std::string(100, 'x')}) {
    auto original = std::make_unique<Token>(Token{Token_Type::make_name(text), 3, 7});
    Token copy = *original;
    // The original is destroyed before the copy is read, so the copy's text must not depend on the
    // original's storage.
    original.reset();
    EXPECT_EQ(copy.kind.text(), text);
    EXPECT_EQ(copy.line_id, 3u);
    EXPECT_EQ(copy.char_id, 7u);

    // Copy assignment into a default token and move construction must each give a token equal to
    // the source.
    Token assigned;
    assigned = copy;
    EXPECT_EQ(assigned, copy);
    Token moved = std::move(assigned);
    EXPECT_EQ(moved, copy);
  }
}

// Covers every length from 0 to 24, starting at offset length % 7 to vary the characters. For
// example, length 10 takes source.substr(3, 10), which is "defghijklm". The largest read ends at
// offset 27, inside the 36-character source.
TEST(TokenText, KeepsEveryLengthAroundTheInlineLimit) {
  const std::string source = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (std::size_t length = 0; length <= 24; ++length) {
    std::string text = source.substr(length % 7, length);
    Token_Type type = Token_Type::make_comment(text);
    // The streamed length names the failing case.
    EXPECT_EQ(type.text(), text) << length;
    Token_Type copy = type;
    EXPECT_EQ(copy.text(), text) << length;
  }
}

// Reading a datum a kind does not carry gives 0, a NUL quote or empty text rather than failing.
// The long comment shows a level may be negative.
TEST(TokenAccessors, GiveZeroForKindsWithoutThatDatum) {
  Token_Type name = Token_Type::make_name("x");
  EXPECT_EQ(name.int_value(), 0);
  EXPECT_EQ(name.level(), 0);
  EXPECT_EQ(name.quote(), U'\0');
  EXPECT_EQ(Token_Type::make_int(5).text(), "");
  EXPECT_EQ(Token_Type::make_long_comment("c", -3).level(), -3);
  EXPECT_EQ(Token_Type::make_str("s", U'\'').quote(), U'\'');
}

// One row: a token type with its expected to_name and to_symbol text.
struct Naming_Case {
  Token_Type type;
  std::string name;
  std::string symbol;
};

// to_symbol differs from to_name for keywords and operators, which show their source spelling, and
// for comment, long comment, space, new line and error. An Error token's datum appears in neither.
TEST(TokenNaming, NamesAndSymbolsOfEveryDataKind) {
  const Naming_Case cases[] = {
      {Kind::None, "None", "None"},
      {Kind::Else_If, "Else_If", "elseif"},
      {Kind::Not_Equal, "Not_Equal", "~="},
      {Kind::Bitwise_Or, "Bitwise_Or", "|"},
      {Kind::Element_Separator, "Element_Separator", ","},
      {Kind::Shift_Left, "Shift_Left", "<<"},
      {Token_Type::make_int(291), "Int : '291'", "Int : '291'"},
      {Token_Type::make_int(-5), "Int : '-5'", "Int : '-5'"},
      {Token_Type::make_float(1.0), "Float : '1'", "Float : '1'"},
      {Token_Type::make_float(std::numeric_limits<double>::infinity()), "Float : 'inf'", "Float : 'inf'"},
      {Token_Type::make_str("it", U'\''), "Str : 'it' '''", "Str : 'it' '''"},
      {Token_Type::make_str("a\nb", U'"'), "Str : 'a\nb' '\"'", "Str : 'a\nb' '\"'"},
      {Token_Type::make_long_str("x", 2), "Long_Str : 'x' '2'", "Long_Str : 'x' '2'"},
      {Token_Type::make_name("foo"), "Name : 'foo'", "Name : 'foo'"},
      {Token_Type::make_comment("-- hi"), "Comment : '-- hi'", "-- : '-- hi'"},
      {Token_Type::make_long_comment("foo", 2), "Long_Comment : 'foo' '2'", "--[[]] : 'foo' '2'"},
      {Token_Type::make_space(" "), "Space : ' '", "space : ' '"},
      {Token_Type::make_new_line("\n"), "New_Line : '\n'", "newline"},
      {Token_Type::make_error("unfinished_string"), "Error", "error"},
  };
  for (const Naming_Case& c : cases) {
    // Each case runs at (0,0) and (9,9), so neither name may depend on position.
    for (std::size_t line : {0u, 9u}) {
      Token token{c.type, line, line};
      EXPECT_EQ(token.to_name(), c.name);
      EXPECT_EQ(token.to_symbol(), c.symbol);
    }
  }
}

// Values come out in the fewest digits that name them, never in exponent form. Both zeros print
// "0", and NaN prints "NaN" whatever its sign.
TEST(FloatFormat, ShortestDigitsInPositionalNotation) {
  const std::pair<double, const char*> cases[] = {
      {1.0, "1"},
      {12.345, "12.345"},
      {0.123, "0.123"},
      {0.1, "0.1"},
      {1e21, "1000000000000000000000"},
      {1e23, "100000000000000000000000"},
      {123456789012345680.0, "123456789012345680"},
      {1.5e-7, "0.00000015"},
      {-2.5, "-2.5"},
      {-0.0, "0"},
      {0.0, "0"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::quiet_NaN(), "NaN"},
  };
  // The streamed value identifies a failing input.
  for (auto [value, text] : cases) EXPECT_EQ(format_float(value), text) << value;

  // The extremes: 323 zeros after the point, and 292 zeros after 17 digits.
  EXPECT_EQ(format_float(5e-324), "0." + std::string(323, '0') + "5");
  // The largest finite double: 17 significant digits and then 292 zeros, 309 digits in all.
  EXPECT_EQ(format_float(1.7976931348623157e308), "17976931348623157" + std::string(292, '0'));
}

}  // namespace
}  // namespace tolvarin
