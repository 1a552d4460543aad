/*
 * Converts between the image's scan-information bytes and the ScanValues a dialog edits, and holds
 * the spin, leave and text-parsing rules for its boxes. ReadScanInfo decodes all fields;
 * StoreScanInfo checks the priority channel first and then writes every field. The revert index is
 * relative to the run RevertEntries offers for the priority mode, so the mode has to be settled
 * before the revert value is read or stored.
 */
#include "model/ScanInfo.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "messages/Messages.h"
#include "model/ChannelCodec.h"
#include "model/Decimal.h"
#include "model/FieldTable.h"
#include "platform/Text.h"

namespace vl614 {

namespace {
std::size_t At(FieldId id) { return Field(id).offset; }
}  // namespace

std::vector<std::string> PriorityEntries(Language language) { return FieldEntries(FieldId::Priority, language); }

// None offers the first two entries, Fixed offers all four, and Selected, or any other value
// including -1, offers the last two.
std::vector<std::string> RevertEntries(int priority, Language language) {
  // The revert list holds "Selected", "Selected+Talk back", "Priority",
  // "Priority+Talk back"; each mode offers a run of them.
  const auto all = FieldEntries(FieldId::Revert, language);
  switch (priority) {
    case kPriorityNone: return {all.begin(), all.begin() + 2};
    case kPriorityFixed: return all;
    default: return {all.begin() + 2, all.end()};
  }
}

std::string FormatLookBack(double x) { return FormatG15(x); }

std::string FormatPriorityChannel(int channel) {
  char buf[16];
  // Pads one digit with a space: 5 gives " 5".
  std::snprintf(buf, sizeof buf, "%2d", channel);
  return buf;
}

ScanValues ReadScanInfo(const RadioImage& image) {
  ScanValues v;
  const int mode = image[At(FieldId::Priority)];
  // Any byte above Selected, 0xFF for one, reads as no selection.
  v.priority = mode <= kPrioritySelected ? mode : -1;
  // The channel text is filled only for Fixed and stays empty otherwise.
  if (v.priority == kPriorityFixed) v.priorityChannel = FormatPriorityChannel(image[At(FieldId::PriorityChannel)]);
  // A byte k gives 0.45 + 0.05k seconds: 9 gives 0.9 and 21 gives 1.5.
  v.lookBackA = 0.05 * image[At(FieldId::LookBackA)] + 0.45;
  v.lookBackB = 0.05 * image[At(FieldId::LookBackB)] + 0.45;
  // Selected's run starts at "Priority", stored as 2, so a stored 3 becomes index 1,
  // "Priority+Talk back".
  const int revert = image[At(FieldId::Revert)] - (v.priority == kPrioritySelected ? 2 : 0);
  const int entries = static_cast<int>(RevertEntries(v.priority, Language::English).size());
  v.revert = (revert >= 0 && revert < entries) ? revert : -1;
  // Low byte first: the bytes 0x30, 0x00 give 48.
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

// Clamps to 0.5 to 5.0; a NaN fails both tests and becomes 0.5.
double LookBackLeave(double x) {
  if (x > 5.0) return 5.0;
  if (x >= 0.5) return 0.05 * ScaleDecimal(x, 20);
  return 0.5;
}

// Wraps within 0 to 300: 300 up gives 0 and 0 down gives 300.
int DwellSpin(int v, int step) {
  if (step == 1) return v + 1 > 300 ? 0 : v + 1;
  return v - 1 < 0 ? 300 : v - 1;
}

int DwellLeave(int v) { return v < 0 ? 0 : v > 300 ? 300 : v; }

bool ScanDetailsEnabled(int priority) { return priority == kPriorityFixed; }

void ChangePriority(ScanValues& v, int priority) {
  v.priority = priority;
  // Each priority mode offers at least two entries, so revert becomes 0, the first entry of the
  // new run.
  v.revert = RevertEntries(priority, Language::English).empty() ? -1 : 0;
  if (priority != kPriorityFixed) v.priorityChannel.clear();
}

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Accepts "1.", ".5" and "+2e3"; rejects ".", "e5", "1e" and trailing text after trimming.
bool ReadDecimalBox(std::string_view text, double& x) {
  const std::string_view t = TrimView(text);
  // sign? digits* ('.' digits*)? with a digit somewhere, then (e sign? digits+)?
  std::size_t i = 0, digits = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  while (i < t.size() && Digit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && Digit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t j = i + 1, exp = 0;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    while (j < t.size() && Digit(t[j])) ++j, ++exp;
    if (exp == 0) return false;
    i = j;
  }
  if (i != t.size()) return false;
  // from_chars takes no '+' and is independent of the locale.
  std::string_view number = t;
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
  // "1e400" has its first digit at magnitude 1 + 400 and becomes 1e300; "0.001e-320" counts -2 -
  // 320 and becomes 0.
  if (r.ec == std::errc::result_out_of_range) {
    // Too large: beyond any range; too small: zero. The decimal exponent of
    // the first significant digit tells which.
    const bool negative = number.front() == '-';
    long long magnitude = 0;
    bool seenPoint = false, seenDigit = false;
    std::size_t k = negative ? 1 : 0;
    for (; k < number.size() && number[k] != 'e' && number[k] != 'E'; ++k) {
      if (number[k] == '.') {
        seenPoint = true;
      } else if (!seenDigit && number[k] == '0') {
        if (seenPoint) --magnitude;
      } else {
        seenDigit = true;
        if (!seenPoint) ++magnitude;
      }
    }
    if (k < number.size()) {
      long long e = 0;
      // Skips the exponent's '+', which from_chars does not take; the grammar above guarantees
      // digits follow.
      std::from_chars(number.data() + k + 1 + (number[k + 1] == '+'), number.data() + number.size(), e);
      magnitude += e;
    }
    // The sign is kept so later clamping sends a huge value to the correct end.
    value = magnitude <= 0 ? 0.0 : (negative ? -1e300 : 1e300);
  } else if (r.ec != std::errc()) {
    return false;
  }
  x = value;
  return true;
}

bool ReadWholeBox(std::string_view text, int& v) {
  const std::string_view t = TrimView(text);
  std::size_t i = 0;
  const bool negative = !t.empty() && t[0] == '-';
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) ++i;
  // A lone sign or empty text is not a number.
  if (i == t.size()) return false;
  long long n = 0;
  for (; i < t.size(); ++i) {
    if (!Digit(t[i])) return false;
    // Accumulation stops past INT_MAX so the long long cannot overflow, while the remaining
    // characters are still checked as digits.
    if (n <= INT_MAX) n = n * 10 + (t[i] - '0');
  }
  if (negative) n = -n;
  // Saturates at ±INT_MAX: "99999999999" gives INT_MAX and "-99999999999" gives -INT_MAX.
  v = n > INT_MAX ? INT_MAX : n < -static_cast<long long>(INT_MAX) ? -INT_MAX : static_cast<int>(n);
  return true;
}

std::string NumberFormatMessage(bool whole, Language language) {
  return Format(whole ? MessageId::EnterInteger : MessageId::EnterNumber, language);
}

// Skips the padding FormatPriorityChannel adds, reads leading digits and stops once n reaches
// 1000; no digits give 0, which PriorityChannelValid rejects.
int PriorityChannelNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  int n = 0;
  for (; i < text.size() && Digit(text[i]) && n < 1000; ++i) n = n * 10 + (text[i] - '0');
  return n;
}

