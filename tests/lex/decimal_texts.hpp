#pragma once
// Random decimal numerals for the conversion tests.

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace tolvarin::test_support {

/// A decimal numeral of up to 20 digits with a point somewhere among them
/// (before the first or after the last too), and half of the time an
/// exponent below `exponent_limit`: short numerals on both sides of the
/// limits of exact small integers and powers of ten.
inline std::string random_short_decimal(std::mt19937_64& random, std::uint64_t exponent_limit) {
  const std::string digits = std::to_string(random() >> (random() % 64));
  const std::size_t point = random() % (digits.size() + 1);
  std::string text = digits.substr(0, point) + "." + digits.substr(point);
  if (random() % 2 == 0) text.append("e").append(std::to_string(random() % exponent_limit));
  return text;
}

}  // namespace tolvarin::test_support
