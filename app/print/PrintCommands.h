// File > Print, Print Preview and Print Setup of the desktop program, and
// the start-up print switches. One printer set-up (the session's printer)
// serves all of them for the whole run.
#pragma once
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "model/ChannelCodec.h"
#include "model/RadioImage.h"
#include "print/Card.h"
#include "print/Report.h"

class CProgramDoc;
class CProgramView;
class QDialog;
class QPaintDevice;
class QPrinter;
class QWidget;

namespace report {

// What a print command works on: the window that owns its dialogs and the
// active document and its view (null when no document window is active).
struct PrintTarget {
  QWidget* window = nullptr;
  CProgramDoc* doc = nullptr;
  CProgramView* view = nullptr;
};

// What is printed of a document: the report (features and channels) or the
// one-page channel card.
enum class Printout { Report, Card };

// What a print run prints, taken from the active document when the run
// starts: its image, the table as the grid shows it, the language and the
// footer text; for the card the labels and the date too.
struct DocumentReport {
  Printout kind = Printout::Report;
  vl614::RadioImage image{};
  vl614::ChannelTable table;
  vl614::ChannelLabels labels{};
  vl614::Language language = vl614::Language::English;
  std::string copyrightsOwner;
  std::string date;  // the card's
  QString title;     // document name (print job and PDF title)
  QString pdfPath;   // where a PDF of it is proposed: beside the document
  QString documentPath;  // the document's file (empty for a new one)
  vl614::print::ReportSource Source() const { return {&image, &table, language, copyrightsOwner}; }
  vl614::print::CardSource Card() const;
  // The pages for a printable area and line heights.
  vl614::print::Report Build(const vl614::print::PageArea& area, const vl614::print::LineHeights& lines) const;
  // The pages for a device (its printable area and its fonts).
  vl614::print::Report LayoutFor(const QPaintDevice& device) const;
  int PageCount() const;
};

// The report (or card) of the target's document; its view's open cell edit
// is committed first, as a save does, so the pages never disagree with the
// grid. Empty when the target has no document.
std::optional<DocumentReport> ActiveDocumentReport(const PrintTarget& target, Printout kind = Printout::Report);

// The printer set-up shared by every print command of the run.
QPrinter& SharedPrinter();
void ReleaseSharedPrinter();

// Draws the report on the printer, within the printer's page range. False
// when the printer cannot be started.
bool PrintReport(QPrinter& printer, const DocumentReport& report);

// The menu commands (File > Print and Print Preview; with Printout::Card,
// File > Print Channel Card and Channel Card Preview).
void OnFilePrint(const PrintTarget& target, Printout kind = Printout::Report);
void OnFilePrintPreview(const PrintTarget& target, Printout kind = Printout::Report);
void OnFilePrintSetup(QWidget* parent);

// The start-up switches /p (empty printer name: the default printer) and
// /pt (the named printer): prints the active document without a dialog.
// False, after a message, when it could not be printed.
bool PrintDirect(const PrintTarget& target, const QString& printerName);

}  // namespace report
