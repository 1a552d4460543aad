#include <fcntl.h>
#include <sys/stat.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "link/PortPath.h"
#include "link/SerialPort.h"

namespace vl614::link {
namespace {

TEST(LinkPortPath, FormsAndReadBack) {
  struct Case {
    int n;
    const char* path;
  } cases[] = {{1, "COM1"}, {9, "COM9"}, {10, "\\\\.\\COM10"}, {12, "\\\\.\\COM12"}, {16, "\\\\.\\COM16"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatPortPath(c.n), c.path);
    EXPECT_EQ(PortNumberFromPath(c.path), c.n);
  }
  EXPECT_EQ(PortNumberFromPath("/dev/ttyUSB0"), std::nullopt);
  EXPECT_EQ(PortNumberFromPath("COMx"), std::nullopt);
}

TEST(LinkPortPath, ResolvesNamesToDevices) {
  const auto file = std::filesystem::temp_directory_path() / ("vl614-link-ini-" + std::to_string(::getpid()) + ".ini");
  {
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("[Ports]\nCOM3=/dev/ttyS7\n", f);
    std::fclose(f);
  }
  CIniFile ini;
  ASSERT_TRUE(ini.LoadFile(file.string(), false, true));
  std::filesystem::remove(file);
  struct Case {
    const char* in;
    const char* device;
  } cases[] = {
      {"/dev/ttyACM0", "/dev/ttyACM0"},
      {"COM1", "/dev/ttyUSB0"},
      {"COM3", "/dev/ttyS7"},
      {"\\\\.\\COM12", "/dev/ttyUSB11"},
      {"ttyUSB0", "ttyUSB0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolvePortDevice(c.in, ini), c.device) << c.in;
}

TEST(LinkPortPath, StoredPortNumber) {
  const auto file = std::filesystem::temp_directory_path() / ("vl614-link-reg-" + std::to_string(::getpid()) + ".ini");
  std::filesystem::remove(file);
  RegistryStore store(file);
  EXPECT_EQ(LoadPortPath(store, "VL614"), "COM1");
  struct Case {
    std::uint32_t stored;
    const char* path;
  } cases[] = {{12, "\\\\.\\COM12"}, {9, "COM9"}, {0x105, "COM5"}};  // only the low byte counts
  for (const auto& c : cases) {
    ASSERT_TRUE(store.SetDword(AppKeyPath("VL614"), "COM", c.stored));
    EXPECT_EQ(LoadPortPath(store, "VL614"), c.path);
  }
  ASSERT_TRUE(StorePortNumber(store, "VL614", 5));
  EXPECT_EQ(LoadPortPath(RegistryStore(file), "VL614"), "COM5");
  std::filesystem::remove(file);
}

TEST(LinkSerialPort, TimeoutArithmetic) {
  struct Case {
    TimeoutProfile profile;
    std::size_t bytes;
    int totalMs;
  } cases[] = {{kTransferProfile, 1, 40},  {kTransferProfile, 8, 180}, {kTransferProfile, 12, 260},
               {kPasswordProfile, 1, 140}, {kPasswordProfile, 8, 490}, {Stretched(kTransferProfile, 10), 1, 400}};
  for (const auto& c : cases) EXPECT_EQ(ReadTotalTimeoutMs(c.profile, c.bytes), c.totalMs) << c.bytes;
  EXPECT_EQ(WriteTotalTimeoutMs(kTransferProfile, 12), 650);
  EXPECT_EQ(Stretched(kPasswordProfile, 3).interval, 90);
}

// A pseudo-terminal pair standing in for the cable; the test holds the
// radio's end.
struct Pty {
  int master = -1, slave = -1;
  std::string device;
  Pty() {
    char name[256];
    EXPECT_EQ(::openpty(&master, &slave, name, nullptr, nullptr), 0);
    device = name;
  }
  ~Pty() {
    ::close(master);
    ::close(slave);
  }
  void RadioSends(const std::string& s) { ASSERT_EQ(::write(master, s.data(), s.size()), ssize_t(s.size())); }
  std::string RadioReceives() {
    std::string out;
    pollfd p{master, POLLIN, 0};
    while (::poll(&p, 1, 200) > 0) {
      char buf[64];
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }
};

void WaitReadable(const SerialPort& port) {
  pollfd p{port.Fd(), POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 5000), 1);
}

TEST(LinkSerialPort, OpenFailuresSayWhy) {
  SerialPort port;
  EXPECT_EQ(port.Open("/dev/no-such-serial-port", kTransferProfile), PortError::Missing);
  EXPECT_NE(port.ErrorText().find("/dev/no-such-serial-port"), std::string::npos);
  EXPECT_NE(port.ErrorText().find("plugged in"), std::string::npos);
  EXPECT_EQ(port.Open("/dev/null", kTransferProfile), PortError::NotSerial);
  EXPECT_FALSE(port.IsOpen());

  Pty pty;
  SerialPort first, second;
  ASSERT_EQ(first.Open(pty.device, kTransferProfile), PortError::None);
  EXPECT_EQ(second.Open(pty.device, kTransferProfile), PortError::Busy);
  EXPECT_NE(second.ErrorText().find("already in use by this program"), std::string::npos) << second.ErrorText();
  first.Close();
  EXPECT_EQ(second.Open(pty.device, kTransferProfile), PortError::None);
}

// Whatever the port was left with by an earlier program, it carries raw
// bytes at 9600 8N1 with no software flow control in either direction; the
// hardware flow control and hang-up settings stay as they were.
TEST(LinkSerialPort, OpenMakesTheLineRawAndKeepsHardwareSettings) {
  struct Flag {
    const char* name;
    tcflag_t termios::*field;
    tcflag_t bit;
    bool before, after;
  } flags[] = {
      {"IXON", &termios::c_iflag, IXON, true, false},      {"IXOFF", &termios::c_iflag, IXOFF, true, false},
      {"IXANY", &termios::c_iflag, IXANY, true, false},    {"IUCLC", &termios::c_iflag, IUCLC, true, false},
      {"ICRNL", &termios::c_iflag, ICRNL, true, false},    {"ISTRIP", &termios::c_iflag, ISTRIP, true, false},
      {"INPCK", &termios::c_iflag, INPCK, true, false},    {"OPOST", &termios::c_oflag, OPOST, true, false},
      {"ICANON", &termios::c_lflag, ICANON, true, false},  {"ECHO", &termios::c_lflag, ECHO, true, false},
      {"ISIG", &termios::c_lflag, ISIG, true, false},      {"PARENB", &termios::c_cflag, PARENB, true, false},
      {"CSTOPB", &termios::c_cflag, CSTOPB, true, false},  {"CLOCAL", &termios::c_cflag, CLOCAL, false, true},
      {"CRTSCTS", &termios::c_cflag, CRTSCTS, true, true}, {"HUPCL", &termios::c_cflag, HUPCL, true, true},
  };
  Pty pty;
  termios before{};
  ASSERT_EQ(::tcgetattr(pty.slave, &before), 0);
  for (const auto& f : flags) before.*f.field = f.before ? before.*f.field | f.bit : before.*f.field & ~f.bit;
  before.c_cflag = (before.c_cflag & ~CSIZE) | CS7;
  ::cfsetispeed(&before, B1200);
  ::cfsetospeed(&before, B1200);
  ASSERT_EQ(::tcsetattr(pty.slave, TCSANOW, &before), 0);

  SerialPort port;
  ASSERT_EQ(port.Open(pty.device, kTransferProfile), PortError::None);
  termios after{};
  ASSERT_EQ(::tcgetattr(port.Fd(), &after), 0);
  for (const auto& f : flags) EXPECT_EQ((after.*f.field & f.bit) != 0, f.after) << f.name;
  EXPECT_EQ(after.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(::cfgetispeed(&after), static_cast<speed_t>(B9600));
  EXPECT_EQ(::cfgetospeed(&after), static_cast<speed_t>(B9600));

  // Upper case, carriage returns and the flow-control bytes arrive as sent.
  const std::string sent("AZ\r\x11\x13\n\x03\x7F", 8);
  pty.RadioSends(sent);
  std::uint8_t buf[16] = {};
  ASSERT_EQ(port.Read(buf, sent.size()), sent.size());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), sent.size()), sent);
}

TEST(LinkSerialPort, ClearingKeepsWrittenBytesAndDropsStaleInput) {
  Pty pty;
  SerialPort port;
  ASSERT_EQ(port.Open(pty.device, kTransferProfile), PortError::None);
  // Stale input, then a byte of ours and an immediate clear: the byte still
  // reaches the radio, the stale input is gone.
  pty.RadioSends("stale");
  WaitReadable(port);
  port.WriteByte(0x13);  // XOFF: binary data passes untouched
  port.Purge(true);
  EXPECT_EQ(pty.RadioReceives(), "\x13");
  std::uint8_t buf[8] = {};
  EXPECT_EQ(port.Read(buf, 1), 0u);

  // Clearing right after a write drops what waited before the write and
  // keeps the answer that came after it.
  pty.RadioSends("old");
  WaitReadable(port);
  port.WriteByte(0x06);
  pty.RadioSends("\x06");
  port.ClearAfterWrite();
  ASSERT_EQ(port.Read(buf, 4), 1u);
  EXPECT_EQ(buf[0], 0x06);
}

TEST(LinkSerialPort, ReadReturnsWhatArrivedWithinTheProfile) {
  Pty pty;
  SerialPort port;
  ASSERT_EQ(port.Open(pty.device, kTransferProfile), PortError::None);
  pty.RadioSends(std::string("\x01\x02\x03\r\n\x11", 6));
  std::uint8_t buf[12] = {};
  ASSERT_EQ(port.Read(buf, 12), 6u);  // fewer than asked: not an error
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 6), std::string("\x01\x02\x03\r\n\x11", 6));
  ::close(pty.master);  // the cable is pulled
  pty.master = ::open("/dev/null", O_RDONLY);
  EXPECT_EQ(port.Read(buf, 1), 0u);
}

