// vl614: the command-line face of the core. One file per subcommand.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

#include "Cli.h"
#include "Version.h"
#include "link/SerialPort.h"

using namespace vl614::cli;

namespace vl614::cli {

namespace {
// Name, usage line, summary and handler for each command. main dispatches on an exact match of the
// first remaining argument, Usage lists the entries in this order, and UsageError looks up usage
// lines here.
const Command kCommands[] = {
    {"backups", "backups [--dir DIR] [--json]",
     "list the backups write keeps (default folder $XDG_DATA_HOME/vl614/backups), newest first: time, port, band, "
     "channels in use, ID code; 'vl614 write BACKUP.dat' restores one",
     RunBackups},
    {"diff", "diff A.dat B.dat [--json]",
     "list every difference between two documents (exit 0 equal, 1 different, 2 error)", RunDiff},
    {"doctor", "doctor [--port P] [--probe] [--json]",
     "check the cable set-up: serial devices, permissions, busy ports; --probe wakes the radio", RunDoctor},
    {"export", "export FILE.dat [--csv OUT] [--format vl614|chirp]",
     "write the channel table as CSV, this program's or the multi-radio layout (to stdout without --csv)",
     RunExport},
    {"import", "import FILE.dat CSV [--skip-bad]",
     "type a CSV channel table (this program's or the multi-radio layout) into a document and save it",
     RunImport},
    {"labels", "labels FILE.dat [N=TEXT]... [--json]",
     "show the channel labels, or set them (N=TEXT, N 1-16; N= clears) and save", RunLabels},
    {"new", "new FILE [--password DIGITS] [--band LOW-HIGH] [--channels SET]",
     "write a new document with the factory settings, on a band (any Product Information offers, or custom "
     "edges), or made from a channel set (built-in, or in $XDG_DATA_HOME/vl614/channel-sets)",
     RunNew},
    {"password", "password query|change|save [--port P] [--password ADMIN] [--new DIGITS] [DOC.dat]",
     "query or change the radio's user password, or save it into a document", RunPassword},
    {"port", "port [--set N|PATH] [--device]",
     "show (or store) the default serial port and its device: a number for COM1-COM16, or a device path "
     "such as /dev/serial/by-id/... (it wins over the number until a number is stored)",
     RunPort},
    {"print", "print FILE.dat [--card] --pdf OUT.pdf [--paper a4|letter]",
     "write the printed report (features and channels), or the one-page channel card, as a PDF; --lang picks "
     "its language",
     RunPrint},
    {"read", "read [--port P]... [--ports COM1-COM8] [--admin] [--password DIGITS] [--retries N] OUT.dat|OUT-DIR",
     "read the radio's memory into a document (rows 62-63 kept); several radios into OUT-DIR/<port>.dat",
     RunRead},
    {"resave", "resave IN.dat OUT.dat", "open and save a file as the application does (normalise it)", RunResave},
    {"set", "set FILE.dat KEY=VALUE...",
     "change optional features, scan settings and the band (band=LOW-HIGH) as their dialogs do, and save", RunSet},
    {"show", "show FILE [--json]", "show band, channels, optional features and scan settings", RunShow},
    {"write",
     "write [--port P]... [--ports COM1-COM8] [--admin] [--password DIGITS] [--retries N] [--verify] "
     "[--backup DIR | --no-backup] [--force-band] [--id-code-from N | --id-codes FILE] IN.dat",
     "write a document into the radio, or into several radios at once (rows 0-61); each radio is read first and "
     "its memory kept as a backup (in $XDG_DATA_HOME/vl614/backups or --backup DIR), and a radio whose band is not "
     "the document's is not written (exit 10) unless --force-band; --no-backup skips the backup and with it the "
     "band check",
     RunWrite},
};
// Listed by Usage under "Exit codes". These entries describe the numbers; commands and CliError
// are what actually return them.
const ExitCodeInfo kExitCodes[] = {
    {0, "done"},
    {1, "error"},
    {2, "usage"},
    {3, "port"},
    {4, "no answer"},
    {5, "password"},
    {6, "broken exchange"},
    {7, "cancelled"},
    {8, "verify mismatch"},
    {9, "several radios and not every one took the whole image"},
    {10, "the radio's band is not the document's, nothing written (several radios: every radio not written was for another band)"},
    {11, "written, but the read-back failed"},
};

// An empty value string marks an option that takes no value; Usage then prints only the name.
const GlobalOption kGlobalOptions[] = {
    {"--json", "", "machine-readable output where a command has it"},
    {"--lang", "en|zh", "the language of messages and reports"},
    {"--ini", "PATH", "the settings file to read instead of Program.ini"},
};
}  // namespace

// Read-only views of the static tables, valid for the whole run.
std::span<const Command> Commands() { return kCommands; }
std::span<const ExitCodeInfo> ExitCodes() { return kExitCodes; }
std::span<const GlobalOption> GlobalOptionsList() { return kGlobalOptions; }

// Always throws with exit code 2. The message is the command's usage line when the name is in the
// table, otherwise just the given name.
void UsageError(std::string_view name) {
  for (const auto& c : kCommands)
    if (name == c.name) throw CliError{std::string("usage: vl614 ") + c.usage, 2};
  throw CliError{"usage: vl614 " + std::string(name), 2};
}

// Splits raw arguments into flags and positionals. Only an argument starting with "--" and longer
// than two characters is an option, so "--" alone and "-x" become positionals. A valued option
// takes the text after '=' or the next argument. A plain option written with '=' is rejected as
// unknown, like any name in neither list.
Args::Args(const std::vector<std::string>& raw, const std::vector<std::string>& valued,
           const std::vector<std::string>& plain) {
  auto in = [](const std::vector<std::string>& v, const std::string& s) {
    for (const auto& x : v)
      if (x == s) return true;
    return false;
  };
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const std::string& a = raw[i];
    // "--backup=DIR" splits into name "--backup" and value "DIR". Only the first '=' splits, so
    // later ones stay in the value.
    if (a.size() > 2 && a.rfind("--", 0) == 0) {
      std::string name = a, value;
      auto eq = a.find('=');
      bool hasInline = eq != std::string::npos;
      if (hasInline) {
        name = a.substr(0, eq);
        value = a.substr(eq + 1);
      }
      if (in(valued, name)) {
        if (!hasInline) {
          if (i + 1 >= raw.size()) throw CliError{"option " + name + " needs a value", 2};
          // The next argument is consumed whole, so a value that looks like an option is still
          // taken as the value.
          value = raw[++i];
        }
        // Repeated flags are all kept in order, which lets Value and Values choose between them.
        m_flags.emplace_back(name, value);
      } else if (in(plain, name) && !hasInline) {
        m_flags.emplace_back(name, "");
      } else {
        throw CliError{"unknown option " + a, 2};
      }
    } else {
      m_positionals.push_back(a);
    }
  }
}

