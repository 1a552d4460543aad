/*
 * Holds one constant table describing every single-value setting, with the functions that turn a
 * row into list entries, control values, printed text and factory bytes. Field() indexes the table
 * directly by FieldId, which the static_asserts below keep valid. ReadField and WriteField switch
 * on the row's codec and check list indices against FieldEntries in English, so a stored index
 * does not depend on the display language. PrintedOnly fields are read through PrintedValue, and
 * NewRadioImage calls SetFactoryFields after its own presets.
 */
#include "model/FieldTable.h"

#include <algorithm>
#include <cstdio>

#include "messages/Messages.h"

namespace vl614 {

namespace {

using C = FieldCodec;
using G = FieldGroup;
using P = PrintForm;

// A nonzero step marks the list as numeric for FieldEntries; Numbers(15, 15, 40) yields "15",
// "30", ... "600", and offFirst puts "Off" before them.
constexpr FieldList Numbers(int first, int step, int count, bool offFirst = false) {
  FieldList l;
  l.first = first;
  l.step = step;
  l.count = count;
  l.offFirst = offFirst;
  return l;
}
// Leaves step at 0, so FieldEntries takes the fixed texts. Array slots past those given stay null
// and are never read as long as count matches the number of texts.
constexpr FieldList Texts(std::array<const char*, 6> en, std::array<const char*, 6> zh, int count) {
  FieldList l;
  l.count = count;
  l.en = en;
  l.zh = zh;
  return l;
}
// Index 0 is "On" and index 1 is "Off", the order the OnOffByte and OnOffBit codecs use.
constexpr FieldList kOnOff = Texts({"On", "Off"}, {"开", "关"}, 2);
// Count 0, so FieldEntries returns nothing and InList rejects every index for these fields.
constexpr FieldList kNoList{};
// Form None, so PrintedValue returns an empty string.
constexpr PrintRule kNotPrinted{};

// clang-format off
constexpr FieldDef kFields[] = {
    {FieldId::TimeOutTimer, G::Features, "time_out_timer", "Time-Out Timer", "超时定时器", 1118,
     C::ListBits, 0x130, 1, 0x7F, 1, Numbers(15, 15, 40),
     {P::Number, 1, "Time Out Timer:", "超时定时器:", 0x3F, 0, 15, "s"}, 0x04},
    {FieldId::TotPreAlert, G::Features, "tot_pre_alert", "TOT Pre-Alert", "超时预警", 1130,
     C::ListBits, 0x131, 1, 0x0F, 1, Numbers(1, 1, 10, true),
     {P::OffOrNumber, 2, "TOT Pre-Alert:", "超时定时器预警:", 0x0F, 1}, 0x09},
    {FieldId::SquelchLevel, G::Features, "squelch_level", "Squelch Level", "静噪电平", 1116,
     C::ListBits, 0x134, 1, 0x0F, 0, Numbers(0, 1, 10),
     {P::Number, 3, "Sequelch Level:", "静噪电平:", 0x0F}, 0x04},
    {FieldId::VoiceAnnunciation, G::Features, "voice_annunciation", "Voice Annunciation", "语音报号", 1117,
     C::ListBits, 0x12F, 1, 0x03, 0, Texts({"Off", "Chinese", "English"}, {"关", "中文", "英文"}, 3),
     {P::ListClamped, 9, "Voice Annunciation:", "语音报号:", 0x03}, 0x01},
    {FieldId::Vox, G::Features, "vox", "Vox", "声控", 1122,
     C::OnOffByte, 0x139, 1, 0xFF, 0, kOnOff, kNotPrinted},
    {FieldId::VoxGainLevel, G::Features, "vox_gain_level", "Vox Gain Level", "声控增益电平", 1121,
     C::ListOrZero, 0x13A, 1, 0xFF, 0, Numbers(1, 1, 10, true),
     {P::OffOrNumber, 5, "Vox Gain Level:", "声控增益电平:", 0x1F, 0}, 0x05},
    {FieldId::VoxDelayTime, G::Features, "vox_delay_time", "Vox Delay Time", "声控延时时间", 1123,
     C::ListOrZero, 0x13B, 1, 0xFF, 0,
     Texts({"0.3", "0.5", "1.0", "1.5", "2.0", "3.0"}, {"0.3", "0.5", "1.0", "1.5", "2.0", "3.0"}, 6),
     {P::ListClamped, 6, "Vox Delay Time:", "声控延时时间:", 0x07}, 0x02},
    {FieldId::PttId, G::Features, "ptt_id", "PTT ID", "PTT ID", 1018,
     C::OnOffBit, 0x3B8, 1, 0x01, 0, kOnOff, kNotPrinted, 0xFE},
    {FieldId::Beep, G::Features, "beep", "Beep", "提示音", 1016,
     C::CheckBit, 0x136, 1, 0x01, 0, kNoList,
     {P::OnOff, 4, "Beep:", "提示音:", 0x01}, 0x01},
    {FieldId::BatterySaver, G::Features, "battery_saver", "Battery Saver", "电池省电", 1005,
     C::CheckBit, 0x135, 1, 0x01, 0, kNoList,
     {P::OnOff, 8, "Battery Saver:", "电池省电:", 0x01}, 0x01},
    {FieldId::RemoveStunCode, G::Features, "remove_stun_code", "Remove Stun Code", "解除遥毙", 1020,
     C::StunCheck, 0x3B9, 1, 0xFF, 0, kNoList, kNotPrinted},
    {FieldId::IdCode, G::Features, "id_code", "ID Code", "ID码", 1017,
     C::Code, 0x3B0, 6, 0xFF, 0, kNoList, kNotPrinted},
    {FieldId::StunCode, G::Features, "stun_code", "Stun Code", "遥毙码", 1019,
     C::Code, 0x3C0, 6, 0xFF, 0, kNoList, kNotPrinted},
    // Row 63 never goes to or comes from the radio.
    {FieldId::CallTone, G::Features, "call_tone", "Call Tone", "呼叫铃音", 0,
     C::PrintedOnly, 0x3F0, 1, 0xFF, 0, kNoList,
     {P::OffOrNumber, 7, "Call Tone:", "呼叫铃音:", 0xFF, 0}, 0x00},
    {FieldId::VoxFunction, G::Features, "vox_function", "VOX Function", "声控功能", 0,
     C::PrintedOnly, 0x3C7, 1, 0x01, 0, kNoList,
     {P::OnOff, 10, "VOX Function:", "声控功能:", 0x01}},
    {FieldId::ScanFunction, G::Features, "scan_function", "Scan Function", "扫描功能", 0,
     C::PrintedOnly, 0x3C7, 1, 0x02, 0, kNoList,
     {P::OnOff, 11, "Scan Function:", "扫描功能:", 0x02}},

    // Scan information: 0 None, 1 Fixed, 2 Selected.
    {FieldId::Priority, G::Scan, "priority", "Priority", "优先", 1001,
     C::Scan, 0x160, 1, 0xFF, 0, Texts({"None", "Fixed", "Selected"}, {"无", "固定", "选定"}, 3), kNotPrinted, 0x00},
    {FieldId::PriorityChannel, G::Scan, "priority_channel", "Priority Channel", "优先信道", 1003,
     C::Scan, 0x161, 1, 0xFF, 0, kNoList, kNotPrinted, 0x11},
    // Look-back k = 1 to 91: 0.45 + 0.05 k seconds.
    {FieldId::LookBackA, G::Scan, "look_back_a", "Look Back Time A", "回看时间A", 1004,
     C::Scan, 0x162, 1, 0xFF, 0, kNoList, kNotPrinted, 0x09},
    {FieldId::LookBackB, G::Scan, "look_back_b", "Look Back Time B", "回看时间B", 1005,
     C::Scan, 0x163, 1, 0xFF, 0, kNoList, kNotPrinted, 0x15},
    // Every revert entry; a priority mode offers a run of them.
    {FieldId::Revert, G::Scan, "revert", "Revert Channel", "回归信道", 1002,
     C::Scan, 0x164, 1, 0xFF, 0,
     Texts({"Selected", "Selected+Talk back", "Priority", "Priority+Talk back"},
           {"选定", "选定+当前通话", "优先", "优先+当前通话"}, 4),
     kNotPrinted},
    // 16-bit little-endian, 0 to 300.
    {FieldId::DropoutDelay, G::Scan, "dropout_delay", "Dropout Delay Time", "掉线延迟时间", 1006,
     C::Scan, 0x165, 2, 0xFF, 0, kNoList, kNotPrinted, 0x0030},
    {FieldId::TxDwell, G::Scan, "tx_dwell", "Tx Dwell Time", "发射驻留时间", 1007,
     C::Scan, 0x167, 2, 0xFF, 0, kNoList, kNotPrinted, 0x0030},
};
// clang-format on

static_assert(std::size(kFields) == kFieldCount);
// Row i must carry FieldId i; together with the size assert this lets Field() index without
// searching.
constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < kFieldCount; ++i)
    if (static_cast<std::size_t>(kFields[i].id) != i) return false;
  return true;
}
static_assert(InIdOrder(), "the table lists the fields in FieldId order");

