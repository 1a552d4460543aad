// The connection check: device scanning against fake sysfs and /dev trees,
// holders from a fake /proc, access judgements, the report texts, and the
// wake-up probe against the simulated radio.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "link/CableCheck.h"
#include "link/PortPath.h"
#include "link/TransferEngine.h"
#include "link_test_support.h"
#include "settings/IniFile.h"

namespace vl614::link {
namespace {

namespace fs = std::filesystem;

// Creates any missing parent folders and writes the text with a trailing newline, as sysfs
// attribute files end with one.
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text << "\n";
}

// Makes a symbolic link at link pointing to target; the target need not exist, and a relative
// target stays relative.
void Link(const fs::path& target, const fs::path& link) {
  fs::create_directories(link.parent_path());
  fs::create_symlink(target, link);
}

// A fake system: /sys with USB serial adapters laid out as the kernel lays
// them out, /dev with nodes (plain files) and by-id links, and /proc.
class FakeSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    // Folder named by process id and test name, so separate runs and separate tests each get their
    // own tree; remove_all clears what an earlier run left.
    base = fs::temp_directory_path() / ("vl614-cable-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    roots.sys = (base / "sys").string();
    roots.dev = (base / "dev").string();
    roots.proc = (base / "proc").string();
    roots.root = (base / "root").string();
    roots.lockDirs = {(base / "lock").string()};
    fs::create_directories(base / "sys" / "class" / "tty");
    fs::create_directories(base / "dev");
    fs::create_directories(base / "proc");
    fs::create_directories(base / "lock");
  }
  void TearDown() override { fs::remove_all(base); }

  // A USB serial adapter: the USB device folder with its ids, the port
  // device with its driver, the tty class link, the /dev node and a by-id link.
  void AddUsbSerial(const std::string& tty, const std::string& vid, const std::string& pid,
                    const std::string& driver, const std::string& product, int latency = -1, bool byId = true) {
    // The USB device folder 1-<tty> holds the vendor and product ids and the name files, and the
    // port folder sits below its interface folder 1-<tty>:1.0.
    const fs::path usb = base / "sys" / "devices" / "pci0000:00" / "usb1" / ("1-" + tty);
    Write(usb / "idVendor", vid);
    Write(usb / "idProduct", pid);
    Write(usb / "manufacturer", "Maker");
    Write(usb / "product", product);
    const fs::path port = usb / ("1-" + tty + ":1.0") / tty;
    fs::create_directories(port / "tty" / tty);
    fs::create_directories(base / "sys" / "bus" / "usb-serial" / "drivers" / driver);
    // The driver link's last component gives the driver name the scan reports.
    Link(base / "sys" / "bus" / "usb-serial" / "drivers" / driver, port / "driver");
    // latency_timer is written only when a latency is given; without it the scan reports -1.
    if (latency >= 0) Write(port / "latency_timer", std::to_string(latency));
    // The tty class entry leads to the tty folder, whose device link points back at the port: this
    // is the chain a scan follows from /sys/class/tty.
    Link(port, port / "tty" / tty / "device");
    Link(port / "tty" / tty, base / "sys" / "class" / "tty" / tty);
    // The /dev node is an empty plain file, so a check finds it present but not a serial line.
    Write(base / "dev" / tty, "");
    // The relative target ../../<tty>, seen from /dev/serial/by-id, resolves to /dev/<tty>.
    if (byId) Link("../../" + tty, base / "dev" / "serial" / "by-id" / ("usb-Maker_" + product + "-if00-port0"));
  }
  void AddBuiltinPort(const std::string& tty, int type) {
    const fs::path dev = base / "sys" / "devices" / "platform" / "serial8250" / "tty" / tty;
    fs::create_directories(dev);
    // A platform port with a type attribute; the scan test expects type 0 to be left out as having
    // no hardware.
    Write(dev / "type", std::to_string(type));
    Link(base / "sys" / "devices" / "platform" / "serial8250", dev / "device");
    Link(dev, base / "sys" / "class" / "tty" / tty);
  }
  // A process in the fake /proc with descriptors on `targets`.
  void AddProcess(int pid, const std::string& comm, const std::vector<std::string>& targets) {
    const fs::path p = base / "proc" / std::to_string(pid);
    Write(p / "comm", comm);
    fs::create_directories(p / "fd");
    int fd = 3;
    // Descriptors are numbered from 3 upward, each a link to its target, in the way /proc/<pid>/fd
    // lists open files.
    for (const std::string& t : targets) Link(t, p / "fd" / std::to_string(fd++));
  }

