// The tool's manual page and its bash and zsh completions (vl614 --man,
// vl614 --completion SHELL), made from the command table and the tables of
// exit codes and global options that --help prints, so that none of them
// can drift from the tool.
#include <string>
#include <vector>

#include "Cli.h"
#include "Version.h"
#include "platform/ManPage.h"

namespace vl614::cli {

namespace {

// An option a usage line names, with the word after it that stands for its
// value ("" when it takes none).
struct UsageOption {
  // The option as written, cut at a ']' that closes it inside the same word.
  std::string name;
  // The value word with brackets and trailing dots stripped, or "" when the next word does not
  // stand for a value.
  std::string value;
};

// Splits at spaces only, so runs of spaces give no empty words: "a  b" gives {"a", "b"}. Every
// word returned is non-empty, which OptionsOf relies on when it reads next[0].
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Drops every leading '[' and every trailing ']' or '.', so "P]..." becomes "P" and "[N]" becomes
// "N".
std::string StripBrackets(std::string word) {
  while (!word.empty() && word.front() == '[') word.erase(word.begin());
  while (!word.empty() && (word.back() == ']' || word.back() == '.')) word.pop_back();
  return word;
}

// "[--port P]... [--verify] --pdf OUT.pdf" gives --port P, --verify, --pdf OUT.pdf.
std::vector<UsageOption> OptionsOf(const std::string& usage) {
  std::vector<UsageOption> options;
  const std::vector<std::string> words = Words(usage);
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    while (!word.empty() && word.front() == '[') word.erase(word.begin());
    // rfind at position 0 tests for the "--" prefix.
    if (word.rfind("--", 0) != 0) continue;
    const std::size_t close = word.find(']');
    // A ']' inside the word closes the option there, as in "--verify]", and the option then takes
    // no value.
    UsageOption o{close == std::string::npos ? word : word.substr(0, close), ""};
    if (close == std::string::npos && i + 1 < words.size()) {
      const std::string& next = words[i + 1];
      // The next word is the value unless it opens another optional part, another option or an
      // alternative. "[--port P]..." gives --port with value P.
      if (next[0] != '[' && next[0] != '-' && next[0] != '|') o.value = StripBrackets(next);
    }
    bool known = false;
    // An option named twice in one usage line keeps its first value word.
    for (const UsageOption& seen : options) known = known || seen.name == o.name;
    if (!known) options.push_back(o);
  }
  return options;
}

// The words a usage line offers as its first argument ("query|change|save").
std::vector<std::string> FirstArgumentChoicesOf(const std::string& usage) {
  const std::vector<std::string> words = Words(usage);
  // words[0] is the command name, since usage lines come after "vl614 ". Only a second word
  // containing '|' can be a choice list.
  if (words.size() < 2 || words[1].find('|') == std::string::npos) return {};
  std::vector<std::string> choices;
  std::string choice;
  // The appended '|' flushes the last choice, so "query|change|save" gives three choices. Any
  // character outside a-z rejects the whole word.
  for (const char c : words[1] + "|") {
    if (c == '|') {
      choices.push_back(choice);
      choice.clear();
    } else if (c >= 'a' && c <= 'z') {
      choice += c;
    } else {
      return {};  // a file name pattern such as OUT.dat|OUT-DIR
    }
  }
  return choices;
}

// What a value word stands for.
enum class ValueKind { None, Choices, Port, Folder, File };

// The tests run in order. A '|' means choices. "P" or a COM prefix means a port. A DIR ending, as
// in OUT-DIR, means a folder. N, DIGITS and ADMIN take a value with nothing to complete. Any other
// word, such as OUT.pdf, means a file.
ValueKind KindOf(const std::string& value) {
  if (value.empty()) return ValueKind::None;
  if (value.find('|') != std::string::npos) return ValueKind::Choices;
  if (value == "P" || value.rfind("COM", 0) == 0) return ValueKind::Port;
  if (value.size() >= 3 && value.compare(value.size() - 3, 3, "DIR") == 0) return ValueKind::Folder;
  if (value == "N" || value == "DIGITS" || value == "ADMIN") return ValueKind::None;
  return ValueKind::File;
}

std::string Joined(const std::vector<std::string>& words, char separator = ' ') {
  std::string out;
  // The separator goes only between words, never before the first.
  for (const std::string& w : words) out += (out.empty() ? "" : std::string(1, separator)) + w;
  return out;
}

// "en|zh" gives "en zh", the space-separated form that compgen -W and zsh's (...) action take.
std::string ChoicesOf(const std::string& value) {
  std::string out = value;
  for (char& c : out)
    if (c == '|') c = ' ';
  return out;
}

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const Command& c : Commands()) names.push_back(c.name);
  return names;
}

