// The channel editor used with the keyboard alone: a whole channel plan typed
// into a document, the band changed through Product Information, the document
// saved and opened again. Every key goes to the widget that has the focus, so
// a focus that wanders off shows up as a wrong table.
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "TestServices.h"
#include "EditorTestSettings.h"
#include "base/AppServices.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/MSFlexGrid.h"
#include "editor/ProductInfoDlg.h"
#include "editor/ProgramView.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"

namespace {

const QString kOutOfRange = QStringLiteral("Out of range,please input again.");
const QString kOffStep =
    QStringLiteral("Error data Value, please input according the step value(6.25K/5k).");

// One cell of the plan: the keys typed into it (space-separated; a word
// starting with '#' is a key: #down #up #home #end #clear #esc #enter #tab
// #popup (F4) #altdown (Alt+Down) #space; after F4, Alt+Down or Space the
// keys go to the open list, where Enter takes the highlighted entry and
// commits; on a closed list the cursor keys move to another cell), and the
// text the cell ends with.
struct Cell {
  const char* keys;
  const char* text;
};
struct PlanRow {
  Cell cells[8];
};

void Key(const QString& word) {
  QWidget* focus = QApplication::focusWidget();
  QVERIFY2(focus, qPrintable(word));
  static const struct {
    const char* name;
    Qt::Key key;
  } keys[] = {{"#down", Qt::Key_Down}, {"#up", Qt::Key_Up},         {"#home", Qt::Key_Home},
              {"#end", Qt::Key_End},   {"#clear", Qt::Key_Backspace}, {"#esc", Qt::Key_Escape},
              {"#enter", Qt::Key_Return}, {"#popup", Qt::Key_F4},   {"#tab", Qt::Key_Tab},
              {"#space", Qt::Key_Space}};
  for (const auto& k : keys) {
    if (word == QLatin1String(k.name)) {
      QTest::keyClick(focus, k.key);
      return;
    }
  }
  if (word == QLatin1String("#altdown")) {
    QTest::keyClick(focus, Qt::Key_Down, Qt::AltModifier);
    return;
  }
  QVERIFY2(!word.startsWith(QLatin1Char('#')), qPrintable(word));
  // Letter by letter to whichever widget has the focus by then: a key typed
  // on the grid opens an editor, which takes the rest.
  for (const QChar letter : word) QTest::keyClicks(QApplication::focusWidget(), QString(letter));
}

void Keys(const char* words) {
  for (const QString& word : QString::fromUtf8(words).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    Key(word);
    if (QTest::currentTestFailed()) return;
  }
}

}  // namespace

class TestEditorKeyboard : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void channelPlanByKeyboard();
  void listTyping_data();
  void listTyping();
  void escapeDropsTheEdit();
  void tabMovesFromCellToCell_data();
  void tabMovesFromCellToCell();
  void cursorKeysMoveFromCellToCell_data();
  void cursorKeysMoveFromCellToCell();
  void cursorKeysStayInTheView();
  void focusAfterRejectedValue_data();
  void focusAfterRejectedValue();
  void inputMethodTextOnTheGrid();
  void passingThroughCellsChecksNothing_data();
  void passingThroughCellsChecksNothing();

 private:
  void OpenView(const QString& path);
  CMSFlexGrid* Grid() const { return m_view->Grid(); }
  // Moves the cursor onto (row, col) so that the cell's editor opens, also
  // when the cursor is there already.
  void OpenCell(int row, int col) {
    Grid()->SetRow(row == 1 ? 2 : 1);
    Grid()->SetRow(row);
    Grid()->SetCol(col);
  }
  QStringList RowCells(int row) const;
  void TypeRows(const PlanRow* rows, int first, int last, bool enterOnLastCell);

  QTemporaryDir m_dir;
  QStringList m_messages;
  std::function<void()> m_duringMessage;
  std::unique_ptr<CProgramDoc> m_doc;
  std::unique_ptr<CProgramView> m_view;
};

