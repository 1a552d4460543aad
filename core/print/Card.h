// The channel card: one page that says what each of the 16 knob positions
// is (label, Rx and Tx frequency, tones, power and W/N), with the document's
// name and the date, in the page model of the printed report (Report.h:
// twips, y pointing up, header and body fonts). A position without a channel
// reads "(empty)".
#pragma once
#include <array>
#include <ctime>
#include <string>

#include "messages/Language.h"
#include "model/ChannelCodec.h"
#include "model/ChannelLabels.h"
#include "print/Report.h"

namespace vl614::print {

struct CardSource {
  const ChannelTable* table = nullptr;  // the channel values are the table's texts
  // A label per knob position (may be empty); none: no labels.
  const ChannelLabels* labels = nullptr;
  Language language = Language::English;
  std::string documentName;  // UTF-8
  std::string date;          // as CardDate gives it
};

// The date on a card: "YYYY-MM-DD" of `when` in local time.
std::string CardDate(std::time_t when);

// The most characters of a label the card's column shows; a longer label is
// cut and ends in "...". (A wide character, CJK, counts two.)
inline constexpr int kCardLabelWidth = 12;

// The one page of the card, with the fonts of `area`.
Report BuildCard(const CardSource& source, const PageArea& area, const LineHeights& lines);

}  // namespace vl614::print
