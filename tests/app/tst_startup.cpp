// Start-up and exit of the program, driven through CProgramApp with a
// temporary program folder, a temporary per-user store and answered boxes.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QLibraryInfo>
#include <QtTest>

#include "TestServices.h"
#include "editor/ProgramView.h"

#include "base/AppServices.h"
#include "base/Commands.h"
#include "base/Globals.h"
#include "dialogs/LoginDlg.h"
#include "document/ProgramDoc.h"
#include "shell/ChildFrame.h"
#include "shell/MainFrame.h"
#include "shell/ProgramApp.h"

namespace {

// A template for Program.ini: WriteIni fills %1 with the Language value and %2 with the ShowLang
// value through QString::arg. Its two language sections give different Company and About Title
// texts, so a test can tell which section the program read: "Acme" for English, "Acme CN" for
// Chinese.
const char* kIni =
    "[Setup]\nLanguage=%1\nShowLang=%2\nAppName=VARNO\n"
    "[English]\nCompany=Acme\nAbout Title=About Acme\n"
    "[Chinese]\nCompany=Acme CN\nAbout Title=关于\n";

// One box the program raised, as recorded by the box answerer, so that tests can count boxes and
// compare their text and caption.
struct Message {
  QString text, caption;
};

}  // namespace

// Each test slot builds its own CProgramApp against the fresh folder that init makes, calls
// InitInstance with that folder and ends with ExitInstance. The per-user store stays in m_config
// for the whole run, so init resets what one test could leave there for the next.
class TestStartup : public QObject {
  Q_OBJECT
  TestServices m_services;  // boxes, file dialogs and help answered here

 private:
  // Lives as long as the test object, because initTestCase points XDG_CONFIG_HOME at it for every
  // test.
  QTemporaryDir m_config;
  // Held by pointer so that init can replace it with a new, empty folder before each test. The old
  // folder is removed when it is replaced.
  std::unique_ptr<QTemporaryDir> m_dir;
  QList<Message> m_messages;
  // -2 means the login answerer never ran. -1 is what the type list reports with nothing selected,
  // so the two cases stay apart.
  int m_loginIndexShown = -2;
  QString m_password;
  // Any value other than Accepted makes the login answerer reject the Login dialog.
  int m_loginAnswer = QDialog::Accepted;

  // Ends with a slash, so callers append file names to it directly.
  QString Dir() const { return m_dir->path() + QLatin1Char('/'); }

