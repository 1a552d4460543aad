// The tool's manual page and shell completions say what --help says: every
// subcommand, its options and every exit code, and the port names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_support.h"

namespace fs = std::filesystem;
namespace test = vl614::test;

namespace {

// Holds what --help lists, with options[i] belonging to commands[i] and exitCodes kept as digit
// strings in the order they appear.
struct Usage {
  std::vector<std::string> commands;                 // in --help order
  std::vector<std::vector<std::string>> options;     // each command's --options
  std::vector<std::string> exitCodes;
};

// What `vl614 --help` lists: the subcommands with their options, and the
// exit codes.
Usage ParseHelp(const std::string& help) {
  Usage u;
  std::istringstream lines(help);
  std::string line;
  while (std::getline(lines, line)) {
    // Only lines that begin with two spaces and "vl614 " describe a subcommand, and the first word
    // after those 8 characters is its name.
    if (line.rfind("  vl614 ", 0) != 0) continue;
    std::istringstream words(line.substr(8));
    std::string name;
    words >> name;
    u.commands.push_back(name);
    std::vector<std::string> opts;
    // Scans the whole line for "--" followed by lowercase letters or hyphens, so "  vl614 export
    // FILE --csv OUT" yields "--csv". A bare "--" is skipped, and `at = end` resumes the search
    // after each match.
    for (std::size_t at = 0; (at = line.find("--", at)) != std::string::npos;) {
      std::size_t end = at + 2;
      while (end < line.size() && ((line[end] >= 'a' && line[end] <= 'z') || line[end] == '-')) ++end;
      if (end > at + 2) opts.push_back(line.substr(at, end - at));
      at = end;
    }
    u.options.push_back(opts);
  }
  // Takes the text from "Exit codes:" to the next blank line. If there is no blank line, substr
  // clamps the length and the rest of the help is taken.
  const std::size_t at = help.find("Exit codes:");
  if (at != std::string::npos) {
    // "Exit codes: 0 done; 1 error; ...": a number after ": ", "; " or a line end.
    const std::string codes = help.substr(at, help.find("\n\n", at) - at);
    for (std::size_t i = 1; i < codes.size(); ++i) {
      // A digit run starts a code only after a newline, ": " or "; ". So "Exit codes: 0 done; 1
      // error" yields "0" and "1", while the digits inside "COM16" do not.
      const bool start = codes[i - 1] == '\n' || (i >= 2 && codes[i - 1] == ' ' && (codes[i - 2] == ':' || codes[i - 2] == ';'));
      if (!start || codes[i] < '0' || codes[i] > '9') continue;
      std::size_t end = i;
      while (end < codes.size() && codes[end] >= '0' && codes[end] <= '9') ++end;
      // The number must be followed by a space, so a digit run at the very end of the section is
      // not counted.
      if (end < codes.size() && codes[end] == ' ') u.exitCodes.push_back(codes.substr(i, end - i));
      i = end;
    }
  }
  return u;
}

// Each test gets a fresh temporary directory and starts from the parsed --help output.
class CliManual : public ::testing::Test {
 protected:
  fs::path dir;
  Usage usage;
  void SetUp() override {
    // mkdtemp rewrites the XXXXXX in place, which is why the template is a writable array and not
    // a literal.
    char tmpl[] = "/tmp/vl614-manual-XXXXXX";
    dir = ::mkdtemp(tmpl);
    const test::CliResult help = test::RunCli(dir, "", "--help");
    ASSERT_EQ(help.code, 0) << help.err;
    usage = ParseHelp(help.out);
    // The minimums stop the parser from silently finding nothing: if the help format changes, the
    // tests fail here instead of passing over empty lists.
    ASSERT_GE(usage.commands.size(), 13u) << help.out;
    ASSERT_GE(usage.exitCodes.size(), 10u) << help.out;
  }
  void TearDown() override { fs::remove_all(dir); }

