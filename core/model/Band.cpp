#include "model/Band.h"

#include <cstdio>

#include "messages/Messages.h"
#include "model/Frequency.h"
#include "model/MemoryMap.h"

namespace vl614 {

void BandState::SetEdges(int low, int high) {
  lowMHz = low;
  highMHz = high;
  lowLimit = static_cast<std::uint32_t>(static_cast<std::int64_t>(low) * Frequency::kUnitsPerMHz);
  highLimit = static_cast<std::uint32_t>(static_cast<std::int64_t>(high) * Frequency::kUnitsPerMHz);
}

BandState DecodeBandEdges(const RadioImage& image) {
  const std::uint8_t a = image[map::kBandEdges], b = image[map::kBandEdges + 1],
                     c = image[map::kBandEdges + 2];
  int low = 100 * (a >> 4) + 10 * (a & 0x0F) + (c >> 4);
  int high = 100 * (b >> 4) + 10 * (b & 0x0F) + (c & 0x0F);
  BandState band;
  band.SetEdges(low, high);
  return band;
}

void EncodeBandEdges(RadioImage& image, int low, int high) {
  image[map::kBandEdges] = static_cast<std::uint8_t>(16 * (low / 100) + (low % 100) / 10);
  image[map::kBandEdges + 1] = static_cast<std::uint8_t>(16 * (high / 100) + (high % 100) / 10);
  image[map::kBandEdges + 2] = static_cast<std::uint8_t>(16 * (low % 10) + (high % 10));
}

std::string BuildTitle(const std::string& appName, const std::string& typeName, int lowMHz,
                       int highMHz, Language language, TitleForm form) {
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

}  // namespace vl614