std::string OffText(Language language) { return Format(MessageId::Off, language); }
std::string OnOffText(bool on, Language language) { return Format(on ? MessageId::On : MessageId::Off, language); }

// Keeps the low 8 bits, so results built with ~mask (a negative int after promotion) store
// correctly; Byte(0x1A5) is 0xA5.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }

// Index of a stored byte in a list that has `entries` entries; -1 outside.
int InList(int index, std::size_t entries) { return index >= 0 && index < static_cast<int>(entries) ? index : -1; }

}  // namespace

std::span<const FieldDef> Fields() { return kFields; }

// No bounds check: every FieldId is below kFieldCount, and InIdOrder guarantees the row matches.
const FieldDef& Field(FieldId id) { return kFields[static_cast<std::size_t>(id)]; }

// Linear scan comparing key contents; the first match wins and an unknown key gives null.
const FieldDef* FindField(std::string_view key) {
  for (const FieldDef& f : kFields)
    if (key == f.key) return &f;
  return nullptr;
}

// TotPreAlert, Numbers(1, 1, 10, true), gives "Off", "1" ... "10": 11 entries, so index 0 is Off.
std::vector<std::string> FieldEntries(FieldId id, Language language) {
  const FieldList& l = Field(id).list;
  std::vector<std::string> e;
  if (l.step == 0) {
    // Both languages share the row's count, so the two lists always have the same length.
    for (int i = 0; i < l.count; ++i) e.emplace_back((IsChinese(language) ? l.zh : l.en)[static_cast<std::size_t>(i)]);
    return e;
  }
  if (l.offFirst) e.emplace_back(OffText(language));
  for (int i = 0; i < l.count; ++i) e.push_back(std::to_string(l.first + i * l.step));
  return e;
}

