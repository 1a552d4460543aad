#include "shell/ProgramApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMenu>

#include <cstdio>
#include <cstdlib>

#include "link/SerialPort.h"
#include "platform/ProgramDir.h"

#include "base/AppServices.h"
#include "base/Globals.h"
#include "dialogs/LoginDlg.h"
#include "print/PrintCommands.h"
#include "shell/MainFrame.h"


CProgramApp::CProgramApp() = default;

CProgramApp::~CProgramApp() {
  if (m_translatorInstalled) QCoreApplication::removeTranslator(&m_translator);
  if (m_qtTranslatorInstalled) QCoreApplication::removeTranslator(&m_qtTranslator);
}

QString CProgramApp::FindLanguageFile(const QString& folder, const QString& language) {
  if (language.isEmpty()) return {};
  const QString wanted = language + QStringLiteral(".qm");
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files))
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(name);
  return {};
}

QString CProgramApp::QtChineseFile(const QString& folder) {
  const QFileInfo file(QDir(folder).filePath(QStringLiteral("qtbase_zh_CN.qm")));
  return file.isFile() ? file.filePath() : QString();
}

bool CProgramApp::InitInstance(const QStringList& args, const QString& appDir) {
  app::SetApplicationTitle(QStringLiteral("Program"));

  // 0. Killed or hung up in the middle of a transfer, the program still
  // gives the serial port its line settings back and removes its lock file.
  vl614::link::InstallPortRestoringSignalHandlers();

  // 1. The command line: a document file to open, or one to print.
  const CommandLine commandLine = ParseCommandLine(args);
  const QString& fileToOpen = commandLine.file;

  // 7 (needed first). The folder of the running program: the settings file,
  // the language files and the help live there.
  QString dir = appDir.isEmpty() ? QString::fromStdString(vl614::ProgramDir()) : appDir;
  if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
  app::TheSession().appDir = dir;

  // 2. The settings file beside the program, or this user's copy of it when
  // the program's folder is read-only (a missing one is created empty).
  const vl614::SettingsLocation settings =
      vl614::LocateSettings(vl614::DefaultSettingsSearch(app::TheSession().appDir.toStdString()), /*makeUserCopy=*/true);
  if (!settings.note.empty()) std::fprintf(stderr, "VARNO: warning: %s\n", settings.note.c_str());
  if (!app::TheSession().iniFile.LoadFile(settings.file.string(), true, true) && !app::TheSession().iniFile.LoadError().empty())
    std::fprintf(stderr, "VARNO: warning: %s (built-in defaults are used)\n", app::TheSession().iniFile.LoadError().c_str());

  // 3, 4. Display language and help.
  app::TheSession().language = app::TheSession().iniFile.GetString("Setup", "Language", "");

  // 5. The language file supplies every resource text from here on.
  const QString language = QString::fromStdString(app::TheSession().iniFile.Text(app::TheSession().language));
  const QString qm = FindLanguageFile(app::TheSession().appDir, language);
  if (qm.isEmpty() || !m_translator.load(qm)) {
    app::MessageBox(nullptr, app::TheSession().IsChinese() ? QStringLiteral("加载语言链接库失败") : QStringLiteral("Load language DLL fail"),
                    QStringLiteral("Program"), QMessageBox::Ok, QMessageBox::Warning);
    return false;
  }
  // Qt's own dialogs and buttons (file dialogs, page setup, printing, the
  // buttons Qt supplies) speak the display language too. Without Qt's
  // translations installed they stay English; nothing is reported. Installed
  // first, so the program's own texts win.
  if (app::TheSession().IsChinese()) {
    const QString qtQm = QtChineseFile(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!qtQm.isEmpty() && m_qtTranslator.load(qtQm)) {
      QCoreApplication::installTranslator(&m_qtTranslator);
      m_qtTranslatorInstalled = true;
    }
  }
  QCoreApplication::installTranslator(&m_translator);
  m_translatorInstalled = true;

  // 8, 9. The login type of the last run.
  app::TheSession().loginType = static_cast<int>(RegistryStoreInstance().GetDword(vl614::kProfileDataKey, "Power").value_or(0));
  m_profileRead = true;

  // 10. Login; anything but OK ends the program without a word.
  {
    CLoginDlg login(nullptr);
    const int result = app::CurrentServices().ExecDialog(login);
    if (result != QDialog::Accepted) return false;
  }

  // 11, 12. The main window.
  m_mainFrame = std::make_unique<CMainFrame>();

  // 13. The first document: the file named on the command line, else New.
  // A print switch prints that document and ends start-up.
  const bool print = commandLine.command == CommandLine::FilePrint || commandLine.command == CommandLine::FilePrintTo;
  if (print && fileToOpen.isEmpty()) {
    app::MessageBox(nullptr, QCoreApplication::translate("CProgramApp", "Name the document to print: VARNO /p FILE.dat"),
                    app::ApplicationTitle(), QMessageBox::Ok, QMessageBox::Warning);
    return false;
  }
  if (!fileToOpen.isEmpty()) {
    if (!m_mainFrame->OpenDocumentFile(fileToOpen)) return false;
  } else {
    m_mainFrame->OnFileNew();
  }
  if (print) {
    const report::PrintTarget target{m_mainFrame.get(), m_mainFrame->ActiveDocument(), m_mainFrame->ActiveView()};
    if (report::PrintDirect(target, commandLine.printer)) m_startupExitCode = 0;
    return false;
  }

  // 14. Shown maximised.
  m_mainFrame->showMaximized();

  // 15. The icon file beside the program, when it loads.
  const QString iconFile = app::TheSession().appDir + QStringLiteral("title.ico");
  if (QFileInfo::exists(iconFile)) {
    const QIcon icon(iconFile);
    if (!icon.availableSizes().isEmpty()) m_mainFrame->setWindowIcon(icon);
  }

  // 16. Message boxes carry the company name from here on.
  app::SetApplicationTitle(IniString(app::TheSession().language, "Company"));

  // The first document stores its band type and field in the registry
  // store; when that failed (another program holds its lock, say) the
  // program goes on with what it has and says so.
  if (const std::string& why = RegistryStoreInstance().LastError(); !why.empty())
    app::MessageBox(m_mainFrame.get(),
                    QCoreApplication::translate("CProgramApp", "The settings could not be stored.") +
                        QStringLiteral("\n\n") + QString::fromStdString(why),
                    app::ApplicationTitle(), QMessageBox::Ok, QMessageBox::Warning);

  // 17-19. Menu adjustments for the whole run.
  const bool showLanguage = std::atoi(app::TheSession().iniFile.GetString("Setup", "ShowLang", "").c_str()) != 0;
  m_mainFrame->AdjustMenus(IniString(app::TheSession().language, "About Title"), showLanguage, app::TheSession().loginType != 0);
  return true;
}