void TestEditorKeyboard::initTestCase() {
  QVERIFY(InstallEditorTestSettings(m_dir));
  // Letters typed into a list make one prefix however slowly the machine
  // delivers them.
  QApplication::setKeyboardInputInterval(600000);
  m_services.answerBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons) {
    m_messages << (caption == QLatin1String("Caution") ? text : caption + QLatin1String(": ") + text);
    if (m_duringMessage) m_duringMessage();
    return int(QMessageBox::Ok);
  };
  std::string why;
  QVERIFY(vl614::SaveDatFile(m_dir.filePath("empty.dat").toStdString(), EmptyImage(), why));
}

void TestEditorKeyboard::init() {
  m_messages.clear();
  m_duringMessage = {};
  app::TheSession().language = "English";
  OpenView(m_dir.filePath("empty.dat"));
}

void TestEditorKeyboard::cleanup() {
  m_view.reset();
  m_doc.reset();
}

void TestEditorKeyboard::OpenView(const QString& path) {
  m_view.reset();
  m_doc = std::make_unique<CProgramDoc>();
  QString error;
  QVERIFY2(m_doc->OnOpenDocument(path, &error), qPrintable(error));
  m_view = std::make_unique<CProgramView>(m_doc.get());
  m_view->show();
  m_view->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
  m_view->OnInitialUpdate();
  m_view->setFocus();
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
}

QStringList TestEditorKeyboard::RowCells(int row) const {
  QStringList cells;
  for (int col = 1; col <= 8; ++col) cells << Grid()->GetTextMatrix(row, col);
  return cells;
}

// Types rows first..last cell by cell, each cell ended with Enter (the last
// one only when enterOnLastCell).
void TestEditorKeyboard::TypeRows(const PlanRow* rows, int first, int last, bool enterOnLastCell) {
  for (int row = first; row <= last; ++row) {
    for (int col = 1; col <= 8; ++col) {
      const QByteArray where = QStringLiteral("row %1, column %2").arg(row).arg(col).toUtf8();
      QCOMPARE(Grid()->GetRow(), row);
      QCOMPARE(Grid()->GetCol(), col);
      Keys(rows[row - 1].cells[col - 1].keys);
      if (QTest::currentTestFailed()) return;
      if (row == last && col == 8 && !enterOnLastCell) return;
      Key(QStringLiteral("#enter"));
      QVERIFY2(Grid()->GetTextMatrix(row, col) == QLatin1String(rows[row - 1].cells[col - 1].text), where);
    }
  }
}

