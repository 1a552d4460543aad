// File > New from Channel Set: the list of sets (built-in and the user's),
// Enter on one makes a new document from it as one undo step, a broken set
// is refused with its reasons and changes nothing.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "EditorTestSettings.h"
#include "TestServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/ChannelSetDlg.h"
#include "model/ChannelCodec.h"
#include "shell/MainFrame.h"

namespace {

const char kHeader[] = "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n";

// Makes the parent folders first, since the user's set folder below the data folder does not exist
// in a fresh temporary directory; a failed open or a short write gives false.
bool Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

// Each test gets a fresh temporary folder, settings and main frame from init; the dialog answerer
// drives the list of sets by keyboard only.
class TestChannelSets : public QObject {
  Q_OBJECT
  TestServices m_services;

  QTemporaryDir m_config;
  // Replaced in init, so every test starts from its own Program.ini, built-in copies and user
  // sets.
  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<CMainFrame> m_frame;
  // The text of every message box shown, each answered OK.
  QStringList m_messages;
  // What the dialog answerer does with the list of sets: the keys it types.
  QList<int> m_keys;
  QStringList m_rows;  // the rows the list showed, "name|band|description|from"

  // The trailing slash lets file names be appended directly.
  QString Dir() const { return m_dir->path() + QLatin1Char('/'); }
  CProgramDoc* Doc() const { return m_frame->ActiveDocument(); }
  // Reads the active document, so a document must be open.
  QString Cell(int row, int col) const { return QString::fromStdString(Doc()->Table().at(row, col)); }

  // Runs File > New from Channel Set, typing `keys` into the list.
  void NewFromSet(const QList<int>& keys) {
    // Set before the trigger, because the dialog answerer reads the keys and fills the rows while
    // the command runs.
    m_keys = keys;
    m_rows.clear();
    m_frame->Action(cmd::kNewFromChannelSet)->trigger();
  }

