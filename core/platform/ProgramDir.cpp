/*
 * Finds the program's folder and the per-user folders, and picks the settings file from them.
 * DefaultSettingsSearch gathers the program folder, the user configuration folder and whether this
 * user may create files in the program folder. LocateSettings then takes that record and either
 * keeps the file beside the program or moves to a per-user copy, which it may create. A caller can
 * also fill a SettingsSearch itself to search other folders.
 */
#include "platform/ProgramDir.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/AtomicFile.h"

namespace vl614 {

namespace fs = std::filesystem;

namespace {

// Appends '/' only when it is missing, so "/opt/x" and "/opt/x/" both give "/opt/x/".
std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string CurrentDir() {
  std::error_code ec;
  fs::path cwd = fs::current_path(ec);
  // When the current folder cannot be read, "." is used so callers still get a relative path to
  // build on.
  return ec ? std::string(".") : cwd.string();
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

std::string ProgramDir(const char* argv0) {
  std::vector<char> buf(4096);
  for (;;) {
    // readlink writes no terminating zero and returns the byte count. A count equal to the buffer
    // size may mean a cut-off path, so the buffer is doubled (4096, 8192, and so on up to 65536)
    // and the call repeated.
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
    if (n < 0) break;
    if (static_cast<std::size_t>(n) < buf.size()) {
      std::string exe(buf.data(), static_cast<std::size_t>(n));
      std::size_t slash = exe.rfind('/');
      // Only an absolute target containing a slash is used; anything else falls through to argv0.
      if (slash != std::string::npos && exe[0] == '/') return exe.substr(0, slash + 1);
      break;
    }
    if (buf.size() >= (1u << 16)) break;
    buf.resize(buf.size() * 2);
  }
  if (argv0) {
    std::string a(argv0);
    std::size_t slash = a.rfind('/');
    if (slash != std::string::npos) {
      std::string dir = a.substr(0, slash + 1);
      // A relative argv0 such as "bin/tool" becomes "<cwd>/bin/", so the result is absolute
      // whenever the current folder can be read.
      if (dir[0] != '/') dir = WithSlash(CurrentDir()) + dir;
      return dir;
    }
  }
  // Reached when argv0 is null or has no slash (the program was found through PATH); the current
  // folder is the last guess.
  return WithSlash(CurrentDir());
}

fs::path UserConfigDir() {
  try {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored; the variable only counts when it is absolute.
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "vl614";
    std::string home;
    if (const char* h = std::getenv("HOME")) home = h;
    if (home.empty()) {
      // An unset or empty HOME falls back to the home folder in the password entry of the real
      // user.
      if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home.empty()) return {};
    return fs::path(home) / ".config" / "vl614";
  } catch (...) {
    return {};
  }
}

fs::path UserDataDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data == '/') return fs::path(data) / "vl614";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : "/tmp") / ".local" / "share" / "vl614";
}

SettingsSearch DefaultSettingsSearch(const std::string& programDir) {
  SettingsSearch s;
  s.programDir = programDir.empty() ? ProgramDir() : programDir;
  s.userConfigDir = UserConfigDir();
  // Creating a file in a folder needs both write and search permission on it, hence W_OK and X_OK
  // together.
  s.programDirWritable = ::access(s.programDir.c_str(), W_OK | X_OK) == 0;
  return s;
}

SettingsLocation LocateSettings(const SettingsSearch& search, bool makeUserCopy) {
  SettingsLocation loc;
  loc.defaults = search.programDir / kSettingsFileName;
  loc.file = loc.defaults;
  const bool haveDefaults = IsFile(loc.defaults);

  // Only an unwritable program folder together with a known user folder leads to a per-user file;
  // otherwise the file beside the program is used, whether it exists or not.
  if (!search.programDirWritable && !search.userConfigDir.empty()) {
    const fs::path user = search.userConfigDir / kSettingsFileName;
    if (IsFile(user)) {
      loc.file = user;
      loc.perUser = true;
    } else if (makeUserCopy) {
      std::string error;
      std::string bytes;
      // A default file over the limit is refused, never copied cut short.
      if (haveDefaults && !ReadWholeFile(loc.defaults, kMaxSettingsFileBytes, bytes, error)) {
        loc.note = "cannot read the default settings " + loc.defaults.string() + ": " + error;
      } else {
        std::error_code ec;
        // The user folder and any missing parents are made before the copy is written; if that
        // fails, loc still points at the shipped file.
        fs::create_directories(search.userConfigDir, ec);
        if (ec) {
          loc.note = "cannot create " + search.userConfigDir.string() + ": " + ec.message();
        } else if (!AtomicWriteFile(user, bytes.data(), bytes.size(), error)) {
          loc.note = "cannot create " + user.string() + ": " + error;
        } else {
          loc.file = user;
          loc.perUser = true;
          // With no shipped defaults, bytes stayed empty, so the user file was created empty and
          // the note says so.
          if (!haveDefaults) loc.note = "no settings file " + loc.defaults.string() + "; made an empty " + user.string();
        }
      }
      // Without a copy the shipped file is still read; changes are not kept.
    } else if (!haveDefaults) {
      // With no copy and no defaults, the user path is chosen, so the note below names both paths.
      loc.file = user;
      loc.perUser = true;
    }
  }

  loc.exists = IsFile(loc.file);
  // A note already set by a failed copy is kept, since it says more than a missing-file message
  // would.
  if (!loc.exists && loc.note.empty()) {
    loc.note = "no settings file " + loc.file.string();
    if (loc.file != loc.defaults) loc.note += " or " + loc.defaults.string();
  }
  return loc;
}

}  // namespace vl614
