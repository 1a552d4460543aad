// varno_screenshots DIR [ARGS...]: starts the program as VARNO does (ARGS
// as its command line), saves a picture of every window of the shell into
// DIR and ends. For the look checks in both languages; not installed.
#include <QApplication>
#include <cstdio>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTextBrowser>

#include "base/AppServices.h"
#include "base/HelpViewer.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/LanguageDlg.h"
#include "dialogs/LoginDlg.h"
#include "dialogs/OptionalFeaturesDlg.h"
#include "dialogs/ScanInfoDlg.h"
#include "document/ProgramDoc.h"
#include "editor/ProductInfoDlg.h"
#include "shell/ChildFrame.h"
#include "shell/MainFrame.h"
#include "shell/ProgramApp.h"

namespace {

// Shows the widget and runs the event loop five times so that layout and painting settle before
// grab copies it to DIR/name.png.
void Save(QWidget* w, const QString& dir, const QString& name) {
  w->show();
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  w->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

// The Login dialog is pictured and accepted; everything else is real.
class ScreenshotServices : public app::Services {
 public:
  explicit ScreenshotServices(QString dir) : m_dir(std::move(dir)) {}
  // Dialogs run through these services arrive here. Any dialog other than the Login dialog runs as
  // usual through the base class.
  int ExecDialog(QDialog& dialog) override {
    auto* login = qobject_cast<CLoginDlg*>(&dialog);
    if (!login) return Services::ExecDialog(dialog);
    Save(login, m_dir, QStringLiteral("login"));
    login->accept();
    // accept sets the result to Accepted, which is returned as if the user had confirmed.
    return login->result();
  }

 private:
  QString m_dir;
};

void SaveScreenshots(CProgramApp& app, const QString& dir) {
  CMainFrame* frame = app.MainFrame();
  // showNormal clears any maximized or minimized state, so the fixed 1280x800 size takes effect.
  frame->showNormal();
  frame->resize(1280, 800);
  Save(frame, dir, QStringLiteral("main"));

  // Each menu of the menu bar, drawn open.
  int n = 0;
  // Each menu is drawn at its size hint into a white pixmap without being opened, and the files
  // are numbered in menu-bar order.
  for (QMenu* menu : frame->CurrentMenu()) {
    menu->adjustSize();
    QPixmap pm(menu->sizeHint());
    pm.fill(Qt::white);
    menu->render(&pm);
    pm.save(QDir(dir).filePath(QStringLiteral("menu%1.png").arg(n++)));
  }

  CProductInfoDlg& product = frame->ProductInfoDialog();
  Save(&product, dir, QStringLiteral("product_info"));
  product.hide();
  // Both feature dialogs show the image of the active document, so they are skipped when there is
  // none.
  if (CProgramDoc* doc = frame->ActiveDocument()) {
    COptionalFeaturesDlg features(frame);
    features.SetImage(&doc->Image());
    Save(&features, dir, QStringLiteral("optional_features"));
    features.hide();
    CScanInfoDlg scan(frame);
    scan.SetImage(&doc->Image());
    Save(&scan, dir, QStringLiteral("scan_info"));
    scan.hide();
  }
  CAboutDlg about(frame);
  Save(&about, dir, QStringLiteral("about"));
  about.close();
  CLanguageDlg language(frame);
  Save(&language, dir, QStringLiteral("language"));
  language.close();
  // A viewer exists to picture only when the topic opened.
  if (CHelpViewer::ShowTopic(32799)) {
    Save(CHelpViewer::Current(), dir, QStringLiteral("help"));
    CHelpViewer::Current()->close();
  }
  // The message boxes are built with the program's translated texts and pictured without being
  // run, so nothing waits for a button.
  QMessageBox box(QMessageBox::Warning, app::ApplicationTitle(),
                  QCoreApplication::translate("CMainFrame", "All data will be Cleared!"),
                  QMessageBox::Ok | QMessageBox::Cancel, frame);
  Save(&box, dir, QStringLiteral("new_confirm"));
  box.close();
  QMessageBox question(QMessageBox::Warning, app::ApplicationTitle(),
                       QCoreApplication::translate("CMainFrame", "Save changes to %1?")
                           .arg(frame->ActiveChild() ? frame->ActiveChild()->FileDisplayName() : QString()),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, frame);
  Save(&question, dir, QStringLiteral("save_question"));
  question.close();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VARNO"));
  // The first argument names the output folder; the rest is passed to the program as its command
  // line.
  QStringList args = QApplication::arguments().mid(1);
  if (args.isEmpty()) {
    std::fprintf(stderr, "usage: varno_screenshots DIR [ARGS...]\n");
    return 2;
  }
  const QString dir = args.takeFirst();
  QDir().mkpath(dir);
  CProgramApp theApp;
  ScreenshotServices services(dir);
  // Keeps the screenshot services in effect until main returns, so they also cover InitInstance.
  const app::ServicesOverride useServices(services);
  // Beside the program: the same folder, settings and language files.
  if (!theApp.InitInstance(args)) {
    // ExitInstance runs on the failure path as well.
    theApp.ExitInstance();
    return 1;
  }
  SaveScreenshots(theApp, dir);
  theApp.ExitInstance();
  return 0;
}
