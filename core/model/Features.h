// Optional features: how each field is shown from its stored byte and how a
// chosen value is stored, keeping the bits it does not own.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/RadioImage.h"

namespace vl614 {

enum class FeatureList {
  TimeOutTimer,       // "15" ... "600"
  TotPreAlert,        // "Off", "1" ... "10"
  SquelchLevel,       // "0" ... "9"
  VoiceAnnunciation,  // "Off", "Chinese", "English"
  Vox,                // "On", "Off"
  VoxGainLevel,       // "Off", "1" ... "10"
  VoxDelayTime,       // "0.3", "0.5", "1.0", "1.5", "2.0", "3.0"
  PttId,              // "On", "Off"
};
inline constexpr int kFeatureListCount = 8;

// Entries of a list in the display language, in dialog order.
std::vector<std::string> FeatureEntries(FeatureList list, bool chinese);

// What the dialog shows. A list index of -1 means "no selection".
struct FeatureValues {
  int timeOutTimer = -1;
  int totPreAlert = -1;
  int squelchLevel = -1;
  int voiceAnnunciation = -1;
  int vox = -1;
  int voxGainLevel = -1;
  int voxDelayTime = -1;
  int pttId = -1;
  bool beep = false;
  bool batterySaver = false;
  bool removeStunCode = false;
  std::string idCode;    // bytes as stored (at most 6)
  std::string stunCode;
  int& index(FeatureList list);
  int index(FeatureList list) const;
};

FeatureValues ReadFeatures(const RadioImage& image);
// OK of the dialog. A list without a selection leaves its field as it was,
// except Vox Gain Level and Vox Delay Time, which store 0. Codes longer than
// six bytes are cut to six.
void WriteFeatures(RadioImage& image, const FeatureValues& values);

// Fields printed but not edited: Call Tone ("Off" or "%d"), VOX Function and
// Scan Function ("On"/"Off"), in the display language.
std::string CallToneText(const RadioImage& image, bool chinese);
std::string VoxFunctionText(const RadioImage& image, bool chinese);
std::string ScanFunctionText(const RadioImage& image, bool chinese);

// Texts of the printed features page, one per line, "label" and "value".
struct PrintedFeature {
  std::string label;
  std::string value;
};
std::vector<PrintedFeature> PrintedFeatures(const RadioImage& image, bool chinese);

}  // namespace vl614
