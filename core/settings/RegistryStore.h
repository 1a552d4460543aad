// Per-user store of small values, standing in for the registry values the
// program keeps under HKEY_CURRENT_USER (REG_DWORD and REG_SZ values by key
// path and value name). Kept in one file, by default $XDG_CONFIG_HOME/vl614/registry.ini
// (~/.config when XDG_CONFIG_HOME is unset), rewritten atomically. Value
// names compare without regard to case. A missing or unreadable store reads
// as missing values and never stops the program.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vl614 {

// The largest store read: it holds a few small values, so a file far larger
// is not one and is refused unread (its values read as missing, writes fail).
inline constexpr std::size_t kMaxRegistryStoreBytes = 1u << 20;
// How long a write waits for another program's lock on the store before it
// gives up with a message.
inline constexpr int kRegistryLockWaitMs = 3000;

// One change of RegistryStore::Apply: a number, a string, or (monostate)
// the value removed.
struct RegistryEdit {
  std::string name;
  std::variant<std::monostate, std::uint32_t, std::string> value;
};

class RegistryStore {
 public:
  // Uses DefaultPath().
  RegistryStore();
  explicit RegistryStore(std::filesystem::path file);

  static std::filesystem::path DefaultPath();

  // A value of the other type reads as missing.
  std::optional<std::uint32_t> GetDword(const std::string& keyPath, const std::string& name) const;
  std::optional<std::string> GetString(const std::string& keyPath, const std::string& name) const;
  // Returns false (and changes nothing on disk) when the store cannot be
  // written; LastError() then says why, naming the file.
  bool SetDword(const std::string& keyPath, const std::string& name, std::uint32_t value);
  bool SetString(const std::string& keyPath, const std::string& name, const std::string& value);
  // Several values of one key changed in one write: all or none.
  bool Apply(const std::string& keyPath, const std::vector<RegistryEdit>& edits);
  // Why the last write failed; empty after one that succeeded.
  const std::string& LastError() const { return m_lastError; }

  const std::filesystem::path& File() const { return m_file; }

 private:
  std::filesystem::path m_file;
  std::string m_lastError;
};

// "Software\" followed by the application name (the "AppName" setting).
std::string AppKeyPath(const std::string& appName);
// The framework profile key of the login type ("Power").
inline constexpr const char* kProfileDataKey =
    "Software\\Local AppWizard-Generated Applications\\Program\\Data";

}  // namespace vl614
