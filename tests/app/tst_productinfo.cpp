// The Product Information dialog: band list from the settings, the opening
// selection, custom edges, the band state and the title it sets.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include "EditorTestSettings.h"
#include "TestServices.h"
#include "base/AppServices.h"
#include "base/Globals.h"
#include "editor/ProductInfoDlg.h"
#include "model/Band.h"

namespace {

// The band a dialog opened without a document shows (each test's dialog
// takes it as it is made).
vl614::BandState g_startBand;

// Moves the edges of the shared g_startBand; init resets it to 136-174 before every test and data
// row, so a test sees other edges only if it calls this itself.
void SetBand(int low, int high) { g_startBand.SetEdges(low, high); }

// Collects every item's text in index order, so a whole list can be checked in one QCOMPARE; an
// empty combo box gives an empty list.
QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// "#end" picks the last entry (the custom one), other text is typed.
void Pick(QComboBox* list, const QString& keys) {
  // End moves to the last item. Empty keys send nothing and leave the selection as opened. Any
  // other text is typed into the combo box, so "4" reaches 400-470MHz.
  if (keys == QLatin1String("#end"))
    QTest::keyClick(list, Qt::Key_End);
  else if (!keys.isEmpty())
    QTest::keyClicks(list, keys);
}

// Ctrl+A selects everything, Backspace clears it, and the text is then typed key by key. The box's
// input limits therefore apply as they would to a user; longEdgesShownWhole depends on this.
void Retype(QLineEdit* box, const QString& text) {
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, text);
}

// Written to the Field1 setting as the band list, one entry per '|'-separated part; the dialog
// lists them in order and adds the custom entry last.
const char* const kTwoBands = "136-174MHz|400-470MHz";

}  // namespace

// Each slot builds its own dialog. m_messages and m_captions record every box it raises, in order,
// and init clears them.
class TestProductInfo : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 private slots:
  void initTestCase();
  void init();
  void opening_data();
  void opening();
  void ok_data();
  void ok();
  void customEdgesKeptBetweenOpenings();
  void noTypes();
  void keysOnly_data();
  void keysOnly();
  void longEdgesShownWhole();
  void errorBoxHasNoCaption();
  void everyOpeningStartsAtFirstControl();
  void firstOpeningShowsTheTitle();

 private:
  void InstallAnswerer();
  QTemporaryDir m_dir;
  QStringList m_messages;
  QStringList m_captions;
};

// Settings go to a temporary directory. The ini holds two types and an AppName per language, and
// the titles in ok_data begin with these AppName values.
void TestProductInfo::initTestCase() {
  QVERIFY(m_dir.isValid());
  qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
  QVERIFY(LoadTestSettings(m_dir.filePath("Program.ini"),
                           "[Setup]\nAppName=VARNO\nType1=VL_614\nType2=VL_615\n[English]\nAppName=VARNO Programmer\n"
                           "[Chinese]\nAppName=VARNO\xE7\xA8\x8B\xE5\xBA\x8F\n"));
  // Installed once here. errorBoxHasNoCaption removes it for one real box and puts it back through
  // a scope guard.
  InstallAnswerer();
}

// Records the text and caption of every box and answers Ok without showing it. A refused OK
// therefore leaves the dialog open, and the test can go on checking it.
void TestProductInfo::InstallAnswerer() {
  m_services.answerBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons) {
    m_messages << text;
    m_captions << caption;
    return int(QMessageBox::Ok);
  };
}

// Resets the session's language, first type and band list, so settings one test changes do not
// reach the next.
void TestProductInfo::init() {
  m_messages.clear();
  m_captions.clear();
  app::TheSession().language = "English";
  app::TheSession().iniFile.SetString("Setup", "Type1", "VL_614");
  app::TheSession().iniFile.SetString("Setup", "Field1", kTwoBands);
  SetBand(136, 174);
}

