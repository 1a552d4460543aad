// Services the windows ask of the application: message boxes, file dialogs
// and help by context id (behind one replaceable set, so tests can answer
// them), the main window and its title.
#pragma once
#include <QMap>
#include <QMessageBox>
#include <QString>

#include "base/FileFolders.h"

class QDialog;
class QPrinter;
class QWidget;

namespace app {

// Every message box of the program goes through here. Returns the button
// pressed (QMessageBox::StandardButton). `defaultButton` is the one Enter
// presses (NoButton: the box's own choice); `texts` relabels buttons
// (QMessageBox::Yes shown as "Overwrite").
int MessageBox(QWidget* parent, const QString& text, const QString& caption,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
               QMessageBox::Icon icon = QMessageBox::Warning,
               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
               const QMap<int, QString>& texts = {});

// Caption of the framework's boxes: "Program" before start-up has read the
// settings, then the language section's "Company".
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Opens the help topic of a context id (command id or control id). Does
// nothing, silently, when the help content is missing.
// A control may name its topic file itself (`topic`): two dialogs can use
// the same control id for different controls.
void ShowHelp(int contextId, const QString& topic = QString());
// Opens the help viewer at its contents.
void ShowHelpContents();

// File dialogs of Open and Save As for a kind of file, started in its
// folder (StartFolder: the last used for the kind, else the folder of
// `documentPath`, the file of the document concerned, else the user's
// documents); the folder of a chosen file is remembered for the kind.
// Save As proposes the file name of `proposed` there. Return the chosen
// path, or an empty text when cancelled.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter, FileKind kind,
                        const QString& documentPath);
// `selectedFilter`, when given, names the filter offered first and receives
// the one chosen.
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter,
                        FileKind kind, const QString& documentPath, QString* selectedFilter = nullptr);

// The program's main window (registered by the shell when it makes it; null
// before and after): the owner of help and the holder of the title.
void SetMainWindow(QWidget* window);
QWidget* MainWindow();

// Sets the main window's text.
void SetMainWindowTitle(const QString& title);

// How long a passing word stays in the main window's status bar.
inline constexpr int kStatusMessageMs = 10000;
// Shows `text` in the main window's status bar for kStatusMessageMs (nothing
// without a main window or its status bar).
void ShowStatusMessage(const QString& text);

// What the program asks of the desktop: the real boxes, file dialogs, help
// viewer, modal dialogs, processes and printers by default. A test replaces the whole set at once with a
// ServicesOverride and answers them itself.
class Services {
 public:
  virtual ~Services() = default;
  virtual int MessageBox(QWidget* parent, const QString& text, const QString& caption,
                         QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                         QMessageBox::StandardButton defaultButton, const QMap<int, QString>& texts);
  // `folder`: where the dialog starts.
  virtual QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter);
  // `selectedFilter` may be null.
  virtual QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                  const QString& filter, QString* selectedFilter);
  virtual void ShowHelp(int contextId, const QString& topic);
  virtual void ShowHelpContents();
  // Runs a modal dialog of the program (login, print, preview, comparison)
  // to its end and returns its result code.
  virtual int ExecDialog(QDialog& dialog);
  // Starts another program (the restart after a language change).
  virtual void StartProgram(const QString& program);
  // The printer of printing without a dialog: the named one, or the default
  // printer for an empty name. False when there is no such printer.
  virtual bool ChoosePrinter(QPrinter& printer, const QString& printerName);
};

// The services in use.
Services& CurrentServices();

// Puts `services` in use for the guard's lifetime; the ones before come back
// when it ends.
class ServicesOverride {
 public:
  explicit ServicesOverride(Services& services);
  ~ServicesOverride();
  ServicesOverride(const ServicesOverride&) = delete;
  ServicesOverride& operator=(const ServicesOverride&) = delete;

 private:
  Services* m_previous;
};

}  // namespace app
