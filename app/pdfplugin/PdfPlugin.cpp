// vl614-pdf.so: the PDF writer the vl614 tool loads for `vl614 print`. It
// draws the report's pages with Qt's PDF writer on the offscreen platform,
// so no display is needed; see core/print/PdfPlugin.h for the contract.
#include <QByteArray>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "print/PdfPlugin.h"
#include "print/ReportPainter.h"

namespace {

// Qt's own chatter (font cache notes and the like) stays off the tool's
// stderr, where only its one-line errors belong; real errors pass.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "vl614: %s\n", qPrintable(message));
}

int Write(const vl614::print::PdfJob& job, std::string& error, int& pages) {
  QSaveFile file(QString::fromStdString(job.path));
  if (!file.open(QIODevice::WriteOnly)) {
    error = "cannot write " + job.path + ": " + file.errorString().toStdString();
    return 0;
  }
  int count = 0;
  {
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("vl614"));
    writer.setTitle(QString::fromStdString(job.title));
    writer.setResolution(1200);
    const double margin = vl614::print::kPdfMarginTwips / 20.0;  // points
    writer.setPageLayout(QPageLayout(
        QPageSize(job.paper == vl614::print::Paper::Letter ? QPageSize::Letter : QPageSize::A4),
        QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin), QPageLayout::Point));
    const vl614::print::PageArea area = report::PrintableArea(writer);
    const vl614::print::Report built = job.build(area, report::MeasureLines(area, writer));
    QPainter painter;
    if (!painter.begin(&writer)) {
      error = "cannot draw the PDF pages";
      file.cancelWriting();
      return 0;
    }
    report::DrawReport(painter, writer, built);
    painter.end();
    count = static_cast<int>(built.pages.size());
  }
  if (!file.commit()) {
    error = "cannot write " + job.path + ": " + file.errorString().toStdString();
    return 0;
  }
  pages = count;
  return 1;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int vl614_pdf_abi() { return vl614::print::kPdfPluginAbi; }

extern "C" __attribute__((visibility("default"))) int vl614_write_pdf(const vl614::print::PdfJob* job,
                                                                      std::string* error, int* pages) {
  std::string ignoredError;
  int ignoredPages = 0;
  std::string& err = error ? *error : ignoredError;
  int& count = pages ? *pages : ignoredPages;
  if (!job || !job->build) {
    err = "nothing to print";
    return 0;
  }
  // The tool runs without a display: fonts and drawing need the GUI
  // library's font database, which the offscreen platform provides.
  std::unique_ptr<QGuiApplication> app;
  QtMessageHandler previous = qInstallMessageHandler(QuietMessages);
  if (!QGuiApplication::instance()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vl614";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
  const int ok = Write(*job, err, count);
  app.reset();
  qInstallMessageHandler(previous);
  return ok;
}