bool PriorityChannelValid(const RadioImage& image, const ScanValues& v) {
  if (v.priority != kPriorityFixed) return true;
  const int n = PriorityChannelNumber(v.priorityChannel);
  // Also requires that ChannelHasRx reports the channel as used.
  return n >= 1 && n <= 16 && ChannelHasRx(image, n);
}

std::string PriorityChannelMessage(Language language) {
  return Format(MessageId::SelectUsedChannel, language);
}

bool StoreScanInfo(RadioImage& image, const ScanValues& v) {
  // Checked before any write, so a rejected value leaves the image unchanged.
  if (!PriorityChannelValid(image, v)) return false;
  if (v.priority == kPriorityFixed)
    image[At(FieldId::PriorityChannel)] = static_cast<std::uint8_t>(PriorityChannelNumber(v.priorityChannel));
  // No selection is stored as 0xFF, which reads back as -1.
  image[At(FieldId::Priority)] = v.priority < 0 ? 0xFF : static_cast<std::uint8_t>(v.priority);
  auto lookBack = [](double x) {
    // 0.9 gives k = 9. A typed 20.0 gives 391, so it is clamped to 5.0 and stored as 91; a NaN
    // fails the test and takes the same path.
    double k = ScaleDecimal(x - 0.45, 20);
    // Every byte an image can hold comes back as it was; a typed value
    // beyond them is brought into range first.
    if (!(k >= 0 && k <= 255)) k = ScaleDecimal(LookBackLeave(x) - 0.45, 20);
    return static_cast<std::uint8_t>(static_cast<long long>(k));
  };
  image[At(FieldId::LookBackA)] = lookBack(v.lookBackA);
  image[At(FieldId::LookBackB)] = lookBack(v.lookBackB);
  image[At(FieldId::Revert)] =
      v.revert < 0 ? 0xFF : static_cast<std::uint8_t>(v.revert + (v.priority == kPrioritySelected ? 2 : 0));
  // Likewise the 16-bit times: what the image held stays, a typed value out
  // of range is clamped.
  auto store16 = [&image](FieldId id, int value) {
    // 0 to 65535 are stored as they are, so 500 from an image survives; -5 becomes 0 and 70000
    // becomes 300.
    if (value < 0 || value > 0xFFFF) value = DwellLeave(value);
    image[At(id)] = static_cast<std::uint8_t>(value & 0xFF);
    image[At(id) + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  };
  store16(FieldId::DropoutDelay, v.dropoutDelay);
  store16(FieldId::TxDwell, v.txDwell);
  return true;
}

}  // namespace vl614
