/*
 * Moves optional-feature fields between a memory image and the dialog's values through the field
 * table. It converts ID and Stun code texts between UTF-8 and GBK with iconv, and builds the
 * printed features page. ReadFeatures fills a value for every field of the features group, while
 * WriteFeatures writes only the fields of FeatureControls, in that list's order. CodeForField
 * relies on CodeBytes and the ID Code width, and CodeFits and CodeRefusal use its result. The only
 * shared state is the static control list.
 */
#include "model/Features.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "messages/Messages.h"

namespace vl614 {

const std::vector<FieldId>& FeatureControls() {
  static const std::vector<FieldId> order = {
      FieldId::TimeOutTimer, FieldId::TotPreAlert,  FieldId::SquelchLevel, FieldId::Beep,
      FieldId::Vox,          FieldId::VoxGainLevel, FieldId::VoxDelayTime, FieldId::BatterySaver,
      FieldId::VoiceAnnunciation, FieldId::IdCode,  FieldId::StunCode,     FieldId::PttId,
      FieldId::RemoveStunCode};
  return order;
}

FeatureValues ReadFeatures(const RadioImage& image, Language language) {
  FeatureValues v;
  // Values are indexed by FieldId; entries for fields outside the features group stay
  // default-constructed.
  for (const FieldDef& f : Fields())
    if (f.group == FieldGroup::Features) v[f.id] = ReadField(image, f.id, language);
  return v;
}

void WriteFeatures(RadioImage& image, const FeatureValues& v) {
  // A features field that is not in FeatureControls is read but never written back.
  for (FieldId id : FeatureControls()) WriteField(image, id, v[id]);
}

namespace {

enum class Converted { Whole, Bad, NoConverter };

// Converts with iconv. A sequence that cannot be converted ends the
// conversion (Bad), unless `replace` is given: it then stands for each bad
// input byte and the conversion goes on.
Converted Convert(const char* to, const char* from, const std::string& in, std::string& out, const char* replace) {
  out.clear();
  iconv_t cd = iconv_open(to, from);
  // iconv_open signals an unsupported pair by returning (iconv_t)-1.
  if (cd == reinterpret_cast<iconv_t>(-1)) return Converted::NoConverter;
  // The descriptor is closed on every return path, including the early Bad return.
  struct Closer {
    iconv_t cd;
    ~Closer() { iconv_close(cd); }
  } closer{cd};
  // The input is copied because iconv advances a non-const char pointer.
  std::vector<char> buf(in.begin(), in.end());
  char* inPtr = buf.data();
  std::size_t inLeft = buf.size();
  while (inLeft > 0) {
    char chunk[64];
    char* outPtr = chunk;
    std::size_t outLeft = sizeof chunk;
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    // Whatever iconv produced is appended before its result is checked. A full 64-byte chunk
    // (E2BIG) then simply loops for another chunk.
    out.append(chunk, static_cast<std::size_t>(outPtr - chunk));
    if (rc != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // Any other failure, an invalid or truncated sequence, either ends the conversion or, with
    // `replace`, skips exactly one input byte.
    if (!replace) return Converted::Bad;
    out += replace;
    ++inPtr;
    --inLeft;
    // Resets the shift state so conversion restarts cleanly after the skipped byte.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return Converted::Whole;
}

}  // namespace

std::string CodeText(const std::string& bytes) {
  static const char kUnreadable[] = "\xEF\xBF\xBD";  // U+FFFD
  std::string out;
  if (Convert("UTF-8", "GBK", bytes, out, kUnreadable) == Converted::NoConverter) {
    // No converter at all: ASCII as it is, anything else unreadable.
    out.clear();
    for (char c : bytes) out += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : kUnreadable;
  }
  return out;
}

bool CodeBytes(const std::string& utf8, std::string& bytes) {
  // Pure ASCII is stored unchanged and needs no converter, since GBK keeps those bytes as they
  // are.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    bytes = utf8;
    return true;
  }
  // With no replacement, one character without a GBK form fails the whole text, and so does a
  // missing converter.
  return Convert("GBK", "UTF-8", utf8, bytes, nullptr) == Converted::Whole;
}

// The width comes from the ID Code field and serves for the Stun Code check too.
std::size_t CodeWidth() { return Field(FieldId::IdCode).width; }

bool CodeFits(const std::string& utf8) {
  std::string bytes;
  return CodeForField(utf8, bytes) == CodeCheck::Fits;
}

CodeCheck CodeForField(const std::string& utf8, std::string& bytes) {
  if (!CodeBytes(utf8, bytes)) return CodeCheck::NotGbk;
  // The limit counts stored bytes, not characters. Four Chinese characters are 8 GBK bytes and
  // give TooLong where ASCII text of the same length would fit.
  return bytes.size() <= CodeWidth() ? CodeCheck::Fits : CodeCheck::TooLong;
}

std::string CodeRefusal(CodeCheck check, const std::string& bytes, Language language) {
  switch (check) {
    case CodeCheck::Fits: return "";
    case CodeCheck::NotGbk: return std::string(Text(MessageId::CodeNotGbk, language));
    case CodeCheck::TooLong:
      return Format(MessageId::CodeTooLong, language, {std::to_string(CodeWidth()), std::to_string(bytes.size())});
  }
  return "";
}

std::vector<PrintedFeature> PrintedFeatures(const RadioImage& image, Language language) {
  std::vector<const FieldDef*> printed;
  for (const FieldDef& f : Fields())
    if (f.print.form != PrintForm::None) printed.push_back(&f);
  // Printed fields are ordered by their print line number, not by their place in the field table.
  std::sort(printed.begin(), printed.end(),
            [](const FieldDef* a, const FieldDef* b) { return a->print.line < b->print.line; });
  std::vector<PrintedFeature> out;
  for (const FieldDef* f : printed)
    out.push_back({f->print.Label(language), PrintedValue(image, f->id, language)});
  return out;
}

}  // namespace vl614