 private slots:
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", m_config.filePath("config").toUtf8());
    m_services.answerBox = [this](const QString& text, const QString&, QMessageBox::StandardButtons) {
      m_messages << text;
      return int(QMessageBox::Ok);
    };
    // Any dialog other than the list of sets is rejected unseen; the list's rows are recorded
    // before any key is typed.
    m_services.answerDialog = [this](QDialog& dialog) {
      auto* sets = qobject_cast<CChannelSetDlg*>(&dialog);
      if (!sets) return int(QDialog::Rejected);
      QTreeWidget* list = sets->List();
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        m_rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join('|');
      }
      dialog.show();
      dialog.activateWindow();
      // Keyboard only: the list has the focus when the dialog opens.
      if (!QTest::qWaitFor([&] { return dialog.isActiveWindow() && QApplication::focusWidget() == list; }, 10000)) {
        qWarning("the list of sets has no keyboard focus");
        return int(QDialog::Rejected);
      }
      // Keys go to whichever widget has the focus at that moment, which can change between keys.
      for (int key : m_keys) QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
      // A dialog still open after the keys (for instance after a refused set) counts as rejected;
      // otherwise the result that Enter or Escape left is returned.
      return dialog.isVisible() ? int(QDialog::Rejected) : dialog.result();
    };
  }

  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // The Chinese section gives chineseDescriptions a language to switch to.
    QVERIFY(LoadTestSettings(Dir() + "Program.ini", "[Setup]\nAppName=Radio\nType1=VL_614\nField1=136-174MHz|400-470MHz\n"
                                                     "[English]\nAppName=Radio Programmer\n[Chinese]\nAppName=Radio\n"));
    // The program folder is the test folder, so the built-in sets are read from its channel-sets
    // subfolder.
    app::TheSession().appDir = Dir();
    // The built-in sets of this build beside the "program", the user's own in
    // a data folder of the test.
    const QString builtIn = qEnvironmentVariable("VL614_APP_DIR") + "/channel-sets/";
    QVERIFY(QDir().mkpath(Dir() + "channel-sets"));
    const QStringList names = QDir(builtIn).entryList({"*.csv"}, QDir::Files);
    // This build must ship exactly four built-in sets; the expected list below depends on it.
    QCOMPARE(names.size(), 4);
    for (const QString& name : names) QVERIFY(QFile::copy(builtIn + name, Dir() + "channel-sets/" + name));
    qputenv("XDG_DATA_HOME", (Dir() + "data").toUtf8());
    // Club is on 136-174 MHz and fills only channel 2, so row 1 of a document made from it stays
    // empty.
    QVERIFY(Write(Dir() + "data/vl614/channel-sets/Club.csv",
                  QByteArray("# Band: 136-174\n# Description: the club's two\n") + kHeader +
                      "2,145.50000,,,,High,,,Wide\n"));
    QVERIFY(Write(Dir() + "data/vl614/channel-sets/Bad.csv",
                  QByteArray("# Band: 400-470\n") + kHeader + "1,446.00625,,,,Low,,,Narrow\n3,146.52500,,,,Low,,,Narrow\n"));
    QDir::setCurrent(Dir());
    m_messages.clear();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->resize(1000, 600);
    m_frame->show();
    // Keys typed later reach the list only once the frame is the active window.
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
  }
  void cleanup() {
    m_frame.reset();
    // Clears the loaded settings and the language so the Chinese display does not carry into the
    // next test.
    app::TheSession().iniFile.Clear();
    app::TheSession().language = "English";
  }

  void listShowsEverySetWithItsBandAndDescription() {
    NewFromSet({Qt::Key_Escape});
    // User and built-in sets are listed together in name order; Escape cancels without a document.
    QCOMPARE(m_rows, QStringList({
                         "Bad|400-470MHz|your folder|",
                         "Blank-136-174|136-174MHz|built-in|No channels, on the 136-174 MHz band",
                         "Blank-350-390|350-390MHz|built-in|No channels, on the 350-390 MHz band",
                         "Blank-400-470|400-470MHz|built-in|No channels, on the 400-470 MHz band",
                         "Club|136-174MHz|your folder|the club's two",
                         "PMR446|400-470MHz|built-in|PMR446: the 16 licence-free channels, 446.00625-446.19375 MHz, "
                         "12.5 kHz apart, narrow, low power",
                     }));
    QVERIFY(!Doc());  // cancelled: no document
    QVERIFY(m_messages.isEmpty());
  }

  void enterMakesANewDocumentAsOneUndoStep() {
    QVERIFY(m_frame->OnFileNew());
    CProgramDoc* before = Doc();
    // PMR446 is the last set: End, then Enter.
    NewFromSet({Qt::Key_End, Qt::Key_Return});
    QCOMPARE(m_messages, QStringList{"All data will be Cleared!"});
    QVERIFY(Doc() && Doc() != before);
    for (int row = 1; row <= 16; ++row) {
      // Channels are 12.5 kHz apart, counted in units of 10 Hz: row 1 gives 44600625, shown as
      // "446.00625"; row 16 adds 15 × 1250 to give 44619375, shown as "446.19375".
      const int count = 44600625 + 1250 * (row - 1);
      const QString rx = QStringLiteral("%1.%2").arg(count / 100000).arg(count % 100000, 5, 10, QLatin1Char('0'));
      QCOMPARE(Cell(row, vl614::kColRx), rx);
      QCOMPARE(Cell(row, vl614::kColTx), rx);
      QCOMPARE(Cell(row, vl614::kColPower), QString("Low"));
      QCOMPARE(Cell(row, vl614::kColWidth), QString("Narrow"));
      QCOMPARE(Doc()->Doc().Labels()[std::size_t(row - 1)], "PMR " + std::to_string(row));
    }
    QCOMPARE(Doc()->Band().lowMHz, 400);
    QCOMPARE(Doc()->Band().highMHz, 470);
    QVERIFY(Doc()->IsModified());
    QVERIFY(Doc()->FilePath().isEmpty());
    QCOMPARE(Doc()->UndoLabel(), QString("New from Channel Set"));
    QVERIFY(m_frame->windowTitle().contains("400 - 470MHz"));

    // Undo: the empty new document on the start band.
    m_frame->Action(cmd::kUndo)->trigger();
    // Undo goes back to the blank document that OnFileNew made on the 136-174 MHz start band.
    QCOMPARE(Cell(1, vl614::kColRx), QString());
    QCOMPARE(Doc()->Band().lowMHz, 136);
    QVERIFY(!Doc()->IsModified());
    m_frame->Action(cmd::kRedo)->trigger();
    QCOMPARE(Cell(16, vl614::kColRx), QString("446.19375"));
  }

  void aUserSetIsTakenAsTheBuiltInOnes() {
    // Club is the fifth row.
    NewFromSet({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    QVERIFY(Doc());
    QCOMPARE(Cell(2, vl614::kColRx), QString("145.50000"));
    QCOMPARE(Cell(1, vl614::kColRx), QString());
    QCOMPARE(Doc()->Band().lowMHz, 136);
  }

  void aBrokenSetIsRefusedWithItsReasonsAndChangesNothing() {
    QVERIFY(m_frame->OnFileNew());
    CProgramDoc* before = Doc();
    // The refusal leaves the dialog open, so the answerer reports it as rejected.
    NewFromSet({Qt::Key_Home, Qt::Key_Return});  // Bad
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains("channel set Bad ("), qPrintable(m_messages[0]));
    QVERIFY2(m_messages[0].contains("line 4, column Rx Frequency: '146.52500': "), qPrintable(m_messages[0]));
    QCOMPARE(Doc(), before);
    // The refused set leaves no undo step on the existing document.
    QVERIFY(!Doc()->CanUndo());
  }

  void chineseDescriptions() {
    app::TheSession().language = "Chinese";
    NewFromSet({Qt::Key_Escape});
    QVERIFY(!m_rows.isEmpty());
    // Only the description switches to Chinese; the name and band columns stay as in English.
    QVERIFY2(m_rows.last().startsWith(QString::fromUtf8("PMR446|400-470MHz|")) &&
                 m_rows.last().contains(QString::fromUtf8("|PMR446：16 个免执照信道")),
             qPrintable(m_rows.last()));
  }
};

QTEST_MAIN(TestChannelSets)
#include "tst_channelsets.moc"
