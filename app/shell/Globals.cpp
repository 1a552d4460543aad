/*
 * Defines the process-wide values declared in the header, with their start-up defaults, and a few
 * helpers over them. CurrentBand and SetCurrentBand copy the four band globals to and from one
 * value, and IniString reads a setting through g_iniFile as display text.
 */
#include "shell/Globals.h"

vl614::CIniFile g_iniFile(4);
std::string g_strLanguage;
bool g_bChinese = false;
QString g_strAppDir;
QString g_strHelpFile;
int g_loginType = 0;
vl614::PasswordBytes g_loginPassword{0, 0, 0};
std::string g_portPath = "COM1";
bool g_newDocument = false;
int g_bandLowMHz = 136, g_bandHighMHz = 174;
// These are the band edges times 100000: 136 gives 13600000 and 174 gives 17400000.
std::uint32_t g_freqLowLimit = 13600000, g_freqHighLimit = 17400000;
QString g_strTitle;
QPrinter* g_printer = nullptr;

// A function-local static, made at the first call and shared by every later caller.
vl614::RegistryStore& RegistryStoreInstance() {
  static vl614::RegistryStore store;
  return store;
}

vl614::BandState CurrentBand() {
  vl614::BandState b;
  b.lowMHz = g_bandLowMHz;
  b.highMHz = g_bandHighMHz;
  b.lowLimit = g_freqLowLimit;
  b.highLimit = g_freqHighLimit;
  return b;
}

void SetCurrentBand(const vl614::BandState& band) {
  g_bandLowMHz = band.lowMHz;
  g_bandHighMHz = band.highMHz;
  g_freqLowLimit = band.lowLimit;
  g_freqHighLimit = band.highLimit;
}

QString IniString(const std::string& section, const std::string& key,
                  const std::string& defaultValue) {
  return QString::fromStdString(g_iniFile.Text(g_iniFile.GetString(section, key, defaultValue)));
}