// Every option of the tool with its value word, global options first.
std::vector<UsageOption> AllOptions() {
  std::vector<UsageOption> all;
  for (const GlobalOption& g : GlobalOptionsList()) all.push_back({g.name, g.value});
  for (const Command& c : Commands())
    for (const UsageOption& o : OptionsOf(c.usage)) {
      bool known = false;
      for (const UsageOption& seen : all) known = known || seen.name == o.name;
      if (!known) all.push_back(o);
    }
  return all;
}

// The serial ports a user may name: COM1-COM16 and the devices present.
constexpr const char* kPortNames =
    "COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8 COM9 COM10 COM11 COM12 COM13 COM14 COM15 COM16";

std::string BashCompletion() {
  // The generated function takes the first word that is not an option as the command, skipping the
  // value after --lang or --ini. It completes option values by the previous word. It offers
  // command names while no command has been seen, and the command's own options and files after
  // that.
  std::string s =
      "# bash completion of vl614 (made by vl614 --completion bash)\n"
      "_vl614_ports() {\n"
      "  local p\n"
      "  COMPREPLY=($(compgen -W \"" + std::string(kPortNames) + "\" -- \"$1\"))\n"
      "  for p in /dev/serial/by-id/* /dev/ttyUSB* /dev/ttyACM*; do\n"
      "    [[ -e $p && $p == \"$1\"* ]] && COMPREPLY+=(\"$p\")\n"
      "  done\n"
      "}\n"
      "_vl614() {\n"
      "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} cmd= i\n"
      "  COMPREPLY=()\n"
      "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
      "    case ${COMP_WORDS[i]} in\n"
      "      --lang | --ini) ((i++)) ;;\n"
      "      -*) ;;\n"
      "      *) cmd=${COMP_WORDS[i]}; break ;;\n"
      "    esac\n"
      "  done\n"
      "  case $prev in\n";
  for (const UsageOption& o : AllOptions()) {
    switch (KindOf(o.value)) {
      case ValueKind::None:
        // A value with nothing to complete returns with no reply, so the shell offers nothing. An
        // option without a value word gets no case and falls through to the command completions.
        if (!o.value.empty()) s += "    " + o.name + ") return ;;\n";
        break;
      case ValueKind::Choices:
        s += "    " + o.name + ") COMPREPLY=($(compgen -W \"" + ChoicesOf(o.value) + "\" -- \"$cur\")); return ;;\n";
        break;
      case ValueKind::Port: s += "    " + o.name + ") _vl614_ports \"$cur\"; return ;;\n"; break;
      case ValueKind::Folder:
        s += "    " + o.name + ") compopt -o filenames; COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n";
        break;
      case ValueKind::File:
        s += "    " + o.name + ") compopt -o filenames; COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n";
        break;
    }
  }
  // Global options join the command names as the first words offered.
  std::string globals;
  for (const GlobalOption& g : GlobalOptionsList()) globals += std::string(" ") + g.name;
  s += "  esac\n"
       "  if [[ -z $cmd ]]; then\n"
       "    COMPREPLY=($(compgen -W \"" + Joined(CommandNames()) + globals + " --version --help\" -- \"$cur\"))\n"
       "    return\n"
       "  fi\n"
       "  local options= first=\n"
       "  case $cmd in\n";
  for (const Command& c : Commands()) {
    std::vector<std::string> names;
    for (const UsageOption& o : OptionsOf(c.usage)) names.push_back(o.name);
    names.push_back("--help");
    // Each command offers its usage-line options plus --help. Its first-argument choices are
    // offered only in the word right after the command.
    s += "    " + std::string(c.name) + ") options=\"" + Joined(names) + "\"";
    const std::vector<std::string> first = FirstArgumentChoicesOf(c.usage);
    if (!first.empty()) s += "; first=\"" + Joined(first) + "\"";
    s += " ;;\n";
  }
  s += "  esac\n"
       "  if [[ $cur == -* ]]; then\n"
       "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
       "  elif [[ -n $first && ${COMP_WORDS[COMP_CWORD-1]} == \"$cmd\" ]]; then\n"
       "    COMPREPLY=($(compgen -W \"$first\" -- \"$cur\"))\n"
       "  else\n"
       "    compopt -o filenames 2>/dev/null\n"
       "    COMPREPLY=($(compgen -f -- \"$cur\"))\n"
       "  fi\n"
       "}\n"
       "complete -F _vl614 vl614\n";
  return s;
}

