// The channel grid's selection, clipboard, Delete, Move Channel and Fill:
// what each does to the document through the Edit menu's keys, that each is
// one undo step, that a refused paste changes nothing, and that the keys
// stay with a cell editor while a value is being typed.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include "EditorTestSettings.h"
#include "TestServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/MSFlexGrid.h"
#include "editor/ProgramView.h"
#include "model/MemoryMap.h"
#include "shell/CommandTable.h"
#include "shell/MainFrame.h"

class TestClipboard : public QObject {
  Q_OBJECT
  TestServices m_services;

 private:
  QTemporaryDir m_config;
  std::unique_ptr<QTemporaryDir> m_dir;
  std::unique_ptr<CMainFrame> m_frame;
  QStringList m_messages;
  int m_answer = QMessageBox::Yes;

  QString Dir() const { return m_dir->path() + QLatin1Char('/'); }
  CProgramDoc* Doc() const { return m_frame->ActiveDocument(); }
  CProgramView* View() const { return m_frame->ActiveView(); }
  CMSFlexGrid* Grid() const { return View()->Grid(); }
  QString Cell(int row, int col) const { return QString::fromStdString(Doc()->Table().at(row, col)); }
  QString Row(int row) const {
    QStringList cells;
    for (int col = 1; col <= vl614::kTableCols; ++col) cells << Cell(row, col);
    return cells.join('|');
  }
  QString Shown(int row) const {
    QStringList cells;
    for (int col = 1; col <= vl614::kTableCols; ++col) cells << Grid()->GetTextMatrix(row, col);
    return cells.join('|');
  }