// True if the flag appeared at least once, valued or not.
bool Args::Has(const std::string& flag) const {
  for (const auto& f : m_flags)
    if (f.first == flag) return true;
  return false;
}

// The last occurrence wins: "--backup A --backup B" gives B. Returns nullopt when the flag is
// absent, and "" for an empty inline value such as "--backup=".
std::optional<std::string> Args::Value(const std::string& flag) const {
  std::optional<std::string> v;
  for (const auto& f : m_flags)
    if (f.first == flag) v = f.second;
  return v;
}

// Every value of a repeatable flag, in command-line order; empty when the flag is absent.
std::vector<std::string> Args::Values(const std::string& flag) const {
  std::vector<std::string> v;
  for (const auto& f : m_flags)
    if (f.first == flag) v.push_back(f.second);
  return v;
}

// The count must match exactly. Too few or too many both end in UsageError.
void Args::ExpectPositionals(std::size_t n, std::string_view name) const {
  if (m_positionals.size() != n) UsageError(name);
}

// Function-local static: built on first use and shared by every caller for the rest of the run.
RegistryStore& Registry() {
  static RegistryStore store;
  return store;
}

namespace {
SettingsLocation& SettingsPlace() {
  static SettingsLocation place;
  return place;
}
}  // namespace

// Loaded only once. The first caller's opts decide the path, and later calls return the same
// object whatever opts they pass. The path comes from --ini first, then the VL614_INI environment
// variable, then the default settings search.
CIniFile& Settings(const GlobalOptions& opts) {
  static std::unique_ptr<CIniFile> ini;
  if (!ini) {
    ini = std::make_unique<CIniFile>(4);
    SettingsLocation& place = SettingsPlace();
    std::string path = opts.iniPath;
    if (path.empty()) {
      if (const char* env = std::getenv("VL614_INI")) path = env;
    }
    if (path.empty()) {
      // The same file the desktop program uses (beside the programs, or the
      // user's own copy of it).
      place = LocateSettings(DefaultSettingsSearch(), /*makeUserCopy=*/false);
    } else {
      // With an explicit path, both the file and its defaults point at it. A missing or
      // non-regular path leaves a note, and built-in defaults are used.
      place.file = place.defaults = path;
      std::error_code ec;
      place.exists = std::filesystem::is_regular_file(path, ec);
      if (!place.exists) place.note = "no settings file " + path;
    }
    // Warnings go to stderr and never stop the command.
    if (!place.note.empty())
      std::fprintf(stderr, "vl614: warning: %s (built-in defaults are used)\n", place.note.c_str());
    // The tool only reads the settings: never create or rewrite the file.
    if (place.exists && ::access(place.file.c_str(), R_OK) == 0 &&
        !ini->LoadFile(place.file.string(), /*writeBackOnClose=*/false, /*ignoreCase=*/true) &&
        !ini->LoadError().empty())
      std::fprintf(stderr, "vl614: warning: %s (built-in defaults are used)\n", ini->LoadError().c_str());
  }
  return *ini;
}