  fs::path base;
  SystemRoots roots;
};

TEST_F(FakeSystem, ScanListsUsbAdaptersWithIdsDriverAndByIdNamesAndOnlyRealBuiltinPorts) {
  AddUsbSerial("ttyUSB0", "1a86", "7523", "ch341-uart", "USB_Serial");
  AddUsbSerial("ttyUSB10", "0403", "6001", "ftdi_sio", "FT232R", 16);
  AddUsbSerial("ttyUSB2", "10c4", "ea60", "cp210x", "CP2102");
  AddBuiltinPort("ttyS0", 4);
  AddBuiltinPort("ttyS1", 0);  // no hardware behind it
  fs::create_directories(base / "sys" / "class" / "tty" / "tty1");  // a virtual console

  const auto devices = ScanSerialDevices(roots);
  std::vector<std::string> names;
  for (const auto& d : devices) names.push_back(d.name);
  // Sorted by number, not by text: ttyUSB10 comes after ttyUSB2; ttyS1, with type 0, and the
  // virtual console tty1 are left out.
  EXPECT_EQ(names, (std::vector<std::string>{"ttyS0", "ttyUSB0", "ttyUSB2", "ttyUSB10"}));

  // Index 1 is ttyUSB0, by the order checked above.
  const SerialDevice& ch340 = devices[1];
  EXPECT_EQ(ch340.path, (base / "dev" / "ttyUSB0").string());
  EXPECT_EQ(ch340.vendorId, "1a86");
  EXPECT_EQ(ch340.productId, "7523");
  EXPECT_EQ(ch340.driver, "ch341-uart");
  EXPECT_EQ(ch340.product, "USB_Serial");
  ASSERT_EQ(ch340.byId.size(), 1u);
  EXPECT_EQ(fs::path(ch340.byId[0]).filename(), "usb-Maker_USB_Serial-if00-port0");
  // ttyUSB0 was given no latency_timer, so -1; the adapter at index 3 was given 16.
  EXPECT_EQ(ch340.latencyTimerMs, -1);
  EXPECT_EQ(devices[3].latencyTimerMs, 16);
  EXPECT_EQ(devices[3].driver, "ftdi_sio");
  // The built-in port reports no USB ids.
  EXPECT_TRUE(devices[0].vendorId.empty());
}

// The devices offered as a port, by stable name: the by-id name where one
// names the device, else its /dev path; in device order; with what it is.
TEST_F(FakeSystem, PortDevicesAreOfferedByStableName) {
  AddUsbSerial("ttyUSB1", "10c4", "ea60", "cp210x", "CP2102");
  AddUsbSerial("ttyUSB0", "1a86", "7523", "ch341-uart", "USB_Serial", -1, false);
  AddUsbSerial("ttyACM0", "2341", "0043", "cdc_acm", "Uno", -1, false);
  AddUsbSerial("ttyACM1", "0483", "5740", "cdc_acm", "VCP");
  AddBuiltinPort("ttyS0", 4);
  AddBuiltinPort("ttyS1", 0);
  const std::string dev = (base / "dev").string();
  struct Case {
    std::string path, description;
  };
  // Sorted by device name. A device with a by-id link is offered under that link, and its
  // description ends with the /dev path; a device without one is offered by its /dev path. ttyS0
  // has an empty description, and ttyS1 is absent.
  const std::vector<Case> expected = {
      {dev + "/ttyACM0", "Maker Uno, cdc_acm"},
      {dev + "/serial/by-id/usb-Maker_VCP-if00-port0", "Maker VCP, cdc_acm, " + dev + "/ttyACM1"},
      {dev + "/ttyS0", ""},
      {dev + "/ttyUSB0", "Maker USB_Serial, ch341-uart"},
      {dev + "/serial/by-id/usb-Maker_CP2102-if00-port0", "Maker CP2102, cp210x, " + dev + "/ttyUSB1"},
  };
  const auto choices = ListPortDevices(roots);
  ASSERT_EQ(choices.size(), expected.size());
  for (std::size_t i = 0; i < choices.size(); ++i) {
    EXPECT_EQ(choices[i].path, expected[i].path) << i;
    EXPECT_EQ(choices[i].description, expected[i].description) << i;
  }
}

