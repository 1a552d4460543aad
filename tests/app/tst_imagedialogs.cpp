// The Optional Features and Scan Information dialogs, driven by the
// keyboard: what they show for an image, the Tab order, the box rules and
// arrows, what OK stores and when it refuses, and the main window commands
// that open them on the active document.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "TestServices.h"
#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "base/HelpViewer.h"
#include "dialogs/OptionalFeaturesDlg.h"
#include "dialogs/ScanInfoDlg.h"
#include "document/ProgramDoc.h"
#include "model/RadioImage.h"
#include "shell/ChildFrame.h"
#include "shell/MainFrame.h"

using vl614::FieldId;
using vl614::RadioImage;

namespace {

// Channel 5 is the only channel with a stored Rx frequency, so the scan tests can choose between
// it and an empty one. Choosing channel 5 as Fixed is accepted, and choosing channel 3 is refused
// with "Please select channel inputed".
RadioImage NewImage() {
  RadioImage img = vl614::NewRadioImage({0xFF, 0xFF, 0xFF});
  img[16 * 5 + 3] = 0x14;  // channel 5 holds an Rx frequency
  return img;
}

// "offset=byte offset=byte" (hex) applied to an image.
RadioImage With(RadioImage img, const QString& changes) {
  // SkipEmptyParts means an empty or null changes string returns the image unchanged. The Cancel
  // rows and the QString() image rows rely on this.
  for (const QString& c : changes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QStringList kv = c.split(QLatin1Char('='));
    // The value is cut to 8 bits by the cast. For example, "134=9" puts 9 at 0x134.
    img[kv[0].toUInt(nullptr, 16)] = static_cast<std::uint8_t>(kv[1].toUInt(nullptr, 16));
  }
  return img;
}

// Lists each offset where the two images differ as "offset: a -> b" in hex, for use as the failure
// text. It walks a.size() entries of both images, so b must be at least as long as a.
QString Diff(const RadioImage& a, const RadioImage& b) {
  QStringList d;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) d << QStringLiteral("%1: %2 -> %3").arg(i, 3, 16).arg(a[i], 2, 16).arg(b[i], 2, 16);
  return d.join(QStringLiteral(", "));
}

