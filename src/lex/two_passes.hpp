#pragma once
// The lexer's two passes around a text, whichever form of each is taken.

#include <string>
#include <string_view>
#include <vector>

#include "lex/notes.hpp"
#include "lex/utf8.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin::lex_detail {

/// The tokens of `input` (any bytes): its notes by the first pass `scan`,
/// then its tokens by the second pass `build`. Text that is not well-formed
/// UTF-8 is repaired first. A short text keeps its notes on the stack.
template <class Scan, class Build>
std::vector<Token> lex_in_two_passes(std::string_view input, Scan scan, Build build) {
  auto lex_valid = [scan, build](std::string_view valid) -> std::vector<Token> {
    if (valid.empty()) return {};
    Notes notes;
    Prebuilt prebuilt;
    scan(valid, notes, prebuilt);
    return build(valid, notes, prebuilt);
  };
  if (is_valid_utf8(input)) return lex_valid(input);
  const std::string repaired = repair_utf8(input);
  return lex_valid(repaired);
}

}  // namespace tolvarin::lex_detail
