#pragma once
// The two conversions of a numeral's text: digits of a radix to a signed
// 64-bit integer, and decimal text to the nearest double. Each accepts its
// own forms and nothing else; the reader decides which one a numeral gets.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvarin {

/// The value of `text` read as digits of `radix` (2 to 16; "a" to "f" in
/// either case stand for 10 to 15), optionally after one "+". Empty when the
/// text holds no digit, anything that is not a digit of the radix, or a
/// value above 2^63 - 1 (there is no wrap-around).
std::optional<std::int64_t> convert_int_numeral(std::string_view text, std::uint32_t radix) noexcept;

/// The double nearest to the decimal value of `text`, ties to even. The text
/// is digits with at most one point and at least one digit, then optionally
/// "e" or "E" and one or more digits; no sign anywhere. A value too large
/// for a double gives +infinity and one too small gives 0.0. Empty for any
/// other text. Exact for texts of any length.
std::optional<double> convert_float_numeral(std::string_view text) noexcept;

}  // namespace tolvarin