TEST_F(FakeSystem, AnEmptySystemHasNoDevicesAndTheReportAsksForTheCable) {
  CIniFile settings;
  const std::string port = (base / "dev" / "ttyUSB0").string();
  // A full device path that does not exist, checked with empty settings.
  CableReport r = CheckCable(roots, settings, "/x/Program.ini", port);
  EXPECT_TRUE(r.devices.empty());
  EXPECT_FALSE(r.current.usable);
  EXPECT_EQ(r.current.error, PortError::Missing);
  EXPECT_EQ(r.current.device, port);
  // Even with no devices, the report holds 16 port mappings, the first to /dev/ttyUSB0 and the
  // last to /dev/ttyUSB15.
  EXPECT_EQ(r.comMap.size(), 16u);
  EXPECT_EQ(r.comMap[0].second, "/dev/ttyUSB0");
  EXPECT_EQ(r.comMap[15].second, "/dev/ttyUSB15");
  const std::string text = FormatCableReport(r, Language::English);
  EXPECT_NE(text.find("none (is the programming cable plugged in?)"), std::string::npos) << text;
  EXPECT_NE(text.find("no such device"), std::string::npos) << text;
  // The Chinese report is checked for its own text too.
  EXPECT_NE(FormatCableReport(r, Language::Chinese).find("写频线插好了吗"), std::string::npos);
}

TEST_F(FakeSystem, HoldersComeFromProcAndLiveLockFilesButNotFromThePtyOwnerOrDeadLocks) {
  const std::string node = (base / "dev" / "ttyUSB0").string();
  Write(node, "");
  // minicom has the node among its descriptors; bash has only /dev/null and must not be listed.
  AddProcess(4242, "minicom", {node, "/dev/null"});
  AddProcess(4343, "bash", {"/dev/null"});
  // A lock file naming this process (alive) and one naming no process.
  Write(base / "lock" / "LCK..ttyUSB0", "      " + std::to_string(::getppid()));
  auto holders = FindHolders(roots, node);
  // The holder found in /proc comes first and the lock holder second.
  ASSERT_EQ(holders.size(), 2u);
  EXPECT_EQ(holders[0].pid, 4242);
  EXPECT_EQ(holders[0].program, "minicom");
  EXPECT_EQ(holders[1].pid, ::getppid());

  fs::remove(base / "lock" / "LCK..ttyUSB0");
  Write(base / "lock" / "LCK..ttyUSB0", "2147483000");
  // A lock whose pid belongs to no live process adds nothing.
  EXPECT_EQ(FindHolders(roots, node).size(), 1u);

  // On a pseudo-terminal the program that owns its other end is no holder.
  const std::string pts = (base / "dev" / "pts" / "7").string();
  Write(pts, "");
  // vl614-sim holds /dev/ptmx as well as the pts node, so it counts as the other end and is
  // dropped; only cat remains.
  AddProcess(5000, "vl614-sim", {"/dev/ptmx", pts});
  AddProcess(5001, "cat", {pts});
  holders = FindHolders(roots, pts);
  ASSERT_EQ(holders.size(), 1u);
  EXPECT_EQ(holders[0].program, "cat");
}