  void Click(int row, int col, Qt::KeyboardModifiers mods = {}) {
    const QPoint at = Grid()->CellRectPixels(row, col).center() - Grid()->viewport()->pos();
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, mods, at);
  }
  // A click on a channel number, the grid's column 0.
  void ClickChannel(int row, Qt::KeyboardModifiers mods = {}) {
    QHeaderView* header = Grid()->verticalHeader();
    const QPoint at(header->width() / 2, header->sectionViewportPosition(row - 1) + header->sectionSize(row - 1) / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, mods, at);
  }
  void Type(int row, int col, const QString& text) {
    Click(row, col);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : static_cast<QWidget*>(m_frame.get()), key, mods);
  }
  QString Clip() const { return QGuiApplication::clipboard()->text(); }
  // Channels 1-3 in use.
  void ThreeChannels() {
    Type(1, 1, "146.52");
    Type(2, 1, "147");
    Type(2, 2, "147.6");
    Type(3, 1, "150");
    m_services.answerFile = [this](bool, const QString&) { return Dir() + "plan.dat"; };
    QVERIFY(m_frame->OnFileSave());  // the clean step
  }

 private slots:
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    m_services.answerBox = [this](const QString& text, const QString&, QMessageBox::StandardButtons buttons) {
      m_messages << text;
      return buttons.testFlag(QMessageBox::Yes) ? m_answer : int(QMessageBox::Ok);
    };
  }

  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(LoadTestSettings(Dir() + "Program.ini", "[Setup]\nAppName=Radio\nType1=VL_614\nField1=136-174MHz|400-470MHz\n"
                                                     "[English]\nCompany=Acme\nAppName=Radio Programmer\n"));
    app::TheSession().appDir = Dir();
    QDir::setCurrent(Dir());
    m_messages.clear();
    m_answer = QMessageBox::Yes;
    m_frame = std::make_unique<CMainFrame>();
    m_frame->resize(1000, 600);
    m_frame->show();
    QVERIFY(QTest::qWaitForWindowActive(m_frame.get()));
    QVERIFY(m_frame->OnFileNew());
    QVERIFY(Doc() && View());
    ThreeChannels();
  }
  void cleanup() {
    m_frame.reset();
    app::TheSession().iniFile.Clear();
  }

  // Clicks and Shift/Ctrl select cells; a channel number selects the channel.
  void selection() {
    Click(2, 3);
    Click(4, 5, Qt::ShiftModifier);
    QCOMPARE(View()->SelectedCells().size(), std::size_t(9));  // rows 2-4, columns 3-5
    Click(6, 1, Qt::ControlModifier);
    QCOMPARE(View()->SelectedCells().size(), std::size_t(10));
    Click(1, 1);
    QCOMPARE(View()->SelectedCells().size(), std::size_t(1));
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(View()->SelectedCells().size(), std::size_t(4));
    ClickChannel(2);
    QVERIFY(vl614::WholeRows(View()->SelectedCells()));
    ClickChannel(4, Qt::ShiftModifier);
    QCOMPARE(vl614::SelectedRows(View()->SelectedCells()), (std::vector<int>{2, 3, 4}));
    ClickChannel(7, Qt::ControlModifier);
    QCOMPARE(vl614::SelectedRows(View()->SelectedCells()), (std::vector<int>{2, 3, 4, 7}));
  }

  // Copy channels 1-3, paste them into 5-7; undo and redo are one step.
  void copyAndPasteChannels() {
    ClickChannel(1);
    ClickChannel(3, Qt::ShiftModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    QVERIFY2(Clip().startsWith("CH\tRx Frequency\t"), qPrintable(Clip()));
    QCOMPARE(Clip().count('\n'), 4);
    // Edited "in a spreadsheet": channel 2 becomes Low power.
    QGuiApplication::clipboard()->setText(Clip().replace("147.60000\tNone\tNone\tHigh", "147.60000\tNone\tNone\tLow"));
    ClickChannel(5);
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Row(5), Row(1));
    QCOMPARE(Row(6), QString("147.00000|147.60000|None|None|Low|No|Off|Wide"));
    QCOMPARE(Row(7), Row(3));
    QCOMPARE(Shown(6), Row(6));
    QVERIFY(Doc()->IsModified());
    QCOMPARE(Doc()->UndoLabel(), QString("Paste"));
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Row(5), QString("|||||||"));
    QCOMPARE(Row(7), QString("|||||||"));
    QVERIFY(!Doc()->IsModified());
    m_frame->Action(cmd::kRedo)->trigger();
    QCOMPARE(Row(7), Row(3));
  }

  // A refused cell: the message names it, and nothing is pasted.
  void refusedPasteChangesNothing() {
    const auto before = Doc()->Table();
    QGuiApplication::clipboard()->setText("150\tHigh\n999\tLow\n");
    Click(5, 1);
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains("CH 6 Rx Frequency"), qPrintable(m_messages[0]));
    QVERIFY(Doc()->Table() == before);
    QVERIFY(!Doc()->IsModified());
    QVERIFY(!m_frame->Action(cmd::kUndo)->isEnabled() || Doc()->UndoLabel() != "Paste");
    // More rows than fit below CH 16.
    QGuiApplication::clipboard()->setText("150\n151\n");
    Click(16, 1);
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_messages.size(), 2);
    QVERIFY(Doc()->Table() == before);
  }

  // Cut copies and clears; Delete asks first for more than one channel.
  void cutAndDelete() {
    const QString ch2 = Row(2);
    ClickChannel(2);
    Key(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(Row(2), QString("|||||||"));
    QVERIFY(Clip().contains("147.60000"));
    QCOMPARE(m_messages.size(), 0);  // one channel: no question
    QCOMPARE(Doc()->UndoLabel(), QString("Cut"));
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Row(2), ch2);

    ClickChannel(1);
    ClickChannel(3, Qt::ShiftModifier);
    m_answer = QMessageBox::No;
    Key(Qt::Key_Delete);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains("1, 2, 3"), qPrintable(m_messages[0]));
    QCOMPARE(Row(2), ch2);
    m_answer = QMessageBox::Yes;
    Key(Qt::Key_Delete);
    for (int row = 1; row <= 3; ++row) QCOMPARE(Row(row), QString("|||||||"));
    m_frame->Action(cmd::kUndo)->trigger();  // one step for the three
    QCOMPARE(Row(2), ch2);
    QCOMPARE(Cell(3, 1), QString("150.00000"));
  }

  // Alt+Up / Alt+Down swap the channel with its neighbour, with its whole
  // record, and the cursor goes with it.
  void moveChannel() {
    Doc()->Image()[vl614::map::ChannelOffset(2) + 15] = 0x5A;  // a byte no column shows
    const QString ch1 = Row(1), ch2 = Row(2);
    Click(2, 1);
    Key(Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(Row(1), ch2);
    QCOMPARE(Row(2), ch1);
    QCOMPARE(Doc()->Image()[vl614::map::ChannelOffset(1) + 15], 0x5A);
    QCOMPARE(Grid()->GetRow(), 1);
    QCOMPARE(Doc()->UndoLabel(), QString("Move Channel Up"));
    Key(Qt::Key_Up, Qt::AltModifier);  // at the top: nothing
    QCOMPARE(Row(1), ch2);
    Click(4, 3);
    ClickChannel(1);
    QCOMPARE(Grid()->GetRow(), 4);  // a channel number never becomes the cursor
    Key(Qt::Key_Down, Qt::AltModifier);  // the selected channel moves, not the cursor's
    QCOMPARE(Row(2), ch2);
    QVERIFY(vl614::WholeRows(View()->SelectedCells()));
    m_frame->Action(cmd::kUndo)->trigger();
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Row(1), ch1);
    QCOMPARE(Row(2), ch2);
    QCOMPARE(Doc()->Image()[vl614::map::ChannelOffset(2) + 15], 0x5A);
    QVERIFY(!Doc()->IsModified());
    // In a list column Alt+Down still opens the list.
    Click(2, 8);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    QVERIFY(list);
    Key(Qt::Key_Down, Qt::AltModifier);
    QVERIFY(list->view()->isVisible());
    list->hidePopup();
    QCOMPARE(Row(2), ch2);
  }

  // A channel's label moves with it and goes when it is cleared, in the
  // same undo step.
  void labelsFollowTheirChannel() {
    vl614::ChannelLabels labels{};
    labels[0] = "Gate";
    labels[1] = "Yard";
    {
      const auto undo = Doc()->RecordUndo("Labels");
      Doc()->SetLabels(labels);
    }
    Click(2, 1);
    Key(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(Doc()->Labels()[1], std::string());
    QCOMPARE(Doc()->Labels()[2], std::string("Yard"));
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Doc()->Labels()[1], std::string("Yard"));
    ClickChannel(1);
    ClickChannel(2, Qt::ShiftModifier);
    Key(Qt::Key_Delete);
    QCOMPARE(Doc()->Labels(), vl614::ChannelLabels{});
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Doc()->Labels(), labels);
  }

  // Fill: cells of one column selected, a value typed, Ctrl+Enter.
  void fill() {
    Click(1, 5);
    Click(3, 5, Qt::ShiftModifier);
    Key(Qt::Key_L);  // the list takes the typed "L": Low
    Key(Qt::Key_Return, Qt::ControlModifier);
    for (int row = 1; row <= 3; ++row) QCOMPARE(Cell(row, 5), QString("Low"));
    QCOMPARE(Doc()->UndoLabel(), QString("Fill"));
    m_frame->Action(cmd::kUndo)->trigger();
    QCOMPARE(Cell(2, 5), QString("High"));

    // A refused value: each refused cell named, nothing filled.
    Click(1, 2);
    Click(2, 2, Qt::ShiftModifier);
    QTest::keyClicks(QApplication::focusWidget(), "999");
    Key(Qt::Key_Enter, Qt::ControlModifier);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].contains("CH 1 Tx Frequency") && m_messages[0].contains("CH 2 Tx Frequency"),
             qPrintable(m_messages[0]));
    QCOMPARE(Cell(2, 2), QString("147.60000"));
  }

  // While a value is typed in a frequency box, its clipboard keys are its own.
  void typingKeepsItsKeys() {
    QGuiApplication::clipboard()->setText("151");
    Click(4, 1);
    QTest::keyClicks(QApplication::focusWidget(), "15");
    Key(Qt::Key_V, Qt::ControlModifier);
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(edit);
    QCOMPARE(edit->text(), QString("15151"));
    QCOMPARE(Cell(4, 1), QString());
    Key(Qt::Key_Escape);
    // Nothing typed yet: Ctrl+V pastes into the cell.
    Click(4, 1);
    Key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Cell(4, 1), QString("151.00000"));
  }

  // The commands are in the Edit menu and held while a transfer runs.
  void editMenu() {
    QMenu* edit = nullptr;
    for (QAction* top : m_frame->menuBar()->actions())
      if (top->text() == "&Edit") edit = top->menu();
    QVERIFY(edit);
    QStringList keys;
    for (QAction* item : edit->actions()) {
      const QString text = item->text();
      const qsizetype amp = text.indexOf('&');
      if (amp >= 0) {
        QVERIFY2(!keys.contains(text.mid(amp + 1, 1).toUpper()), qPrintable(text));
        keys << text.mid(amp + 1, 1).toUpper();
      }
    }
    for (int id : {cmd::kCut, cmd::kCopy, cmd::kPaste, cmd::kDeleteChannels, cmd::kMoveChannelUp,
                   cmd::kMoveChannelDown, cmd::kFill})
      QVERIFY(edit->actions().contains(m_frame->Action(id)));
    QCOMPARE(m_frame->Action(cmd::kMoveChannelDown)->shortcut(), QKeySequence("Alt+Down"));
    for (int id : {cmd::kCut, cmd::kPaste, cmd::kDeleteChannels, cmd::kMoveChannelUp, cmd::kFill}) {
      const cmd::Command* c = cmd::FindCommand(id);
      QVERIFY(c && !cmd::Enabled(*c, Doc(), true));
    }
    QVERIFY(cmd::Enabled(*cmd::FindCommand(cmd::kCopy), Doc(), true));
  }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
