// Optional features: what the dialog shows for an image and what its OK
// stores, and the lines of the printed features page. Every field's place
// and encoding comes from the field table.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "messages/Language.h"
#include "model/FieldTable.h"
#include "model/RadioImage.h"

namespace vl614 {

// The fields the Optional Features dialog has a control for, in the order
// its OK stores them.
const std::vector<FieldId>& FeatureControls();

// One value per field (only those of the features group are used).
struct FeatureValues {
  std::array<FieldValue, kFieldCount> values{};
  FieldValue& operator[](FieldId id) { return values[static_cast<std::size_t>(id)]; }
  const FieldValue& operator[](FieldId id) const { return values[static_cast<std::size_t>(id)]; }
};

// Opening: every features field as the dialog (or `vl614 show`) shows it.
FeatureValues ReadFeatures(const RadioImage& image, Language language = Language::English);
// OK: stores every control's value. A list without a selection leaves its
// field as it was, except Vox Gain Level and Vox Delay Time, which store 0.
// Codes longer than six bytes are cut to six.
void WriteFeatures(RadioImage& image, const FeatureValues& values);

// ID Code and Stun Code keep their text as bytes (six at most, zero-filled).
// The program stores text as GBK, the code page the radio's Windows
// programming software writes on a Chinese system: a code holds six ASCII
// characters or three Chinese ones, and a character is never cut in half.
//
// The stored bytes as text to show (UTF-8); bytes that are not GBK show as
// U+FFFD.
std::string CodeText(const std::string& bytes);
// Text (UTF-8) as the bytes to store; false when a character has no GBK
// form. The length is not checked here (see CodeFits).
bool CodeBytes(const std::string& utf8, std::string& bytes);
// True when the text can be stored whole in a code field.
bool CodeFits(const std::string& utf8);
// A code as it enters the image, whichever way it comes (`vl614 set`, an
// ID code list, consecutive codes, the several-radios dialog): the text
// (UTF-8) as the bytes to store (GBK), checked to fit whole.
enum class CodeCheck { Fits, NotGbk, TooLong };
CodeCheck CodeForField(const std::string& utf8, std::string& bytes);
// Why a code was refused, to follow the code in a message: "holds a
// character the radio cannot store ..." or "is too long: ...".
std::string CodeRefusal(CodeCheck check, const std::string& bytes, Language language = Language::English);
// Bytes a code field holds.
std::size_t CodeWidth();

// Texts of the printed features page, one per line, "label" and "value".
struct PrintedFeature {
  std::string label;
  std::string value;
};
std::vector<PrintedFeature> PrintedFeatures(const RadioImage& image, Language language);

}  // namespace vl614
