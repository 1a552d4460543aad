// Services the windows ask of the application: message boxes (behind one
// seam so tests can answer them), help by context id, the main window title.
#pragma once
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <functional>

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

// Tests install an answerer: it receives the text and caption and returns
// the button to press instead of showing a box. Pass {} to remove it.
using MessageBoxAnswerer = std::function<int(const QString& text, const QString& caption,
                                             QMessageBox::StandardButtons buttons)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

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
// Tests watch help requests: the observer sees every context id asked for.
using HelpObserver = std::function<void(int contextId)>;
void SetHelpObserver(HelpObserver observer);

// File dialogs of Open and Save As, behind a seam like the message boxes.
// Return the chosen path, or an empty text when cancelled.
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter);
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter);
// The same with a choice of filters: `selectedFilter` gives the one offered
// first and receives the one chosen (tests leave it as it was).
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed,
                        const QString& filter, QString* selectedFilter);
// Tests install an answerer: `save` tells Save As from Open; `proposed` is
// the name offered. Pass {} to remove it.
using FileDialogAnswerer = std::function<QString(bool save, const QString& proposed)>;
void SetFileDialogAnswerer(FileDialogAnswerer answerer);

// Sets g_strTitle and the main window's text.
void SetMainWindowTitle(const QString& title);

}  // namespace app