// The interval rule of a read: it only starts with the first byte, and a
// gap longer than it ends the read with what has come. The delays are far
// from the limits on either side, so a slow machine cannot turn a case.
TEST(LinkSerialPort, ReadEndsOnAGapLongerThanTheIntervalAfterTheFirstByte) {
  struct Case {
    const char* name;
    int firstAfterMs;  // when the radio sends "ab"
    int gapMs;         // then, after this, "cd"
    TimeoutProfile profile;
    std::size_t received;
  } cases[] = {
      {"gap beyond the interval", 0, 600, {20, 2000, 2000, 50, 50}, 2},
      {"gap within the interval", 0, 30, {3000, 2000, 2000, 50, 50}, 4},
      {"late first byte, interval not yet running", 400, 0, {20, 2000, 2000, 50, 50}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pty pty;
    SerialPort port;
    ASSERT_EQ(port.Open(pty.device, c.profile), PortError::None);
    std::thread radio([&] {
      SleepMs(c.firstAfterMs);
      if (c.gapMs == 0) {
        pty.RadioSends("abcd");  // one piece: no gap a stall could open
        return;
      }
      pty.RadioSends("ab");
      SleepMs(c.gapMs);
      pty.RadioSends("cd");
    });
    std::uint8_t buf[4] = {};
    const std::size_t got = port.Read(buf, 4);
    radio.join();
    EXPECT_EQ(got, c.received);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), got), std::string("abcd").substr(0, c.received));
  }
}

