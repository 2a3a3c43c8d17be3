// The lexer's second pass as lex_str takes it.

#include "lex/build_tokens.hpp"

#include "lex/build_pass.hpp"

namespace tolvarin::lex_detail {

template std::vector<Token> build_tokens_by<true>(std::string_view input, const Notes& notes, Prebuilt& prebuilt);

std::vector<Token> build_tokens(std::string_view input, const Notes& notes, Prebuilt& prebuilt) {
  return build_tokens_by<true>(input, notes, prebuilt);
}

}  // namespace tolvarin::lex_detail
