// The channel view driven through its real widgets: clicks on grid cells,
// typing into the in-place editors, Enter, scrolling, saving.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStyleOptionComboBox>
#include <QHeaderView>
#include <QtTest>
#include <memory>

#include "TestServices.h"
#include "EditorTestSettings.h"
#include "base/AppServices.h"
#include "base/Globals.h"
#include "document/ProgramDoc.h"
#include "editor/MSFlexGrid.h"
#include "editor/ProgramView.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "typed_frequencies.h"

namespace {

// Expected text when a typed frequency is outside the band. The answerBox callback stores the text
// without a prefix only when the caption is "Caution", so matching this string also checks the
// caption.
const QString kOutOfRange = QStringLiteral("Out of range,please input again.");
const QString kOffStep =
    QStringLiteral("Error data Value, please input according the step value(6.25K/5k).");
// One empty string for each editable column 1 to 8; column 0 holds the row number and is never
// part of these lists.
const QStringList kEmptyRow(8, QString());
// A complete channel in grid column order: Rx, Tx, decode, encode, power, scan, busy lock, width,
// the same order as the titles checked in layout().
const QStringList kChannel{"145.00000", "146.00000", "67.0", "D023N", "High", "Yes", "Off", "Wide"};

// Takes the cells by value, so the caller's list is untouched and a changed copy comes back. col
// is the 1-based grid column, hence col - 1; it must be 1 to 8.
QStringList With(QStringList cells, int col, const QString& text) {
  cells[col - 1] = text;
  return cells;
}

}  // namespace

// Each test gets a fresh document and view from init(), and every message box is answered and
// recorded through m_services.
class TestEditor : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void gridEvents_data();
  void gridEvents();
  void layout();
  void secondInitialUpdateRefillsOnly();
  void commitCell_data();
  void commitCell();
  void listOpensOnMatchingEntry_data();
  void listOpensOnMatchingEntry();
  void leavingOutOfBandChannelKeepsIt();
  void enterTraversal_data();
  void enterTraversal();
  void scrollDiscardsEdit();
  void reopenCurrentCellAfterRejection();
  void saveCommitsOpenEdit();
  void decodeEditEncodeRoundTrip();
  void chineseNewChannel();
  void textsFitTheirCells_data();
  void textsFitTheirCells();
  void f1AsksHelpForTheFocusedControl_data();
  void f1AsksHelpForTheFocusedControl();

 private:
  // Builds a new document holding image and a shown, active view on it, then runs the view's
  // initial update.
  void OpenView(const vl614::RadioImage& image);
  CMSFlexGrid* Grid() const { return m_view->Grid(); }
  void Click(int row, int col);
  void Input(const QString& keys);
  // Return goes to whatever has focus, either the open cell editor or the grid itself, so the
  // outcome depends on what the previous click opened.
  void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
  // Reads columns 1 to 8 only, so the result compares directly with kEmptyRow, kChannel and
  // With().
  QStringList RowCells(int row) const;
  // Fills the row through the document helper rather than by typing, so no editor opens and no
  // message is raised here.
  void SetRow(int row, const QStringList& cells);

  // Holds the settings that initTestCase installs; it lives as long as the test object, so the
  // settings outlive every test.
  QTemporaryDir m_dir;
  // Every message box raised during one test: a "Caution" box as its bare text, any other box as
  // "caption: text".
  QStringList m_messages;
  // The view is built on m_doc.get(), so the document must outlive it; cleanup() and OpenView()
  // reset the view first.
  std::unique_ptr<CProgramDoc> m_doc;
  std::unique_ptr<CProgramView> m_view;
};

void TestEditor::initTestCase() {
  QVERIFY(InstallEditorTestSettings(m_dir));
  // Always answers Ok, so no box blocks the test, and each box is logged for later comparison.
  m_services.answerBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons) {
    m_messages << (caption == QLatin1String("Caution") ? text : caption + QLatin1String(": ") + text);
    return int(QMessageBox::Ok);
  };
}

void TestEditor::init() {
  m_messages.clear();
  // Reset on every test because chineseNewChannel and textsFitTheirCells switch it. It is set
  // before OpenView so the view is built in English.
  app::TheSession().language = "English";
  OpenView(EmptyImage());
}

void TestEditor::cleanup() {
  // The view goes before the document because it still points at it.
  m_view.reset();
  m_doc.reset();
}

void TestEditor::OpenView(const vl614::RadioImage& image) {
  // Drops the old view before the document it points at is replaced on the next line.
  m_view.reset();
  m_doc = std::make_unique<CProgramDoc>();
  m_doc->Image() = image;
  m_view = std::make_unique<CProgramView>(m_doc.get());
  m_view->show();
  m_view->activateWindow();
  // Waits for activation so that later clicks, key presses and focus checks reach the intended
  // widgets.
  QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
  // Called by hand after showing; secondInitialUpdateRefillsOnly relies on being able to call it
  // again.
  m_view->OnInitialUpdate();
}

