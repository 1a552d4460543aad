#include "settings/IniFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iconv.h>
#include <unistd.h>

#include "platform/AtomicFile.h"
#include "platform/ProgramDir.h"
#include "platform/Text.h"

namespace vl614 {

namespace {

// What is cut off both ends of a line, a key and a value.
constexpr std::string_view kBlanks = " \t\r\n\v\f";

bool IsCommentStart(char c) { return c == ';' || c == '/' || c == '\\' || c == '*'; }

bool IsValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    std::size_t len = Utf8SequenceLength(s, i);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

unsigned char FoldAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// Case-insensitive equality that folds ASCII letters only. In GBK text the
// second byte of a double-byte character may look like an ASCII letter; it
// is compared exactly together with its lead byte.
bool EqualNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  const bool pairs = !(IsValidUtf8(a) && IsValidUtf8(b));
  const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
  const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = pa[i];
    unsigned char y = pb[i];
    if (x < 0x80) {
      if (FoldAscii(x) != FoldAscii(y)) return false;
      continue;
    }
    if (x != y) return false;
    if (pairs && x >= 0x81 && x <= 0xFE && i + 1 < a.size()) {
      unsigned char tx = pa[i + 1];
      if (tx >= 0x40 && tx <= 0xFE && tx != 0x7F) {
        if (tx != pb[i + 1]) return false;
        ++i;
      }
    }
  }
  return true;
}

// Cuts `s` at the first occurrence of `marker`, dropping the marker and
// everything after it.
void CutAt(std::string& s, const char* marker) {
  std::size_t pos = s.find(marker);
  if (pos != std::string::npos) s.erase(pos);
}

std::string FolderOf(const std::string& argv0) {
  std::size_t slash = argv0.rfind('/');
  if (slash != std::string::npos) return argv0.substr(0, slash);
  std::error_code ec;
  std::filesystem::path cwd = std::filesystem::current_path(ec);
  if (ec) return ".";
  return cwd.string();
}

}  // namespace

std::size_t Utf8SequenceLength(const std::string& s, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  unsigned char c = p[i];
  if (c < 0x80) return 1;
  std::size_t len;
  unsigned char lo = 0x80;
  unsigned char hi = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    if (c == 0xE0) lo = 0xA0;
    if (c == 0xED) hi = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + len > n) return 0;
  if (p[i + 1] < lo || p[i + 1] > hi) return 0;
  for (std::size_t k = 2; k < len; ++k)
    if (p[i + k] < 0x80 || p[i + k] > 0xBF) return 0;
  return len;
}


CIniFile::CIniFile(int growthStep) : m_growthStep(std::max(1, growthStep)) {}

CIniFile::~CIniFile() {
  try {
    if (m_writeBackOnClose) WriteBack();
  } catch (...) {
    // Nothing may leave a destructor; an unsaved change is lost as with any
    // other failed write.
  }
  Clear();
}

bool CIniFile::OpenFile(const std::string& fileName, bool writeBackOnClose, bool ignoreCase,
                        const std::string& argv0) {
  return LoadFile(FolderOf(argv0) + "/" + fileName, writeBackOnClose, ignoreCase);
}

bool CIniFile::LoadFile(const std::string& fullPath, bool writeBackOnClose, bool ignoreCase) {
  if (IsAttached()) {
    WriteBack();
    Clear();
  }
  m_writeBackOnClose = writeBackOnClose;
  m_ignoreCase = ignoreCase;
  m_loadError.clear();
  if (fullPath.empty()) return false;

  // O_CREAT without O_TRUNC: a missing file is created empty, an existing one
  // is left as it is.
  // O_NONBLOCK: a FIFO in the file's place must not hold the program up
  // waiting for a writer; anything but a regular file is not a settings file.
  if (int fd = ::open(fullPath.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666); fd >= 0)
    ::close(fd);
  // Read whole or not at all: a file that is refused (too large, not a
  // regular file) or fails to read is not attached, so nothing of it is
  // ever written back cut short.
  std::string content;
  if (!ReadWholeFile(fullPath, kMaxSettingsFileBytes, content, m_loadError)) return false;

  m_filePath = fullPath;
  m_sectionNames.assign(1, std::string());
  m_keys.clear();
  m_values.clear();
  m_keys.resize(static_cast<std::size_t>(m_growthStep));
  m_values.resize(static_cast<std::size_t>(m_growthStep));
  m_keys[0] = std::make_unique<std::vector<std::string>>();
  m_values[0] = std::make_unique<std::vector<std::string>>();
  m_lastSection = 0;

  // One encoding for the whole file: a GBK value may happen to be valid
  // UTF-8 on its own (GBK "路" is C2 B7, UTF-8 "·"), so values are never
  // guessed one by one.
  m_utf8 = IsValidUtf8(content);

  std::string current;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = Trim(content.substr(start, end - start), kBlanks);
    start = end + 1;

    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      current = line.substr(1, line.size() - 2);
      AppendSection(current);
      continue;
    }
    std::string key;
    std::string value;
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) {
      key = line;
    } else {
      key = Trim(line.substr(0, eq), kBlanks);
      value = Trim(line.substr(eq + 1), kBlanks);
    }
    if (key.empty() || IsCommentStart(key.front())) continue;
    const auto slot = static_cast<std::size_t>(m_lastSection);
    m_keys[slot]->push_back(std::move(key));
    m_values[slot]->push_back(std::move(value));
    m_sectionNames[slot] = current;
  }
  return true;
}

