// The store is a small text file, one value per line, grouped by key path:
//
//   ; comment lines start with ";" or "#"
//   [Software\Local AppWizard-Generated Applications\Program\Data]
//   Power=dword:00000001
//
// A header "[...]" names a key path; each following line "name=dword:XXXXXXXX"
// holds one value as eight hexadecimal digits (one to eight are accepted when
// reading, in either letter case), and "name=sz:text" holds a string. In key
// paths, value names and strings a byte is
// written as "%" and two hexadecimal digits when it is "%", "[", "]", "=",
// ";", "#", a control character, or a space at the start or end, so any key
// path, name or string fits on one line. Lines are written with LF endings; CR LF and
// blank space around lines are accepted. Lines that do not parse, and values
// before the first header or below a header that does not parse, are ignored
// and dropped at the next write. Key paths and value names compare with ASCII
// case folding; a write keeps the spelling already stored.
#include "settings/RegistryStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Hex.h"
#include "platform/ProgramDir.h"
#include "platform/Text.h"

namespace vl614 {

namespace {

namespace fs = std::filesystem;

using Value = std::variant<std::uint32_t, std::string>;

struct Key {
  std::string path;
  std::vector<std::pair<std::string, Value>> values;
};

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

std::string Encode(const std::string& s) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    bool escape = c < 0x20 || c == 0x7F || c == '%' || c == '[' || c == ']' || c == '=' ||
                  c == ';' || c == '#' || (c == ' ' && (i == 0 || i + 1 == s.size()));
    if (escape) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool Decode(const std::string& s, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    if (i + 2 >= s.size()) return false;
    int hi = HexDigit(s[i + 1]);
    int lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

// What is cut off both ends of a line and of its name and value.
constexpr std::string_view kLineBlanks = " \t\r\v\f";

bool ParseDword(const std::string& text, std::uint32_t& value) {
  static const char kPrefix[] = "dword:";
  const std::size_t prefixLen = sizeof kPrefix - 1;
  if (text.size() <= prefixLen || text.size() > prefixLen + 8) return false;
  if (!SameName(text.substr(0, prefixLen), kPrefix)) return false;
  std::uint32_t v = 0;
  for (std::size_t i = prefixLen; i < text.size(); ++i) {
    int d = HexDigit(text[i]);
    if (d < 0) return false;
    v = (v << 4) | static_cast<std::uint32_t>(d);
  }
  value = v;
  return true;
}

Key* FindKey(std::vector<Key>& keys, const std::string& path) {
  for (auto& k : keys)
    if (SameName(k.path, path)) return &k;
  return nullptr;
}

bool ParseValue(const std::string& text, Value& value) {
  static const char kPrefix[] = "sz:";
  const std::size_t prefixLen = sizeof kPrefix - 1;
  if (text.size() >= prefixLen && SameName(text.substr(0, prefixLen), kPrefix)) {
    std::string decoded;
    if (!Decode(text.substr(prefixLen), decoded)) return false;
    value = std::move(decoded);
    return true;
  }
  std::uint32_t dword = 0;
  if (!ParseDword(text, dword)) return false;
  value = dword;
  return true;
}

void Store(Key& key, const std::string& name, const Value& value) {
  for (auto& entry : key.values) {
    if (SameName(entry.first, name)) {
      entry.second = value;
      return;
    }
  }
  key.values.emplace_back(name, value);
}

void Erase(Key& key, const std::string& name) {
  std::erase_if(key.values, [&](const auto& entry) { return SameName(entry.first, name); });
}

std::vector<Key> Parse(const std::string& text) {
  std::vector<Key> keys;
  Key* current = nullptr;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(start, end - start), kLineBlanks);
    start = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      std::string path;
      current = nullptr;
      if (line.size() >= 2 && line.back() == ']' &&
          Decode(line.substr(1, line.size() - 2), path)) {
        current = FindKey(keys, path);
        if (!current) {
          keys.push_back(Key{path, {}});
          current = &keys.back();
        }
      }
      continue;
    }
    if (!current) continue;
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string name;
    Value value;
    if (!Decode(Trim(line.substr(0, eq), kLineBlanks), name)) continue;
    if (!ParseValue(Trim(line.substr(eq + 1), kLineBlanks), value)) continue;
    Store(*current, name, value);
  }
  return keys;
}

std::string Serialize(const std::vector<Key>& keys) {
  std::string out = "; Per-user values of the VL_614 programming software.\n";
  for (const auto& key : keys) {
    out += "[" + Encode(key.path) + "]\n";
    for (const auto& [name, value] : key.values) {
      if (const auto* text = std::get_if<std::string>(&value)) {
        out += Encode(name) + "=sz:" + Encode(*text) + "\n";
        continue;
      }
      char hex[16];
      std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(std::get<std::uint32_t>(value)));
      out += Encode(name) + "=dword:" + hex + "\n";
    }
  }
  return out;
}

// Reads the store. A missing file is an empty store (true); a file that is
// there but cannot be read (or is too large to be a store) gives false with
// `error`.
bool Load(const fs::path& file, std::vector<Key>& keys, std::string& error) {
  keys.clear();
  if (file.empty()) return false;
  std::error_code ec;
  fs::file_status st = fs::status(file, ec);
  if (st.type() == fs::file_type::not_found) return true;
  if (ec) {
    error = "cannot read " + file.string() + ": " + ec.message();
    return false;
  }
  std::string text;
  if (!ReadWholeFile(file, kMaxRegistryStoreBytes, text, error)) return false;
  keys = Parse(text);
  return true;
}