void TestEditor::Click(int row, int col) {
  // Subtracting the viewport's position turns the cell rectangle's centre into viewport
  // coordinates, where the mouse event is delivered.
  const QPoint at = Grid()->CellRectPixels(row, col).center() - Grid()->viewport()->pos();
  QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, at);
}

// Plain text is typed; "#clear" empties an edit box, "#none" leaves the
// editor as it opened.
void TestEditor::Input(const QString& keys) {
  QWidget* focus = QApplication::focusWidget();
  // Input needs a focused widget, normally the editor a preceding Click opened; without one the
  // test fails here.
  QVERIFY(focus);
  if (keys == QLatin1String("#clear"))
    QTest::keyClick(focus, Qt::Key_Backspace);
  else if (keys != QLatin1String("#none"))
    QTest::keyClicks(focus, keys);
}

QStringList TestEditor::RowCells(int row) const {
  QStringList cells;
  // Starts at 1 to skip the row-number column.
  for (int col = 1; col <= 8; ++col) cells << Grid()->GetTextMatrix(row, col);
  return cells;
}

void TestEditor::SetRow(int row, const QStringList& cells) {
  SetTableRow(*m_doc, row, cells);
}

void TestEditor::gridEvents_data() {
  // Steps on a grid of its own, cursor at (1, 1): "row n", "col n", "text",
  // "click r c", "key up|down|left|right|home|end|f2", "scroll", "small"
  // (the grid shrinks so that it scrolls). The log names the cell that Row
  // and Col report when each event is raised.
  QTest::addColumn<QStringList>("steps");
  // Expected signals in the order raised; an empty list means no signal at all.
  QTest::addColumn<QStringList>("events");
  // Leave reports the old cell and Enter the new one, so Row is already 3 by the time EnterCell
  // fires.
  QTest::newRow("put row") << QStringList{"row 3"} << QStringList{"Leave 1,1", "Enter 3,1"};
  QTest::newRow("put col") << QStringList{"col 8"} << QStringList{"Leave 1,1", "Enter 1,8"};
  QTest::newRow("put row then col") << QStringList{"row 16", "col 8"}
                                    << QStringList{"Leave 1,1", "Enter 16,1", "Leave 16,1", "Enter 16,8"};
  // Setting the cell that is already current raises nothing.
  QTest::newRow("put the current cell again") << QStringList{"row 1", "col 1"} << QStringList();
  // Row 0 and column 0 are fixed, and row 17 and column 9 lie past a 17 x 9 grid (rows 0 to 16,
  // columns 0 to 8). None of these moves raises an event.
  QTest::newRow("fixed and missing cells") << QStringList{"row 0", "col 0", "row 17", "col 9"} << QStringList();
  // Text setters, including the one on a fixed cell, never raise cell events.
  QTest::newRow("put text") << QStringList{"text"} << QStringList();
  // A click on a new cell raises Leave and Enter first, then MouseDown already reporting the new
  // cell.
  QTest::newRow("click another cell") << QStringList{"click 4 5"}
                                      << QStringList{"Leave 1,1", "Enter 4,5", "MouseDown 4,5"};
  // A click on the current cell raises only MouseDown, with no Leave or Enter.
  QTest::newRow("click the current cell") << QStringList{"click 1 1"} << QStringList{"MouseDown 1,1"};
  QTest::newRow("click a fixed cell") << QStringList{"click 3 0", "click 0 3"} << QStringList();
  QTest::newRow("arrow keys") << QStringList{"key down", "key right", "key up", "key left"}
                              << QStringList{"Leave 1,1", "Enter 2,1", "Leave 2,1", "Enter 2,2",
                                             "Leave 2,2", "Enter 1,2", "Leave 1,2", "Enter 1,1"};
  // From (1,1), Up and Left would land on fixed cells, so the cursor stays put silently.
  QTest::newRow("arrow keys stop at the fixed cells") << QStringList{"key up", "key left"} << QStringList();
  // End jumps to the last column, 8, within the row, and Home returns to column 1.
  QTest::newRow("end and home") << QStringList{"key end", "key home"}
                                << QStringList{"Leave 1,1", "Enter 1,8", "Leave 1,8", "Enter 1,1"};
  // F2 reports MouseDown on the current cell, as a click on it would.
  QTest::newRow("F2 reopens the current cell") << QStringList{"key f2"} << QStringList{"MouseDown 1,1"};
  QTest::newRow("scroll bar") << QStringList{"small", "scroll"} << QStringList{"Scroll"};
  // Scroll comes between Leave and Enter, so the target cell is scrolled into view before it is
  // entered.
  QTest::newRow("a move scrolls before entering")
      << QStringList{"small", "row 16"} << QStringList{"Leave 1,1", "Scroll", "Enter 16,1"};
}

