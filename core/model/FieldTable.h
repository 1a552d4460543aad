// The radio's single-value settings, each described once: where it lies in
// the memory image, how its byte is read and written, the list it is chosen
// from, its labels and how the printed features page decodes it. The codec,
// the command-line tool, the dialogs and printing all read this table; no
// other file knows these offsets.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Language.h"
#include "model/RadioImage.h"

namespace vl614 {

enum class FieldGroup : std::uint8_t { Features, Scan };

// Fields in the order `vl614 show` lists them.
enum class FieldId : std::uint8_t {
  // Optional features.
  TimeOutTimer,
  TotPreAlert,
  SquelchLevel,
  VoiceAnnunciation,
  Vox,
  VoxGainLevel,
  VoxDelayTime,
  PttId,
  Beep,
  BatterySaver,
  RemoveStunCode,
  IdCode,
  StunCode,
  CallTone,     // printed only
  VoxFunction,  // printed only
  ScanFunction, // printed only
  // Scan information.
  Priority,
  PriorityChannel,
  LookBackA,
  LookBackB,
  Revert,
  DropoutDelay,
  TxDwell,
};
inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(FieldId::TxDwell) + 1;

// How a field's bytes become what a control shows, and back.
enum class FieldCodec : std::uint8_t {
  ListBits,     // list index = (b AND mask) - bias; stores index + bias into the mask, other bits kept
  ListOrZero,   // whole byte: index b, 0 when b has no entry; no selection stores 0
  OnOffByte,    // whole byte: "On" (index 0) when b = 1; stores 1 for "On", 0 for "Off"
  OnOffBit,     // the mask bit: "On" (index 0) when set; other bits kept
  CheckBit,     // check box on the mask bit; other bits kept
  StunCheck,    // checked unless b = 0xA5; unchecking stores 0xA5, checking turns 0xA5 into 0x00
  Code,         // `width` bytes of text, stored zero-filled, shown up to the first 0xFF or 0x00
  PrintedOnly,  // no control: shown as the printed page decodes it
  Scan,         // scan information: read and stored by the Scan Information rules
};

// A list's entries: numbers first, first + step, ... (`count` of them),
// optionally after an "Off" entry; or fixed texts.
struct FieldList {
  int first = 0;
  int step = 0;
  int count = 0;
  bool offFirst = false;
  std::array<const char*, 6> en{};  // fixed entries (count of them) when `step` is 0
  std::array<const char*, 6> zh{};
};

// How the printed features page decodes the byte (it differs from the
// dialog on purpose for some fields).
enum class PrintForm : std::uint8_t {
  None,         // not printed
  Number,       // (b AND mask) * scale, then suffix
  OffOrNumber,  // n = b AND mask: "Off" when n = bias, else n - bias
  OnOff,        // "On" when b AND mask is not 0
  ListClamped,  // entry min(b AND mask, last) of the field's list
};
struct PrintRule {
  PrintForm form = PrintForm::None;
  int line = 0;  // line on the features page, 1-11
  const char* label = "";
  const char* labelZh = "";
  std::uint8_t mask = 0xFF;
  int bias = 0;
  int scale = 1;
  const char* suffix = "";
  const char* Label(Language language) const { return IsChinese(language) ? labelZh : label; }
};

struct FieldDef {
  FieldId id;
  FieldGroup group;
  const char* key;      // `vl614 show --json` and `vl614 set` key
  const char* label;    // as the dialog labels it (English)
  const char* labelZh;  // Chinese display
  int controlId;        // the dialog control (help context id); 0 for none
  FieldCodec codec;
  std::size_t offset;
  std::size_t width;    // bytes
  std::uint8_t mask;    // bits owned (single-byte fields)
  int bias;             // stored value = list index + bias
  FieldList list;
  PrintRule print;
  int factory = -1;     // value of a new document (little-endian over `width`); -1: left 0xFF
  // The label in a display language.
  const char* Label(Language language) const { return IsChinese(language) ? labelZh : label; }
};

// Every field, in FieldId order.
std::span<const FieldDef> Fields();
const FieldDef& Field(FieldId id);
// The field with this key, or null.
const FieldDef* FindField(std::string_view key);

// Entries of a field's list in the display language, in dialog order.
std::vector<std::string> FieldEntries(FieldId id, Language language);

// Dialog values of the optional features: list index (-1 no selection),
// check state or text, per codec.
struct FieldValue {
  int index = -1;
  bool checked = false;
  std::string text;  // Code: the bytes as stored; PrintedOnly: the printed text
  bool operator==(const FieldValue&) const = default;
};
FieldValue ReadField(const RadioImage& image, FieldId id, Language language = Language::English);
// Stores a control's value. PrintedOnly and Scan fields are never written.
void WriteField(RadioImage& image, FieldId id, const FieldValue& value);

// The printed page's text for a field (PrintForm), in the display language.
std::string PrintedValue(const RadioImage& image, FieldId id, Language language);

// File > New: every field that has a factory value gets it.
void SetFactoryFields(RadioImage& image);

}  // namespace vl614
