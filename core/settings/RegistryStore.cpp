// The store is a small text file, one value per line, grouped by key path:
//
//   ; comment lines start with ";" or "#"
//   [Software\Local AppWizard-Generated Applications\Program\Data]
//   Power=dword:00000001
//
// A header "[...]" names a key path; each following line "name=dword:XXXXXXXX"
// holds one value as eight hexadecimal digits (one to eight are accepted when
// reading, in either letter case), or "name=sz:text" a text value (a folder)
// with the escapes of names below. In key paths and value names a byte is
// written as "%" and two hexadecimal digits when it is "%", "[", "]", "=",
// ";", "#", a control character, or a space at the start or end, so any key
// path or name fits on one line. Lines are written with LF endings; CR LF and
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
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Hex.h"
#include "platform/ProgramDir.h"
#include "platform/Text.h"

namespace vl614 {

namespace {

namespace fs = std::filesystem;

struct Value {
  std::string name;
  bool isText = false;
  std::uint32_t dword = 0;
  std::string text;
};

struct Key {
  std::string path;
  std::vector<Value> values;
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

void Store(Key& key, Value value) {
  for (auto& entry : key.values) {
    if (SameName(entry.name, value.name)) {
      value.name = entry.name;  // the spelling stored stays
      entry = std::move(value);
      return;
    }
  }
  key.values.push_back(std::move(value));
}

// "sz:" and the escaped text.
bool ParseText(const std::string& text, std::string& value) {
  static const char kPrefix[] = "sz:";
  const std::size_t prefixLen = sizeof kPrefix - 1;
  if (text.size() < prefixLen || !SameName(text.substr(0, prefixLen), kPrefix)) return false;
  return Decode(text.substr(prefixLen), value);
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
    Value value;
    if (!Decode(Trim(line.substr(0, eq), kLineBlanks), value.name)) continue;
    const std::string data = Trim(line.substr(eq + 1), kLineBlanks);
    if (ParseDword(data, value.dword))
      value.isText = false;
    else if (ParseText(data, value.text))
      value.isText = true;
    else
      continue;
    Store(*current, std::move(value));
  }
  return keys;
}

std::string Serialize(const std::vector<Key>& keys) {
  std::string out = "; Per-user values of the VL_614 programming software.\n";
  for (const auto& key : keys) {
    out += "[" + Encode(key.path) + "]\n";
    for (const Value& value : key.values) {
      if (value.isText) {
        out += Encode(value.name) + "=sz:" + Encode(value.text) + "\n";
        continue;
      }
      char hex[16];
      std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(value.dword));
      out += Encode(value.name) + "=dword:" + hex + "\n";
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
// Stores one value under the store's lock; false with `lastError` saying why.
bool StoreValue(const fs::path& file, const std::string& keyPath, Value value, std::string& lastError) {
  lastError.clear();
  auto fail = [&](const std::string& why) {
    lastError = why;
    return false;
  };
  try {
    if (file.empty()) return fail("there is no home folder to keep the settings in");
    fs::path target;
    int err = 0;
    if (!ResolveLinks(file, target, err)) return fail("cannot follow " + file.string() + ": " + ErrnoText(err, Language::English));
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
    Store(*key, std::move(value));
    std::string text = Serialize(keys);
    if (!AtomicWriteFile(target, text.data(), text.size(), error)) return fail(error);
    return true;
  } catch (const std::exception& e) {
    return fail(file.string() + ": " + e.what());
  } catch (...) {
    return fail("cannot store " + file.string());
  }
}

// The value `name` of `keyPath`, or none.
std::optional<Value> Find(const fs::path& file, const std::string& keyPath, const std::string& name) {
  try {
    std::vector<Key> keys;
    std::string error;
    if (!Load(file, keys, error)) return std::nullopt;
    Key* key = FindKey(keys, keyPath);
    if (!key) return std::nullopt;
    for (const Value& value : key->values)
      if (SameName(value.name, name)) return value;
    return std::nullopt;
  } catch (...) {
    return std::nullopt;
  }
}
}  // namespace

std::optional<std::uint32_t> RegistryStore::GetDword(const std::string& keyPath,
                                                     const std::string& name) const {
  const std::optional<Value> value = Find(m_file, keyPath, name);
  if (!value || value->isText) return std::nullopt;
  return value->dword;
}

std::optional<std::string> RegistryStore::GetString(const std::string& keyPath, const std::string& name) const {
  const std::optional<Value> value = Find(m_file, keyPath, name);
  if (!value || !value->isText) return std::nullopt;
  return value->text;
}

bool RegistryStore::SetDword(const std::string& keyPath, const std::string& name,
                             std::uint32_t value) {
  Value v;
  v.name = name;
  v.dword = value;
  return StoreValue(m_file, keyPath, std::move(v), m_lastError);
}

bool RegistryStore::SetString(const std::string& keyPath, const std::string& name, const std::string& text) {
  Value v;
  v.name = name;
  v.isText = true;
  v.text = text;
  return StoreValue(m_file, keyPath, std::move(v), m_lastError);
}

std::string AppKeyPath(const std::string& appName) { return "Software\\" + appName; }

}  // namespace vl614
