// Frequencies as a user types them into an Rx cell (or a CSV file), on the
// band 136-174 MHz: what the cell then shows and which message rejects them.
// The core, the grid and the import tests all run this one table.
#pragma once

namespace vl614::test {

enum class Typed { Ok, OutOfRange, OffStep };

struct TypedFrequencyCase {
  const char* typed;
  const char* text;  // the number as the editing rules read it ("%3.5f"); null: not checked
  Typed result;
};

inline constexpr TypedFrequencyCase kTypedFrequencies[] = {
    {"136.00625", "136.00625", Typed::Ok},          // 6.25 kHz step
    {"136.0062", "136.00620", Typed::OffStep},      // off both steps
    {"136.0125", "136.01250", Typed::Ok},           // exact in decimal, not in binary
    {"174", "174.00000", Typed::Ok},                // upper edge
    {"174.00001", "174.00001", Typed::OutOfRange},  // above it
    {"136", "136.00000", Typed::Ok},                // lower edge
    {"135.99999", "135.99999", Typed::OutOfRange},  // below it
    {"145.025", "145.02500", Typed::Ok},            // 5 kHz step
    {"145.0251", "145.02510", Typed::OffStep},
    {"abc", "0.00000", Typed::OutOfRange},          // no number
    {"-150", "-150.00000", Typed::OutOfRange},
    {"150abc", "150.00000", Typed::Ok},             // the number before the letters
    {"1e300", nullptr, Typed::OutOfRange},          // beyond any range
};

}  // namespace vl614::test