// Text inside a zsh _arguments or _describe word: no colons or brackets
// unescaped, no single quotes.
std::string ZshWord(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // Colons, brackets and backslashes would be read as _arguments syntax, so each gets a
    // backslash. A single quote would end the quoted word, so it becomes '\'' (close, escaped
    // quote, reopen): "it's" gives "it'\''s".
    if (c == ':' || c == '[' || c == ']' || c == '\\') out += '\\';
    if (c == '\'') {
      out += "'\\''";
      continue;
    }
    out += c;
  }
  return out;
}

std::string ZshAction(const UsageOption& o) {
  switch (KindOf(o.value)) {
    // This is the ':message:action' suffix of an _arguments spec. A value word with nothing to
    // complete gets a single-space action, which shows the message and lists no completions.
    case ValueKind::None: return o.value.empty() ? "" : ":" + ZshWord(o.value) + ": ";
    case ValueKind::Choices: return ":" + ZshWord(o.value) + ":(" + ChoicesOf(o.value) + ")";
    case ValueKind::Port: return ":port:_vl614_ports";
    case ValueKind::Folder: return ":folder:_files -/";
    case ValueKind::File: return ":file:_files";
  }
  // Reached only for a value outside the enumeration, which KindOf never returns.
  return "";
}

std::string ZshCompletion() {
  std::string s =
      "#compdef vl614\n"
      "# zsh completion of vl614 (made by vl614 --completion zsh)\n"
      "_vl614_ports() {\n"
      "  local -a ports\n"
      "  ports=(" + std::string(kPortNames) + " /dev/serial/by-id/*(N) /dev/ttyUSB*(N) /dev/ttyACM*(N))\n"
      "  compadd -a ports\n"
      "}\n"
      "_vl614() {\n"
      "  local curcontext=$curcontext state line\n"
      "  local -a commands\n"
      "  commands=(\n";
  // Each command is written as name:summary, the form _describe lists.
  for (const Command& c : Commands()) s += "    '" + ZshWord(c.name) + ":" + ZshWord(c.summary) + "'\n";
  s += "  )\n"
       "  _arguments -C \\\n";
  for (const GlobalOption& g : GlobalOptionsList())
    s += "    '" + std::string(g.name) + "[" + ZshWord(g.meaning) + "]" + ZshAction({g.name, g.value}) + "' \\\n";
  s += "    '--version[show the version]' '--help[show the commands]' \\\n"
       "    '1:command:->command' '*::argument:->argument'\n"
       "  case $state in\n"
       "    command) _describe -t commands 'vl614 command' commands ;;\n"
       "    argument)\n"
       "      case $words[1] in\n";
  // The '*::argument' spec makes words start at the command, so $words[1] selects the case. Each
  // option gets a '*' prefix so it may be given more than once.
  for (const Command& c : Commands()) {
    s += "        " + std::string(c.name) + ") _arguments";
    for (const UsageOption& o : OptionsOf(c.usage)) s += " '*" + o.name + ZshAction(o) + "'";
    const std::vector<std::string> first = FirstArgumentChoicesOf(c.usage);
    if (!first.empty()) s += " '1:operation:(" + Joined(first) + ")'";
    s += " '*:file:_files' ;;\n";
  }
  s += "      esac ;;\n"
       "  esac\n"
       "}\n"
       "_vl614 \"$@\"\n";
  return s;
}

}  // namespace

