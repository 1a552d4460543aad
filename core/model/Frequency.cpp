/*
 * Turns MHz text into 10 Hz units, as the radio counts them, with the Decimal helpers, and formats
 * units back as MHz text.
 */
#include "model/Frequency.h"

#include <cstdio>
#include <limits>

#include "model/Decimal.h"

namespace vl614 {

Frequency Frequency::FromTyped(std::string_view text, double* read) {
  const double mhz = ReadNumberPrefix(text);
  if (read) *read = mhz;
  const double scaled = ScaleDecimal(mhz, kUnitsPerMHz);
  // Products outside about ±9.2e18 would overflow the cast, so they become the largest value.
  return Frequency(scaled >= -9.2e18 && scaled <= 9.2e18 ? static_cast<std::int64_t>(scaled)
                                                         : std::numeric_limits<std::int64_t>::max());
}

std::optional<Frequency> Frequency::FromPlain(std::string_view text, bool& exact) {
  std::int64_t units = 0;
  if (!ParsePlainDecimal(text, 5, units, exact)) return std::nullopt;
  return Frequency(units);
}

std::string Frequency::Text(int decimals) const {
  char buf[48];
  const long long whole = m_units / kUnitsPerMHz, frac = m_units % kUnitsPerMHz;
  // 14652000 units give whole 146 and frac 52000: "146.52000", or "146.520000" with 6 decimals.
  std::snprintf(buf, sizeof buf, decimals == 6 ? "%lld.%05lld0" : "%lld.%05lld", whole, frac);
  return buf;
}

}  // namespace vl614