FieldValue ReadField(const RadioImage& image, FieldId id, Language language) {
  const FieldDef& f = Field(id);
  // Only the first byte; the Code case reads the rest of its width itself.
  const std::uint8_t b = image[f.offset];
  const std::size_t entries = FieldEntries(id, Language::English).size();
  FieldValue v;
  switch (f.codec) {
    // TimeOutTimer, mask 0x7F, bias 1: a byte of 4 gives index 3, shown as "60". A byte of 0 gives
    // -1, and so does 0x41, because 64 is past the 40 entries.
    case C::ListBits: v.index = InList((b & f.mask) - f.bias, entries); break;
    // VoxGainLevel has 11 entries: a byte of 3 gives index 3 ("3"), and 0xFF falls back to index 0
    // ("Off").
    case C::ListOrZero: v.index = b < entries ? b : 0; break;
    // Only a byte of exactly 1 reads as On; any other value, 0xFF included, reads as Off.
    case C::OnOffByte: v.index = b == 1 ? 0 : 1; break;
    case C::OnOffBit: v.index = (b & f.mask) ? 0 : 1; break;
    case C::CheckBit: v.checked = (b & f.mask) != 0; break;
    case C::StunCheck: v.checked = b != 0xA5; break;
    case C::Code:
      // Stops at the first 0xFF or 0x00, so zero-filled text and erased bytes both end the string;
      // at most width characters.
      for (std::size_t i = 0; i < f.width; ++i) {
        const std::uint8_t c = image[f.offset + i];
        if (c == 0xFF || c == 0x00) break;
        v.text += static_cast<char>(c);
      }
      break;
    // The only case that uses `language`; the text is what the printed page would show.
    case C::PrintedOnly: v.text = PrintedValue(image, id, language); break;
    // Scan fields are left at FieldValue defaults; ScanInfo reads them.
    case C::Scan: break;
  }
  return v;
}

