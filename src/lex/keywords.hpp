#pragma once

#include <optional>
#include <string_view>

#include "tolvarin/token.hpp"

namespace tolvarin {

/// The keyword kind spelled exactly `text` (lower case only), if any.
std::optional<Token_Kind> name_tokens(std::string_view text) noexcept;

}  // namespace tolvarin
