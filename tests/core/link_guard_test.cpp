// The serial port among other programs (lock files, programs that opened
// it first), its line settings after a run and after a signal, slow radios
// whose identity reply is cut short, and how the tool reports and checks
// before it talks to the radio.
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "link/DeviceScan.h"
#include "link/PasswordEngine.h"
#include "link/PortLock.h"
#include "link/SerialPort.h"
#include "link/TransferEngine.h"
#include "cli_support.h"
#include "link_test_support.h"
#include "model/Password.h"

extern char** environ;

namespace vl614::link {
namespace {

namespace fs = std::filesystem;
using test::StartSim;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A pseudo-terminal whose descriptors children do not inherit.
struct Pty {
  int master = -1, slave = -1;
  std::string device;
  Pty() {
    char name[256];
    EXPECT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    device = name;
  }
  ~Pty() {
    ::close(master);
    ::close(slave);
  }
};

// A lock folder of the test's own, named in $VL614_LOCK_DIR.
class LockFolder : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    char tmpl[] = "/tmp/vl614-lock-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
    ::setenv("VL614_LOCK_DIR", dir.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("VL614_LOCK_DIR");
    fs::remove_all(dir);
  }
  fs::path LockOf(const std::string& device) const { return dir / LockFileName(device); }
};

// Starts `argv` with its standard input opened from `stdinPath` (or
// /dev/null); returns its pid.
pid_t Spawn(const std::vector<std::string>& args, const std::string& stdinPath = "/dev/null",
            const std::string& outPath = "/dev/null") {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, stdinPath.c_str(), O_RDONLY | O_NOCTTY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, (outPath + (outPath == "/dev/null" ? "" : ".err")).c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  EXPECT_EQ(::posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

// Waits (generously: the machine may stall) until `ready` holds.
template <typename F>
bool WaitFor(F ready) {
  for (int i = 0; i < 3000; ++i) {
    if (ready()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

std::string Comm(pid_t pid) {
  std::string s = Slurp("/proc/" + std::to_string(pid) + "/comm");
  while (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

termios Cooked(int fd, speed_t speed) {
  termios t{};
  ::tcgetattr(fd, &t);
  t.c_lflag |= ICANON | ECHO | ISIG;
  t.c_iflag |= ICRNL | IXON;
  t.c_oflag |= OPOST;
  ::cfsetispeed(&t, speed);
  ::cfsetospeed(&t, speed);
  ::tcsetattr(fd, TCSANOW, &t);
  ::tcgetattr(fd, &t);
  return t;
}

void ExpectSameLine(const termios& a, const termios& b) {
  EXPECT_EQ(a.c_iflag, b.c_iflag);
  EXPECT_EQ(a.c_oflag, b.c_oflag);
  EXPECT_EQ(a.c_cflag, b.c_cflag);
  EXPECT_EQ(a.c_lflag, b.c_lflag);
  EXPECT_EQ(::cfgetospeed(&a), ::cfgetospeed(&b));
}

}  // namespace

// The port takes a UUCP-style lock file with our process id in the usual
// form and removes it on close.
TEST_F(LockFolder, OpenTakesALockFileAndCloseRemovesIt) {
  Pty pty;
  SerialPort port;
  ASSERT_EQ(port.Open(pty.device, kTransferProfile), PortError::None) << port.ErrorText();
  const fs::path lock = LockOf(pty.device);
  EXPECT_EQ(lock.filename().string().rfind("LCK..", 0), 0u);
  char expected[16];
  std::snprintf(expected, sizeof expected, "%10d\n", static_cast<int>(::getpid()));
  EXPECT_EQ(Slurp(lock), expected);
  port.Close();
  EXPECT_FALSE(fs::exists(lock));
}

// A lock of a running program refuses the port and names the program; a
// lock whose program is gone is taken over; a lock folder we cannot write
// in is no reason to refuse.
TEST_F(LockFolder, LocksOfOthersAreHonouredAndStaleOnesRemoved) {
  Pty pty;
  const fs::path lock = LockOf(pty.device);
  const pid_t holder = Spawn({"sleep", "60"});
  ASSERT_TRUE(WaitFor([&] { return Comm(holder) == "sleep"; }));
  char text[16];
  std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(holder));
  std::ofstream(lock) << text;
  SerialPort port;
  EXPECT_EQ(port.Open(pty.device, kTransferProfile), PortError::Busy);
  EXPECT_NE(port.ErrorText().find("busy, held by sleep (pid " + std::to_string(holder) + ")"), std::string::npos)
      << port.ErrorText();
  EXPECT_EQ(Slurp(lock), text);  // not ours to remove

  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ASSERT_EQ(port.Open(pty.device, kTransferProfile), PortError::None) << port.ErrorText();
  EXPECT_EQ(std::strtol(Slurp(lock).c_str(), nullptr, 10), ::getpid());
  port.Close();

  ::setenv("VL614_LOCK_DIR", (dir / "no-such-folder").c_str(), 1);
  EXPECT_EQ(port.Open(pty.device, kTransferProfile), PortError::None) << port.ErrorText();
}

// A program that opened the port before us (without any lock) is found and
// named; the program at the other end of a pseudo-terminal is not one.
TEST_F(LockFolder, AnotherProgramThatHasThePortOpenIsNamed) {
  Pty pty;
  const pid_t holder = Spawn({"sleep", "60"}, pty.device);
  ASSERT_TRUE(WaitFor([&] { return Comm(holder) == "sleep"; }));
  SerialPort port;
  EXPECT_EQ(port.Open(pty.device, kTransferProfile), PortError::Busy);
  EXPECT_NE(port.ErrorText().find("busy, held by sleep (pid " + std::to_string(holder) + ")"), std::string::npos)
      << port.ErrorText();
  EXPECT_FALSE(fs::exists(LockOf(pty.device)));
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(port.Open(pty.device, kTransferProfile), PortError::None) << port.ErrorText();
}

// The reason the port layer adds to a message is worded in the message's
// language, the name of the program that holds the port included.
TEST_F(LockFolder, PortReasonsAreInTheMessageLanguage) {
  Pty pty;
  const pid_t holder = Spawn({"sleep", "60"}, pty.device);
  ASSERT_TRUE(WaitFor([&] { return Comm(holder) == "sleep"; }));
  RadioImage doc;
  const TransferResult held =
      RunTransfer(pty.device, Direction::Read, doc, kLoginUser, EncodePassword(""), TransferCallbacks{});
  const TransferResult missing =
      RunTransfer("/dev/no-such-serial-port", Direction::Read, doc, kLoginUser, EncodePassword(""), TransferCallbacks{});
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  const std::string pid = std::to_string(holder);
  struct Case {
    const TransferResult* result;
    Language language;
    std::string reason;
  };
  const Case cases[] = {
      {&held, Language::English, pty.device + ": busy, held by sleep (pid " + pid + ")"},
      {&held, Language::Chinese, pty.device + "：被占用，占用者为 sleep（进程 " + pid + "）"},
      {&missing, Language::English, "/dev/no-such-serial-port: no such device (is the programming cable plugged in?)"},
      {&missing, Language::Chinese, "/dev/no-such-serial-port：设备不存在（写频线插好了吗？）"},
  };
  for (const Case& c : cases) {
    const std::string message = TransferMessage(*c.result, Direction::Read, c.language);
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    if (c.language == Language::Chinese) {
      for (const char* english : {"busy", "held by", "no such device", "plugged"})
        EXPECT_EQ(message.find(english), std::string::npos) << message;
    }
  }
}

// Close puts back the line settings the port had before.
TEST_F(LockFolder, CloseRestoresTheLineSettings) {
  Pty pty;
  const termios before = Cooked(pty.slave, B4800);
  SerialPort port;
  ASSERT_EQ(port.Open(pty.device, kTransferProfile), PortError::None) << port.ErrorText();
  termios during{};
  ::tcgetattr(pty.slave, &during);
  EXPECT_EQ(during.c_lflag & ICANON, 0u);
  port.Close();
  termios after{};
  ::tcgetattr(pty.slave, &after);
  ExpectSameLine(after, before);
}

// Killed in the middle of a transfer (or interrupted), the tool puts back
// the port's line settings and its lock file is gone; the exit status
// tells how it ended.
TEST_F(LockFolder, SignalsDuringATransferRestoreThePort) {
  struct Case {
    int signal;
    bool killedBySignal;  // else a normal exit with `code`
    int code;
  } cases[] = {{SIGTERM, true, 0}, {SIGHUP, true, 0}, {SIGINT, false, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(strsignal(c.signal));
    SimOptions o;
    o.fault = SimFault::Silent;
    auto sim = StartSim(o);
    int probe = ::open(sim->DevicePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(probe, 0);
    const termios before = Cooked(probe, B4800);
    const pid_t tool = Spawn({vl614::test::CliPath(), "--ini", "/nonexistent", "read", "--retries", "1000", "--port",
                              sim->DevicePath(), (dir / "out.dat").string()});
    ASSERT_TRUE(WaitFor([&] {
      termios now{};
      return ::tcgetattr(probe, &now) == 0 && (now.c_lflag & ICANON) == 0 && sim->WakeCount() > 0;
    }));
    ::kill(tool, c.signal);
    int status = 0;
    ASSERT_EQ(::waitpid(tool, &status, 0), tool);
    if (c.killedBySignal) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.code) << status;
    }
    termios after{};
    ::tcgetattr(probe, &after);
    ExpectSameLine(after, before);
    EXPECT_FALSE(fs::exists(LockOf(sim->DevicePath())));
    ::close(probe);
  }
}

// More ports than a handful at once: each gets its line settings back on
// Close, and after a signal that ends the tool in the middle of a run of
// several radios every port is put back and every lock file is gone.
TEST_F(LockFolder, EveryOneOfManyPortsIsRestoredOnCloseAndAfterASignal) {
  constexpr int kPorts = 12;
  std::vector<std::unique_ptr<Pty>> ptys;
  std::vector<termios> before;
  for (int i = 0; i < kPorts; ++i) {
    ptys.push_back(std::make_unique<Pty>());
    before.push_back(Cooked(ptys.back()->slave, B4800));
  }
  auto expectRestored = [&] {
    for (int i = 0; i < kPorts; ++i) {
      SCOPED_TRACE(ptys[static_cast<std::size_t>(i)]->device);
      termios after{};
      ::tcgetattr(ptys[static_cast<std::size_t>(i)]->slave, &after);
      ExpectSameLine(after, before[static_cast<std::size_t>(i)]);
      EXPECT_FALSE(fs::exists(LockOf(ptys[static_cast<std::size_t>(i)]->device)));
    }
  };
  {
    std::vector<SerialPort> ports(kPorts);
    for (int i = 0; i < kPorts; ++i)
      ASSERT_EQ(ports[static_cast<std::size_t>(i)].Open(ptys[static_cast<std::size_t>(i)]->device, kTransferProfile),
                PortError::None)
          << ports[static_cast<std::size_t>(i)].ErrorText();
  }
  expectRestored();

  std::vector<std::string> args{vl614::test::CliPath(), "--ini", "/nonexistent", "read", "--retries", "1000"};
  for (const auto& pty : ptys) {
    args.push_back("--port");
    args.push_back(pty->device);
  }
  args.push_back(dir.string());
  const pid_t tool = Spawn(args);
  ASSERT_TRUE(WaitFor([&] {
    for (const auto& pty : ptys) {
      termios now{};
      if (::tcgetattr(pty->slave, &now) != 0 || (now.c_lflag & ICANON) != 0 || !fs::exists(LockOf(pty->device)))
        return false;
    }
    return true;
  }));
  ::kill(tool, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(tool, &status, 0), tool);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  expectRestored();
}

// Something that is no lock file under a lock file's name (a FIFO, which a
// blocking open would wait on for ever; a device without end) is no holder
// and costs nothing to look at.
TEST_F(LockFolder, WhatIsNoLockFileNeitherBlocksNorHoldsThePort) {
  Pty pty;
  const fs::path lock = LockOf(pty.device);
  struct Case {
    const char* what;
    bool fifo;  // else a link to /dev/zero
  } cases[] = {{"FIFO", true}, {"link to /dev/zero", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.fifo)
      ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0);
    else
      fs::create_symlink("/dev/zero", lock);
    SystemRoots roots;
    roots.lockDirs = {dir.string()};
    EXPECT_TRUE(FindHolders(roots, pty.device).empty());
    SerialPort port;
    EXPECT_EQ(port.Open(pty.device, kTransferProfile), PortError::None) << port.ErrorText();
    port.Close();
    fs::remove(lock);
  }
}

// The same device opened a second time by this program (under a link's
// name, with or without a lock folder) is said to be that, not "another
// program"; a device that is gone when it is opened is missing.
TEST_F(LockFolder, TheSameDeviceTwiceAndAVanishedDeviceAreSaidToBeWhatTheyAre) {
  Pty pty;
  const fs::path link = dir / "radio-link";
  fs::create_symlink(pty.device, link);
  for (bool lockFolder : {true, false}) {
    SCOPED_TRACE(lockFolder ? "lock folder" : "no lock folder");
    if (!lockFolder) ::setenv("VL614_LOCK_DIR", (dir / "no-such-folder").c_str(), 1);
    SerialPort first, second;
    ASSERT_EQ(first.Open(pty.device, kTransferProfile), PortError::None) << first.ErrorText();
    EXPECT_EQ(second.Open(link.string(), kTransferProfile), PortError::Busy);
    EXPECT_NE(second.ErrorText().find("already in use by this program"), std::string::npos) << second.ErrorText();
    EXPECT_EQ(second.ErrorText().find("another program"), std::string::npos) << second.ErrorText();
  }

  // A pseudo-terminal whose other end has closed, reached through a
  // descriptor that still names it.
  Pty gone;
  const std::string path = "/proc/self/fd/" + std::to_string(gone.slave);
  ::close(gone.master);
  gone.master = -1;
  SerialPort port;
  EXPECT_EQ(port.Open(path, kTransferProfile), PortError::Missing) << port.ErrorText();
  EXPECT_EQ(port.ErrorText().find("busy"), std::string::npos) << port.ErrorText();
}

// An identity reply cut short is a failed attempt (Communication Error,
// with Retry), never "Password Error"; the password exchange reports it as
// a missing answer.
TEST(LinkSlowRadio, ShortIdentityReplyIsACommunicationError) {
  SimOptions o;
  o.fault = SimFault::ShortIdentity;
  o.userPassword = "42";
  o.adminPassword = "1234";
  auto sim = StartSim(o);
  RadioImage doc = test::PatternImage(3);
  const RadioImage before = doc;
  int prompts = 0;
  TransferCallbacks cb;
  cb.pump = [] { return false; };
  cb.commError = [&] { return ++prompts == 1 ? CommErrorChoice::Retry : CommErrorChoice::Cancel; };
  auto r = RunTransfer(sim->DevicePath(), Direction::Read, doc, kLoginUser, EncodePassword("43"), cb,
                       Stretched(kTransferProfile, 10));
  EXPECT_EQ(r.outcome, TransferOutcome::CommErrorCancelled);
  EXPECT_EQ(prompts, 2);
  EXPECT_EQ(sim->WakeCount(), 30);  // 15 attempts, Retry, 15 more
  EXPECT_EQ(doc, before);

  auto p = QueryPassword(sim->DevicePath(), doc, EncodePassword("9"), Stretched(kPasswordProfile, 10));
  EXPECT_EQ(p.outcome, PasswordOutcome::NoAck);
  EXPECT_EQ(doc, before);
}

namespace {

struct Output {
  int code = -1;
  std::string out, err;
};

class ToolChecks : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    char tmpl[] = "/tmp/vl614-guard-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }
  Output Run(const std::string& args, const std::string& ini = "/nonexistent") {
    const auto r = vl614::test::RunCli(dir, "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "'",
                                       "--ini '" + ini + "' " + args);
    return {r.code, r.out, r.err};
  }
};

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

// A radio that does not answer: the Communication Error is printed once,
// whether the tool gives up at once or after a retry.
TEST_F(ToolChecks, CommunicationErrorIsPrintedOnce) {
  SimOptions o;
  o.fault = SimFault::Silent;
  auto sim = StartSim(o);
  for (const char* retries : {"0", "1"}) {
    Output r = Run(std::string("read --retries ") + retries + " --port " + sim->DevicePath() + " out.dat");
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_EQ(Count(r.err, "Communication Error"), 1u) << r.err;
  }
}

// What can be known before the radio is woken is checked first: the output
// folder, the port name, the option ranges.
TEST_F(ToolChecks, ReadChecksItsOutputBeforeThePortOpens) {
  auto sim = StartSim(SimOptions{});
  Output r = Run("read --port " + sim->DevicePath() + " missing/out.dat");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("does not exist"), std::string::npos) << r.err;
  EXPECT_EQ(sim->WakeCount(), 0);
  // An existing empty file: the reason names the path once.
  std::ofstream(dir / "empty.dat").close();
  r = Run("read --port " + sim->DevicePath() + " empty.dat");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(Count(r.err, "empty.dat"), 1u) << r.err;
  EXPECT_NE(r.err.find("0 bytes"), std::string::npos) << r.err;
  EXPECT_EQ(sim->WakeCount(), 0);
}

TEST_F(ToolChecks, PortNamesAndRetriesAreChecked) {
  struct Case {
    const char* args;
    const char* message;
  } cases[] = {
      {"read --port COM99 out.dat", "COM1 to COM16"},   {"read --port COM0 out.dat", "COM1 to COM16"},
      {"read --port com17 out.dat", "COM1 to COM16"},   {"write --port '\\\\.\\COM40' a.dat", "COM1 to COM16"},
      {"read --retries -1 out.dat", "from 0 to 1000"},  {"read --retries 1001 out.dat", "from 0 to 1000"},
      {"read --retries 99999999999999999999 out.dat", "from 0 to 1000"},
  };
  for (const auto& c : cases) {
    Output r = Run(c.args);
    EXPECT_EQ(r.code, 2) << c.args << ": " << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
  }
}

// A device and a link to it are one radio: refused before any port opens.
TEST_F(ToolChecks, TheSameDeviceUnderTwoNamesIsRefusedAsSuch) {
  Pty pty;
  fs::create_symlink(pty.device, dir / "radio-link");
  Output r = Run("read --port " + pty.device + " --port " + (dir / "radio-link").string() + " outdir");
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_NE(r.err.find("are the same device"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("busy"), std::string::npos) << r.err;
}

// A NUL inside a [Ports] value ends the device name, for showing as for
// opening.
TEST_F(ToolChecks, NulInsideAPortsValueEndsTheName) {
  const std::string ini = (dir / "Program.ini").string();
  static const char kIni[] = "[Ports]\r\nCOM3=/dev/no-such-tty\0junk\r\n";
  std::ofstream(ini, std::ios::binary) << std::string(kIni, sizeof kIni - 1);
  ASSERT_EQ(Run("port --set 3", ini).code, 0);
  Output r = Run("port --device", ini);
  EXPECT_EQ(r.out, "/dev/no-such-tty\n");
  r = Run("read out.dat", ini);
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.err.find("/dev/no-such-tty:"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("junk"), std::string::npos) << r.err;
}

}  // namespace vl614::link
