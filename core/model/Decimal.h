// Numbers typed as text, and their exact decimal scaling.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vl614 {

// Leading white space skipped, then the longest prefix that forms a decimal
// number (sign, digits with an optional point, optional exponent); 0 when
// there is none. Always the C locale's decimal point.
double ReadNumberPrefix(std::string_view text);

// x * factor done in decimal: x is first rounded to 15 significant digits,
// multiplied exactly, converted back to a double and truncated towards zero.
// 136.0125 * 100000 gives 13601250 (a binary product gives 13601249).
// Values beyond the decimal range (|x| >= 7.9e28) give +-1e30 (out of any range).
double ScaleDecimal(double x, std::int64_t factor);

// A whole text that is a plain decimal number ("146.52", "-0.6", "+5";
// blanks and tabs around it allowed) as an exact count of 10^-digits units.
// Digits beyond `digits` must be zeros, else `exact` is false (the count is
// then truncated). False when it is no number at all ("146,52",
// "146.52abc", "1.4652e2").
bool ParsePlainDecimal(std::string_view text, int digits, std::int64_t& count, bool& exact);

// "%.15g": how the number boxes show a double (0.9, 1.5, 0.95).
std::string FormatG15(double x);

}  // namespace vl614