void TestEditor::gridEvents() {
  QFETCH(QStringList, steps);
  QFETCH(QStringList, events);
  // A standalone grid with the view's shape; at FullSize it cannot scroll until a "small" step
  // shrinks it.
  CMSFlexGrid grid(17, 9);
  grid.setFixedSize(grid.FullSize());
  grid.show();
  grid.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&grid));
  grid.setFocus();
  QStringList log;
  auto note = [&](const char* name) {
    // name points to a string literal, so the inner lambda may keep the pointer. Row and Col are
    // read when the signal fires, not when it is connected.
    return [&log, &grid, name] { log << QStringLiteral("%1 %2,%3").arg(name).arg(grid.GetRow()).arg(grid.GetCol()); };
  };
  connect(&grid, &CMSFlexGrid::LeaveCell, this, note("Leave"));
  connect(&grid, &CMSFlexGrid::EnterCell, this, note("Enter"));
  connect(&grid, &CMSFlexGrid::MouseDown, this, note("MouseDown"));
  connect(&grid, &CMSFlexGrid::Scroll, this, [&log] { log << QStringLiteral("Scroll"); });
  const QHash<QString, Qt::Key> keys{{"up", Qt::Key_Up},     {"down", Qt::Key_Down}, {"left", Qt::Key_Left},
                                     {"right", Qt::Key_Right}, {"home", Qt::Key_Home}, {"end", Qt::Key_End},
                                     {"f2", Qt::Key_F2}};
  for (const QString& step : steps) {
    const QStringList w = step.split(QLatin1Char(' '));
    if (w[0] == QLatin1String("row")) {
      grid.SetRow(w[1].toInt());
    } else if (w[0] == QLatin1String("col")) {
      grid.SetCol(w[1].toInt());
    } else if (w[0] == QLatin1String("text")) {
      grid.SetText(QStringLiteral("a"));
      grid.SetTextMatrix(5, 5, QStringLiteral("b"));
      grid.SetTextMatrix(0, 5, QStringLiteral("c"));
      QCOMPARE(grid.GetTextMatrix(1, 1), QStringLiteral("a"));
      QCOMPARE(grid.GetTextMatrix(5, 5), QStringLiteral("b"));
      QCOMPARE(grid.GetTextMatrix(0, 5), QStringLiteral("c"));
    } else if (w[0] == QLatin1String("click")) {
      // childAt finds the widget under the cell centre, normally the viewport, and mapFrom
      // converts the point into that widget's coordinates.
      const QPoint at = grid.CellRectPixels(w[1].toInt(), w[2].toInt()).center();
      QWidget* target = grid.childAt(at);
      QVERIFY(target);
      QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, at));
    } else if (w[0] == QLatin1String("key")) {
      QTest::keyClick(&grid, keys.value(w[1]));
    } else if (w[0] == QLatin1String("small")) {
      // Half the full size leaves rows out of view. QTRY waits until the scroll bar has a range,
      // because "scroll" needs somewhere to move.
      grid.setFixedSize(grid.FullSize() / 2);
      QTRY_VERIFY(grid.verticalScrollBar()->maximum() > 0);
    } else if (w[0] == QLatin1String("scroll")) {
      grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    }
  }
  QCOMPARE(log, events);
}

