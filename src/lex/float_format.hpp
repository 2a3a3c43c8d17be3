#pragma once

#include <string>

namespace tolvarin {

/// The shortest decimal digits that read back as `value`, laid out
/// positionally (never with an exponent): "1", "12.345", "0.001",
/// "1000000000000000000000"; negative zero as "0", and "inf", "-inf", "NaN".
std::string format_float(double value);

}  // namespace tolvarin
