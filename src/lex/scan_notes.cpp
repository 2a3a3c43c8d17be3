// The lexer's first pass: one step per token, chosen by the byte under the
// cursor, each writing the token's note. Numerals, strings and long brackets
// are read in full by their readers and kept aside.

#include "lex/scan_notes.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "lex/byte_runs.hpp"
#include "lex/fixed_escapes.hpp"
#include "lex/keywords.hpp"
#include "lex/literal_reader.hpp"
#include "lex/token_maker.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin::lex_detail {
namespace {

using Kind = Token_Kind;

// What the first byte of a token selects.
enum class Row : std::uint8_t {
  Other,         // starts nothing: a None token of one character
  Blank,         // blank or tab
  Line_Break,    // LF or CR
  Single,        // a one-character token
  Pair,          // a one- or two-character operator
  Dot,           // ".", "..", "..." or a numeral
  Minus,         // "-", a comment or a long comment
  Open_Bracket,  // "[" or a long string
  Digit,         // a numeral
  Quote,         // a short string
  Name,          // a name or keyword
};

struct Byte_Row {
  Row row;
  Kind alone;            // the kind of the single character
  Kind pair;             // for a pair: the kind of both characters
  unsigned char second;  // for a pair: the character that completes it
  unsigned char length;  // for Other: the length of the character
};

// The row of every byte that can start a token. (Every field is given: GCC
// 12 has been seen to lose default member values in tables like this one.)
constexpr std::array<Byte_Row, 256> byte_rows = [] {
  std::array<Byte_Row, 256> rows;
  for (unsigned byte = 0; byte < 0x100; ++byte) {
    auto length = static_cast<unsigned char>(byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1);
    rows[byte] = Byte_Row{Row::Other, Kind::None, Kind::None, 0, length};
  }
  rows[' '].row = rows['\t'].row = Row::Blank;
  rows['\n'].row = rows['\r'].row = Row::Line_Break;
  auto single = [&rows](unsigned char byte, Kind kind) { rows[byte] = Byte_Row{Row::Single, kind, Kind::None, 0, 1}; };
  single('+', Kind::Add);
  single('*', Kind::Multiply);
  single('%', Kind::Modulus);
  single('^', Kind::Exponent);
  single('#', Kind::Length);
  single('&', Kind::Bitwise_And);
  single('|', Kind::Bitwise_Or);
  single(',', Kind::Element_Separator);
  single(';', Kind::Element_Separator);
  single('(', Kind::Paren_Open);
  single(')', Kind::Paren_Close);
  single('{', Kind::Table_Open);
  single('}', Kind::Table_Close);
  single(']', Kind::Index_Close);
  auto pair = [&rows](unsigned char byte, unsigned char second, Kind both, Kind alone) {
    rows[byte] = Byte_Row{Row::Pair, alone, both, second, 1};
  };
  pair('=', '=', Kind::Equal, Kind::Assign);
  pair('<', '=', Kind::Lesser_Equal, Kind::Lesser);
  pair('>', '=', Kind::Greater_Equal, Kind::Greater);
  pair('/', '/', Kind::Integer_Divide, Kind::Divide);
  pair('~', '=', Kind::Not_Equal, Kind::Bitwise_Not_Or_Xor);
  pair(':', ':', Kind::Label_Marker, Kind::Method_Call);
  rows['.'].row = Row::Dot;
  rows['-'].row = Row::Minus;
  rows['['].row = Row::Open_Bracket;
  for (unsigned byte = '0'; byte <= '9'; ++byte) rows[byte].row = Row::Digit;
  rows['"'].row = rows['\''].row = Row::Quote;
  for (unsigned byte = 0; byte < 0x80; ++byte)
    if (is_name_start_char(byte)) rows[byte].row = Row::Name;
  return rows;
}();

// The note of a token that ends at `end` after counting `lines` line
// breaks, the last of which started a line at `line_start`; its extent, when
// it has one, goes to `prebuilt`.
Note note_extent(Prebuilt& prebuilt, Kind kind, std::size_t start, std::size_t end, std::size_t lines,
                 std::size_t line_start) {
  const std::size_t length = end - start;
  const bool fits = length <= max_note_length;
  Note note = make_note(kind, fits ? length : 0);
  if (fits && lines == 0) return note;
  note |= extent_flag;
  constexpr std::size_t max_narrow = wide_extent - 1;
  if (fits && lines <= max_narrow && end - line_start <= max_narrow) {
    prebuilt.extents.push_back(Extent{static_cast<std::uint32_t>(lines), static_cast<std::uint32_t>(end - line_start)});
  } else {
    prebuilt.extents.push_back(Extent{wide_extent, 0});
    prebuilt.wide_extents.push_back(Wide_Extent{end, lines, line_start});
  }
  return note;
}

struct Read_Literal {
  Note note;
  std::size_t end;
};

// Reads the literal that starts at `start` with its reader, on a cursor of
// its own whose lines are the literal's own. The token is kept aside, unless
// it holds its text inside and runs over line breaks: the second pass then
// reads it again, so that what waits aside never outweighs the tokens made
// from it (such a token costs its extent besides).
[[gnu::noinline]] Read_Literal read_literal(std::string_view input, Prebuilt& prebuilt, Literal literal,
                                            std::size_t start) {
  Lex_State s(input);
  Token_Type type = read_literal_at(s, literal, start);
  const std::size_t end = s.curr.offset;  // the input's length at the end
  const std::size_t lines = s.line_id - 1;
  Note note = note_extent(prebuilt, type.kind(), start, end, lines, s.line_start_char_id);
  if (lines != 0 && end - start <= max_note_length && !Token_Maker::holds_heap_text(type)) return {note | reread_flag, end};
  prebuilt.tokens.push_back(std::move(type));
  return {note | prebuilt_flag, end};
}

// A name or short comment longer than a note can tell: made here.
[[gnu::noinline]] Note keep_long_text(Prebuilt& prebuilt, Kind kind, std::string_view input, std::size_t start,
                                      std::size_t end) {
  Token_Type type = kind == Kind::Name ? Token_Type::make_name(input.substr(start, end - start))
                                       : Token_Type::make_comment(input.substr(start, end - start));
  prebuilt.tokens.push_back(std::move(type));
  return note_extent(prebuilt, kind, start, end, 0, 0) | prebuilt_flag;
}

}  // namespace

