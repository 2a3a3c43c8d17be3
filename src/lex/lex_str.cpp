// The lexer's entry.
//
// It runs in two passes. The first decides every token and writes down only
// its kind and length, four bytes each; the tokens whose data takes real
// work (numerals, strings, long brackets) are read in full there and kept
// aside. Then the result is allocated once, at its exact size, and the
// second pass fills it in place from those notes, taking texts straight from
// the input. A short text keeps its notes on the stack.

#include <string>
#include <string_view>
#include <vector>

#include "lex/build_tokens.hpp"
#include "lex/notes.hpp"
#include "lex/scan_notes.hpp"
#include "lex/utf8.hpp"
#include "tolvarin/lex.hpp"

namespace tolvarin {
namespace {

std::vector<Token> lex_valid(std::string_view input) {
  if (input.empty()) return {};
  lex_detail::Notes notes;
  lex_detail::Prebuilt prebuilt;
  lex_detail::scan_notes(input, notes, prebuilt);
  return lex_detail::build_tokens(input, notes, prebuilt);
}

}  // namespace

std::vector<Token> lex_str(std::string_view input) {
  if (is_valid_utf8(input)) return lex_valid(input);
  std::string repaired = repair_utf8(input);
  return lex_valid(repaired);
}

}  // namespace tolvarin
