// VARNO: the channel-programming application of the VL_614 radio.
#include <QApplication>

#include "shell/ProgramApp.h"
#include "shell/Screenshots.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VARNO"));
  CProgramApp theApp;
  QStringList args = QApplication::arguments().mid(1);
  // Hidden switch for the look checks: "--screenshots DIR" saves pictures of
  // every window and ends.
  const QString shotDir = TakeScreenshotSwitch(args);
  if (!shotDir.isEmpty()) InstallScreenshotLoginHook(shotDir);
  if (!theApp.InitInstance(argc > 0 ? argv[0] : "VARNO", args)) {
    theApp.ExitInstance();
    return theApp.StartupExitCode();
  }
  if (!shotDir.isEmpty()) {
    SaveScreenshots(theApp, shotDir);
    theApp.ExitInstance();
    return 0;
  }
  return theApp.Run();
}