  // The words bash's completion of `vl614` offers for the command line
  // `words` (the last one being completed).
  std::set<std::string> BashOffers(const std::string& words) {
    // Needs completion.bash already written to `dir`. The script sets COMP_WORDS and makes
    // COMP_CWORD index its last word, calls _vl614, and prints COMPREPLY one word per line.
    // Duplicate offers collapse in the returned set.
    const std::string script = (dir / "completion.bash").string();
    std::ofstream(dir / "ask.sh") << "source '" << script << "'\n"
                                  << "COMP_WORDS=(" << words << ")\n"
                                  << "COMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                                  << "_vl614\n"
                                  << "printf '%s\\n' \"${COMPREPLY[@]}\"\n";
    // --norc keeps the user's startup files out, and timeout bounds a script that hangs.
    const std::string cmd = "cd '" + dir.string() + "' && timeout 20 bash --norc ask.sh > offers.txt 2> offers.err";
    // This is EXPECT rather than ASSERT, so the offers are still read and the failing case is
    // still reported.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << test::Slurp(dir / "offers.err");
    std::set<std::string> offers;
    std::istringstream lines(test::Slurp(dir / "offers.txt"));
    for (std::string line; std::getline(lines, line);) offers.insert(line);
    return offers;
  }
};

TEST_F(CliManual, TheManualPageNamesEverySubcommandOptionAndExitCode) {
  const test::CliResult man = test::RunCli(dir, "", "--man");
  ASSERT_EQ(man.code, 0) << man.err;
  for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH COMMANDS", ".SH EXIT STATUS", ".SH ENVIRONMENT",
                              ".SH FILES"})
    EXPECT_NE(man.out.find(section), std::string::npos) << section;
  // The page as read: roff writes a hyphen as \-.
  std::string page = man.out;
  // Removes the backslash of each "\-" so that "\-\-csv" reads as "--csv". `at` is not advanced,
  // because the hyphen now sits at `at` and is not a backslash.
  for (std::size_t at = 0; (at = page.find("\\-", at)) != std::string::npos;) page.erase(at, 1);
  for (std::size_t i = 0; i < usage.commands.size(); ++i) {
    // Each subcommand must appear as a bold ".B vl614 NAME" line. Its options are searched
    // anywhere in the page.
    EXPECT_NE(page.find(".B vl614 " + usage.commands[i]), std::string::npos) << usage.commands[i];
    for (const std::string& option : usage.options[i])
      EXPECT_NE(page.find(option), std::string::npos) << usage.commands[i] << " " << option;
  }
  // Exit codes are searched in the raw page, each as a tagged paragraph like ".TP\n.B 0\n".
  for (const std::string& code : usage.exitCodes)
    EXPECT_NE(man.out.find(".TP\n.B " + code + "\n"), std::string::npos) << "exit code " << code;
  // groff reads it without a warning, where it is installed.
  std::ofstream(dir / "vl614.1") << man.out;
  // This step is skipped where groff is not on PATH. -ww enables all warnings and -z discards the
  // output, so any text in groff.err is a warning.
  if (std::system("command -v groff >/dev/null 2>&1") == 0) {
    const std::string cmd = "cd '" + dir.string() + "' && timeout 20 groff -man -ww -z vl614.1 2> groff.err";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(test::Slurp(dir / "groff.err"), "");
  }
}

TEST_F(CliManual, BashCompletionOffersEverySubcommandOptionAndPort) {
  const test::CliResult script = test::RunCli(dir, "", "--completion bash");
  ASSERT_EQ(script.code, 0) << script.err;
  std::ofstream(dir / "completion.bash") << script.out;

  struct Case {
    std::string words;
    std::vector<std::string> offered;
  };
  // The words are bash array text, and '' is the empty last word being completed.
  std::vector<Case> cases = {
      {"vl614 ''", usage.commands},
      {"vl614 --lang zh ''", usage.commands},
      {"vl614 --lang ''", {"en", "zh"}},
      {"vl614 read --port ''", {}},
      {"vl614 write --ports ''", {}},
      {"vl614 doctor --port CO", {}},
      {"vl614 export a.dat --format ''", {"vl614", "chirp"}},
      {"vl614 print a.dat --paper ''", {"a4", "letter"}},
      {"vl614 password ''", {"query", "change", "save"}},
  };
  // COM1 to COM16 must be offered for read --port, write --ports, and doctor --port after the
  // prefix "CO".
  for (int n = 1; n <= 16; ++n)
    for (std::size_t c : {std::size_t(3), std::size_t(4), std::size_t(5)}) cases[c].offered.push_back("COM" + std::to_string(n));
  // Each subcommand's options after "--".
  for (std::size_t i = 0; i < usage.commands.size(); ++i) cases.push_back({"vl614 " + usage.commands[i] + " --", usage.options[i]});

  // Only inclusion is checked, so extra offers do not fail a case.
  for (const Case& c : cases) {
    const std::set<std::string> offers = BashOffers(c.words);
    for (const std::string& word : c.offered) EXPECT_EQ(offers.count(word), 1u) << "[" << c.words << "] lacks " << word;
  }
}

TEST_F(CliManual, ZshCompletionNamesEverySubcommandAndIsValidZsh) {
  const test::CliResult script = test::RunCli(dir, "", "--completion zsh");
  ASSERT_EQ(script.code, 0) << script.err;
  // The script must begin with the #compdef line. rfind at 0 is a prefix test.
  EXPECT_EQ(script.out.rfind("#compdef vl614\n", 0), 0u);
  // Each subcommand must appear quoted and followed by a colon.
  for (const std::string& command : usage.commands)
    EXPECT_NE(script.out.find("'" + command + ":"), std::string::npos) << command;
  std::ofstream(dir / "_vl614") << script.out;
  if (std::system("command -v zsh >/dev/null 2>&1") == 0) {
    // zsh -n parses the file without running it.
    const std::string cmd = "cd '" + dir.string() + "' && timeout 20 zsh -n _vl614 2> zsh.err";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << test::Slurp(dir / "zsh.err");
  }
  // An unsupported shell is refused with a non-zero code.
  EXPECT_NE(test::RunCli(dir, "", "--completion fish").code, 0);
}

}  // namespace
