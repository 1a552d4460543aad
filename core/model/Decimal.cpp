/*
 * Reads and scales decimal numbers without binary rounding error, with no shared state.
 * ReadNumberPrefix takes the longest number-shaped prefix of a text, and ScaleDecimal multiplies
 * through a 15-digit decimal text and a 128-bit integer product. FormatG15 prints with 15
 * significant digits. ParsePlainDecimal turns strict decimal text into an integer count of fixed
 * units. The local character tests ignore the locale.
 */
#include "model/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Text.h"

namespace vl614 {

namespace {
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double ReadNumberPrefix(std::string_view text) {
  std::size_t i = 0, n = text.size();
  while (i < n && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // The sign is left out of the span given to from_chars and applied at the end, because
  // from_chars does not accept a leading '+'.
  std::size_t start = i;
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  // No digits before or after the point, as in "+", "." or "abc", reads as 0.
  if (digits == 0) return 0.0;
  std::size_t end = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    std::size_t expStart = j;
    while (j < n && IsDigit(text[j])) ++j;
    // An exponent counts only when digits follow it, so "1e" and "1e+" read as 1.
    if (j > expStart) end = j;
  }
  double value = 0.0;
  auto res = std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Overflow reads as infinity (as strtod does), underflow as zero.
    std::string s(text.substr(start, end - start));
    value = std::strtod(s.c_str(), nullptr);
  }
  return negative ? -value : value;
}

double ScaleDecimal(double x, std::int64_t factor) {
  if (std::isnan(x)) return 0.0;
  // NaN gives 0. Infinities and magnitudes from 7.9e28 up give -1e30 or 1e30 by sign.
  if (!std::isfinite(x) || std::fabs(x) >= 7.9e28) return x < 0 ? -1e30 : 1e30;
  if (x == 0.0 || factor == 0) return 0.0;
  // 15 significant digits: d.dddddddddddddde+XX, rounded by the C library.
  char buf[64];
  // For example, 136.0125 prints as "1.36012500000000e+02": one digit, the point and 14 digits.
  std::snprintf(buf, sizeof buf, "%.14e", x);
  const char* p = buf;
  bool negative = false;
  if (*p == '-') {
    negative = true;
    ++p;
  }
  unsigned __int128 mantissa = 0;
  // The digits are collected with the point skipped, so the example gives a mantissa of
  // 136012500000000.
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p)) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
  int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
  // In the example the exponent is 2 - 14 = -12. Times 100000 the product is 13601250000000000000,
  // and strtod of "13601250000000000000e-12" is exactly 13601250.
  exponent -= 14;  // value = mantissa * 10^exponent
  bool factorNegative = factor < 0;
  unsigned __int128 product =
      mantissa * static_cast<unsigned __int128>(factorNegative ? -factor : factor);
  if (factorNegative) negative = !negative;
  // Back to a double through its exact decimal text.
  char digits[64];
  int len = 0;
  char rev[64];
  // The digits come out lowest first into rev and are copied back in reverse. The do-while writes
  // at least one digit.
  do {
    rev[len++] = static_cast<char>('0' + static_cast<int>(product % 10));
    product /= 10;
  } while (product != 0);
  int k = 0;
  if (negative) digits[k++] = '-';
  while (len > 0) digits[k++] = rev[--len];
  std::snprintf(digits + k, sizeof digits - static_cast<std::size_t>(k), "e%d", exponent);
  double value = std::strtod(digits, nullptr);
  // Truncation goes toward zero: 2.9 gives 2 and -2.9 gives -2.
  return std::trunc(value);
}

std::string FormatG15(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", x);
  return buf;
}

bool ParsePlainDecimal(std::string_view text, int digits, std::int64_t& count, bool& exact) {
  const std::string_view s = TrimView(text);
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::int64_t whole = 0, frac = 0;
  int wholeDigits = 0, fracDigits = 0;
  exact = true;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++wholeDigits) {
    // More than 12 whole digits counts as no number.
    if (wholeDigits >= 12) return false;
    whole = whole * 10 + (s[i] - '0');
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
      // Digits past `digits` are dropped, and any non-zero one clears `exact`. "146.5255" with
      // digits 3 gives 146525, not exact.
      if (fracDigits < digits) {
        frac = frac * 10 + (s[i] - '0');
        ++fracDigits;
      } else if (s[i] != '0') {
        exact = false;
      }
    }
  }
  // Trailing text, or a sign with no digits, fails. "5." and ".5" are accepted.
  if (i != s.size() || (wholeDigits == 0 && fracDigits == 0)) return false;
  // The fraction is padded to `digits` places: "146.52" with digits 5 gives 52000, and 146 *
  // 100000 + 52000 = 14652000.
  for (; fracDigits < digits; ++fracDigits) frac *= 10;
  std::int64_t scale = 1;
  for (int d = 0; d < digits; ++d) scale *= 10;
  count = whole * scale + frac;
  if (negative) count = -count;
  return true;
}

}  // namespace vl614
