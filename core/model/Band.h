// The frequency band: edges in whole MHz, limits in 10 Hz units, their
// three-byte encoding in the image and the main window title.
#pragma once
#include <cstdint>
#include <string>

#include "messages/Language.h"
#include "model/RadioImage.h"

namespace vl614 {

struct BandState {
  int lowMHz = 136;
  int highMHz = 174;
  std::uint32_t lowLimit = 13600000;   // lowMHz * 100000, inclusive
  std::uint32_t highLimit = 17400000;  // highMHz * 100000, inclusive

  // Sets both edges and recomputes both limits.
  void SetEdges(int low, int high);
  // The same band: the same edges (the limits follow from them).
  bool SameEdges(const BandState& other) const { return lowMHz == other.lowMHz && highMHz == other.highMHz; }
};

// Reads the edges from the image (0x1AD-0x1AF) into a band state.
BandState DecodeBandEdges(const RadioImage& image);
void EncodeBandEdges(RadioImage& image, int lowMHz, int highMHz);

enum class TitleForm {
  AfterDecode,  // "  [ Type:", "  Fre:" (two spaces before each label)
  ProductInfo,  // " [ Type:", " Fre:"
};
// appName, then the type label and name, the band label, "%d - %dMHz" and " ]".
// All texts UTF-8.
std::string BuildTitle(const std::string& appName, const std::string& typeName, int lowMHz,
                       int highMHz, Language language, TitleForm form);

// Parses "%d-%dMHz" the way sscanf does: edges it cannot read stay unchanged.
// Returns how many of the two numbers were read.
int ParseBandEntry(const std::string& entry, int& lowMHz, int& highMHz);
std::string FormatBandEntry(int lowMHz, int highMHz);  // "%d-%dMHz"

}  // namespace vl614
