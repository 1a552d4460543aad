// Safe writes from the desktop: the backup before a write for a user who
// never chose, the Verify box of the Process dialog, the question when the
// radio is of another band, and Program > Backups... (list, Open, Compare,
// Write to Radio), against the simulated radio (timeouts stretched tenfold).
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <chrono>
#include <memory>

#include "EditorTestSettings.h"
#include "SimRadioTestHelpers.h"
#include "TestServices.h"
#include "base/Commands.h"
#include "document/ProgramDoc.h"
#include "editor/CompareDlg.h"
#include "editor/ProgramView.h"
#include "link/Fleet.h"
#include "link/SafeWrite.h"
#include "link/SimRadio.h"
#include "model/Band.h"
#include "model/FieldTable.h"
#include "radio/BackupsDlg.h"
#include "radio/FleetDlg.h"
#include "radio/ProcessDlg.h"
#include "radio/RadioWorker.h"
#include "radio/WriteOptions.h"
#include "shell/ChildFrame.h"
#include "shell/MainFrame.h"

using vl614::link::SimOptions;
using vl614::link::SimRadio;

namespace {

const QStringList kChannel = {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"};

// A radio image of `low`-`high` MHz with `channels` channels in use and the
// ID Code `code`.
vl614::RadioImage RadioOf(int low, int high, int channels, const std::string& code) {
  vl614::RadioImage image = EmptyImage();
  const std::uint8_t ch[16] = {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14,
                               0x9E, 0x02, 0x13, 0x28, 0xF7, 0xFF, 0xFF, 0xFF};
  for (int c = 0; c < channels; ++c) std::copy(std::begin(ch), std::end(ch), image.begin() + 16 * (c + 1));
  vl614::EncodeBandEdges(image, low, high);
  if (!code.empty()) vl614::link::SetIdCode(image, code);
  return image;
}

std::chrono::system_clock::time_point At(int day, int hour) {
  using namespace std::chrono;
  return sys_days{year{2026} / 3 / day} + hours{hour};
}

}  // namespace

class TestBackups : public QObject {
  Q_OBJECT
  TestServices m_services;

 private:
  QTemporaryDir m_dir;
  QTemporaryDir m_data;  // XDG_DATA_HOME: the backups go below it
  std::unique_ptr<CMainFrame> m_frame;
  std::unique_ptr<SimRadio> m_sim;
  struct Box {
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
  };
  QList<Box> m_boxes;
  QList<int> m_answers;  // buttons pressed, in order; OK (or Yes) when exhausted

  static std::unique_ptr<SimRadio> StartSim(const vl614::RadioImage& image) {
    SimOptions o;
    o.image = image;
    return StartSimRadio(std::move(o));
  }
  static void UsePort(const std::string& device) { UseSimPort(device); }
  QString Folder() const { return m_data.filePath(QStringLiteral("vl614/backups")); }
  QStringList Backups() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }
  CProgramDoc* Doc() const { return m_frame->ActiveDocument(); }
  CProgramView* View() const { return m_frame->ActiveView(); }
  CProcessDlg* Process() const { return View()->ProcessDialog(); }
  void WaitForEnd() {
    QTRY_VERIFY_WITH_TIMEOUT(!View()->ProcessDialog() && !View()->TransferRunning(), 30000);
  }
  // Program > Write, OK.
  void Write() {
    m_frame->Action(cmd::kWrite)->trigger();
    QVERIFY(Process());
    QTest::mouseClick(Process()->OkButton(), Qt::LeftButton);
    WaitForEnd();
  }
  QString SaveFixture(int day, int hour, const QString& port, const vl614::RadioImage& image) {
    const QString file = QDir(Folder()).filePath(QString::fromStdString(vl614::link::BackupFileName(At(day, hour), port.toStdString())));
    std::string error;
    if (!vl614::SaveDatFile(QFile::encodeName(file).toStdString(), image, error)) qWarning("%s", error.c_str());
    return file;
  }

  void MakeFrame() {
    m_frame = std::make_unique<CMainFrame>();
    m_frame->resize(1000, 700);
    m_frame->show();
    QVERIFY(m_frame->OnFileNew());
    UsePort(m_sim->DevicePath());  // the new view read the stored port
    SetTableRow(*Doc(), 1, kChannel);
  }

