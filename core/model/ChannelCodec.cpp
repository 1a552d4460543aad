/*
 * Converts between the raw radio image and the text channel table in both directions.
 * DecodeChannels reads each channel record's BCD frequencies, tone words and flag bits into cell
 * texts in the chosen language. EncodeChannels writes those texts back into the same record and
 * keeps flag bits it does not own; scan-add membership lives in two separate bitmap bytes.
 * DecodeImage and EncodeImage pair this with the band edges, and SyncBandTypeField moves two band
 * bytes between the image and the registry.
 */
#include "model/ChannelCodec.h"

#include <cstdio>
#include <cstdlib>

#include "model/Decimal.h"
#include "model/Frequency.h"
#include "model/MemoryMap.h"
#include "messages/Messages.h"
#include "settings/RegistryStore.h"

namespace vl614 {

namespace {

// The list cells' texts come from the message catalogue; a cell read back
// from a table may be in either language.
bool IsCell(MessageId id, const std::string& s) {
  // Either language's text counts, so a table decoded in one language still encodes after the
  // language changes.
  return s == Text(id, Language::English) || s == Text(id, Language::Chinese);
}

// The CTCSS tones the tone lists offer, in display order; they serve as texts only, since encoding
// reads the number from the cell itself.
constexpr std::array<const char*, 38> kCtcss = {
    "67.0",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",  "94.8",
    "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
    "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2",
    "192.8", "203.5", "210.7", "218.1", "225.7", "233.6", "241.8", "250.3"};

// DCS codes written as their octal digits: the list offered to the user, and together with
// kDcsExtra the codes searched when a tone word is read or written.
constexpr std::array<int, 83> kDcsList = {
    23,  25,  26,  31,  32,  43,  47,  51,  54,  65,  71,  72,  73,  74,  114, 115, 116,
    125, 131, 132, 134, 143, 152, 155, 156, 162, 165, 172, 174, 205, 223, 226, 243, 244,
    245, 251, 261, 263, 265, 271, 306, 311, 315, 331, 343, 346, 351, 364, 365, 371, 411,
    412, 413, 423, 431, 432, 445, 464, 465, 466, 503, 506, 516, 532, 546, 565, 606, 612,
    624, 627, 631, 632, 654, 662, 664, 703, 712, 723, 731, 732, 734, 743, 754};
// Codes the radio knows beyond the list offered to the user.
constexpr std::array<int, 24> kDcsExtra = {17,  36,  50,  53,  122, 145, 212, 225,
                                           246, 252, 255, 266, 274, 325, 332, 356,
                                           446, 452, 454, 455, 462, 523, 526, 645};

// Three octal digits written as a decimal number (754) -> their octal value (0x1EC).
int OctalValue(int code) { return (code / 100) * 64 + ((code / 10) % 10) * 8 + code % 10; }

// List codes first, then the extra ones; both DCS searches take the first match, so this order
// decides which code wins.
template <typename F>
void ForEachKnownCode(F f) {
  for (int c : kDcsList) f(c);
  for (int c : kDcsExtra) f(c);
}

std::string FormatFrequency(const std::uint8_t* bcd) {
  // High pair first; the nibbles are taken arithmetically, digits or not.
  long long d = 0;
  // Bytes 00 25 45 14 give d = 14, 1445, 144525, 14452500: 144.525 MHz counted in 10 Hz units.
  for (int i = 3; i >= 0; --i) d = 100 * d + 10 * (bcd[i] >> 4) + (bcd[i] & 0x0F);
  return Frequency(d).Text();
}

std::string DecodeTone(std::uint8_t lo, std::uint8_t hi, bool emptyChannel, Language language) {
  char buf[32];
  switch (hi) {
    case 0x00:
    case 0xFF:
      return emptyChannel ? std::string() : Format(MessageId::CellNone, language);
    case 0x28:
    case 0x29:
      std::snprintf(buf, sizeof buf, "D%03dN", DecodeDcsLowByte(lo, hi & 1));
      return buf;
    case 0xA8:
    case 0xA9:
      std::snprintf(buf, sizeof buf, "D%03dI", DecodeDcsLowByte(lo, hi & 1));
      return buf;
    default:
      std::snprintf(buf, sizeof buf, "%3.1f", (256.0 * hi + lo) / 10.0);
      return buf;
  }
}

void EncodeFrequency(const std::string& text, std::uint8_t* bcd) {
  std::uint32_t c = Frequency::FromTyped(text).Count();
  // A zero count writes 0xFF in all four bytes, which NoFrequency reads back as no frequency.
  if (c == 0) {
    for (int i = 0; i < 4; ++i) bcd[i] = 0xFF;
    return;
  }
  std::uint32_t d = 1000000;
  // Count 14452500 gives 14 then 45, 25 and 00, stored from the last byte down as 0x14, 0x45,
  // 0x25, 0x00, the reverse of FormatFrequency.
  for (int i = 3; i >= 0; --i) {
    std::uint32_t a = c / d;
    c %= d;
    bcd[i] = static_cast<std::uint8_t>(16 * (a / 10) + a % 10);
    d /= 100;
  }
}

void EncodeTone(const std::string& text, std::uint8_t* word) {
  // D411N: octal value 0x109 gives low byte 0x09 and high byte 0x28 + 1 = 0x29; DecodeTone reads
  // the low bit back as the ninth bit and finds 411 again.
  if (text.find('D') != std::string::npos) {
    int n = std::atoi(text.c_str() + (text.empty() ? 0 : 1));
    std::uint8_t hi = text.find('N') != std::string::npos ? 0x28 : 0xA8;
    if (n >= 372) hi += 1;
    word[0] = EncodeDcsLowByte(n);
    word[1] = hi;
    return;
  }
  // "88.5" scales to 885 = 0x0375, stored low byte first as 0x75, 0x03. A value of 0, or one too
  // large for the cast, leaves 0xFF in both bytes.
  double scaled = ScaleDecimal(ReadNumberPrefix(text), 10);
  std::int64_t v = (scaled >= -9.2e18 && scaled <= 9.2e18) ? static_cast<std::int64_t>(scaled) : -1;
  if (v == 0) {
    word[0] = word[1] = 0xFF;
    return;
  }
  word[0] = static_cast<std::uint8_t>(v & 0xFF);
  word[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

// A frequency's high digit pair: 0x00 or 0xFF means no frequency.
bool NoFrequency(std::uint8_t highPair) { return highPair == 0x00 || highPair == 0xFF; }

}  // namespace

// Byte 3 of the Rx field holds the highest digit pair; a channel is in use exactly when that pair
// is a frequency.
bool ChannelHasRx(const RadioImage& image, int n) {
  return !NoFrequency(image[map::ChannelOffset(n) + map::rec::kRx + 3]);
}

int ChannelsInUse(const RadioImage& image) {
  int count = 0;
  for (int n = 1; n <= map::kChannelCount; ++n)
    if (ChannelHasRx(image, n)) ++count;
  return count;
}

bool AnyChannelInUse(const RadioImage& image) { return ChannelsInUse(image) > 0; }

// Entry 0 is the CH title and entries 1-8 follow the table's columns, so a column number indexes
// its title.
std::array<const char*, 9> ColumnTitles(Language language) {
  static constexpr std::array<MessageId, 9> kIds = {
      MessageId::ColumnChannel, MessageId::ColumnRx,    MessageId::ColumnTx,
      MessageId::ColumnDecode,  MessageId::ColumnEncode, MessageId::ColumnPower,
      MessageId::ColumnScanAdd, MessageId::ColumnBusyLock, MessageId::ColumnWidth};
  std::array<const char*, 9> titles{};
  for (std::size_t i = 0; i < kIds.size(); ++i) titles[i] = Text(kIds[i], language).data();
  return titles;
}

std::string ColumnTitleLine(Language language, const std::string& separator) {
  std::string line;
  for (const char* title : ColumnTitles(language)) line += (line.empty() ? "" : separator) + title;
  return line;
}

// The choices each list column offers; the frequency columns and any unknown column offer none.
std::vector<std::string> ColumnValues(int col, Language language) {
  switch (col) {
    case kColPower: return {Format(MessageId::CellHigh, language), Format(MessageId::CellLow, language)};
    case kColScanAdd: return {Format(MessageId::CellYes, language), Format(MessageId::CellNo, language)};
    case kColBusyLock: return {Format(MessageId::Off, language), Format(MessageId::CellCarrier, language), Format(MessageId::CellQtDqt, language)};
    case kColWidth: return {Format(MessageId::CellWide, language), Format(MessageId::CellNarrow, language)};
    case kColDecode:
    case kColEncode: return BuildToneList(language);
    default: return {};
  }
}


// None, then the 38 CTCSS tones, then every list code with N and again with I, 205 entries in all;
// the extra codes are never offered.
std::vector<std::string> BuildToneList(Language language) {
  std::vector<std::string> list;
  list.reserve(1 + kCtcss.size() + 2 * kDcsList.size());
  list.emplace_back(Format(MessageId::CellNone, language));
  for (const char* t : kCtcss) list.emplace_back(t);
  char buf[16];
  for (int c : kDcsList) {
    std::snprintf(buf, sizeof buf, "D%03dN", c);
    list.emplace_back(buf);
  }
  for (int c : kDcsList) {
    std::snprintf(buf, sizeof buf, "D%03dI", c);
    list.emplace_back(buf);
  }
  return list;
}

// Returns the first known code whose octal value has this low byte and a matching ninth bit, or 0
// when none has.
int DecodeDcsLowByte(std::uint8_t lowByte, bool ninthBit) {
  int found = 0;
  ForEachKnownCode([&](int code) {
    int v = OctalValue(code);
    if (!found && (v & 0xFF) == lowByte && ((v >> 8) != 0) == ninthBit) found = code;
  });
  return found;
}

// Returns the low byte of the code's octal value, or 0 for a code in neither list.
std::uint8_t EncodeDcsLowByte(int code) {
  std::uint8_t lo = 0;
  bool done = false;
  ForEachKnownCode([&](int c) {
    if (!done && c == code) {
      lo = static_cast<std::uint8_t>(OctalValue(c) & 0xFF);
      done = true;
    }
  });
  return lo;
}

ChannelTable DecodeChannels(const RadioImage& image, Language language) {
  ChannelTable table;
  for (int n = 1; n <= kTableRows; ++n) {
    const std::uint8_t* r = image.data() + map::ChannelOffset(n);
    // A channel counts as empty when either frequency is missing; its tone, power, busy-lock and
    // width cells are then blank.
    const bool rx = ChannelHasRx(image, n);
    const bool tx = !NoFrequency(r[map::rec::kTx + 3]);
    table.at(n, kColRx) = rx ? FormatFrequency(r + map::rec::kRx) : std::string();
    table.at(n, kColTx) = tx ? FormatFrequency(r + map::rec::kTx) : std::string();
    const bool empty = !rx || !tx;
    table.at(n, kColDecode) = DecodeTone(r[8], r[9], empty, language);
    table.at(n, kColEncode) = DecodeTone(r[10], r[11], empty, language);
    const std::uint8_t a = r[map::rec::kFlagsA], b = r[map::rec::kFlagsB];
    if (empty) {
      table.at(n, kColPower).clear();
      table.at(n, kColBusyLock).clear();
      table.at(n, kColWidth).clear();
    } else {
      table.at(n, kColPower) = Format((b & map::rec::kPowerHigh) ? MessageId::CellHigh : MessageId::CellLow, language);
      const std::uint8_t busy = a & map::rec::kBusyMask;
      table.at(n, kColBusyLock) = Format(busy == map::rec::kBusyOff       ? MessageId::Off
                                        : busy == map::rec::kBusyCarrier ? MessageId::CellCarrier
                                                                         : MessageId::CellQtDqt,
                                        language);
      table.at(n, kColWidth) = Format((b & map::rec::kWide) ? MessageId::CellWide : MessageId::CellNarrow, language);
    }
    // Channels 1-8 use the low bitmap and 9-16 the high one; channel 11 is bit 2 of the high byte.
    const std::uint8_t flags = image[n <= 8 ? map::kScanAddLow : map::kScanAddHigh];
    const bool scan = flags & (1u << ((n - 1) % 8));
    // A set scan bit shows Yes even on an empty channel, while a clear bit shows No only on a
    // channel.
    table.at(n, kColScanAdd) = scan ? Format(MessageId::CellYes, language) : empty ? std::string() : Format(MessageId::CellNo, language);
  }
  return table;
}

void EncodeChannels(const ChannelTable& table, RadioImage& image) {
  for (int n = 1; n <= kTableRows; ++n) {
    std::uint8_t* r = image.data() + map::ChannelOffset(n);
    EncodeFrequency(table.at(n, kColRx), r + map::rec::kRx);
    EncodeFrequency(table.at(n, kColTx), r + map::rec::kTx);
    EncodeTone(table.at(n, kColDecode), r + map::rec::kDecodeTone);
    EncodeTone(table.at(n, kColEncode), r + map::rec::kEncodeTone);
    // Flag bytes are changed bit by bit, so bits the table has no column for keep their image
    // values.
    std::uint8_t& b = r[map::rec::kFlagsB];
    if (IsCell(MessageId::CellHigh, table.at(n, kColPower))) b |= map::rec::kPowerHigh;
    else b &= static_cast<std::uint8_t>(~map::rec::kPowerHigh);
    std::uint8_t& a = r[map::rec::kFlagsA];
    const std::string& busy = table.at(n, kColBusyLock);
    // Any busy-lock text other than Off or Carrier, an empty one included, writes kBusyQt.
    std::uint8_t bits = IsCell(MessageId::Off, busy) ? map::rec::kBusyOff
                        : IsCell(MessageId::CellCarrier, busy) ? map::rec::kBusyCarrier
                                            : map::rec::kBusyQt;
    a = static_cast<std::uint8_t>((a & ~map::rec::kBusyMask) | bits);
    if (IsCell(MessageId::CellWide, table.at(n, kColWidth))) b |= map::rec::kWide;
    else b &= static_cast<std::uint8_t>(~map::rec::kWide);
  }
  // Both bitmaps are rebuilt from the table, so a channel whose Scan Add cell is not Yes loses its
  // bit.
  image[map::kScanAddLow] = 0;
  image[map::kScanAddHigh] = 0;
  for (int n = 1; n <= kTableRows; ++n)
    if (IsCell(MessageId::CellYes, table.at(n, kColScanAdd)))
      image[n <= 8 ? map::kScanAddLow : map::kScanAddHigh] |=
          static_cast<std::uint8_t>(1u << ((n - 1) % 8));
}

void DecodeImage(const RadioImage& image, Language language, ChannelTable& table, BandState& band) {
  // The band is read from the image alongside the table, so both come from the same image.
  band = DecodeBandEdges(image);
  table = DecodeChannels(image, language);
}

void EncodeImage(const ChannelTable& table, const BandState& band, RadioImage& image) {
  EncodeBandEdges(image, band.lowMHz, band.highMHz);
  EncodeChannels(table, image);
}

void SyncBandTypeField(RadioImage& image, bool newDocument, RegistryStore& store,
                       const std::string& appName) {
  const std::string key = AppKeyPath(appName);
  // A new document takes both bytes from the registry values Type and Field (0 when absent, low
  // byte only); any other document writes its own bytes back to the registry.
  if (newDocument) {
    image[map::kBandType] = static_cast<std::uint8_t>(store.GetDword(key, "Type").value_or(0) & 0xFF);
    image[map::kBandField] = static_cast<std::uint8_t>(store.GetDword(key, "Field").value_or(0) & 0xFF);
  } else {
    store.SetDword(key, "Type", image[map::kBandType]);
    store.SetDword(key, "Field", image[map::kBandField]);
  }
}

}  // namespace vl614