void TestEditorKeyboard::channelPlanByKeyboard() {
  // Rows 1-12 on the band 136-174 MHz, then the band becomes 400-470 MHz for
  // rows 13-16. The first key on the grid opens the editor of cell (1, 1).
  static const PlanRow plan[16] = {
      {{{"145.0125", "145.01250"}, {"", "145.01250"}, {"67", "67.0"}, {"67", "67.0"},
        {"", "High"}, {"Y", "Yes"}, {"", "Off"}, {"", "Wide"}}},
      {{{"146.5", "146.50000"}, {"147.1", "147.10000"}, {"D023N", "D023N"}, {"d023i", "D023I"},
        {"L", "Low"}, {"", "No"}, {"C", "Carrier"}, {"N", "Narrow"}}},
      {{{"150.00625", "150.00625"}, {"", "150.00625"}, {"#popup #down", "67.0"}, {"#altdown #down #down", "71.9"},
        {"#popup #down", "Low"}, {"#space #up", "Yes"}, {"#popup #end", "QT/DQT"}, {"#altdown #down", "Narrow"}}},
      {{{"136", "136.00000"}, {"174", "174.00000"}, {"250", "250.3"}, {"D754I", "D754I"},
        {"H", "High"}, {"N", "No"}, {"Q", "QT/DQT"}, {"W", "Wide"}}},
      {{{"155.55", "155.55000"}, {"", "155.55000"}, {"110", "110.9"}, {"DD", "D025N"},
        {"", "High"}, {"", "No"}, {"", "Off"}, {"", "Wide"}}},
      {{{"160.0", "160.00000"}, {"", "160.00000"}, {"#popup #down #down", "71.9"}, {"#popup #end", "D754I"},
        {"", "High"}, {"", "No"}, {"#popup #end", "QT/DQT"}, {"N", "Narrow"}}},
      // Rejected values: the cursor stays, typing on the grid opens the
      // editor again.
      {{{"180 #enter 170", "170.00000"}, {"", "170.00000"}, {"", "None"}, {"", "None"},
        {"", "High"}, {"", "No"}, {"", "Off"}, {"", "Wide"}}},
      {{{"140.0062 #enter 140.00625", "140.00625"}, {"#clear", "140.00625"}, {"", "None"}, {"", "None"},
        {"", "High"}, {"", "No"}, {"", "Off"}, {"", "Wide"}}},
      // Escape drops the Tx edit; Enter on the grid then only moves on.
      {{{"141", "141.00000"}, {"999 #esc", "141.00000"}, {"", "None"}, {"", "None"},
        {"", "High"}, {"", "No"}, {"", "Off"}, {"", "Wide"}}},
      {{{"143.9875", "143.98750"}, {"180 #enter 143.9875", "143.98750"}, {"1", "100.0"}, {"22", "225.7"},
        {"", "High"}, {"", "No"}, {"", "Off"}, {"", "Wide"}}},
      // An unused channel stays empty whatever its lists are set to.
      {{{"", ""}, {"", ""}, {"D", ""}, {"", ""}, {"L", ""}, {"Y", ""}, {"C", ""}, {"N", ""}}},
      {{{"173.99375", "173.99375"}, {"136.00625", "136.00625"}, {"", "None"}, {"", "None"},
        {"", "High"}, {"", "No"}, {"", "Off"}, {"", "Wide"}}},
      // After the band change.
      {{{"146 #enter 435.0125", "435.01250"}, {"", "435.01250"}, {"", "None"}, {"", "None"},
        {"L", "Low"}, {"Y", "Yes"}, {"", "Off"}, {"N", "Narrow"}}},
      {{{"400", "400.00000"}, {"470", "470.00000"}, {"D", "D023N"}, {"D", "D023N"},
        {"", "High"}, {"", "No"}, {"", "Off"}, {"", "Wide"}}},
      {{{"462.5625", "462.56250"}, {"467.5625", "467.56250"}, {"D754N", "D754N"}, {"254", "250.3"},
        {"", "High"}, {"Y", "Yes"}, {"C", "Carrier"}, {"", "Wide"}}},
      // The last list is left open: saving commits it.
      {{{"469.99375", "469.99375"}, {"", "469.99375"}, {"", "None"}, {"", "None"},
        {"", "High"}, {"", "No"}, {"", "Off"}, {"N", "Narrow"}}},
  };

  Key(QStringLiteral("1"));  // typed on the grid: opens the Rx editor with the key
  QVERIFY(m_view->EditorForColumn(1)->hasFocus());
  Key(QStringLiteral("#clear"));
  TypeRows(plan, 1, 12, true);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(m_messages, QStringList({kOutOfRange, kOffStep, kOutOfRange}));
  m_messages.clear();
  QCOMPARE(Grid()->GetRow(), 13);
  QWidget* rxEditor = m_view->EditorForColumn(1);
  QVERIFY(rxEditor->hasFocus());

  // The band, with keys: Tab to the band list, "4" picks 400-470MHz, Enter.
  {
    CProductInfoDlg dlg(m_view.get());
    dlg.SetDocument(m_doc.get());
    dlg.show();
    dlg.activateWindow();
    QTRY_VERIFY(dlg.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.TypeList()));
    Keys("#tab 4");
    QCOMPARE(dlg.BandList()->currentText(), QStringLiteral("400-470MHz"));
    Key(QStringLiteral("#enter"));
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(m_doc->Band().lowLimit, 40000000u);
    QCOMPARE(m_doc->MainTitle(), QStringLiteral("VARNO Programmer [ Type:VL_614 Fre:400 - 470MHz ]"));
    m_view->activateWindow();  // what the window manager does when the dialog goes
    QTRY_VERIFY(m_view->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), rxEditor);
  }

  TypeRows(plan, 13, 16, false);
  if (QTest::currentTestFailed()) return;
  QCOMPARE(m_messages, QStringList{kOutOfRange});
  // A channel typed on the old band is not checked again.
  QCOMPARE(RowCells(1).first(), QStringLiteral("145.01250"));

  const QString saved = m_dir.filePath("plan.dat");
  QString error;
  m_view->CommitCellEdit();  // what a save does first
  QVERIFY2(m_doc->OnSaveDocument(saved, &error), qPrintable(error));
  OpenView(saved);
  for (int row = 1; row <= 16; ++row) {
    QStringList expected;
    for (const Cell& cell : plan[row - 1].cells) expected << QString::fromUtf8(cell.text);
    QCOMPARE(RowCells(row), expected);
  }
  QCOMPARE(m_doc->Band().lowMHz, 400);
  QCOMPARE(m_doc->Band().highMHz, 470);
  QVERIFY(m_doc->MainTitle().endsWith(QLatin1String("400 - 470MHz ]")));
}

