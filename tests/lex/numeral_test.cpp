// Numerals: where the scan of a numeral ends, which token it becomes, and
// the two conversions behind it, exact to the last bit.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lex/decimal_texts.hpp"
#include "lex/expected_tokens.hpp"
#include "lex/lex_case.hpp"
#include "lex/numeral_conversion.hpp"
#include "tolvarin/lex.hpp"

namespace tolvarin {
namespace {

using namespace test_support;
using K = Token_Kind;

// These name the values that results are compared with: infinity for texts past DBL_MAX, 2^63 - 1
// as the largest integer in either radix, and the smallest subnormal, 2^-1074.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr std::int64_t int_max = std::numeric_limits<std::int64_t>::max();
constexpr double denorm_min = std::numeric_limits<double>::denorm_min();

// ---------------------------------------------------------------------------
// Token sequences

// Kinds and data; positions are not checked here.
class NumeralTokens : public ::testing::TestWithParam<Lex_Case> {};

// Every instantiation below runs its cases through this one body, and case_name names each
// instance after the case's first field.
TEST_P(NumeralTokens, GiveTheseTokens) { EXPECT_TRUE(lexes_to(GetParam().input, GetParam().tokens)); }

// Worked values: 0x123 is 1*256 + 2*16 + 3 = 291, and in 0x1e5 the e is a hexadecimal digit and
// not an exponent, so it is 256 + 14*16 + 5 = 485. After the prefix, 0X1.8e2 is read as decimal
// 1.8e2, that is 180.
INSTANTIATE_TEST_SUITE_P(
    MainPaths, NumeralTokens,
    ::testing::Values(
        Lex_Case{"DecimalsAndHex", "0 1 12345 12.345 .123 0x123",
                 {integer(0), sp(), integer(1), sp(), integer(12345), sp(), real(12.345), sp(), real(0.123), sp(),
                  integer(291)}},
        Lex_Case{"FloatsBetweenExponents", "1.1^1.2^1.3^-1.4^1.5^1.6",
                 {real(1.1), K::Exponent, real(1.2), K::Exponent, real(1.3), K::Exponent, K::Subtract, real(1.4),
                  K::Exponent, real(1.5), K::Exponent, real(1.6)}},
        Lex_Case{"FloatForms", "1.5e3 1.E2 5. .5 .0",
                 {real(1500), sp(), real(100), sp(), real(5), sp(), real(0.5), sp(), real(0)}},
        Lex_Case{"LeadingZerosAndHexDigits", "007 08 0XfF 0x1e5 0xABCDEF",
                 {integer(7), sp(), integer(8), sp(), integer(255), sp(), integer(485), sp(), integer(0xABCDEF)}},
        // A point makes a float even after the prefix, read as decimal digits;
        // a point before the prefix is not part of the text.
        Lex_Case{"PointAfterHexPrefix", "0x1.8 0x.8 0X1.8e2 .0x8",
                 {real(1.8), sp(), real(0.8), sp(), real(180), sp(), real(8)}},
        Lex_Case{"MinusIsAnOperator", "-5", {K::Subtract, integer(5)}}),
    case_name);

// The scan takes digits, "e", "E", one point, and hexadecimal letters only
// after the prefix; it stops at anything else and the next token starts there.
INSTANTIATE_TEST_SUITE_P(
    ScanEnds, NumeralTokens,
    ::testing::Values(
        Lex_Case{"MinusAfterExponent", "1.5e-3", {error("invalid_float_numeral 1.5e"), K::Subtract, integer(3)}},
        Lex_Case{"PlusAfterExponent", "1.5E+3", {error("invalid_float_numeral 1.5E"), K::Add, integer(3)}},
        Lex_Case{"TrailingPointThenMember", "3..", {real(3), K::Member}},
        Lex_Case{"SecondPointStartsANumeral", "1..2", {real(1), real(0.2)}},
        Lex_Case{"TwoPoints", "1.2.3", {real(1.2), real(0.3)}},
        Lex_Case{"PointNumeralAfterName", "x.5", {name("x"), real(0.5)}},
        Lex_Case{"ConcatThenInteger", "..5", {K::Concat, integer(5)}},
        Lex_Case{"LettersAfterDigits", "123abc", {integer(123), name("abc")}},
        Lex_Case{"LetterFAfterInteger", "1f", {integer(1), name("f")}},
        Lex_Case{"LetterFAfterFloat", "1.5f", {real(1.5), name("f")}},
        Lex_Case{"NonHexLetterAfterHexDigits", "0x1g", {integer(1), name("g")}},
        Lex_Case{"LetterAfterExponent", "3ex", {error("invalid_int_numeral 3e"), name("x")}},
        Lex_Case{"SecondHexPrefix", "0x0x1", {integer(0), name("x1")}},
        Lex_Case{"BinaryExponentAfterHexFloat", "0x1.fp3", {error("invalid_float_numeral 1.f"), name("p3")}},
        Lex_Case{"PointBeforeHexPrefix", ".0x.5", {error("invalid_float_numeral "), real(0.5)}},
        Lex_Case{"ArabicIndicDigitAfterDigit", "7\u0663", {integer(7), K::None}}),
    case_name);

// The error's text is what the scan took after any prefix. In "0x y" the scan finds no digit after
// the prefix, so the text is empty. "1.0e-400" fails because the scan stops at the minus sign,
// leaving "1.0e" with no exponent digits.
INSTANTIATE_TEST_SUITE_P(
    Failures, NumeralTokens,
    ::testing::Values(
        Lex_Case{"ExponentWithoutPoint", "1e5", {error("invalid_int_numeral 1e5")}},
        Lex_Case{"HexPrefixAlone", "0x", {error("invalid_numeral_prefix")}},
        Lex_Case{"UpperHexPrefixAlone", "0X", {error("invalid_numeral_prefix")}},
        Lex_Case{"PointThenHexPrefixAlone", ".0x", {error("invalid_numeral_prefix")}},
        Lex_Case{"HexPrefixBeforeBlank", "0x y", {error("invalid_int_numeral "), sp(), name("y")}},
        Lex_Case{"HexPrefixBeforeMinus", "0x-1", {error("invalid_int_numeral "), K::Subtract, integer(1)}},
        Lex_Case{"HexLetterBeforePoint", "0xA.8", {error("invalid_float_numeral A.8")}},
        Lex_Case{"HexPrefixThenPoint", "0x.", {error("invalid_float_numeral .")}},
        Lex_Case{"HexPrefixPointExponent", "0x.e5", {error("invalid_float_numeral .e5")}},
        Lex_Case{"PointAfterExponent", "1e5.5", {error("invalid_float_numeral 1e5.5")}},
        Lex_Case{"TwoExponents", "1.5e3e2", {error("invalid_float_numeral 1.5e3e2")}},
        Lex_Case{"NegativeExponentSplits", "1.0e-400",
                 {error("invalid_float_numeral 1.0e"), K::Subtract, integer(400)}}),
    case_name);

// 9223372036854775807 is 2^63 - 1. One more is an error and not a float, in decimal and in
// hexadecimal (0x8000000000000000 is 2^63). A float past DBL_MAX becomes infinity and gives no
// error.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, NumeralTokens,
    ::testing::Values(
        Lex_Case{"LargestInteger", "9223372036854775807 0x7fffffffffffffff",
                 {integer(int_max), sp(), integer(int_max)}},
        Lex_Case{"DecimalOverflow", "9223372036854775808", {error("invalid_int_numeral 9223372036854775808")}},
        Lex_Case{"HexOverflow", "0x8000000000000000", {error("invalid_int_numeral 8000000000000000")}},
        // 2^64 would wrap around to 0.
        Lex_Case{"TwoToThe64", "18446744073709551616 0x10000000000000000",
                 {error("invalid_int_numeral 18446744073709551616"), sp(),
                  error("invalid_int_numeral 10000000000000000")}},
        Lex_Case{"LargestFloatAndInfinity", "1.7976931348623157e308 1.0e309", {real(DBL_MAX), sp(), real(inf)}},
        Lex_Case{"UnderflowToZero", "." + std::string(400, '0') + "1", {real(0.0)}},
        Lex_Case{"OverflowToInfinity", "1" + std::string(3000, '0') + ".5", {real(inf)}}),
    case_name);

// ---------------------------------------------------------------------------
// Positions: the first character of the numeral, also for an error and for a
// numeral that begins with a point; the numeral counts no lines.

class NumeralPositions : public ::testing::TestWithParam<Lex_Case> {};

TEST_P(NumeralPositions, AreThoseOfTheFirstCharacter) { EXPECT_TRUE(lexes_to(GetParam().input, GetParam().tokens)); }

// Columns count bytes. U+00E9 takes two bytes, so 1.5 starts at column 2. In ".0x.5" the error
// covers the three bytes ".0x" and 0.5 starts at column 3. "1.5e" at column 6 is four bytes long,
// so the minus sign sits at column 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumeralPositions,
    ::testing::Values(
        Lex_Case{"PointFirst", " .5", {at(sp(), 1, 0), at(real(0.5), 1, 1)}},
        Lex_Case{"HexAfterBlanks", "  0x1F", {at(sp(), 1, 0), at(sp(), 1, 1), at(integer(31), 1, 2)}},
        Lex_Case{"PrefixError", "a 0x",
                 {at(name("a"), 1, 0), at(sp(), 1, 1), at(error("invalid_numeral_prefix"), 1, 2)}},
        Lex_Case{"ErrorsOnTheSecondLine", "x\n.0x.5 1.5e-3",
                 {at(name("x"), 1, 0), at(nl("\n"), 1, 1), at(error("invalid_float_numeral "), 2, 0),
                  at(real(0.5), 2, 3), at(sp(), 2, 5), at(error("invalid_float_numeral 1.5e"), 2, 6),
                  at(K::Subtract, 2, 10), at(integer(3), 2, 11)}},
        Lex_Case{"AfterCrLf", "0x\r\n1..2",
                 {at(error("invalid_int_numeral "), 1, 0), at(nl("\r"), 1, 2), at(real(1), 2, 0),
                  at(real(0.2), 2, 2)}},
        Lex_Case{"AfterTwoByteCharacter", "\u00e91.5", {at(K::None, 1, 0), at(real(1.5), 1, 2)}}),
    case_name);