  // The file is flushed and closed when f goes out of scope, before the caller starts the program.
  // A failed QVERIFY here returns only from this helper, but the failure is still recorded.
  void WriteIni(const QString& language, const QString& showLang) {
    QFile f(Dir() + QStringLiteral("Program.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QString::fromUtf8(kIni).arg(language, showLang).toUtf8());
  }
  // Copies from the build's program folder named by VL614_APP_DIR. The target name may differ from
  // the source name, which lets a test check letter case in file names.
  void CopyLanguageFile(const QString& from, const QString& to) {
    const QString appDir = qEnvironmentVariable("VL614_APP_DIR");
    QVERIFY(QFile::copy(appDir + QLatin1Char('/') + from, Dir() + to));
  }
  // Writes the stored login type ("Power") into the per-user store under XDG_CONFIG_HOME.
  static void StorePower(std::uint32_t value) {
    QVERIFY(RegistryStoreInstance().SetDword(vl614::kProfileDataKey, "Power", value));
  }
  // Matches each action's "commandId" property rather than its text, so the check works in either
  // language.
  static bool MenuHas(QMenu* menu, int id) {
    for (QAction* a : menu->actions())
      if (a->property("commandId").toInt() == id) return true;
    return false;
  }

 private slots:
  // XDG_CONFIG_HOME must be set before anything touches the per-user store. languageRestart calls
  // this again to put the usual box answerer back; this answerer records every box and answers Ok,
  // whatever buttons are offered.
  void initTestCase() {
    qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    QVERIFY(!qEnvironmentVariableIsEmpty("VL614_APP_DIR"));
    m_services.answerBox = [this](const QString& text, const QString& caption, QMessageBox::StandardButtons) {
      m_messages.append({text, caption});
      return int(QMessageBox::Ok);
    };
    // The selected index is recorded before accepting or rejecting, so the preselection is seen
    // even when the dialog is rejected.
    m_services.answerLogin = [this](CLoginDlg& dlg) {
      m_loginIndexShown = dlg.TypeList()->currentIndex();
      if (m_loginAnswer != QDialog::Accepted) {
        dlg.reject();
        return dlg.result();
      }
      dlg.PasswordEdit()->setText(m_password);
      dlg.accept();
      return dlg.result();
    };
  }

  // Runs before every test and every data row. The session password is zeroed and the stored type
  // is set to 0, so one test's exit cannot carry its login type into the next test.
  void init() {
    m_dir = std::make_unique<QTemporaryDir>();
    m_messages.clear();
    m_loginIndexShown = -2;
    m_password.clear();
    m_loginAnswer = QDialog::Accepted;
    app::TheSession().loginPassword = {0, 0, 0};
    StorePower(0);
  }

  // Settings file and language file problems end start-up with the message
  // of the language the setting names.
  void languageFailures_data() {
    // "folder" makes Program.ini a directory, so the settings file exists but cannot be read as a
    // file.
    QTest::addColumn<QString>("setup");  // "missing", "folder", or a language
    QTest::addColumn<QString>("message");
    QTest::newRow("no Program.ini") << "missing" << "Load language DLL fail";
    QTest::newRow("Program.ini unreadable") << "folder" << "Load language DLL fail";
    QTest::newRow("English.qm missing") << "English" << "Load language DLL fail";
    QTest::newRow("Chinese.qm missing") << "Chinese" << "加载语言链接库失败";
  }
  void languageFailures() {
    QFETCH(QString, setup);
    QFETCH(QString, message);
    if (setup == "folder")
      QVERIFY(QDir().mkpath(Dir() + "Program.ini"));
    else if (setup != "missing")
      WriteIni(setup, "1");
    // A stored type of 1 rather than init's 0 lets the final check prove that the failed start-up
    // did not overwrite it.
    StorePower(1);
    CProgramApp app;
    // ExitInstance is still called after a failed start, and the stored type must survive it.
    QVERIFY(!app.InitInstance({}, Dir()));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].text, message);
    QCOMPARE(m_messages[0].caption, QStringLiteral("Program"));
    QCOMPARE(app.MainFrame(), nullptr);
    app.ExitInstance();
    // After a start-up that found no settings file, a regular file named Program.ini exists in the
    // folder.
    if (setup == "missing") QVERIFY(QFileInfo(Dir() + "Program.ini").isFile());
    // A start-up that never read the login type leaves the stored one alone.
    QCOMPARE(RegistryStoreInstance().GetDword(vl614::kProfileDataKey, "Power").value_or(99), 1u);
  }