void TestEditor::layout() {
  // 17 rows and 9 columns: one title row plus 16 channels, and a number column plus 8 channel
  // columns.
  QCOMPARE(Grid()->GetRows(), 17);
  QCOMPARE(Grid()->GetCols(), 9);
  QStringList titles;
  for (int col = 0; col <= 8; ++col) titles << Grid()->GetTextMatrix(0, col);
  QCOMPARE(titles, QStringList({"CH", "Rx Frequency", "Tx Frequency", "QT/DQT Dec", "QT/DQT Enc", "Power",
                                "Scan Add", "Busy Lock", "W/N"}));
  // Row numbers are right-aligned to two characters, so row 1 reads " 1".
  QCOMPARE(Grid()->GetTextMatrix(1, 0), QStringLiteral(" 1"));
  QCOMPARE(Grid()->GetTextMatrix(16, 0), QStringLiteral("16"));
  QCOMPARE(Grid()->GetForeColorFixed(), QColor(0, 50, 240));
  for (int col = 0; col <= 8; ++col) QCOMPARE(Grid()->GetColAlignment(col), short(4));
  // Frequency columns are the widest, then the tone columns, then power, with the number column
  // narrowest.
  QVERIFY(Grid()->GetColWidth(1) > Grid()->GetColWidth(3));
  QVERIFY(Grid()->GetColWidth(3) > Grid()->GetColWidth(5));
  QVERIFY(Grid()->GetColWidth(5) > Grid()->GetColWidth(0));

  // For each editable column: its editor's controlId property and, for list editors, the exact
  // entries in order. An empty list marks columns 1 and 2, whose editors are not combo boxes, so
  // their entries are never checked.
  const struct {
    int col, id;
    QStringList values;
  } editors[] = {{1, 2127, {}},
                 {2, 2128, {}},
                 {5, 1129, {"High", "Low"}},
                 {6, 1134, {"Yes", "No"}},
                 {7, 1139, {"Off", "Carrier", "QT/DQT"}},
                 {8, 1128, {"Wide", "Narrow"}}};
  for (const auto& e : editors) {
    QWidget* editor = m_view->EditorForColumn(e.col);
    // Editors are children of the grid itself and stay hidden until a cell is opened.
    QCOMPARE(editor->parentWidget(), static_cast<QWidget*>(Grid()));
    QCOMPARE(editor->property("controlId").toInt(), e.id);
    QVERIFY(editor->isHidden());
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
      QStringList values;
      for (int i = 0; i < list->count(); ++i) values << list->itemText(i);
      QCOMPARE(values, e.values);
    }
  }
  // Both tone columns must mirror BuildToneList entry by entry; only their control ids differ.
  const std::vector<std::string> tones = vl614::BuildToneList(vl614::Language::English);
  QCOMPARE(tones.size(), std::size_t(205));
  for (int col : {3, 4}) {
    auto* list = qobject_cast<QComboBox*>(m_view->EditorForColumn(col));
    QVERIFY(list);
    QCOMPARE(list->property("controlId").toInt(), col == 3 ? 2132 : 2133);
    QCOMPARE(list->count(), 205);
    for (int i = 0; i < 205; ++i) QCOMPARE(list->itemText(i).toStdString(), tones[std::size_t(i)]);
  }
  // The band in the title comes from the empty image.
  QCOMPARE(m_doc->MainTitle(), QStringLiteral("VARNO Programmer  [ Type:VL_614  Fre:136 - 174MHz ]"));
}

void TestEditor::secondInitialUpdateRefillsOnly() {
  // Counted before the second update: a second OnInitialUpdate must not create editors again or
  // append to their lists.
  const qsizetype lists = Grid()->findChildren<QComboBox*>().size();
  SetRow(1, kChannel);  // not in the image: the refill drops it
  m_doc->Image()[16 + 0] = 0x00;  // channel 1 Rx 146.52500, Tx 146.52500
  m_doc->Image()[16 + 1] = 0x25;
  m_doc->Image()[16 + 2] = 0x65;
  m_doc->Image()[16 + 3] = 0x14;
  // Copies the four Rx bytes into the four Tx bytes that follow, so Tx equals Rx.
  for (int i = 0; i < 4; ++i) m_doc->Image()[16 + 4 + std::size_t(i)] = m_doc->Image()[16 + std::size_t(i)];
  vl614::EncodeBandEdges(m_doc->Image(), 400, 470);
  // Rereads the image: row 1 now comes from the bytes above and the band from the new edges, while
  // the editors stay as they were.
  m_view->OnInitialUpdate();
  QCOMPARE(Grid()->findChildren<QComboBox*>().size(), lists);
  QCOMPARE(qobject_cast<QComboBox*>(m_view->EditorForColumn(3))->count(), 205);
  // Still 2 entries after two updates, so the power list was not filled twice.
  QCOMPARE(qobject_cast<QComboBox*>(m_view->EditorForColumn(5))->count(), 2);
  QCOMPARE(RowCells(1).mid(0, 2), QStringList({"146.52500", "146.52500"}));
  QCOMPARE(m_doc->Band().lowMHz, 400);
  // An upper edge of 470 is held as 47000000, that is 470 times 100000.
  QCOMPARE(m_doc->Band().highLimit, 47000000u);
  QVERIFY(m_doc->MainTitle().endsWith(QLatin1String("400 - 470MHz ]")));
}

