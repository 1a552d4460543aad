// The desktop's services answered by a widget test, in use while the object
// lives (the ones before come back when it ends): message boxes go to
// `answerBox`, the Open and Save As dialogs to `answerFile` (`save` tells
// Save As from Open, `proposed` is the name offered), and `onHelp` sees every
// help request before the viewer opens. An unset answerer shows the real
// window.
#pragma once
#include <functional>

#include "base/AppServices.h"

class TestServices : public app::Services {
 public:
  using BoxAnswerer =
      std::function<int(const QString& text, const QString& caption, QMessageBox::StandardButtons buttons)>;
  using FileAnswerer = std::function<QString(bool save, const QString& proposed)>;
  using HelpObserver = std::function<void(int contextId)>;

  BoxAnswerer answerBox;
  FileAnswerer answerFile;
  HelpObserver onHelp;

  int MessageBox(QWidget* parent, const QString& text, const QString& caption, QMessageBox::StandardButtons buttons,
                 QMessageBox::Icon icon, QMessageBox::StandardButton defaultButton,
                 const QMap<int, QString>& texts) override {
    if (answerBox) return answerBox(text, caption, buttons);
    return Services::MessageBox(parent, text, caption, buttons, icon, defaultButton, texts);
  }
  QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& filter) override {
    if (answerFile) return answerFile(false, QString());
    return Services::GetOpenFileName(parent, caption, filter);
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

 private:
  app::ServicesOverride m_override{*this};
};
