#pragma once
// The reason texts of the parser's error nodes as named constants, and the
// whole set.

#include <string_view>

namespace tolvarin::reasons {

#define TOLVARIN_REASON(name, text) inline constexpr std::string_view name = text;
#include "parse/reasons.def"

/// Every reason, in the order of their declaration.
inline constexpr std::string_view every_reason[] = {
#define TOLVARIN_REASON(name, text) text,
#include "parse/reasons.def"
};

/// Whether `text` is one of the parser's reasons.
constexpr bool is_reason(std::string_view text) noexcept {
  for (std::string_view reason : every_reason)
    if (text == reason) return true;
  return false;
}

}  // namespace tolvarin::reasons
