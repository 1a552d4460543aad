// VARNO: the channel-programming application of the VL_614 radio.
#include <QApplication>

#include <cstdio>
#include <cstring>

#include "Version.h"

#include "shell/ProgramApp.h"

int main(int argc, char** argv) {
  // Answered before Qt starts, so they work without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("VARNO %s\n", vl614::kVersion);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::printf("usage: VARNO [FILE.dat]\n"
                  "       VARNO /p FILE.dat\n"
                  "       VARNO /pt FILE.dat PRINTER\n"
                  "       VARNO --version\n"
                  "Starts the VL_614 channel programmer, opening FILE.dat when given.\n"
                  "/p (or -p) prints FILE.dat on the default printer, /pt on PRINTER, and ends.\n");
      return 0;
    }
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VARNO"));
  CProgramApp theApp;
  const QStringList args = QApplication::arguments().mid(1);
  if (!theApp.InitInstance(args)) {
    theApp.ExitInstance();
    return theApp.StartupExitCode();
  }
  return theApp.Run();
}
