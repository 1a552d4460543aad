// The frequency band: edges in whole MHz, limits in 10 Hz units, their
// three-byte encoding in the image and the main window title.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "messages/Language.h"
#include "model/RadioImage.h"

namespace vl614 {

class CIniFile;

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

// ---- Choosing a band (Product Information and the tool) --------------------

// The bands Product Information offers: the entries of "Field1" of section
// "Setup", split at '|' (the custom entry is not among them).
std::vector<std::string> OfferedBands(const CIniFile& ini);

// A limit box takes this many typed digits.
inline constexpr std::size_t kBandEdgeDigits = 3;

enum class BandRefusal {
  None,
  NotEdges,      // not "LOW-HIGH" in whole MHz
  EdgeTooLong,   // an edge typed with more digits than a limit box takes
  LowAboveHigh,  // the low edge above the high edge (equal edges are a band)
};

// A custom edge as a limit box holds it: digits only, a whole number of MHz.
// (A box may show an edge longer than it takes by typing: one read from an
// image; that edge stands.)
bool ReadBandEdge(const std::string& text, int& mhz);
// Custom edges: the low edge must not be above the high one.
BandRefusal CheckBandEdges(int lowMHz, int highMHz);

// A band named by text: an entry `offered` lists ("400-470MHz", compared as
// Product Information selects it), else custom edges "LOW-HIGH" with or
// without "MHz", each typed as into a limit box. On success `band` has the
// edges; otherwise it is unchanged.
BandRefusal ChooseBand(const std::string& text, const std::vector<std::string>& offered, BandState& band);
// The refusal of `text` for a message, with the offered bands as examples.
std::string BandRefusalText(BandRefusal refusal, const std::string& text, const std::vector<std::string>& offered,
                            Language language);

}  // namespace vl614
