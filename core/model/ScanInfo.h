// Scan information: what the dialog shows, the spin and leave-box rules and
// what OK stores.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "messages/Language.h"
#include "model/RadioImage.h"

namespace vl614 {

enum ScanPriority : int { kPriorityNone = 0, kPriorityFixed = 1, kPrioritySelected = 2 };

std::vector<std::string> PriorityEntries(Language language);  // "None", "Fixed", "Selected"
// Revert entries offered for a priority index (-1 = no selection: as Selected).
std::vector<std::string> RevertEntries(int priority, Language language);

struct ScanValues {
  int priority = -1;            // list index, -1 none
  std::string priorityChannel;  // box text
  double lookBackA = 0;
  double lookBackB = 0;
  int revert = -1;              // list index, -1 none
  int dropoutDelay = 0;
  int txDwell = 0;
};

// Opening: the values shown for the image (the priority channel text is
// shown only in the Fixed mode).
ScanValues ReadScanInfo(const RadioImage& image);

// Spin and leave-box rules; step is +1 or -1.
double LookBackSpin(double x, int step);
double LookBackLeave(double x);
int DwellSpin(int v, int step);
int DwellLeave(int v);

// OK: false (and nothing stored) when the mode is Fixed and the priority
// channel is not a channel 1-16 with an Rx frequency. A look-back value
// whose step number does not fit the byte (typed and never left through the
// box rule) is first brought into range by the leave rule.
bool StoreScanInfo(RadioImage& image, const ScanValues& values);

std::string FormatLookBack(double x);  // "%.15g"
std::string FormatPriorityChannel(int channel);  // "%2d"

// The Priority Channel box, the look-back boxes and their arrows can be used
// in the Fixed mode only.
bool ScanDetailsEnabled(int priority);

// A new Priority selection: the revert list of that mode with its first
// entry selected; None and Selected empty the Priority Channel box.
void ChangePriority(ScanValues& values, int priority);

// The text of a number box as a number: optional spaces, a decimal number
// (sign, digits, point, exponent), optional spaces. False for anything else,
// empty text included (the number-format message).
bool ReadDecimalBox(std::string_view text, double& x);
// The same for the whole-number boxes (dropout delay, Tx dwell): digits with
// an optional sign; values beyond the int range saturate.
bool ReadWholeBox(std::string_view text, int& v);
// The message for a box whose text is not a number.
std::string NumberFormatMessage(bool whole, Language language);

// The Priority Channel text as a channel number: leading spaces, then the
// leading digits; 0 when there are none.
int PriorityChannelNumber(std::string_view text);
// True when the mode is not Fixed, or the text names a channel 1-16 that has
// an Rx frequency.
bool PriorityChannelValid(const RadioImage& image, const ScanValues& values);
// The message of a refused Fixed priority.
std::string PriorityChannelMessage(Language language);

}  // namespace vl614
