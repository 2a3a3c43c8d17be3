#pragma once
// The lexer's first pass in each of its forms: one step per token, chosen by
// the byte under the cursor, each writing the token's note. The rows are
// written once (scan_rows.inc); the forms differ in how a row is chosen and
// in whether the shortcuts for literals are taken.
//
// lex_str takes one form, made in scan_notes.cpp; the others are made only
// for comparison with it (lex_paths.cpp).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "lex/byte_runs.hpp"
#include "lex/fixed_escapes.hpp"
#include "lex/keywords.hpp"
#include "lex/literal_reader.hpp"
#include "lex/notes.hpp"
#include "lex/scan_rows.hpp"
#include "lex/token_maker.hpp"
#include "tolvarin/lex_state.hpp"
#include "tolvarin/token.hpp"

// Whether lex_str dispatches through label addresses: wherever it can,
// unless the build asks for the portable switch.
#if TOLVARIN_LABEL_ADDRESSES && !defined(TOLVARIN_PORTABLE_DISPATCH)
#define TOLVARIN_THREADED_DISPATCH 1
#else
#define TOLVARIN_THREADED_DISPATCH 0
#endif

namespace tolvarin::lex_detail {

// The rare steps of the first pass, out of its loop.

// The note of a token of `kind` from `start` to `end` that counted `lines`
// line breaks, the last of which started a line at `line_start`; its
// extent, when it has one, goes to `prebuilt`, in the narrow form where
// `narrow` allows and it fits.
template <bool narrow>
Note note_extent(Prebuilt& prebuilt, Token_Kind kind, std::size_t start, std::size_t end, std::size_t lines,
                 std::size_t line_start) {
  const std::size_t length = end - start;
  const bool fits = length <= max_note_length;
  Note note = make_note(kind, fits ? length : 0);
  if (fits && lines == 0) return note;
  note |= extent_flag;
  constexpr std::size_t max_narrow = wide_extent - 1;
  if (narrow && fits && lines <= max_narrow && end - line_start <= max_narrow) {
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
// `shortcuts` allows otherwise for one that holds its text inside and runs
// over line breaks: the second pass then reads it again, so that what waits
// aside never outweighs the tokens made from it (such a token costs its
// extent besides).
template <bool shortcuts>
[[gnu::noinline]] Read_Literal read_literal(std::string_view input, Prebuilt& prebuilt, Literal literal,
                                            std::size_t start) {
  Lex_State s(input);
  Token_Type type = read_literal_at(s, literal, start);
  const std::size_t end = s.curr.offset;  // the input's length at the end
  const std::size_t lines = s.line_id - 1;
  Note note = note_extent<shortcuts>(prebuilt, type.kind(), start, end, lines, s.line_start_char_id);
  if (shortcuts && lines != 0 && end - start <= max_note_length && !Token_Maker::holds_heap_text(type))
    return {note | reread_flag, end};
  prebuilt.tokens.push_back(std::move(type));
  return {note | prebuilt_flag, end};
}

// A name or short comment longer than a note can tell: made here.
[[gnu::noinline]] inline Note keep_long_text(Prebuilt& prebuilt, Token_Kind kind, std::string_view input,
                                             std::size_t start, std::size_t end) {
  Token_Type type = kind == Token_Kind::Name ? Token_Type::make_name(input.substr(start, end - start))
                                             : Token_Type::make_comment(input.substr(start, end - start));
  prebuilt.tokens.push_back(std::move(type));
  return note_extent<false>(prebuilt, kind, start, end, 0, 0) | prebuilt_flag;
}

// The two dispatches. `shortcuts` leaves short plain numerals and strings
// to the second pass, lets it read literals that run over line breaks
// again, notes extents in their narrow form, runs of blanks at once and
// keywords eight bytes at a time; without it every literal is read here by
// its reader and kept aside. The notes differ; the tokens made from them
// do not.

/// One switch serves all rows: every row jumps back to it.
template <bool shortcuts>
void scan_notes_switched(std::string_view input, Notes& notes, Prebuilt& prebuilt) {
  const auto* const text = reinterpret_cast<const unsigned char*>(input.data());
  const std::size_t size = input.size();
  // The byte at `i`, or 0 past the end (no row looks for a NUL).
  auto byte_at = [text, size](std::size_t i) -> unsigned { return i < size ? text[i] : 0u; };

  Note* out = notes.begin_writing();
  Note* limit = notes.limit();
  std::size_t pos = 0;
  unsigned c = 0;
  for (;;) {
    if (pos == size) goto finished;
    if (out > limit) [[unlikely]] {
      out = notes.next_chunk(out);
      limit = notes.limit();
    }
    c = text[pos];
    switch (byte_rows[c].row) {
#define TOLVARIN_GO_TO_ROW(name, arg) \
  case Row::name:                     \
    goto row_##name;
      TOLVARIN_SCAN_ROWS(TOLVARIN_GO_TO_ROW, )
#undef TOLVARIN_GO_TO_ROW
    }
#define TOLVARIN_NEXT_TOKEN() continue
#include "lex/scan_rows.inc"
#undef TOLVARIN_NEXT_TOKEN
  }
finished:
  notes.finish(out);
}

#if TOLVARIN_LABEL_ADDRESSES

/// Every row jumps to the next token's row itself, through a table of label
/// addresses: each row has an indirect jump of its own, and the branch
/// predictor learns what tends to follow a name, a blank or an operator,
/// which one shared jump cannot tell apart.
template <bool shortcuts>
void scan_notes_threaded(std::string_view input, Notes& notes, Prebuilt& prebuilt) {
  const auto* const text = reinterpret_cast<const unsigned char*>(input.data());
  const std::size_t size = input.size();
  // The byte at `i`, or 0 past the end (no row looks for a NUL).
  auto byte_at = [text, size](std::size_t i) -> unsigned { return i < size ? text[i] : 0u; };

  Note* out = notes.begin_writing();
  Note* limit = notes.limit();
  std::size_t pos = 0;
  unsigned c = 0;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
  // The label of every byte's row, one load away. Each byte's entry is a
  // chain of conditionals over the rows, which the compiler folds.
#define TOLVARIN_LABEL_IF_ROW(name, byte) byte_rows[byte].row == Row::name ? &&row_##name:
#define TOLVARIN_LABEL_OF(byte) (TOLVARIN_SCAN_ROWS(TOLVARIN_LABEL_IF_ROW, byte) nullptr)
#define TOLVARIN_LABELS_OF_16(high)                                                                          \
  TOLVARIN_LABEL_OF(high + 0x0), TOLVARIN_LABEL_OF(high + 0x1), TOLVARIN_LABEL_OF(high + 0x2),               \
      TOLVARIN_LABEL_OF(high + 0x3), TOLVARIN_LABEL_OF(high + 0x4), TOLVARIN_LABEL_OF(high + 0x5),           \
      TOLVARIN_LABEL_OF(high + 0x6), TOLVARIN_LABEL_OF(high + 0x7), TOLVARIN_LABEL_OF(high + 0x8),           \
      TOLVARIN_LABEL_OF(high + 0x9), TOLVARIN_LABEL_OF(high + 0xA), TOLVARIN_LABEL_OF(high + 0xB),           \
      TOLVARIN_LABEL_OF(high + 0xC), TOLVARIN_LABEL_OF(high + 0xD), TOLVARIN_LABEL_OF(high + 0xE),           \
      TOLVARIN_LABEL_OF(high + 0xF)
  static void* const rows_by_byte[256] = {
      TOLVARIN_LABELS_OF_16(0x00), TOLVARIN_LABELS_OF_16(0x10), TOLVARIN_LABELS_OF_16(0x20),
      TOLVARIN_LABELS_OF_16(0x30), TOLVARIN_LABELS_OF_16(0x40), TOLVARIN_LABELS_OF_16(0x50),
      TOLVARIN_LABELS_OF_16(0x60), TOLVARIN_LABELS_OF_16(0x70), TOLVARIN_LABELS_OF_16(0x80),
      TOLVARIN_LABELS_OF_16(0x90), TOLVARIN_LABELS_OF_16(0xA0), TOLVARIN_LABELS_OF_16(0xB0),
      TOLVARIN_LABELS_OF_16(0xC0), TOLVARIN_LABELS_OF_16(0xD0), TOLVARIN_LABELS_OF_16(0xE0),
      TOLVARIN_LABELS_OF_16(0xF0)};
#undef TOLVARIN_LABELS_OF_16
#undef TOLVARIN_LABEL_OF
#undef TOLVARIN_LABEL_IF_ROW
#define TOLVARIN_NEXT_TOKEN()       \
  do {                              \
    if (pos == size) goto finished; \
    if (out > limit) [[unlikely]] { \
      out = notes.next_chunk(out);  \
      limit = notes.limit();        \
    }                               \
    c = text[pos];                  \
    goto* rows_by_byte[c];          \
  } while (false)
  TOLVARIN_NEXT_TOKEN();
#include "lex/scan_rows.inc"
#undef TOLVARIN_NEXT_TOKEN
#pragma GCC diagnostic pop
finished:
  notes.finish(out);
}

#endif

// The form that lex_str takes is made in scan_notes.cpp alone.
#if TOLVARIN_THREADED_DISPATCH
extern template void scan_notes_threaded<true>(std::string_view input, Notes& notes, Prebuilt& prebuilt);
#else
extern template void scan_notes_switched<true>(std::string_view input, Notes& notes, Prebuilt& prebuilt);
#endif

}  // namespace tolvarin::lex_detail