  // The stored login type preselects the Login entry; the login decides the
  // Password command, "ShowLang" the Language command; exit stores the type.
  void menusAfterLogin_data() {
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("showLang");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<bool>("passwordKept");
    QTest::addColumn<bool>("languageKept");
    // Stored type 5 selects nothing (index -1), so the password stays zeros and the Password
    // command is kept. A ShowLang of "1" or "2" keeps the Language command; "0", empty or
    // non-numeric text removes it.
    QTest::newRow("user, ShowLang 1") << 0 << "1" << 0 << false << true;
    QTest::newRow("admin, ShowLang 2") << 1 << "2" << 1 << true << true;
    QTest::newRow("stored 5, ShowLang 0") << 5 << "0" << -1 << true << false;
    QTest::newRow("ShowLang empty") << 0 << "" << 0 << false << false;
    QTest::newRow("ShowLang not a number") << 0 << "yes" << 0 << false << false;
  }
  void menusAfterLogin() {
    QFETCH(int, power);
    QFETCH(QString, showLang);
    QFETCH(int, shownIndex);
    QFETCH(bool, passwordKept);
    QFETCH(bool, languageKept);
    WriteIni("English", showLang);
    CopyLanguageFile("English.qm", "English.qm");
    StorePower(std::uint32_t(power));
    m_password = "12345";
    CProgramApp app;
    QVERIFY(app.InitInstance({}, Dir()));
    QCOMPARE(m_loginIndexShown, shownIndex);
    // The session keeps the stored type even when it selects no entry, as with 5.
    QCOMPARE(app::TheSession().loginType, power);
    // A selected type takes the password; nothing selected keeps zeros.
    const vl614::PasswordBytes expected =
        shownIndex >= 0 ? vl614::PasswordBytes{0x12, 0x34, 0x5F} : vl614::PasswordBytes{0, 0, 0};
    QCOMPARE(app::TheSession().loginPassword, expected);

    CMainFrame* frame = app.MainFrame();
    QVERIFY(frame);
    QVERIFY(frame->isMaximized());
    QCOMPARE(frame->CurrentMenu(), frame->Menu129());
    QCOMPARE(MenuHas(frame->Menu129()[menu129::kProgram], cmd::kPassword), passwordKept);
    QCOMPARE(MenuHas(frame->Menu129()[menu129::kSetup], cmd::kLanguage), languageKept);
    // Help: Help Topics, then the About item with the configured text.
    const QList<QAction*> help = frame->Menu129()[menu129::kHelp]->actions();
    // The About item takes its text from "About Title" in the English section of kIni.
    QCOMPARE(help.first()->property("commandId").toInt(), cmd::kHelpTopics);
    QCOMPARE(help.at(2)->text(), QStringLiteral("About Acme"));
    QCOMPARE(help.at(2)->property("commandId").toInt(), cmd::kAbout);
    // Menu 128 keeps the resource text of About.
    QCOMPARE(frame->Menu128().last()->actions().at(2)->text(), QStringLiteral("&About Program..."));
    // The title comes from Company in the chosen language's section of kIni.
    QCOMPARE(app::ApplicationTitle(), QStringLiteral("Acme"));
    QCOMPARE(frame->ChildFrames().size(), 1);
    app.ExitInstance();
    // value_or(99) makes a missing value fail the compare. Exit writes back the login type, the
    // unusable 5 included.
    QCOMPARE(RegistryStoreInstance().GetDword(vl614::kProfileDataKey, "Power").value_or(99), std::uint32_t(power));
  }

  // Rejecting the Login dialog ends start-up with false, raises no box and creates no main frame.
  void loginCancelledEndsQuietly() {
    WriteIni("English", "1");
    CopyLanguageFile("English.qm", "English.qm");
    m_loginAnswer = QDialog::Rejected;
    CProgramApp app;
    QVERIFY(!app.InitInstance({}, Dir()));
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(app.MainFrame(), nullptr);
    app.ExitInstance();
  }