void TestEditorKeyboard::listTyping_data() {
  QTest::addColumn<int>("col");
  QTest::addColumn<QString>("cell");  // text of the cell when its list opens
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("selected");
  QTest::newRow("prefix from the top") << 3 << "250.3" << "D0" << "D023N";
  QTest::newRow("whole text") << 4 << "None" << "D754I" << "D754I";
  QTest::newRow("lower case") << 3 << "None" << "d411n" << "D411N";
  QTest::newRow("prefix with a repeated digit") << 3 << "None" << "11" << "110.9";
  QTest::newRow("letter again steps on") << 4 << "None" << "DDD" << "D026N";
  QTest::newRow("letter again wraps") << 7 << "Off" << "QQ" << "QT/DQT";
  QTest::newRow("no entry with the prefix") << 3 << "67.0" << "9x" << "91.5";
  QTest::newRow("no entry with the letter") << 5 << "Low" << "Z" << "Low";
  QTest::newRow("list opened with Alt+Down") << 8 << "Wide" << "#altdown #down" << "Narrow";
  QTest::newRow("list opened with F4") << 6 << "Yes" << "#popup #down" << "No";
  QTest::newRow("list opened with Space") << 7 << "Off" << "#space #end" << "QT/DQT";
}

void TestEditorKeyboard::listTyping() {
  QFETCH(int, col);
  QFETCH(QString, cell);
  QFETCH(QString, keys);
  QFETCH(QString, selected);
  const QStringList channel{"145.00000", "145.00000", "None", "None", "High", "No", "Off", "Wide"};
  QStringList row2 = channel;
  row2[col - 1] = cell;
  SetTableRow(*m_doc, 2, row2);
  // The list of the row above is typed into first: its prefix does not
  // carry over into the next opening.
  SetTableRow(*m_doc, 1, channel);
  Grid()->SetRow(1);
  Grid()->SetCol(col);
  Keys("D 1 Q L N W Y");
  Grid()->SetRow(2);
  auto* list = qobject_cast<QComboBox*>(m_view->EditorForColumn(col));
  QVERIFY(list && list->hasFocus());
  Keys(keys.toUtf8().constData());
  // Enter takes the entry, also from the dropped-down list, and goes on.
  Key(QStringLiteral("#enter"));
  QCOMPARE(Grid()->GetTextMatrix(2, col), selected);
  QVERIFY(!list->view()->isVisible());
  QCOMPARE(QStringLiteral("%1,%2").arg(Grid()->GetRow()).arg(Grid()->GetCol()),
           col < 8 ? QStringLiteral("2,%1").arg(col + 1) : QStringLiteral("3,1"));
}

