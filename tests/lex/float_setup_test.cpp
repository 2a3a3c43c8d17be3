// Decimal numerals convert to the nearest double whatever the floating-point
// setup: in every rounding mode of the caller, and (in the build that
// evaluates double arithmetic in extended precision) on values whose
// one-step conversion would round twice there.

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "lex/decimal_texts.hpp"
#include "lex/numeral_conversion.hpp"
#include "tolvarin/lex.hpp"

namespace tolvarin {
namespace {

// Texts for every way through the conversion: short decimals of the one-step
// range (2^53, 10^22) on both sides of its limits, long mantissas, far
// exponents, subnormals and overflow.
std::vector<std::string> conversion_texts() {
  std::vector<std::string> texts = {"0.1",
                                    "0.3",
                                    "2.5",
                                    "1e22",
                                    "1e23",
                                    "9007199254740993",
                                    "123456.789e20",
                                    ".00001",
                                    "1.7976931348623157e308",
                                    "1.8e308",
                                    "262077133.9355122",
                                    "78496.11684e27",
                                    std::string("0.").append(30, '3'),
                                    std::string(".").append(299, '0').append("314159"),
                                    std::string(".").append(323, '0').append("5"),
                                    std::string("9").append(40, '9').append(".5")};
  std::mt19937_64 random(11);
  for (int i = 0; i < 2000; ++i) texts.push_back(test_support::random_short_decimal(random, 60));
  return texts;
}

// Values that the one-step conversion gets one unit wrong when its product or
// quotient is first rounded to extended precision: each test of the build
// with x87 arithmetic fails on them unless that step is avoided.
TEST(FloatSetup, ValuesThatExtendedPrecisionRoundsTwice) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"262077133.9355122", 0x1.f3df59bdefb75p+27},
      {"78496.11684e27", 0x1.ef61510160199p+105},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(convert_float_numeral(c.text), std::optional<double>(c.value)) << c.text;
    EXPECT_EQ(std::strtod(c.text, nullptr), c.value) << c.text << " (the reference itself)";
  }
}

#if defined(FE_TONEAREST) && defined(FE_UPWARD) && defined(FE_DOWNWARD) && defined(FE_TOWARDZERO)

// Sets a rounding mode for the life of the object.
class Rounding_Mode {
 public:
  explicit Rounding_Mode(int mode) : saved_(std::fegetround()) { set_ = std::fesetround(mode) == 0; }
  ~Rounding_Mode() { std::fesetround(saved_); }
  Rounding_Mode(const Rounding_Mode&) = delete;
  Rounding_Mode& operator=(const Rounding_Mode&) = delete;
  bool set() const { return set_; }

 private:
  int saved_;
  bool set_ = false;
};

TEST(FloatSetup, TheCallersRoundingModeChangesNoValue) {
  const std::vector<std::string> texts = conversion_texts();
  std::vector<double> nearest;
  for (const std::string& text : texts) nearest.push_back(std::strtod(text.c_str(), nullptr));

  const std::pair<const char*, int> modes[] = {
      {"upward", FE_UPWARD}, {"downward", FE_DOWNWARD}, {"toward zero", FE_TOWARDZERO}};
  for (auto [name, mode] : modes) {
    SCOPED_TRACE(name);
    std::vector<std::optional<double>> converted;
    std::vector<Token> lexed;
    {
      Rounding_Mode rounding(mode);
      if (!rounding.set()) GTEST_SKIP() << "this machine cannot round " << name;
      for (const std::string& text : texts) converted.push_back(convert_float_numeral(text));
      lexed = lex_str("0.1 0.3 1.e23 262077133.9355122 78496.11684e27");
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      ASSERT_TRUE(converted[i].has_value()) << texts[i];
      EXPECT_EQ(*converted[i], nearest[i]) << texts[i];
    }
    const double tokens[] = {0.1, 0.3, 1e23, 0x1.f3df59bdefb75p+27, 0x1.ef61510160199p+105};
    ASSERT_EQ(lexed.size(), 9u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lexed[2 * i].kind.float_value(), tokens[i]) << i;
  }
}

#endif

}  // namespace
}  // namespace tolvarin
