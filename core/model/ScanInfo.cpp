#include "model/ScanInfo.h"

#include <cstdio>
#include <cstdlib>

#include "model/Decimal.h"
#include "model/MemoryMap.h"

namespace vl614 {

std::vector<std::string> PriorityEntries(bool chinese) {
  if (chinese) return {"无", "固定", "选定"};
  return {"None", "Fixed", "Selected"};
}

std::vector<std::string> RevertEntries(int priority, bool chinese) {
  const char* sel = chinese ? "选定" : "Selected";
  const char* selTalk = chinese ? "选定+当前通话" : "Selected+Talk back";
  const char* pri = chinese ? "优先" : "Priority";
  const char* priTalk = chinese ? "优先+当前通话" : "Priority+Talk back";
  switch (priority) {
    case kPriorityNone: return {sel, selTalk};
    case kPriorityFixed: return {sel, selTalk, pri, priTalk};
    default: return {pri, priTalk};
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
  const int mode = image[map::kScanPriority];
  v.priority = mode <= kPrioritySelected ? mode : -1;
  if (v.priority == kPriorityFixed) v.priorityChannel = FormatPriorityChannel(image[map::kScanPriorityChannel]);
  v.lookBackA = 0.05 * image[map::kScanLookBackA] + 0.45;
  v.lookBackB = 0.05 * image[map::kScanLookBackB] + 0.45;
  const int revert = image[map::kScanRevert] - (v.priority == kPrioritySelected ? 2 : 0);
  const int entries = static_cast<int>(RevertEntries(v.priority, false).size());
  v.revert = (revert >= 0 && revert < entries) ? revert : -1;
  v.dropoutDelay = image[map::kScanDropout] + 256 * image[map::kScanDropout + 1];
  v.txDwell = image[map::kScanTxDwell] + 256 * image[map::kScanTxDwell + 1];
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
    const std::uint8_t rx3 = image[map::ChannelOffset(static_cast<int>(n)) + 3];
    if (rx3 == 0x00 || rx3 == 0xFF) return false;
    image[map::kScanPriorityChannel] = static_cast<std::uint8_t>(n);
  }
  image[map::kScanPriority] = v.priority < 0 ? 0xFF : static_cast<std::uint8_t>(v.priority);
  auto lookBack = [](double x) { return static_cast<std::uint8_t>(static_cast<long long>(ScaleDecimal(x - 0.45, 20))); };
  image[map::kScanLookBackA] = lookBack(v.lookBackA);
  image[map::kScanLookBackB] = lookBack(v.lookBackB);
  image[map::kScanRevert] =
      v.revert < 0 ? 0xFF : static_cast<std::uint8_t>(v.revert + (v.priority == kPrioritySelected ? 2 : 0));
  image[map::kScanDropout] = static_cast<std::uint8_t>(v.dropoutDelay & 0xFF);
  image[map::kScanDropout + 1] = static_cast<std::uint8_t>((v.dropoutDelay >> 8) & 0xFF);
  image[map::kScanTxDwell] = static_cast<std::uint8_t>(v.txDwell & 0xFF);
  image[map::kScanTxDwell + 1] = static_cast<std::uint8_t>((v.txDwell >> 8) & 0xFF);
  return true;
}

}  // namespace vl614
