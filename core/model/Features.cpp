#include "model/Features.h"

#include <cstdio>

#include "model/MemoryMap.h"

namespace vl614 {

namespace {

const char* OnOff(bool on, bool chinese) { return on ? (chinese ? "开" : "On") : (chinese ? "关" : "Off"); }
const char* OffText(bool chinese) { return chinese ? "关" : "Off"; }

std::string Number(int n) { return std::to_string(n); }

// How a list field lies in the image: its byte, the bits it owns, and the
// offset between the stored value and the list index.
struct ListField {
  FeatureList list;
  std::size_t offset;
  std::uint8_t mask;   // bits owned by the field (0xFF: the whole byte)
  int bias;            // stored value = index + bias
  int count;           // entries in the list
};
constexpr ListField kListFields[] = {
    {FeatureList::TimeOutTimer, map::kTimeOutTimer, 0x7F, 1, 40},
    {FeatureList::TotPreAlert, map::kTotPreAlert, 0x0F, 1, 11},
    {FeatureList::SquelchLevel, map::kSquelchLevel, 0x0F, 0, 10},
    {FeatureList::VoiceAnnunciation, map::kVoiceAnnunciation, 0x03, 0, 3},
};

std::string ReadCode(const RadioImage& image, std::size_t offset) {
  std::string text;
  for (std::size_t i = 0; i < map::kCodeLength; ++i) {
    std::uint8_t b = image[offset + i];
    if (b == 0xFF || b == 0x00) break;
    text += static_cast<char>(b);
  }
  return text;
}

void WriteCode(RadioImage& image, std::size_t offset, const std::string& text) {
  for (std::size_t i = 0; i < map::kCodeLength; ++i)
    image[offset + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0x00;
}

}  // namespace

std::vector<std::string> FeatureEntries(FeatureList list, bool chinese) {
  std::vector<std::string> e;
  switch (list) {
    case FeatureList::TimeOutTimer:
      for (int i = 1; i <= 40; ++i) e.push_back(Number(15 * i));
      break;
    case FeatureList::TotPreAlert:
    case FeatureList::VoxGainLevel:
      e.push_back(OffText(chinese));
      for (int i = 1; i <= 10; ++i) e.push_back(Number(i));
      break;
    case FeatureList::SquelchLevel:
      for (int i = 0; i <= 9; ++i) e.push_back(Number(i));
      break;
    case FeatureList::VoiceAnnunciation:
      e = chinese ? std::vector<std::string>{"关", "中文", "英文"}
                  : std::vector<std::string>{"Off", "Chinese", "English"};
      break;
    case FeatureList::Vox:
    case FeatureList::PttId:
      e = {OnOff(true, chinese), OnOff(false, chinese)};
      break;
    case FeatureList::VoxDelayTime:
      e = {"0.3", "0.5", "1.0", "1.5", "2.0", "3.0"};
      break;
  }
  return e;
}

int& FeatureValues::index(FeatureList list) {
  switch (list) {
    case FeatureList::TimeOutTimer: return timeOutTimer;
    case FeatureList::TotPreAlert: return totPreAlert;
    case FeatureList::SquelchLevel: return squelchLevel;
    case FeatureList::VoiceAnnunciation: return voiceAnnunciation;
    case FeatureList::Vox: return vox;
    case FeatureList::VoxGainLevel: return voxGainLevel;
    case FeatureList::VoxDelayTime: return voxDelayTime;
    case FeatureList::PttId: break;
  }
  return pttId;
}

int FeatureValues::index(FeatureList list) const { return const_cast<FeatureValues*>(this)->index(list); }

FeatureValues ReadFeatures(const RadioImage& image) {
  FeatureValues v;
  for (const auto& f : kListFields) {
    int idx = (image[f.offset] & f.mask) - f.bias;
    v.index(f.list) = (idx >= 0 && idx < f.count) ? idx : -1;
  }
  v.vox = image[map::kVox] == 1 ? 0 : 1;
  v.voxGainLevel = image[map::kVoxGainLevel] < 11 ? image[map::kVoxGainLevel] : 0;
  v.voxDelayTime = image[map::kVoxDelayTime] < 6 ? image[map::kVoxDelayTime] : 0;
  v.pttId = (image[map::kPttId] & 1) ? 0 : 1;
  v.beep = image[map::kBeep] & 1;
  v.batterySaver = image[map::kBatterySaver] & 1;
  v.removeStunCode = image[map::kRemoveStunCode] != 0xA5;
  v.idCode = ReadCode(image, map::kIdCode);
  v.stunCode = ReadCode(image, map::kStunCode);
  return v;
}

void WriteFeatures(RadioImage& image, const FeatureValues& v) {
  for (const auto& f : kListFields) {
    int idx = v.index(f.list);
    if (idx < 0 || idx >= f.count) continue;  // no selection: the field keeps its value
    image[f.offset] = static_cast<std::uint8_t>((image[f.offset] & ~f.mask) | ((idx + f.bias) & f.mask));
  }
  if (v.vox == 0 || v.vox == 1) image[map::kVox] = v.vox == 0 ? 1 : 0;
  image[map::kVoxGainLevel] = static_cast<std::uint8_t>(v.voxGainLevel >= 0 && v.voxGainLevel < 11 ? v.voxGainLevel : 0);
  image[map::kVoxDelayTime] = static_cast<std::uint8_t>(v.voxDelayTime >= 0 && v.voxDelayTime < 6 ? v.voxDelayTime : 0);
  auto setBit0 = [&](std::size_t off, bool on) {
    image[off] = static_cast<std::uint8_t>((image[off] & 0xFE) | (on ? 1 : 0));
  };
  setBit0(map::kBeep, v.beep);
  setBit0(map::kBatterySaver, v.batterySaver);
  WriteCode(image, map::kIdCode, v.idCode);
  WriteCode(image, map::kStunCode, v.stunCode);
  if (v.pttId == 0 || v.pttId == 1) setBit0(map::kPttId, v.pttId == 0);
  std::uint8_t& stun = image[map::kRemoveStunCode];
  if (!v.removeStunCode) stun = 0xA5;
  else if (stun == 0xA5) stun = 0x00;
}

std::string CallToneText(const RadioImage& image, bool chinese) {
  std::uint8_t b = image[map::kCallTone];
  return b == 0 ? OffText(chinese) : Number(b);
}

std::string VoxFunctionText(const RadioImage& image, bool chinese) {
  return OnOff(image[map::kFunctionSwitches] & 0x01, chinese);
}

std::string ScanFunctionText(const RadioImage& image, bool chinese) {
  return OnOff(image[map::kFunctionSwitches] & 0x02, chinese);
}

std::vector<PrintedFeature> PrintedFeatures(const RadioImage& image, bool chinese) {
  auto L = [chinese](const char* en, const char* zh) { return std::string(chinese ? zh : en); };
  std::vector<PrintedFeature> out;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ds", (image[map::kTimeOutTimer] & 0x3F) * 15);
  out.push_back({L("Time Out Timer:", "超时定时器:"), buf});
  int pre = image[map::kTotPreAlert] & 0x0F;
  out.push_back({L("TOT Pre-Alert:", "超时定时器预警:"), pre == 1 ? OffText(chinese) : Number(pre - 1)});
  out.push_back({L("Sequelch Level:", "静噪电平:"), Number(image[map::kSquelchLevel] & 0x0F)});
  out.push_back({L("Beep:", "提示音:"), OnOff(image[map::kBeep] & 1, chinese)});
  int gain = image[map::kVoxGainLevel] & 0x1F;
  out.push_back({L("Vox Gain Level:", "声控增益电平:"), gain == 0 ? OffText(chinese) : Number(gain)});
  static const char* kDelay[] = {"0.3", "0.5", "1.0", "1.5", "2.0"};
  int delay = image[map::kVoxDelayTime] & 0x07;
  out.push_back({L("Vox Delay Time:", "声控延时时间:"), delay < 5 ? kDelay[delay] : "3.0"});
  out.push_back({L("Call Tone:", "呼叫铃音:"), CallToneText(image, chinese)});
  out.push_back({L("Battery Saver:", "电池省电:"), OnOff(image[map::kBatterySaver] & 1, chinese)});
  int voice = image[map::kVoiceAnnunciation] & 0x03;
  out.push_back({L("Voice Annunciation:", "语音报号:"),
                 voice == 0 ? OffText(chinese) : voice == 1 ? L("Chinese", "中文") : L("English", "英文")});
  out.push_back({L("VOX Function:", "声控功能:"), VoxFunctionText(image, chinese)});
  out.push_back({L("Scan Function:", "扫描功能:"), ScanFunctionText(image, chinese)});
  return out;
}

}  // namespace vl614
