#pragma once
// The rows of the first pass's dispatch: what the first byte of a token
// selects, declared once, and the row of every byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tolvarin/lex_state.hpp"
#include "tolvarin/token.hpp"

// Whether the compiler takes the addresses of labels (GCC and Clang do),
// which the threaded dispatch needs.
#if defined(__GNUC__)
#define TOLVARIN_LABEL_ADDRESSES 1
#else
#define TOLVARIN_LABEL_ADDRESSES 0
#endif

// Every row of the dispatch, in order, as ROW(name, arg) with `arg` passed
// through. The enum `Row`, the threaded dispatch's table of labels and the
// switch's cases are all made from this list, and each row's code starts at
// the label `row_<name>`: a row without code does not compile, and code
// without a row leaves a label unused, which the warnings refuse.
#define TOLVARIN_SCAN_ROWS(ROW, arg)                                          \
  ROW(Other, arg)        /* starts nothing: a None token of one character */ \
  ROW(Blank, arg)        /* blank or tab */                                   \
  ROW(Line_Break, arg)   /* LF or CR */                                       \
  ROW(Single, arg)       /* a one-character token */                          \
  ROW(Pair, arg)         /* a one- or two-character operator */               \
  ROW(Dot, arg)          /* ".", "..", "..." or a numeral */                  \
  ROW(Minus, arg)        /* "-", a comment or a long comment */               \
  ROW(Open_Bracket, arg) /* "[" or a long string */                           \
  ROW(Digit, arg)        /* a numeral */                                      \
  ROW(Quote, arg)        /* a short string */                                 \
  ROW(Name, arg)         /* a name or keyword */

namespace tolvarin::lex_detail {

/// What the first byte of a token selects.
enum class Row : std::uint8_t {
#define TOLVARIN_ROW_ENUMERATOR(name, arg) name,
  TOLVARIN_SCAN_ROWS(TOLVARIN_ROW_ENUMERATOR, )
#undef TOLVARIN_ROW_ENUMERATOR
};

struct Byte_Row {
  Row row;
  Token_Kind alone;      // the kind of the single character
  Token_Kind pair;       // for a pair: the kind of both characters
  unsigned char second;  // for a pair: the character that completes it
  unsigned char length;  // for Other: the length of the character
};

namespace scan_rows_detail {

// The spelling of every kind, as declared.
inline constexpr std::string_view spellings[] = {
#define TOLVARIN_TOKEN_KIND(kind, data, symbol) symbol,
#include "tolvarin/token_kinds.def"
};
constexpr std::string_view spelling(Token_Kind kind) noexcept { return spellings[static_cast<std::size_t>(kind)]; }

// The tokens of one character that no other token begins with.
inline constexpr Token_Kind single_kinds[] = {
    Token_Kind::Add,        Token_Kind::Multiply,    Token_Kind::Modulus,    Token_Kind::Exponent,
    Token_Kind::Length,     Token_Kind::Bitwise_And, Token_Kind::Bitwise_Or, Token_Kind::Element_Separator,
    Token_Kind::Paren_Open, Token_Kind::Paren_Close, Token_Kind::Table_Open, Token_Kind::Table_Close,
    Token_Kind::Index_Close,
};

// The tokens of one character that a second character turns into another.
struct Pair_Kinds {
  Token_Kind both;
  Token_Kind alone;
};
inline constexpr Pair_Kinds pair_kinds[] = {
    {Token_Kind::Equal, Token_Kind::Assign},
    {Token_Kind::Lesser_Equal, Token_Kind::Lesser},
    {Token_Kind::Greater_Equal, Token_Kind::Greater},
    {Token_Kind::Integer_Divide, Token_Kind::Divide},
    {Token_Kind::Not_Equal, Token_Kind::Bitwise_Not_Or_Xor},
    {Token_Kind::Label_Marker, Token_Kind::Method_Call},
};

consteval bool spellings_fit_their_rows() {
  for (Token_Kind kind : single_kinds)
    if (spelling(kind).size() != 1) return false;
  for (Pair_Kinds kinds : pair_kinds)
    if (spelling(kinds.alone).size() != 1 || spelling(kinds.both).size() != 2 ||
        spelling(kinds.both)[0] != spelling(kinds.alone)[0])
      return false;
  return true;
}
static_assert(spellings_fit_their_rows(), "a single is spelled by one byte, a pair by that byte and one more");

constexpr unsigned char first_byte(Token_Kind kind) noexcept { return static_cast<unsigned char>(spelling(kind)[0]); }

}  // namespace scan_rows_detail

/// The row of every byte that can start a token, the bytes of the
/// punctuation taken from the kinds' spellings. (Every field is given: GCC
/// 12 has been seen to lose default member values in tables like this one.)
inline constexpr std::array<Byte_Row, 256> byte_rows = [] {
  using namespace scan_rows_detail;
  std::array<Byte_Row, 256> rows;
  for (unsigned byte = 0; byte < 0x100; ++byte) {
    auto length = static_cast<unsigned char>(byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1);
    rows[byte] = Byte_Row{Row::Other, Token_Kind::None, Token_Kind::None, 0, length};
  }
  rows[' '].row = rows['\t'].row = Row::Blank;
  rows['\n'].row = rows['\r'].row = Row::Line_Break;
  for (Token_Kind kind : single_kinds) rows[first_byte(kind)] = Byte_Row{Row::Single, kind, Token_Kind::None, 0, 1};
  rows[';'] = rows[first_byte(Token_Kind::Element_Separator)];  // ";" separates as "," does
  for (Pair_Kinds kinds : pair_kinds) {
    const auto second = static_cast<unsigned char>(spelling(kinds.both)[1]);
    rows[first_byte(kinds.alone)] = Byte_Row{Row::Pair, kinds.alone, kinds.both, second, 1};
  }
  rows['.'].row = Row::Dot;
  rows['-'].row = Row::Minus;
  rows['['].row = Row::Open_Bracket;
  for (unsigned byte = '0'; byte <= '9'; ++byte) rows[byte].row = Row::Digit;
  rows['"'].row = rows['\''].row = Row::Quote;
  for (unsigned byte = 0; byte < 0x80; ++byte)
    if (is_name_start_char(byte)) rows[byte].row = Row::Name;
  return rows;
}();

}  // namespace tolvarin::lex_detail