// The dispatch on a token's first byte. GCC and Clang take the addresses of
// labels: there every row jumps to the next token's row itself, so that each
// row has an indirect jump of its own and the branch predictor learns what
// tends to follow a name, a blank or an operator, which one shared jump
// cannot tell apart. Elsewhere one switch serves all rows.
#if defined(__GNUC__) && !defined(TOLVARIN_PORTABLE_DISPATCH)
#define TOLVARIN_THREADED_DISPATCH 1
#else
#define TOLVARIN_THREADED_DISPATCH 0
#endif

void scan_notes(std::string_view input, Notes& notes, Prebuilt& prebuilt) {
  const auto* const text = reinterpret_cast<const unsigned char*>(input.data());
  const std::size_t size = input.size();
  // The byte at `i`, or 0 past the end (no row looks for a NUL).
  auto byte_at = [text, size](std::size_t i) -> unsigned { return i < size ? text[i] : 0u; };

  Note* out = notes.begin_writing();
  Note* limit = notes.limit();
  std::size_t pos = 0;
  unsigned c = 0;

#if TOLVARIN_THREADED_DISPATCH
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
  // The row of every byte, as a label.
#define TOLVARIN_ROW_OF(byte)                                                                              \
  (byte_rows[byte].row == Row::Blank          ? &&row_Blank                                               \
   : byte_rows[byte].row == Row::Line_Break   ? &&row_Line_Break                                          \
   : byte_rows[byte].row == Row::Single       ? &&row_Single                                              \
   : byte_rows[byte].row == Row::Pair         ? &&row_Pair                                                \
   : byte_rows[byte].row == Row::Dot          ? &&row_Dot                                                 \
   : byte_rows[byte].row == Row::Minus        ? &&row_Minus                                               \
   : byte_rows[byte].row == Row::Open_Bracket ? &&row_Open_Bracket                                        \
   : byte_rows[byte].row == Row::Digit        ? &&row_Digit                                               \
   : byte_rows[byte].row == Row::Quote        ? &&row_Quote                                               \
   : byte_rows[byte].row == Row::Name         ? &&row_Name                                                \
                                              : &&row_Other)
#define TOLVARIN_ROWS_OF_16(high)                                                                          \
  TOLVARIN_ROW_OF(high + 0x0), TOLVARIN_ROW_OF(high + 0x1), TOLVARIN_ROW_OF(high + 0x2),                   \
      TOLVARIN_ROW_OF(high + 0x3), TOLVARIN_ROW_OF(high + 0x4), TOLVARIN_ROW_OF(high + 0x5),               \
      TOLVARIN_ROW_OF(high + 0x6), TOLVARIN_ROW_OF(high + 0x7), TOLVARIN_ROW_OF(high + 0x8),               \
      TOLVARIN_ROW_OF(high + 0x9), TOLVARIN_ROW_OF(high + 0xA), TOLVARIN_ROW_OF(high + 0xB),               \
      TOLVARIN_ROW_OF(high + 0xC), TOLVARIN_ROW_OF(high + 0xD), TOLVARIN_ROW_OF(high + 0xE),               \
      TOLVARIN_ROW_OF(high + 0xF)
  static void* const rows_by_byte[256] = {
      TOLVARIN_ROWS_OF_16(0x00), TOLVARIN_ROWS_OF_16(0x10), TOLVARIN_ROWS_OF_16(0x20), TOLVARIN_ROWS_OF_16(0x30),
      TOLVARIN_ROWS_OF_16(0x40), TOLVARIN_ROWS_OF_16(0x50), TOLVARIN_ROWS_OF_16(0x60), TOLVARIN_ROWS_OF_16(0x70),
      TOLVARIN_ROWS_OF_16(0x80), TOLVARIN_ROWS_OF_16(0x90), TOLVARIN_ROWS_OF_16(0xA0), TOLVARIN_ROWS_OF_16(0xB0),
      TOLVARIN_ROWS_OF_16(0xC0), TOLVARIN_ROWS_OF_16(0xD0), TOLVARIN_ROWS_OF_16(0xE0), TOLVARIN_ROWS_OF_16(0xF0)};
#undef TOLVARIN_ROWS_OF_16
#undef TOLVARIN_ROW_OF
#define TOLVARIN_ROW(row) row_##row
#define TOLVARIN_NEXT_TOKEN()                   \
  do {                                          \
    if (pos == size) goto finished;             \
    if (out > limit) [[unlikely]] {             \
      out = notes.next_chunk(out);              \
      limit = notes.limit();                    \
    }                                           \
    c = text[pos];                              \
    goto* rows_by_byte[c];                      \
  } while (false)
  TOLVARIN_NEXT_TOKEN();
  {
#else
#define TOLVARIN_ROW(row) case Row::row
#define TOLVARIN_NEXT_TOKEN() continue
  for (;;) {
    if (pos == size) goto finished;
    if (out > limit) [[unlikely]] {
      out = notes.next_chunk(out);
      limit = notes.limit();
    }
    c = text[pos];
    switch (byte_rows[c].row) {
#endif
    TOLVARIN_ROW(Blank) : {
      // A whole run at once: one token per blank, all with the same note.
      do {
        *out++ = make_note(Kind::Space, 1);
        ++pos;
      } while (pos < size && is_blank_byte(text[pos]) && out <= limit);
      TOLVARIN_NEXT_TOKEN();
    }
    TOLVARIN_ROW(Line_Break) : {
      // LF CR and CR LF are one break; LF LF and CR CR are two.
      const unsigned second = byte_at(pos + 1);
      const std::size_t length = (second == '\n' || second == '\r') && second != c ? 2 : 1;
      *out++ = make_note(Kind::New_Line, length);
      pos += length;
      TOLVARIN_NEXT_TOKEN();
    }
    TOLVARIN_ROW(Single) : {
      *out++ = make_note(byte_rows[c].alone, 1);
      ++pos;
      TOLVARIN_NEXT_TOKEN();
    }
    TOLVARIN_ROW(Pair) : {
      const Byte_Row& row = byte_rows[c];
      const bool both = byte_at(pos + 1) == row.second;
      *out++ = both ? make_note(row.pair, 2) : make_note(row.alone, 1);
      pos += both ? 2 : 1;
      TOLVARIN_NEXT_TOKEN();
    }
    TOLVARIN_ROW(Name) : {
      const std::size_t end = name_end(text, pos + 1, size);
      const std::size_t length = end - pos;
      const Kind kind = name_kind({input.data() + pos, length}, size - pos >= 8);
      *out++ = length <= max_note_length ? make_note(kind, length) : keep_long_text(prebuilt, kind, input, pos, end);
      pos = end;
      TOLVARIN_NEXT_TOKEN();
    }
    TOLVARIN_ROW(Minus) : {
      if (byte_at(pos + 1) != '-') {
        *out++ = make_note(Kind::Subtract, 1);
        ++pos;
        TOLVARIN_NEXT_TOKEN();
      }
      if (byte_at(pos + 2) == '[') {
        const Read_Literal read = read_literal(input, prebuilt, Literal::Long_Comment, pos);
        *out++ = read.note;
        pos = read.end;
        TOLVARIN_NEXT_TOKEN();
      }
      // A short comment runs up to the line break, which is the next token.
      const std::size_t end = line_end(text, pos + 2, size);
      *out++ = end - pos <= max_note_length ? make_note(Kind::Comment, end - pos)
                                            : keep_long_text(prebuilt, Kind::Comment, input, pos, end);
      pos = end;
      TOLVARIN_NEXT_TOKEN();
    }
    TOLVARIN_ROW(Dot) : {
      const unsigned next = byte_at(pos + 1);
      if (next == '.') {
        const std::size_t length = byte_at(pos + 2) == '.' ? 3 : 2;
        *out++ = make_note(length == 3 ? Kind::Ellipsis : Kind::Concat, length);
        pos += length;
      } else if (is_decimal_digit(next)) {
        const Read_Literal read = read_literal(input, prebuilt, Literal::Point_Numeral, pos);
        *out++ = read.note;
        pos = read.end;
      } else {
        *out++ = make_note(Kind::Member, 1);
        ++pos;
      }
      TOLVARIN_NEXT_TOKEN();
    }
    TOLVARIN_ROW(Open_Bracket) : {
      const unsigned next = byte_at(pos + 1);
      if (next != '[' && next != '=') {
        *out++ = make_note(Kind::Index_Open, 1);
        ++pos;
        TOLVARIN_NEXT_TOKEN();
      }
      const Read_Literal read = read_literal(input, prebuilt, Literal::Long_String, pos);
      *out++ = read.note;
      pos = read.end;
      TOLVARIN_NEXT_TOKEN();
    }
    TOLVARIN_ROW(Digit) : {
      // A short decimal integer that nothing continues is all digits: the
      // second pass reads its value. Anything else goes to the reader.
      std::size_t end = pos + 1;
      while (end < size && is_decimal_digit(text[end])) ++end;
      unsigned next = byte_at(end);
      const bool hex_prefix = c == '0' && end == pos + 1 && (next == 'x' || next == 'X');
      if (end - pos <= max_plain_digits && next != '.' && next != 'e' && next != 'E' && !hex_prefix) {
        *out++ = make_note(Kind::Int, end - pos) | plain_literal_flag;
        pos = end;
        TOLVARIN_NEXT_TOKEN();
      }
      // Digits, a point and digits with no exponent after them: a float that
      // the second pass converts.
      if (next == '.') {
        ++end;
        while (end < size && is_decimal_digit(text[end])) ++end;
        next = byte_at(end);
        if (next != 'e' && next != 'E' && end - pos <= max_note_length) {
          *out++ = make_note(Kind::Float, end - pos) | plain_literal_flag;
          pos = end;
          TOLVARIN_NEXT_TOKEN();
        }
      }
      const Read_Literal read = read_literal(input, prebuilt, Literal::Numeral, pos);
      *out++ = read.note;
      pos = read.end;
      TOLVARIN_NEXT_TOKEN();
    }
    TOLVARIN_ROW(Quote) : {
      // A string that the closing quote ends before any line break, with no
      // escape but those of one fixed character, is read by the second pass
      // from the input.
      std::size_t stop = string_stop(text, pos + 1, size, static_cast<unsigned char>(c));
      Note escapes = 0;
      while (stop + 1 < size && text[stop] == '\\' && fixed_escape(text[stop + 1]) != 0) {
        escapes = escapes_flag;
        stop = string_stop(text, stop + 2, size, static_cast<unsigned char>(c));
      }
      if (stop < size && text[stop] == c && stop + 1 - pos <= max_note_length) {
        *out++ = make_note(Kind::Str, stop + 1 - pos) | plain_literal_flag | escapes;
        pos = stop + 1;
        TOLVARIN_NEXT_TOKEN();
      }
      const Read_Literal read = read_literal(input, prebuilt, Literal::String, pos);
      *out++ = read.note;
      pos = read.end;
      TOLVARIN_NEXT_TOKEN();
    }
    TOLVARIN_ROW(Other) : {
      // A character that starts nothing is a token of its own.
      const std::size_t length = byte_rows[c].length;
      *out++ = make_note(Kind::None, length);
      pos += length;
      TOLVARIN_NEXT_TOKEN();
    }
  }
#if TOLVARIN_THREADED_DISPATCH
#pragma GCC diagnostic pop
#else
  }
#endif
#undef TOLVARIN_NEXT_TOKEN
#undef TOLVARIN_ROW
finished:
  notes.finish(out);
}

}  // namespace tolvarin::lex_detail
