// The program's settings file ("Program.ini"): sections of key lines, read
// and written with the program's own rules for comments, repeats, case and
// trimming. Values are byte strings exactly as the file holds them (GBK from
// a Windows machine, or UTF-8); CIniFile::Text() turns one into displayable
// UTF-8 in the encoding of the whole file.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace vl614 {

class CIniFile {
 public:
  explicit CIniFile(int growthStep = 4);
  virtual ~CIniFile();
  CIniFile(const CIniFile&) = delete;
  CIniFile& operator=(const CIniFile&) = delete;

  // Attach to `fileName` in the folder of `argv0` (the folder before its last
  // '/', else the current directory) and load it.
  bool OpenFile(const std::string& fileName, bool writeBackOnClose, bool ignoreCase,
                const std::string& argv0);
  bool LoadFile(const std::string& fullPath, bool writeBackOnClose, bool ignoreCase);

  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& defaultValue) const;
  void SetString(const std::string& section, const std::string& key, const std::string& value);

  // Rewrites the attached file when the table changed. The new content goes to
  // a temporary file that is renamed over the old one; if that cannot be done
  // the old file stays exactly as it was. Returns false only on such a failure.
  bool WriteBack();
  void Clear();

  // Why the last LoadFile failed (a file that is no regular file, cannot be
  // read or is larger than kMaxSettingsFileBytes); empty after a good load.
  const std::string& LoadError() const { return m_loadError; }

  bool IsAttached() const { return !m_filePath.empty(); }
  bool IsChanged() const { return m_changed; }
  const std::string& FilePath() const { return m_filePath; }
  // True when the whole loaded file is valid UTF-8; otherwise its values are
  // GBK bytes. Decided once per file, when it is loaded.
  bool IsUtf8() const { return m_utf8; }
  // A value of this file (as GetString returns it) as displayable UTF-8,
  // read in the file's encoding.
  std::string Text(const std::string& bytes) const;

  int FindSection(const std::string& section) const;
  int FindKey(int slot, const std::string& key) const;

 private:
  bool CompareNames(const std::string& a, const std::string& b) const;  // true when they differ
  void AppendSection(const std::string& name);

  std::vector<std::string> m_sectionNames;
  std::vector<std::unique_ptr<std::vector<std::string>>> m_keys;
  std::vector<std::unique_ptr<std::vector<std::string>>> m_values;
  int m_lastSection = 0;
  int m_growthStep;
  bool m_ignoreCase = true;
  bool m_writeBackOnClose = false;
  bool m_changed = false;
  bool m_utf8 = true;
  std::string m_filePath;
  std::string m_loadError;
};

// Settings bytes as UTF-8 text. With `fileIsUtf8` they are taken as they
// are, else read as GBK (the code page of Chinese Windows machines). Prefer
// CIniFile::Text, which knows the encoding of the whole file; the one-argument
// form decides by the bytes given alone (for text that comes from no file).
std::string IniText(const std::string& bytes, bool fileIsUtf8);

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not valid
// (overlong forms, surrogates and code points above U+10FFFF are not valid).
std::size_t Utf8SequenceLength(const std::string& s, std::size_t i);
std::string IniText(const std::string& bytes);

}  // namespace vl614
