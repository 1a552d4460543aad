#include "model/ScanInfo.h"

#include <cstdio>
#include <cstdlib>

#include "model/ChannelCodec.h"
#include "model/Decimal.h"
#include "model/FieldTable.h"

namespace vl614 {

namespace {
std::size_t At(FieldId id) { return Field(id).offset; }
}  // namespace

std::vector<std::string> PriorityEntries(bool chinese) { return FieldEntries(FieldId::Priority, chinese); }

std::vector<std::string> RevertEntries(int priority, bool chinese) {
  // The revert list holds "Selected", "Selected+Talk back", "Priority",
  // "Priority+Talk back"; each mode offers a run of them.
  const auto all = FieldEntries(FieldId::Revert, chinese);
  switch (priority) {
    case kPriorityNone: return {all.begin(), all.begin() + 2};
    case kPriorityFixed: return all;
    default: return {all.begin() + 2, all.end()};
  }
}

std::string FormatLookBack(double x) { return FormatG15(x); }

std::string FormatPriorityChannel(int channel) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", channel);
  return buf;
}

ScanValues ReadScanInfo(const RadioImage& image) {
  ScanValues v;
  const int mode = image[At(FieldId::Priority)];
  v.priority = mode <= kPrioritySelected ? mode : -1;
  if (v.priority == kPriorityFixed) v.priorityChannel = FormatPriorityChannel(image[At(FieldId::PriorityChannel)]);
  v.lookBackA = 0.05 * image[At(FieldId::LookBackA)] + 0.45;
  v.lookBackB = 0.05 * image[At(FieldId::LookBackB)] + 0.45;
  const int revert = image[At(FieldId::Revert)] - (v.priority == kPrioritySelected ? 2 : 0);
  const int entries = static_cast<int>(RevertEntries(v.priority, false).size());
  v.revert = (revert >= 0 && revert < entries) ? revert : -1;
  v.dropoutDelay = image[At(FieldId::DropoutDelay)] + 256 * image[At(FieldId::DropoutDelay) + 1];
  v.txDwell = image[At(FieldId::TxDwell)] + 256 * image[At(FieldId::TxDwell) + 1];
  return v;
}

double LookBackSpin(double x, int step) {
  if (step == 1) {
    x = x + 0.05;
    if (x > 5.0 || x < 0.5) return 0.5;
    return 0.05 * ScaleDecimal(x, 20);
  }
  x = x - 0.05;
  if (x < 0.5 || x > 5.0) return 5.0;
  return 0.05 * ScaleDecimal(x + 0.04, 20);
}

double LookBackLeave(double x) {
  if (x > 5.0) return 5.0;
  if (x >= 0.5) return 0.05 * ScaleDecimal(x, 20);
  return 0.5;
}

int DwellSpin(int v, int step) {
  if (step == 1) return v + 1 > 300 ? 0 : v + 1;
  return v - 1 < 0 ? 300 : v - 1;
}

int DwellLeave(int v) { return v < 0 ? 0 : v > 300 ? 300 : v; }

bool StoreScanInfo(RadioImage& image, const ScanValues& v) {
  if (v.priority == kPriorityFixed) {
    const long n = std::strtol(v.priorityChannel.c_str(), nullptr, 10);
    if (n < 1 || n > 16) return false;
    if (!ChannelHasRx(image, static_cast<int>(n))) return false;
    image[At(FieldId::PriorityChannel)] = static_cast<std::uint8_t>(n);
  }
  image[At(FieldId::Priority)] = v.priority < 0 ? 0xFF : static_cast<std::uint8_t>(v.priority);
  auto lookBack = [](double x) { return static_cast<std::uint8_t>(static_cast<long long>(ScaleDecimal(x - 0.45, 20))); };
  image[At(FieldId::LookBackA)] = lookBack(v.lookBackA);
  image[At(FieldId::LookBackB)] = lookBack(v.lookBackB);
  image[At(FieldId::Revert)] =
      v.revert < 0 ? 0xFF : static_cast<std::uint8_t>(v.revert + (v.priority == kPrioritySelected ? 2 : 0));
  image[At(FieldId::DropoutDelay)] = static_cast<std::uint8_t>(v.dropoutDelay & 0xFF);
  image[At(FieldId::DropoutDelay) + 1] = static_cast<std::uint8_t>((v.dropoutDelay >> 8) & 0xFF);
  image[At(FieldId::TxDwell)] = static_cast<std::uint8_t>(v.txDwell & 0xFF);
  image[At(FieldId::TxDwell) + 1] = static_cast<std::uint8_t>((v.txDwell >> 8) & 0xFF);
  return true;
}

}  // namespace vl614
