/*
 * Lists the differences between two radio images as labelled pairs of values: the band, each
 * channel cell, feature and scan fields, password state, and then any remaining differing bytes.
 * Only the first `rows` rows' worth of bytes are compared; the rest of the second image is taken
 * from the first. Each shown value claims the bytes it is read from, so a differing byte is listed
 * on its own only when no value covering it was reported.
 */
#include "model/Compare.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "messages/Messages.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "model/Features.h"
#include "model/FieldTable.h"
#include "model/MemoryMap.h"
#include "model/Password.h"
#include "model/ScanInfo.h"

namespace vl614 {

namespace {

// Indexed by column number 1-8; index 0, the channel number, has no key.
const char* kColumnKeys[] = {"", "rx", "tx", "decode", "encode", "power", "scan_add", "busy_lock", "width"};

std::string BandText(const BandState& b) {
  return std::to_string(b.lowMHz) + " - " + std::to_string(b.highMHz) + " MHz";
}

// What a features field shows (as `vl614 show` does).
std::string FeatureText(const FieldDef& f, const FieldValue& v, Language language) {
  switch (f.codec) {
    case FieldCodec::CheckBit:
    case FieldCodec::StunCheck: return Format(v.checked ? MessageId::On : MessageId::Off, language);
    case FieldCodec::Code:
    case FieldCodec::PrintedOnly: return v.text;
    default: break;
  }
  const auto entries = FieldEntries(f.id, language);
  // An index outside the field's list, such as an unset byte, is shown as "no selection".
  if (v.index < 0 || v.index >= static_cast<int>(entries.size())) return Format(MessageId::CompareNoSelection, language);
  return entries[static_cast<std::size_t>(v.index)];
}

std::string Entry(const std::vector<std::string>& entries, int index, Language language) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return Format(MessageId::CompareNoSelection, language);
  return entries[static_cast<std::size_t>(index)];
}

std::vector<std::pair<FieldId, std::string>> ScanTexts(const RadioImage& image, Language language) {
  const ScanValues v = ReadScanInfo(image);
  return {{FieldId::Priority, Entry(PriorityEntries(language), v.priority, language)},
          {FieldId::PriorityChannel, v.priorityChannel},
          {FieldId::LookBackA, FormatLookBack(v.lookBackA)},
          {FieldId::LookBackB, FormatLookBack(v.lookBackB)},
          {FieldId::Revert, Entry(RevertEntries(v.priority, language), v.revert, language)},
          {FieldId::DropoutDelay, std::to_string(v.dropoutDelay)},
          {FieldId::TxDwell, std::to_string(v.txDwell)}};
}

std::string PasswordState(const RadioImage& image, std::size_t at, Language language) {
  return Format(PasswordIsSet(image[at]) ? MessageId::ComparePasswordSet : MessageId::ComparePasswordNotSet, language);
}

}  // namespace