// A device path stored for the user wins over the number; storing a number
// drops it again; the path is kept as it was given (a link is not followed).
TEST(LinkPortPath, StoredDevicePathWinsOverTheNumber) {
  const auto dir = std::filesystem::temp_directory_path() / ("vl614-link-dev-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Pty pty;
  const std::string link = (dir / "radio").string();
  std::filesystem::create_symlink(pty.device, link);
  RegistryStore store(dir / "registry.ini");
  std::string device, error;
  struct Step {
    const char* what;
    int number;             // stored when not 0
    std::string path;       // stored when not empty
    std::string expected;   // LoadPortPath afterwards
  };
  const std::vector<Step> steps = {
      {"a number", 5, "", "COM5"},
      {"a link", 0, link, link},
      {"a number again", 12, "", "\\\\.\\COM12"},
      {"the device itself", 0, pty.device, pty.device},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.number) {
      ASSERT_TRUE(StorePortNumber(store, "VL614", s.number));
    } else {
      ASSERT_TRUE(StorePortDevice(store, "VL614", s.path, device, error, Language::English)) << error;
      EXPECT_EQ(device, s.path);
    }
    EXPECT_EQ(LoadPortPath(RegistryStore(dir / "registry.ini"), "VL614"), s.expected);
  }
  // The number stays beside the path for programs that know only numbers.
  EXPECT_EQ(store.GetDword(AppKeyPath("VL614"), "COM"), 12u);
  // A stored path whose device has gone is still the port: opening it says so.
  ASSERT_TRUE(StorePortDevice(store, "VL614", link, device, error, Language::English)) << error;
  std::filesystem::remove(link);
  EXPECT_EQ(LoadPortPath(store, "VL614"), link);
  CIniFile ini;
  SerialPort port;
  EXPECT_EQ(port.Open(ResolvePortDevice(LoadPortPath(store, "VL614"), ini), kTransferProfile), PortError::Missing);
  EXPECT_NE(port.ErrorText().find(link), std::string::npos) << port.ErrorText();
  std::filesystem::remove_all(dir);
}