TEST(AccessJudgement, GroupMembershipAndModeDecide) {
  struct Case {
    const char* what;
    mode_t mode;
    uid_t uid;
    bool inSession, listed;
    AccessVerdict expected;
  } cases[] = {
      {"root opens anything", 0600, 0, false, false, AccessVerdict::Allowed},
      {"in dialout", 0660, 1000, true, true, AccessVerdict::Allowed},
      {"not in dialout", 0660, 1000, false, false, AccessVerdict::NeedGroup},
      {"added, not logged in again", 0660, 1000, false, true, AccessVerdict::NeedNewLogin},
      {"open to all", 0666, 1000, false, false, AccessVerdict::Allowed},
      {"group may only read", 0640, 1000, true, true, AccessVerdict::Denied},
      {"owner only, other user", 0600, 1000, false, false, AccessVerdict::Denied},
      {"owner", 0600, 5, false, false, AccessVerdict::Allowed},
  };
  for (const Case& c : cases) {
    AccessFacts f;
    f.nodeUid = 5;
    f.nodeGid = 20;
    f.nodeMode = c.mode;
    f.uid = c.uid;
    // The node belongs to uid 5 and gid 20; inSession puts 20 among the session groups, while
    // listed says the user is named in the node's group without a new login.
    f.sessionGroups = c.inSession ? std::vector<gid_t>{1000, 20} : std::vector<gid_t>{1000};
    f.listedInNodeGroup = c.listed;
    EXPECT_EQ(JudgeAccess(f), c.expected) << c.what;
  }
}

TEST(CableReportText, PermissionBusyAndServicesSayWhatToDo) {
  CableReport r;
  r.settingsFile = "/etc/vl614/Program.ini";
  r.current.port = "COM1";
  r.current.device = "/dev/ttyUSB0";
  r.current.error = PortError::Permission;
  r.current.access = AccessVerdict::NeedGroup;
  r.current.group = "dialout";
  std::string text = FormatCableReport(r, Language::English);
  EXPECT_NE(text.find("Current port: COM1 -> /dev/ttyUSB0"), std::string::npos) << text;
  EXPECT_NE(text.find("sudo usermod -aG dialout $USER, then log out and log in again"), std::string::npos) << text;

  // Every device in the list says what fixes it, not only the current one.
  PortCheck other = r.current;
  other.port = "ttyUSB3";
  other.device = "/dev/ttyUSB3";
  r.devices = {other};
  text = FormatCableReport(r, Language::English);
  EXPECT_NE(text.find("  /dev/ttyUSB3  [permission denied, needs group dialout]\n"
                      "      Fix: sudo usermod -aG dialout $USER, then log out and log in again\n"),
            std::string::npos)
      << text;
  r.devices.clear();

  r.current.access = AccessVerdict::Denied;
  text = FormatCableReport(r, Language::English);
  // Denied gets a fix on the node itself, chgrp and chmod, instead of a group change for the user.
  EXPECT_NE(text.find("Fix: sudo chgrp dialout /dev/ttyUSB0; sudo chmod 0660 /dev/ttyUSB0"), std::string::npos) << text;

  r.current.access = AccessVerdict::NeedNewLogin;
  text = FormatCableReport(r, Language::English);
  EXPECT_NE(text.find("log out and log in again"), std::string::npos) << text;
  // NeedNewLogin only asks for a new login: the user is already in the group, so no usermod is
  // suggested.
  EXPECT_EQ(text.find("usermod"), std::string::npos) << text;

  r.current.error = PortError::Busy;
  r.current.holders = {{1234, "minicom"}};
  r.services = {{"ModemManager", true, true}, {"brltty", false, true}};
  text = FormatCableReport(r, Language::English);
  // A busy port names each holder with its pid, and each service is reported as running or
  // installed.
  EXPECT_NE(text.find("busy, held by minicom (pid 1234)"), std::string::npos) << text;
  EXPECT_NE(text.find("ModemManager: running"), std::string::npos) << text;
  EXPECT_NE(text.find("brltty: installed"), std::string::npos) << text;
  EXPECT_NE(FormatCableReport(r, Language::Chinese).find("占用者：minicom（进程 1234）"), std::string::npos);
}

TEST_F(FakeSystem, AMissingCurrentPortPointsAtThePortOfTheCableThatIsThere) {
  AddUsbSerial("ttyUSB1", "067b", "2303", "pl2303", "PL2303");
  CIniFile settings;
  // No settings file and no mapping for COM1: the one adapter present is still scanned.
  CableReport r = CheckCable(roots, settings, "", "COM1");
  ASSERT_EQ(r.devices.size(), 1u);
  // The fake node is a plain file: present, but not a serial line.
  EXPECT_EQ(r.devices[0].error, PortError::NotSerial);
  // COM2 names /dev/ttyUSB1 only on the real /dev; map it to the fake node.
  ASSERT_TRUE(settings.LoadFile((base / "Program.ini").string(), false, true));
  settings.SetString("Ports", "COM2", r.devices[0].device);
  settings.SetString("Ports", "COM1", (base / "dev" / "ttyUSB0").string());
  // COM1 now maps to the missing ttyUSB0 and COM2 to the adapter that exists, so the report points
  // at COM2 and gives the set command with its number.
  r = CheckCable(roots, settings, (base / "Program.ini").string(), "COM1");
  EXPECT_EQ(r.current.error, PortError::Missing);
  const std::string text = FormatCableReport(r, Language::English);
  EXPECT_NE(text.find("is port COM2"), std::string::npos) << text;
  EXPECT_NE(text.find("choose COM2 (vl614 port --set 2)"), std::string::npos) << text;
  EXPECT_NE(text.find("COM2 -> " + r.devices[0].device), std::string::npos) << text;
}

