// Optional features: what the dialog shows for an image and what its OK
// stores, and the lines of the printed features page. Every field's place
// and encoding comes from the field table.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "model/FieldTable.h"
#include "model/RadioImage.h"

namespace vl614 {

// The fields the Optional Features dialog has a control for, in the order
// its OK stores them.
const std::vector<FieldId>& FeatureControls();

// One value per field (only those of the features group are used).
struct FeatureValues {
  std::array<FieldValue, kFieldCount> values{};
  FieldValue& operator[](FieldId id) { return values[static_cast<std::size_t>(id)]; }
  const FieldValue& operator[](FieldId id) const { return values[static_cast<std::size_t>(id)]; }
};

// Opening: every features field as the dialog (or `vl614 show`) shows it.
FeatureValues ReadFeatures(const RadioImage& image, bool chinese = false);
// OK: stores every control's value. A list without a selection leaves its
// field as it was, except Vox Gain Level and Vox Delay Time, which store 0.
// Codes longer than six bytes are cut to six.
void WriteFeatures(RadioImage& image, const FeatureValues& values);

// Texts of the printed features page, one per line, "label" and "value".
struct PrintedFeature {
  std::string label;
  std::string value;
};
std::vector<PrintedFeature> PrintedFeatures(const RadioImage& image, bool chinese);

}  // namespace vl614