// Keeps the list's own order, so comparing the result checks the order of the entries as well as
// the texts.
QStringList Entries(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// Types a script into the focused widgets of `dlg`: "#tab", "#up", "#down",
// "#end", "#space", "#enter", "#esc", "#f1", "#bs" are keys, other words are typed.
void Type(QDialog& dlg, const QString& script) {
  // Words not in this table are typed one character at a time. So "#tab" is one key, while "A12"
  // is three characters.
  const QHash<QString, Qt::Key> named{{"#tab", Qt::Key_Tab},     {"#up", Qt::Key_Up},     {"#down", Qt::Key_Down},
                                      {"#end", Qt::Key_End},     {"#space", Qt::Key_Space}, {"#enter", Qt::Key_Return},
                                      {"#esc", Qt::Key_Escape}, {"#f1", Qt::Key_F1}, {"#bs", Qt::Key_Backspace}};
  for (const QString& word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // QFAIL returns from Type, so a script that closes the dialog too early fails and stops on the
    // word it could not deliver.
    if (!dlg.isVisible()) QFAIL(qPrintable("dialog closed before " + word));
    QWidget* focus = QApplication::focusWidget();
    // Each word goes to whatever has the focus at that moment, and it must be inside this dialog.
    // A key can therefore never land in another window unnoticed.
    QVERIFY2(focus && focus->window() == &dlg, qPrintable(word));
    if (named.contains(word)) {
      QTest::keyClick(focus, named.value(word));
      continue;
    }
    // Any character, as an input method delivers it.
    for (const QChar c : word) {
      // ASCII letters and digits get the Qt key code of their upper-case character, since
      // Qt::Key_A equals 'A'. Anything else ('.', a Chinese character) gets key 0 and carries only
      // its text. The widgets under test must therefore read the event text, not just the key
      // code.
      QKeyEvent press(QEvent::KeyPress, c.isLetterOrNumber() && c.unicode() < 0x80 ? int(c.toUpper().unicode()) : 0,
                      Qt::NoModifier, QString(c));
      QKeyEvent release(QEvent::KeyRelease, press.key(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(focus, &press);
      QApplication::sendEvent(focus, &release);
    }
  }
}

// Records the controlId of the focused widget, then presses Tab, repeating this stops times.
// Asking for one stop more than there are controls shows whether Tab comes back to the first one.
// A widget without the property records 0.
QList<int> TabOrder(QDialog& dlg, int stops) {
  QList<int> ids;
  for (int i = 0; i < stops; ++i) {
    ids << QApplication::focusWidget()->property("controlId").toInt();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  Q_UNUSED(dlg);
  return ids;
}

}  // namespace

// Each test builds its own dialog on a local image, or a main frame, and checks the bytes
// afterwards. m_services turns every message box into a logged text and every help request into a
// logged id, so nothing blocks.
class TestImageDialogs : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 private slots:
  void initTestCase() {
    // Points the configuration folder into the temporary directory before any test creates a
    // dialog or frame.
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
    // Only the text is kept, not the caption. Answering Ok lets a refusing dialog stay open
    // without waiting, so the test can go on typing into it.
    m_services.answerBox = [this](const QString& text, const QString&, QMessageBox::StandardButtons) {
      m_messages << text;
      return int(QMessageBox::Ok);
    };
    m_services.onHelp = [this](int id) { m_help << id; };
  }
  void init() {
    m_messages.clear();
    m_help.clear();
    // Reset before every test, because scanOpening and scanHelpAndChineseMessage switch the
    // session to Chinese.
    app::TheSession().language = "English";
  }

  void featuresOpeningAndTabOrder() {
    RadioImage img = NewImage();
    // 12 matches no entry of the squelch list, so the list shows no selection (index -1) rather
    // than a neighbouring entry.
    img[0x134] = 12;  // a squelch level without an entry
    COptionalFeaturesDlg dlg;
    dlg.SetImage(&img);
    dlg.show();
    dlg.activateWindow();
    QTRY_VERIFY(dlg.isActiveWindow());
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Optional Features"));
    QCOMPARE(dlg.List(FieldId::TimeOutTimer)->count(), 40);
    QCOMPARE(dlg.List(FieldId::TimeOutTimer)->currentText(), QStringLiteral("60"));
    QCOMPARE(Entries(dlg.List(FieldId::TotPreAlert)).first(), QStringLiteral("Off"));
    QCOMPARE(dlg.List(FieldId::TotPreAlert)->currentText(), QStringLiteral("8"));
    QCOMPARE(dlg.List(FieldId::SquelchLevel)->currentIndex(), -1);
    QCOMPARE(Entries(dlg.List(FieldId::VoiceAnnunciation)), QStringList({"Off", "Chinese", "English"}));
    QCOMPARE(dlg.List(FieldId::VoiceAnnunciation)->currentText(), QStringLiteral("Chinese"));
    QCOMPARE(dlg.List(FieldId::Vox)->currentText(), QStringLiteral("Off"));
    QCOMPARE(dlg.List(FieldId::VoxGainLevel)->currentText(), QStringLiteral("5"));
    QCOMPARE(Entries(dlg.List(FieldId::VoxDelayTime)), QStringList({"0.3", "0.5", "1.0", "1.5", "2.0", "3.0"}));
    QCOMPARE(dlg.List(FieldId::VoxDelayTime)->currentText(), QStringLiteral("1.0"));
    QCOMPARE(dlg.List(FieldId::PttId)->currentText(), QStringLiteral("Off"));
    QVERIFY(dlg.CheckBox(FieldId::Beep)->isChecked() && dlg.CheckBox(FieldId::BatterySaver)->isChecked() &&
            dlg.CheckBox(FieldId::RemoveStunCode)->isChecked());
    QVERIFY(dlg.CodeBox(FieldId::IdCode)->text().isEmpty());
    // Every control by Tab, in the dialog's order, then round again.
    QCOMPARE(TabOrder(dlg, 16), QList<int>({1118, 1130, 1116, 1117, 1122, 1121, 1123, 1018, 1017, 1019, 1016, 1005,
                                            1020, 1, 2, 1118}));
    // F1 asks for the focused control's topic; 1005 is Battery Saver here.
    dlg.CheckBox(FieldId::BatterySaver)->setFocus();
    QTest::keyClick(dlg.CheckBox(FieldId::BatterySaver), Qt::Key_F1);
    QCOMPARE(m_help, QList<int>({1005}));
    QCOMPARE(dlg.HelpTopic(), QStringLiteral("features.html"));
  }

  void featuresOk_data() {
    QTest::addColumn<QString>("keys");     // typed from the Time-Out Timer list
    QTest::addColumn<QString>("changes");  // bytes that change ("" with Cancel)
    QTest::addColumn<QString>("message");
    // An OK without changes on a new image stores Vox 0 and zero-filled codes.
    const QString untouched = "139=0 3b0=0 3b1=0 3b2=0 3b3=0 3b4=0 3b5=0 3c0=0 3c1=0 3c2=0 3c3=0 3c4=0 3c5=0";
    QTest::newRow("untouched") << "#enter" << untouched << "";
    QTest::newRow("cancel") << "#end #tab #down #esc" << "" << "";
    // End picks the last timer entry. The pre-alert list opened on "8", and eight Up presses bring
    // it to its first entry, "Off".
    QTest::newRow("600 s and pre-alert off") << "#end #tab #up #up #up #up #up #up #up #up #enter"
                                             << untouched + " 130=28 131=1" << "";
    QTest::newRow("squelch 9, vox on") << "#tab #tab #end #tab #tab #up #enter" << untouched + " 134=9 139=1" << "";
    // Codes: ASCII bytes, or GBK; a character that does not fit is refused.
    QTest::newRow("id code") << "#tab #tab #tab #tab #tab #tab #tab #tab A12 #enter"
                             << untouched + " 3b0=41 3b1=31 3b2=32" << "";
    // Each Chinese character takes two GBK bytes, so three characters fill all six bytes from
    // 0x3C0 to 0x3C5. The fourth character, "A", has no room left and is refused without a
    // message.
    QTest::newRow("chinese stun code, the fourth character refused")
        << "#tab #tab #tab #tab #tab #tab #tab #tab #tab 中文字A #enter"
        << untouched + " 3c0=d6 3c1=d0 3c2=ce 3c3=c4 3c4=d7 3c5=d6" << "";
    // The three check boxes all open checked, so one Space on each clears it. Every OK here must
    // close the dialog.
    QTest::newRow("checks off") << "#tab #tab #tab #tab #tab #tab #tab #tab #tab #tab #space #tab #space #tab #space #enter"
                                << untouched + " 136=0 135=0 3b9=a5" << "";
  }
  void featuresOk() {
    QFETCH(QString, keys);
    QFETCH(QString, changes);
    QFETCH(QString, message);
    const RadioImage before = NewImage();
    RadioImage img = before;
    COptionalFeaturesDlg dlg;
    dlg.SetImage(&img);
    dlg.show();
    dlg.activateWindow();
    QTRY_VERIFY(dlg.isActiveWindow());
    Type(dlg, keys);
    QVERIFY(!dlg.isVisible());
    // For Cancel, changes is empty, so the expected image is the one the dialog was opened on.
    const RadioImage expected = With(before, changes);
    QVERIFY2(img == expected, qPrintable(Diff(expected, img)));
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
  }

  void featuresKeepUnreadableCodeUntilEdited() {
    RadioImage img = NewImage();
    // 0x81 on its own is the first half of a two-byte character, so the box shows "A" followed by
    // U+FFFD.
    img[0x3B0] = 'A', img[0x3B1] = 0x81;  // a cut character
    COptionalFeaturesDlg dlg;
    dlg.SetImage(&img);
    dlg.show();
    QCOMPARE(dlg.CodeBox(FieldId::IdCode)->text(), QStringLiteral("A\uFFFD"));
    QTest::keyClick(dlg.CodeBox(FieldId::IdCode), Qt::Key_End);
    QTest::keyClicks(dlg.CodeBox(FieldId::IdCode), "B");
    const RadioImage before = img;
    // With "B" added, the unreadable character would have to be encoded, so OK refuses: one
    // message, the dialog stays open and the image is unchanged.
    dlg.OkButton()->click();
    QVERIFY(dlg.isVisible());
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(img == before);
    // Back as it was: the bytes go back as the image held them.
    QTest::keyClick(dlg.CodeBox(FieldId::IdCode), Qt::Key_Backspace);
    dlg.OkButton()->click();
    QVERIFY(!dlg.isVisible());
    QCOMPARE(img[0x3B0], 'A');
    QCOMPARE(img[0x3B1], 0x81);
    QCOMPARE(img[0x3B2], 0x00);
  }

  void scanOpening_data() {
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("bytes");  // 0x160..
    QTest::addColumn<QStringList>("revert");
    QTest::addColumn<QString>("shown");  // priority|revert|channel|A|B|dropout|dwell|enabled
    QTest::newRow("new") << false << "" << QStringList{"Selected", "Selected+Talk back"}
                         << "None||  |0.9|1.5|48|48|0";
    // With Priority Fixed the revert list offers four entries, and only then are the look-back
    // boxes enabled, which is the last field, "1".
    QTest::newRow("fixed 5") << false << "160=1 161=5 164=2 162=5b 163=1" << QStringList{"Selected", "Selected+Talk back", "Priority", "Priority+Talk back"}
                             << "Fixed|Priority| 5|5|0.5|48|48|1";
    QTest::newRow("selected") << false << "160=2 164=3 165=2c 166=1" << QStringList{"Priority", "Priority+Talk back"}
                              << "Selected|Priority+Talk back||0.9|1.5|300|48|0";
    // A priority byte that matches no entry leaves the Priority list blank, while the revert list
    // still follows the byte at 0x164.
    QTest::newRow("no priority selection") << false << "160=9 164=1" << QStringList{"Priority", "Priority+Talk back"}
                                           << "|Priority+Talk back||0.9|1.5|48|48|0";
    QTest::newRow("chinese") << true << "160=1 161=5 164=3" << QStringList{"选定", "选定+当前通话", "优先", "优先+当前通话"}
                             << "固定|优先+当前通话| 5|0.9|1.5|48|48|1";
  }
  void scanOpening() {
    QFETCH(bool, chinese);
    QFETCH(QString, bytes);
    QFETCH(QStringList, revert);
    QFETCH(QString, shown);
    // Set before the dialog is built. The entries then come out in Chinese while the window title
    // stays the same in both languages.
    app::TheSession().language = chinese ? "Chinese" : "English";
    RadioImage img = With(NewImage(), bytes);
    CScanInfoDlg dlg;
    dlg.SetImage(&img);
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Scan Infomation"));
    QCOMPARE(Entries(dlg.RevertList()), revert);
    const QString now = QStringList{dlg.PriorityList()->currentText(), dlg.RevertList()->currentText(),
                                    dlg.ChannelBox()->text().isEmpty() ? QString() : dlg.ChannelBox()->text(),
                                    dlg.LookBackBox(0)->text(), dlg.LookBackBox(1)->text(), dlg.DropoutBox()->text(),
                                    dlg.DwellBox()->text(), dlg.LookBackBox(0)->isEnabled() ? "1" : "0"}
                            .join('|');
    QCOMPARE(now, QString(shown).replace("|  |", "||"));
    // The channel box, look-back B and arrow A are enabled exactly when look-back A is, that is,
    // only with Priority Fixed.
    for (QWidget* w : std::initializer_list<QWidget*>{dlg.ChannelBox(), dlg.LookBackBox(1),
                                                      dlg.Spin(CScanInfoDlg::kIdSpinA)})
      QCOMPARE(w->isEnabled(), shown.endsWith('1'));
  }

  void scanKeys_data() {
    QTest::addColumn<QString>("image");    // bytes of a new image that differ
    QTest::addColumn<QString>("keys");     // from the Priority list
    QTest::addColumn<QString>("boxes");    // A|B|dropout|dwell when the keys are done
    // A null value means OK was refused or never pressed. An empty string means the dialog closed
    // but no byte changed; "untouched" and "cancel" are of that kind.
    QTest::addColumn<QString>("changes");  // null: the dialog stays open, nothing stored
    QTest::addColumn<QString>("message");
    QTest::newRow("untouched") << QString() << "#enter" << "0.9|1.5|48|48" << "" << "";
    QTest::newRow("fixed 5") << QString() << "#down #tab 5 #enter" << "0.9|1.5|48|48" << "160=1 161=5 164=0" << "";
    QTest::newRow("fixed on an empty channel") << QString() << "#down #tab 3 #enter" << "0.9|1.5|48|48" << QString()
                                               << "Please select channel inputed";
    QTest::newRow("fixed with the box empty") << QString() << "#down #enter" << "0.9|1.5|48|48" << QString()
                                              << "Please select channel inputed";
    // A box is corrected when the focus leaves it: 0.97 comes back as 0.95, and 9 in look-back B
    // as 5. No Enter is pressed, so nothing is stored.
    QTest::newRow("look-back left through the box rule") << QString() << "#down #tab 5 #tab 0.97 #tab 9 #tab"
                                                         << "0.95|5|48|48" << QString() << "";
    QTest::newRow("look-back stored in decimal") << QString() << "#down #tab 5 #tab 0.97 #tab #enter" << "0.95|1.5|48|48"
                                                 << "160=1 161=5 162=a 164=0" << "";
    // The rule is also applied when Enter comes straight after the typing: 7 in look-back B shows
    // as 5 and is stored.
    QTest::newRow("typed and Enter at once") << QString() << "#down #tab 5 #tab #tab 7 #enter" << "0.9|5|48|48"
                                             << "160=1 161=5 163=5b 164=0" << "";
    // Bytes e8 and 03 at 0x165 show as 1000 in the dropout box. Without typing in it, the value
    // passes OK although a typed 999 is cut to 300.
    QTest::newRow("a value from the image stays without typing") << "165=e8 166=3" << "#tab #tab #enter" << "0.9|1.5|1000|48" << "" << "";
    // Tab selects the whole box, so the typing replaces "48". 300 is 0x012C, which is stored low
    // byte first as 2c, 01.
    QTest::newRow("dropout 999 becomes 300") << QString() << "#tab #tab 999 #enter" << "0.9|1.5|300|48" << "165=2c 166=1" << "";
    // Two Ups take dropout from 48 to 50 (0x32), and one Down takes dwell from 48 to 47 (0x2f).
    QTest::newRow("Up raises, Down lowers") << QString() << "#tab #tab #up #up #tab #down #enter" << "0.9|1.5|50|47"
                                            << "165=32 167=2f" << "";
    QTest::newRow("not a number") << QString() << "#down #tab 5 #tab abc #enter" << "abc|1.5|48|48" << QString()
                                  << "Look Back Time A: Please enter a number.";
    // Tab selected all of "48", so a single Backspace empties the box, and an empty dropout is
    // refused by name.
    QTest::newRow("empty dropout") << QString() << "#tab #tab #bs #enter" << "0.9|1.5| |48" << QString()
                                   << "Dropout Delay Time: Please enter an integer.";
    QTest::newRow("selected, revert 1") << QString() << "#down #down #tab #down #enter" << "0.9|1.5|48|48" << "160=2 164=3" << "";
    QTest::newRow("cancel") << QString() << "#down #tab 5 #esc" << "0.9|1.5|48|48" << "" << "";
  }
  void scanKeys() {
    QFETCH(QString, image);
    QFETCH(QString, keys);
    QFETCH(QString, boxes);
    QFETCH(QString, changes);
    QFETCH(QString, message);
    const RadioImage before = With(NewImage(), image);
    RadioImage img = before;
    CScanInfoDlg dlg;
    dlg.SetImage(&img);
    dlg.show();
    dlg.activateWindow();
    QTRY_VERIFY(dlg.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg.PriorityList()));
    Type(dlg, keys);
    // " " stands for an emptied box.
    const QString now = QStringList{dlg.LookBackBox(0)->text(), dlg.LookBackBox(1)->text(),
                                    dlg.DropoutBox()->text().isEmpty() ? " " : dlg.DropoutBox()->text(),
                                    dlg.DwellBox()->text()}
                            .join('|');
    QCOMPARE(now, boxes);
    QCOMPARE(m_messages, message.isEmpty() ? QStringList() : QStringList{message});
    // The dialog stays open exactly in the rows that expect no store.
    QCOMPARE(dlg.isVisible(), changes.isNull());
    const RadioImage expected = changes.isNull() ? before : With(before, changes);
    QVERIFY2(img == expected, qPrintable(Diff(expected, img)));
  }

  void scanArrowsWrap() {
    // These bytes set Priority Fixed and start look-back A at its top value, 5, and dropout at
    // 300, so the first clicks cross each range's end.
    RadioImage img = With(NewImage(), "160=1 161=5 162=5b 165=2c 166=1");
    CScanInfoDlg dlg;
    dlg.SetImage(&img);
    dlg.show();
    // No arrow takes the focus; the upper one raises the value.
    for (int id : {CScanInfoDlg::kIdSpinA, CScanInfoDlg::kIdSpinB, CScanInfoDlg::kIdSpinDropout,
                   CScanInfoDlg::kIdSpinDwell}) {
      // The arrows never take the focus, so clicking one leaves the focus and any typing in the
      // box it changes.
      QCOMPARE(dlg.Spin(id)->Up()->focusPolicy(), Qt::NoFocus);
      QCOMPARE(dlg.Spin(id)->property("controlId").toInt(), id);
    }
    const struct {
      int spin;
      bool up;
      QLineEdit* box;
      const char* after;
    } steps[] = {{CScanInfoDlg::kIdSpinA, true, dlg.LookBackBox(0), "0.5"},
                 {CScanInfoDlg::kIdSpinA, false, dlg.LookBackBox(0), "5"},
                 {CScanInfoDlg::kIdSpinA, false, dlg.LookBackBox(0), "4.95"},
                 {CScanInfoDlg::kIdSpinB, true, dlg.LookBackBox(1), "1.55"},
                 {CScanInfoDlg::kIdSpinDropout, true, dlg.DropoutBox(), "0"},
                 {CScanInfoDlg::kIdSpinDropout, false, dlg.DropoutBox(), "300"},
                 {CScanInfoDlg::kIdSpinDwell, false, dlg.DwellBox(), "47"}};
    for (const auto& s : steps) {
      QToolButton* arrow = s.up ? dlg.Spin(s.spin)->Up() : dlg.Spin(s.spin)->Down();
      QTest::mouseClick(arrow, Qt::LeftButton);
      QCOMPARE(s.box->text(), QString::fromLatin1(s.after));
    }
    // Priority None disables the look-back arrows and empties the channel.
    dlg.PriorityList()->setCurrentIndex(0);
    QVERIFY(dlg.ChannelBox()->text().isEmpty());
    QVERIFY(!dlg.Spin(CScanInfoDlg::kIdSpinA)->isEnabled());
    QCOMPARE(dlg.RevertList()->currentIndex(), 0);
  }

  // Priority Fixed, "abc" in a look-back box, Priority back to None: the
  // greyed box is not checked at OK and keeps its stored value. A box that
  // is enabled and holds no number is named and gets the focus.
  void scanOkChecksOnlyEnabledBoxes_data() {
    QTest::addColumn<int>("box");          // 0, 1: look-back A, B; 2: dropout delay
    QTest::addColumn<int>("finalPriority");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // empty: OK closes the dialog
    QTest::newRow("A greyed out") << 0 << 0 << "abc" << "";
    QTest::newRow("B greyed out") << 1 << 0 << "abc" << "";
    QTest::newRow("A enabled") << 0 << 1 << "abc" << "Look Back Time A: ";
    QTest::newRow("B enabled") << 1 << 1 << "abc" << "Look Back Time B: ";
    // The dropout box stays enabled with Priority None, so an emptied box is still checked there.
    QTest::newRow("dropout delay emptied") << 2 << 0 << "" << "Dropout Delay Time: ";
  }
  void scanOkChecksOnlyEnabledBoxes() {
    QFETCH(int, box);
    QFETCH(int, finalPriority);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    RadioImage img = NewImage();
    const vl614::ScanValues before = vl614::ReadScanInfo(img);
    CScanInfoDlg dlg;
    dlg.SetImage(&img);
    dlg.show();
    dlg.activateWindow();
    QTRY_VERIFY(dlg.isActiveWindow());
    // Fixed with channel 5 first, so the look-back boxes are enabled when the text is typed into
    // them.
    dlg.PriorityList()->setCurrentIndex(1);
    dlg.ChannelBox()->setText(QStringLiteral("5"));
    QLineEdit* edit = box == 2 ? dlg.DropoutBox() : dlg.LookBackBox(box);
    edit->setFocus();
    // setFocus does not select the text, unlike Tab, so Backspaces clear it first. Five cover
    // "1.5" and "48".
    Type(dlg, "#bs #bs #bs #bs #bs " + typed);
    QCOMPARE(edit->text(), typed);
    // The focus leaves the box before the priority changes, as it would when the user clicks the
    // list.
    dlg.PriorityList()->setFocus();
    dlg.PriorityList()->setCurrentIndex(finalPriority);
    QCOMPARE(edit->isEnabled(), box == 2 || finalPriority != 0);
    dlg.OkButton()->click();
    if (message.isEmpty()) {
      QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
      QVERIFY(!dlg.isVisible());
      const vl614::ScanValues after = vl614::ReadScanInfo(img);
      // A greyed box holding "abc" is skipped at OK, so the stored look-back values are the
      // image's own.
      QCOMPARE(after.lookBackA, before.lookBackA);
      QCOMPARE(after.lookBackB, before.lookBackB);
      return;
    }
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().startsWith(message), qPrintable(m_messages.first()));
    QVERIFY(dlg.isVisible());
    // The refused box gets the focus with its text selected, so the next typing replaces it; for
    // the emptied dropout box the selection is empty.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
    QCOMPARE(edit->selectedText(), typed);
  }

  void scanHelpAndChineseMessage() {
    app::TheSession().language = "Chinese";
    RadioImage img = NewImage();
    CScanInfoDlg dlg;
    dlg.SetImage(&img);
    dlg.show();
    dlg.activateWindow();
    QTRY_VERIFY(dlg.isActiveWindow());
    // F1 is pressed while the channel box has the focus, so its own id is asked for.
    Type(dlg, "#down #tab 3 #f1");
    QCOMPARE(m_help, QList<int>({CScanInfoDlg::kIdChannel}));
    dlg.LookBackBox(1)->setFocus();
    // Look-back B shares the id 1005 with Battery Saver in the other dialog, so the ids only need
    // to be unique within one dialog.
    QCOMPARE(dlg.HelpContext(), 1005);
    QCOMPARE(dlg.HelpTopic(), QStringLiteral("scan.html"));
    dlg.OkButton()->click();
    QCOMPARE(m_messages, QStringList{QStringLiteral("请选择已输入的信道")});
    QVERIFY(dlg.isVisible());
  }

  // F1 has a topic for every control of both dialogs, in both languages:
  // the topic each dialog names, and the id's own for the id map.
  void everyControlHasHelp() {
    // VL614_APP_DIR must name the folder that holds enHelp and chHelp. Without it the paths begin
    // at "/" and the file checks fail.
    const QString appDir = qEnvironmentVariable("VL614_APP_DIR") + QLatin1Char('/');
    COptionalFeaturesDlg features;
    CScanInfoDlg scan;
    for (CProgramDialog* dlg : std::initializer_list<CProgramDialog*>{&features, &scan}) {
      for (const char* folder : {"enHelp", "chHelp"}) {
        const QString dir = appDir + folder + QLatin1Char('/');
        QVERIFY2(QFileInfo::exists(dir + dlg->property("helpTopic").toString()), qPrintable(dir));
        const QHash<int, QString> map = CHelpViewer::ReadMap(dir);
        for (QWidget* w : dlg->findChildren<QWidget*>()) {
          const int id = w->property("controlId").toInt();
          // Ids up to 2, including the 0 of widgets that have no controlId, need no entry in the
          // map.
          if (id > 2) QVERIFY2(map.contains(id), qPrintable(QString::number(id)));
        }
      }
    }
  }

  // The commands work on the active document: disabled without one, the
  // table encoded before Scan Info, modified only when the image changed.
  void commandsOnTheActiveDocument() {
    qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
    // The frame reads its files from the temporary directory rather than from the installed
    // program.
    app::TheSession().appDir = m_dir.path() + QLatin1Char('/');
    CMainFrame frame;
    frame.show();
    // Both commands stay disabled until a document is open.
    for (int id : {cmd::kOptionalFeatures, cmd::kScanInfo}) QVERIFY(!frame.Action(id)->isEnabled());
    QVERIFY(frame.OnFileNew());
    for (int id : {cmd::kOptionalFeatures, cmd::kScanInfo}) QVERIFY(frame.Action(id)->isEnabled());
    CProgramDoc* doc = frame.ActiveDocument();
    QVERIFY(doc && !doc->IsModified());

    // trigger() runs the dialog modally and does not return until it closes. A zero-time timer
    // queued just before is run by the modal loop, finds the dialog as the active modal widget and
    // answers it from inside.
    auto answer = [](std::function<void(QDialog*)> f) {
      QTimer::singleShot(0, [f] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        f(dlg);
      });
    };
    // Scan Info OK without a change: the image stays, nothing to save.
    answer([](QDialog* dlg) { QTest::keyClick(dlg, Qt::Key_Return); });
    frame.Action(cmd::kScanInfo)->trigger();
    QVERIFY(!doc->IsModified());
    // Optional Features OK on a new document changes bytes (Vox, codes).
    answer([](QDialog* dlg) {
      QCOMPARE(dlg->objectName(), QStringLiteral("optionalFeatures"));
      // Escape is pressed instead of OK, so the document stays unmodified.
      QTest::keyClick(dlg, Qt::Key_Escape);
    });
    frame.Action(cmd::kOptionalFeatures)->trigger();
    QVERIFY(!doc->IsModified());
    // OK on a new image writes the Vox byte and the zero-filled codes (see "untouched" in
    // featuresOk), so the document becomes modified.
    answer([](QDialog* dlg) { static_cast<COptionalFeaturesDlg*>(dlg)->OkButton()->click(); });
    frame.Action(cmd::kOptionalFeatures)->trigger();
    QVERIFY(doc->IsModified());
    QCOMPARE(doc->Image()[0x139], 0x00);
    // Cleared so that the Scan Info checks below see only their own change.
    doc->SetModified(false);
    // Fixed on channel 1: refused while the table's row 1 is empty, stored
    // once the row holds a frequency (the command encodes the table first).
    answer([this](QDialog* dlg) {
      auto* scan = static_cast<CScanInfoDlg*>(dlg);
      scan->PriorityList()->setCurrentIndex(1);
      scan->ChannelBox()->setText("1");
      scan->OkButton()->click();
      QVERIFY(scan->isVisible());
      // m_messages was emptied by init, so this is the only refusal so far in this test.
      QCOMPARE(m_messages, QStringList{"Please select channel inputed"});
      scan->reject();
    });
    frame.Action(cmd::kScanInfo)->trigger();
    QVERIFY(!doc->IsModified());
    // 0 means the cell was accepted. Row 1 now holds a frequency, which the command encodes into
    // the image before the dialog opens.
    QCOMPARE(doc->CommitCell(1, 1, QStringLiteral("146.525")), 0);
    answer([](QDialog* dlg) {
      auto* scan = static_cast<CScanInfoDlg*>(dlg);
      scan->PriorityList()->setCurrentIndex(1);
      scan->ChannelBox()->setText("1");
      scan->OkButton()->click();
      QVERIFY(!scan->isVisible());
    });
    frame.Action(cmd::kScanInfo)->trigger();
    // 1 at 0x160 is Priority Fixed, as in scanOpening's "fixed 5" row, and 0x161 holds the chosen
    // channel, 1.
    QCOMPARE(doc->Image()[0x160], 1);
    QCOMPARE(doc->Image()[0x161], 1);
    QVERIFY(doc->IsModified());
  }

 private:
  // Removed with everything in it when the test object is destroyed, including the configuration
  // folder set in initTestCase.
  QTemporaryDir m_dir;
  QStringList m_messages;
  QList<int> m_help;
};

// Creates the application object that the widgets need and runs every private slot in declaration
// order, calling init before each one.
QTEST_MAIN(TestImageDialogs)
#include "tst_imagedialogs.moc"
