/*
 * Keeps two per-user write choices as DWORD values under the application's key in the registry
 * store, finds the backups folder and shows it, and puts the two Yes/No questions asked before a
 * write. Get and Set build the key from the session's ini file on each call; both confirmations
 * default to No and return true only for Yes.
 */
#include "radio/WriteOptions.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "base/AppServices.h"
#include "base/Globals.h"
#include "link/SafeWrite.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "model/Document.h"
#include "settings/RegistryStore.h"

namespace {
// `fallback` while the user has never set the value.
bool Get(const char* name, bool fallback) {
  const auto key = vl614::AppKeyPath(vl614::RegistryAppName(app::TheSession().iniFile));
  // A missing value yields the fallback; any stored nonzero value counts as on.
  return RegistryStoreInstance().GetDword(key, name).value_or(fallback ? 1 : 0) != 0;
}
void Set(const char* name, bool on) {
  const auto key = vl614::AppKeyPath(vl614::RegistryAppName(app::TheSession().iniFile));
  RegistryStoreInstance().SetDword(key, name, on ? 1 : 0);
}
}  // namespace

// Backup defaults to on, verify to off.
bool BackupBeforeWrite() { return Get("BackupBeforeWrite", true); }
void SetBackupBeforeWrite(bool on) { Set("BackupBeforeWrite", on); }
bool VerifyAfterWrite() { return Get("VerifyAfterWrite", false); }
void SetVerifyAfterWrite(bool on) { Set("VerifyAfterWrite", on); }

QString BackupsFolder() { return QString::fromStdString(vl614::link::DefaultBackupFolder().string()); }

void OpenBackupsFolder(QWidget* parent) {
  const QString folder = BackupsFolder();
  // mkpath also succeeds when the folder already exists; the file manager is tried only when the
  // folder is there.
  const bool made = QDir().mkpath(folder);
  if (made && QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) return;
  // No file manager to show it (or the folder cannot be made): the user
  // still learns where the backups are.
  const QString text =
      made ? QCoreApplication::translate("WriteOptions", "No file manager could show the folder. The radio backups are kept in:\n%1")
                 .arg(folder)
           : QCoreApplication::translate("WriteOptions", "The backups folder cannot be created:\n%1").arg(folder);
  app::MessageBox(parent, text, app::ApplicationTitle(), QMessageBox::Ok,
                  made ? QMessageBox::Information : QMessageBox::Warning);
}

bool ConfirmWriteOf(QWidget* parent, const vl614::Document& doc, const QString& name, const QString& caption) {
  // A document with any channel in use is written without a question.
  if (vl614::AnyChannelInUse(doc.Image())) return true;
  const QString text = QCoreApplication::translate(
      "WriteOptions", "%1 has no channel in use: writing it clears every channel of the radio.\nWrite it anyway?");
  // No is the default button, and any answer other than Yes declines.
  return app::MessageBox(parent, text.arg(name), caption, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning,
                         QMessageBox::No) == QMessageBox::Yes;
}

bool ConfirmBandMismatch(QWidget* parent, const vl614::BandState& document, const vl614::BandState& radio,
                         const QString& port, const QString& caption) {
  const QString text = QCoreApplication::translate(
      "WriteOptions",
      "The document is for %1, but the radio on %2 is for %3.\nA document of another band can leave the radio "
      "unable to transmit or receive.\n\nWrite it anyway?");
  const auto band = [](const vl614::BandState& b) {
    return QString::fromStdString(vl614::FormatBandEntry(b.lowMHz, b.highMHz));
  };
  // %1 takes the document's band, %2 the port and %3 the radio's band, each band formatted from
  // its low and high MHz.
  return app::MessageBox(parent, text.arg(band(document), port, band(radio)), caption,
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning, QMessageBox::No) == QMessageBox::Yes;
}
