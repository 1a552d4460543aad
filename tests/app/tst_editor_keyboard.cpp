// The channel editor used with the keyboard alone: a whole channel plan typed
// into a document, the band changed through Product Information, the document
// saved and opened again. Every key goes to the widget that has the focus, so
// a focus that wanders off shows up as a wrong table.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "EditorTestSettings.h"
#include "editor/MSFlexGrid.h"
#include "editor/ProductInfoDlg.h"
#include "editor/ProgramView.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "shell/AppServices.h"
#include "shell/Globals.h"
#include "shell/ProgramDoc.h"

namespace {

const QString kOutOfRange = QStringLiteral("Out of range,please input again.");
const QString kOffStep =
    QStringLiteral("Error data Value, please input according the step value(6.25K/5k).");

// One cell of the plan: the keys typed into it (space-separated; a word
// starting with '#' is a key: #down #up #home #end #clear #esc #enter #tab
// #popup (F4) #space; after F4 or Space the keys go to the open list, where
// Enter takes the highlighted entry and commits), and the text the cell ends
// with.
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
  void focusAfterRejectedValue();
  void inputMethodTextOnTheGrid();

 private:
  void OpenView(const QString& path);
  CMSFlexGrid* Grid() const { return m_view->Grid(); }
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
  app::SetMessageBoxAnswerer([this](const QString& text, const QString& caption, QMessageBox::StandardButtons) {
    m_messages << (caption == QLatin1String("Caution") ? text : caption + QLatin1String(": ") + text);
    if (m_duringMessage) m_duringMessage();
    return int(QMessageBox::Ok);
  });
  std::string why;
  QVERIFY(vl614::SaveDatFile(m_dir.filePath("empty.dat").toStdString(), EmptyImage(), why));
}

void TestEditorKeyboard::init() {
  m_messages.clear();
  m_duringMessage = {};
  g_bChinese = false;
  SetCurrentBand(vl614::BandState{});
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
      {{{"150.00625", "150.00625"}, {"", "150.00625"}, {"#down", "67.0"}, {"#down #down", "71.9"},
        {"#down", "Low"}, {"#up", "Yes"}, {"#end", "QT/DQT"}, {"#down", "Narrow"}}},
      {{{"136", "136.00000"}, {"174", "174.00000"}, {"250", "250.3"}, {"D754I", "D754I"},
        {"H", "High"}, {"N", "No"}, {"Q", "QT/DQT"}, {"W", "Wide"}}},
      {{{"155.55", "155.55000"}, {"", "155.55000"}, {"110", "110.9"}, {"DD", "D025N"},
        {"", "High"}, {"", "No"}, {"", "Off"}, {"", "Wide"}}},
      {{{"160.0", "160.00000"}, {"", "160.00000"}, {"#popup #down #down", "71.9"}, {"#end", "D754I"},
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
    QCOMPARE(g_freqLowLimit, 40000000u);
    QCOMPARE(g_strTitle, QStringLiteral("VARNO Programmer [ Type:VL_614 Fre:400 - 470MHz ]"));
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
  SetCurrentBand(vl614::BandState{});
  OpenView(saved);
  for (int row = 1; row <= 16; ++row) {
    QStringList expected;
    for (const Cell& cell : plan[row - 1].cells) expected << QString::fromUtf8(cell.text);
    QCOMPARE(RowCells(row), expected);
  }
  QCOMPARE(g_bandLowMHz, 400);
  QCOMPARE(g_bandHighMHz, 470);
  QVERIFY(g_strTitle.endsWith(QLatin1String("400 - 470MHz ]")));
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
  QTest::newRow("arrow keys") << 8 << "Wide" << "#down" << "Narrow";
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

void TestEditorKeyboard::focusAfterRejectedValue() {
  // The message box is a window of its own: it takes the focus while it is
  // up, and the grid has it back afterwards, on the same cell.
  QWidget box;
  auto* boxField = new QLineEdit(&box);
  m_duringMessage = [&box, boxField] {
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(boxField));
    box.hide();
  };
  Keys("200 #enter");
  QCOMPARE(m_messages, QStringList{kOutOfRange});
  m_view->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Grid()));
  QCOMPARE(Grid()->GetCol(), 1);
  Keys("150 #enter");
  QCOMPARE(RowCells(1).first(), QStringLiteral("150.00000"));
  QCOMPARE(Grid()->GetCol(), 2);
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