void TestProductInfo::opening_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("low");
  QTest::addColumn<int>("high");
  QTest::addColumn<QStringList>("entries");
  QTest::addColumn<QString>("selected");
  QTest::addColumn<QString>("boxes");  // "" when hidden, else "low-high"

  const QStringList two{"136-174MHz", "400-470MHz", "Customize"};
  // The edges 136-174 equal the first entry, so that entry is chosen and the limit boxes stay
  // hidden.
  QTest::newRow("listed band") << kTwoBands << 136 << 174 << two << "136-174MHz" << "";
  QTest::newRow("second listed band") << kTwoBands << 400 << 470 << two << "400-470MHz" << "";
  // 140-160 matches no entry, so Customize is chosen and the boxes show the band's own edges,
  // "140" and "160".
  QTest::newRow("band not listed") << kTwoBands << 140 << 160 << two << "Customize" << "140-160";
  // Both entries match 400-470, yet the second is expected, so the search for a match begins at
  // index 1.
  QTest::newRow("search starts at second entry")
      << "400-470MHz A|400-470MHz B" << 400 << 470 << QStringList{"400-470MHz A", "400-470MHz B", "Customize"}
      << "400-470MHz B" << "";
  // With a single entry, the search starts past the end and wraps round to index 0.
  QTest::newRow("single entry, search wraps")
      << "400-470MHz" << 400 << 470 << QStringList{"400-470MHz", "Customize"} << "400-470MHz" << "";
}

// The row's band list and edges are set before the dialog is built, and everything is checked
// right after show, before any input.
void TestProductInfo::opening() {
  QFETCH(QString, field);
  QFETCH(int, low);
  QFETCH(int, high);
  QFETCH(QStringList, entries);
  QFETCH(QString, selected);
  QFETCH(QString, boxes);
  app::TheSession().iniFile.SetString("Setup", "Field1", field.toStdString());
  SetBand(low, high);
  CProductInfoDlg dlg;
  dlg.SetBand(g_startBand);
  dlg.show();
  // Types come from Type1 and Type2 in order, and the first is selected on opening.
  QCOMPARE(Entries(dlg.TypeList()), QStringList({"VL_614", "VL_615"}));
  QCOMPARE(dlg.TypeList()->currentIndex(), 0);
  QCOMPARE(Entries(dlg.BandList()), entries);
  QCOMPARE(dlg.BandList()->currentText(), selected);
  // The limit boxes are visible exactly when the boxes column is not empty, that is, when
  // Customize was chosen.
  QCOMPARE(dlg.LowBox()->isVisible(), !boxes.isEmpty());
  QCOMPARE(dlg.HighBox()->isVisible(), !boxes.isEmpty());
  if (!boxes.isEmpty()) QCOMPARE(dlg.LowBox()->text() + "-" + dlg.HighBox()->text(), boxes);
}

void TestProductInfo::ok_data() {
  QTest::addColumn<bool>("chinese");
  QTest::addColumn<QString>("pick");
  QTest::addColumn<QString>("lowBox");  // null: left as opened
  QTest::addColumn<QString>("highBox");
  QTest::addColumn<QString>("band");    // band after OK, "low-high"
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("title");   // null: dialog stays open

  // Typing "4" picks 400-470MHz; the band takes that entry's edges, and the title joins AppName,
  // type and edges.
  QTest::newRow("listed band") << false << "4" << QString() << QString() << "400-470" << ""
                               << "VARNO Programmer [ Type:VL_614 Fre:400 - 470MHz ]";
  // Equal edges are accepted, so only a low edge above the high one is an error.
  QTest::newRow("custom equal edges") << false << "#end" << "400" << "400" << "400-400" << ""
                                      << "VARNO Programmer [ Type:VL_614 Fre:400 - 400MHz ]";
  // Low 470 above high 400 raises the error box, and the band stays as opened, 136-174.
  QTest::newRow("custom edges reversed") << false << "#end" << "470" << "400" << "136-174"
                                         << "Frequency input error" << QString();
  // An empty box gives its own message, distinct from the reversed-edges one.
  QTest::newRow("custom box empty") << false << "#end" << "" << "470" << "136-174"
                                    << "Please enter a whole number of MHz in both frequency limit boxes."
                                    << QString();
  QTest::newRow("chinese custom reversed") << true << "#end" << "470" << "400" << "136-174"
                                           << QString::fromUtf8("起始频率应小于结束频率") << QString();
  QTest::newRow("chinese title") << true << "#end" << "145" << "150" << "145-150" << ""
                                 << QString::fromUtf8("VARNO程序 [ 类型:VL_614 频率:145 - 150MHz ]");
}

