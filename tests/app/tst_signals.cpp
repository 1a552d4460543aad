// The desktop program ended by a signal in the middle of a Read: the serial
// port gets its line settings back and the lock file goes. The program runs
// in a child process (this test program again, started at the slot
// childReadsUntilKilled) against a silent simulated radio of the parent.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "TestServices.h"
#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "dialogs/LoginDlg.h"
#include "editor/ProgramView.h"
#include "link/PortLock.h"
#include "link/SerialPort.h"
#include "link/SimRadio.h"
#include "radio/ProcessDlg.h"
#include "shell/MainFrame.h"
#include "shell/ProgramApp.h"

namespace {
const char* kChildPort = "VL614_SIGNAL_TEST_PORT";
}

class TestSignals : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 private slots:
  // The parent's side: a silent radio, a line with cooked settings, the
  // program reading from it, then a signal.
  void signalDuringAReadRestoresThePort_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
  }
  void signalDuringAReadRestoresThePort() {
    if (qEnvironmentVariableIsSet(kChildPort)) QSKIP("the child's run");
    QFETCH(int, signal);
    QTemporaryDir lockDir, config;
    vl614::link::SimOptions options;
    options.fault = vl614::link::SimFault::Silent;
    vl614::link::SimRadio sim(options);
    std::string error;
    QVERIFY2(sim.Start(error), error.c_str());
    const int line = ::open(sim.DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(line >= 0);
    termios before{};
    QCOMPARE(::tcgetattr(line, &before), 0);
    before.c_lflag |= ICANON | ECHO | ISIG;
    before.c_oflag |= OPOST;
    ::cfsetospeed(&before, B4800);
    ::cfsetispeed(&before, B4800);
    QCOMPARE(::tcsetattr(line, TCSANOW, &before), 0);
    QCOMPARE(::tcgetattr(line, &before), 0);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildPort, QString::fromStdString(sim.DevicePath()));
    env.insert("VL614_LOCK_DIR", lockDir.path());
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {"childReadsUntilKilled"});
    QVERIFY(child.waitForStarted(60000));
    const QString lock =
        QDir(lockDir.path()).filePath(QString::fromStdString(vl614::link::LockFileName(sim.DevicePath())));
    // Reading: the line is raw, locked, and the radio is being woken.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          termios now{};
          return ::tcgetattr(line, &now) == 0 && (now.c_lflag & ICANON) == 0 && QFile::exists(lock) &&
                 sim.WakeCount() > 0;
        }(),
        60000);
    QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);  // ended by the signal itself
    termios after{};
    QCOMPARE(::tcgetattr(line, &after), 0);
    QCOMPARE(after.c_lflag, before.c_lflag);
    QCOMPARE(after.c_iflag, before.c_iflag);
    QCOMPARE(after.c_oflag, before.c_oflag);
    QCOMPARE(after.c_cflag, before.c_cflag);
    QCOMPARE(::cfgetospeed(&after), ::cfgetospeed(&before));
    QVERIFY(!QFile::exists(lock));
    ::close(line);
  }

  // The child's side: the program starts as a user starts it, and Program
  // > Read runs (Retry answered to every Communication Error) until the
  // parent's signal ends it.
  void childReadsUntilKilled() {
    const QString port = qEnvironmentVariable(kChildPort);
    if (port.isEmpty()) QSKIP("run by signalDuringAReadRestoresThePort");
    QTemporaryDir dir;
    QFile ini(dir.filePath("Program.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(("[Setup]\nLanguage=English\nAppName=VARNO\n[English]\nCompany=Acme\n[Ports]\nCOM1=" + port + "\n")
                  .toUtf8());
    ini.close();
    QVERIFY(QFile::copy(qEnvironmentVariable("VL614_APP_DIR") + "/English.qm", dir.filePath("English.qm")));
    m_services.answerBox = [](const QString&, const QString&, QMessageBox::StandardButtons b) {
      return int(b & QMessageBox::Retry ? QMessageBox::Retry : QMessageBox::Ok);
    };
    m_services.answerLogin = [](CLoginDlg& dlg) {
      dlg.accept();
      return dlg.result();
    };
    CProgramApp app;
    QVERIFY(app.InitInstance({}, dir.path()));
    app::TheSession().portPath = "COM1";
    app.MainFrame()->Action(cmd::kRead)->trigger();
    CProcessDlg* process = app.MainFrame()->ActiveView()->ProcessDialog();
    QVERIFY(process);
    QTest::mouseClick(process->OkButton(), Qt::LeftButton);
    QTest::qWait(120000);  // the parent ends this run long before
    QFAIL("no signal came");
  }
};

QTEST_MAIN(TestSignals)
#include "tst_signals.moc"