// ---------------------------------------------------------------------------
// Integer conversion

struct Int_Case {
  std::string_view text;
  std::uint32_t radix;
  // An empty value means the conversion must reject the text.
  std::optional<std::int64_t> value;
};

// The text carries no prefix. It may have any number of leading zeros and one leading plus sign,
// and in radix 16 "1e5" is the integer 0x1e5.
TEST(IntConversion, AcceptsDigitsOfTheRadixUpToTheLargestValue) {
  const Int_Case cases[] = {
      {"0", 10, 0},
      {"007", 10, 7},
      {"08", 10, 8},
      {"+7", 10, 7},
      {"9223372036854775807", 10, int_max},
      {"0000000000000000000000009223372036854775807", 10, int_max},
      {"7fffffffffffffff", 16, int_max},
      {"7FFFFFFFFFFFFFFF", 16, int_max},
      {"fF", 16, 255},
      {"1e5", 16, 0x1e5},
  };
  // Comparing optionals checks presence as well as the value, so a rejected text fails here.
  for (const Int_Case& c : cases) EXPECT_EQ(convert_int_numeral(c.text, c.radix), c.value) << c.text;
}

// 2^64 and larger decimals must be rejected and not reduced modulo 2^64. ffffffffffffffff fits an
// unsigned 64-bit integer but not a signed one, so it is rejected too.
TEST(IntConversion, RejectsOtherFormsAndOverflowWithoutWrapping) {
  const Int_Case cases[] = {
      {"", 10, {}},
      {"+", 10, {}},
      {"++1", 10, {}},
      {"-1", 10, {}},
      {" 1", 10, {}},
      {"1 ", 10, {}},
      {"1.5", 10, {}},
      {"1e5", 10, {}},
      {"a", 10, {}},
      {"g", 16, {}},
      {"0x1", 16, {}},
      {"9223372036854775808", 10, {}},
      {"18446744073709551616", 10, {}},
      {"99999999999999999999", 10, {}},
      {"8000000000000000", 16, {}},
      {"ffffffffffffffff", 16, {}},
      {"10000000000000000", 16, {}},
  };
  for (const Int_Case& c : cases) EXPECT_EQ(convert_int_numeral(c.text, c.radix), std::nullopt) << c.text;
}

