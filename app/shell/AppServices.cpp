/*
 * Routes the program's message boxes, Open and Save As dialogs and help requests through one
 * place, so tests can install answerers or an observer in place of the real windows. Each entry
 * point checks its answerer first and only shows the Qt dialog when none is set. Caption, title
 * and answerers live in file-level globals shared by all callers.
 */
#include "shell/AppServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QPointer>

#include "shell/Globals.h"
#include "shell/HelpViewer.h"
#include "shell/MainFrame.h"

namespace app {
namespace {
MessageBoxAnswerer g_answerer;
FileDialogAnswerer g_fileAnswerer;
QString g_appTitle = QStringLiteral("Program");
}  // namespace

int MessageBox(QWidget* parent, const QString& text, const QString& caption,
               QMessageBox::StandardButtons buttons, QMessageBox::Icon icon,
               QMessageBox::StandardButton defaultButton, const QMap<int, QString>& texts) {
  // The answerer sees only the text, caption and buttons; the icon, default button and relabelled
  // texts never reach it.
  if (g_answerer) return g_answerer(text, caption, buttons);
  // A box without a caption shows an empty title bar: the window system
  // would otherwise put the program's name there.
  QMessageBox box(icon, caption.isEmpty() ? QStringLiteral(" ") : caption, text, buttons, parent);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  // Keys are cast to StandardButton; a key whose button is not in `buttons` gives a null button
  // and is skipped.
  for (auto it = texts.begin(); it != texts.end(); ++it)
    if (QAbstractButton* b = box.button(QMessageBox::StandardButton(it.key()))) b->setText(it.value());
  return box.exec();
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { g_answerer = std::move(answerer); }

QString ApplicationTitle() { return g_appTitle; }
void SetApplicationTitle(const QString& title) { g_appTitle = title; }

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
  // Caption and filter never reach the answerer; Open always passes an empty proposed name.
  if (g_fileAnswerer) return g_fileAnswerer(false, QString());
  return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter) {
  if (g_fileAnswerer) return g_fileAnswerer(true, proposed);
  return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter, QString* selectedFilter) {
  // With an answerer set, `selectedFilter` keeps the value the caller gave it.
  if (g_fileAnswerer) return g_fileAnswerer(true, proposed);
  return QFileDialog::getSaveFileName(parent, caption, proposed, filter, selectedFilter);
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) { g_fileAnswerer = std::move(answerer); }

namespace {
HelpObserver g_helpObserver;
}  // namespace

void SetHelpObserver(HelpObserver observer) { g_helpObserver = std::move(observer); }

void ShowHelp(int contextId, const QString& topic) {
  // The observer runs before the viewer, and the viewer is still opened when an observer is set.
  if (g_helpObserver) g_helpObserver(contextId);
  CHelpViewer::ShowTopic(contextId, topic);
}

void ShowHelpContents() { CHelpViewer::ShowContents(); }

void SetMainWindowTitle(const QString& title) {
  g_strTitle = title;
  // Before the main frame exists, only the stored title changes.
  if (CMainFrame* frame = CMainFrame::Instance()) frame->setWindowTitle(title);
}

}  // namespace app
