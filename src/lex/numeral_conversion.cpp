// Integer and decimal conversions of numeral texts.

#include "lex/numeral_conversion.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <limits>
#include <system_error>

#if defined(TOLVARIN_USE_FAST_FLOAT)
#include <fast_float/fast_float.h>
#endif

#include "lex/digits.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

constexpr bool is_digit_byte(char c) noexcept { return is_decimal_digit(static_cast<unsigned char>(c)); }

// Significant digits beyond this many matter only through whether any of
// them is nonzero: every double, and every midpoint between two neighbouring
// doubles, has at most 769 significant decimal digits.
constexpr std::size_t kept_digits = 800;

// Exponents are clamped here while they are read: no text that fits in
// memory has enough zeros after its point to bring a larger one back into
// the range of doubles.
constexpr std::int64_t exponent_cap = 100'000'000'000'000'000;

// A value 0.d1d2d3... × 10^p with d1 nonzero lies in [10^(p-1), 10^p).
// Above this p it is at least 10^309, beyond the largest double; below the
// next it is under 10^-324, less than half the smallest subnormal.
constexpr std::int64_t max_point_exponent = 309;
constexpr std::int64_t min_point_exponent = -323;

// A decimal text cut into its parts.
struct Decimal_Text {
  std::string_view whole;     // the digits before the point
  std::string_view fraction;  // the digits after the point
  std::int64_t exponent = 0;  // the exponent's value, clamped to exponent_cap
};

std::size_t digit_run_end(std::string_view text, std::size_t from) noexcept {
  while (from < text.size() && is_digit_byte(text[from])) ++from;
  return from;
}

// The parts of a text of the accepted form; empty for any other text.
std::optional<Decimal_Text> split_decimal(std::string_view text) noexcept {
  Decimal_Text parts;
  std::size_t at = digit_run_end(text, 0);
  parts.whole = text.substr(0, at);
  if (at < text.size() && text[at] == '.') {
    std::size_t fraction_end = digit_run_end(text, at + 1);
    parts.fraction = text.substr(at + 1, fraction_end - (at + 1));
    at = fraction_end;
  }
  if (parts.whole.empty() && parts.fraction.empty()) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    std::size_t exponent_end = digit_run_end(text, ++at);
    if (exponent_end == at) return std::nullopt;
    for (; at < exponent_end; ++at)
      parts.exponent = std::min(parts.exponent * 10 + (text[at] - '0'), exponent_cap);
  }
  if (at != text.size()) return std::nullopt;
  return parts;
}

// Whether every operation on doubles rounds its exact result once, to a
// double. Where expressions are evaluated in a wider type (x87 extended
// precision), or the compiler may rewrite arithmetic (-ffast-math), one
// operation can round twice.
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0 && !defined(__FAST_MATH__)
constexpr bool exact_double_arithmetic = true;
#else
constexpr bool exact_double_arithmetic = false;
#endif