// ---------------------------------------------------------------------------
// Float conversion

// The value bit for bit: 0.0 must not come back as -0.0.
void expect_float(std::string_view text, double expected) {
  std::optional<double> value = convert_float_numeral(text);
  // At most 60 characters are shown, since some texts run to 100000 digits.
  std::string shown(text.substr(0, 60));
  // On failure ASSERT returns from this helper, so the empty optional is never dereferenced below.
  ASSERT_TRUE(value.has_value()) << shown;
  // This comparison holds for 0.0 against -0.0, so the sign bit needs its own check.
  EXPECT_EQ(*value, expected) << shown;
  EXPECT_EQ(std::signbit(*value), std::signbit(expected)) << shown;
}

TEST(FloatConversion, AcceptsDecimalForms) {
  // Each case has no sign and an exponent of unsigned digits. A point may stand with no digit on
  // one side. The 30-digit integer has more digits than a double holds and is rounded.
  const std::pair<std::string_view, double> cases[] = {
      {"0", 0.0},       {"5", 5.0},         {"5.", 5.0},        {".5", 0.5},           {"1.e2", 100.0},
      {"1E2", 100.0},   {"12.345", 12.345}, {"0.0e0", 0.0},     {"007.50e002", 750.0}, {"1.5e3", 1500.0},
      {"0.1", 0.1},     {"1e23", 1e23},     {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (auto [text, value] : cases) expect_float(text, value);
}

TEST(FloatConversion, RejectsEveryOtherForm) {
  // The last case is four bytes ending in a NUL, so the converter must go by the view's length and
  // stop at no terminator. Signed exponents, prefixes, inf and nan are all rejected.
  const std::string_view cases[] = {
      "",     ".",      "e",     "e5",   ".e5",  "1e",       "1.5e",  "1E",
      "1e+5", "1e-5",   "+1",    "-1",   "inf",  "infinity", "nan",   "0x1p3",
      "1p3",  "1.5e3e2", "1e5.5", "1ee5", "1..2", "1.2.3",    "A.8",   "1.f",
      "1.5f", " 1",     "1 ",    "1,5",  "1e5 ", std::string_view("1.5\0", 4)};
  for (std::string_view text : cases) EXPECT_EQ(convert_float_numeral(text), std::nullopt) << text;
}

// Short decimals, around the limits of exact small integers and powers of
// ten (2^53, 10^22) and past them, convert as the C library's correctly
// rounded strtod does (in the "C" locale that a test program starts in).
TEST(FloatConversion, ShortDecimalsRoundAsTheStandardConversion) {
  // The fixed seed gives the same random texts on every run.
  std::mt19937_64 random(7);
  // 9007199254740993 is 2^53 + 1, halfway between 2^53 and 2^53 + 2, and it ties to 2^53. 1e22 is
  // the largest exactly representable power of ten and 1e23 is not. The point texts are 1e-22 (21
  // zeros) and 1e-23 (22 zeros).
  std::vector<std::string> texts = {"9007199254740992", "9007199254740993", "9007199254740991", "1e22",
                                    "1e23", "9007199254740993e22", "0.1", "0.3", "9007199254740991.e22",
                                    std::string(".").append(21, '0').append("1"),
                                    std::string(".").append(22, '0').append("1"),
                                    std::string("9007199254740991.").append(22, '0').append("1")};
  for (int i = 0; i < 20000; ++i) texts.push_back(random_short_decimal(random, 40));
  // strtod is the reference for each text, with the same rounding expected.
  for (const std::string& text : texts) expect_float(text, std::strtod(text.c_str(), nullptr));
}

TEST(FloatConversion, TextsTooLargeOrTooSmallForADoubleAreInfinityAndZero) {
  // DBL_MAX is about 1.7976931348623157e308, so 1.8e308 lies beyond the largest finite value and
  // rounds to infinity.
  expect_float("1.8e308", inf);
  expect_float("1.0e309", inf);
  expect_float("." + std::string(400, '0') + "1", 0.0);
  // 2e-324 is below half the smallest subnormal, 3e-324 above it.
  expect_float("." + std::string(323, '0') + "2", 0.0);
  // 3e-324 is above half of denorm_min (about 4.94e-324), so it rounds up to it. 1e-321 lies in
  // the subnormal range.
  expect_float("." + std::string(323, '0') + "3", denorm_min);
  expect_float("." + std::string(320, '0') + "1", 1e-321);
}

TEST(FloatConversion, LongExponentsAreExact) {
  // The exponent's leading zeros are skipped: this is 1e1.
  expect_float("1e0000000000000000000001", 10.0);
  expect_float("1.5e" + std::string(400, '0') + "2", 150.0);
  expect_float("1e" + std::string(400, '0') + "308", 1e308);
  // Leading zeros after the point offset a large exponent.
  expect_float("." + std::string(1000, '0') + "1e1001", 1.0);
  // 0.15 times 10^-100000 times 10^100001 is 1.5.
  expect_float("." + std::string(100000, '0') + "15e100001", 1.5);
  // 17 and 18 significant exponent digits, and more.
  expect_float("1.0e99999999999999999", inf);
  expect_float("1e100000000000000000", inf);
  expect_float("1e" + std::string(40, '9'), inf);
  expect_float(".000e99999999999999999999999", 0.0);
  expect_float("0e" + std::string(40, '9'), 0.0);
}

// The exact decimal text of mantissa × 2^exponent: (3, -1) gives "1.5".
std::string exact_decimal(std::uint64_t mantissa, int exponent) {
  // mantissa * 2^-k equals mantissa * 5^k / 10^k, so a negative exponent multiplies by 5 k times
  // and puts the point k digits from the end. A positive exponent multiplies by 2 instead.
  std::vector<unsigned> digits;  // least significant first
  for (; mantissa != 0; mantissa /= 10) digits.push_back(static_cast<unsigned>(mantissa % 10));
  auto multiply = [&digits](unsigned factor) {
    unsigned carry = 0;
    for (unsigned& digit : digits) {
      // At most 9*5 + 4 = 49, so the product and the carry stay small.
      unsigned product = digit * factor + carry;
      digit = product % 10;
      carry = product / 10;
    }
    for (; carry != 0; carry /= 10) digits.push_back(carry % 10);
  };
  std::size_t fraction_digits = 0;
  if (exponent >= 0) {
    for (int i = 0; i < exponent; ++i) multiply(2);
  } else {
    fraction_digits = static_cast<std::size_t>(-exponent);
    for (std::size_t i = 0; i < fraction_digits; ++i) multiply(5);
  }
  while (digits.size() <= fraction_digits) digits.push_back(0);
  std::string text;
  for (std::size_t i = digits.size(); i-- > 0;) {
    text += static_cast<char>('0' + digits[i]);
    // The point goes after the digit at index fraction_digits. When there are no fraction digits,
    // the test on i keeps a trailing point from being added.
    if (i == fraction_digits && i != 0) text += '.';
  }
  return text;
}

// A text a hair above or below `text`: the difference shows only 3000 digits on.
std::string just_above(std::string text) {
  if (text.find('.') == std::string::npos) text += '.';
  // The added 1 lies 3001 places after the point, or more, so the result is larger by an amount
  // far below any double's resolution.
  return text + std::string(3000, '0') + "1";
}

std::string just_below(std::string text) {
  // Subtraction with borrow skips the point: trailing zeros become 9 until a nonzero digit is
  // lowered. "40" becomes "39", and with the nines added below, 40 - 10^-3000.
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == '.') continue;
    if (text[i] != '0') {
      --text[i];
      break;
    }
    text[i] = '9';
  }
  if (text.find('.') == std::string::npos) text += '.';
  return text + std::string(3000, '9');
}

