// The cursor's moves: decoding, recovery and line counting.

#include "lex/utf8.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {

void Lex_State::next_slow() noexcept {
  if (strider >= input.size()) {
    curr = Lex_Char{input.size(), Lex_Char::no_char};
    return;
  }
  // Only a caller that bypasses lex_str's repair meets an ill-formed
  // sequence; it reads as U+FFFD.
  Decoded_Char decoded = decode_utf8_at(input, strider);
  curr = Lex_Char{strider, decoded.ch};
  strider += decoded.length;
}

void Lex_State::next_space() noexcept {
  while (curr && !is_white_space(curr.ch)) next();
}

void Lex_State::inc_line_number() noexcept {
  char32_t first = curr.ch;
  next();
  // LF CR and CR LF are one break; LF LF and CR CR are two.
  if (is_new_line(curr.ch) && curr.ch != first) next();
  ++line_id;
  if (curr) line_start_char_id = curr.offset;
}

}  // namespace tolvarin
