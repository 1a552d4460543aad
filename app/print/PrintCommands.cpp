#include "print/PrintCommands.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <ctime>

#include "base/AppServices.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/ProgramView.h"
#include "print/ReportPainter.h"

namespace report {
namespace {

// Texts of the print commands (translation context "Print").
struct Print {
  Q_DECLARE_TR_FUNCTIONS(Print)
};


int Exec(QDialog& dialog) { return app::CurrentServices().ExecDialog(dialog); }

void Message(QWidget* parent, const QString& text) {
  app::MessageBox(parent, text, app::ApplicationTitle(), QMessageBox::Ok, QMessageBox::Warning);
}

ReportBuilder Builder(const DocumentReport& report) {
  return [&report](const vl614::print::PageArea& area, const vl614::print::LineHeights& lines) {
    return report.Build(area, lines);
  };
}

bool Draw(QPrinter& printer, const DocumentReport& report, bool honourRange) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const bool range = honourRange && printer.printRange() == QPrinter::PageRange;
  DrawReport(painter, printer, report.LayoutFor(printer), range ? printer.fromPage() : 0,
             range ? printer.toPage() : 0);
  return painter.end();
}

// Preview's "Save as PDF": the pages in the printer's paper and margins.
void SaveAsPdf(QWidget* parent, const DocumentReport& report, const QPageLayout& layout) {
  QString path =
      app::GetSaveFileName(parent, Print::tr("Save as PDF"), report.pdfPath, Print::tr("PDF files (*.pdf)"),
                           app::FileKind::Pdf, report.documentPath);
  if (path.isEmpty()) return;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  QString error;
  if (!WritePdf(path, layout, report.title, Builder(report), &error, nullptr, report.language))
    Message(parent, Print::tr("Cannot save %1:\n%2").arg(QDir::toNativeSeparators(path), error));
}

// Keys of the preview: Page Down / Page Up step through the pages, Ctrl+Home
// and Ctrl+End go to the first and last page, Ctrl++ and Ctrl+- zoom. They
// work the preview's own toolbar (found by the texts Qt gives its actions,
// in the language it shows them), so its page number and zoom boxes keep up.
void AddPreviewKeys(QPrintPreviewDialog& dialog) {
  const struct {
    const char* text;
    QList<QKeySequence> keys;
    bool button;  // the zoom buttons act on their clicks, not on their actions
  } keys[] = {
      {"Next page", {QKeySequence(Qt::Key_PageDown)}, false},
      {"Previous page", {QKeySequence(Qt::Key_PageUp)}, false},
      {"First page", {QKeySequence(Qt::CTRL | Qt::Key_Home)}, false},
      {"Last page", {QKeySequence(Qt::CTRL | Qt::Key_End)}, false},
      {"Zoom in", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)}, true},
      {"Zoom out", {QKeySequence::ZoomOut}, true},
  };
  auto* bar = dialog.findChild<QToolBar*>();
  if (!bar) return;
  for (const auto& k : keys) {
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", k.text);
    for (QAction* action : bar->actions()) {
      if (action->text() != text) continue;
      if (!k.button) {
        action->setShortcuts(k.keys);
        continue;
      }
      auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
      if (!button) continue;
      auto* key = new QAction(&dialog);
      key->setShortcuts(k.keys);
      dialog.addAction(key);
      QObject::connect(key, &QAction::triggered, button, &QToolButton::click);
    }
  }
}

}  // namespace

vl614::print::CardSource DocumentReport::Card() const {
  vl614::print::CardSource card;
  card.table = &table;
  card.labels = &labels;
  card.language = language;
  card.documentName = title.toStdString();
  card.date = date;
  return card;
}

vl614::print::Report DocumentReport::Build(const vl614::print::PageArea& area,
                                           const vl614::print::LineHeights& lines) const {
  return kind == Printout::Card ? vl614::print::BuildCard(Card(), area, lines)
                                : vl614::print::BuildReport(Source(), area, lines);
}

vl614::print::Report DocumentReport::LayoutFor(const QPaintDevice& device) const {
  const vl614::print::PageArea area = PrintableArea(device);
  return Build(area, MeasureLines(area, device));
}

int DocumentReport::PageCount() const { return kind == Printout::Card ? 1 : vl614::print::PageCount(table); }

std::optional<DocumentReport> ActiveDocumentReport(const PrintTarget& target, Printout kind) {
  CProgramView* view = target.view;
  CProgramDoc* doc = target.doc;
  if (!view || !doc) return std::nullopt;
  view->CommitCellEdit();
  DocumentReport report;
  report.kind = kind;
  report.date = vl614::print::CardDate(std::time(nullptr));
  report.image = doc->Image();
  report.table = doc->Table();
  report.labels = doc->Doc().Labels();
  report.language = app::TheSession().DisplayLanguage();
  report.copyrightsOwner = vl614::IniText(app::TheSession().iniFile.GetString(app::TheSession().language, "Copyrights Owner", ""));
  // A new document has no file yet: its proposed name (or its title) in the
  // current folder, where Save As proposes it too.
  const QString newName = doc->ProposedName().isEmpty() ? doc->Title() : doc->ProposedName();
  const QFileInfo file(doc->FilePath().isEmpty() ? QDir::current().filePath(newName) : doc->FilePath());
  report.title = file.fileName();
  report.pdfPath = file.dir().filePath(file.completeBaseName() +
                                       (kind == Printout::Card ? QStringLiteral("-card.pdf") : QStringLiteral(".pdf")));
  report.documentPath = doc->FilePath();
  return report;
}