CProgramApp::CommandLine CProgramApp::ParseCommandLine(const QStringList& args) {
  CommandLine line;
  bool printTo = false;
  int extras = 0;  // printer, driver, port after /pt
  for (const QString& arg : args) {
    const bool dash = arg.startsWith(QLatin1Char('-')) && arg.size() > 1;
    const bool slashSwitch = arg.compare(QStringLiteral("/p"), Qt::CaseInsensitive) == 0 ||
                             arg.compare(QStringLiteral("/pt"), Qt::CaseInsensitive) == 0;
    if (dash || slashSwitch) {
      const QString name = arg.mid(1).toLower();
      if (name == QStringLiteral("p")) {
        line.command = CommandLine::FilePrint;
      } else if (name == QStringLiteral("pt")) {
        line.command = CommandLine::FilePrintTo;
        printTo = true;
      }
      continue;
    }
    if (line.file.isEmpty()) {
      line.file = arg;
    } else if (printTo && extras < 3) {
      if (extras == 0) line.printer = arg;
      ++extras;
    }
  }
  if (line.command == CommandLine::FileNew && !line.file.isEmpty()) line.command = CommandLine::FileOpen;
  return line;
}

int CProgramApp::Run() {
  const int code = QApplication::exec();
  ExitInstance();
  return code;
}

int CProgramApp::ExitInstance() {
  // The login type is kept only once it was read: an early failure must not
  // overwrite the stored choice.
  if (m_profileRead) RegistryStoreInstance().SetDword(vl614::kProfileDataKey, "Power", static_cast<std::uint32_t>(app::TheSession().loginType));
  m_mainFrame.reset();
  if (m_qtTranslatorInstalled) {
    QCoreApplication::removeTranslator(&m_qtTranslator);
    m_qtTranslatorInstalled = false;
  }
  report::ReleaseSharedPrinter();
  if (m_translatorInstalled) {
    QCoreApplication::removeTranslator(&m_translator);
    m_translatorInstalled = false;
  }
  if (m_qtTranslatorInstalled) {
    QCoreApplication::removeTranslator(&m_qtTranslator);
    m_qtTranslatorInstalled = false;
  }
  app::TheSession().iniFile.WriteBack();
  app::TheSession().iniFile.Clear();
  return 0;
}