// Runs one row: picks a band, optionally retypes the edges, clicks OK, then checks the boxes
// raised, the band, the limits, visibility, result and title.
void TestProductInfo::ok() {
  QFETCH(bool, chinese);
  QFETCH(QString, pick);
  QFETCH(QString, lowBox);
  QFETCH(QString, highBox);
  QFETCH(QString, band);
  QFETCH(QString, message);
  QFETCH(QString, title);
  app::TheSession().language = chinese ? "Chinese" : "English";

  CProductInfoDlg dlg;
  dlg.SetBand(g_startBand);
  dlg.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dlg));
  Pick(dlg.BandList(), pick);
  // The custom entry is last, and its text follows the session language.
  if (pick == QLatin1String("#end"))
    QCOMPARE(dlg.BandList()->currentText(), chinese ? QString::fromUtf8("自定义") : QStringLiteral("Customize"));
  QCOMPARE(dlg.LowBox()->isVisible(), pick == QLatin1String("#end"));
  // A null edge leaves the box as opened; an empty string differs from null and clears the box.
  if (!lowBox.isNull()) Retype(dlg.LowBox(), lowBox);
  if (!highBox.isNull()) Retype(dlg.HighBox(), highBox);
  QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);

  // An OK raises at most one box.
  QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
  QCOMPARE(QStringLiteral("%1-%2").arg(dlg.Band().lowMHz).arg(dlg.Band().highMHz), band);
  // The limits are MHz times 100000: 400 MHz gives 40000000, and 1665 MHz gives 166500000, which
  // fits in 32 bits.
  QCOMPARE(dlg.Band().lowLimit, std::uint32_t(dlg.Band().lowMHz) * 100000u);
  QCOMPARE(dlg.Band().highLimit, std::uint32_t(dlg.Band().highMHz) * 100000u);
  // A null title means OK was refused, so the dialog is still shown and its result stays 0.
  QCOMPARE(dlg.isVisible(), title.isNull());
  QCOMPARE(dlg.result(), title.isNull() ? 0 : int(QDialog::Accepted));
  QCOMPARE(dlg.Title(), title.isNull() ? QString() : title);
}