// Calls Settings first so the location is filled in before it is returned.
const SettingsLocation& SettingsSource(const GlobalOptions& opts) {
  Settings(opts);
  return SettingsPlace();
}

namespace {
// Writes one byte as \x followed by two uppercase hex digits, e.g. 0x1B becomes \x1B.
void AppendHex(std::string& out, unsigned char c) {
  static const char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out += kHex[c >> 4];
  out += kHex[c & 0x0F];
}
}  // namespace

// Walks the text by UTF-8 sequence. A byte where Utf8SequenceLength gives 0, a C0 control or DEL
// is escaped alone. A two-byte C1 control has both bytes escaped, and any other sequence is copied
// whole. For example, ESC followed by "[31m" comes out as \x1B[31m, with nothing reaching the
// terminal as a control.
std::string Printable(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t len = Utf8SequenceLength(s, i);
    if (len == 0 || c < 0x20 || c == 0x7F) {
      AppendHex(out, c);
      ++i;
    } else if (len == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
      // U+0080-U+009F: C1 controls (U+009B starts an escape sequence on some
      // terminals).
      AppendHex(out, c);
      AppendHex(out, static_cast<unsigned char>(s[i + 1]));
      i += 2;
    } else {
      out.append(s, i, len);
      i += len;
    }
  }
  return out;
}

std::string JsonString(const std::string& s) {
  std::string out = "\"";
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          out += b;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

}  // namespace vl614::cli

// Builds the global synopsis from the options table, e.g. " [--json] [--lang en|zh] [--ini PATH]".
// It then prints each command and finally the exit codes.
static void Usage(std::FILE* out) {
  std::string options;
  for (const auto& o : GlobalOptionsList())
    options += std::string(" [") + o.name + (*o.value ? std::string(" ") + o.value : std::string()) + "]";
  std::fprintf(out, "usage: vl614%s COMMAND ...\n"
                    "       vl614 --version\n\ncommands:\n",
               options.c_str());
  for (const auto& c : Commands()) std::fprintf(out, "  vl614 %s\n      %s\n", c.usage, c.summary);
  // "Exit codes: 0 done; 1 error; ..." in lines of at most about 100 characters.
  std::string line = "\nExit codes:";
  const auto codes = ExitCodes();
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const std::string item = std::to_string(codes[i].code) + " " + codes[i].meaning + (i + 1 < codes.size() ? ";" : ".");
    // Length of the current last line, counted after the last newline; for the first item it is
    // the 11 characters of "Exit codes:". An item starts a new line when a space plus the item
    // would take that line past 100 characters.
    const std::size_t lineLength = line.size() - line.rfind('\n') - 1;
    line += lineLength + 1 + item.size() > 100 ? "\n" + item : " " + item;
  }
  std::fprintf(out, "%s\n", line.c_str());
  std::fprintf(out, "\n'vl614 COMMAND --help' shows one command.\n");
}

