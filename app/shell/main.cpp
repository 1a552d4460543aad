// VARNO: the channel-programming application of the VL_614 radio.
#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include "Version.h"
#include "platform/ManPage.h"

#include "shell/ProgramApp.h"

namespace {

// The command line, as --help prints it and the manual page describes it.
const char* const kSynopsis[] = {"VARNO [FILE.dat]", "VARNO /p FILE.dat", "VARNO /pt FILE.dat PRINTER",
                                 "VARNO --version"};
// Shared by --help and the manual page, so the two never word the program differently.
const char* const kSummary = "Starts the VL_614 channel programmer, opening FILE.dat when given.";
struct Switch {
  const char* name;
  const char* meaning;
};
// The same list becomes both the --help lines and the OPTIONS section of the manual page.
const Switch kSwitches[] = {
    {"FILE.dat", "the document to open"},
    {"/p FILE.dat", "prints FILE.dat on the default printer and ends (also -p)"},
    {"/pt FILE.dat PRINTER", "prints FILE.dat on PRINTER and ends (also -pt)"},
    {"--version", "shows the version and ends"},
    {"--help", "shows this summary and ends (also -h)"},
};

void PrintUsage() {
  // The first synopsis line starts with "usage:" and the others with six spaces, the same width,
  // so all the commands line up.
  for (std::size_t i = 0; i < std::size(kSynopsis); ++i) std::printf("%s %s\n", i ? "      " : "usage:", kSynopsis[i]);
  std::printf("%s\n", kSummary);
  // Padding to 22 columns fits the longest name, "/pt FILE.dat PRINTER" (20 characters), so every
  // meaning starts in the same column.
  for (const Switch& s : kSwitches) std::printf("  %-22s %s\n", s.name, s.meaning);
}

// False when the page could not be written whole (a full disk).
bool PrintManualPage() {
  vl614::ManPageSource page;
  page.name = "VARNO";
  page.summary = "channel programmer of the VL_614 handheld FM radio";
  page.version = std::string("VARNO ") + vl614::kVersion;
  page.synopsis.assign(std::begin(kSynopsis), std::end(kSynopsis));
  page.description = std::string(kSummary) +
                     " The program edits the channel table, optional features, scan settings and band of the radio, "
                     "keeps them in .dat files (the radio's 1024-byte memory image) and reads and writes the radio "
                     "over a USB serial programming cable, in English or Chinese. It is also started as varno.";
  vl614::ManSection switches{"OPTIONS", "", {}};
  for (const Switch& s : kSwitches) switches.items.emplace_back(s.name, s.meaning);
  vl614::ManSection files{"FILES", "", {
      {"Program.ini", "the settings beside the program, when that folder can be written"},
      {"$XDG_CONFIG_HOME/vl614/Program.ini", "the user's settings when the program is installed (default ~/.config)"},
      {"/etc/vl614/Program.ini", "the default settings of an installed program"},
      {"$XDG_DATA_HOME/vl614/backups", "radio backups made before writing (default ~/.local/share)"},
      {"/run/lock/LCK..NAME", "the lock file of a serial port in use"},
  }};
  vl614::ManSection environment{"ENVIRONMENT", "", {
      {"XDG_CONFIG_HOME, XDG_DATA_HOME", "where the user's settings and backups live"},
      {"VL614_LOCK_DIR", "the folder of the serial ports' lock files, instead of /run/lock"},
      {"QT_QPA_PLATFORMTHEME, QT_STYLE_OVERRIDE", "the desktop theme and style the windows follow (a dark theme too)"},
  }};
  page.sections = {switches, files, environment, {"SEE ALSO", "vl614(1)", {}}};
  // fputs returns a negative value on error, and the explicit fflush makes a write error, such as
  // a full disk, show up in this result rather than going unseen at exit.
  return std::fputs(vl614::WriteManPage(page).c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before Qt starts, so they work without a display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("VARNO %s\n", vl614::kVersion);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      PrintUsage();
      return 0;
    }
    // The manual page, made at build time for the package.
    if (std::strcmp(argv[i], "--man") == 0) {
      if (PrintManualPage()) return 0;
      // perror adds the system's reason for the failed write.
      std::perror("VARNO: cannot write the manual page");
      return 1;
    }
  }
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("VARNO"));
  CProgramApp theApp;
  // mid(1) drops the program name; QApplication has already removed the Qt options it recognised
  // from this list.
  const QStringList args = QApplication::arguments().mid(1);
  if (!theApp.InitInstance(args)) {
    // ExitInstance has to run even after an early end; the exit code is 0 only when a print switch
    // printed its document.
    theApp.ExitInstance();
    return theApp.StartupExitCode();
  }
  // Run calls ExitInstance itself after the message loop.
  return theApp.Run();
}
