// Where the program lives and which settings file it uses. The desktop
// program and the tools both ask here, so they always read the same
// "Program.ini".
//
// The program's folder is the folder of the running executable (the target
// of /proc/self/exe), however the program was started (through PATH, a
// symbolic link or a relative path). When that folder can be written (a
// build tree, a folder the user unpacked) the settings file is the
// "Program.ini" in it. When it cannot (an installed copy under /usr or
// /opt), the shipped file holds the defaults and each user gets a writable
// copy of it in $XDG_CONFIG_HOME/vl614/ (~/.config/vl614/).
#pragma once
#include <filesystem>
#include <string>

namespace vl614 {

inline constexpr const char* kSettingsFileName = "Program.ini";
// The largest settings file read: it holds a few hundred bytes of settings,
// so a file far larger is not one and is refused unread.
inline constexpr std::size_t kMaxSettingsFileBytes = 1u << 20;

// Folder of the running executable, with a trailing '/'. Falls back to the
// folder of `argv0` (then the current folder) where /proc is not mounted.
std::string ProgramDir(const char* argv0 = nullptr);

// The per-user configuration folder: $XDG_CONFIG_HOME/vl614 when that is an
// absolute path, else ~/.config/vl614. Empty when there is no home folder.
std::filesystem::path UserConfigDir();

// The per-user data folder: $XDG_DATA_HOME/vl614 when that is an absolute
// path, else ~/.local/share/vl614 (/tmp/.local/share/vl614 without a home).
std::filesystem::path UserDataDir();

// What the choice of the settings file depends on.
struct SettingsSearch {
  std::filesystem::path programDir;
  std::filesystem::path userConfigDir;
  bool programDirWritable = true;
};

// The search for this process: ProgramDir(), UserConfigDir() and whether
// this user may create files in the program's folder.
SettingsSearch DefaultSettingsSearch(const std::string& programDir = std::string());

struct SettingsLocation {
  std::filesystem::path file;      // the settings file to read (and write back)
  std::filesystem::path defaults;  // the shipped file beside the program
  bool perUser = false;            // `file` is the user's own copy
  bool exists = false;             // `file` is there now
  std::string note;                // one line when something is amiss, else empty
};

// Chooses the settings file. With `makeUserCopy` (the desktop program, which
// writes its settings) a missing per-user copy is made from the shipped
// defaults; without it (the tools only read) the shipped file is read until
// the user has a copy. `note` names what is missing when no settings file
// exists, or why the copy could not be made.
SettingsLocation LocateSettings(const SettingsSearch& search, bool makeUserCopy);

}  // namespace vl614
