#include "print/ReportPainter.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>

#include "platform/AtomicFile.h"

namespace report {
namespace {

// Device pixels per twip, across and down.
double ScaleX(const QPaintDevice& device) { return std::max(1, device.logicalDpiX()) / 1440.0; }
double ScaleY(const QPaintDevice& device) { return std::max(1, device.logicalDpiY()) / 1440.0; }

// The average character width a font's width is asked in: the classic
// weighted average of the lower-case letters and the space (per thousand of
// English text). Fonts with newer tables report an average over all their
// glyphs instead, which would make a metric-compatible face come out
// narrower than the face it stands in for.
double AverageCharWidth(const QFontMetricsF& metrics) {
  static const int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                   56, 17, 4,  49, 56,  71, 31, 10, 18, 3,  18, 2, 166};
  double sum = 0;
  for (int i = 0; i < 26; ++i) sum += kWeights[i] * metrics.horizontalAdvance(QChar(static_cast<char16_t>(u'a' + i)));
  sum += kWeights[26] * metrics.horizontalAdvance(QChar(u' '));
  return sum / 1000.0;
}

}  // namespace

vl614::print::PageArea PrintableArea(const QPaintDevice& device) {
  return {device.width() * 1440 / std::max(1, device.logicalDpiX()),
          device.height() * 1440 / std::max(1, device.logicalDpiY())};
}

QFont DeviceFont(const vl614::print::FontRequest& request, const QPaintDevice& device) {
  QFont font(QString::fromStdString(request.face));
  // Where the face itself is missing, a serif stands in (on Linux the
  // metric-compatible Liberation Serif, through fontconfig's aliases).
  // Chinese text comes from the system's fallback for the script.
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(std::max(1, static_cast<int>(request.height * ScaleY(device) + 0.5)));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(request.weight, 100, 900)));
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  if (request.width > 0) {
    const double natural = AverageCharWidth(QFontMetricsF(font, &device));
    const double wanted = request.width * ScaleX(device);
    if (natural > 0) font.setStretch(std::clamp(static_cast<int>(100.0 * wanted / natural + 0.5), 1, 4000));
  }
  return font;
}

vl614::print::LineHeights MeasureLines(const vl614::print::PageArea& area, const QPaintDevice& device) {
  auto lineHeight = [&](const vl614::print::FontRequest& request) {
    const QFontMetricsF metrics(DeviceFont(request, device), &device);
    return static_cast<int>(metrics.lineSpacing() / ScaleY(device) + 0.5);
  };
  return {lineHeight(vl614::print::HeaderFont(area)), lineHeight(vl614::print::BodyFont(area))};
}

void DrawPage(QPainter& painter, const QPaintDevice& device, const vl614::print::Report& report,
              const vl614::print::Page& page) {
  const double sx = ScaleX(device), sy = ScaleY(device);
  painter.save();
  // The thinnest line the device draws, as a printer's default pen.
  painter.setPen(QPen(Qt::black, 0));
  for (const vl614::print::Rule& rule : page.rules)
    painter.drawLine(QPointF(rule.x1 * sx, -rule.y1 * sy), QPointF(rule.x2 * sx, -rule.y2 * sy));

  const QFont header = DeviceFont(report.headerFont, device);
  const QFont body = DeviceFont(report.bodyFont, device);
  const double headerAscent = QFontMetricsF(header, &device).ascent();
  const double bodyAscent = QFontMetricsF(body, &device).ascent();
  for (const vl614::print::TextItem& item : page.texts) {
    if (item.text.empty()) continue;
    const bool isHeader = item.font == vl614::print::Font::Header;
    painter.setFont(isHeader ? header : body);
    // The item's point is the top of its character cell; Qt draws from the
    // baseline.
    painter.drawText(QPointF(item.x * sx, -item.y * sy + (isHeader ? headerAscent : bodyAscent)),
                     QString::fromStdString(item.text));
  }
  painter.restore();
}

void DrawReport(QPainter& painter, QPagedPaintDevice& device, const vl614::print::Report& report, int fromPage,
                int toPage) {
  bool first = true;
  for (std::size_t i = 0; i < report.pages.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if ((fromPage > 0 && number < fromPage) || (toPage > 0 && number > toPage)) continue;
    if (!first) device.newPage();
    first = false;
    DrawPage(painter, device, report, report.pages[i]);
  }
}

bool WritePdf(const QString& path, const QPageLayout& layout, const QString& title, const ReportBuilder& build,
              QString* error, int* pages, vl614::Language language) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  // The file follows the rules of every file the programs write (a symbolic
  // link is written through, a special or read-only file is refused, the
  // mode is kept, a failure leaves the old file as it was): the pages are
  // drawn into memory and written with AtomicWriteFile.
  const std::string target = QFile::encodeName(path).toStdString();
  std::string why;
  if (!vl614::CheckWritable(target, why, language)) return fail(QString::fromStdString(why));
  QByteArray bytes;
  int count = 0;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("VARNO"));
    writer.setTitle(title);
    writer.setResolution(1200);
    writer.setPageLayout(layout);
    const vl614::print::PageArea area = PrintableArea(writer);
    const vl614::print::Report built = build(area, MeasureLines(area, writer));
    QPainter painter;
    if (!painter.begin(&writer)) return fail(QStringLiteral("cannot draw the pages"));
    DrawReport(painter, writer, built);
    painter.end();
    count = static_cast<int>(built.pages.size());
  }
  if (!vl614::AtomicWriteFile(target, bytes.constData(), static_cast<std::size_t>(bytes.size()), why, language))
    return fail(QString::fromStdString(why));
  if (pages) *pages = count;
  return true;
}

}  // namespace report
