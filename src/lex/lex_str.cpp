// The lexer's entry.
//
// It runs in two passes. The first decides every token and writes down only
// its kind and length, four bytes each; the tokens whose data takes real
// work (numerals, strings, long brackets) are read in full there and kept
// aside. Then the result is allocated once, at its exact size, and the
// second pass fills it in place from those notes, taking texts straight from
// the input.

#include <string_view>
#include <vector>

#include "lex/build_tokens.hpp"
#include "lex/scan_notes.hpp"
#include "lex/two_passes.hpp"
#include "tolvarin/lex.hpp"

namespace tolvarin {

std::vector<Token> lex_str(std::string_view input) {
  return lex_detail::lex_in_two_passes(input, lex_detail::scan_notes, lex_detail::build_tokens);
}

}  // namespace tolvarin
