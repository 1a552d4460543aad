// The backups a folder holds: the radio images saved before writes (named
// by BackupFileName), with what each one is, to browse and restore.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "messages/Language.h"

namespace vl614::link {

struct BackupEntry {
  std::filesystem::path file;
  std::string when;        // "2026-12-12 18:30:05", local time of the file-name stamp
  std::string port;        // the port part of the file name ("COM3", "dev_ttyUSB0")
  int lowMHz = 0, highMHz = 0;  // band edges in the image
  int channelsInUse = 0;
  std::string idCode;      // the ID code as the desktop shows it ("" when none)
  std::string problem;     // set (and the rest empty) when the file cannot be read as an image
};

// The backups in `folder` (only files IsBackupFileName accepts), newest first.
// A missing folder is an empty list, not an error; an unreadable one sets `error`.
// Each file is read as a document is opened: anything but a regular file (a
// FIFO, a device) is reported at once, never waited on.
std::vector<BackupEntry> ListBackups(const std::filesystem::path& folder, Language language, std::string& error);

}  // namespace vl614::link