void TestEditorKeyboard::escapeDropsTheEdit() {
  const struct {
    int col;
    const char* keys;
  } cases[] = {{1, "150"}, {2, "#clear"}, {5, "L"}, {3, "#popup #down #esc"}};
  const QStringList channel{"145.00000", "146.00000", "67.0", "D023N", "High", "Yes", "Off", "Wide"};
  SetTableRow(*m_doc, 4, channel);
  for (const auto& k : cases) {
    Grid()->SetRow(4);
    Grid()->SetCol(k.col);
    QWidget* editor = m_view->EditorForColumn(k.col);
    QVERIFY(editor->hasFocus());
    Keys(k.keys);
    Key(QStringLiteral("#esc"));
    QVERIFY(editor->isHidden());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
    QCOMPARE(RowCells(4), channel);
    // Arrow keys now move the cursor; the cell left is not committed.
    Key(QStringLiteral("#down"));
    QCOMPARE(Grid()->GetRow(), 5);
    QCOMPARE(RowCells(4), channel);
  }
  QVERIFY(m_messages.isEmpty());
}

void TestEditorKeyboard::tabMovesFromCellToCell_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("col");
  QTest::addColumn<QString>("keys");     // typed into the cell's editor first
  QTest::addColumn<bool>("back");        // Shift+Tab instead of Tab
  QTest::addColumn<QString>("landing");  // "row,col" after the key
  QTest::addColumn<QString>("rx");       // Rx text of the starting row after the key
  QTest::newRow("tab commits and moves on") << 3 << 1 << "150" << false << "3,2" << "150.00000";
  QTest::newRow("tab at the end of a row") << 3 << 8 << "" << false << "4,1" << "145.00000";
  QTest::newRow("tab wraps") << 16 << 8 << "" << false << "1,1" << "";
  QTest::newRow("shift+tab commits and moves back") << 3 << 2 << "151" << true << "3,1" << "145.00000";
  QTest::newRow("shift+tab at the start of a row") << 3 << 1 << "152" << true << "2,8" << "152.00000";
  QTest::newRow("shift+tab wraps") << 1 << 1 << "" << true << "16,8" << "";
  QTest::newRow("rejected value stays") << 3 << 1 << "999" << false << "3,1" << "145.00000";
  QTest::newRow("rejected value stays, back") << 3 << 1 << "999" << true << "3,1" << "145.00000";
}

void TestEditorKeyboard::tabMovesFromCellToCell() {
  QFETCH(int, row);
  QFETCH(int, col);
  QFETCH(QString, keys);
  QFETCH(bool, back);
  QFETCH(QString, landing);
  QFETCH(QString, rx);
  const QStringList channel{"145.00000", "145.00000", "None", "None", "High", "No", "Off", "Wide"};
  SetTableRow(*m_doc, 3, channel);
  Grid()->SetRow(row);
  Grid()->SetCol(col);
  Keys(keys.toUtf8().constData());
  QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                  back ? Qt::ShiftModifier : Qt::NoModifier);
  QCOMPARE(QStringLiteral("%1,%2").arg(Grid()->GetRow()).arg(Grid()->GetCol()), landing);
  QCOMPARE(Grid()->GetTextMatrix(row, 1), rx);
  // The focus stays in the table: on the editor of the new cell, or on the
  // grid after a rejected value.
  QWidget* editor = m_view->EditorForColumn(Grid()->GetCol());
  QCOMPARE(QApplication::focusWidget(), keys == QLatin1String("999") ? static_cast<QWidget*>(Grid()) : editor);
}