// On the first opening the hidden boxes hold 400 and 470 although the band is 136-174. Edges typed
// there survive a switch back to a listed band, the OK and a reopening.
void TestProductInfo::customEdgesKeptBetweenOpenings() {
  CProductInfoDlg dlg;
  dlg.SetBand(g_startBand);
  dlg.show();
  QCOMPARE(dlg.LowBox()->text(), QStringLiteral("400"));
  QCOMPARE(dlg.HighBox()->text(), QStringLiteral("470"));
  Pick(dlg.BandList(), "#end");
  Retype(dlg.LowBox(), "420");
  Retype(dlg.HighBox(), "450");
  // "1" picks 136-174MHz, so OK takes the listed band and not the typed edges.
  Pick(dlg.BandList(), "1");  // back to a listed band before OK
  QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
  QCOMPARE(dlg.Band().lowMHz, 136);
  QVERIFY(!dlg.isVisible());

  dlg.show();
  QCOMPARE(dlg.BandList()->currentText(), QStringLiteral("136-174MHz"));
  Pick(dlg.BandList(), "#end");
  QCOMPARE(dlg.LowBox()->text(), QStringLiteral("420"));
  QCOMPARE(dlg.HighBox()->text(), QStringLiteral("450"));
  // Cancel keeps the band from the earlier OK and sets the result to Rejected.
  QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
  QCOMPARE(dlg.Band().lowMHz, 136);
  QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

// With Type1 empty the type list is empty, yet OK still succeeds, and the title has nothing after
// "Type:".
void TestProductInfo::noTypes() {
  app::TheSession().iniFile.SetString("Setup", "Type1", "");
  CProductInfoDlg dlg;
  dlg.SetBand(g_startBand);
  dlg.show();
  QCOMPARE(dlg.TypeList()->count(), 0);
  Pick(dlg.BandList(), "4");
  QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
  QCOMPARE(dlg.Title(), QStringLiteral("VARNO Programmer [ Type: Fre:400 - 470MHz ]"));
}

void TestProductInfo::keysOnly_data() {
  QTest::addColumn<QString>("keys");     // space-separated; #tab #enter #esc #end are keys
  QTest::addColumn<QString>("band");     // band after the keys, "low-high"
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("result");       // -1: the dialog is still open

  QTest::newRow("listed band") << "#tab 4 #enter" << "400-470" << "" << int(QDialog::Accepted);
  // "C" reaches the Customize entry, and each #tab moves to the next box in turn.
  QTest::newRow("custom band") << "#tab C #tab 420 #tab 450 #enter" << "420-450" << "" << int(QDialog::Accepted);
  QTest::newRow("custom band by End") << "#tab #end #tab 145 #tab 146 #enter" << "145-146" << ""
                                      << int(QDialog::Accepted);
  QTest::newRow("custom edges reversed") << "#tab C #tab 470 #tab 400 #enter" << "136-174"
                                         << "Frequency input error" << -1;
  // Letters are refused by the low box, so "4x2y0" ends as 420.
  QTest::newRow("letters not taken") << "#tab C #tab 4x2y0 #tab 450 #enter" << "420-450" << ""
                                     << int(QDialog::Accepted);
  // Escape rejects the dialog, so picking 400-470 does not change the band.
  QTest::newRow("escape") << "#tab 4 #esc" << "136-174" << "" << int(QDialog::Rejected);
}

void TestProductInfo::keysOnly() {
  QFETCH(QString, keys);
  QFETCH(QString, band);
  QFETCH(QString, message);
  QFETCH(int, result);
  CProductInfoDlg dlg;
  dlg.SetBand(g_startBand);
  dlg.show();
  dlg.activateWindow();
  // The dialog must be the active window for focus and Tab to act as they would for a user.
  QTRY_VERIFY(dlg.isActiveWindow());
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.TypeList()));
  const QHash<QString, Qt::Key> named{
      {"#tab", Qt::Key_Tab}, {"#enter", Qt::Key_Return}, {"#esc", Qt::Key_Escape}, {"#end", Qt::Key_End}};
  // Each word goes to whichever widget holds focus at that moment. The VERIFY2 stops the test,
  // naming the word, if focus has left the dialog.
  for (const QString& word : keys.split(QLatin1Char(' '))) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus && focus->window() == &dlg, qPrintable(word));
    if (named.contains(word))
      QTest::keyClick(focus, named.value(word));
    else
      QTest::keyClicks(focus, word);
  }
  QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
  QCOMPARE(QStringLiteral("%1-%2").arg(dlg.Band().lowMHz).arg(dlg.Band().highMHz), band);
  // A result of -1 means the dialog must still be open, and no result is compared.
  QCOMPARE(dlg.isVisible(), result == -1);
  if (result != -1) QCOMPARE(dlg.result(), result);
  // Only labels on the low box's row count; they must read "-" then "MHz", in the order
  // findChildren returns them.
  if (dlg.LowBox()->isVisible()) {
    // The limit boxes read as a range of MHz.
    const QList<QLabel*> labels = dlg.findChildren<QLabel*>();
    QStringList shown;
    for (const QLabel* label : labels)
      if (label->isVisible() && label->y() == dlg.LowBox()->y()) shown << label->text();
    QCOMPARE(shown, QStringList({"-", "MHz"}));
  }
}

