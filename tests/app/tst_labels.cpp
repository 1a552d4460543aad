// Channel Labels: the dialog from the Edit menu and the navigation tree, one
// undo step per OK, and the labels through Save, Save As and reopening.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "EditorTestSettings.h"
#include "TestServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "dialogs/ChannelLabelsDlg.h"
#include "document/ProgramDoc.h"
#include "editor/MSFlexGrid.h"
#include "editor/ProgramView.h"
#include "shell/DocumentCommands.h"
#include "shell/MainFrame.h"

// Drives a real CMainFrame through the TestServices hooks: message boxes are recorded and answered
// Ok, file choosers return m_fileAnswer, and every dialog run through the services is handed to
// m_dialogAnswer.
class TestLabels : public QObject {
  Q_OBJECT
  TestServices m_services;

 private:
  // initTestCase points XDG_CONFIG_HOME at this directory, so per-user configuration is looked up
  // under it rather than the real home.
  QTemporaryDir m_config;
  // Replaced in each init, so every test saves and reads its files in a new empty directory.
  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<CMainFrame> m_frame;
  // The text of each message box in the current test, in order; init clears it.
  QStringList m_messages;
  // The path each file chooser returns; empty after init.
  QString m_fileAnswer;
  // Decides each service-run dialog; init resets it to reject, so a test that sets no answer
  // cancels everything.
  std::function<int(QDialog&)> m_dialogAnswer;

