// Differences between two memory images, field by field as the program
// shows them: the band, every channel cell, every optional feature, every
// scan setting, whether each password is set or changed (never its digits),
// and any other byte that no field explains.
#pragma once
#include <string>
#include <vector>

#include "messages/Language.h"
#include "model/RadioImage.h"

namespace vl614 {

struct FieldDifference {
  std::string key;    // stable: "band", "channel.5.tx", "features.squelch_level", "scan.priority",
                      // "password.user", "byte.0x3A0"
  std::string label;  // in the display language: "CH 5 Tx Frequency", "Squelch Level", ...
  std::string first;  // the value in the first image, as shown ("" for an empty cell)
  std::string second;
};

// Every difference, in the order: band, channels (row by row, column by
// column), features, scan settings, passwords, other bytes. `rows` limits
// the comparison to image rows 0..rows-1 (62: what goes to the radio).
std::vector<FieldDifference> CompareImages(const RadioImage& first, const RadioImage& second, Language language,
                                           std::size_t rows = kImageSize / kRowSize);

// One difference as a line of text: "CH 5 Tx Frequency: 146.52500 -> 146.53000";
// an empty value shows as "(empty)".
std::string DifferenceLine(const FieldDifference& difference, Language language);

}  // namespace vl614