void WriteField(RadioImage& image, FieldId id, const FieldValue& v) {
  const FieldDef& f = Field(id);
  std::uint8_t& b = image[f.offset];
  const std::size_t entries = FieldEntries(id, Language::English).size();
  // False for index -1, for indices past the list and for any index on a field without a list.
  const bool selected = InList(v.index, entries) >= 0;
  switch (f.codec) {
    case C::ListBits:
      // A list without a selection leaves its field as it was.
      if (selected) b = Byte((b & ~f.mask) | ((v.index + f.bias) & f.mask));
      break;
    // Unlike ListBits, a missing selection is written as 0, which reads back as index 0.
    case C::ListOrZero: b = Byte(selected ? v.index : 0); break;
    case C::OnOffByte:
      // Index 0 (On) stores 1 and index 1 stores 0; no selection leaves the byte alone.
      if (selected) b = v.index == 0 ? 1 : 0;
      break;
    case C::OnOffBit:
      // Index 0 sets the mask bit and index 1 clears it; the other bits of the byte are kept.
      if (selected) b = Byte(v.index == 0 ? (b | f.mask) : (b & ~f.mask));
      break;
    // Always written: the check state has no "no selection" value.
    case C::CheckBit: b = Byte(v.checked ? (b | f.mask) : (b & ~f.mask)); break;
    case C::StunCheck:
      // Checking changes only a byte of 0xA5; any other byte already reads as checked and is kept.
      if (!v.checked) b = 0xA5;
      else if (b == 0xA5) b = 0x00;
      break;
    case C::Code:
    {
      // Zero-filled. Text beyond the field's bytes is not stored, and a
      // two-byte (GBK) character that would not fit whole goes with it.
      std::size_t n = v.text.size();
      // Text that fits is stored whole; only text longer than width is cut at a character
      // boundary.
      if (n > f.width) {
        n = 0;
        while (n < f.width) {
          // Width 6 with five single-byte characters followed by a two-byte one: at n = 5 the pair
          // needs 7 bytes, so n stays 5 and the sixth byte is stored as 0.
          const std::size_t len = static_cast<std::uint8_t>(v.text[n]) >= 0x81 ? 2 : 1;
          if (n + len > f.width) break;
          n += len;
        }
      }
      // Every byte of the width is written, so the bytes after the text become 0x00 and ReadField
      // stops there.
      for (std::size_t i = 0; i < f.width; ++i)
        image[f.offset + i] = i < n ? static_cast<std::uint8_t>(v.text[i]) : 0x00;
    }
      break;
    case C::PrintedOnly:
    case C::Scan: break;
  }
}

// TimeOutTimer prints (b AND 0x3F) * 15 then "s": a byte of 4 prints "60s".
std::string PrintedValue(const RadioImage& image, FieldId id, Language language) {
  const FieldDef& f = Field(id);
  const PrintRule& p = f.print;
  const int n = image[f.offset] & p.mask;
  switch (p.form) {
    case P::None: break;
    case P::Number: return std::to_string(n * p.scale) + p.suffix;
    // TotPreAlert, mask 0x0F, bias 1: a byte of 1 prints "Off" and 5 prints "4"; CallTone has bias
    // 0, so 0 prints "Off".
    case P::OffOrNumber: return n == p.bias ? OffText(language) : std::to_string(n - p.bias);
    case P::OnOff: return OnOffText(n != 0, language);
    case P::ListClamped: {
      const auto entries = FieldEntries(id, language);
      // Entries are in the display language; a value past the last entry shows the last one, so
      // VoxDelayTime with n = 7 prints "3.0".
      return entries[std::min<std::size_t>(static_cast<std::size_t>(n), entries.size() - 1)];
    }
  }
  // Reached only for PrintForm::None, which gives empty text.
  return {};
}

// DropoutDelay, factory 0x0030 over 2 bytes, gets 0x30 then 0x00. Rows left at -1 keep whatever
// the image already holds.
void SetFactoryFields(RadioImage& image) {
  for (const FieldDef& f : kFields) {
    if (f.factory < 0) continue;
    // Byte i takes bits 8i to 8i+7 of the value, low byte first.
    for (std::size_t i = 0; i < f.width; ++i) image[f.offset + i] = Byte(f.factory >> (8 * i));
  }
}

}  // namespace vl614
