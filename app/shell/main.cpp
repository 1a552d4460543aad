// VARNO: the channel-programming application of the VL_614 radio.
#include <QApplication>

#include "shell/ProgramApp.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VARNO"));
  CProgramApp theApp;
  const QStringList args = QApplication::arguments().mid(1);
  if (!theApp.InitInstance(argc > 0 ? argv[0] : "VARNO", args)) {
    theApp.ExitInstance();
    return theApp.StartupExitCode();
  }
  return theApp.Run();
}
