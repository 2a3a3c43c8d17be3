// Long brackets: «[==[ text ]==]», the text running over any number of lines
// with every line break stored as one LF.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "lex/code_words.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

constexpr std::string_view malformed_beginning = code_words::long_string_malformed_beginning;
constexpr std::string_view malformed_ending = code_words::long_string_malformed_ending;

// Puts the cursor on the character at byte offset `pos` (or at the end when
// `pos` is the input's length). `pos` must start a character; every ASCII
// byte does, since UTF-8 never uses ASCII bytes inside a longer sequence.
void jump_to(Lex_State& s, std::size_t pos) noexcept {
  s.strider = pos;
  s.next();
}

// Steps past a run of "=" and returns its exact length, however long.
std::size_t skip_equals(Lex_State& s) noexcept {
  if (s.curr.ch != U'=') return 0;
  const std::size_t start = s.curr.offset;
  std::size_t pos = start;
  while (pos < s.input.size() && s.input[pos] == '=') ++pos;
  jump_to(s, pos);
  return pos - start;
}

// A level beyond the 32-bit range cannot be stored; keep the largest one.
std::int32_t to_level(std::size_t count) noexcept {
  constexpr auto max_level = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(count < max_level ? count : max_level);
}

// Only "]" and the line-break characters end a run of plain text.
constexpr bool ends_run(char byte) noexcept { return byte == ']' || byte == '\n' || byte == '\r'; }

// Offset of the first byte at or after `pos` that ends a run, or the
// input's length.
std::size_t find_run_end(std::string_view input, std::size_t pos) noexcept {
  while (pos < input.size() && !ends_run(input[pos])) ++pos;
  return pos;
}

}  // namespace

std::int32_t Lex_State::count_long_string_sep() noexcept { return to_level(skip_equals(*this)); }

Lex_Result<Long_String> Lex_State::read_long_string() {
  // Levels are compared as exact counts, so brackets whose runs of "=" differ
  // never match, even beyond the range that the token's level can show.
  const std::size_t sep_size = skip_equals(*this);
  if (curr.ch != U'[') return Lex_Error{malformed_beginning};
  next();
  if (!curr) return Lex_Error{malformed_beginning};
  // A line break right after the opening bracket is not part of the text.
  if (is_new_line(curr.ch)) {
    inc_line_number();
    if (!curr) return Lex_Error{malformed_beginning};
  }

  Lex_Text ret_str;
  std::size_t slice_start = curr.offset;
  while (curr) {
    jump_to(*this, find_run_end(input, curr.offset));
    if (!curr) break;
    if (is_new_line(curr.ch)) {
      add_slice(ret_str, input, slice_start, curr.offset);
      ret_str.push_back('\n');
      inc_line_number();
      if (!curr) return Lex_Error{malformed_ending};
      slice_start = curr.offset;
      continue;
    }
    // A "]": it closes the bracket only when the same number of "=" and a
    // second "]" follow; otherwise all of it stays in the text, and the
    // character after the "=" is looked at afresh.
    const std::size_t end_sep_start = curr.offset;
    next();
    if (!curr) return Lex_Error{malformed_ending};
    const std::size_t end_size = skip_equals(*this);
    if (!curr) return Lex_Error{malformed_ending};
    if (end_size == sep_size && curr.ch == U']') {
      add_slice(ret_str, input, slice_start, end_sep_start);
      next();
      return Long_String{std::move(ret_str), to_level(sep_size)};
    }
  }
  return Lex_Error{malformed_ending};
}

}  // namespace tolvarin