void TestProductInfo::longEdgesShownWhole() {
  // An image whose band bytes are erased gives edges of four digits: the
  // boxes show them whole, typing stops at three characters, and OK keeps
  // the value shown.
  SetBand(1665, 1665);
  CProductInfoDlg dlg;
  dlg.SetBand(g_startBand);
  dlg.show();
  dlg.activateWindow();
  QTRY_VERIFY(dlg.isActiveWindow());
  QCOMPARE(dlg.BandList()->currentText(), QStringLiteral("Customize"));
  QCOMPARE(dlg.LowBox()->text(), QStringLiteral("1665"));
  QCOMPARE(dlg.HighBox()->text(), QStringLiteral("1665"));
  // End puts the cursor after the fourth digit. The box already holds more than typing allows, so
  // the "9" is dropped.
  QTest::keyClick(dlg.HighBox(), Qt::Key_End);
  QTest::keyClicks(dlg.HighBox(), "9");
  QCOMPARE(dlg.HighBox()->text(), QStringLiteral("1665"));  // full: nothing more is typed
  QTest::keyClick(dlg.HighBox(), Qt::Key_Backspace);
  QCOMPARE(dlg.HighBox()->text(), QStringLiteral("166"));
  QTest::keyClicks(dlg.HighBox(), "9");
  QCOMPARE(dlg.HighBox()->text(), QStringLiteral("166"));
  // Only the first three keys are taken: "24680" becomes "246".
  Retype(dlg.HighBox(), "24680");
  QCOMPARE(dlg.HighBox()->text(), QStringLiteral("246"));
  // Typed, "1665" is cut to "166", although the same value opened whole.
  Retype(dlg.HighBox(), "1665");
  QCOMPARE(dlg.HighBox()->text(), QStringLiteral("166"));
  // Cancel, open again: the value is shown whole again, and OK keeps it.
  dlg.reject();
  dlg.show();
  QCOMPARE(dlg.HighBox()->text(), QStringLiteral("1665"));
  QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
  QCOMPARE(m_messages, QStringList());
  QCOMPARE(dlg.Band().lowMHz, 1665);
  QCOMPARE(dlg.Band().highMHz, 1665);
  QCOMPARE(dlg.m_nCustomLow, 1665u);
}

void TestProductInfo::errorBoxHasNoCaption() {
  CProductInfoDlg dlg;
  dlg.SetBand(g_startBand);
  dlg.show();
  Pick(dlg.BandList(), "#end");
  Retype(dlg.LowBox(), "470");
  Retype(dlg.HighBox(), "400");
  QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
  QCOMPARE(m_messages, QStringList{"Frequency input error"});
  QCOMPARE(m_captions, QStringList{QString()});
  // The box itself: an empty title bar, where the window system would
  // otherwise show the program's name.
  m_services.answerBox = {};
  const auto restore = qScopeGuard([this] { InstallAnswerer(); });
  QString shownTitle = QStringLiteral("none shown");
  // The zero-delay timer fires inside the box's own event loop; it reads the title and accepts the
  // box so that MessageBox returns.
  QTimer::singleShot(0, this, [&shownTitle] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shownTitle = box->windowTitle();
      box->accept();
    }
  });
  app::MessageBox(nullptr, QStringLiteral("Frequency input error"), QString(), QMessageBox::Ok, QMessageBox::NoIcon);
  // The title must be non-empty but blank. The starting text "none shown" fails this check if no
  // box appeared.
  QVERIFY2(!shownTitle.isEmpty() && shownTitle.trimmed().isEmpty(), qPrintable(shownTitle));
}

// Before each close, focus is moved to OK, the band list or Cancel in turn, and every reopening
// must still start on the type list.
void TestProductInfo::everyOpeningStartsAtFirstControl() {
  CProductInfoDlg dlg;
  dlg.SetBand(g_startBand);
  for (QWidget* lastUsed : {static_cast<QWidget*>(dlg.OkButton()), static_cast<QWidget*>(dlg.BandList()),
                            static_cast<QWidget*>(dlg.CancelButton())}) {
    dlg.show();
    dlg.activateWindow();
    QTRY_VERIFY(dlg.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.TypeList()));
    lastUsed->setFocus();
    QCOMPARE(QApplication::focusWidget(), lastUsed);
    dlg.reject();
    QVERIFY(!dlg.isVisible());
  }
}

void TestProductInfo::firstOpeningShowsTheTitle() {
  // The first opening is wide enough for the caption: the title and the
  // window's buttons, in both languages.
  for (bool chinese : {false, true}) {
    app::TheSession().language = chinese ? "Chinese" : "English";
    CProductInfoDlg dlg;
    dlg.SetBand(g_startBand);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    const QFontMetrics caption(QApplication::font());
    // The width must cover the title in the application font plus 3×24 and 24 more pixels; a
    // 300-pixel title needs at least 396.
    QVERIFY2(dlg.width() >= caption.horizontalAdvance(dlg.windowTitle()) + 3 * 24 + 24,
             qPrintable(QString::number(dlg.width())));
    QVERIFY(dlg.width() >= dlg.sizeHint().width());
    QVERIFY(dlg.height() >= dlg.sizeHint().height());
  }
}

// QTEST_MAIN creates the QApplication and runs every private slot in declaration order.
QTEST_MAIN(TestProductInfo)
#include "tst_productinfo.moc"
