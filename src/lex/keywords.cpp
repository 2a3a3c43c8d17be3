// Keyword lookup by text.

#include "lex/keywords.hpp"

namespace tolvarin {

std::optional<Token_Kind> name_tokens(std::string_view text) noexcept {
  if (text.empty()) return std::nullopt;
  Token_Kind kind = name_kind(text, false);
  if (kind == Token_Kind::Name) return std::nullopt;
  return kind;
}

}  // namespace tolvarin
