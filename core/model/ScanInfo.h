// Scan information: what the dialog shows, the spin and leave-box rules and
// what OK stores.
#pragma once
#include <string>
#include <vector>

#include "model/RadioImage.h"

namespace vl614 {

enum ScanPriority : int { kPriorityNone = 0, kPriorityFixed = 1, kPrioritySelected = 2 };

std::vector<std::string> PriorityEntries(bool chinese);  // "None", "Fixed", "Selected"
// Revert entries offered for a priority index (-1 = no selection: as Selected).
std::vector<std::string> RevertEntries(int priority, bool chinese);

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
// channel is not a channel 1-16 with an Rx frequency.
bool StoreScanInfo(RadioImage& image, const ScanValues& values);

std::string FormatLookBack(double x);  // "%.15g"
std::string FormatPriorityChannel(int channel);  // "%2d"

}  // namespace vl614
