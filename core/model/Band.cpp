/*
 * Converts the radio's frequency band between several forms: three packed bytes in the image, MHz
 * edges with matching frequency limits in a BandState, the window title, "low-highMHz" settings
 * entries, and text a user types. ChooseBand first matches typed text against the bands listed in
 * the settings and otherwise reads two edges from it. BandRefusalText explains any refusal.
 */
#include "model/Band.h"

#include <algorithm>
#include <cstdio>

#include "messages/Messages.h"
#include "model/Frequency.h"
#include "model/MemoryMap.h"
#include "platform/Text.h"
#include "settings/IniFile.h"

namespace vl614 {

// Keeps the MHz edges and the limits in frequency units in step. Each product is formed in 64 bits
// so the multiplication cannot overflow int before the cast.
void BandState::SetEdges(int low, int high) {
  lowMHz = low;
  highMHz = high;
  lowLimit = static_cast<std::uint32_t>(static_cast<std::int64_t>(low) * Frequency::kUnitsPerMHz);
  highLimit = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) * Frequency::kUnitsPerMHz);
}

BandState DecodeBandEdges(const RadioImage& image) {
  const std::uint8_t a = image[map::kBandEdges], b = image[map::kBandEdges + 1],
                     c = image[map::kBandEdges + 2];
  // Each edge has three decimal digits. Its hundreds and tens come from the two nibbles of its own
  // byte, and its units from one nibble of the shared third byte. For example, bytes 0x13, 0x17,
  // 0x64 give 136 and 174.
  int low = 100 * (a >> 4) + 10 * (a & 0x0F) + (c >> 4);
  int high = 100 * (b >> 4) + 10 * (b & 0x0F) + (c & 0x0F);
  BandState band;
  band.SetEdges(low, high);
  return band;
}

void EncodeBandEdges(RadioImage& image, int low, int high) {
  image[map::kBandEdges] = static_cast<std::uint8_t>(16 * (low / 100) + (low % 100) / 10);
  image[map::kBandEdges + 1] = static_cast<std::uint8_t>(16 * (high / 100) + (high % 100) / 10);
  // Each edge must be 0 to 999 to fit the three digits; 400 and 470 encode as 0x40, 0x47, 0x00.
  image[map::kBandEdges + 2] = static_cast<std::uint8_t>(16 * (low % 10) + (high % 10));
}

std::string BuildTitle(const std::string& appName, const std::string& typeName, int lowMHz,
                       int highMHz, Language language, TitleForm form) {
  // The after-decode form separates the parts with two spaces, for example "App  [ Type:T  Fre:400
  // - 470MHz ]".
  const bool two = form == TitleForm::AfterDecode;
  std::string title = appName;
  title += two ? "  " : " ";
  title += Text(MessageId::TitleType, language);
  title += typeName;
  title += two ? "  " : " ";
  title += Text(MessageId::TitleFrequency, language);
  char band[64];
  std::snprintf(band, sizeof band, "%d - %dMHz", lowMHz, highMHz);
  title += band;
  title += " ]";
  return title;
}

int ParseBandEntry(const std::string& entry, int& lowMHz, int& highMHz) {
  int low = lowMHz, high = highMHz;
  // Only the edges actually read are changed. "400" sets the low edge and returns 1. An empty
  // entry makes sscanf return EOF, which is reported as 0.
  int n = std::sscanf(entry.c_str(), "%d-%dMHz", &low, &high);
  if (n >= 1) lowMHz = low;
  if (n >= 2) highMHz = high;
  return n < 0 ? 0 : n;
}

std::string FormatBandEntry(int lowMHz, int highMHz) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d-%dMHz", lowMHz, highMHz);
  return buf;
}

std::vector<std::string> OfferedBands(const CIniFile& ini) {
  // The bands of the type selected on opening, always the first.
  const std::string list = ini.Text(ini.GetString("Setup", "Field1", ""));
  std::vector<std::string> bands;
  std::size_t from = 0;
  // Splits on '|' and keeps empty pieces, so an empty setting gives one empty entry; ChooseBand
  // and BandRefusalText skip empty entries.
  for (;;) {
    const std::size_t bar = list.find('|', from);
    bands.push_back(list.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  return bands;
}

bool ReadBandEdge(const std::string& text, int& mhz) {
  // Nine digits at most: any whole number of MHz a box can show fits.
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  mhz = std::stoi(text);
  return true;
}

BandRefusal CheckBandEdges(int lowMHz, int highMHz) {
  return lowMHz > highMHz ? BandRefusal::LowAboveHigh : BandRefusal::None;
}

namespace {

std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

// The band is changed only on success; on a refusal it keeps its edges.
BandRefusal ChooseBand(const std::string& text, const std::vector<std::string>& offered, BandState& band) {
  const std::string wanted = AsciiLower(Trim(text));
  for (const std::string& entry : offered) {
    // Matching ignores ASCII case and surrounding space, and the first matching entry wins. Any
    // edge the entry's text lacks keeps the band's current value.
    if (entry.empty() || AsciiLower(Trim(entry)) != wanted) continue;
    int low = band.lowMHz, high = band.highMHz;
    ParseBandEntry(entry, low, high);
    band.SetEdges(low, high);
    return BandRefusal::None;
  }
  std::string edges = wanted;
  // A trailing "mhz" is dropped, so " 136-174MHz " reads as 136 and 174.
  if (edges.size() > 3 && edges.compare(edges.size() - 3, 3, "mhz") == 0) edges.resize(edges.size() - 3);
  const std::size_t dash = edges.find('-');
  if (dash == std::string::npos) return BandRefusal::NotEdges;
  const std::string lowText = Trim(edges.substr(0, dash)), highText = Trim(edges.substr(dash + 1));
  int low = 0, high = 0;
  // This test runs before the length test, so an edge of more than nine digits is refused as
  // NotEdges rather than EdgeTooLong.
  if (!ReadBandEdge(lowText, low) || !ReadBandEdge(highText, high)) return BandRefusal::NotEdges;
  if (lowText.size() > kBandEdgeDigits || highText.size() > kBandEdgeDigits) return BandRefusal::EdgeTooLong;
  if (const BandRefusal r = CheckBandEdges(low, high); r != BandRefusal::None) return r;
  band.SetEdges(low, high);
  return BandRefusal::None;
}

std::string BandRefusalText(BandRefusal refusal, const std::string& text, const std::vector<std::string>& offered,
                            Language language) {
  MessageId why = MessageId::BandNotEdges;
  if (refusal == BandRefusal::EdgeTooLong) why = MessageId::BandEdgeTooLong;
  if (refusal == BandRefusal::LowAboveHigh) why = MessageId::BandLowAboveHigh;
  std::string list;
  for (const std::string& entry : offered)
    if (!entry.empty()) list += (list.empty() ? "" : ", ") + entry;
  // A refusal other than EdgeTooLong or LowAboveHigh is explained as NotEdges. If no non-empty
  // band is offered, the message lists 400-470.
  return Format(MessageId::BandRefused, language,
                {Quoted(text, language), Text(why, language), list.empty() ? "400-470" : list});
}

}  // namespace vl614
