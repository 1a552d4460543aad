// The radio from the desktop program: Read and Write through the Process
// dialog, Port Setting and Password, against the simulated radio (timeouts
// stretched tenfold so a stalled machine cannot turn an answer into a miss).
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>
#include <filesystem>
#include <memory>
#include <vector>

#include "SimRadioTestHelpers.h"
#include "TestServices.h"
#include "EditorTestSettings.h"
#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/MSFlexGrid.h"
#include "editor/ProgramView.h"
#include "link/PortPath.h"
#include "link/SerialPort.h"
#include "link/SimRadio.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "model/FieldTable.h"
#include "model/MemoryMap.h"
#include "model/Password.h"
#include "radio/FleetDlg.h"
#include "radio/PasswordDlg.h"
#include "radio/PortSettingDlg.h"
#include "radio/ProcessDlg.h"
#include "radio/RadioWorker.h"
#include "radio/WriteOptions.h"
#include "shell/ChildFrame.h"
#include "shell/MDIClientWnd.h"
#include "shell/MainFrame.h"

using vl614::link::SimFault;
using vl614::link::SimIdentity;
using vl614::link::SimOptions;
using vl614::link::SimRadio;

namespace {

// A radio with three channels and its own optional bytes.
vl614::RadioImage RadioContents() {
  vl614::RadioImage image = vl614::NewRadioImage({0xFF, 0xFF, 0xFF});
  const std::uint8_t ch1[16] = {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14,
                                0x9E, 0x02, 0x13, 0x28, 0xF7, 0xFF, 0xFF, 0xFF};
  std::copy(std::begin(ch1), std::end(ch1), image.begin() + 16);
  std::copy(std::begin(ch1), std::end(ch1), image.begin() + 48);
  image[0x17E] = 0x05;
  image[0x3F0] = 0x07;  // row 63: never transferred
  return image;
}

// The same radio with features, scan settings and band of its own, none of
// them a new document's.
vl614::RadioImage OwnSettingsRadio() {
  vl614::RadioImage image = RadioContents();
  image[0x134] = 0x07;                                      // squelch level
  image[0x139] = 0x01;                                      // vox
  for (std::size_t a = 0x160; a <= 0x168; ++a) image[a] = std::uint8_t(0x02 + a - 0x160);  // scan
  vl614::EncodeBandEdges(image, 400, 470);
  return image;
}

}  // namespace

