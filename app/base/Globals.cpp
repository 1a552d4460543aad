/*
 * Holds the run's session and the registry store as function-local statics made on first use, and
 * reads settings values as display text.
 */
#include "base/Globals.h"

namespace app {

Session& TheSession() {
  static Session session;
  return session;
}

}  // namespace app

vl614::RegistryStore& RegistryStoreInstance() {
  static vl614::RegistryStore store;
  return store;
}

QString IniString(const std::string& section, const std::string& key,
                  const std::string& defaultValue) {
  const vl614::CIniFile& ini = app::TheSession().iniFile;
  return QString::fromStdString(ini.Text(ini.GetString(section, key, defaultValue)));
}
