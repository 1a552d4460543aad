// Undo and Redo over every kind of change of a document, the modified flag
// following the saved step, and the channel list and comparison commands of
// the File menu.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTimer>
#include <QtTest>

#include "EditorTestSettings.h"
#include "TestServices.h"
#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/ChannelListDlg.h"
#include "editor/CompareDlg.h"
#include "editor/MSFlexGrid.h"
#include "editor/ProductInfoDlg.h"
#include "editor/ProgramView.h"
#include "model/MemoryMap.h"
#include "radio/PasswordDlg.h"
#include "shell/DocumentCommands.h"
#include "shell/MainFrame.h"

namespace {

// Header row of the Chirp channel-list layout: the import test puts it before its rows, and the
// export test checks that the written file starts with its first columns.
const char* kChirpHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
    "Mode,TStep,Skip,Power,Comment\n";

}  // namespace

// Qt Test fixture in which each private slot is one test: init builds a fresh temporary directory,
// a settings file and a main frame with a new document, and cleanup destroys the frame again.
// Message boxes, file choosers and modal dialogs go through m_services, so each test decides their
// answers without a user.
class TestUndo : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 private:
  // Config home for the whole run: initTestCase points XDG_CONFIG_HOME here, so anything the app
  // stores under the config home lands in this temporary directory.
  QTemporaryDir m_config;
  // Recreated by init for every test, so files written by one test (saved.dat, the CSV files)
  // never reach the next; it is also the app directory and the current directory.
  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<CMainFrame> m_frame;
  // Text of every message box shown since init; tests count these to tell whether a value or a
  // file was refused.
  QStringList m_messages;
  // Path that any file dialog returns; init empties it.
  QString m_fileAnswer;
  // Result for each modal dialog run through the services; a test may inspect or change the dialog
  // before it returns an answer.
  std::function<int(QWidget&)> m_dialogAnswer;

  QString Dir() const { return m_dir->path() + QLatin1Char('/'); }
  CProgramDoc* Doc() const { return m_frame->ActiveDocument(); }
  CProgramView* View() const { return m_frame->ActiveView(); }
  // Reads the document's table, while Shown reads the grid's text; tests compare both to see that
  // undo and redo also refresh the view.
  QString Cell(int row, int col) const { return QString::fromStdString(Doc()->Table().at(row, col)); }
  QString Shown(int row, int col) const { return View()->Grid()->GetTextMatrix(row, col); }
  // Takes the enabled state of the menu actions, so it checks what the user is offered rather than
  // the document's own state.
  bool CanUndo() const { return m_frame->Action(cmd::kUndo)->isEnabled(); }
  bool CanRedo() const { return m_frame->Action(cmd::kRedo)->isEnabled(); }

  void Click(int row, int col) {
    CMSFlexGrid* grid = View()->Grid();
    // The cell rectangle is taken as relative to the grid widget; subtracting the viewport's
    // position gives viewport coordinates, because the click is sent to the viewport.
    const QPoint at = grid->CellRectPixels(row, col).center() - grid->viewport()->pos();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  }
  // Types into the cell's editor and presses Enter.
  void Type(int row, int col, const QString& text) {
    // The click opens the cell's editor, which then has focus; Return commits the text, so each
    // call is one Edit Cell step unless the value is refused.
    Click(row, col);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  void Key(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    // Sends Ctrl plus the key to whichever widget has focus, falling back to the frame, so a
    // shortcut arrives exactly where an open cell editor would receive it.
    QTest::keyClick(focus ? focus : static_cast<QWidget*>(m_frame.get()), key, Qt::ControlModifier);
  }
  // Writes the bytes into the test directory and returns the full path, ready to pass to import or
  // compare.
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile f(Dir() + name);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
  }

 private slots:
  void initTestCase() {
    // Set before any frame exists, so settings the app stores go under the temporary config home.
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    // Every message box is recorded and answered with Ok.
    m_services.answerBox = [this](const QString& text, const QString&, QMessageBox::StandardButtons) {
      m_messages << text;
      return int(QMessageBox::Ok);
    };
    m_services.answerFile = [this](bool, const QString&) { return m_fileAnswer; };
    // Forwards through the member, so a test can swap the dialog answer at any time after this.
    m_services.answerDialog = [this](QWidget& dialog) { return m_dialogAnswer(dialog); };
  }

  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    // One radio type with two bands; the tests rely on a new document getting the first band,
    // 136-174 MHz, and on index 1 in Product Information being 400-470 MHz.
    QVERIFY(LoadTestSettings(Dir() + "Program.ini", "[Setup]\nAppName=Radio\nType1=VL_614\nField1=136-174MHz|400-470MHz\n"
                                                     "[English]\nCompany=Acme\nAppName=Radio Programmer\n"));
    // App directory and current directory both point at the fresh test directory, so a relative
    // path such as ./saved.dat resolves there.
    app::TheSession().appDir = Dir();
    QDir::setCurrent(Dir());
    m_messages.clear();
    m_fileAnswer.clear();
    // By default every dialog is rejected, so a dialog that a test opens without meaning to
    // changes nothing.
    m_dialogAnswer = [](QWidget&) { return int(QDialog::Rejected); };
    m_frame = std::make_unique<CMainFrame>();
    m_frame->resize(1000, 600);
    m_frame->show();
    // Waits until the frame is active, so the focus-based input of Type and Key reaches the grid.
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    // Each test starts from an unmodified new document with nothing to undo or redo.
    QVERIFY(m_frame->OnFileNew());
    QVERIFY(Doc() && View());
  }
  void cleanup() {
    // The frame is destroyed first; then the loaded settings are cleared so the next init loads
    // its own.
    m_frame.reset();
    app::TheSession().iniFile.Clear();
  }

  void cellEditsFollowTheSavedStep() {
    QVERIFY(!CanUndo() && !CanRedo());
    QVERIFY(!Doc()->IsModified());
    Type(1, 1, "146.52");
    Type(2, 1, "147");
    // The typed 147 is stored with five decimals, as 147.00000.
    QCOMPARE(Cell(2, 1), QString("147.00000"));
    QVERIFY(Doc()->IsModified());
    QVERIFY(CanUndo());
    QCOMPARE(Doc()->UndoLabel(), QString("Edit Cell"));

    // Ctrl+Z with a cell editor open but nothing typed in it: the document's.
    Click(3, 1);
    // Only the row 2 edit is undone; row 1 keeps 146.52000, which shows that one Ctrl+Z takes back
    // one step.
    Key(Qt::Key_Z);
    QCOMPARE(Cell(2, 1), QString());
    QCOMPARE(Shown(2, 1), QString());
    QCOMPARE(Cell(1, 1), QString("146.52000"));
    QVERIFY(CanRedo());
    // The menu action takes back the last remaining step.
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Cell(1, 1), QString());
    QVERIFY(!Doc()->IsModified());  // back at the state of File > New
    QVERIFY(!CanUndo());

    Click(4, 1);
    // Ctrl+Y, pressed from another cell's editor, redoes the row 1 edit; column 2 of that row
    // shows the same value, so the grid shows more than the typed cell.
    Key(Qt::Key_Y);
    QCOMPARE(Cell(1, 1), QString("146.52000"));
    QCOMPARE(Shown(1, 2), QString("146.52000"));
    QVERIFY(Doc()->IsModified());

    // Saving marks this step clean; undoing past it is a change again.
    m_fileAnswer = Dir() + "saved.dat";
    // The document has no file yet, so Save takes its path from m_fileAnswer.
    QVERIFY(m_frame->OnFileSave());
    QVERIFY(!Doc()->IsModified());
    m_frame->Action(cmd::kUndo)->trigger();
    QVERIFY(Doc()->IsModified());
    m_frame->Action(cmd::kRedo)->trigger();
    QVERIFY(!Doc()->IsModified());
    // A new step after undoing past the save: the saved state is gone.
    m_frame->Action(cmd::kUndo)->trigger();
    Type(5, 1, "150");
    QVERIFY(!CanRedo());
    m_frame->Action(cmd::kUndo)->trigger();
    QVERIFY(Doc()->IsModified());

    // Typing in the editor is undone there first; the table keeps its value.
    Type(6, 1, "151");
    // Reopening row 6 and typing 9 leaves the text uncommitted; Ctrl+Z reverts the editor instead
    // of the document, so the table keeps 151.00000.
    Click(6, 1);
    QTest::keyClicks(QApplication::focusWidget(), "9");
    Key(Qt::Key_Z);
    QCOMPARE(Cell(6, 1), QString("151.00000"));
    // A rejected value is no step.
    const QString label = Doc()->UndoLabel();
    const auto before = Doc()->Table();
    // 999 MHz lies outside the band: exactly one message appears and the table stays equal to its
    // earlier copy.
    Type(7, 1, "999");
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(Doc()->Table() == before);
    // The document's own Undo then removes the row 6 value, which shows that the refused edit
    // added no step on top of it.
    Doc()->Undo();
    QCOMPARE(Cell(6, 1), QString());
    Q_UNUSED(label);
  }

  // Optional Features and Scan Information: an OK that changes the image is
  // one step; Cancel and an unchanged OK are none.
  void featureAndScanDialogs() {
    // A zero timer queues the answer on the event loop, so it runs only after the triggered action
    // has opened its modal dialog and that dialog's loop is running.
    auto answerNext = [](std::function<void(QDialog*)> answer) {
      QTimer::singleShot(0, [answer] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        answer(dlg);
      });
    };
    // Finds the dialog child whose controlId property equals id; returns null when no child has
    // it.
    auto control = [](QDialog* dlg, int id) {
      for (QWidget* w : dlg->findChildren<QWidget*>())
        if (w->property("controlId").toInt() == id) return w;
      return static_cast<QWidget*>(nullptr);
    };
    const vl614::RadioImage start = Doc()->Image();
    answerNext([](QDialog* dlg) { dlg->reject(); });
    m_frame->Action(cmd::kOptionalFeatures)->trigger();
    answerNext([](QDialog* dlg) { dlg->accept(); });
    m_frame->Action(cmd::kOptionalFeatures)->trigger();  // OK writes Vox 0 on a new image: a change
    // Whether the first OK changed the image is recorded rather than asserted, so the number of
    // undos at the end follows it.
    const bool firstOkChanged = Doc()->Image() != start;
    answerNext([&](QDialog* dlg) {
      // Index 7 in the control with id 1116 must show up as the low four bits of image byte 0x134.
      auto* squelch = qobject_cast<QComboBox*>(control(dlg, 1116));
      QVERIFY(squelch);
      squelch->setCurrentIndex(7);
      dlg->accept();
    });
    m_frame->Action(cmd::kOptionalFeatures)->trigger();
    QCOMPARE(Doc()->Image()[0x134] & 0x0F, 7);
    QCOMPARE(Doc()->UndoLabel(), QString("Optional Features"));
    answerNext([&](QDialog* dlg) {
      // Setting the edit with id 1006 to 100 must show up as image byte 0x165.
      auto* dropout = qobject_cast<QLineEdit*>(control(dlg, 1006));
      QVERIFY(dropout);
      dropout->setText("100");
      dlg->accept();
    });
    m_frame->Action(cmd::kScanInfo)->trigger();
    QCOMPARE(int(Doc()->Image()[0x165]), 100);
    QCOMPARE(Doc()->UndoLabel(), QString("Scan Information"));
    // Undo runs in reverse order: the scan byte goes back to 48, then the low four bits go back to
    // 4, then the first OK is undone if it was a step.
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(int(Doc()->Image()[0x165]), 48);
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Doc()->Image()[0x134] & 0x0F, 4);
    if (firstOkChanged) m_frame->Action(cmd::kUndo)->trigger();
    // With every step undone, the image equals the starting copy, the document is unmodified and
    // nothing is left to undo.
    QVERIFY(Doc()->Image() == start);
    QVERIFY(!Doc()->IsModified());
    QVERIFY(!Doc()->CanUndo());
  }

  void productInformationReadAndPassword() {
    // Product Information OK: the band and the title.
    const QString title = m_frame->windowTitle();
    {
      // The dialog is built directly instead of through the menu; accept applies the chosen band
      // to the document as one step.
      CProductInfoDlg dlg(m_frame.get());
      dlg.SetDocument(Doc());
      dlg.show();
      // Index 1 is the 400-470 MHz band from the test settings.
      dlg.BandList()->setCurrentIndex(1);
      dlg.accept();
    }
    QCOMPARE(Doc()->Band().lowMHz, 400);
    QVERIFY(Doc()->IsModified());
    QCOMPARE(Doc()->UndoLabel(), QString("Product Information"));
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Doc()->Band().lowMHz, 136);
    // Undo also restores the window title to its value before the dialog.
    QCOMPARE(m_frame->windowTitle(), title);
    QVERIFY(!Doc()->IsModified());
    m_frame->Action(cmd::kRedo)->trigger();
    QCOMPARE(Doc()->Band().highMHz, 470);
    // Undone again, so the read below starts from the 136-174 band.
    m_frame->Action(cmd::kUndo)->trigger();

    // A radio read replaces image and table: one step.
    vl614::RadioImage received = Doc()->Image();
    // Sixteen bytes are copied into channel 2's slot of the image; after the read the test expects
    // row 2 to show 146.52500.
    const std::uint8_t ch2[16] = {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF};
    std::copy(std::begin(ch2), std::end(ch2), received.begin() + vl614::map::ChannelOffset(2));
    // OnRadioRead replaces both the image and the table as a single step labelled Read.
    Doc()->OnRadioRead(received);
    QCOMPARE(Cell(2, 1), QString("146.52500"));
    QCOMPARE(Doc()->UndoLabel(), QString("Read"));
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Cell(2, 1), QString());
    QCOMPARE(Shown(2, 1), QString());
    QVERIFY(Doc()->Image() != received);
    m_frame->Action(cmd::kRedo)->trigger();
    QVERIFY(Doc()->Image() == received);
    QCOMPARE(Shown(2, 1), QString("146.52500"));

    // Password Save stores the user password in the image.
    const vl614::RadioImage beforePassword = Doc()->Image();
    {
      // The dialog works on the document directly; Save is clicked inside the scope, before the
      // dialog is destroyed.
      CPasswordDlg dlg(Doc(), m_frame.get());
      dlg.Edit()->setText("4321");
      QTest::mouseClick(dlg.SaveButton(), Qt::LeftButton);
    }
    QVERIFY(Doc()->Image() != beforePassword);
    QCOMPARE(Doc()->UndoLabel(), QString("Password"));
    m_frame->Action(cmd::kUndo)->trigger();
    QVERIFY(Doc()->Image() == beforePassword);
    // Undoing the password leaves the redone read in place, so row 2 still shows its frequency.
    QCOMPARE(Shown(2, 1), QString("146.52500"));
  }

  void importShowsTheTableAndRefusedRowsFirst() {
    // Channel 9 gets a value first, so the preview can show it emptied and undo can show it
    // restored.
    Type(9, 1, "150");
    const QString path = Write("plan.csv", QByteArray(kChirpHeader) +
                                               "0,A,146.520000,-,0.600000,Tone,100.0,88.5,023,NN,023,,FM,5.00,,High,\n"
                                               "1,B,446.000000,,0.000000,,88.5,88.5,023,NN,023,,FM,5.00,,High,\n"
                                               "2,C,147.000000,,0.000000,DTCS,88.5,88.5,754,RN,023,,NFM,5.00,S,Low,\n");
    const auto before = Doc()->Table();

    // Cancel changes nothing.
    int shown = 0;
    // This answer runs twice: the direct call below rejects, and the later menu path accepts; both
    // runs check the same preview.
    m_dialogAnswer = [&](QWidget& dialog) {
      auto& dlg = static_cast<CChannelListDlg&>(dialog);
      ++shown;
      QTableWidget* preview = dlg.Preview();
      // QCOMPARE and QVERIFY expand to a bare return on failure, which needs a void function; the
      // lambda gives them one inside this int-returning answer.
      [&] {
        QCOMPARE(preview->item(0, 1)->text(), QString("146.52000"));
        // The Tx value 145.92000 is 146.52 with the minus offset of 0.6 MHz applied.
        QCOMPARE(preview->item(0, 2)->text(), QString("145.92000"));
        QCOMPARE(preview->item(0, 4)->text(), QString("100.0"));
        QCOMPARE(preview->item(1, 1)->text(), QString());  // the refused row's channel stays empty
        // DTCS code 754 with polarity RN shows as D754N in one column and D754I in the next.
        QCOMPARE(preview->item(2, 3)->text(), QString("D754N"));  // Location 2: channel 3
        QCOMPARE(preview->item(2, 4)->text(), QString("D754I"));
        QCOMPARE(preview->item(8, 1)->text(), QString());  // channel 9 emptied
        QCOMPARE(dlg.RefusedList()->count(), 1);
        QCOMPARE(dlg.RefusedList()->item(0)->text(),
                 QString("Line 3: Rx 446.00000 MHz is outside the band 136 - 174 MHz"));
        // Import stays disabled while any row is refused, until Skip is checked.
        QVERIFY(!dlg.ImportButton()->isEnabled());
        dlg.SkipBox()->setChecked(true);
        QVERIFY(dlg.ImportButton()->isEnabled());
      }();
      return shown == 1 ? int(QDialog::Rejected) : int(QDialog::Accepted);
    };
    // With the preview rejected, ImportChannelsFrom returns false, and both the table and the undo
    // label stay as they were.
    QVERIFY(!app::ImportChannelsFrom(m_frame.get(), Doc(), View(), path));
    QVERIFY(Doc()->Table() == before);
    QCOMPARE(Doc()->UndoLabel(), QString("Edit Cell"));

    // Through the menu command: the file dialog, the preview, one step.
    m_fileAnswer = path;
    // Menu path: the file dialog answers with the CSV path, then the preview is accepted, which is
    // the second showing.
    m_frame->Action(cmd::kImportChannels)->trigger();
    QCOMPARE(shown, 2);
    QCOMPARE(Cell(1, 2), QString("145.92000"));
    // NFM mode shows as Narrow in column 8 of channel 3.
    QCOMPARE(Shown(3, 8), QString("Narrow"));
    QCOMPARE(Cell(9, 1), QString());
    QCOMPARE(Doc()->UndoLabel(), QString("Import Channels"));
    m_frame->Action(cmd::kUndo)->trigger();
    QVERIFY(Doc()->Table() == before);
    // Undo restores the 150 in row 9 of the grid as well as in the table.
    QCOMPARE(Shown(9, 1), QString("150.00000"));
    m_frame->Action(cmd::kRedo)->trigger();
    QCOMPARE(Cell(3, 1), QString("147.00000"));

    // This program's table with a decimal comma, trailing text or an
    // exponent: refused rows, never a frequency cut short.
    m_dialogAnswer = [&](QWidget& dialog) {
      auto& dlg = static_cast<CChannelListDlg&>(dialog);
      [&] {
        QCOMPARE(dlg.RefusedList()->count(), 3);
        QVERIFY(dlg.RefusedList()->item(0)->text().startsWith("Line 2: Rx Frequency: '146,52500' is not a frequency"));
        QVERIFY(dlg.RefusedList()->item(1)->text().startsWith("Line 3: Rx Frequency: '146.525abc' is not a frequency"));
        QVERIFY(dlg.RefusedList()->item(2)->text().startsWith("Line 4: Rx Frequency: '1.46525e2' is not a frequency"));
        QCOMPARE(dlg.Preview()->item(0, 1)->text(), Cell(1, 1));
      }();
      return int(QDialog::Rejected);
    };
    const auto kept = Doc()->Table();
    QVERIFY(!app::ImportChannelsFrom(
        m_frame.get(), Doc(), View(),
        Write("own.csv", "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n"
                         "1,\"146,52500\",\"146,52500\",None,None,High,No,Off,Wide\n"
                         "2,146.525abc,146.525abc,None,None,High,No,Off,Wide\n"
                         "4,1.46525e2,1.46525e2,None,None,High,No,Off,Wide\n")));
    QVERIFY(Doc()->Table() == kept);

    // A file that is no channel list: a message, nothing changes.
    const auto now = Doc()->Table();
    QVERIFY(!app::ImportChannelsFrom(m_frame.get(), Doc(), View(), Write("x.csv", "Name,Freq\nA,1\n")));
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages[0].contains("line 1: the header is neither"));
    QVERIFY(Doc()->Table() == now);
  }

  void exportAndCompare() {
    Type(1, 1, "146.52");
    // Exports the table, in which channel 1 holds 146.52, in the Chirp layout.
    QVERIFY(app::ExportChannelsTo(m_frame.get(), Doc(), View(), Dir() + "out.csv",
                                  vl614::ChannelListLayout::Chirp));
    QFile out(Dir() + "out.csv");
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QByteArray text = out.readAll();
    QVERIFY(text.startsWith("Location,Name,Frequency,Duplex,Offset,Tone,"));
    // On failure, QVERIFY2 prints the whole exported file.
    QVERIFY2(text.contains("\n1,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,S,High,,,,,\n"), text.constData());

    m_fileAnswer = Dir() + "saved.dat";
    // Saving gives the document the file name saved.dat, which the compare summary then names.
    QVERIFY(m_frame->OnFileSave());
    // An edit still open counts: it is committed before comparing.
    Click(1, 2);
    // Backspace, then 146.53 in channel 1's Tx cell, left uncommitted.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), "146.53");
    QStringList keys, rows;
    QString summary;
    m_dialogAnswer = [&](QWidget& dialog) {
      auto& dlg = static_cast<CCompareDlg&>(dialog);
      summary = dlg.Summary()->text();
      for (int i = 0; i < dlg.List()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = dlg.List()->topLevelItem(i);
        keys << item->data(0, Qt::UserRole).toString();
        rows << item->text(0) + "|" + item->text(1) + "|" + item->text(2);
      }
      return int(QDialog::Rejected);
    };
    // Write only creates the path; the file is removed because QFile::copy does not overwrite, and
    // then filled with the saved document, which lacks the open edit.
    const QString other = Write("other.dat", QByteArray());
    QFile::remove(other);
    QFile::copy(Dir() + "saved.dat", other);
    app::CompareWithFileAt(m_frame.get(), Doc(), View(), other);
    // Only channel 1's Tx differs: 146.53000 in the document, with the edit committed, against
    // 146.52000 in the file.
    QCOMPARE(keys, QStringList({"channel.1.tx"}));
    QCOMPARE(rows, QStringList({"CH 1 Tx Frequency|146.53000|146.52000"}));
    QCOMPARE(summary, QString("Differences between the open document saved.dat and the file other.dat: 1"));
    // Comparing committed the open edit into the table.
    QCOMPARE(Cell(1, 2), QString("146.53000"));

    // A file that is no document: a message.
    app::CompareWithFileAt(m_frame.get(), Doc(), View(), Write("short.dat", "abc"));
    QCOMPARE(m_messages.size(), 1);

    // An export never goes over the document's own file, however it is named.
    QFile saved(Dir() + "saved.dat");
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray document = saved.readAll();
    saved.close();
    // The ./ spelling still names saved.dat; the export returns false and explains that it would
    // replace the document's file.
    QVERIFY(!app::ExportChannelsTo(m_frame.get(), Doc(), View(), Dir() + "./saved.dat",
                                   vl614::ChannelListLayout::Own));
    QCOMPARE(m_messages.size(), 2);
    QVERIFY2(m_messages[1].contains("would replace"), qPrintable(m_messages[1]));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The document's file is byte for byte what it was before the refused export.
    QCOMPARE(saved.readAll(), document);
  }
};

// Creates the QApplication that the widgets need and runs each private slot as a test.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
