// A full read and a full write through the desktop program's real Process
// dialog (offscreen), against the simulated radio paced at 9600 bit/s,
// compared with the command-line tool doing the same; and the longest time
// the window's event loop went without running while a transfer ran.
//
//   bench_desktop_transfer [RUNS]      (targets: ratio <= 1.05, stall <= 30 ms)
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/ProgramView.h"
#include "link/SimRadio.h"
#include "radio/ProcessDlg.h"
#include "radio/RadioWorker.h"
#include "shell/MainFrame.h"

using namespace vl614;

namespace {

struct Measure {
  double seconds = 0;
  double longestStallMs = 0;  // while the worker ran
  double endMs = 0;           // the work after it: the dialog goes, a read is decoded
};

// Through the dialog: command, OK, until the dialog has gone. A 1 ms timer
// records the longest gap between two of its runs.
Measure Desktop(CMainFrame& frame, int command) {
  Measure m;
  frame.Action(command)->trigger();
  CProgramView* view = frame.ActiveView();
  CProcessDlg* dlg = view->ProcessDialog();
  QElapsedTimer clock, tick;
  QTimer probe;
  probe.setInterval(1);
  bool wasRunning = false;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    const double gap = double(tick.nsecsElapsed()) / 1e6;
    const bool running = CRadioJob::Running() > 0;
    if (wasRunning && running) m.longestStallMs = std::max(m.longestStallMs, gap);
    if (wasRunning && !running) m.endMs = std::max(m.endMs, gap);
    wasRunning = running;
    tick.restart();
  });
  clock.start();
  tick.start();
  probe.start();
  dlg->OkButton()->click();
  while (view->ProcessDialog() || view->TransferRunning()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  m.seconds = double(clock.nsecsElapsed()) / 1e9;
  probe.stop();
  return m;
}

double Tool(const QString& tool, const QString& ini, const QString& args, const QString& file) {
  QElapsedTimer clock;
  clock.start();
  QProcess p;
  p.start(tool, QStringList{"--ini", ini} + args.split(' ') + QStringList{file});
  p.waitForFinished(60000);
  if (p.exitCode() != 0) {
    std::fprintf(stderr, "bench_desktop_transfer: vl614 failed: %s\n", p.readAllStandardError().constData());
    std::exit(1);
  }
  return double(clock.nsecsElapsed()) / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const QString tool = QCoreApplication::applicationDirPath() + "/vl614";
  QTemporaryDir dir;
  qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());

  link::SimOptions o;
  o.paced = true;
  o.identity = link::SimIdentity::Value;
  link::SimRadio sim(o);
  std::string error;
  if (!sim.Start(error)) {
    std::fprintf(stderr, "bench_desktop_transfer: %s\n", error.c_str());
    return 1;
  }
  const QString ini = dir.filePath("Program.ini");
  QFile file(ini);
  file.open(QIODevice::WriteOnly);
  file.write(QByteArray("[Setup]\nAppName=Bench\nLanguage=English\n[Ports]\nCOM1=") + sim.DevicePath().c_str() + "\n");
  file.close();
  app::TheSession().iniFile.LoadFile(ini.toStdString(), false, true);
  app::TheSession().language = "English";
  app::TheSession().loginType = 1;
  app::TheSession().loginPassword = {0xFF, 0xFF, 0xFF};
  // Any message box ends the run: the transfer must go through unasked.
  struct NoBoxes : app::Services {
    int MessageBox(QWidget*, const QString& text, const QString&, QMessageBox::StandardButtons, QMessageBox::Icon,
                   QMessageBox::StandardButton, const QMap<int, QString>&) override {
      std::fprintf(stderr, "bench_desktop_transfer: %s\n", qPrintable(text));
      std::exit(1);
    }
  } services;
  const app::ServicesOverride useServices(services);

  CMainFrame frame;
  frame.resize(1000, 700);
  frame.show();
  frame.OnFileNew();
  // A channel to write: an empty document is asked about before a write.
  frame.ActiveDocument()->CommitCell(1, 1, QStringLiteral("146.52500"));
  app::TheSession().portPath = "COM1";

  const QString dat = dir.filePath("bench.dat");
  double toolRead = 1e9, toolWrite = 1e9, deskRead = 1e9, deskWrite = 1e9, stall = 0, endWork = 0;
  for (int i = 0; i < runs; ++i) {
    toolRead = std::min(toolRead, Tool(tool, ini, "read --admin --port COM1", dat));
    toolWrite = std::min(toolWrite, Tool(tool, ini, "write --admin --port COM1", dat));
    const Measure r = Desktop(frame, cmd::kRead);
    const Measure w = Desktop(frame, cmd::kWrite);
    deskRead = std::min(deskRead, r.seconds);
    deskWrite = std::min(deskWrite, w.seconds);
    stall = std::max({stall, r.longestStallMs, w.longestStallMs});
    endWork = std::max({endWork, r.endMs, w.endMs});
  }
  std::printf("best of %d runs, paced simulated radio\n", runs);
  std::printf("read:  vl614 %.3f s, desktop %.3f s, ratio %.3f (target <= 1.05)\n", toolRead, deskRead,
              deskRead / toolRead);
  std::printf("write: vl614 %.3f s, desktop %.3f s, ratio %.3f (target <= 1.05)\n", toolWrite, deskWrite,
              deskWrite / toolWrite);
  std::printf("longest event-loop stall during the transfers: %.1f ms (target <= 30 ms)\n", stall);
  std::printf("longest gap at a transfer's end (dialog closed, read decoded): %.1f ms\n", endWork);
  frame.ActiveDocument()->SetModified(false);
  return 0;
}
