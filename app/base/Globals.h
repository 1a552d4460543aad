// The values of one run of the program, in one session object. Set during
// start-up (or by the command named beside each) and read by the windows.
#pragma once
#include <QString>
#include <string>

#include "messages/Language.h"
#include "model/RadioImage.h"
#include "settings/IniFile.h"
#include "settings/RegistryStore.h"

class QPrinter;

namespace app {

struct Session {
  vl614::CIniFile iniFile{4};            // "Program.ini" beside the program
  std::string language;                  // "Setup"/"Language" (bytes as in the file)
  QString appDir;                        // folder of the program, with trailing '/'
  int loginType = 0;                     // 0 User, anything else Admin
  vl614::PasswordBytes loginPassword{0, 0, 0};
  std::string portPath = "COM1";         // port of Port Setting: "COM<n>" or a device path (ResolvePortDevice)
  QPrinter* printer = nullptr;           // printer set-up of every print command (made at first use)

  // The display language of the program's own texts and of the core's.
  vl614::Language DisplayLanguage() const { return vl614::LanguageOfSetting(language); }
  bool IsChinese() const { return vl614::IsChinese(DisplayLanguage()); }
  // The help folder beside the program for the language.
  QString HelpFolder() const { return IsChinese() ? QStringLiteral("chHelp") : QStringLiteral("enHelp"); }
};

// The session of this run.
Session& TheSession();

}  // namespace app

// The per-user registry store (tests point it at a temporary folder).
vl614::RegistryStore& RegistryStoreInstance();

// A settings value as display text (UTF-8 or GBK bytes in the file).
QString IniString(const std::string& section, const std::string& key,
                  const std::string& defaultValue = std::string());
