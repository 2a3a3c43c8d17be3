#pragma once
// The value of a digit, for numerals and escapes alike.

#include <cstdint>

namespace tolvarin {

/// A value that no digit has: what `hex_digit_value` gives for a character
/// that is no hexadecimal digit.
inline constexpr std::uint32_t not_a_digit = 16;

/// The value of a hexadecimal digit of either case (0 to 15, decimal digits
/// included), or `not_a_digit`.
constexpr std::uint32_t hex_digit_value(char32_t thing) noexcept {
  if (thing >= U'0' && thing <= U'9') return thing - U'0';
  if (thing >= U'a' && thing <= U'f') return thing - U'a' + 10;
  if (thing >= U'A' && thing <= U'F') return thing - U'A' + 10;
  return not_a_digit;
}

}  // namespace tolvarin
