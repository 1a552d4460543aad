// vl614-pdf.so: the PDF writer the vl614 tool loads for `vl614 print`. It
// draws the report's pages with Qt's PDF writer on the offscreen platform,
// so no display is needed; see core/print/PdfPlugin.h for the contract.
#include <QByteArray>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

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
  const double margin = vl614::print::kPdfMarginTwips / 20.0;  // points
  const QPageLayout layout(
      QPageSize(job.paper == vl614::print::Paper::Letter ? QPageSize::Letter : QPageSize::A4),
      QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin), QPageLayout::Point);
  QString why;
  if (!report::WritePdf(QString::fromStdString(job.path), layout, QString::fromStdString(job.title), job.build,
                        &why, &pages)) {
    error = "cannot write " + job.path + ": " + why.toStdString();
    return 0;
  }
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