// Ctrl+C outside a transfer, kill and a closed terminal end the tool at
// once, after the open serial ports are put back. (During a transfer Ctrl+C
// cancels it instead.)
int main(int argc, char** argv) {
  // Installed first, before any argument is parsed or any command runs.
  vl614::link::InstallPortRestoringSignalHandlers();
  std::vector<std::string> args(argv + 1, argv + argc);
  GlobalOptions opts;
  std::vector<std::string> rest;
  try {
    // Global options are removed wherever they appear, even after the command name, so commands
    // never see them. A later occurrence overwrites an earlier one.
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string& a = args[i];
      if (a == "--json") {
        opts.json = true;
      } else if (a == "--lang" || a.rfind("--lang=", 0) == 0) {
        // "--lang" as the last argument gives an empty value, which falls through to the error
        // below. "--lang=zh" takes the text after the seven-character prefix.
        std::string v = a == "--lang" ? (i + 1 < args.size() ? args[++i] : "") : a.substr(7);
        if (v == "en") opts.language = vl614::Language::English;
        else if (v == "zh") opts.language = vl614::Language::Chinese;
        else throw CliError{"--lang takes en or zh", 2};
      } else if (a == "--ini" || a.rfind("--ini=", 0) == 0) {
        // "--ini" needs a following argument. "--ini=" gives an empty path, which Settings treats
        // as not given.
        if (a == "--ini" && i + 1 >= args.size()) throw CliError{"option --ini needs a value", 2};
        opts.iniPath = a == "--ini" ? args[++i] : a.substr(6);
      } else {
        rest.push_back(a);
      }
    }
    // Made at build time for the package: the manual page and the shell
    // completions, from the tables --help shows.
    // A page cut short (a full disk) must not pass for a whole one.
    auto print = [](const std::string& text) {
      // If either the write or the flush fails, the result is exit code 1 with the system error
      // text.
      if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0)
        throw CliError{std::string("cannot write the output: ") + std::strerror(errno), 1};
      return 0;
    };
    // These special arguments count only as the first argument left after the global options.
    if (!rest.empty() && rest[0] == "--man") return print(ManualPage());
    if (!rest.empty() && rest[0] == "--completion") {
      // Exactly one shell name must follow. Any other count, or a name CompletionScript returns
      // nothing for, is a usage error.
      const std::string script = rest.size() == 2 ? CompletionScript(rest[1]) : std::string();
      if (script.empty()) throw CliError{"--completion takes bash or zsh", 2};
      return print(script);
    }
    if (!rest.empty() && rest[0] == "--version") {
      std::printf("vl614 %s\n", vl614::kVersion);
      return 0;
    }
    // With no arguments, usage goes to stderr with exit 2. An explicit help request prints to
    // stdout with exit 0.
    if (rest.empty() || rest[0] == "--help" || rest[0] == "-h" || rest[0] == "help") {
      Usage(rest.empty() ? stderr : stdout);
      return rest.empty() ? 2 : 0;
    }
    for (const auto& c : Commands()) {
      if (rest[0] == c.name) {
        std::vector<std::string> cmdArgs(rest.begin() + 1, rest.end());
        // --help or -h anywhere among the command's arguments prints that command's usage instead
        // of running it, even when it stands where another option's value would go.
        for (const auto& a : cmdArgs) {
          if (a == "--help" || a == "-h") {
            std::printf("usage: vl614 %s\n  %s\n", c.usage, c.summary);
            return 0;
          }
        }
        // The command's own return value becomes the process exit code.
        return c.run(opts, cmdArgs);
      }
    }
    throw CliError{"unknown command '" + rest[0] + "' (see vl614 --help)", 2};
  } catch (const CliError& e) {
    // CliError carries its own exit code, and an empty message exits without output. Messages pass
    // through Printable so text taken from files cannot reach the terminal as control sequences.
    if (!e.message.empty()) std::fprintf(stderr, "vl614: %s\n", Printable(e.message).c_str());
    return e.exitCode;
  } catch (const std::exception& e) {
    // Any other standard exception ends the run with exit code 1.
    std::fprintf(stderr, "vl614: %s\n", Printable(e.what()).c_str());
    return 1;
  }
}
