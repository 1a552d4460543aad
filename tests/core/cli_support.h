// Running the vl614 tool from a test, as a user runs it in a shell.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace vl614::test {

struct CliResult {
  int code = -1;  // exit status; minus the signal number when it was killed
  std::string out, err;
};

inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The tool under test: CTest passes its path in VL614_CLI, so a copied build
// tree never runs another tree's tool.
inline std::string CliPath() {
  const char* path = std::getenv("VL614_CLI");
  if (!path || !*path) ADD_FAILURE() << "VL614_CLI is not set: run the tests through ctest";
  return path ? path : "false";
}

// Runs `vl614 args` (shell words) in `dir` with the environment assignments
// `env` (shell words too), standard input from /dev/null, and its output in
// dir/out.txt and dir/err.txt. The shell execs the tool, so a crash shows as
// a negative code instead of a plain exit status.
inline CliResult RunCli(const std::filesystem::path& dir, const std::string& env, const std::string& args) {
  const std::string cmd = "cd '" + dir.string() + "' && exec env " + env + " '" + CliPath() + "' " + args +
                          " </dev/null >out.txt 2>err.txt";
  const int status = std::system(cmd.c_str());
  CliResult r;
  if (WIFEXITED(status))
    r.code = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    r.code = -WTERMSIG(status);
  r.out = Slurp(dir / "out.txt");
  r.err = Slurp(dir / "err.txt");
  return r;
}

}  // namespace vl614::test
