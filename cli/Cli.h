// Shared pieces of the vl614 command-line tool: the subcommands,
// option parsing, error reporting and the settings the tool reads.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Language.h"
#include "platform/ProgramDir.h"
#include "settings/IniFile.h"
#include "settings/RegistryStore.h"

namespace vl614::cli {

// Thrown by commands for any error; main() prints "vl614: <message>" on
// stderr (nothing when the message is empty: it was shown already) and
// exits with `exitCode`.
struct CliError {
  std::string message;
  int exitCode = 1;
};

// Options common to every command, taken out of the argument list first.
struct GlobalOptions {
  bool json = false;
  Language language = Language::English;  // --lang en|zh
  std::string iniPath;          // --ini PATH, else $VL614_INI, else the program's Program.ini
};

// The arguments of one command: flags ("--name" or "--name VALUE") and
// positionals, in order. Unknown flags are an error.
class Args {
 public:
  // `valued` lists flags that take a value, `plain` flags that do not.
  Args(const std::vector<std::string>& raw, const std::vector<std::string>& valued,
       const std::vector<std::string>& plain);
  bool Has(const std::string& flag) const;
  std::optional<std::string> Value(const std::string& flag) const;
  // Every value of a flag given more than once, in order.
  std::vector<std::string> Values(const std::string& flag) const;
  const std::vector<std::string>& Positionals() const { return m_positionals; }
  // Exactly n positionals, else the usage error of the command `name`.
  void ExpectPositionals(std::size_t n, std::string_view name) const;

 private:
  std::vector<std::pair<std::string, std::string>> m_flags;
  std::vector<std::string> m_positionals;
};

// One subcommand of the tool. The table of every command is in main.cpp;
// its usage line serves both --help and the usage errors.
struct Command {
  const char* name;
  const char* usage;    // one line, after "vl614 "
  const char* summary;  // one line
  int (*run)(const GlobalOptions&, const std::vector<std::string>&);
};

// Every command, in the order --help lists them.
std::span<const Command> Commands();

// The exit codes of the tool and what each means, in order.
struct ExitCodeInfo {
  int code;
  const char* meaning;
};
std::span<const ExitCodeInfo> ExitCodes();

// The options every command takes (before the command), as --help shows
// them: name, value ("" none) and meaning.
struct GlobalOption {
  const char* name;
  const char* value;
  const char* meaning;
};
std::span<const GlobalOption> GlobalOptionsList();

// The tool's manual page (roff) and its completion for `shell` ("bash" or
// "zsh"; "" for another), made from the tables above.
std::string ManualPage();
std::string CompletionScript(std::string_view shell);

// The usage error (exit 2) of the command `name`, with its usage line.
[[noreturn]] void UsageError(std::string_view name);

// The commands, one file each (cmd_<name>.cpp).
int RunBackups(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunDiff(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunDoctor(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunExport(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunImport(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunLabels(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunNew(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunPassword(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunPort(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunPrint(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunRead(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunResave(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunSet(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunShow(const GlobalOptions& opts, const std::vector<std::string>& raw);
int RunWrite(const GlobalOptions& opts, const std::vector<std::string>& raw);

// The settings file the tool reads ("AppName" for the registry key and the
// title, "Type1" for the title); an empty table when there is none.
// Warns on stderr (one line) when there is no settings file.
CIniFile& Settings(const GlobalOptions& opts);
// Where Settings() came from.
const SettingsLocation& SettingsSource(const GlobalOptions& opts);
// The per-user registry store.
RegistryStore& Registry();

// Helpers for output.
std::string JsonString(const std::string& utf8);
// Text safe to print on a terminal: valid UTF-8 stays, control bytes
// (C0, DEL, C1), NUL and bytes that are not UTF-8 (GBK, say) are shown
// escaped as \xHH. Used for every error message and for texts that come
// from files.
std::string Printable(const std::string& bytes);

}  // namespace vl614::cli