void TestEditor::commitCell_data() {
  QTest::addColumn<QStringList>("start");
  QTest::addColumn<int>("col");
  QTest::addColumn<QString>("input");
  QTest::addColumn<QStringList>("expected");
  QTest::addColumn<QString>("message");

  // The defaults a row gets when a frequency is typed into an empty row.
  const QStringList newChannel{"", "", "None", "None", "High", "No", "Off", "Wide"};
  // Typing an Rx on an empty row fills Tx with the same normalised text, so both columns get f.
  auto fresh = [&](const QString& f) { return With(With(newChannel, 1, f), 2, f); };
  // Typed frequencies on an empty row (band 136-174 MHz).
  for (const auto& c : vl614::test::kTypedFrequencies) {
    const bool ok = c.result == vl614::test::Typed::Ok;
    // Ok gives no message, OffStep gives the step message, and any other result gives the range
    // message.
    const QString message = ok ? QString() : c.result == vl614::test::Typed::OffStep ? kOffStep : kOutOfRange;
    // A rejected frequency leaves the empty row untouched.
    QTest::addRow("typed %s", c.typed) << kEmptyRow << 1 << c.typed
                                      << (ok ? fresh(QString::fromLatin1(c.text)) : kEmptyRow) << message;
  }
  // Rx of an existing channel.
  QTest::newRow("rx change keeps tx") << kChannel << 1 << "150" << With(kChannel, 1, "150.00000") << "";
  // Clearing the Rx removes the whole channel, not just that cell.
  QTest::newRow("rx cleared deletes") << kChannel << 1 << "#clear" << kEmptyRow << "";
  // 200 lies above the 136 to 174 MHz band, so the row stays as it was.
  QTest::newRow("rx out of range keeps row") << kChannel << 1 << "200" << kChannel << kOutOfRange;
  // 145.0001 fits neither step, so it is rejected.
  QTest::newRow("rx off step keeps row") << kChannel << 1 << "145.0001" << kChannel << kOffStep;
  // Tx.
  QTest::newRow("tx typed") << kChannel << 2 << "147.5" << With(kChannel, 2, "147.50000") << "";
  // Clearing the Tx copies the Rx into it rather than leaving it empty.
  QTest::newRow("tx cleared follows rx") << kChannel << 2 << "#clear" << With(kChannel, 2, "145.00000") << "";
  QTest::newRow("tx out of range keeps tx") << kChannel << 2 << "100" << kChannel << kOutOfRange;
  QTest::newRow("tx off step keeps tx") << kChannel << 2 << "147.0001" << kChannel << kOffStep;
  // A Tx typed on a row without an Rx is dropped with no message.
  QTest::newRow("tx without rx") << kEmptyRow << 2 << "147" << kEmptyRow << "";
  // Lists.
  QTest::newRow("decode typed") << kChannel << 3 << "D" << With(kChannel, 3, "D023N") << "";
  QTest::newRow("encode to none") << kChannel << 4 << "N" << With(kChannel, 4, "None") << "";
  QTest::newRow("power typed") << kChannel << 5 << "L" << With(kChannel, 5, "Low") << "";
  QTest::newRow("scan typed") << kChannel << 6 << "N" << With(kChannel, 6, "No") << "";
  QTest::newRow("busy lock typed") << kChannel << 7 << "C" << With(kChannel, 7, "Carrier") << "";
  QTest::newRow("width typed, next row") << kChannel << 8 << "N" << With(kChannel, 8, "Narrow") << "";
  // "Bogus" matches no entry, so the list opens on its first entry, High. Enter commits that, and
  // the row becomes kChannel.
  QTest::newRow("unknown text becomes first entry") << With(kChannel, 5, "Bogus") << 5 << "#none" << kChannel << "";
  // A list pick on a row with no frequency changes nothing.
  QTest::newRow("power on empty row") << kEmptyRow << 5 << "L" << kEmptyRow << "";
  QTest::newRow("decode on empty row") << kEmptyRow << 3 << "#none" << kEmptyRow << "";
}

void TestEditor::commitCell() {
  QFETCH(QStringList, start);
  QFETCH(int, col);
  QFETCH(QString, input);
  QFETCH(QStringList, expected);
  QFETCH(QString, message);

  SetRow(3, start);
  // Listens for document change notices during this single edit.
  QSignalSpy edited(m_doc.get(), &CProgramDoc::cellsChanged);
  Click(3, col);
  QVERIFY(m_view->EditorForColumn(col)->isVisible());
  Input(input);
  Enter();

  QCOMPARE(RowCells(3), expected);
  QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
  // A notice is raised exactly when the row content changed, and the modified flag below follows
  // the same rule.
  QCOMPARE(edited.isEmpty(), expected == start);
  QCOMPARE(m_doc->IsModified(), expected != start);
  // Enter moves on after an accepted value and stays after a rejected one.
  const bool moves = message.isEmpty();
  // Accepted at column 8 moves to (4,1), accepted at column 3 moves to (3,4), and a rejection
  // stays on (3,col) with its editor closed.
  QCOMPARE(Grid()->GetRow(), moves && col == 8 ? 4 : 3);
  QCOMPARE(Grid()->GetCol(), !moves ? col : col == 8 ? 1 : col + 1);
  if (!moves) QVERIFY(m_view->EditorForColumn(col)->isHidden());
}

