// Lock files of serial devices (the UUCP convention of the lock folder) and
// the search for other programs that hold a device open.
#pragma once
#include <string>

#include "link/DeviceScan.h"

namespace vl614::link {

// The lock folder and the lock file name for a device ("LCK..ttyUSB0" for
// /dev/ttyUSB0, "LCK..pts_3" for /dev/pts/3; links are followed first).
std::string LockFolder();
std::string LockFileName(const std::string& device);

// The process id a lock file names: ASCII (the usual ten characters and a
// newline, any spacing) or the old four-byte binary form; -1 when none.
// Only a regular file is read, without blocking and only its first bytes.
long ReadLockFilePid(const std::string& path);

// Another process that has `device` open (pid 0 when none is found; an
// empty program name when its name cannot be read). This process and the
// holder of a pseudo-terminal's master side do not count.
Holder OtherOpener(const std::string& device);

enum class LockResult { Locked, NoLock, Held };

// Takes the lock file at `path` for this process. Held: a live owner has it;
// `holder` names it (pid 0 when it is this process). NoLock: no lock could be
// taken (no lock folder, or not ours to write); the port is used without one.
LockResult AcquireLockFile(const std::string& path, Holder& holder);

// Removes the lock file at `path` when it names this process ("" is none).
void ReleaseLockFile(const std::string& path);

}  // namespace vl614::link