// Only a terminal device (or a link to one) is taken as the port; anything
// else is refused with its reason, naming the path, and nothing is stored.
TEST(LinkPortPath, DevicePathsAreCheckedBeforeTheyAreStored) {
  namespace fs = std::filesystem;
  const auto dir = fs::temp_directory_path() / ("vl614-link-check-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  Pty pty;
  fs::create_symlink(pty.device, dir / "radio");
  fs::create_symlink(dir / "gone", dir / "dangling");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::FILE* f = std::fopen((dir / "file").c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  fs::create_symlink(dir / "fifo", dir / "fifo-link");
  struct Case {
    std::string path;
    bool ok;
    std::string reason;  // part of the English reason
    std::string chinese; // part of the Chinese reason
  };
  const std::vector<Case> cases = {
      {pty.device, true, "", ""},
      {(dir / "radio").string(), true, "", ""},
      {(dir / "missing").string(), false, "does not exist", "不存在"},
      {(dir / "dangling").string(), false, "does not exist", "不存在"},
      {(dir / "folder").string(), false, "is a folder", "文件夹"},
      {(dir / "fifo").string(), false, "named pipe (FIFO)", "命名管道"},
      {(dir / "fifo-link").string(), false, "named pipe (FIFO)", "命名管道"},
      {(dir / "file").string(), false, "ordinary file", "普通文件"},
      {"/dev/null", false, "not a serial port", "不是串口"},
      {"/dev/tty", false, "not a serial port", "不是串口"},
      {"/dev/ptmx", false, "not a serial port", "不是串口"},
      {"", false, "no device is named", "没有指定设备"},
      {std::string("/dev/tty\0x", 10), false, "no device is named", "没有指定设备"},
  };
  RegistryStore store(dir / "registry.ini");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string device, reason;
    EXPECT_EQ(CheckPortDevice(c.path, device, reason, Language::English), c.ok) << reason;
    if (c.ok) {
      EXPECT_EQ(device, c.path);
      continue;
    }
    EXPECT_TRUE(device.empty());
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    if (!c.path.empty() && c.path.find('\0') == std::string::npos) {
      EXPECT_NE(reason.find(c.path), std::string::npos) << reason;
    }
    EXPECT_FALSE(CheckPortDevice(c.path, device, reason, Language::Chinese));
    EXPECT_NE(reason.find(c.chinese), std::string::npos) << reason;
    std::string error;
    EXPECT_FALSE(StorePortDevice(store, "VL614", c.path, device, error, Language::English));
    EXPECT_EQ(store.GetString(AppKeyPath("VL614"), kPortDeviceValue), std::nullopt);
  }
  // A relative path is taken from the current folder.
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);
  std::string device, reason;
  EXPECT_TRUE(CheckPortDevice("radio", device, reason, Language::English)) << reason;
  EXPECT_EQ(device, (dir / "radio").string());
  fs::current_path(cwd);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vl614::link