void TestEditorKeyboard::cursorKeysMoveFromCellToCell_data() {
  QTest::addColumn<QString>("from");      // "row,col" of the cell whose editor is open
  QTest::addColumn<QString>("keys");      // typed into the editor first
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("landing");   // "row,col" afterwards
  QTest::addColumn<QString>("cell");      // text of the starting cell afterwards
  QTest::addColumn<QString>("message");   // message shown, if any
  const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
  // Row 3 holds a channel (145.00000, ..., High, No, Off, Wide).
  QTest::newRow("down commits the Rx value") << "3,1" << "150" << int(Qt::Key_Down) << none << "4,1" << "150.00000" << "";
  QTest::newRow("up commits a new channel") << "4,1" << "151" << int(Qt::Key_Up) << none << "3,1" << "151.00000" << "";
  QTest::newRow("right from Tx") << "3,2" << "146" << int(Qt::Key_Right) << none << "3,3" << "146.00000" << "";
  QTest::newRow("left from Tx") << "3,2" << "" << int(Qt::Key_Left) << none << "3,1" << "145.00000" << "";
  QTest::newRow("home") << "3,6" << "Y" << int(Qt::Key_Home) << none << "3,1" << "Yes" << "";
  QTest::newRow("end") << "3,2" << "" << int(Qt::Key_End) << none << "3,8" << "145.00000" << "";
  QTest::newRow("ctrl+home") << "3,5" << "L" << int(Qt::Key_Home) << ctrl << "1,1" << "Low" << "";
  QTest::newRow("ctrl+end") << "3,5" << "" << int(Qt::Key_End) << ctrl << "16,8" << "High" << "";
  QTest::newRow("page down") << "3,4" << "D023N" << int(Qt::Key_PageDown) << none << "16,4" << "D023N" << "";
  QTest::newRow("page up") << "3,7" << "C" << int(Qt::Key_PageUp) << none << "1,7" << "Carrier" << "";
  QTest::newRow("closed list: down moves on") << "3,8" << "N" << int(Qt::Key_Down) << none << "4,8" << "Narrow" << "";
  QTest::newRow("open list keeps its arrows") << "3,5" << "#popup" << int(Qt::Key_Down) << none << "3,5" << "High" << "";
  QTest::newRow("edge: up on row 1") << "1,1" << "" << int(Qt::Key_Up) << none << "1,1" << "" << "";
  QTest::newRow("edge: right on column 8") << "3,8" << "" << int(Qt::Key_Right) << none << "3,8" << "Wide" << "";
  QTest::newRow("edge: left on column 1") << "3,1" << "" << int(Qt::Key_Left) << none << "3,1" << "145.00000" << "";
  // A rejected value leaves the cell as it was, and the cursor on it.
  QTest::newRow("rejected value stays") << "3,1" << "999" << int(Qt::Key_Down) << none << "3,1" << "145.00000"
                                        << kOutOfRange;
  QTest::newRow("off-step Tx stays") << "3,2" << "145.0251" << int(Qt::Key_Up) << none << "3,2" << "145.00000"
                                     << kOffStep;
}

void TestEditorKeyboard::cursorKeysMoveFromCellToCell() {
  QFETCH(QString, from);
  QFETCH(QString, keys);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, landing);
  QFETCH(QString, cell);
  QFETCH(QString, message);
  const QStringList channel{"145.00000", "145.00000", "None", "None", "High", "No", "Off", "Wide"};
  SetTableRow(*m_doc, 3, channel);
  const int row = from.section(',', 0, 0).toInt(), col = from.section(',', 1, 1).toInt();
  OpenCell(row, col);
  QWidget* editor = m_view->EditorForColumn(col);
  QVERIFY(editor->isVisible() && editor->hasFocus());
  Keys(keys.toUtf8().constData());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(QStringLiteral("%1,%2").arg(Grid()->GetRow()).arg(Grid()->GetCol()), landing);
  QCOMPARE(Grid()->GetTextMatrix(row, col), cell);
  QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
  if (!message.isEmpty()) {
    // The cursor and the keys stay on the cell: the next value lands there.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
    Keys("146 #enter");
    QCOMPARE(Grid()->GetTextMatrix(row, col), QStringLiteral("146.00000"));
  } else if (landing != from) {
    // The editor of the new cell is open and has the keys.
    QWidget* next = m_view->EditorForColumn(Grid()->GetCol());
    QVERIFY(next->isVisible());
    QCOMPARE(QApplication::focusWidget(), next);
  } else if (keys == QLatin1String("#popup")) {
    // The open list moved its highlight instead; Enter takes it.
    Key(QStringLiteral("#enter"));
    QCOMPARE(Grid()->GetTextMatrix(row, col), QStringLiteral("Low"));
  } else {
    // At the edge of the table the key does nothing: the edit stays open.
    QVERIFY(editor->isVisible() && editor->hasFocus());
  }
}

