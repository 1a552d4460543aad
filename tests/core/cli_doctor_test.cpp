// `vl614 doctor` as a user runs it, against fake system folders, pseudo-
// terminals and the simulated radio; and where the tool finds its settings.
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "cli_support.h"
#include "link/PortLock.h"
#include "link/SerialPort.h"
#include "link_test_support.h"

namespace vl614 {
namespace {

namespace fs = std::filesystem;

using Output = test::CliResult;
using test::Slurp;

void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

class Doctor : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pid and test name keep runs and tests from sharing a folder. remove_all clears what an
    // earlier run left.
    dir = fs::temp_directory_path() / ("vl614-doctor-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    // Empty fake system folders; with nothing in sys/class/tty, no serial device is found.
    for (const char* sub : {"sys/class/tty", "dev", "proc", "lock", "root", "cfg"}) fs::create_directories(dir / sub);
    Write(dir / "Program.ini", "[Setup]\r\nAppName=VL614\r\n");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs `program` with the fake system folders; `env` adds variables.
  Output Run(const std::string& args, const std::string& env = "") {
    // Each fake folder replaces a system path through its own variable. env is placed after them,
    // and the lock test passes a timeout command through it.
    return test::RunCli(dir,
                        "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "' VL614_SYSFS_ROOT='" +
                            (dir / "sys").string() + "' VL614_DEV_ROOT='" + (dir / "dev").string() +
                            "' VL614_PROC_ROOT='" + (dir / "proc").string() + "' VL614_LOCK_DIR='" +
                            (dir / "lock").string() + "' VL614_SYSTEM_ROOT='" + (dir / "root").string() + "' " + env,
                        args);
  }
  std::string Ini() const { return "--ini '" + (dir / "Program.ini").string() + "' "; }

  fs::path dir;
};

TEST_F(Doctor, AMissingCableIsExplainedAndTheExitCodeSaysThePortCannotBeUsed) {
  const std::string port = (dir / "dev" / "ttyUSB0").string();
  Output r = Run(Ini() + "doctor --port " + port);
  // A port that cannot be used gives exit 3, with the explanation on stdout and nothing on stderr.
  EXPECT_EQ(r.code, 3) << r.out << r.err;
  EXPECT_NE(r.out.find("Serial devices:\n  none (is the programming cable plugged in?)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Current port: " + port), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("no such device"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("neither ModemManager nor brltty"), std::string::npos) << r.out;
  EXPECT_EQ(r.err, "");

  r = Run(Ini() + "--json doctor --port " + port);
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(r.out.rfind("{\"devices\":[],", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\"problem\":\"missing\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"COM16\":\"/dev/ttyUSB15\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"radio\":null"), std::string::npos) << r.out;
}

TEST_F(Doctor, APortHeldByAnotherProgramNamesItAndItsPid) {
  int master = -1, slave = -1;
  char name[256] = {};
  // openpty gives a real terminal device, whose name serves as the port.
  ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
  // The holder, as /proc shows it.
  Write(dir / "proc" / "4242" / "comm", "minicom\n");
  fs::create_directories(dir / "proc" / "4242" / "fd");
  fs::create_symlink(name, dir / "proc" / "4242" / "fd" / "3");
  Output r = Run(Ini() + "doctor --port " + name);
  EXPECT_EQ(r.code, 3) << r.out << r.err;
  EXPECT_NE(r.out.find("busy, held by minicom (pid 4242): close that program first"), std::string::npos) << r.out;
  r = Run(Ini() + "doctor --json --port " + name);
  EXPECT_NE(r.out.find("\"heldBy\":[{\"program\":\"minicom\",\"pid\":4242}]"), std::string::npos) << r.out;
  ::close(master);
  ::close(slave);
}

// A FIFO under a lock file's name (the lock folder is writable by every
// user) neither freezes the check nor counts as a holder, under the port's
// own lock name or the bare device name; a live lock under the name the
// port itself takes makes the port busy, as the radio commands find it.
TEST_F(Doctor, LockFilesAreReadWithoutBlockingAndUnderThePortsOwnName) {
  int master = -1, slave = -1;
  char name[256] = {};
  ASSERT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
  // The lock name made from only the device's file name, next to the port's own lock name from
  // LockFileName.
  const std::string bare = "LCK.." + fs::path(name).filename().string();
  const std::string own = link::LockFileName(name);
  // A hang shows as the kill of `timeout` instead of a test that never ends.
  const std::string bounded = "timeout -s KILL 60";
  for (const std::string& lockName : {bare, own}) {
    SCOPED_TRACE(lockName);
    // Opening a FIFO for reading waits for a writer. Exit 0 with "usable" shows the check neither
    // waited on it nor took it as a lock.
    ASSERT_EQ(::mkfifo((dir / "lock" / lockName).c_str(), 0644), 0);
    Output r = Run(Ini() + "doctor --port " + name, bounded);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("  usable\n"), std::string::npos) << r.out;
    fs::remove(dir / "lock" / lockName);
  }
  char text[16];
  // The pid right-aligned in ten characters and ended with a newline. It is this test's own live
  // process, so the lock counts as held.
  std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(::getpid()));
  Write(dir / "lock" / own, text);
  Output r = Run(Ini() + "doctor --port " + name, bounded);
  EXPECT_EQ(r.code, 3) << r.out << r.err;
  EXPECT_NE(r.out.find("busy, held by"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("(pid " + std::to_string(::getpid()) + ")"), std::string::npos) << r.out;
  ::close(master);
  ::close(slave);
}

TEST_F(Doctor, TheProbeWakesTheSimulatedRadioAndReportsASilentOne) {
  auto sim = link::test::StartSim({});
  Output r = Run(Ini() + "doctor --probe --timeout-scale 5 --port " + sim->DevicePath());
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("  usable\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Radio: answered the wake-up"), std::string::npos) << r.out;
  // The probe only wakes the radio; it reads and writes no memory address.
  EXPECT_TRUE(sim->ReadAddresses().empty());
  EXPECT_TRUE(sim->WriteAddresses().empty());