QPrinter& SharedPrinter() {
  if (!app::TheSession().printer) app::TheSession().printer = new QPrinter(QPrinter::HighResolution);
  return *app::TheSession().printer;
}

void ReleaseSharedPrinter() {
  delete app::TheSession().printer;
  app::TheSession().printer = nullptr;
}

bool PrintReport(QPrinter& printer, const DocumentReport& report) { return Draw(printer, report, true); }

void OnFilePrint(const PrintTarget& target, Printout kind) {
  const std::optional<DocumentReport> report = ActiveDocumentReport(target, kind);
  if (!report) return;
  QPrinter& printer = SharedPrinter();
  printer.setDocName(report->title);
  // Printing to a file proposes the document's name beside it, unless the
  // user chose a file earlier in this run.
  static QString proposedFile;
  // (A file name ending in .pdf turns a printer into a PDF writer: only a
  // printer that writes PDF already gets one.)
  if (printer.outputFormat() == QPrinter::PdfFormat &&
      (printer.outputFileName().isEmpty() || printer.outputFileName() == proposedFile)) {
    proposedFile = report->pdfPath;
    printer.setOutputFileName(proposedFile);
  }
  // Every run starts with all pages; a range is chosen for one run only.
  printer.setPrintRange(QPrinter::AllPages);
  QPrintDialog dialog(&printer, target.window);
  dialog.setWindowTitle(kind == Printout::Card ? Print::tr("Print Channel Card") : Print::tr("Print"));
  dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                    QAbstractPrintDialog::PrintShowPageSize);
  dialog.setMinMax(1, report->PageCount());
  if (Exec(dialog) != QDialog::Accepted) return;
  if (!PrintReport(printer, *report))
    Message(target.window, Print::tr("The printer could not be started. Choose another printer or print to a file."));
}

void OnFilePrintPreview(const PrintTarget& target, Printout kind) {
  const std::optional<DocumentReport> report = ActiveDocumentReport(target, kind);
  if (!report) return;
  QPrinter& printer = SharedPrinter();
  // The preview shows every page; its Print button may then choose a range,
  // which the pages drawn for that printing keep to.
  printer.setPrintRange(QPrinter::AllPages);
  QPrintPreviewDialog dialog(&printer, target.window);
  dialog.setWindowTitle(kind == Printout::Card ? Print::tr("Channel Card Preview") : Print::tr("Print Preview"));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&report](QPrinter* device) { Draw(*device, *report, true); });
  // Qt's preview leaves its page box and its pages without a name for
  // screen readers.
  if (auto* pages = dialog.findChild<QGraphicsView*>()) pages->setAccessibleName(Print::tr("Pages"));
  for (auto* box : dialog.findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(box->parentWidget())) box->setAccessibleName(Print::tr("Page number"));  // not the zoom
  if (auto* bar = dialog.findChild<QToolBar*>()) {
    bar->addSeparator();
    QAction* save = bar->addAction(dialog.style()->standardIcon(QStyle::SP_DialogSaveButton), Print::tr("Save as PDF"));
    save->setObjectName(QStringLiteral("SaveAsPdf"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    save->setToolTip(Print::tr("Save the pages as a PDF file (Ctrl+S)"));
    QObject::connect(save, &QAction::triggered, &dialog,
                     [&dialog, &report, &printer] { SaveAsPdf(&dialog, *report, printer.pageLayout()); });
  }
  AddPreviewKeys(dialog);
  dialog.resize((target.window ? target.window->size() : QSize()).expandedTo(QSize(900, 700)));
  Exec(dialog);
}

void OnFilePrintSetup(QWidget* parent) {
  QPageSetupDialog dialog(&SharedPrinter(), parent);
  dialog.setWindowTitle(Print::tr("Print Setup"));
  Exec(dialog);
}

bool PrintDirect(const PrintTarget& target, const QString& printerName) {
  const std::optional<DocumentReport> report = ActiveDocumentReport(target);
  if (!report) return false;
  QPrinter& printer = SharedPrinter();
  const bool found = app::CurrentServices().ChoosePrinter(printer, printerName);
  if (!found) {
    Message(target.window, printerName.isEmpty()
                        ? Print::tr("There is no printer to print to. Install a printer, or print to a PDF file "
                                    "from the File menu.")
                        : Print::tr("There is no printer named \"%1\".").arg(printerName));
    return false;
  }
  printer.setPrintRange(QPrinter::AllPages);
  printer.setDocName(report->title);
  if (!Draw(printer, *report, false)) {
    Message(target.window, Print::tr("The printer could not be started. Choose another printer or print to a file."));
    return false;
  }
  return true;
}

}  // namespace report