 private slots:
  void initTestCase() {
    QVERIFY(m_data.isValid());
    qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
    SetTimeoutScale(10);
    m_services.answerBox = [this](const QString& text, const QString&, QMessageBox::StandardButtons b) {
      m_boxes.append({text, b, m_services.lastDefaultButton});
      if (!m_answers.isEmpty()) return m_answers.takeFirst();
      return int(b & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
    };
  }

  void init() {
    QVERIFY(InstallEditorTestSettings(m_dir));
    QVERIFY(QDir(Folder()).removeRecursively());
    app::TheSession().loginType = 1;
    app::TheSession().loginPassword = {0xFF, 0xFF, 0xFF};
    m_boxes.clear();
    m_answers.clear();
    m_sim = StartSim(RadioOf(136, 174, 3, "777"));
    UsePort(m_sim->DevicePath());
    MakeFrame();
  }
  void cleanup() {
    m_frame.reset();
    m_sim.reset();
    SetBackupBeforeWrite(true);
    SetVerifyAfterWrite(false);
  }

  // A user who never opened Setup: the backup is on (and ticked in the
  // menu); the first write keeps the radio's former image and says where.
  void newUserBacksUpByDefault() {
    // Settings of their own: values no other test has stored.
    m_frame.reset();
    QVERIFY(LoadTestSettings(m_dir.filePath("New.ini"),
                             "[Setup]\nAppName=VARNO-new-user\nLanguage=English\nType1=VL_614\nField1=136-174MHz|400-470MHz\n"
                             "[English]\nAppName=VARNO Programmer\n"));
    MakeFrame();
    QVERIFY(BackupBeforeWrite());
    QVERIFY(!VerifyAfterWrite());
    QVERIFY(m_frame->Action(cmd::kBackupBeforeWrite)->isChecked());
    QVERIFY(!m_frame->Action(cmd::kVerifyAfterWrite)->isChecked());
    const vl614::RadioImage before = m_sim->Image();
    Write();
    const QStringList kept = Backups();
    QCOMPARE(kept.size(), 1);
    QVERIFY2(m_boxes.size() == 1 && m_boxes[0].text.contains(kept[0]), qPrintable(m_boxes.value(0).text));
    QFile backup(QDir(Folder()).filePath(kept[0]));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    const QByteArray bytes = backup.readAll();
    QVERIFY(bytes.size() >= int(vl614::kRadioBytes));
    QVERIFY(std::equal(before.begin(), before.begin() + vl614::kRadioBytes, bytes.begin(),
                       [](std::uint8_t a, char b) { return a == std::uint8_t(b); }));
  }

  // The Verify box starts as the stored choice and decides for one write:
  // the stored choice stays, the next dialog starts from it again.
  void verifyBoxAppliesToOneWrite_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("off, ticked for this write") << false << true;
    QTest::newRow("on, cleared for this write") << true << false;
  }
  void verifyBoxAppliesToOneWrite() {
    QFETCH(bool, stored);
    QFETCH(bool, ticked);
    SetVerifyAfterWrite(stored);
    m_frame->Action(cmd::kWrite)->trigger();
    QVERIFY(Process() && Process()->VerifyBox());
    QCOMPARE(Process()->VerifyBox()->isChecked(), stored);
    Process()->VerifyBox()->setChecked(ticked);
    QTest::mouseClick(Process()->OkButton(), Qt::LeftButton);
    WaitForEnd();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].text.contains("The read-back matches the document."), ticked);
    QCOMPARE(VerifyAfterWrite(), stored);
    m_frame->Action(cmd::kWrite)->trigger();
    QVERIFY(Process() && Process()->VerifyBox());
    QCOMPARE(Process()->VerifyBox()->isChecked(), stored);
    Process()->reject();
    QTRY_VERIFY(!View()->ProcessDialog());
    // A read offers no such box.
    m_frame->Action(cmd::kRead)->trigger();
    QVERIFY(Process() && !Process()->VerifyBox());
    Process()->reject();
  }

  // A radio of another band: the question names both bands and offers No
  // first; No writes nothing and the outcome says so, Yes writes.
  void bandQuestion_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << int(QMessageBox::No);
    QTest::newRow("Yes") << int(QMessageBox::Yes);
  }
  void bandQuestion() {
    QFETCH(int, answer);
    m_sim = StartSim(RadioOf(400, 470, 2, ""));
    UsePort(m_sim->DevicePath());
    const vl614::RadioImage before = m_sim->Image();
    m_answers = {answer};
    Write();
    QVERIFY(!m_boxes.isEmpty());
    const Box question = m_boxes[0];
    QVERIFY2(question.text.contains("136-174MHz") && question.text.contains("400-470MHz") &&
                 question.text.contains("COM1"),
             qPrintable(question.text));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    if (answer == QMessageBox::No) {
      QVERIFY(Backups().isEmpty());  // the radio keeps what it held
      QVERIFY(m_sim->WriteAddresses().empty());
      QVERIFY(m_sim->Image() == before);
      QCOMPARE(m_boxes.size(), 2);
      QVERIFY2(m_boxes[1].text.contains("136-174MHz") && m_boxes[1].text.contains("400-470MHz"),
               qPrintable(m_boxes[1].text));
    } else {
      QVERIFY(!m_sim->WriteAddresses().empty());
      QCOMPARE(Backups().size(), 1);
      QCOMPARE(vl614::DecodeBandEdges(m_sim->Image()).lowMHz, 136);
    }
  }

  // Several radios at once are never asked about: a radio of another band
  // is refused with both bands named, the others are written.
  void severalRadiosRefuseAnotherBand() {
    auto other = StartSim(RadioOf(400, 470, 0, ""));
    app::TheSession().iniFile.SetString("Ports", "COM2", other->DevicePath());
    Doc()->EncodeImage();
    CFleetDlg dlg(Doc(), m_frame.get());
    dlg.show();
    dlg.PortBox(1)->setChecked(true);
    dlg.PortBox(2)->setChecked(true);
    QSignalSpy ended(&dlg, &CFleetDlg::fleetEnded);
    QTest::mouseClick(dlg.StartButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(ended.size() == 1, 60000);
    QVERIFY(m_boxes.isEmpty());
    const QStringList outcomes = dlg.Outcomes();
    QVERIFY2(outcomes[0].startsWith("Done"), qPrintable(outcomes[0]));
    QVERIFY2(outcomes[1].contains("136-174MHz") && outcomes[1].contains("400-470MHz"), qPrintable(outcomes[1]));
    QVERIFY(other->WriteAddresses().empty());
  }

  // The list: newest first, with port, band, channels in use and ID Code;
  // a file that is no image is shown with its problem and cannot be opened.
  void backupsWindowListsNewestFirst() {
    QVERIFY(QDir().mkpath(Folder()));
    SaveFixture(10, 9, "COM3", RadioOf(136, 174, 2, "1001"));
    SaveFixture(12, 9, "COM1", RadioOf(400, 470, 5, ""));
    const QString broken = SaveFixture(11, 9, "COM2", RadioOf(136, 174, 1, ""));
    QVERIFY(QFile(broken).resize(10));
    const QString empty = SaveFixture(13, 9, "COM1", RadioOf(136, 174, 1, ""));
    QVERIFY(QFile(empty).resize(0));
    m_frame->Action(cmd::kBackups)->trigger();
    CBackupsDlg* dlg = m_frame->BackupsDialog();
    QVERIFY(dlg && dlg->isVisible());
    QTreeWidget* list = dlg->List();
    QCOMPARE(list->topLevelItemCount(), 4);
    const auto row = [list](int r) {
      QStringList cells;
      for (int c = 0; c < 5; ++c) cells << list->topLevelItem(r)->text(c);
      return cells;
    };
    const auto problem = [list](int r) { return list->topLevelItem(r)->text(5); };
    // A broken file is named by its file name (its only date) with its
    // problem beside it.
    QCOMPARE(row(0), (QStringList{QFileInfo(empty).fileName(), "", "", "", ""}));
    QVERIFY(!problem(0).isEmpty());
    QVERIFY2(row(1)[0].startsWith("2026-03-12"), qPrintable(row(1).join('|')));
    QCOMPARE(row(1).mid(1), (QStringList{"COM1", "400-470MHz", "5", ""}));
    QVERIFY(problem(1).isEmpty());
    QCOMPARE(row(2), (QStringList{QFileInfo(broken).fileName(), "", "", "", ""}));
    QVERIFY(!problem(2).isEmpty());
    QVERIFY(row(3)[0].startsWith("2026-03-10"));
    QCOMPARE(row(3).mid(1), (QStringList{"COM3", "136-174MHz", "2", "1001"}));
    // The newest that can be opened is chosen; a broken one disables what
    // needs the file, and so does no choice at all.
    QCOMPARE(list->currentItem(), list->topLevelItem(1));
    for (QPushButton* b : {dlg->OpenButton(), dlg->CompareButton(), dlg->WriteButton()}) QVERIFY(b->isEnabled());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem(), list->topLevelItem(2));
    for (QPushButton* b : {dlg->OpenButton(), dlg->CompareButton(), dlg->WriteButton()}) QVERIFY(!b->isEnabled());
    QVERIFY(dlg->FolderButton()->isEnabled());
    list->setCurrentItem(nullptr);
    for (QPushButton* b : {dlg->OpenButton(), dlg->CompareButton(), dlg->WriteButton()}) QVERIFY(!b->isEnabled());
  }

  // Open: an untitled copy named after the backup, whose Save asks for a
  // name; Compare: the comparison window; Write to Radio: the usual Process
  // dialog for a copy, with its own backup, after which the list shows it.
  void backupsWindowButtons() {
    QVERIFY(QDir().mkpath(Folder()));
    const vl614::RadioImage saved = RadioOf(136, 174, 4, "4242");
    const QString file = SaveFixture(10, 9, "COM1", saved);
    const QByteArray original = [&] {
      QFile f(file);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    m_frame->Action(cmd::kBackups)->trigger();
    CBackupsDlg* dlg = m_frame->BackupsDialog();
    QVERIFY(dlg);
    QCOMPARE(dlg->CurrentFile(), file);

    // Compare with the active (new) document.
    QString compared;
    m_services.answerDialog = [&compared](QDialog& d) {
      if (auto* c = qobject_cast<CCompareDlg*>(&d)) compared = c->Summary()->text() + c->windowTitle();
      return int(QDialog::Accepted);
    };
    QTest::mouseClick(dlg->CompareButton(), Qt::LeftButton);
    m_services.answerDialog = {};
    QVERIFY(!compared.isEmpty());

    // Open.
    QTest::mouseClick(dlg->OpenButton(), Qt::LeftButton);
    QCOMPARE(m_frame->ChildFrames().size(), 2);
    CProgramDoc* copy = Doc();
    QVERIFY(copy->FilePath().isEmpty());
    QCOMPARE(copy->DisplayName(), "Copy of " + QFileInfo(file).fileName());
    QVERIFY(!copy->IsModified());
    QVERIFY(std::equal(saved.begin(), saved.begin() + vl614::kRadioBytes, copy->Image().begin()));
    int asked = 0;
    m_services.answerFile = [&asked](bool save, const QString&) {
      asked += save ? 1 : 0;
      return QString();  // cancelled
    };
    QVERIFY(!m_frame->OnFileSave());
    m_services.answerFile = {};
    QCOMPARE(asked, 1);

    // Write to Radio.
    QTest::mouseClick(dlg->WriteButton(), Qt::LeftButton);
    QCOMPARE(m_frame->ChildFrames().size(), 3);
    QVERIFY(Process());
    QVERIFY(Process()->findChild<QLabel*>("target")->text().contains("Copy of " + QFileInfo(file).fileName()));
    QVERIFY(!dlg->OpenButton()->isEnabled() || !CRadioJob::Running());
    QTest::mouseClick(Process()->OkButton(), Qt::LeftButton);
    WaitForEnd();
    // The radio holds the backup's channels, band and code as the copy
    // wrote them.
    const vl614::RadioImage radio = m_sim->Image();
    for (std::size_t a = 0; a < vl614::kRadioBytes; ++a)
      QVERIFY2(radio[a] == Doc()->Image()[a], qPrintable(QString::number(a)));
    QVERIFY(std::equal(saved.begin() + 16, saved.begin() + 80, radio.begin() + 16));
    QCOMPARE(vl614::ReadField(radio, vl614::FieldId::IdCode).text, std::string("4242"));
    QTRY_COMPARE(dlg->List()->topLevelItemCount(), 2);  // the radio's image before the restore
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), original);
  }
};

QTEST_MAIN(TestBackups)
#include "tst_backups.moc"