// DBL_MAX is (2^53 - 1) * 2^971. The exact decimals of denorm_min, DBL_MAX and DBL_MIN must each
// convert to exactly that double.
TEST(FloatConversion, ExactDecimalsOfBinaryValuesComeBackExactly) {
  EXPECT_EQ(exact_decimal(3, -1), "1.5");
  EXPECT_EQ(exact_decimal(1, -2), "0.25");
  EXPECT_EQ(exact_decimal(5, 3), "40");
  expect_float(exact_decimal(1, -1074), denorm_min);
  expect_float(exact_decimal((std::uint64_t{1} << 53) - 1, 971), DBL_MAX);
  expect_float(exact_decimal(1, -1022), DBL_MIN);
}

// A value exactly halfway between two neighbouring doubles goes to the one
// with an even last mantissa bit; a nonzero digit 3000 places further down
// decides it either way.
struct Halfway_Case {
  const char* what;
  // mantissa * 2^exponent is the exact halfway value, as exact_decimal writes it.
  std::uint64_t mantissa;
  int exponent;
  double below;  // the neighbour below
  double above;  // the neighbour above
  double tie;    // the even one of the two
};

TEST(FloatConversion, HalfwayCasesTieToEvenAndDigitsFarDownDecide) {
  constexpr std::uint64_t two_53 = std::uint64_t{1} << 53;
  const double largest_subnormal = std::nextafter(DBL_MIN, 0.0);
  // Worked case: (2^53 + 1) * 2^-53 is 1 + 2^-53, which is half an ulp above 1.0, and 1.0 has the
  // even mantissa. For the DBL_MAX case, (2^54 - 1) * 2^970 is DBL_MAX + 2^970, and the tie goes
  // to infinity.
  const Halfway_Case cases[] = {
      {"1 + 2^-53", two_53 + 1, -53, 1.0, std::nextafter(1.0, 2.0), 1.0},
      {"1 + 3 * 2^-53", two_53 + 3, -53, std::nextafter(1.0, 2.0), 1.0 + 0x1p-51, 1.0 + 0x1p-51},
      {"2^53 + 1", two_53 + 1, 0, 0x1p53, 0x1p53 + 2, 0x1p53},
      {"2^-1075", 1, -1075, 0.0, denorm_min, 0.0},
      {"3 * 2^-1075", 3, -1075, denorm_min, 2 * denorm_min, 2 * denorm_min},
      // 768 significant digits: the longest a rounding boundary has.
      {"DBL_MIN - 2^-1075", two_53 - 1, -1075, largest_subnormal, DBL_MIN, DBL_MIN},
      {"DBL_MAX + half an ulp", (two_53 << 1) - 1, 970, DBL_MAX, inf, inf},
  };
  for (const Halfway_Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string halfway = exact_decimal(c.mantissa, c.exponent);
    // The exact halfway text must give the tie. A text a hair above gives the upper neighbour, and
    // a hair below gives the lower one.
    expect_float(halfway, c.tie);
    expect_float(just_above(halfway), c.above);
    expect_float(just_below(halfway), c.below);
    // The same with the digits moved behind the point by a leading zero run
    // and an exponent that puts them back.
    std::size_t point = halfway.find('.');
    if (point == std::string::npos) point = halfway.size();
    std::string digits = halfway;
    if (point < digits.size()) digits.erase(point, 1);
    // The point is removed, 500 zeros go in front, and the exponent point + 500 puts the point
    // back. The 2000 zeros and the 1 leave a value a hair above halfway, so it must give the upper
    // neighbour. For "1.5" the exponent is 501.
    std::string shifted = std::string(".").append(500, '0') + digits + std::string(2000, '0') + "1e" +
                          std::to_string(point + 500);
    expect_float(shifted, c.above);
  }
}

TEST(FloatConversion, ThousandsOfDigitsThroughTheLexer) {
  // This is 1 + 2^-53, halfway between 1.0 and the next double, written with 53 fraction digits.
  std::string halfway = exact_decimal((std::uint64_t{1} << 53) + 1, -53);
  const std::pair<std::string, double> cases[] = {
      {halfway + std::string(3000, '0'), 1.0},
      {just_above(halfway), std::nextafter(1.0, 2.0)},
      {just_below(halfway), 1.0},
  };
  for (const auto& [numeral, value] : cases) {
    // The space at column numeral.size() shows that the whole numeral, thousands of digits long,
    // became one token.
    EXPECT_TRUE(lexes_to(numeral + " x", {at(real(value), 1, 0), at(sp(), 1, numeral.size()),
                                          at(name("x"), 1, numeral.size() + 1)}));
  }
}

}  // namespace
}  // namespace tolvarin
