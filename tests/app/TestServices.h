// The desktop's services answered by a widget test, in use while the object
// lives (the ones before come back when it ends): message boxes go to
// `answerBox`, the Open and Save As dialogs to `answerFile` (`save` tells
// Save As from Open, `proposed` is the path offered, or the folder Open
// starts in), `onHelp` sees every
// help request before the viewer opens, the Login dialog goes to
// `answerLogin` and the other modal dialogs (print, preview, comparison) to
// `answerDialog`, which return the result code; `startProgram` stands in for
// the restart and `choosePrinter` for the system's printers. An unset
// answerer shows the real window or does the real thing.
#pragma once
#include <QDialog>
#include <functional>

#include "base/AppServices.h"
#include "dialogs/LoginDlg.h"

class TestServices : public app::Services {
 public:
  using BoxAnswerer =
      std::function<int(const QString& text, const QString& caption, QMessageBox::StandardButtons buttons)>;
  using FileAnswerer = std::function<QString(bool save, const QString& proposed)>;
  using HelpObserver = std::function<void(int contextId)>;
  using LoginAnswerer = std::function<int(CLoginDlg& dialog)>;
  using DialogAnswerer = std::function<int(QDialog& dialog)>;
  using Launcher = std::function<void(const QString& program)>;
  using PrinterChooser = std::function<bool(QPrinter& printer, const QString& printerName)>;

  BoxAnswerer answerBox;
  FileAnswerer answerFile;
  HelpObserver onHelp;
  LoginAnswerer answerLogin;
  DialogAnswerer answerDialog;
  Launcher startProgram;
  PrinterChooser choosePrinter;
  // The button the last message box offered as its default.
  QMessageBox::StandardButton lastDefaultButton = QMessageBox::NoButton;

  int MessageBox(QWidget* parent, const QString& text, const QString& caption, QMessageBox::StandardButtons buttons,
                 QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton,
                 const QMap<int, QString>& texts) override {
    lastDefaultButton = defaultButton;
    if (answerBox) return answerBox(text, caption, buttons);
    return Services::MessageBox(parent, text, caption, buttons, icon, defaultButton, texts);
  }
  QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter) override {
    if (answerFile) return answerFile(false, folder);
    return Services::GetOpenFileName(parent, caption, folder, filter);
  }
  QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter,
                          QString* selectedFilter) override {
    if (answerFile) return answerFile(true, proposed);
    return Services::GetSaveFileName(parent, caption, proposed, filter, selectedFilter);
  }
  void ShowHelp(int contextId, const QString& topic) override {
    if (onHelp) onHelp(contextId);
    Services::ShowHelp(contextId, topic);
  }
  int ExecDialog(QDialog& dialog) override {
    if (auto* login = qobject_cast<CLoginDlg*>(&dialog))
      return answerLogin ? answerLogin(*login) : Services::ExecDialog(dialog);
    if (answerDialog) return answerDialog(dialog);
    return Services::ExecDialog(dialog);
  }
  void StartProgram(const QString& program) override {
    if (startProgram) return startProgram(program);
    Services::StartProgram(program);
  }
  bool ChoosePrinter(QPrinter& printer, const QString& printerName) override {
    if (choosePrinter) return choosePrinter(printer, printerName);
    return Services::ChoosePrinter(printer, printerName);
  }

 private:
  app::ServicesOverride m_override{*this};
};
