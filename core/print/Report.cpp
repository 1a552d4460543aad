/*
 * Builds the printed report page by page. BuildReport starts from StartReport, then calls
 * BuildPage for each page number. BuildPage draws the shared frame and footer and hands page 1 to
 * OptionsPage and later pages to ChannelPage. Channel pages take RowsInUse in slices of
 * kChannelsPerPage, so the page count and the rows each page shows come from the same list.
 * Positions are in u, a 66th of the printable width, and in multiples of the header and body line
 * heights.
 */
#include "print/Report.h"

#include <cstdio>

#include "messages/Messages.h"
#include "model/Features.h"

namespace vl614::print {
namespace {

constexpr int kChannelsPerPage = 7;

std::string Say(const ReportSource& src, MessageId id) { return std::string(Text(id, src.language)); }

std::string PageNumberText(int page, int pageCount) {
  char buf[64];
  // The page line is in English whatever the report's language.
  std::snprintf(buf, sizeof buf, "Page %d of %d", page, pageCount);
  return buf;
}

void AddText(Page& page, Font font, int x, int y, std::string text) {
  page.texts.push_back({font, x, y, std::move(text)});
}

void OptionsPage(Page& out, const ReportSource& src, int u, const LineHeights& lines) {
  const int L = lines.header, L2 = lines.body;
  AddText(out, Font::Header, 6 * u, -L, Say(src, MessageId::ReportOption));
  AddText(out, Font::Body, 6 * u, -4 * L2, Say(src, MessageId::ReportFunction));
  // Without an image, the features page carries only its two headings.
  if (!src.image) return;
  int k = 5;
  // Feature lines start five body lines down and step down one body line each, with the label at
  // 9u and the value at 35u.
  for (const PrintedFeature& line : PrintedFeatures(*src.image, src.language)) {
    AddText(out, Font::Body, 9 * u, -k * L2, line.label);
    AddText(out, Font::Body, 35 * u, -k * L2, line.value);
    ++k;
  }
}

void ChannelPage(Page& out, const ReportSource& src, int u, const LineHeights& lines, int page) {
  const int L = lines.header, L2 = lines.body;
  AddText(out, Font::Header, 6 * u, -L, Say(src, MessageId::ReportChannel));
  if (!src.table) return;
  const ChannelTable& table = *src.table;
  const std::vector<int> rows = RowsInUse(table);
  // Page 2 shows rows-in-use indexes 0 to 6 and page 3 shows 7 to 13; a page past the end of the
  // list shows no blocks.
  const std::size_t first = static_cast<std::size_t>(kChannelsPerPage) * static_cast<std::size_t>(page - 2);
  for (int j = 0; j < kChannelsPerPage; ++j) {
    const std::size_t index = first + static_cast<std::size_t>(j);
    if (index >= rows.size()) break;
    const int row = rows[index];
    // Blocks are 5.7 body lines apart; the product is truncated.
    const int s = j * 57 * L2 / 10;
    auto y = [&](int line) { return -(3 + line) * L2 - s; };
    AddText(out, Font::Body, 4 * u, y(1), Format(MessageId::ReportChannelNumber, src.language, {std::to_string(row)}));
    const struct {
      MessageId label;
      int col;
      MessageId label2;
      int col2;
    } lineTexts[] = {
        {MessageId::ReportRx, kColRx, MessageId::ReportTx, kColTx},
        {MessageId::ReportDecode, kColDecode, MessageId::ReportEncode, kColEncode},
        {MessageId::ReportPower, kColPower, MessageId::ReportScan, kColScanAdd},
        {MessageId::ReportLock, kColBusyLock, MessageId::ReportWidth, kColWidth},
    };
    int line = 2;
    for (const auto& t : lineTexts) {
      AddText(out, Font::Body, 5 * u, y(line), Say(src, t.label));
      AddText(out, Font::Body, 22 * u, y(line), table.at(row, t.col));
      AddText(out, Font::Body, 36 * u, y(line), Say(src, t.label2));
      AddText(out, Font::Body, 55 * u, y(line), table.at(row, t.col2));
      ++line;
    }
  }
}

}  // namespace

std::vector<int> RowsInUse(const ChannelTable& table) {
  std::vector<int> rows;
  for (int row = 1; row <= kTableRows; ++row)
    if (!table.at(row, kColRx).empty()) rows.push_back(row);
  return rows;
}

int CountChannelPages(const ChannelTable& table) {
  const int n = static_cast<int>(RowsInUse(table).size());
  // Rounds up: 8 rows in use give (8 + 6) / 7 = 2 pages, and no rows give 0.
  return (n + kChannelsPerPage - 1) / kChannelsPerPage;
}

// The features page is always counted, so the total is at least 1.
int PageCount(const ChannelTable& table) { return CountChannelPages(table) + 1; }

Page BuildPage(const ReportSource& source, const PageArea& area, const LineHeights& lines, int page,
               int pageCount) {
  Page out;
  const int u = area.width / 66;
  const int L = lines.header;
  // The frame: two rules under the heading and one above the footer.
  for (int y : {-2 * L - 50, -2 * L - 120, -(36 * L) + L / 2}) out.rules.push_back({5 * u, y, 60 * u, y});

  // Any page number other than 1 is drawn as a channel page.
  if (page == 1)
    OptionsPage(out, source, u, lines);
  else
    ChannelPage(out, source, u, lines, page);

  // The footer, in the body font.
  const int footerY = -36 * L;
  AddText(out, Font::Body, 10 * u, footerY, source.copyrightsOwner);
  AddText(out, Font::Body, 45 * u, footerY, PageNumberText(page, pageCount));
  return out;
}

Report StartReport(const PageArea& area, const LineHeights& lines) {
  Report report;
  report.area = area;
  report.headerFont = HeaderFont(area);
  report.bodyFont = BodyFont(area);
  report.lines = lines;
  return report;
}

Report BuildReport(const ReportSource& source, const PageArea& area, const LineHeights& lines) {
  Report report = StartReport(area, lines);
  // With no table, only the features page is built, and its footer reads "Page 1 of 1".
  const int count = source.table ? PageCount(*source.table) : 1;
  for (int p = 1; p <= count; ++p) report.pages.push_back(BuildPage(source, area, lines, p, count));
  return report;
}

}  // namespace vl614::print