TEST_F(FakeSystem, ServicesAreSeenInstalledAndRunning) {
  Write(base / "root" / "usr" / "sbin" / "ModemManager", "");
  AddProcess(77, "brltty", {});
  // ModemManager counts as installed because of a binary under the fake root; brltty counts as
  // running because of a process named so, and as installed as well; the list is in the order
  // ModemManager, brltty.
  auto services = CheckInterferingServices(roots);
  ASSERT_EQ(services.size(), 2u);
  EXPECT_EQ(services[0].name, "ModemManager");
  EXPECT_TRUE(services[0].installed);
  EXPECT_FALSE(services[0].running);
  EXPECT_TRUE(services[1].running);
  EXPECT_TRUE(services[1].installed);
}

// The real check of a pseudo-terminal: usable, then busy while another of
// our ports holds it.
TEST(CableCheckOnPty, UsableThenBusyWhileHeldAndTheProbeWakesTheRadio) {
  auto sim = test::StartSim({});
  SystemRoots roots;
  // The port name and the device are both the simulator's pty path.
  PortCheck c = CheckPort(roots, sim->DevicePath(), sim->DevicePath());
  EXPECT_TRUE(c.exists);
  EXPECT_TRUE(c.usable) << DescribePortFailure(c.failure, Language::English);
  {
    // While this port is open, the check reports Busy; it closes when the block ends.
    SerialPort held;
    ASSERT_EQ(held.Open(sim->DevicePath(), kTransferProfile), PortError::None) << held.ErrorText();
    c = CheckPort(roots, sim->DevicePath(), sim->DevicePath());
    EXPECT_FALSE(c.usable);
    EXPECT_EQ(c.error, PortError::Busy);
  }
  // Taken before the probe, so the test can demand at least one new wake-up and no descriptor left
  // open.
  const int wakesBefore = sim->WakeCount();
  const int descriptorsBefore = test::OpenDescriptorsOf(sim->DevicePath());
  ProbeResult p = ProbeRadio(sim->DevicePath(), kMaxHandshakeAttempts, Stretched(kTransferProfile, 5));
  EXPECT_TRUE(p.answered);
  EXPECT_GE(sim->WakeCount(), wakesBefore + 1);
  // Only the wake-up went out: no block was read or written.
  EXPECT_TRUE(sim->ReadAddresses().empty());
  EXPECT_TRUE(sim->WriteAddresses().empty());
  EXPECT_EQ(test::OpenDescriptorsOf(sim->DevicePath()), descriptorsBefore);  // the probe closed its port
}

TEST(CableCheckOnPty, TheProbeOfASilentRadioSaysNoAnswerAfterEveryAttempt) {
  SimOptions o;
  o.fault = SimFault::Silent;
  auto sim = test::StartSim(o);
  // Against the silent simulator the port opens without error, but the probe gives up after all 3
  // attempts.
  ProbeResult p = ProbeRadio(sim->DevicePath(), 3, kTransferProfile);
  EXPECT_EQ(p.portError, PortError::None);
  EXPECT_FALSE(p.answered);
  EXPECT_EQ(p.attempts, 3);
  // A path that does not exist fails at opening with Missing and never gets an answer.
  ProbeResult missing = ProbeRadio("/nonexistent/ttyUSB9", 3, kTransferProfile);
  EXPECT_EQ(missing.portError, PortError::Missing);
  EXPECT_FALSE(missing.answered);
}

}  // namespace
}  // namespace vl614::link