void TestEditor::listOpensOnMatchingEntry_data() {
  QTest::addColumn<int>("col");
  QTest::addColumn<QString>("cell");
  QTest::addColumn<QString>("selected");
  // The current list entry is chosen from the cell text when the list opens.
  QTest::newRow("exact") << 4 << "D023I" << "D023I";
  QTest::newRow("empty cell") << 3 << "" << "None";
  QTest::newRow("no match") << 3 << "Bogus" << "None";
  // "low" matches "Low" as a case-insensitive prefix.
  QTest::newRow("case-insensitive prefix") << 5 << "low" << "Low";
  QTest::newRow("empty busy lock") << 7 << "" << "Off";
  QTest::newRow("empty width") << 8 << "" << "Wide";
}

void TestEditor::listOpensOnMatchingEntry() {
  QFETCH(int, col);
  QFETCH(QString, cell);
  QFETCH(QString, selected);
  // Only this one cell is set; the rest of row 2 stays empty.
  SetTableCell(*m_doc, 2, col, cell);
  Click(2, col);
  auto* list = qobject_cast<QComboBox*>(m_view->EditorForColumn(col));
  QVERIFY(list && list->isVisible() && list->hasFocus());
  QCOMPARE(list->currentText(), selected);
}

void TestEditor::leavingOutOfBandChannelKeepsIt() {
  // After a band change a channel outside the band is kept, and passing
  // through its cells without typing raises no message.
  const QStringList outside = With(With(kChannel, 1, "420.00000"), 2, "420.00000");
  // 420 MHz is outside the 136 to 174 MHz band of the empty image.
  SetRow(2, outside);
  Click(2, 1);
  // Leaving the Rx cell without typing must not revalidate its out-of-band value.
  Click(2, 2);
  QCOMPARE(m_messages, QStringList());
  QCOMPARE(RowCells(2), outside);
  QCOMPARE(Grid()->GetCol(), 2);
  QVERIFY(m_view->EditorForColumn(2)->isVisible());
}

void TestEditor::enterTraversal_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("col");
  QTest::addColumn<QStringList>("rowCells");
  // The cells entered in turn by one press of Enter.
  QTest::addColumn<QStringList>("entered");
  QTest::addColumn<QStringList>("messages");
  QTest::newRow("next column") << 5 << 3 << kChannel << QStringList{"5,4"} << QStringList();
  // Enter at column 8 goes to column 1 of the same row first, then down to the next row, raising
  // two EnterCell signals.
  QTest::newRow("end of row") << 5 << 8 << kChannel << QStringList{"5,1", "6,1"} << QStringList();
  // Passing column 1 on the way to the next row does not validate its 300 MHz Rx.
  QTest::newRow("end of row passes an old rx unchecked")
      << 5 << 8 << With(kChannel, 1, "300.00000") << QStringList{"5,1", "6,1"} << QStringList();
  // From the last cell, Enter wraps to row 1 at column 8, then to column 1.
  QTest::newRow("wrap from last cell") << 16 << 8 << kEmptyRow << QStringList{"1,8", "1,1"} << QStringList();
}

void TestEditor::enterTraversal() {
  QFETCH(int, row);
  QFETCH(int, col);
  QFETCH(QStringList, rowCells);
  QFETCH(QStringList, entered);
  QFETCH(QStringList, messages);
  SetRow(row, rowCells);
  Click(row, col);
  QStringList seen;
  // Connected after the click, so only the cells entered by Enter are recorded.
  connect(Grid(), &CMSFlexGrid::EnterCell, this,
          [&] { seen << QStringLiteral("%1,%2").arg(Grid()->GetRow()).arg(Grid()->GetCol()); });
  Enter();
  // Disconnected before returning because the lambda captures the local seen list by reference.
  disconnect(Grid(), &CMSFlexGrid::EnterCell, this, nullptr);
  QCOMPARE(seen, entered);
  QCOMPARE(m_messages, messages);
  QCOMPARE(RowCells(row), rowCells);
  QWidget* editor = m_view->EditorForColumn(Grid()->GetCol());
  // Enter also opens and focuses the editor of the cell it lands on.
  QVERIFY(editor->isVisible() && editor->hasFocus());
}

void TestEditor::scrollDiscardsEdit() {
  // Halving the size lets the grid scroll; QTRY waits for a scroll range to appear.
  Grid()->setFixedSize(Grid()->width() / 2, Grid()->height() / 2);
  QTRY_VERIFY(Grid()->verticalScrollBar()->maximum() > 0);
  Click(1, 1);
  Input("150");
  QSignalSpy scrolled(Grid(), &CMSFlexGrid::Scroll);
  // Scrolling while "150" is still being typed must close the editor without committing the text.
  Grid()->verticalScrollBar()->setValue(Grid()->verticalScrollBar()->maximum());
  QVERIFY(!scrolled.isEmpty());
  QVERIFY(m_view->EditorForColumn(1)->isHidden());
  QCOMPARE(Grid()->GetTextMatrix(1, 1), QString());
  // Enter on the grid now has no edit to commit; it only moves on.
  Enter();
  QCOMPARE(Grid()->GetTextMatrix(1, 1), QString());
  // Enter still advances to column 2 even with nothing to commit.
  QCOMPARE(Grid()->GetCol(), 2);
  QVERIFY(m_messages.isEmpty());
}