std::string ManualPage() {
  ManPageSource page;
  page.name = "vl614";
  page.summary = "program the VL_614 handheld FM radio from the command line";
  page.version = std::string("vl614 ") + kVersion;
  std::string options;
  for (const GlobalOption& g : GlobalOptionsList())
    options += std::string(" [") + g.name + (*g.value ? std::string(" ") + g.value : std::string()) + "]";
  page.synopsis = {"vl614" + options + " COMMAND ...", "vl614 COMMAND --help", "vl614 --version"};
  page.description =
      "vl614 reads, writes and edits the 1024-byte memory image of the VL_614 radio: documents (.dat files) "
      "are shown, compared, exported and imported as CSV channel lists, changed as the desktop program "
      "VARNO changes them, and moved to and from one radio or several over a serial programming cable.";
  ManSection opts{"OPTIONS", "These come before the command.", {}};
  for (const GlobalOption& g : GlobalOptionsList())
    opts.items.emplace_back(std::string(g.name) + (*g.value ? std::string(" ") + g.value : std::string()), g.meaning);
  ManSection commands{"COMMANDS", "", {}};
  for (const Command& c : Commands()) commands.items.emplace_back(std::string("vl614 ") + c.usage, c.summary);
  ManSection ports{"PORTS",
                   "--port takes a device (/dev/ttyUSB0, a name in /dev/serial/by-id) or a port name COM1 to COM16. "
                   "Port n is the device named by key COM<n> of section [Ports] in Program.ini, else "
                   "/dev/ttyUSB<n-1>. A port another program has open, or whose lock file names a running "
                   "program, is refused as busy; the tool takes such a lock file itself while it uses the port. "
                   "The user needs to be in the group that owns the device (usually dialout).",
                   {}};
  ManSection exits{"EXIT STATUS", "", {}};
  for (const ExitCodeInfo& e : ExitCodes()) exits.items.emplace_back(std::to_string(e.code), e.meaning);
  ManSection environment{"ENVIRONMENT", "", {
      {"VL614_INI", "the settings file to read (as --ini)"},
      {"VL614_LOCK_DIR", "the folder of the serial ports' lock files, instead of /run/lock"},
      {"XDG_CONFIG_HOME", "where each user's copy of the settings lives (default ~/.config)"},
      {"XDG_DATA_HOME", "where the desktop program keeps radio backups (default ~/.local/share)"},
  }};
  ManSection files{"FILES", "", {
      {"Program.ini", "the settings beside the program, when that folder can be written"},
      {"$XDG_CONFIG_HOME/vl614/Program.ini", "the user's settings when the program is installed"},
      {"/etc/vl614/Program.ini", "the default settings of an installed program"},
      {"/run/lock/LCK..NAME", "the lock file of a serial port in use"},
      {"$XDG_DATA_HOME/vl614/backups", "the radio backups of the desktop program"},
  }};
  // Sections appear in this order, with SEE ALSO last.
  page.sections = {opts, commands, ports, exits, environment, files,
                   {"SEE ALSO", "VARNO(1)", {}}};
  // WriteManPage renders the assembled sections as roff.
  return WriteManPage(page);
}

// Any shell other than bash or zsh gives an empty text, leaving the caller to report it.
std::string CompletionScript(std::string_view shell) {
  if (shell == "bash") return BashCompletion();
  if (shell == "zsh") return ZshCompletion();
  return "";
}

}  // namespace vl614::cli