class TestRadio : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 private:
  QTemporaryDir m_dir;
  std::unique_ptr<CMainFrame> m_frame;
  std::unique_ptr<SimRadio> m_sim;
  struct Box {
    QString text, caption;
  };
  QList<Box> m_boxes;
  QList<int> m_answers;  // buttons pressed, in order; the first offered when exhausted

  std::unique_ptr<SimRadio> StartSim(SimOptions options) { return StartSimRadio(std::move(options)); }
  void UsePort(const std::string& device) { UseSimPort(device); }
  // A fake system (sysfs and /dev under `dir`) with serial devices ttyUSB<n>
  // standing for `devices[n]`, each with a by-id name where `byId[n]`.
  static vl614::link::SystemRoots FakeDevices(const QTemporaryDir& dir, const std::vector<std::string>& devices,
                                              const std::vector<bool>& byId) {
    namespace fs = std::filesystem;
    const fs::path base = QFile::encodeName(dir.path()).toStdString();
    vl614::link::SystemRoots roots;
    roots.sys = (base / "sys").string();
    roots.dev = (base / "dev").string();
    roots.proc = (base / "proc").string();
    fs::create_directories(base / "dev" / "serial" / "by-id");
    fs::create_directories(base / "proc");
    for (std::size_t i = 0; i < devices.size(); ++i) {
      const std::string tty = "ttyUSB" + std::to_string(i);
      fs::create_directories(base / "sys" / "class" / "tty" / tty / "device");
      fs::create_symlink(devices[i], base / "dev" / tty);
      if (byId[i]) fs::create_symlink("../../" + tty, base / "dev" / "serial" / "by-id" / ("usb-Maker_Cable" + std::to_string(i) + "-if00-port0"));
    }
    return roots;
  }
  CProgramDoc* Doc() const { return m_frame->ActiveDocument(); }
  CProgramView* View() const { return m_frame->ActiveView(); }
  CProcessDlg* Process() const { return View()->ProcessDialog(); }
  void StartTransfer(int command) {
    m_frame->Action(command)->trigger();
    QVERIFY(Process());
    QTest::mouseClick(Process()->OkButton(), Qt::LeftButton);
  }
  void WaitForEnd() { QTRY_VERIFY_WITH_TIMEOUT(!View()->ProcessDialog() && !View()->TransferRunning(), 30000); }

  void InstallAnswerer() {
    m_services.answerBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons b) {
      m_boxes.append({text, caption});
      if (!m_answers.isEmpty()) return m_answers.takeFirst();
      return int(b & QMessageBox::Retry ? QMessageBox::Retry : QMessageBox::Ok);
    };
  }

 private slots:
  void initTestCase() {
    QVERIFY(InstallEditorTestSettings(m_dir));
    SetTimeoutScale(10);
    InstallAnswerer();
  }

  void init() {
    QVERIFY(InstallEditorTestSettings(m_dir));
    app::TheSession().loginType = 1;
    app::TheSession().loginPassword = {0xFF, 0xFF, 0xFF};
    m_boxes.clear();
    m_answers.clear();
    // These tests are about the plain exchange: the backup before a write
    // (on for a user who never chose) is tested with the Backups window.
    SetBackupBeforeWrite(false);
    SimOptions o;
    o.image = RadioContents();
    m_sim = StartSim(o);
    UsePort(m_sim->DevicePath());
    m_frame = std::make_unique<CMainFrame>();
    m_frame->resize(1000, 700);
    m_frame->show();
    QVERIFY(m_frame->OnFileNew());
    UsePort(m_sim->DevicePath());  // the new view read the stored port
  }
  void cleanup() {
    m_frame.reset();
    m_sim.reset();
  }

  // Ctrl+R, OK: the radio's channels are in the grid, rows 62-63 stay the
  // document's, and the document asks to be saved.
  void readShowsTheRadioInTheGrid() {
    QVERIFY(!Doc()->IsModified());
    const std::uint8_t callTone = Doc()->Image()[0x3F0];
    StartTransfer(cmd::kRead);
    QCOMPARE(Process()->windowTitle(), QStringLiteral("Read Data"));
    QVERIFY(!Process()->OkButton()->isEnabled());
    WaitForEnd();
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QStringLiteral("146.52500"));
    QCOMPARE(View()->Grid()->GetTextMatrix(3, 4), QStringLiteral("D023N"));
    QCOMPARE(Doc()->Table().at(1, vl614::kColScanAdd), std::string("Yes"));
    const vl614::RadioImage radio = RadioContents();
    QVERIFY(std::equal(radio.begin(), radio.begin() + vl614::kRadioBytes, Doc()->Image().begin()));
    QCOMPARE(Doc()->Image()[0x3F0], callTone);
    QVERIFY(Doc()->IsModified());
    // Ctrl+Z takes the read back as one step.
    QCOMPARE(Doc()->UndoLabel(), QStringLiteral("Read"));
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QString());
    QVERIFY(!Doc()->IsModified());
    m_frame->Action(cmd::kRedo)->trigger();
    QCOMPARE(View()->Grid()->GetTextMatrix(3, 4), QStringLiteral("D023N"));
    QVERIFY(Doc()->IsModified());
  }

  // A User write sends what the grid shows, never the password block.
  void userWriteSkipsThePasswordBlock() {
    app::TheSession().loginType = 0;
    m_frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    View()->Grid()->setFocus();
    View()->Grid()->SetRow(2);
    View()->Grid()->SetCol(1);
    for (char c : QByteArray("150")) QTest::keyClick(QApplication::focusWidget(), c);  // left open: Write commits it
    m_frame->Action(cmd::kWrite)->trigger();
    QCOMPARE(Process()->windowTitle(), QStringLiteral("Write Data"));
    QCOMPARE(Doc()->Table().at(2, 1), std::string("150.00000"));
    QTest::mouseClick(Process()->OkButton(), Qt::LeftButton);
    WaitForEnd();
    QVERIFY(m_boxes.isEmpty());
    const auto writes = m_sim->WriteAddresses();
    QCOMPARE(writes.size(), std::size_t(123));
    QVERIFY(std::find(writes.begin(), writes.end(), 440u) == writes.end());
    const vl614::RadioImage radio = m_sim->Image();
    QCOMPARE(radio[32 + 3], std::uint8_t(0x15));  // channel 2, 150 MHz
    for (std::size_t a = 0; a < vl614::kRadioBytes; ++a)
      if (a < 440 || a >= 448) QVERIFY2(radio[a] == Doc()->Image()[a], qPrintable(QString::number(a)));
    QCOMPARE(radio[0x3F0], RadioContents()[0x3F0]);  // row 63 never goes out
  }

  // Cancel before OK sends nothing; Cancel during a read stops it and leaves
  // the document exactly as it was.
  void cancelBeforeAndDuringARead() {
    m_frame->Action(cmd::kRead)->trigger();
    QTest::mouseClick(Process()->CancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!Process());
    QCOMPARE(m_sim->WakeCount(), 0);

    SimOptions paced;
    paced.image = RadioContents();
    paced.paced = true;
    m_sim = StartSim(paced);
    UsePort(m_sim->DevicePath());
    const vl614::RadioImage before = Doc()->Image();
    StartTransfer(cmd::kRead);
    QPointer<CProcessDlg> dlg = Process();
    QTRY_VERIFY_WITH_TIMEOUT(dlg->Progress()->value() >= 2, 20000);
    QCOMPARE(dlg->Counter()->text(), QString::number(dlg->Progress()->value()));
    QTest::mouseClick(dlg->CancelButton(), Qt::LeftButton);
    WaitForEnd();
    QVERIFY(m_boxes.isEmpty());
    QVERIFY(Doc()->Image() == before);
    QVERIFY(!Doc()->IsModified());
    QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QString());
    QVERIFY(m_sim->ReadAddresses().size() < 124);
  }

  // A Read or Write while the dialog is open opens no second one and leaves
  // its direction and title alone.
  void secondCommandKeepsTheOpenDialog() {
    m_frame->Action(cmd::kRead)->trigger();
    CProcessDlg* dlg = Process();
    m_frame->Action(cmd::kWrite)->trigger();
    m_frame->Action(cmd::kRead)->trigger();
    QCOMPARE(Process(), dlg);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Read Data"));
    QCOMPARE(dlg->Direction(), vl614::link::Direction::Read);
    // F1 in the dialog asks for the topic of the command that opened it.
    QList<int> helped;
    m_services.onHelp = [&helped](int id) { helped << id; };
    dlg->CancelButton()->setFocus();
    QTest::keyClick(dlg->CancelButton(), Qt::Key_F1);
    m_services.onHelp = {};
    QCOMPARE(helped, QList<int>{cmd::kRead});
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* w) { return qobject_cast<CProcessDlg*>(w) && w->isVisible(); }),
             1);
    QTest::mouseClick(dlg->OkButton(), Qt::LeftButton);
    WaitForEnd();
    QVERIFY(m_sim->WriteAddresses().empty());
  }

  // While a transfer runs nothing may close or replace its document.
  void destructiveCommandsWaitForTheTransfer() {
    SimOptions paced;
    paced.image = RadioContents();
    paced.paced = true;
    m_sim = StartSim(paced);
    UsePort(m_sim->DevicePath());
    CChildFrame* child = m_frame->ActiveChild();
    StartTransfer(cmd::kRead);
    QTRY_VERIFY(View()->TransferRunning());
    for (int id : {cmd::kNew, cmd::kOpen, cmd::kClose, cmd::kLanguage, cmd::kExit, cmd::kPassword, cmd::kComSetup})
      QVERIFY2(!m_frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    m_frame->close();
    QVERIFY(m_frame->isVisible());
    child->close();
    QVERIFY(child->isVisible());
    QVERIFY(!m_frame->OnFileNew() || m_frame->ActiveChild() == child);
    WaitForEnd();
    QCOMPARE(m_frame->ActiveChild(), child);
    for (int id : {cmd::kNew, cmd::kOpen, cmd::kClose, cmd::kExit, cmd::kPassword})
      QVERIFY2(m_frame->Action(id)->isEnabled(), qPrintable(QString::number(id)));
    QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QStringLiteral("146.52500"));
  }

  // A wrong password ends the transfer with its message; the program and
  // the document go on as they were.
  void wrongPasswordLeavesTheProgramRunning() {
    SimOptions o;
    o.image = RadioContents();
    o.identity = SimIdentity::PasswordBlock;
    o.userPassword = "2468";
    m_sim = StartSim(o);
    UsePort(m_sim->DevicePath());
    app::TheSession().loginType = 0;
    app::TheSession().loginPassword = vl614::EncodePassword("1111");
    const vl614::RadioImage before = Doc()->Image();
    StartTransfer(cmd::kRead);
    WaitForEnd();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text, QStringLiteral("Password Error"));
    QCOMPARE(m_boxes[0].caption, QStringLiteral("Error"));
    QVERIFY(Doc()->Image() == before);
    QVERIFY(m_frame->isVisible());
    QVERIFY(vl614::link::ProbePorts(app::TheSession().iniFile, 2000)[0].usable());  // the port was closed
  }

  // Port and radio failures: what the user is told.
  void failuresAreReported_data() {
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message");
    QTest::addRow("no such port") << -1 << int(cmd::kRead) << "Could not Open the Port";
    QTest::addRow("silent radio, Cancel")
        << int(SimFault::Silent) << int(cmd::kRead) << "Communication Error,Please check";
    QTest::addRow("broken read") << int(SimFault::ShortReply) << int(cmd::kRead) << "Not received enough byte";
    QTest::addRow("write not acknowledged") << int(SimFault::NoAck) << int(cmd::kWrite) << "partial image";
  }
  void failuresAreReported() {
    QFETCH(int, fault);
    QFETCH(int, command);
    QFETCH(QString, message);
    if (fault < 0) {
      UsePort("/dev/ttyUSB-vl614-none");
    } else {
      SimOptions o;
      o.image = RadioContents();
      o.fault = SimFault(fault);
      o.faultAddress = 160;
      m_sim = StartSim(o);
      UsePort(m_sim->DevicePath());
    }
    m_answers = {QMessageBox::Cancel};
    // A channel to write: an empty document would be asked about first.
    if (command == cmd::kWrite)
      SetTableRow(*Doc(), 1, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});
    const vl614::RadioImage before = Doc()->Image();
    StartTransfer(command);
    WaitForEnd();
    QVERIFY(!m_boxes.isEmpty());
    QVERIFY2(m_boxes.last().text.contains(message), qPrintable(m_boxes.last().text));
    if (fault < 0) QVERIFY2(m_boxes.last().text.contains("ttyUSB-vl614-none"), qPrintable(m_boxes.last().text));
    QCOMPARE(m_boxes.size(), 1);
    if (command == cmd::kRead) QVERIFY(Doc()->Image() == before);
    QVERIFY(!Doc()->IsModified());
  }

  // A Read or Write that succeeded says so in the status bar, without a box.
  void successSaysSoInTheStatusBar_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("oneChannel");
    QTest::addRow("read") << int(cmd::kRead) << "Read from COM1: %1 channels, " << false;
    QTest::addRow("write") << int(cmd::kWrite) << "Written to COM1: %1 channels, " << false;
    QTest::addRow("write, one channel") << int(cmd::kWrite) << "Written to COM1: 1 channel, " << true;
  }
  void successSaysSoInTheStatusBar() {
    QFETCH(int, command);
    QFETCH(QString, words);
    QFETCH(bool, oneChannel);
    if (command == cmd::kWrite) {
      SetTableRow(*Doc(), 1, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});
      if (!oneChannel) SetTableRow(*Doc(), 5, {"147.00000", "147.00000", "None", "None", "High", "No", "Off", "Wide"});
    }
    StartTransfer(command);
    WaitForEnd();
    QVERIFY(m_boxes.isEmpty());
    int used = 0;
    for (int row = 1; row <= vl614::kTableRows; ++row) used += Doc()->Table().at(row, 1).empty() ? 0 : 1;
    QVERIFY(used > 0);
    const QString message = m_frame->statusBar()->currentMessage();
    QVERIFY2(message.startsWith(oneChannel ? words : words.arg(used)), qPrintable(message));
    QVERIFY2(QTime::fromString(message.section(QStringLiteral(", "), -1), QStringLiteral("HH:mm:ss")).isValid(),
             qPrintable(message));
  }

  // While a read holds the document, nothing that edits it can open: an
  // editor opened then would store what it showed, the values from before
  // the read, over what the radio sent. The grid takes no edit either.
  void editorsWaitForARead_data() {
    QTest::addColumn<int>("command");
    QTest::addRow("Optional Features") << int(cmd::kOptionalFeatures);
    QTest::addRow("Scan Info") << int(cmd::kScanInfo);
    QTest::addRow("Product Information") << int(cmd::kProductInfo);
  }
  void editorsWaitForARead() {
    QFETCH(int, command);
    SimOptions paced;
    paced.image = OwnSettingsRadio();
    paced.paced = true;
    m_sim = StartSim(paced);
    UsePort(m_sim->DevicePath());
    StartTransfer(cmd::kRead);
    QTRY_VERIFY(View()->TransferRunning());
    QList<int> enabled;  // checked once the read is over
    for (int id : {command, int(cmd::kUndo), int(cmd::kRedo), int(cmd::kImportChannels)})
      if (m_frame->Action(id)->isEnabled()) enabled << id;
    // Should the editor open anyway, it is left open until the read has
    // ended and then confirmed, as a user would.
    bool opened = false;
    QTimer::singleShot(0, [this, &opened] {
      auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dlg) return;
      opened = true;
      QTRY_VERIFY_WITH_TIMEOUT(!View()->TransferRunning(), 30000);
      dlg->accept();
    });
    m_frame->Action(command)->trigger();
    // The grid's cells open no editor while the transfer runs.
    View()->Grid()->SetRow(2);
    View()->Grid()->SetCol(1);
    const bool cellEditorShown = !View()->EditorForColumn(1)->isHidden();
    WaitForEnd();
    const vl614::RadioImage radio = OwnSettingsRadio();
    for (std::size_t a = 0; a < vl614::kRadioBytes; ++a)
      QVERIFY2(Doc()->Image()[a] == radio[a], qPrintable(QString::number(a, 16)));
    QCOMPARE(Doc()->Band().lowMHz, 400);
    QCOMPARE(Doc()->Band().highMHz, 470);
    QVERIFY(!opened);
    QCOMPARE(enabled, QList<int>());
    QVERIFY(!cellEditorShown);
    QVERIFY(m_frame->Action(command)->isEnabled());
  }

  // The Process dialog names the document it writes and the port, and opens
  // over that document's window, not over another one beside it.
  void processDialogNamesDocumentAndPort() {
    SetTableRow(*Doc(), 1, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});
    const QString plan = m_dir.filePath("plan1.dat");
    QString error;
    QVERIFY(Doc()->OnSaveDocument(plan, &error));
    CChildFrame* planWindow = m_frame->ActiveChild();
    const QString other = m_dir.filePath("other.dat");
    QFile::remove(other);
    QVERIFY(QFile::copy(plan, other));
    QVERIFY(m_frame->OpenDocumentFile(other));  // a second window beside it
    for (CChildFrame* child : m_frame->ChildFrames()) child->show();
    m_frame->Action(cmd::kWindowTile)->trigger();
    QTRY_VERIFY(planWindow->isVisible());
    QCOMPARE(m_frame->ChildFrames().size(), 2);
    m_frame->ClientArea()->setActiveSubWindow(planWindow);
    QCOMPARE(m_frame->ActiveChild(), planWindow);
    m_frame->Action(cmd::kWrite)->trigger();
    QVERIFY(Process());
    auto* target = Process()->findChild<QLabel*>(QStringLiteral("target"));
    QVERIFY(target);
    QVERIFY2(target->text().contains("plan1.dat"), qPrintable(target->text()));
    QVERIFY2(target->text().contains(QStringLiteral("COM1 (%1)").arg(m_sim->DevicePath().c_str())),
             qPrintable(target->text()));
    const QRect over(planWindow->mapToGlobal(QPoint(0, 0)), planWindow->size());
    QVERIFY(over.contains(Process()->geometry().center()));
    QTest::mouseClick(Process()->CancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!Process());
  }

  // A document without a channel in use is written only when the user says
  // so; Enter on the question is No.
  void emptyDocumentWriteAsksFirst_data() {
    QTest::addColumn<int>("answer");  // 0: Enter on the real box
    QTest::addColumn<bool>("written");
    QTest::addRow("No") << int(QMessageBox::No) << false;
    QTest::addRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::addRow("Enter") << 0 << false;
  }
  void emptyDocumentWriteAsksFirst() {
    QFETCH(int, answer);
    QFETCH(bool, written);
    if (answer) {
      m_answers = {answer};
    } else {
      m_services.answerBox = {};
      QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Return);
      });
    }
    StartTransfer(cmd::kWrite);
    if (!answer) InstallAnswerer();
    WaitForEnd();
    if (answer) {
      QVERIFY(!m_boxes.isEmpty());
      QVERIFY2(m_boxes[0].text.contains("Untitled has no channel in use"), qPrintable(m_boxes[0].text));
    }
    QCOMPARE(m_sim->WriteAddresses().empty(), !written);
  }

  // Cancel in the middle of a write says what the radio now holds.
  void cancelledWriteSaysTheRadioHoldsPart() {
    SetTableRow(*Doc(), 1, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});
    SimOptions paced;
    paced.image = RadioContents();
    paced.paced = true;
    m_sim = StartSim(paced);
    UsePort(m_sim->DevicePath());
    StartTransfer(cmd::kWrite);
    QPointer<CProcessDlg> dlg = Process();
    QTRY_VERIFY_WITH_TIMEOUT(dlg->Progress()->value() >= 2, 20000);
    QTest::mouseClick(dlg->CancelButton(), Qt::LeftButton);
    WaitForEnd();
    const std::size_t writes = m_sim->WriteAddresses().size();
    QVERIFY(writes > 0 && writes < 124);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].text.contains("the radio now holds part of the document"), qPrintable(m_boxes[0].text));
    QVERIFY2(m_boxes[0].text.contains("Write again"), qPrintable(m_boxes[0].text));
  }

  // Port Setting: ports that cannot be opened are disabled and say why; OK
  // stores the choice, Cancel keeps the old one.
  void portSetting() {
    // COM1 the radio, COM2 a port another program holds, COM3 missing.
    SimOptions o;
    auto held = StartSim(o);
    vl614::link::SerialPort holder;
    QCOMPARE(int(holder.Open(held->DevicePath(), vl614::link::kTransferProfile)), int(vl614::link::PortError::None));
    app::TheSession().iniFile.SetString("Ports", "COM2", held->DevicePath());
    app::TheSession().iniFile.SetString("Ports", "COM3", "/dev/ttyUSB-vl614-none");
    app::TheSession().portPath = "COM1";
    {
      CPortSettingDlg dlg(m_frame.get());
      QVERIFY(dlg.PortButton(1)->isEnabled());
      QVERIFY(dlg.PortButton(1)->isChecked());
      QCOMPARE(dlg.PortButton(1)->toolTip(), QString::fromStdString(m_sim->DevicePath()));
      QVERIFY(!dlg.PortButton(2)->isEnabled());
      QVERIFY2(dlg.PortButton(2)->toolTip().contains("busy") || dlg.PortButton(2)->toolTip().contains("use"),
               qPrintable(dlg.PortButton(2)->toolTip()));
      QVERIFY(!dlg.PortButton(3)->isEnabled());
      QVERIFY(dlg.PortButton(3)->toolTip().contains("ttyUSB-vl614-none"));
      QVERIFY(dlg.CheckButton()->isHidden());
      dlg.PortButton(2)->click();  // disabled: nothing happens
      QVERIFY(dlg.PortButton(1)->isChecked());
      dlg.reject();
    }
    QCOMPARE(app::TheSession().portPath, std::string("COM1"));
    // COM12 stands for the radio now; OK stores it.
    app::TheSession().iniFile.SetString("Ports", "COM12", m_sim->DevicePath());
    {
      CPortSettingDlg dlg(m_frame.get());
      QVERIFY2(dlg.PortButton(12)->isEnabled(), qPrintable(dlg.PortButton(12)->toolTip()));
      dlg.PortButton(12)->click();
      dlg.accept();
    }
    QCOMPARE(app::TheSession().portPath, std::string("\\\\.\\COM12"));
    QCOMPARE(vl614::link::LoadPortPath(RegistryStoreInstance(), vl614::RegistryAppName(app::TheSession().iniFile)), app::TheSession().portPath);
    // The next view reads it back.
    app::TheSession().portPath = "COM1";
    QVERIFY(m_frame->OnFileNew());
    QCOMPARE(app::TheSession().portPath, std::string("\\\\.\\COM12"));
    // No port opens: the dialog offers the connection check.
    for (int n = 1; n <= 16; ++n) app::TheSession().iniFile.SetString("Ports", "COM" + std::to_string(n), "/dev/ttyUSB-vl614-none");
    CPortSettingDlg none(m_frame.get());
    QVERIFY(!none.CheckButton()->isHidden());
    for (int n = 1; n <= 16; ++n) QVERIFY(!none.PortButton(n)->isChecked());
    vl614::link::StorePortNumber(RegistryStoreInstance(), vl614::RegistryAppName(app::TheSession().iniFile), 1);
  }

  // Other device: a device present is chosen by its stable name from the
  // keyboard and stored for the user as a path, which the dialog shows next
  // time and a Read uses; a path that is no serial device is refused with
  // its reason; a COM port chosen again drops the path.
  void portSettingOtherDeviceStoresAPath() {
    QTemporaryDir dir;
    const auto roots = FakeDevices(dir, {m_sim->DevicePath()}, {true});
    const std::string byId = roots.dev + "/serial/by-id/usb-Maker_Cable0-if00-port0";
    const std::string appName = vl614::RegistryAppName(app::TheSession().iniFile);
    {
      CPortSettingDlg dlg(m_frame.get(), roots);
      dlg.show();
      QVERIFY(QTest::qWaitForWindowActive(&dlg));
      QVERIFY(dlg.PortButton(1)->isChecked());
      QVERIFY(!dlg.OtherButton()->isChecked());
      QCOMPARE(dlg.DeviceList()->count(), 1);
      QVERIFY(dlg.DeviceList()->item(0)->text().startsWith(QString::fromStdString(byId)));
      QVERIFY(dlg.DeviceList()->item(0)->text().contains("ttyUSB0"));
      // Alt+O, Tab into the list (nothing chosen yet), Space chooses the device.
      QTest::keyClick(&dlg, Qt::Key_O, Qt::AltModifier);
      QTRY_VERIFY(dlg.OtherButton()->isChecked());
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.OtherButton()));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.DeviceList()));
      QVERIFY(dlg.PathBox()->text().isEmpty());
      QTest::keyClick(dlg.DeviceList(), Qt::Key_Space);
      QCOMPARE(dlg.PathBox()->text().toStdString(), byId);
      QTest::keyClick(dlg.DeviceList(), Qt::Key_Return);
      QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    QVERIFY(m_boxes.isEmpty());
    QCOMPARE(app::TheSession().portPath, byId);
    QCOMPARE(vl614::link::LoadPortPath(RegistryStoreInstance(), appName), byId);

    // Shown again; a FIFO, a folder and a missing path are refused.
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Refused {
      QString path, reason;
    };
    const QList<Refused> refused = {{fifo, "named pipe"},
                                    {dir.path(), "is a folder"},
                                    {dir.filePath(QStringLiteral("gone")), "does not exist"},
                                    {QString(), "no device is named"}};
    for (const Refused& r : refused) {
      m_boxes.clear();
      CPortSettingDlg dlg(m_frame.get(), roots);
      QVERIFY(dlg.OtherButton()->isChecked());
      QCOMPARE(dlg.PathBox()->text().toStdString(), byId);
      QCOMPARE(dlg.DeviceList()->currentRow(), 0);  // the stored device
      dlg.PathBox()->setFocus();
      dlg.PathBox()->selectAll();
      QTest::keyClick(dlg.PathBox(), Qt::Key_Delete);
      QTest::keyClicks(dlg.PathBox(), r.path);
      dlg.accept();
      QVERIFY2(dlg.result() != int(QDialog::Accepted), qPrintable(r.path));
      QCOMPARE(m_boxes.size(), 1);
      QVERIFY2(m_boxes[0].text.contains(r.reason), qPrintable(m_boxes[0].text));
      QCOMPARE(vl614::link::LoadPortPath(RegistryStoreInstance(), appName), byId);
    }
    m_boxes.clear();

    // Read goes through the stored path (COM1 stands for no device now).
    app::TheSession().iniFile.SetString("Ports", "COM1", "/dev/ttyUSB-vl614-none");
    StartTransfer(cmd::kRead);
    {
      // The Process dialog names the device path as the port.
      bool named = false;
      for (QLabel* label : Process()->findChildren<QLabel*>())
        named = named || label->text().contains(QStringLiteral("Port: ") + QString::fromStdString(byId));
      QVERIFY(named);
    }
    WaitForEnd();
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.isEmpty() ? QString() : m_boxes[0].text));
    QCOMPARE(View()->Grid()->GetTextMatrix(1, 1), QStringLiteral("146.52500"));

    // A COM port again: the path is gone.
    UsePort(m_sim->DevicePath());
    app::TheSession().portPath = byId;
    {
      CPortSettingDlg dlg(m_frame.get(), roots);
      dlg.PortButton(1)->click();
      dlg.accept();
    }
    QCOMPARE(app::TheSession().portPath, std::string("COM1"));
    QCOMPARE(vl614::link::LoadPortPath(RegistryStoreInstance(), appName), std::string("COM1"));
  }

  // Write to Several Radios lists the devices by stable name (the /dev name
  // where there is no by-id name); each ID code goes to the device in its
  // row; a port and a device that are one cable are refused before anything
  // is written.
  void writeToSeveralRadiosListsStableNames() {
    std::vector<std::unique_ptr<SimRadio>> sims;
    for (int i = 0; i < 2; ++i) {
      SimOptions o;
      o.identity = SimIdentity::Value;
      sims.push_back(StartSim(o));
    }
    QTemporaryDir dir;
    const auto roots = FakeDevices(dir, {sims[0]->DevicePath(), sims[1]->DevicePath()}, {true, false});
    const QString byId = QString::fromStdString(roots.dev + "/serial/by-id/usb-Maker_Cable0-if00-port0");
    const QString plain = QString::fromStdString(roots.dev + "/ttyUSB1");
    app::TheSession().iniFile.SetString("Ports", "COM1", sims[0]->DevicePath());
    SetTableRow(*Doc(), 1, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});
    Doc()->EncodeImage();
    m_answers = {QMessageBox::Ok, QMessageBox::Ok};
    CFleetDlg dlg(Doc(), m_frame.get(), roots);
    dlg.show();
    QListWidget* devices = dlg.DeviceList();
    QCOMPARE(devices->count(), 2);
    QCOMPARE(devices->item(0)->text(), byId);
    QCOMPARE(devices->item(1)->text(), plain);
    for (int i = 0; i < 2; ++i) devices->item(i)->setCheckState(Qt::Checked);
    dlg.PortBox(1)->setChecked(true);
    QTest::mouseClick(dlg.StartButton(), Qt::LeftButton);
    QVERIFY(!dlg.Running());
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].text.contains("same device") && m_boxes[0].text.contains(byId), qPrintable(m_boxes[0].text));
    m_boxes.clear();

    dlg.PortBox(1)->setChecked(false);
    dlg.ConsecutiveCodes()->setChecked(true);
    dlg.FirstCode()->setText("2001");
    QSignalSpy ended(&dlg, &CFleetDlg::fleetEnded);
    QTest::mouseClick(dlg.StartButton(), Qt::LeftButton);
    QVERIFY(dlg.Running());
    QTRY_VERIFY_WITH_TIMEOUT(ended.size() == 1, 60000);
    QCOMPARE(dlg.Outcomes(), QStringList({QStringLiteral("Done"), QStringLiteral("Done")}));
    QCOMPARE(dlg.Results()->item(0, 0)->text(), byId + QStringLiteral(" (2001)"));
    QCOMPARE(vl614::ReadField(sims[0]->Image(), vl614::FieldId::IdCode).text, std::string("2001"));
    QCOMPARE(vl614::ReadField(sims[1]->Image(), vl614::FieldId::IdCode).text, std::string("2002"));
  }

  // With the per-user options on, a write keeps a backup first (the message
  // names it) and reads the radio back, naming what differs by field.
  void backupAndReadBackAroundAWrite() {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QVERIFY(!m_frame->Action(cmd::kBackupBeforeWrite)->isChecked());
    m_frame->Action(cmd::kBackupBeforeWrite)->trigger();
    m_frame->Action(cmd::kVerifyAfterWrite)->trigger();
    QVERIFY(BackupBeforeWrite() && VerifyAfterWrite());
    SetTableRow(*Doc(), 5, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});

    StartTransfer(cmd::kWrite);
    WaitForEnd();
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].text.contains(data.path() + "/vl614/backups/radio-"), qPrintable(m_boxes[0].text));
    QVERIFY(m_boxes[0].text.contains("The read-back matches the document."));
    QCOMPARE(QDir(data.path() + "/vl614/backups").entryList(QDir::Files).size(), 1);
    m_boxes.clear();

    SimOptions o;
    o.image = RadioContents();
    o.identity = SimIdentity::Value;
    o.fault = SimFault::DropWrite;
    o.faultAddress = 80;  // channel 5 is acknowledged but not kept
    m_sim = StartSim(o);
    UsePort(m_sim->DevicePath());
    StartTransfer(cmd::kWrite);
    WaitForEnd();
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].text.contains("CH 5 Rx Frequency: radio (empty), document 146.52500"),
             qPrintable(m_boxes[0].text));
    QVERIFY(m_boxes[0].text.contains("is kept in"));
    SetBackupBeforeWrite(false);
    SetVerifyAfterWrite(false);
    qunsetenv("XDG_DATA_HOME");
  }

  // A radio that does not answer the backup read: Cancel in the
  // Communication Error question is followed by the word that nothing was
  // written, so the user does not take the write for done.
  void cancelledBackupReadSaysNothingWasWritten() {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    SetBackupBeforeWrite(true);
    SimOptions o;
    o.image = RadioContents();
    o.fault = SimFault::Silent;
    m_sim = StartSim(o);
    UsePort(m_sim->DevicePath());
    SetTableRow(*Doc(), 1, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});
    m_answers = {QMessageBox::Cancel};
    StartTransfer(cmd::kWrite);
    WaitForEnd();
    SetBackupBeforeWrite(false);
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(m_boxes.size(), 2);
    QVERIFY2(m_boxes[0].text.contains("Communication Error"), qPrintable(m_boxes[0].text));
    QVERIFY2(m_boxes[1].text.contains("nothing was written"), qPrintable(m_boxes[1].text));
  }

  // Several radios at once: one that does not answer stops none of the
  // others; each radio gets its own ID code; the document keeps its own.
  void writeToSeveralRadios() {
    std::vector<std::unique_ptr<SimRadio>> sims;
    for (SimFault fault : {SimFault::None, SimFault::Silent, SimFault::None}) {
      SimOptions o;
      o.identity = SimIdentity::Value;
      o.fault = fault;
      sims.push_back(StartSim(o));
      app::TheSession().iniFile.SetString("Ports", "COM" + std::to_string(sims.size()), sims.back()->DevicePath());
    }
    SetTableRow(*Doc(), 1, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});
    Doc()->EncodeImage();
    const vl614::RadioImage before = Doc()->Image();
    m_answers = {QMessageBox::Cancel};
    CFleetDlg dlg(Doc(), m_frame.get());
    dlg.show();
    auto* target = dlg.findChild<QLabel*>(QStringLiteral("target"));
    QVERIFY(target && target->text().contains("Untitled"));
    for (int n : {1, 2, 3}) {
      QVERIFY(dlg.PortBox(n)->isEnabled());
      dlg.PortBox(n)->setChecked(true);
    }
    dlg.ConsecutiveCodes()->setChecked(true);
    dlg.FirstCode()->setText("1001");
    QSignalSpy ended(&dlg, &CFleetDlg::fleetEnded);
    QTest::mouseClick(dlg.StartButton(), Qt::LeftButton);
    QVERIFY(dlg.Running());
    QTRY_VERIFY_WITH_TIMEOUT(ended.size() == 1, 60000);
    const QStringList outcomes = dlg.Outcomes();
    QCOMPARE(outcomes.size(), 3);
    QCOMPARE(outcomes[0], QStringLiteral("Done"));
    QVERIFY2(outcomes[1].contains("Communication Error"), qPrintable(outcomes[1]));
    QCOMPARE(outcomes[2], QStringLiteral("Done"));
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes[0].text.startsWith("COM2: "));
    QCOMPARE(vl614::ReadField(sims[0]->Image(), vl614::FieldId::IdCode).text, std::string("1001"));
    QCOMPARE(vl614::ReadField(sims[2]->Image(), vl614::FieldId::IdCode).text, std::string("1003"));
    QVERIFY(Doc()->Image() == before);
  }

  // ID codes from a file: read by the core's list reader (a FIFO is refused
  // at once) and stored as GBK, as every other way a code enters the image.
  void writeToSeveralRadiosCodesFromAFile() {
    SimOptions o;
    o.identity = SimIdentity::Value;
    auto sim = StartSim(o);
    app::TheSession().iniFile.SetString("Ports", "COM1", sim->DevicePath());
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile codes(dir.filePath(QStringLiteral("codes.txt")));
    QVERIFY(codes.open(QIODevice::WriteOnly));
    codes.write("\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97\n");  // three Chinese characters
    codes.close();
    // A channel to write: an empty document would be asked about first.
    SetTableRow(*Doc(), 1, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});
    Doc()->EncodeImage();
    m_answers = {QMessageBox::Ok};
    CFleetDlg dlg(Doc(), m_frame.get());
    dlg.show();
    dlg.PortBox(1)->setChecked(true);
    dlg.CodesFromFile()->setChecked(true);
    dlg.CodesFile()->setText(fifo);
    QTest::mouseClick(dlg.StartButton(), Qt::LeftButton);  // returns: the FIFO is not waited for
    QVERIFY(!dlg.Running());
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes[0].text.contains(QStringLiteral("fifo")), qPrintable(m_boxes[0].text));
    QCOMPARE(sim->WakeCount(), 0);
    dlg.CodesFile()->setText(codes.fileName());
    QSignalSpy ended(&dlg, &CFleetDlg::fleetEnded);
    QTest::mouseClick(dlg.StartButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(ended.size() == 1, 60000);
    QCOMPARE(dlg.Outcomes(), QStringList{QStringLiteral("Done")});
    const vl614::RadioImage image = sim->Image();
    const vl614::FieldDef& f = vl614::Field(vl614::FieldId::IdCode);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data()) + f.offset, int(f.width)),
             QByteArray("\xD6\xD0\xCE\xC4\xD7\xD6"));
  }

  // A password exchange and a write to several radios hold the commands a
  // transfer holds, from their start until their end.
  void passwordAndFleetHoldTheCommands_data() {
    QTest::addColumn<bool>("fleet");
    QTest::newRow("password query") << false;
    QTest::newRow("write to several radios") << true;
  }
  void passwordAndFleetHoldTheCommands() {
    QFETCH(bool, fleet);
    SimOptions paced;
    paced.image = RadioContents();
    paced.paced = true;
    m_sim = StartSim(paced);
    UsePort(m_sim->DevicePath());
    const QList<int> held = {cmd::kNew, cmd::kOpen, cmd::kExit, cmd::kClose, cmd::kLanguage};
    auto commandsHeld = [&](bool expected) {
      for (int id : held)
        if (m_frame->Action(id)->isEnabled() == expected) return false;
      return true;
    };
    QVERIFY(commandsHeld(false));
    if (fleet) {
      SetTableRow(*Doc(), 1, {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"});
      Doc()->EncodeImage();
      CFleetDlg dlg(Doc(), m_frame.get());
      dlg.show();
      dlg.PortBox(1)->setChecked(true);
      QSignalSpy ended(&dlg, &CFleetDlg::fleetEnded);
      QTest::mouseClick(dlg.StartButton(), Qt::LeftButton);
      QVERIFY(dlg.Running());
      QVERIFY(commandsHeld(true));
      QTRY_VERIFY_WITH_TIMEOUT(ended.size() == 1, 60000);
      QCOMPARE(dlg.Outcomes(), QStringList{QStringLiteral("Done")});
    } else {
      CPasswordDlg dlg(Doc(), m_frame.get());
      dlg.show();
      QSignalSpy ended(&dlg, &CPasswordDlg::exchangeEnded);
      QTest::mouseClick(dlg.QueryButton(), Qt::LeftButton);
      QVERIFY(dlg.Busy());
      QVERIFY(commandsHeld(true));
      QTRY_VERIFY_WITH_TIMEOUT(ended.size() == 1, 20000);
    }
    QVERIFY(commandsHeld(false));
  }

  // Password: each button is one exchange; the messages are the dialog's own.
  void passwordButtons() {
    SimOptions o;
    o.image = RadioContents();
    o.adminPassword = "135790";
    o.userPassword = "2468";
    m_sim = StartSim(o);
    UsePort(m_sim->DevicePath());
    app::TheSession().loginPassword = vl614::EncodePassword("135790");
    CProgramDoc* doc = Doc();
    auto run = [&](CPasswordDlg& dlg, QPushButton* button) {
      QSignalSpy ended(&dlg, &CPasswordDlg::exchangeEnded);
      QTest::mouseClick(button, Qt::LeftButton);
      QVERIFY(dlg.Busy());
      QVERIFY(!dlg.QueryButton()->isEnabled());
      QTRY_VERIFY_WITH_TIMEOUT(ended.size() == 1, 20000);
      QVERIFY(dlg.QueryButton()->isEnabled());
    };
    {
      CPasswordDlg dlg(doc, m_frame.get());
      dlg.show();
      QCOMPARE(dlg.Edit()->text(), QString());  // a new document has none
      run(dlg, dlg.QueryButton());
      QVERIFY(m_boxes.isEmpty());
      QCOMPARE(dlg.Edit()->text(), QStringLiteral("2468"));
      const vl614::RadioImage radio = m_sim->Image();
      QVERIFY(std::equal(radio.begin() + 440, radio.begin() + 448, doc->Image().begin() + 440));
      QVERIFY(doc->IsModified());

      dlg.Edit()->setText("1357");
      run(dlg, dlg.ChangeButton());
      QCOMPARE(m_boxes.size(), 1);
      QCOMPARE(m_boxes[0].text, QStringLiteral("Modify successfully"));
      QCOMPARE(m_boxes[0].caption, QString());
      QCOMPARE(vl614::ShownUserPassword(m_sim->Image()), std::string("1357"));
      QCOMPARE(vl614::ShownUserPassword(doc->Image()), std::string("1357"));
      m_boxes.clear();
      // Each exchange that changed the document is one undo step.
      QCOMPARE(doc->UndoLabel(), QStringLiteral("Change Password"));
      doc->Undo();
      QCOMPARE(vl614::ShownUserPassword(doc->Image()), std::string("2468"));
      QCOMPARE(doc->UndoLabel(), QStringLiteral("Query Password"));
      doc->Undo();
      QVERIFY(!doc->IsModified());
      QVERIFY(!doc->CanUndo());
      doc->Redo();
      doc->Redo();
      QCOMPARE(vl614::ShownUserPassword(doc->Image()), std::string("1357"));
      QVERIFY(doc->IsModified());

      // A wrong administrator password changes nothing.
      app::TheSession().loginPassword = vl614::EncodePassword("1");
      const vl614::RadioImage before = doc->Image();
      dlg.Edit()->setText("9999");
      run(dlg, dlg.ChangeButton());
      QCOMPARE(m_boxes.size(), 1);
      QCOMPARE(m_boxes[0].text, QStringLiteral("Password error"));
      QVERIFY(doc->Image() == before);
      QVERIFY(dlg.isVisible());
      m_boxes.clear();

      UsePort("/dev/ttyUSB-vl614-none");
      run(dlg, dlg.QueryButton());
      QCOMPARE(m_boxes.size(), 1);
      QCOMPARE(m_boxes[0].text, QStringLiteral("Cound not open the port"));
      m_boxes.clear();

      // Enter closes without saving.
      dlg.Edit()->setText("5555");
      QTest::keyClick(dlg.Edit(), Qt::Key_Return);
      QVERIFY(!dlg.isVisible());
      QCOMPARE(dlg.result(), int(QDialog::Accepted));
      QCOMPARE(vl614::ShownUserPassword(doc->Image()), std::string("1357"));
    }
    {
      // Save stores the typed password into the document only and closes.
      doc->SetModified(false);
      CPasswordDlg dlg(doc, m_frame.get());
      dlg.show();
      QCOMPARE(dlg.Edit()->text(), QStringLiteral("1357"));
      dlg.Edit()->setText("8642");
      QTest::mouseClick(dlg.SaveButton(), Qt::LeftButton);
      QVERIFY(!dlg.isVisible());
      QCOMPARE(vl614::ShownUserPassword(doc->Image()), std::string("8642"));
      QVERIFY(doc->IsModified());
      QCOMPARE(vl614::ShownUserPassword(m_sim->Image()), std::string("1357"));
    }
    {
      // Escape cancels.
      CPasswordDlg dlg(doc, m_frame.get());
      dlg.show();
      dlg.Edit()->setText("1111");
      QTest::keyClick(dlg.Edit(), Qt::Key_Escape);
      QCOMPARE(dlg.result(), int(QDialog::Rejected));
      QCOMPARE(vl614::ShownUserPassword(doc->Image()), std::string("8642"));
    }
  }
};

QTEST_MAIN(TestRadio)
#include "tst_radio.moc"