std::vector<FieldDifference> CompareImages(const RadioImage& a, const RadioImage& b, Language language,
                                           std::size_t rows) {
  // For example, rows = 0 gives a limit of 0, so the second image becomes a copy of the first and
  // nothing is reported.
  const std::size_t limit = rows * kRowSize;
  // The second image with the bytes beyond the compared rows taken from the
  // first, so only what is compared can differ.
  RadioImage second = b;
  for (std::size_t i = limit; i < kImageSize; ++i) second[i] = a[i];

  std::vector<FieldDifference> out;
  // Which shown value each byte belongs to (0: none), and which of those
  // values were reported: a byte that differs without its value showing it
  // (bits no control shows, spare bytes) is reported as a byte.
  std::array<int, kImageSize> owner{};
  // Slot 0 stands for "no value" and is never marked, so a differing byte that no value covers
  // always reaches the byte loop.
  std::vector<bool> reported(1, false);
  // Opens a new slot and gives it the bytes; a later claim on the same byte replaces the earlier
  // one. The width is clipped at the end of the image.
  auto own = [&](std::size_t offset, std::size_t width) {
    reported.push_back(false);
    for (std::size_t i = 0; i < width && offset + i < kImageSize; ++i)
      owner[offset + i] = static_cast<int>(reported.size() - 1);
    return reported.size() - 1;
  };
  auto add = [&](std::size_t who, FieldDifference d) {
    reported[who] = true;
    out.push_back(std::move(d));
  };

  // Band.
  ChannelTable ta, tb;
  BandState ba, bb;
  DecodeImage(a, language, ta, ba);
  // The merged copy is decoded, not `b`, so channels beyond `rows` decode the same on both sides.
  DecodeImage(second, language, tb, bb);
  const std::size_t band = own(map::kBandEdges, 3);
  if (ba.lowMHz != bb.lowMHz || ba.highMHz != bb.highMHz)
    add(band, {"band", Format(MessageId::CompareBand, language), BandText(ba), BandText(bb)});

  // Channels, and the scan flags kept apart from their records.
  const auto& titles = ColumnTitles(language);
  // The scan-add bits live in a separate pair of bytes, so a Scan Add difference marks those bytes
  // instead of the channel record.
  const std::size_t scanFlags = own(map::kScanAddLow, 2);
  for (int n = 1; n <= kTableRows; ++n) {
    // Any other column difference marks the whole record, so its other differing bytes are not
    // also listed one by one. A key looks like "channel.12.tx".
    const std::size_t record = own(map::ChannelOffset(n), kRowSize);
    for (int c = 1; c <= kTableCols; ++c) {
      if (ta.at(n, c) == tb.at(n, c)) continue;
      add(c == kColScanAdd ? scanFlags : record,
          {"channel." + std::to_string(n) + "." + kColumnKeys[c],
           std::string(titles[0]) + " " + std::to_string(n) + " " + titles[static_cast<std::size_t>(c)], ta.at(n, c),
           tb.at(n, c)});
    }
  }

  // Optional features and scan settings.
  const FeatureValues fa = ReadFeatures(a, language), fb = ReadFeatures(second, language);
  const auto sa = ScanTexts(a, language), sb = ScanTexts(second, language);
  for (const FieldDef& f : Fields()) {
    // Every field claims its bytes whether or not it differs, so a difference hidden inside a
    // field's bytes is covered only if that field is reported.
    const std::size_t who = own(f.offset, f.width);
    std::string x, y;
    if (f.group == FieldGroup::Features) {
      x = FeatureText(f, fa[f.id], language);
      y = FeatureText(f, fb[f.id], language);
    } else {
      // Scan fields are matched by id; a scan field with no entry in ScanTexts keeps both texts
      // empty and is never reported.
      for (std::size_t i = 0; i < sa.size(); ++i)
        if (sa[i].first == f.id) x = sa[i].second, y = sb[i].second;
    }
    if (x != y)
      add(who, {std::string(f.group == FieldGroup::Features ? "features." : "scan.") + f.key,
                f.Label(language), x, y});
  }

  // Passwords: set or not, and whether a set one changed; never the digits.
  const struct {
    const char* key;
    MessageId label;
    std::size_t at;
  } passwords[] = {{"password.admin", MessageId::CompareAdminPassword, map::kAdminPassword},
                   {"password.user", MessageId::ComparePasswordUser, map::kUserPassword}};
  for (const auto& p : passwords) {
    const std::size_t who = own(p.at, 3);
    const std::string x = PasswordState(a, p.at, language), y = PasswordState(second, p.at, language);
    const auto at = static_cast<std::ptrdiff_t>(p.at);
    // A change is reported only when both passwords are set and their three bytes differ. The
    // second column then says "changed" instead of showing the digits.
    const bool changed = PasswordIsSet(a[p.at]) && PasswordIsSet(second[p.at]) &&
                         !std::equal(a.begin() + at, a.begin() + at + 3, second.begin() + at);
    if (x != y || changed)
      add(who, {p.key, Format(p.label, language), x, changed ? Format(MessageId::ComparePasswordChanged, language) : y});
  }

  // Any other difference, byte by byte.
  for (std::size_t i = 0; i < limit; ++i) {
    // Bytes that differ but belong to a reported value are skipped; the others are keyed by
    // offset, for example "byte.0x1A5", with both byte values in hex.
    if (a[i] == second[i] || reported[static_cast<std::size_t>(owner[i])]) continue;
    char key[32], first[8], other[8];
    std::snprintf(key, sizeof key, "0x%03zX", i);
    std::snprintf(first, sizeof first, "0x%02X", a[i]);
    std::snprintf(other, sizeof other, "0x%02X", second[i]);
    out.push_back({std::string("byte.") + key, Format(MessageId::CompareAddress, language, {key}), first, other});
  }
  return out;
}

std::string DifferenceLine(const FieldDifference& d, Language language) {
  // An empty value on either side is shown as the Empty text, not as a blank.
  const std::string empty = Format(MessageId::Empty, language);
  return Format(MessageId::CompareLine, language,
                {d.label, d.first.empty() ? empty : d.first, d.second.empty() ? empty : d.second});
}

}  // namespace vl614
