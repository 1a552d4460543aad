/*
 * Takes the screenshots behind the hidden switch. It removes the switch from the arguments,
 * photographs and accepts the Login dialog through a hook, and then saves the main window, each
 * menu, several dialogs and two warning boxes as PNG files in one folder.
 */
#include "shell/Screenshots.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTextBrowser>

#include "dialogs/AboutDlg.h"
#include "dialogs/LanguageDlg.h"
#include "dialogs/LoginDlg.h"
#include "shell/AppServices.h"
#include "shell/HelpViewer.h"
#include "shell/MainFrame.h"
#include "shell/ProgramApp.h"
#include "shell/ProgramDoc.h"

namespace {

void Save(QWidget* w, const QString& dir, const QString& name) {
  w->show();
  // Five passes of the event loop let layout and painting finish before the grab.
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

}  // namespace

QString TakeScreenshotSwitch(QStringList& args) {
  const int at = args.indexOf(QStringLiteral("--screenshots"));
  // Without the switch, or with no folder after it, `args` stays untouched and the result is
  // empty.
  if (at < 0 || at + 1 >= args.size()) return {};
  const QString dir = args.at(at + 1);
  // Both items are removed, so command-line parsing never takes the folder, for example
  // "/tmp/shots", for a document file.
  args.remove(at, 2);
  QDir().mkpath(dir);
  return dir;
}

void InstallScreenshotLoginHook(const QString& dir) {
  CProgramApp::SetLoginHook([dir](CLoginDlg& dlg) {
    Save(&dlg, dir, QStringLiteral("login"));
    dlg.accept();
    return dlg.result();
  });
}

void SaveScreenshots(CProgramApp& app, const QString& dir) {
  CMainFrame* frame = app.MainFrame();
  // A normal window at a fixed size gives main.png the same size on every run.
  frame->showNormal();
  frame->resize(1280, 800);
  Save(frame, dir, QStringLiteral("main"));

  // Each menu of the menu bar, drawn open.
  int n = 0;
  // Each menu is rendered into a white-filled pixmap instead of being popped up, and the files are
  // numbered in menu-bar order: menu0.png, menu1.png and so on.
  for (QMenu* menu : frame->CurrentMenu()) {
    menu->adjustSize();
    QPixmap pm(menu->sizeHint());
    pm.fill(Qt::white);
    menu->render(&pm);
    pm.save(QDir(dir).filePath(QStringLiteral("menu%1.png").arg(n++)));
  }

  CProductInfoDlg& product = frame->ProductInfoDialog();
  Save(&product, dir, QStringLiteral("product_info"));
  // Hidden rather than closed, because the frame keeps this dialog and hands it out by reference.
  product.hide();
  CAboutDlg about(frame);
  Save(&about, dir, QStringLiteral("about"));
  about.close();
  CLanguageDlg language(frame);
  Save(&language, dir, QStringLiteral("language"));
  language.close();
  // The help window is captured only when the topic could be shown.
  if (CHelpViewer::ShowTopic(32799)) {
    Save(CHelpViewer::Current(), dir, QStringLiteral("help"));
    CHelpViewer::Current()->close();
  }
  // Built here with the same translated texts as the real confirmations, so the pictures show the
  // current language.
  QMessageBox box(QMessageBox::Warning, app::ApplicationTitle(),
                  QCoreApplication::translate("CMainFrame", "All data will be Cleared!"),
                  QMessageBox::Ok | QMessageBox::Cancel, frame);
  Save(&box, dir, QStringLiteral("new_confirm"));
  box.close();
  QMessageBox question(QMessageBox::Warning, app::ApplicationTitle(),
                       QCoreApplication::translate("CMainFrame", "Save changes to %1?")
                           .arg(frame->ActiveDocument() ? frame->ActiveDocument()->Title() : QString()),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, frame);
  Save(&question, dir, QStringLiteral("save_question"));
  question.close();
}