void CIniFile::AppendSection(const std::string& name) {
  ++m_lastSection;
  const auto slot = static_cast<std::size_t>(m_lastSection);
  if (slot >= m_keys.size()) {
    m_keys.resize(m_keys.size() + static_cast<std::size_t>(m_growthStep));
    m_values.resize(m_values.size() + static_cast<std::size_t>(m_growthStep));
  }
  m_keys[slot] = std::make_unique<std::vector<std::string>>();
  m_values[slot] = std::make_unique<std::vector<std::string>>();
  m_sectionNames.push_back(name);
}

bool CIniFile::CompareNames(const std::string& a, const std::string& b) const {
  if (m_ignoreCase) return !EqualNoCase(a, b);
  return a != b;
}

int CIniFile::FindSection(const std::string& section) const {
  for (std::size_t i = 0; i < m_sectionNames.size(); ++i)
    if (!CompareNames(m_sectionNames[i], section)) return static_cast<int>(i);
  return -1;
}

int CIniFile::FindKey(int slot, const std::string& key) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= m_keys.size()) return -1;
  const auto& keys = m_keys[static_cast<std::size_t>(slot)];
  if (!keys) return -1;
  for (std::size_t j = keys->size(); j-- > 0;)
    if (!CompareNames((*keys)[j], key)) return static_cast<int>(j);
  return -1;
}

std::string CIniFile::GetString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
  int s = FindSection(section);
  if (s < 0) return defaultValue;
  int k = FindKey(s, key);
  if (k < 0) return Trim(defaultValue, kBlanks);
  std::string value = (*m_values[static_cast<std::size_t>(s)])[static_cast<std::size_t>(k)];
  CutAt(value, "//");
  CutAt(value, "\t;");
  CutAt(value, "/*");
  return value;
}

void CIniFile::SetString(const std::string& section, const std::string& key,
                         const std::string& value) {
  if (!IsAttached()) return;
  int s = FindSection(section);
  if (s < 0) {
    m_changed = true;
    AppendSection(section);
    s = m_lastSection;
  }
  auto& keys = *m_keys[static_cast<std::size_t>(s)];
  auto& values = *m_values[static_cast<std::size_t>(s)];
  int k = FindKey(s, key);
  if (k < 0) {
    m_changed = true;
    keys.push_back(key);
    values.push_back(value);
    return;
  }
  std::string& stored = values[static_cast<std::size_t>(k)];
  if (CompareNames(stored, value)) m_changed = true;
  stored = value;
}

bool CIniFile::WriteBack() {
  if (!m_changed || !IsAttached()) return true;
  std::string out;
  for (std::size_t i = 0; i < m_sectionNames.size(); ++i) {
    // A section named "[]" in the file keeps its header: without it, its
    // keys would join the section above at the next load and could override
    // its values there. Only the unnamed part at the top has no header.
    if (i > 0 || !m_sectionNames[i].empty()) out += "[" + m_sectionNames[i] + "]\r\n";
    if (i >= m_keys.size() || !m_keys[i]) continue;
    const auto& keys = *m_keys[i];
    const auto& values = *m_values[i];
    for (std::size_t j = 0; j < keys.size(); ++j) {
      out += keys[j];
      if (!keys[j].empty()) out += "=";
      out += values[j];
      out += "\r\n";
    }
  }
  // The platform's file rules apply: a symbolic link is written through, a
  // read-only file (or anything that is not a regular file) is not written,
  // the file keeps its mode and owner, and a folder that takes no temporary
  // file gets the file rewritten in place. A failure is not reported.
  std::string error;
  // The changed flag stays on after a successful write as well: the table was
  // changed since it was loaded, and a later write-back writes the same text.
  return AtomicWriteFile(m_filePath, out.data(), out.size(), error);
}

void CIniFile::Clear() {
  m_keys.clear();
  m_values.clear();
  m_sectionNames.clear();
  m_lastSection = 0;
  m_filePath.clear();
  m_changed = false;
  m_utf8 = true;
}

std::string CIniFile::Text(const std::string& bytes) const { return IniText(bytes, m_utf8); }

std::string IniText(const std::string& bytes) { return IniText(bytes, IsValidUtf8(bytes)); }

std::string IniText(const std::string& bytes, bool fileIsUtf8) {
  try {
    if (fileIsUtf8) return bytes;

    static const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
    std::string out;
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1)) cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
      // No converter: keep ASCII, mark every other byte as unreadable.
      for (char c : bytes) {
        if (static_cast<unsigned char>(c) < 0x80)
          out += c;
        else
          out += kReplacement;
      }
      return out;
    }

    struct Closer {
      iconv_t cd;
      ~Closer() { iconv_close(cd); }
    } closer{cd};
    std::vector<char> in(bytes.begin(), bytes.end());
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char buf[256];
    while (inLeft > 0) {
      char* outPtr = buf;
      std::size_t outLeft = sizeof buf;
      std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buf, static_cast<std::size_t>(outPtr - buf));
      if (rc != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL (a sequence cut short at the end): replace one byte
      // and go on after it.
      out += kReplacement;
      ++inPtr;
      --inLeft;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* outPtr = buf;
    std::size_t outLeft = sizeof buf;
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(buf, static_cast<std::size_t>(outPtr - buf));
    return out;
  } catch (...) {
    return std::string();
  }
}

}  // namespace vl614
