// Help > Connection Check: the report of the current port in the display
// language, the wake-up of a simulated radio, and the menu entry.
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "base/Commands.h"
#include "base/Globals.h"
#include "dialogs/ConnectionCheckDlg.h"
#include "link/SimRadio.h"
#include "shell/MainFrame.h"

// Each case starts from the English display language and the port COM1, which init sets again
// because the cases change both.
class TestConnectionCheck : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    app::TheSession().language = "English";
    app::TheSession().portPath = "COM1";
  }

  void reportsAMissingPortInTheDisplayLanguage() {
    QTemporaryDir dir;
    // A path inside a fresh temporary folder that nothing creates, so the device surely does not
    // exist.
    const QString missing = dir.path() + QStringLiteral("/ttyUSB0");
    // The dialog is built after the language is set, so each pass reads a report written in that
    // language.
    for (bool chinese : {false, true}) {
      app::TheSession().language = chinese ? "Chinese" : "English";
      CConnectionCheckDlg dlg(nullptr, missing);
      QVERIFY(!dlg.Report().current.usable);
      const QString text = dlg.ReportText();
      QVERIFY2(text.contains(chinese ? QStringLiteral("设备不存在") : QStringLiteral("no such device")), qPrintable(text));
      QVERIFY(text.contains(missing));
    }
  }

  void wakesTheRadioOnTheCurrentPortAndNothingElse() {
    vl614::link::SimRadio sim({});
    std::string error;
    QVERIFY2(sim.Start(error), error.c_str());
    app::TheSession().portPath = sim.DevicePath();  // a device path is used as it is
    CConnectionCheckDlg dlg;
    QVERIFY2(dlg.ReportText().contains(QStringLiteral("usable")), qPrintable(dlg.ReportText()));
    // Before a probe the report has no radio line at all.
    QVERIFY(!dlg.ReportText().contains(QStringLiteral("Radio:")));
    dlg.ProbeButton()->click();
    QVERIFY2(dlg.ReportText().contains(QStringLiteral("Radio: answered the wake-up")), qPrintable(dlg.ReportText()));
    // The wake-up alone reaches the radio: no memory address is read or written.
    QVERIFY(sim.ReadAddresses().empty());
    QVERIFY(sim.WriteAddresses().empty());
  }

  void theProbeOfAPortThatCannotBeOpenedSaysSo() {
    CConnectionCheckDlg dlg(nullptr, QStringLiteral("/nonexistent/ttyUSB7"));
    // Probe() is called directly here, without the button.
    dlg.Probe();
    QVERIFY2(dlg.ReportText().contains(QStringLiteral("Radio: not probed: the current port cannot be used")),
             qPrintable(dlg.ReportText()));
  }

  void isInTheHelpMenuWithAndWithoutDocuments() {
    CMainFrame frame;
    QAction* action = frame.Action(cmd::kConnectionCheck);
    QVERIFY(action);
    // The same action must sit both in the last menu of Menu128 and in the Help menu of Menu129.
    for (QMenu* help : {frame.Menu128().back(), frame.Menu129()[menu129::kHelp]})
      QVERIFY(help->actions().contains(action));
  }
};

QTEST_MAIN(TestConnectionCheck)
#include "tst_connectioncheck.moc"