  // The first document is ready for typing: the keyboard lands in its grid.
  void firstDocumentTakesTheKeyboard() {
    WriteIni("English", "1");
    CopyLanguageFile("English.qm", "English.qm");
    CProgramApp app;
    QVERIFY(app.InitInstance({}, Dir()));
    // Waits until the window is active, since keyboard focus is only given to an active window.
    QVERIFY(QTest::qWaitForWindowActive(app.MainFrame()));
    CProgramView* view = app.MainFrame()->ActiveView();
    QVERIFY(view);
    QVERIFY(view->isAncestorOf(QApplication::focusWidget()));
    // Types the digits 1, 5 and 0 into whatever has focus; Return commits the cell, which then
    // reads "150.00000".
    for (char c : QByteArray("150")) QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QString::fromStdString(app.MainFrame()->ActiveDocument()->Table().at(1, 1)),
             QStringLiteral("150.00000"));
    app.ExitInstance();
  }

  // "chinese" in lower case: the Chinese file is found (any letter case),
  // so resource texts are Chinese, but texts chosen in code stay English.
  void languageNameInOtherCase() {
    WriteIni("chinese", "1");
    CopyLanguageFile("Chinese.qm", "CHINESE.QM");
    CProgramApp app;
    QVERIFY(app.InitInstance({}, Dir()));
    // Choices made in code stay English (IsChinese, the help folder, the document title), while
    // the File menu title comes from the Chinese file and Company from the Chinese section.
    QVERIFY(!app::TheSession().IsChinese());
    QCOMPARE(app::TheSession().HelpFolder(), QStringLiteral("enHelp"));
    QCOMPARE(app.MainFrame()->Menu129()[menu129::kFile]->title(), QStringLiteral("文件(&F)"));
    QCOMPARE(app.MainFrame()->ActiveDocument()->Title(), QStringLiteral("Channel Information"));
    QCOMPARE(app::ApplicationTitle(), QStringLiteral("Acme CN"));
    app.ExitInstance();
  }

  // Qt's own dialogs and buttons speak Chinese with the Chinese display:
  // Qt's translations are loaded with the program's language file.
  void qtTextsInChinese_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("chinese");
    QTest::newRow("Chinese") << "Chinese" << true;
    QTest::newRow("English") << "English" << false;
  }
  void qtTextsInChinese() {
    QFETCH(QString, language);
    QFETCH(bool, chinese);
    const QString qtFile =
        CProgramApp::QtChineseFile(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // QtChineseFile returns empty when Qt's Chinese translation is not installed; both rows are
    // then skipped.
    if (qtFile.isEmpty()) QSKIP("Qt's translations are not installed (scripts/deps.sh installs them)");
    WriteIni(language, "1");
    CopyLanguageFile(language + ".qm", language + ".qm");
    {
      CProgramApp app;
      QVERIFY(app.InitInstance({}, Dir()));
      QCOMPARE(app.QtTextsTranslated(), chinese);
      // A file dialog's label and a button Qt supplies.
      const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
      QCOMPARE(lookIn != QLatin1String("Look in:"), chinese);
      if (chinese) QCOMPARE(lookIn, QString::fromUtf8("查找范围："));
      app.ExitInstance();
    }
    // Gone with the program.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
  }

  // The Login dialog is as high as its controls, in both languages: no
  // empty band below them.
  void loginDialogHasNoEmptySpace() {
    // The session language is set before the dialog is built, so each pass builds the dialog in
    // that language.
    for (bool chinese : {false, true}) {
      app::TheSession().language = chinese ? "Chinese" : "English";
      CLoginDlg dlg(nullptr);
      dlg.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dlg));
      int lowest = 0;
      // Only visible, direct children other than the button box count, so lowest is the bottom of
      // the lowest control. At most 24 pixels may remain below it.
      for (QWidget* w : dlg.findChildren<QWidget*>())
        if (w->isVisible() && w->parentWidget() == &dlg && !w->inherits("QDialogButtonBox"))
          lowest = qMax(lowest, w->geometry().bottom());
      QVERIFY(lowest > 0);
      QVERIFY2(dlg.height() - lowest <= 24, qPrintable(QStringLiteral("%1 below %2").arg(dlg.height()).arg(lowest)));
      QVERIFY(dlg.width() >= 317);
    }
    app::TheSession().language = "English";
  }

  void documentOnCommandLine_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("opens");
    QTest::newRow("1024 bytes") << 1024 << true;
    QTest::newRow("2000 bytes, first 1024 used") << 2000 << true;
    QTest::newRow("too short") << 100 << false;
  }
  void documentOnCommandLine() {
    QFETCH(int, size);
    QFETCH(bool, opens);
    WriteIni("English", "1");
    CopyLanguageFile("English.qm", "English.qm");
    // Every byte is 0xFF except a marker at offset 5, so the loaded image can be checked. The
    // 2000-byte row shows that the bytes after the first 1024 do not stop the open. The 100-byte
    // row fails start-up with exactly one box.
    QByteArray bytes(size, char(0xFF));
    bytes[5] = 0x42;
    const QString path = Dir() + "radio.dat";
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    CProgramApp app;
    QCOMPARE(app.InitInstance({path}, Dir()), opens);
    if (opens) {
      CProgramDoc* doc = app.MainFrame()->ActiveDocument();
      QCOMPARE(doc->Image()[5], std::uint8_t(0x42));
      QCOMPARE(doc->FilePath(), path);
      QVERIFY(m_messages.isEmpty());
    } else {
      QCOMPARE(m_messages.size(), 1);
    }
    app.ExitInstance();
  }

  // The Language command: OK with the other language stores it, writes the
  // settings and starts the program file again; the same language, Cancel,
  // or Cancel at the question about unsaved changes leave everything as it
  // was.
  void languageRestart_data() {
    // -1 selects Chinese and then cancels, so the row proves that Cancel discards a changed
    // selection.
    QTest::addColumn<int>("choice");  // radio button index; -1 cancels the dialog
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("saveAnswer");
    QTest::addColumn<bool>("restarts");
    QTest::newRow("Chinese, OK") << 1 << false << 0 << true;
    QTest::newRow("English again, OK") << 0 << false << 0 << false;
    QTest::newRow("Chinese, Cancel") << -1 << false << 0 << false;
    QTest::newRow("Chinese, unsaved, No") << 1 << true << int(QMessageBox::No) << true;
    QTest::newRow("Chinese, unsaved, Cancel") << 1 << true << int(QMessageBox::Cancel) << false;
  }
  void languageRestart() {
    QFETCH(int, choice);
    QFETCH(bool, modified);
    QFETCH(int, saveAnswer);
    QFETCH(bool, restarts);
    WriteIni("English", "1");
    CopyLanguageFile("English.qm", "English.qm");
    CProgramApp app;
    QVERIFY(app.InitInstance({}, Dir()));
    if (modified) app.MainFrame()->ActiveDocument()->SetModified(true);
    // Returns saveAnswer to the question about unsaved changes. With nothing modified, no box may
    // appear at all.
    m_services.answerBox = [&](const QString& text, const QString& caption, QMessageBox::StandardButtons) {
      m_messages.append({text, caption});
      return saveAnswer;
    };
    QString started;
    QString languageAtStart;
    // Records the program that would be started and reads Program.ini at that moment, which proves
    // the new language is written before the restart.
    m_services.startProgram = [&](const QString& program) {
      started = program;
      // The new instance reads the settings file as it is now.
      vl614::CIniFile ini;
      if (ini.LoadFile((Dir() + "Program.ini").toStdString(), false, true))
        languageAtStart = QString::fromStdString(ini.GetString("Setup", "Language", ""));
    };
    // The Language dialog is modal, so trigger blocks in its event loop. This zero-delay timer
    // fires inside that loop and finds the dialog as the active modal widget.
    QTimer::singleShot(0, [choice] {
      auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dlg);
      if (choice < 0) {
        dlg->findChildren<QRadioButton*>().at(1)->setChecked(true);
        dlg->reject();
        return;
      }
      dlg->findChildren<QRadioButton*>().at(choice)->setChecked(true);
      dlg->accept();
    });
    app.MainFrame()->Action(cmd::kLanguage)->trigger();
    // Both hooks are reset before any check, because a failing check returns early and would leave
    // lambdas that point at this function's locals.
    m_services.startProgram = {};
    initTestCase();  // the usual answerer again
    QCOMPARE(m_messages.size(), modified ? 1 : 0);
    if (restarts) {
      // The restarted program is the folder plus the AppName from kIni.
      QCOMPARE(started, Dir() + "VARNO");
      QCOMPARE(languageAtStart, QStringLiteral("Chinese"));
      // After a restart the main frame is hidden. Without a restart it stays visible and the
      // loaded settings still name English.
      QVERIFY(!app.MainFrame()->isVisible());
    } else {
      QVERIFY(started.isEmpty());
      QVERIFY(app.MainFrame()->isVisible());
      QCOMPARE(QString::fromStdString(app::TheSession().iniFile.GetString("Setup", "Language", "")), QStringLiteral("English"));
    }
    app.ExitInstance();
  }
};

// Creates the application object and runs each private slot of TestStartup in order, with init
// before each.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
