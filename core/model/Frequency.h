// Frequencies as this program handles them: MHz as text, 10 Hz units as the
// radio stores them, and the channel steps a frequency must sit on. The
// decimal scaling underneath is model/Decimal.h.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vl614 {

class Frequency {
 public:
  static constexpr std::int64_t kUnitsPerMHz = 100000;  // 10 Hz units

  constexpr Frequency() = default;
  constexpr explicit Frequency(std::int64_t units) : m_units(units) {}

  // What the grid and the encoder make of typed text: the number at its
  // start (0 when there is none), scaled exactly to 10 Hz units and
  // truncated. A product beyond the 64-bit range counts as the largest one.
  // `read` gets the number read.
  static Frequency FromTyped(std::string_view text, double* read = nullptr);

  // A whole text that is a plain decimal number of MHz ("146.52500"), as a
  // batch import must have it; nullopt otherwise. `exact` is false when
  // digits below 10 Hz are not zeros (they are dropped).
  static std::optional<Frequency> FromPlain(std::string_view text, bool& exact);

  constexpr std::int64_t Units() const { return m_units; }
  // The low 32 bits of the units, as the radio's count: a negative frequency
  // wraps to a huge count.
  constexpr std::uint32_t Count() const { return static_cast<std::uint32_t>(m_units); }
  // Whether Count() is the whole value (no 32-bit wrap upwards).
  constexpr bool FitsCount() const { return m_units < (std::int64_t{1} << 32); }

  // On the 5 kHz or the 6.25 kHz channel step (of the count).
  constexpr bool OnStep() const { return OnFiveKilohertzStep() || Count() % 625 == 0; }
  // On the 5 kHz step; a frequency on both steps counts as 5 kHz.
  constexpr bool OnFiveKilohertzStep() const { return Count() % 500 == 0; }

  // MHz with `decimals` (5 or 6) decimals: "146.52000", "146.520000".
  std::string Text(int decimals = 5) const;

 private:
  std::int64_t m_units = 0;
};

}  // namespace vl614
