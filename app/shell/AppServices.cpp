// Placeholder until the shell lands: the shell work replaces this file.
#include "shell/AppServices.h"

namespace app {
namespace {
MessageBoxAnswerer g_answerer;
QString g_appTitle = QStringLiteral("Program");
}  // namespace
int MessageBox(QWidget* parent, const QString& text, const QString& caption,
               QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
  if (g_answerer) return g_answerer(text, caption, buttons);
  QMessageBox box(icon, caption, text, buttons, parent);
  return box.exec();
}
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer) { g_answerer = std::move(answerer); }
QString ApplicationTitle() { return g_appTitle; }
void SetApplicationTitle(const QString& title) { g_appTitle = title; }
void ShowHelp(int) {}
void SetMainWindowTitle(const QString&) {}
}  // namespace app
