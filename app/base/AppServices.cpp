/*
 * Implements the desktop services behind the program's free functions and keeps the
 * application-wide values they share. Each free function, such as MessageBox, GetOpenFileName or
 * ShowHelp, forwards to CurrentServices(). That is the set installed by the innermost
 * ServicesOverride, or else a static default Services whose methods call the real Qt dialogs, help
 * viewer, process and printer functions. The file-dialog wrappers choose the start folder with
 * StartFolder before the call and store the chosen folder with RememberFolder after it. The main
 * window is held in a QPointer, so MainWindow() returns null once that window is destroyed.
 */
#include "base/AppServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStatusBar>

#include "base/Globals.h"
#include "base/HelpViewer.h"

namespace app {
namespace {
// Caption used until SetApplicationTitle replaces it.
QString g_appTitle = QStringLiteral("Program");

// Made on first use, so the default set exists without any set-up call.
Services& DefaultServices() {
  static Services services;
  return services;
}
// Null selects the default set; ServicesOverride sets this pointer and restores it.
Services* g_services = nullptr;
}  // namespace

int Services::MessageBox(QWidget* parent, const QString& text, const QString& caption,
                         QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
                         QMessageBox::StandardButton defaultButton, const QMap<int, QString>& texts) {
  // A box without a caption shows an empty title bar: the window system
  // would otherwise put the program's name there.
  QMessageBox box(icon, caption.isEmpty() ? QStringLiteral(" ") : caption, text, buttons, parent);
  // NoButton leaves the choice of default button to the box.
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  // Keys are StandardButton values; a key for a button that the box does not have finds no button
  // and is skipped.
  for (auto it = texts.begin(); it != texts.end(); ++it)
    if (QAbstractButton* b = box.button(QMessageBox::StandardButton(it.key()))) b->setText(it.value());
  // Modal: returns when the box closes, with the value of the standard button that closed it.
  return box.exec();
}

QString Services::GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString Services::GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                                  const QString& filter, QString* selectedFilter) {
  return QFileDialog::getSaveFileName(parent, caption, proposed, filter, selectedFilter);
}

void Services::ShowHelp(int contextId, const QString& topic) { CHelpViewer::ShowTopic(contextId, topic); }

void Services::ShowHelpContents() { CHelpViewer::ShowContents(); }

int Services::ExecDialog(QDialog& dialog) { return dialog.exec(); }

// The started program is not waited for, and the result of the start is not passed back.
void Services::StartProgram(const QString& program) { QProcess::startDetached(program, {}); }

bool Services::ChoosePrinter(QPrinter& printer, const QString& printerName) {
  const QPrinterInfo info =
      printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
  // An unknown name, or no default printer, leaves `printer` unchanged and returns false.
  if (info.isNull()) return false;
  // Native format sends the output to the printer device rather than to a file.
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setPrinterName(info.printerName());
  return true;
}

Services& CurrentServices() { return g_services ? *g_services : DefaultServices(); }

// Guards nest: each one remembers the set in use before it and puts that set back when destroyed,
// so they must end in the reverse order of their creation.
ServicesOverride::ServicesOverride(Services& services) : m_previous(g_services) { g_services = &services; }
ServicesOverride::~ServicesOverride() { g_services = m_previous; }

int MessageBox(QWidget* parent, const QString& text, const QString& caption,
               QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
               QMessageBox::StandardButton defaultButton, const QMap<int, QString>& texts) {
  return CurrentServices().MessageBox(parent, text, caption, buttons, icon, defaultButton, texts);
}

QString ApplicationTitle() { return g_appTitle; }
void SetApplicationTitle(const QString& title) { g_appTitle = title; }

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter, FileKind kind,
                        const QString& documentPath) {
  // A cancelled dialog returns an empty path, which RememberFolder ignores.
  const QString path = CurrentServices().GetOpenFileName(parent, caption, StartFolder(kind, documentPath), filter);
  RememberFolder(kind, path);
  return path;
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter,
                        FileKind kind, const QString& documentPath, QString* selectedFilter) {
  // Only the file name of `proposed` is kept and its folder is replaced: "/old/x.dat" with the
  // start folder "/home/u/Docs" proposes "/home/u/Docs/x.dat".
  const QString name = QFileInfo(proposed).fileName();
  const QString start = QDir(StartFolder(kind, documentPath)).filePath(name);
  const QString path = CurrentServices().GetSaveFileName(parent, caption, start, filter, selectedFilter);
  RememberFolder(kind, path);
  return path;
}

void ShowHelp(int contextId, const QString& topic) { CurrentServices().ShowHelp(contextId, topic); }

void ShowHelpContents() { CurrentServices().ShowHelpContents(); }

namespace {
// Guarded pointer: it reads null once the window is destroyed.
QPointer<QWidget> g_mainWindow;
}  // namespace

void SetMainWindow(QWidget* window) { g_mainWindow = window; }
QWidget* MainWindow() { return g_mainWindow.data(); }

void SetMainWindowTitle(const QString& title) {
  // Does nothing without a main window.
  if (QWidget* window = MainWindow()) window->setWindowTitle(title);
}

void ShowStatusMessage(const QString& text) {
  auto* window = qobject_cast<QMainWindow*>(MainWindow());
  // Only a status bar that is a direct child of a QMainWindow is used; a main window of any other
  // type shows nothing.
  if (QStatusBar* bar = window ? window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
    bar->showMessage(text, kStatusMessageMs);
}

}  // namespace app
