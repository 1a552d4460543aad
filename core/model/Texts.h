// The program's string table (resource strings that the core reports) in
// both display languages, UTF-8.
#pragma once

namespace vl614 {

inline constexpr int kStrNotEnoughBytes = 61450;  // "Not received enough byte"
inline constexpr int kStrCommError = 61451;       // Communication Error ... (Retry/Cancel)
inline constexpr int kStrNewClears = 61452;       // "All data will be Cleared!"
inline constexpr int kStrPortOpen = 61453;        // Could not Open the Port ...
inline constexpr int kStrInterrupt = 61454;       // Program Interrupt ...

// English or Chinese text of a string-table id; "" for an unknown id.
const char* StringText(int id, bool chinese);

}  // namespace vl614