void TestEditorKeyboard::cursorKeysStayInTheView() {
  // No cursor key goes on to the windows around the view (the workspace
  // would scroll): the grid and every editor take them, at the edges too.
  const Qt::Key keys[] = {Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Left,     Qt::Key_Right,
                          Qt::Key_Home, Qt::Key_End,    Qt::Key_PageUp,   Qt::Key_PageDown};
  for (int col : {1, 2, 3, 5, 8}) {
    for (Qt::Key key : keys) {
      OpenCell(1, col);
      for (bool onGrid : {false, true}) {
        if (onGrid) Key(QStringLiteral("#esc"));
        QWidget* target = QApplication::focusWidget();
        QVERIFY(target == (onGrid ? static_cast<QWidget*>(Grid()) : m_view->EditorForColumn(col)));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QVERIFY2(press.isAccepted(), qPrintable(QStringLiteral("column %1, key %2").arg(col).arg(key, 0, 16)));
        OpenCell(1, col);
      }
    }
  }
  QVERIFY(m_messages.isEmpty());
}

void TestEditorKeyboard::focusAfterRejectedValue_data() {
  QTest::addColumn<int>("col");
  QTest::addColumn<QString>("rejected");
  QTest::addColumn<QString>("message");
  QTest::newRow("Rx out of range") << 1 << "100" << kOutOfRange;
  QTest::newRow("Rx off-step") << 1 << "145.0251" << kOffStep;
  QTest::newRow("Tx out of range") << 2 << "999" << kOutOfRange;
  QTest::newRow("Tx off-step") << 2 << "140.0062" << kOffStep;
}

void TestEditorKeyboard::focusAfterRejectedValue() {
  QFETCH(int, col);
  QFETCH(QString, rejected);
  QFETCH(QString, message);
  // The view sits in a window beside another control that takes the keys
  // (the navigation tree of the main window), as it does in the program.
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  m_view->setParent(&window);
  const auto giveBack = qScopeGuard([this] { m_view->setParent(nullptr); });
  layout->addWidget(m_view.get());
  auto* neighbour = new QLineEdit(&window);
  layout->addWidget(neighbour);
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  SetTableRow(*m_doc, 1, {"145.00000", "145.00000", "None", "None", "High", "No", "Off", "Wide"});
  OpenCell(1, col);
  QVERIFY(m_view->EditorForColumn(col)->hasFocus());

  // The message box is a window of its own that takes the focus; it closes
  // before the window manager has given the document window its focus
  // back, which comes later.
  QWidget box;
  auto* boxField = new QLineEdit(&box);
  m_duringMessage = [&box, boxField] {
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxField));
  };
  Keys((rejected + QStringLiteral(" #enter")).toUtf8().constData());
  QCOMPARE(m_messages, QStringList{message});
  box.hide();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
  QCOMPARE(Grid()->GetCol(), col);
  QCOMPARE(Grid()->GetRow(), 1);
  // The next value typed lands in the same cell.
  Keys("145.025 #enter");
  QCOMPARE(RowCells(1).at(col - 1), QStringLiteral("145.02500"));
  QCOMPARE(Grid()->GetCol(), col + 1);
  QVERIFY(neighbour->text().isEmpty());
}