// An exclusive lock on "<store>.lock" beside the store, held for the life of
// the object. A lock file that cannot be made (a folder we cannot write)
// leaves the store unlocked; its write then fails on its own. Another
// program holding the lock is waited for kRegistryLockWaitMs at most; then
// Held() is false.
class StoreLock {
 public:
  explicit StoreLock(const fs::path& store) : m_path(store.string() + ".lock") {
    m_fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (m_fd < 0) return;
    constexpr int kStepMs = 20;
    for (int waited = 0;; waited += kStepMs) {
      if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) return;
      if (errno != EWOULDBLOCK && errno != EINTR) return;  // no locking here: go on unlocked
      if (waited >= kRegistryLockWaitMs) break;
      ::usleep(kStepMs * 1000);
    }
    ::close(m_fd);
    m_fd = -1;
    m_timedOut = true;
  }
  bool TimedOut() const { return m_timedOut; }
  const std::string& Path() const { return m_path; }
  ~StoreLock() {
    if (m_fd >= 0) ::close(m_fd);  // closing releases the lock
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  std::string m_path;
  int m_fd = -1;
  bool m_timedOut = false;
};

}  // namespace

RegistryStore::RegistryStore() : m_file(DefaultPath()) {}

RegistryStore::RegistryStore(std::filesystem::path file) : m_file(std::move(file)) {}

std::filesystem::path RegistryStore::DefaultPath() {
  // With no home folder at all the store has no place: an empty path reads
  // as missing values and refuses writes.
  const fs::path dir = UserConfigDir();
  return dir.empty() ? fs::path() : dir / "registry.ini";
}

namespace {

// The value `name` under `keyPath` when it is there and of type T.
template <typename T>
std::optional<T> Lookup(const fs::path& file, const std::string& keyPath, const std::string& name) {
  try {
    std::vector<Key> keys;
    std::string error;
    if (!Load(file, keys, error)) return std::nullopt;
    Key* key = FindKey(keys, keyPath);
    if (!key) return std::nullopt;
    for (const auto& [stored, value] : key->values)
      if (SameName(stored, name)) {
        if (const T* v = std::get_if<T>(&value)) return *v;
        return std::nullopt;
      }
    return std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::uint32_t> RegistryStore::GetDword(const std::string& keyPath,
                                                     const std::string& name) const {
  return Lookup<std::uint32_t>(m_file, keyPath, name);
}

std::optional<std::string> RegistryStore::GetString(const std::string& keyPath, const std::string& name) const {
  return Lookup<std::string>(m_file, keyPath, name);
}

bool RegistryStore::SetDword(const std::string& keyPath, const std::string& name, std::uint32_t value) {
  return Apply(keyPath, {{name, value}});
}

bool RegistryStore::SetString(const std::string& keyPath, const std::string& name, const std::string& value) {
  return Apply(keyPath, {{name, value}});
}

bool RegistryStore::Apply(const std::string& keyPath, const std::vector<RegistryEdit>& edits) {
  m_lastError.clear();
  auto fail = [&](const std::string& why) {
    m_lastError = why;
    return false;
  };
  try {
    if (m_file.empty()) return fail("there is no home folder to keep the settings in");
    fs::path target;
    int err = 0;
    if (!ResolveLinks(m_file, target, err)) return fail("cannot follow " + m_file.string() + ": " + ErrnoText(err, Language::English));
    std::error_code ec;
    if (target.has_parent_path()) {
      fs::create_directories(target.parent_path(), ec);
      if (ec) return fail("cannot create " + target.parent_path().string() + ": " + ec.message());
    }
    // Other programs (the desktop program, other runs of the tool) update
    // the same store: the read, the change and the write happen under the
    // lock, so no update is lost between another one's read and write.
    StoreLock lock(target);
    if (lock.TimedOut())
      return fail(lock.Path() + " is locked by another program (waited " +
                  std::to_string(kRegistryLockWaitMs / 1000) + " s); the setting was not stored");
    std::vector<Key> keys;
    // A store that is there but cannot be read is not replaced: that would
    // lose every other value in it.
    std::string error;
    if (!Load(target, keys, error)) return fail(error);
    Key* key = FindKey(keys, keyPath);
    if (!key) {
      keys.push_back(Key{keyPath, {}});
      key = &keys.back();
    }
    for (const RegistryEdit& edit : edits) {
      if (const auto* dword = std::get_if<std::uint32_t>(&edit.value))
        Store(*key, edit.name, *dword);
      else if (const auto* text = std::get_if<std::string>(&edit.value))
        Store(*key, edit.name, *text);
      else
        Erase(*key, edit.name);
    }
    std::string text = Serialize(keys);
    if (!AtomicWriteFile(target, text.data(), text.size(), error)) return fail(error);
    return true;
  } catch (const std::exception& e) {
    return fail(m_file.string() + ": " + e.what());
  } catch (...) {
    return fail("cannot store " + m_file.string());
  }
}

std::string AppKeyPath(const std::string& appName) { return "Software\\" + appName; }

}  // namespace vl614