// Whether one operation on doubles gives the double nearest to its exact
// result: arithmetic is exact, and the caller's rounding mode is to nearest
// (1 + t and 1 - t, with t far below half a unit of 1, both round to 1 only
// then; the volatile read keeps the compiler from assuming the mode).
bool one_step_is_exact() noexcept {
  if (!exact_double_arithmetic) return false;
  static volatile double tiny = std::numeric_limits<double>::min();
  const double t = tiny;
  return 1.0 + t == 1.0 - t;
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> exact_powers_of_ten = [] {
  std::array<double, 23> powers{};
  double power = 1.0;
  for (double& entry : powers) {
    entry = power;
    power *= 10.0;
  }
  return powers;
}();

// The value of a decimal whose digits, read as one integer, are at most
// 2^53 and whose decimal exponent is at most 22 away from 0: both are then
// exact doubles, and one multiplication or division rounds their exact
// quotient or product to the nearest double where `one_step_is_exact`.
// Empty for other decimals.
std::optional<double> small_decimal(const Decimal_Text& parts) noexcept {
  constexpr std::uint64_t max_exact = std::uint64_t{1} << 53;
  if (parts.whole.size() + parts.fraction.size() > 19) return std::nullopt;  // no overflow below
  std::uint64_t digits = 0;
  for (char c : parts.whole) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  for (char c : parts.fraction) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  const std::int64_t exponent = parts.exponent - static_cast<std::int64_t>(parts.fraction.size());
  if (digits > max_exact || exponent > 22 || exponent < -22) return std::nullopt;
  const auto value = static_cast<double>(digits);
  return exponent >= 0 ? value * exact_powers_of_ten[static_cast<std::size_t>(exponent)]
                       : value / exact_powers_of_ten[static_cast<std::size_t>(-exponent)];
}

bool has_nonzero_digit(std::string_view digits) noexcept {
  return digits.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

std::optional<std::int64_t> convert_int_numeral(std::string_view text, std::uint32_t radix) noexcept {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  constexpr auto max_value = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  std::uint64_t value = 0;
  for (char c : text) {
    std::uint32_t digit = hex_digit_value(static_cast<unsigned char>(c));
    if (digit >= radix || value > (max_value - digit) / radix) return std::nullopt;
    value = value * radix + digit;
  }
  return static_cast<std::int64_t>(value);
}

std::optional<double> convert_float_numeral(std::string_view text) noexcept {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  std::optional<Decimal_Text> parts = split_decimal(text);
  if (!parts) return std::nullopt;
  const bool one_step = one_step_is_exact();
  if (one_step)
    if (std::optional<double> value = small_decimal(*parts)) return value;

  // The significant digits run from the first nonzero digit to the end; the
  // point may cut them into a head and a tail.
  std::string_view head;
  std::string_view tail;
  std::int64_t point_exponent = 0;
  if (std::size_t lead = parts->whole.find_first_not_of('0'); lead != std::string_view::npos) {
    head = parts->whole.substr(lead);
    tail = parts->fraction;
    point_exponent = parts->exponent + static_cast<std::int64_t>(head.size());
  } else if (lead = parts->fraction.find_first_not_of('0'); lead != std::string_view::npos) {
    head = parts->fraction.substr(lead);
    point_exponent = parts->exponent - static_cast<std::int64_t>(lead);
  } else {
    return 0.0;
  }
  if (point_exponent > max_point_exponent) return infinity;
  if (point_exponent < min_point_exponent) return 0.0;

  // Rewrite the value as an integer mantissa of at most kept_digits + 1
  // digits and an exponent, so that the standard conversion sees a short,
  // plain text whatever the length of the original.
  char buffer[kept_digits + 1 + 24];
  std::size_t from_head = std::min(head.size(), kept_digits);
  std::size_t from_tail = std::min(tail.size(), kept_digits - from_head);
  char* out = std::copy_n(head.data(), from_head, buffer);
  out = std::copy_n(tail.data(), from_tail, out);
  // A nonzero rest stands between two neighbours on the grid of the kept
  // digits, where no rounding boundary lies; one further digit 1 stands
  // there as well and so rounds the same.
  if (has_nonzero_digit(head.substr(from_head)) || has_nonzero_digit(tail.substr(from_tail))) *out++ = '1';
  // The conversion below may take a one-step path of its own for a mantissa
  // of up to 19 digits. Where that is not exact, trailing zeros make the
  // mantissa longer, so that it works on integers alone.
  if (!one_step) {
    constexpr std::ptrdiff_t integer_only_digits = 20;
    if (out - buffer < integer_only_digits) out = std::fill_n(out, integer_only_digits - (out - buffer), '0');
  }
  auto mantissa_digits = static_cast<std::int64_t>(out - buffer);
  *out++ = 'e';
  std::to_chars_result exponent_written = std::to_chars(out, std::end(buffer), point_exponent - mantissa_digits);

  double value = 0.0;
#if defined(TOLVARIN_USE_FAST_FLOAT)
  fast_float::from_chars_result parsed = fast_float::from_chars(buffer, exponent_written.ptr, value);
#else
  std::from_chars_result parsed = std::from_chars(buffer, exponent_written.ptr, value);
#endif
  // Out of range leaves `value` as it was: the magnitude tells which end.
  if (parsed.ec == std::errc::result_out_of_range) return point_exponent > 0 ? infinity : 0.0;
  if (parsed.ec != std::errc{} || parsed.ptr != exponent_written.ptr) return std::nullopt;
  return value;
}

}  // namespace tolvarin