void TestEditorKeyboard::inputMethodTextOnTheGrid() {
  // Text committed by an input method on the grid goes into the current
  // cell's editor, like typed keys; the cursor does not move.
  QInputMethodEvent text;
  text.setCommitString(QStringLiteral("145.5"));
  QApplication::sendEvent(Grid(), &text);
  auto* edit = qobject_cast<QLineEdit*>(m_view->EditorForColumn(1));
  QVERIFY(edit->isVisible() && edit->hasFocus());
  QCOMPARE(edit->text(), QStringLiteral("145.5"));
  QCOMPARE(Grid()->currentIndex(), Grid()->model()->index(0, 0));
  Key(QStringLiteral("#enter"));
  QCOMPARE(RowCells(1).mid(0, 2), QStringList({"145.50000", "145.50000"}));
  // On a list cell the text picks the entry it begins.
  Grid()->SetCol(4);
  Key(QStringLiteral("#esc"));
  QInputMethodEvent tone;
  tone.setCommitString(QStringLiteral("d7"));
  QApplication::sendEvent(Grid(), &tone);
  auto* list = qobject_cast<QComboBox*>(m_view->EditorForColumn(4));
  QCOMPARE(list->currentText(), QStringLiteral("D703N"));
  QInputMethodEvent more;
  more.setCommitString(QStringLiteral("54i"));  // the same prefix goes on
  QApplication::sendEvent(list, &more);
  QCOMPARE(list->currentText(), QStringLiteral("D754I"));
  QCOMPARE(Grid()->currentIndex(), Grid()->model()->index(0, 3));
}

QTEST_MAIN(TestEditorKeyboard)
#include "tst_editor_keyboard.moc"

void TestEditorKeyboard::passingThroughCellsChecksNothing_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
  QTest::newRow("shift+tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
  QTest::newRow("right") << int(Qt::Key_Right) << int(Qt::NoModifier);
  QTest::newRow("left") << int(Qt::Key_Left) << int(Qt::NoModifier);
  QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier);
  QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier);
}

// A channel stored on the band before (145 MHz on 400-470 MHz now) is left
// alone by the keys that only move: no message, no change. Only typing
// checks a value.
void TestEditorKeyboard::passingThroughCellsChecksNothing() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  SetTableRow(*m_doc, 1, {"145.00000", "145.00000", "67.0", "None", "High", "Yes", "Off", "Wide"});
  SetTableRow(*m_doc, 16, {"146.00000", "147.00000", "None", "D023N", "Low", "No", "Carrier", "Narrow"});
  {
    CProductInfoDlg dlg(m_view.get());
    dlg.SetDocument(m_doc.get());
    dlg.show();
    dlg.BandList()->setCurrentIndex(dlg.BandList()->findText(QStringLiteral("400-470MHz")));
    QVERIFY(dlg.BandList()->currentIndex() >= 0);
    dlg.accept();
    QCOMPARE(m_doc->Band().lowMHz, 400);
  }
  m_view->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
  const vl614::ChannelTable before = m_doc->Table();
  // Every cell of the table once and more, from the cursor's corner on.
  const bool back = key == Qt::Key_Backtab || key == Qt::Key_Left || key == Qt::Key_Up;
  const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
  for (int col = 1; col <= (vertical ? 8 : 1); ++col) {
    OpenCell(back ? 16 : 1, vertical ? col : (back ? 8 : 1));
    for (int step = 0; step < (vertical ? 16 : 16 * 8 + 3); ++step) {
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus);
      QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      QVERIFY2(m_messages.isEmpty(), qPrintable(QStringLiteral("row %1, column %2: %3")
                                                    .arg(Grid()->GetRow())
                                                    .arg(Grid()->GetCol())
                                                    .arg(m_messages.join(QLatin1Char('|')))));
    }
  }
  m_view->CommitCellEdit();  // what a save does first
  QVERIFY(m_messages.isEmpty());
  QVERIFY(m_doc->Table() == before);
  QCOMPARE(RowCells(1).first(), QStringLiteral("145.00000"));
  // A typed change is checked as ever.
  OpenCell(1, 1);
  Keys("145.5 #enter");
  QCOMPARE(m_messages, QStringList{kOutOfRange});
}
