// Draws the pages of a printed report (built by the core in twips) with
// QPainter on any paged device: a printer, the print preview, a PDF file.
// Needs Qt GUI only, so the vl614 tool's PDF plug-in shares it.
#pragma once
#include <QFont>
#include <QString>
#include <functional>

#include "print/Report.h"

class QPageLayout;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace report {

// The device's printable area in twips: its size in device pixels times
// 1440, divided by its resolution (integer division).
vl614::print::PageArea PrintableArea(const QPaintDevice& device);

// The font asked for, sized in the device's pixels. Its average character
// width is brought to the one asked for by stretching the face.
QFont DeviceFont(const vl614::print::FontRequest& request, const QPaintDevice& device);

// The line heights (cell plus leading, twips) of the header and body fonts
// of `area` as the device's fonts report them.
vl614::print::LineHeights MeasureLines(const vl614::print::PageArea& area, const QPaintDevice& device);

// Draws one page on a painter that is active on `device`.
void DrawPage(QPainter& painter, const QPaintDevice& device, const vl614::print::Report& report,
              const vl614::print::Page& page);

// Draws every page of the report, a new device page before each but the
// first. The painter must be active on `device`. Pages outside
// [fromPage, toPage] (1-based; 0 for no limit) are skipped.
void DrawReport(QPainter& painter, QPagedPaintDevice& device, const vl614::print::Report& report,
                int fromPage = 0, int toPage = 0);

// Builds the report for a device's printable area and font line heights.
using ReportBuilder =
    std::function<vl614::print::Report(const vl614::print::PageArea&, const vl614::print::LineHeights&)>;

// Writes the report as a PDF file with the page layout (paper, margins) of
// `layout`. The file is replaced only when complete. False with `error` set
// when it cannot be written (in `language`); `pages` gets the page count.
bool WritePdf(const QString& path, const QPageLayout& layout, const QString& title, const ReportBuilder& build,
              QString* error, int* pages = nullptr, vl614::Language language = vl614::Language::English);

}  // namespace report
