/*
 * Lays out the one-page channel card as positioned texts and rules, starting from the report's
 * page model through StartReport. Positions are in u, a 66th of the printable width. Rows step
 * down by one and a half body lines below a title row, and labels are shortened by FitLabel before
 * they are placed.
 */
#include "print/Card.h"

#include "messages/Messages.h"
#include "settings/IniFile.h"

namespace vl614::print {
namespace {

// Columns, in u (a 66th of the printable width): CH, label, Rx, Tx, the two
// tones, power, W/N.
constexpr int kColumnX[] = {0, 5, 15, 25, 35, 44, 53, 59};

// `label` cut to kCardLabelWidth columns (a character of three or four UTF-8
// bytes, CJK, takes two), ending in "…" when cut.
std::string FitLabel(const std::string& label) {
  // cutAt holds the byte offset of the first character that pushes the width past kCardLabelWidth
  // - 1, leaving one column for the ellipsis. With 14 ASCII letters it is 11, giving 11 letters
  // plus "…"; with seven CJK characters it is 15, giving five of them (10 columns) plus "…".
  std::size_t cutAt = std::string::npos;
  int width = 0;
  for (std::size_t i = 0; i < label.size();) {
    std::size_t len = Utf8SequenceLength(label, i);
    if (len == 0) len = 1;  // a stray byte counts as one column
    width += len >= 3 ? 2 : 1;
    if (width > kCardLabelWidth - 1 && cutAt == std::string::npos) cutAt = i;
    i += len;
  }
  // A label of exactly 12 columns, such as six CJK characters, is kept whole.
  if (width <= kCardLabelWidth) return label;
  return label.substr(0, cutAt) + "\xE2\x80\xA6";
}

}  // namespace

std::string CardDate(std::time_t when) {
  std::tm local{};
  // A time that cannot be converted gives an empty date, which add() then leaves off the page.
  if (!::localtime_r(&when, &local)) return {};
  char buf[32];
  if (std::strftime(buf, sizeof buf, "%Y-%m-%d", &local) == 0) return {};
  return buf;
}

Report BuildCard(const CardSource& source, const PageArea& area, const LineHeights& lines) {
  Report report = StartReport(area, lines);
  Page page;
  // With a printable width of 10800 twips, u is 163; the integer division drops the remainder.
  const int u = area.width / 66;
  const int L = lines.header, L2 = lines.body;
  const Language language = source.language;
  auto say = [language](MessageId id) { return std::string(Text(id, language)); };
  auto add = [&page](Font font, int x, int y, std::string text) {
    // Empty texts are dropped, so a missing name, date or label leaves no item on the page.
    if (!text.empty()) page.texts.push_back({font, x, y, std::move(text)});
  };
  auto rule = [&page, u](int y) { page.rules.push_back({0, y, 66 * u, y}); };

  add(Font::Header, 0, 0, say(MessageId::CardTitle));
  add(Font::Body, 0, -L - L2 / 2, Format(MessageId::CardDocument, language, {source.documentName}));
  add(Font::Body, 49 * u, -L - L2 / 2, Format(MessageId::CardDate, language, {source.date}));

  // Column titles between two rules, then one line per knob position.
  const int titlesY = -L - 2 * L2 - L2 / 2;
  // The titles sit two and a half body lines below the date line, and this rule lies a third of a
  // body line above them.
  rule(titlesY + L2 / 3);
  const MessageId titles[] = {MessageId::ColumnChannel, MessageId::ColumnLabel, MessageId::CardRx,
                              MessageId::CardTx,        MessageId::CardRxTone,  MessageId::CardTxTone,
                              MessageId::ColumnPower,   MessageId::ColumnWidth};
  for (std::size_t c = 0; c < std::size(titles); ++c) add(Font::Body, kColumnX[c] * u, titlesY, say(titles[c]));
  // Each knob row takes one and a half body lines. Each rule below a row is drawn a third of a
  // body line above the next row's text line.
  const int rowHeight = L2 * 3 / 2;
  rule(titlesY - rowHeight + L2 / 3);

  const int cellCols[] = {kColRx, kColTx, kColDecode, kColEncode, kColPower, kColWidth};
  for (int row = 1; row <= kTableRows; ++row) {
    const int y = titlesY - row * rowHeight;
    add(Font::Body, kColumnX[0] * u, y, std::to_string(row));
    if (source.labels) add(Font::Body, kColumnX[1] * u, y, FitLabel((*source.labels)[static_cast<std::size_t>(row - 1)]));
    // A position counts as in use only when its Rx text is not empty, the same test RowsInUse
    // applies in the report.
    const bool inUse = source.table && !source.table->at(row, kColRx).empty();
    if (!inUse) {
      // An unused position shows the Empty message under Rx; its label, if any, is still printed.
      add(Font::Body, kColumnX[2] * u, y, say(MessageId::Empty));
    } else {
      // cellCols lines up with kColumnX from index 2, so Rx, Tx, the two tones, power and width
      // fill the columns after CH and label.
      for (std::size_t c = 0; c < std::size(cellCols); ++c)
        add(Font::Body, kColumnX[c + 2] * u, y, source.table->at(row, cellCols[c]));
    }
    rule(y - rowHeight + L2 / 3);
  }
  report.pages.push_back(std::move(page));
  return report;
}

}  // namespace vl614::print
