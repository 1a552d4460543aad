#include "radio/WriteOptions.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "link/SafeWrite.h"
#include "model/Document.h"
#include "settings/RegistryStore.h"
#include "shell/Globals.h"

namespace {
bool Get(const char* name) {
  const auto key = vl614::AppKeyPath(vl614::RegistryAppName(g_iniFile));
  return RegistryStoreInstance().GetDword(key, name).value_or(0) != 0;
}
void Set(const char* name, bool on) {
  const auto key = vl614::AppKeyPath(vl614::RegistryAppName(g_iniFile));
  RegistryStoreInstance().SetDword(key, name, on ? 1 : 0);
}
}  // namespace

bool BackupBeforeWrite() { return Get("BackupBeforeWrite"); }
void SetBackupBeforeWrite(bool on) { Set("BackupBeforeWrite", on); }
bool VerifyAfterWrite() { return Get("VerifyAfterWrite"); }
void SetVerifyAfterWrite(bool on) { Set("VerifyAfterWrite", on); }

QString BackupsFolder() { return QString::fromStdString(vl614::link::DefaultBackupFolder().string()); }

void OpenBackupsFolder() {
  QDir().mkpath(BackupsFolder());
  QDesktopServices::openUrl(QUrl::fromLocalFile(BackupsFolder()));
}
