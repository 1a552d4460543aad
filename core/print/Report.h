// The printed report of a document, as pages of positioned texts and rules:
// page 1 lists the optional features, the following pages the channels in
// use, seven to a page. Everything is worked out here, without a font engine
// or a printer; a renderer only draws the list (the desktop program on a
// printer, in the preview and in PDF; the vl614 tool into a PDF file).
//
// Units are twips (1/1440 inch) with the y axis pointing up: the origin is
// the top-left corner of the printable area and lines further down the page
// have more negative y. A text's point is the top-left corner of its
// character cell (its top is the font's ascent above the baseline).
//
// The types below are header-only on purpose: the vl614 tool hands a built
// report to its PDF plug-in, which does not link the core.
#pragma once
#include <string>
#include <vector>

#include "messages/Language.h"
#include "model/ChannelCodec.h"
#include "model/RadioImage.h"

namespace vl614::print {

// Size of the printable area, twips.
struct PageArea {
  int width = 0;   // W
  int height = 0;  // H
};

// A font as asked of the renderer: the face, its character height (the em
// size, not the cell height) and average character width in twips, weight
// 400 (normal), no italic, underline or strike-out, pitch-and-family 48
// (only a hint: the face name decides).
struct FontRequest {
  std::string face = "Times New Roman";
  int height = 0;
  int width = 0;
  int weight = 400;
  int pitchAndFamily = 48;
  bool operator==(const FontRequest&) const = default;
};

// The header font: H / 45 high, W / 66 wide.
inline FontRequest HeaderFont(const PageArea& area) {
  FontRequest f;
  f.height = area.height / 45;
  f.width = area.width / 66;
  return f;
}

// The body font: 0.8 of the header font, each product truncated.
inline FontRequest BodyFont(const PageArea& area) {
  FontRequest f = HeaderFont(area);
  f.height = f.height * 4 / 5;
  f.width = f.width * 4 / 5;
  return f;
}

// Line heights (character cell plus external leading) of the two fonts as
// the output device reports them, twips.
struct LineHeights {
  int header = 0;  // L
  int body = 0;    // L2
};

// A deterministic stand-in for a font engine (tests, and callers that have
// none): 1.15 times the character height, the line spacing of a Times-like
// face.
inline int DefaultLineHeight(int fontHeight) { return fontHeight * 23 / 20; }
inline LineHeights DefaultLineHeights(const PageArea& area) {
  return {DefaultLineHeight(HeaderFont(area).height), DefaultLineHeight(BodyFont(area).height)};
}

enum class Font { Header, Body };

struct TextItem {
  Font font = Font::Body;
  int x = 0;
  int y = 0;
  std::string text;  // UTF-8
  bool operator==(const TextItem&) const = default;
};

// A straight line from (x1, y1) to (x2, y2).
struct Rule {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Rule&) const = default;
};

struct Page {
  std::vector<Rule> rules;
  std::vector<TextItem> texts;  // in drawing order
};

// A whole report: the fonts its texts use and its pages.
struct Report {
  PageArea area;
  FontRequest headerFont;
  FontRequest bodyFont;
  LineHeights lines;
  std::vector<Page> pages;
};

// A report without pages yet: the area, its fonts and the line heights.
Report StartReport(const PageArea& area, const LineHeights& lines);

// What the report is made of.
struct ReportSource {
  const RadioImage* image = nullptr;   // the features page reads it
  const ChannelTable* table = nullptr; // channel values are the table's texts
  Language language = Language::English;                // language of the labels
  std::string copyrightsOwner;         // footer text (UTF-8)
};

// Rows whose Rx cell is not empty, in row order.
std::vector<int> RowsInUse(const ChannelTable& table);
// Number of channel pages: 0 to 3.
int CountChannelPages(const ChannelTable& table);
// Features page plus channel pages.
int PageCount(const ChannelTable& table);

// Page `page` (1-based) of `pageCount`. Page 1 is the features page; any
// later page lists its seven channels in use (a page past the last channel
// has frame and footer only).
Page BuildPage(const ReportSource& source, const PageArea& area, const LineHeights& lines, int page,
               int pageCount);

// Every page, with the fonts of `area`.
Report BuildReport(const ReportSource& source, const PageArea& area, const LineHeights& lines);

}  // namespace vl614::print
