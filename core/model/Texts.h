// The program's string table ids (resource strings that the core reports);
// their texts are in the message catalogue (messages/Messages.h).
#pragma once

#include "messages/Language.h"

namespace vl614 {

inline constexpr int kMsgOutOfRange = 61448;      // "Out of range,please input again."
inline constexpr int kStrNotEnoughBytes = 61450;  // "Not received enough byte"
inline constexpr int kStrCommError = 61451;       // Communication Error ... (Retry/Cancel)
inline constexpr int kStrPortOpen = 61453;        // Could not Open the Port ...
inline constexpr int kStrInterrupt = 61454;       // Program Interrupt ...
inline constexpr int kMsgOffStep = 61456;         // "Error data Value, please input according the step value(6.25K/5k)."
inline constexpr int kStrCaution = 61458;         // "Caution", caption of the two editing messages

// English or Chinese text of a string-table id; "" for an unknown id.
const char* StringText(int id, Language language);

}  // namespace vl614
