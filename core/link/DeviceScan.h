// What the system knows about serial devices and the programming cable:
// the devices present (from sysfs), their /dev/serial/by-id names, USB
// identity and driver, whether this user may open them and why not, which
// programs hold them, and services that interfere with USB serial adapters.
// Every look-up goes through SystemRoots, so tests point it at fake folders.
#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace vl614::link {

struct SystemRoots {
  std::string sys = "/sys";
  std::string dev = "/dev";
  std::string proc = "/proc";
  // Lock folders of the UUCP convention (LCK..ttyUSB0).
  std::vector<std::string> lockDirs = {"/run/lock", "/var/lock"};
  // Root of the installed system, for finding installed programs.
  std::string root = "/";
};

struct SerialDevice {
  std::string name;                // "ttyUSB0"
  std::string path;                // "/dev/ttyUSB0"
  std::vector<std::string> byId;   // full paths in /dev/serial/by-id naming it
  std::string driver;              // "ch341-uart", "ftdi_sio", "cdc_acm", "serial8250", ...
  std::string vendorId, productId; // USB ids, four hex digits, when on USB
  std::string manufacturer, product, serial;
  int latencyTimerMs = -1;         // the adapter's receive latency timer, when it has one
};

// The serial devices present: ttyUSB*, ttyACM* and the ttyS* ports that
// have real hardware behind them, in name order.
std::vector<SerialDevice> ScanSerialDevices(const SystemRoots& roots);

// Details of one device node (any path, for example a mapped port): by-id
// names and sysfs data when the node is one of the system's ttys.
SerialDevice DescribeDevice(const SystemRoots& roots, const std::string& path);

// A process that has a device open.
struct Holder {
  pid_t pid = 0;
  std::string program;  // its command name
};

// The processes (other than this one when `includeSelf` is false) with an
// open descriptor on `path`, from /proc/<pid>/fd. Processes we may not
// look into are skipped. A lock file naming a live process counts too.
std::vector<Holder> FindHolders(const SystemRoots& roots, const std::string& path, bool includeSelf = false);

// Why a user may not open a device node, from its owner, group and mode
// and the user's identity.
enum class AccessVerdict {
  Allowed,
  NeedGroup,         // the node's group grants access; the user is not in it
  NeedNewLogin,      // the user was added to that group but this session predates it
  Denied,            // neither owner, group nor others may open it
};

struct AccessFacts {
  uid_t nodeUid = 0;
  gid_t nodeGid = 0;
  mode_t nodeMode = 0;
  uid_t uid = 0;
  std::vector<gid_t> sessionGroups;  // groups of this process
  bool listedInNodeGroup = false;    // the group database names the user in the node's group
};

AccessVerdict JudgeAccess(const AccessFacts& facts);
// The facts for `path` and the current user; false when the node is missing.
bool GatherAccessFacts(const std::string& path, AccessFacts& facts, std::string& groupName);

// Services that take USB serial adapters away from other programs.
struct ServiceState {
  std::string name;  // "ModemManager", "brltty"
  bool running = false;
  bool installed = false;
};
std::vector<ServiceState> CheckInterferingServices(const SystemRoots& roots);

}  // namespace vl614::link