  link::SimOptions silent;
  silent.fault = link::SimFault::Silent;
  auto quiet = link::test::StartSim(silent);
  r = Run(Ini() + "--lang zh doctor --probe --port " + quiet->DevicePath());
  // A radio that does not answer gives exit 4, after a port that is usable.
  EXPECT_EQ(r.code, 4) << r.out << r.err;
  EXPECT_NE(r.out.find("电台：无响应"), std::string::npos) << r.out;
}

TEST_F(Doctor, MappedPortsAndTheStoredPortComeFromTheSettingsAndTheStore) {
  const std::string pts = "/dev/ttyUSB0-not-here";
  // [Ports] maps COM5 to a path that does not exist. port --set stores COM5, and doctor reports
  // where the mapping came from and exits 3 because the device is missing.
  Write(dir / "Program.ini", "[Setup]\r\nAppName=VL614\r\n[Ports]\r\nCOM5=" + pts + "\r\n");
  ASSERT_EQ(Run(Ini() + "port --set 5").code, 0);
  Output r = Run(Ini() + "doctor");
  EXPECT_EQ(r.code, 3);
  EXPECT_NE(r.out.find("Current port: COM5 -> " + pts), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("COM5 -> " + pts + "\n  (from [Ports] in " + (dir / "Program.ini").string()),
            std::string::npos)
      << r.out;
}

// The tool started through a link on PATH, from another folder, reads the
// settings beside its real executable, and warns with one line when there
// are none.
TEST_F(Doctor, TheToolReadsTheSettingsBesideItsExecutableHoweverItIsStarted) {
  // The executable is copied into prog and reached through a link in bin. The run starts in cfg,
  // so the settings must be found beside the real file, not the link or the current folder.
  const fs::path prog = dir / "prog";
  fs::create_directories(prog);
  fs::copy_file(test::CliPath(), prog / "vl614");
  fs::create_directories(dir / "bin");
  fs::create_symlink(prog / "vl614", dir / "bin" / "vl614");
  const std::string cd = "cd '" + (dir / "cfg").string() + "' && PATH='" + (dir / "bin").string() + ":/usr/bin:/bin' ";

  auto run = [&](const std::string& args) {
    const std::string cmd = cd + "vl614 " + args + " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    int status = std::system(("env XDG_CONFIG_HOME='" + (dir / "cfg").string() + "' sh -c \"" + cmd + "\"").c_str());
    Output o;
    // An exit the shell did not report as normal counts as -1.
    o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = Slurp(dir / "out");
    o.err = Slurp(dir / "err");
    return o;
  };
  Output r = run("port --device");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "/dev/ttyUSB0\n");
  EXPECT_EQ(r.err, "vl614: warning: no settings file " + (prog / "Program.ini").string() +
                       " (built-in defaults are used)\n");
  EXPECT_FALSE(fs::exists(dir / "cfg" / "Program.ini"));  // nothing made where it was started

  Write(prog / "Program.ini", "[Setup]\r\nAppName=VL614\r\n[Ports]\r\nCOM1=/dev/radio-cable\r\n");
  r = run("port --device");
  EXPECT_EQ(r.out, "/dev/radio-cable\n") << r.err;
  EXPECT_EQ(r.err, "");
}

TEST(Version, BothToolsPrintTheProjectVersion) {
  const std::string cmd = "'" + test::CliPath() + "' --version";
  FILE* p = ::popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[128] = {};
  // Reads at most 127 bytes, leaving room for the buffer's terminating zero.
  const std::size_t n = std::fread(buf, 1, sizeof buf - 1, p);
  EXPECT_EQ(::pclose(p), 0);
  EXPECT_EQ(std::string(buf, n), std::string("vl614 ") + VL614_VERSION + "\n");
}

}  // namespace
}  // namespace vl614
