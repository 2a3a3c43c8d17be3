// Long brackets (placeholder until the long-bracket reader lands).

#include "tolvarin/lex_state.hpp"

namespace tolvarin {

std::int32_t Lex_State::count_long_string_sep() noexcept { return 0; }

Lex_Result<Long_String> Lex_State::read_long_string() {
  return Lex_Error{"long_string_malformed_beginning"};
}

}  // namespace tolvarin
