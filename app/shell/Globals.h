// Process-wide values of the application, in one place. Set during start-up
// (or by the command named beside each) and read by the windows.
#pragma once
#include <QString>
#include <cstdint>
#include <string>

#include "model/Band.h"
#include "model/RadioImage.h"
#include "settings/IniFile.h"
#include "settings/RegistryStore.h"

class QPrinter;

extern vl614::CIniFile g_iniFile;         // "Program.ini" beside the program
extern std::string g_strLanguage;         // "Setup"/"Language" (bytes as in the file)
extern bool g_bChinese;                   // g_strLanguage == "Chinese", exactly
extern QString g_strAppDir;               // folder of the program, with trailing '/'
extern QString g_strHelpFile;             // "chHelp" or "enHelp"
extern int g_loginType;                   // 0 User, anything else Admin
extern vl614::PasswordBytes g_loginPassword;
extern std::string g_portPath;            // "COM%d" or "\\.\COM%d"
extern bool g_newDocument;                // last New (true) / Open or radio read (false)
extern int g_bandLowMHz, g_bandHighMHz;   // band edges
extern std::uint32_t g_freqLowLimit, g_freqHighLimit;  // edges * 100000
extern QString g_strTitle;                // main window title
extern QPrinter* g_printer;               // printer set-up of every print command (made at first use)

// The per-user registry store (tests point it at a temporary folder).
vl614::RegistryStore& RegistryStoreInstance();

// The band globals as one value, and back.
vl614::BandState CurrentBand();
void SetCurrentBand(const vl614::BandState& band);

// A settings value as display text (UTF-8 or GBK bytes in the file).
QString IniString(const std::string& section, const std::string& key,
                  const std::string& defaultValue = std::string());