  QString Dir() const { return m_dir->path() + QLatin1Char('/'); }
  CProgramDoc* Doc() const { return m_frame->ActiveDocument(); }
  // Channels are 1-based here: Label(5) reads Labels()[4]. There is no bounds check, so channel
  // must be at least 1 and within the label list.
  QString Label(int channel) const { return QString::fromStdString(Doc()->Labels()[std::size_t(channel - 1)]); }
  static QByteArray Read(const QString& path) {
    QFile f(path);
    // An unopenable or missing file yields an empty array, which fails any comparison with
    // expected contents.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Answers the next Channel Labels dialog: types `texts` (channel, text)
  // into its boxes with the keyboard, then presses `key` (Enter or Esc).
  void AnswerWith(const QList<QPair<int, QString>>& texts, Qt::Key key) {
    // texts and key are captured by value because the lambda runs after AnswerWith has returned.
    m_dialogAnswer = [texts, key](QDialog& dialog) {
      auto* dlg = qobject_cast<CChannelLabelsDlg*>(&dialog);
      // Any dialog other than Channel Labels is rejected untouched.
      if (!dlg) return int(QDialog::Rejected);
      dlg->show();
      for (const auto& [channel, text] : texts) {
        QLineEdit* box = dlg->Box(channel);
        box->setFocus();
        box->selectAll();
        // Selecting all and pressing Delete empties the box first, so the typed text replaces an
        // existing label instead of appending to it.
        QTest::keyClick(box, Qt::Key_Delete);
        // Chinese arrives from an input method, not as key presses.
        for (const QChar c : text)
          if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
          else
            box->insert(c);
      }
      // The closing key always goes to box 1, whichever boxes were edited; result() then reports
      // whether that key accepted or rejected the dialog.
      QTest::keyClick(dlg->Box(1), key);
      return dlg->result();
    };
  }

 private slots:
  void initTestCase() {
    // Set once, before any frame is built in init.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    m_services.answerBox = [this](const QString& text, const QString&, QMessageBox::StandardButtons) {
      m_messages << text;
      return int(QMessageBox::Ok);
    };
    m_services.answerFile = [this](bool, const QString&) { return m_fileAnswer; };
    // Forwarding through the member lets each test swap its answer without registering the hook
    // again.
    m_services.answerDialog = [this](QDialog& dialog) { return m_dialogAnswer(dialog); };
  }

  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(LoadTestSettings(Dir() + "Program.ini", "[Setup]\nAppName=Radio\nType1=VL_614\nField1=136-174MHz\n"
                                                     "[English]\nCompany=Acme\nAppName=Radio Programmer\n"));
    // Both the session's application directory and the working directory are the per-test
    // directory, so relative paths resolve there.
    app::TheSession().appDir = Dir();
    QDir::setCurrent(Dir());
    m_messages.clear();
    m_fileAnswer.clear();
    m_dialogAnswer = [](QDialog&) { return int(QDialog::Rejected); };
    m_frame = std::make_unique<CMainFrame>();
    m_frame->resize(1000, 600);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    // Every test starts from a fresh, unmodified new document.
    QVERIFY(m_frame->OnFileNew());
  }
  void cleanup() {
    // The frame is destroyed before the loaded ini is cleared.
    m_frame.reset();
    app::TheSession().iniFile.Clear();
  }

  // Escape must leave no label, no modification and no undo step. Return stores the labels, with "
  // Yard  " trimmed to "Yard".
  void okIsOneUndoStepAndCancelNone() {
    QAction* labels = m_frame->Action(cmd::kChannelLabels);
    QVERIFY(labels && labels->isEnabled());
    AnswerWith({{5, "Gate"}, {6, QString::fromUtf8("门口")}, {7, "Yard"}}, Qt::Key_Escape);
    labels->trigger();
    QCOMPARE(Label(5), QString());
    QVERIFY(!Doc()->IsModified());
    QVERIFY(!Doc()->CanUndo());

    AnswerWith({{5, "Gate"}, {6, QString::fromUtf8("门口")}, {7, "  Yard  "}}, Qt::Key_Return);
    labels->trigger();
    QCOMPARE(Label(5), QString("Gate"));
    QCOMPARE(Label(6), QString::fromUtf8("门口"));
    QCOMPARE(Label(7), QString("Yard"));
    QVERIFY(Doc()->IsModified());
    QCOMPARE(Doc()->UndoLabel(), QString("Channel Labels"));
    // The CH cell tells the label.
    QCOMPARE(m_frame->ActiveView()->Grid()->verticalHeaderItem(4)->toolTip(), QString("Gate"));

    // An unchanged OK is no step.
    AnswerWith({}, Qt::Key_Return);
    // An OK with nothing typed. The single undo that follows clears all three labels and empties
    // the undo stack, which shows both that the first OK was one step and that this OK added none.
    labels->trigger();
    m_frame->Action(cmd::kUndo)->trigger();
    for (int n : {5, 6, 7}) QCOMPARE(Label(n), QString());
    QVERIFY(!Doc()->IsModified());
    QVERIFY(!Doc()->CanUndo());
    QCOMPARE(m_frame->ActiveView()->Grid()->verticalHeaderItem(4)->toolTip(), QString());
    m_frame->Action(cmd::kRedo)->trigger();
    QCOMPARE(Label(6), QString::fromUtf8("门口"));
    QVERIFY(Doc()->IsModified());
  }

  // Built directly from the document's labels, outside the services, so the boxes can be typed
  // into.
  void theBoxesTakeWhatTheRuleTakes() {
    CChannelLabelsDlg dlg(Doc()->Labels());
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QLineEdit* box = dlg.Box(3);
    box->setFocus();
    // Forty keystrokes, but only 32 characters are kept.
    QTest::keyClicks(box, QString(40, QLatin1Char('x')));
    QCOMPARE(box->text(), QString(32, QLatin1Char('x')));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), dlg.Box(4));
    // 32 Chinese characters fit.
    dlg.Box(4)->setFocus();
    // Inserted as an input method would insert them: 33 characters go in, and the same
    // 32-character limit applies.
    for (int i = 0; i < 33; ++i) dlg.Box(4)->insert(QChar(0x95E8));
    QCOMPARE(dlg.Box(4)->text(), QString(32, QChar(0x95E8)));
    QVERIFY(!dlg.Box(1)->accessibleName().isEmpty());
  }

  void theTreeOpensIt() {
    int shown = 0;
    // Counts Channel Labels dialogs only. The reference capture stays valid because init replaces
    // this lambda before the next test.
    m_dialogAnswer = [&](QDialog& dialog) {
      shown += qobject_cast<CChannelLabelsDlg*>(&dialog) != nullptr;
      return int(QDialog::Rejected);
    };
    auto* tree = m_frame->findChild<QTreeWidget*>();
    QVERIFY(tree);
    const auto found = tree->findItems(QStringLiteral("Channel Labels"), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    tree->setFocus();
    tree->setCurrentItem(found.front());
    // Return on the tree item must open the dialog exactly once.
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(shown, 1);
  }

  void survivesSaveSaveAsAndReopening() {
    AnswerWith({{5, "Gate"}, {6, QString::fromUtf8("门口")}, {7, "Yard"}}, Qt::Key_Return);
    m_frame->Action(cmd::kChannelLabels)->trigger();
    m_fileAnswer = Dir() + "plan.dat";
    QVERIFY(m_frame->OnFileSave());
    QVERIFY(!Doc()->IsModified());
    // The data file stays at 1024 bytes. The labels go to a separate .labels file, one line per
    // labelled channel: the channel number, a tab, then the text.
    QCOMPARE(QFileInfo(Dir() + "plan.dat").size(), qint64(1024));
    QCOMPARE(Read(Dir() + "plan.dat.labels"), QByteArray("5\tGate\n6\t门口\n7\tYard\n"));

    m_fileAnswer = Dir() + "copy.dat";
    QVERIFY(m_frame->OnFileSaveAs());
    // Save As writes its own .labels file beside the new name.
    QCOMPARE(Read(Dir() + "copy.dat.labels"), Read(Dir() + "plan.dat.labels"));

    QVERIFY(m_frame->OpenDocumentFile(Dir() + "copy.dat"));
    QCOMPARE(Label(6), QString::fromUtf8("门口"));
    // Reopening must raise no message box.
    QVERIFY(m_messages.isEmpty());
  }

  void importAndExportCarryThemAsOneStep() {
    QFile list(Dir() + "plan.csv");
    QVERIFY(list.open(QIODevice::WriteOnly));
    // Location 5 carries the name Gate, which the import turns into channel 5's label.
    list.write("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode\n"
               "5,Gate,146.520000,,0,,88.5,88.5,023,NN,FM\n");
    list.close();
    // Accepts the import preview dialog.
    m_dialogAnswer = [](QDialog&) { return int(QDialog::Accepted); };
    QVERIFY(app::ImportChannelsFrom(m_frame.get(), Doc(), m_frame->ActiveView(), Dir() + "plan.csv"));
    QCOMPARE(Label(5), QString("Gate"));
    QCOMPARE(Doc()->UndoLabel(), QString("Import Channels"));
    QVERIFY(app::ExportChannelsTo(m_frame.get(), Doc(), m_frame->ActiveView(), Dir() + "out.csv",
                                  vl614::ChannelListLayout::Own));
    // In the program's own layout, the exported row ends with the W/N value followed by the label.
    QVERIFY(Read(Dir() + "out.csv").contains(",Wide,Gate\n"));
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Label(5), QString());
    // One undo removes both the label and the imported channel data, leaving nothing further to
    // undo.
    QVERIFY(Doc()->Table().at(5, 1).empty());
    QVERIFY(!Doc()->CanUndo());
  }

  void aBrokenLabelsFileIsNamedAndTheDocumentOpens() {
    m_fileAnswer = Dir() + "plan.dat";
    QVERIFY(m_frame->OnFileSave());
    QFile broken(Dir() + "plan.dat.labels");
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("1\tOne\nrubbish\n");
    broken.close();
    QVERIFY(m_frame->OpenDocumentFile(Dir() + "plan.dat"));
    QCOMPARE(Label(1), QString("One"));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.front().contains("line 2"), qPrintable(m_messages.front()));
  }
};

// QTEST_MAIN creates the application and runs each private slot, wrapped in init and cleanup.
QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
