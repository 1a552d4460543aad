// Pieces shared by the fuzz targets: a private scratch folder, running the
// vl614 tool's own entry point, and a scripted serial line.
#pragma once
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "link/SerialPort.h"

int VL614CliMain(int argc, char** argv);

namespace vl614::fuzz {

// A scratch folder for the life of the process, with an empty registry
// store and settings file of its own.
inline const std::string& Scratch() {
  static const std::string dir = [] {
    // In memory when possible: every save flushes to the disk.
    char shm[] = "/dev/shm/vl614-fuzz-XXXXXX";
    char tmp[] = "/tmp/vl614-fuzz-XXXXXX";
    const char* made = ::mkdtemp(shm);
    if (!made) made = ::mkdtemp(tmp);
    if (!made) std::abort();
    std::string d = made;
    static std::string removeAtExit;
    removeAtExit = d;
    std::atexit([] { std::filesystem::remove_all(removeAtExit); });
    ::setenv("XDG_CONFIG_HOME", (d + "/cfg").c_str(), 1);
    ::setenv("VL614_INI", (d + "/Program.ini").c_str(), 1);
    return d;
  }();
  return dir;
}

inline void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// Runs the tool with `args` and returns what it printed on stdout (stderr is
// dropped). The tool's output must be safe for a terminal: no control bytes
// but line ends.
inline std::string RunCli(std::vector<std::string> args) {
  static int out = ::memfd_create("vl614-fuzz-out", 0);
  static int devnull = ::open("/dev/null", O_WRONLY);
  std::fflush(stdout);
  std::fflush(stderr);
  int saved = ::dup(1);
  int savedErr = ::dup(2);
  if (::ftruncate(out, 0) != 0) std::abort();
  ::lseek(out, 0, SEEK_SET);
  ::dup2(out, 1);
  ::dup2(devnull, 2);
  std::vector<char*> argv;
  args.insert(args.begin(), "vl614");
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  VL614CliMain(static_cast<int>(args.size()), argv.data());
  std::fflush(stdout);
  std::fflush(stderr);
  ::dup2(saved, 1);
  ::dup2(savedErr, 2);
  ::close(saved);
  ::close(savedErr);
  std::string text;
  char buf[4096];
  ::lseek(out, 0, SEEK_SET);
  for (ssize_t n; (n = ::read(out, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 && c != '\n') || c == 0x7F) std::abort();  // a raw control byte reached the terminal
  }
  return text;
}

// A serial line whose replies come from the fuzz input: each read takes one
// byte saying how many of the requested bytes arrive, then those bytes.
class ScriptedPort : public link::PortIo {
 public:
  ScriptedPort(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  std::size_t Read(std::uint8_t* buf, std::size_t n) override {
    if (m_at >= m_size) return 0;
    std::size_t arrive = m_data[m_at++] % (n + 1);
    if (arrive > m_size - m_at) arrive = m_size - m_at;
    for (std::size_t i = 0; i < arrive; ++i) buf[i] = m_data[m_at++];
    return arrive;
  }
  bool Write(const std::uint8_t* buf, std::size_t n) override {
    m_written.insert(m_written.end(), buf, buf + n);
    return true;
  }
  void Purge(bool) override {}
  void ClearAfterWrite() override {}
  void Pause(int) override {}
  const std::vector<std::uint8_t>& Written() const { return m_written; }

 private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
  std::vector<std::uint8_t> m_written;
};

}  // namespace vl614::fuzz
