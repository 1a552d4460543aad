// The settings-file reader: load, look up, change, write back, load again.
#include <cctype>

#include "FuzzSupport.h"
#include "settings/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vl614;
  const std::string path = fuzz::Scratch() + "/fuzz.ini";
  fuzz::WriteFile(path, data, size);
  std::string language;
  {
    CIniFile ini;
    if (!ini.LoadFile(path, false, true)) std::abort();
    language = ini.GetString("Setup", "Language", "English");
    (void)ini.Text(ini.GetString(language, "AppName", ""));
    (void)ini.Text(ini.GetString("Ports", "COM1", ""));
    ini.SetString("Setup", "Language", "Chinese");
    if (!ini.WriteBack()) std::abort();
  }
  CIniFile back;
  if (!back.LoadFile(path, false, true)) std::abort();
  // The change survived the round trip (a change of letter case only is
  // no change with ignore-case on, and is not written).
  std::string got = back.GetString("Setup", "Language", "");
  for (char& c : got) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (got != "chinese") std::abort();
  return 0;
}