void TestEditor::reopenCurrentCellAfterRejection() {
  Click(2, 1);
  // 500 is out of band, so Enter raises the range message and closes the editor.
  Input("500");
  Enter();
  QCOMPARE(m_messages, QStringList{kOutOfRange});
  QVERIFY(m_view->EditorForColumn(1)->isHidden());
  QSignalSpy mouseDown(Grid(), &CMSFlexGrid::MouseDown);
  // Clicking the same cell again raises MouseDown once, with no Leave or Enter, and reopens the
  // editor.
  Click(2, 1);
  QCOMPARE(mouseDown.count(), 1);
  auto* edit = qobject_cast<QLineEdit*>(m_view->EditorForColumn(1));
  QVERIFY(edit->isVisible() && edit->hasFocus());
  // The rejected text is not restored; the editor reopens empty.
  QCOMPARE(edit->text(), QString());
  // The editor sits 3 pixels up and left of the cell, with the cell's size.
  const QRect cell = Grid()->CellRectPixels(2, 1);
  QCOMPARE(edit->geometry(), cell.translated(-3, -3));
  Input("150");
  Enter();
  // The second try, typed into the reopened editor, is accepted.
  QCOMPARE(RowCells(2).first(), QStringLiteral("150.00000"));
}

void TestEditor::saveCommitsOpenEdit() {
  Click(1, 1);
  Input("145.5");
  // What a save does before it writes: commit the open edit, then encode.
  m_view->CommitCellEdit();
  m_doc->EncodeImage();
  const auto& image = m_doc->Image();
  // Channel 1's record starts at offset 16, with four Rx bytes followed by four Tx bytes, as in
  // secondInitialUpdateRefillsOnly; both hold the committed frequency, since typing an Rx also
  // fills the Tx.
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(&image[16]), 8), QByteArray("\x00\x00\x55\x14\x00\x00\x55\x14", 8));
  // The typed "145.5" was never confirmed with Enter, yet CommitCellEdit stored it in normalised
  // form.
  QCOMPARE(RowCells(1).first(), QStringLiteral("145.50000"));
}

void TestEditor::decodeEditEncodeRoundTrip() {
  vl614::RadioImage image = EmptyImage();
  // A 16-byte record copied to offset 16 as channel 1; channel 2's record follows at offset 32,
  // which the encoding checks below read.
  const std::uint8_t channel1[16] = {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14,
                                     0x9E, 0x02, 0x13, 0x28, 0xF7, 0xFF, 0xFF, 0xFF};
  std::copy(std::begin(channel1), std::end(channel1), image.begin() + 16);
  OpenView(image);
  QCOMPARE(RowCells(1),
           QStringList({"146.52500", "146.52500", "67.0", "D023N", "High", "No", "QT/DQT", "Wide"}));

  // Channel 2 with the keyboard alone: type, Enter, pick from lists.
  Click(2, 1);
  // One input per column followed by Enter. "#none" keeps the encode list's opening entry, None.
  // The eighth Enter, at column 8, moves on to (3,1).
  for (const char* keys : {"145.025", "144.5", "D", "#none", "L", "Y", "C", "N"}) {
    Input(QLatin1String(keys));
    Enter();
  }
  QCOMPARE(Grid()->GetRow(), 3);
  QCOMPARE(Grid()->GetCol(), 1);
  const QStringList typed{"145.02500", "144.50000", "D023N", "None", "Low", "Yes", "Carrier", "Narrow"};
  QCOMPARE(RowCells(2), typed);
  QVERIFY(m_messages.isEmpty());

  m_view->CommitCellEdit();
  m_doc->EncodeImage();
  const vl614::RadioImage saved = m_doc->Image();
  // Channel 2's record: the first 12 bytes are compared whole, and bytes 12 and 13 only through
  // the masks below.
  const std::uint8_t* r = &saved[32];
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(r), 12),
           QByteArray("\x00\x25\x50\x14\x00\x00\x45\x14\x13\x28\xFF\xFF", 12));
  QCOMPARE(r[12] & 0x18, 0x08);  // Carrier
  QCOMPARE(r[13] & 0x30, 0x00);  // Low, Narrow
  QCOMPARE(saved[0x17E], std::uint8_t(0x02));
  // Editing channel 2 must leave channel 1's first 12 bytes exactly as they were loaded.
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(&saved[16]), 12),
           QByteArray(reinterpret_cast<const char*>(channel1), 12));

  // Decoding the saved image gives channel 2 back the texts it was typed with, which closes the
  // round trip.
  OpenView(saved);
  QCOMPARE(RowCells(2), typed);
}

