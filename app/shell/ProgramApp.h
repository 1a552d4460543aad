// The application object: start-up in its fixed order, the message loop and
// the steps at exit.
#pragma once
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>
#include <string>

class CMainFrame;

class CProgramApp {
 public:
  CProgramApp();
  ~CProgramApp();

  // Runs start-up. `args` are the command-line arguments after the program
  // name; `appDir` the folder of the running program (empty: the folder of
  // the executable). The settings file is found from that folder. False
  // when start-up ended early; ExitInstance() must still run. A signal that
  // ends the program (SIGTERM, SIGHUP, SIGINT) first puts back every open
  // serial port, from the first step on.
  bool InitInstance(const QStringList& args, const QString& appDir = QString());
  // The steps at exit: login type into the profile, windows gone, settings
  // written back when changed.
  int ExitInstance();
  // The message loop, then ExitInstance().
  int Run();

  CMainFrame* MainFrame() const { return m_mainFrame.get(); }

  // The command line as the program reads it: a document file to open and
  // the print switches "/p FILE" (also "-p") and "/pt FILE PRINTER" (the
  // driver and port that may follow are taken and ignored). Other switches
  // (starting with '-') are ignored; a path starting with '/' is a file.
  struct CommandLine {
    enum Command { FileNew, FileOpen, FilePrint, FilePrintTo } command = FileNew;
    QString file;
    QString printer;
  };
  static CommandLine ParseCommandLine(const QStringList& args);

  // The exit code when start-up ended early: 0 after a print switch printed
  // its document, else 1.
  int StartupExitCode() const { return m_startupExitCode; }

  // The language file of a language name in `folder` ("<name>.qm", any letter
  // case); empty when there is none.
  static QString FindLanguageFile(const QString& folder, const QString& language);
  // Qt's own Chinese translations (qtbase_zh_CN.qm) in `folder`; empty when
  // they are not installed there.
  static QString QtChineseFile(const QString& folder);
  // Whether Qt's own texts are shown translated now.
  bool QtTextsTranslated() const { return m_qtTranslatorInstalled; }

 private:
  QTranslator m_translator;
  bool m_translatorInstalled = false;
  // Qt's own texts (file and print dialogs, standard buttons) in Chinese.
  QTranslator m_qtTranslator;
  bool m_qtTranslatorInstalled = false;
  bool m_profileRead = false;
  int m_startupExitCode = 1;
  std::unique_ptr<CMainFrame> m_mainFrame;
};