void TestEditor::chineseNewChannel() {
  app::TheSession().language = "Chinese";
  // init() built the view in English, so it is rebuilt after the language switch.
  OpenView(EmptyImage());
  QCOMPARE(Grid()->GetTextMatrix(0, 1), QString::fromUtf8("接收频率"));
  Click(1, 1);
  Input("145");
  Enter();
  // A frequency typed in Chinese gets the same defaults as newChannel, written in the Chinese list
  // texts.
  QCOMPARE(RowCells(1), QStringList({"145.00000", "145.00000", QString::fromUtf8("无"), QString::fromUtf8("无"),
                                     QString::fromUtf8("高"), QString::fromUtf8("无"), QString::fromUtf8("关"),
                                     QString::fromUtf8("宽")}));
  QVERIFY(m_doc->MainTitle().contains(QString::fromUtf8("类型:")));
}

void TestEditor::textsFitTheirCells_data() {
  QTest::addColumn<bool>("chinese");
  QTest::newRow("English") << false;
  QTest::newRow("Chinese") << true;
}

// Nothing is clipped: every column title in its title cell, every list
// entry in its list editor over the cell, a frequency in its edit box.
void TestEditor::textsFitTheirCells() {
  QFETCH(bool, chinese);
  app::TheSession().language = chinese ? "Chinese" : "English";
  OpenView(EmptyImage());
  // Titles are measured with the grid's font, leaving the header margin on both sides.
  const QFontMetrics fm(Grid()->font());
  const int margin = Grid()->horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin);
  for (int col = 0; col <= 8; ++col) {
    const QString title = Grid()->GetTextMatrix(0, col);
    const int room = Grid()->CellRectPixels(0, col).width() - 2 * margin;
    QVERIFY2(fm.horizontalAdvance(title) <= room,
             qPrintable(QStringLiteral("%1: %2 > %3").arg(title).arg(fm.horizontalAdvance(title)).arg(room)));
  }
  // A full row, so every column's editor opens over a cell with a value.
  SetRow(1, {"145.00000", "145.00000", "None", "None", "High", "No", "Off", "Wide"});
  for (int col = 1; col <= 8; ++col) {
    Click(1, col);
    QWidget* editor = m_view->EditorForColumn(col);
    QVERIFY(editor->isVisible());
    // Each editor is exactly the size of the cell it covers.
    QCOMPARE(editor->size(), Grid()->CellRectPixels(1, col).size());
    QStringList texts;
    int room = 0;
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
      for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
      QStyleOptionComboBox option;
      option.initFrom(list);
      option.rect = list->rect();
      // Measured as a non-editable box, so room is the width of the field that shows the current
      // entry.
      option.editable = false;
      room = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list).width();
    } else {
      auto* edit = static_cast<QLineEdit*>(editor);
      // One sample nine-digit frequency stands for the widest text the edit box needs to show.
      texts << QStringLiteral("469.99375");
      room = edit->contentsRect().width() - 4;
    }
    for (const QString& text : texts)
      QVERIFY2(QFontMetrics(editor->font()).horizontalAdvance(text) <= room,
               qPrintable(QStringLiteral("column %1: %2").arg(col).arg(text)));
  }
}

void TestEditor::f1AsksHelpForTheFocusedControl_data() {
  QTest::addColumn<int>("col");
  QTest::addColumn<int>("id");
  QTest::addColumn<bool>("dropDown");  // F1 with the list dropped down
  // The same control ids checked in layout(), in column order 1 to 8.
  const int ids[] = {2127, 2128, 2132, 2133, 1129, 1134, 1139, 1128};
  for (int col = 1; col <= 8; ++col) QTest::addRow("column %d", col) << col << ids[col - 1] << false;
  // Only columns 3 to 8 use lists, so only they can be dropped down.
  for (int col = 3; col <= 8; ++col)
    QTest::addRow("column %d, list dropped down", col) << col << ids[col - 1] << true;
}

void TestEditor::f1AsksHelpForTheFocusedControl() {
  QFETCH(int, col);
  QFETCH(int, id);
  QFETCH(bool, dropDown);
  QList<int> asked;
  // Records each help request. It is cleared again before returning because the lambda captures
  // the local asked list.
  m_services.onHelp = [&asked](int contextId) { asked << contextId; };
  Click(1, col);
  if (dropDown) {
    auto* list = qobject_cast<QComboBox*>(m_view->EditorForColumn(col));
    // F4 drops the list down, and focus may then sit in the popup, yet F1 must still ask for the
    // list's own id.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QTRY_VERIFY(list->view()->isVisible());
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  m_services.onHelp = {};
  // Exactly one help request, carrying the id of the focused editor's control.
  QCOMPARE(asked, QList<int>{id});
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
