/*
 * Opens, creates and saves documents for the tool as an image plus the table and band decoded from
 * it. Opening and creation decode the image; saving encodes the table and band back into the image
 * before writing. The settings file supplies the registry key name and the parts of the window
 * title.
 */
#include "Document.h"

#include "model/Password.h"

namespace vl614::cli {

std::string AppName(const GlobalOptions& opts) { return Settings(opts).GetString("Setup", "AppName", ""); }

std::string DecodedTitle(const GlobalOptions& opts, const BandState& band) {
  CIniFile& ini = Settings(opts);
  const std::string language = ini.GetString("Setup", "Language", "");
  // The Setup Language value names the section whose AppName is the first part of the title.
  return BuildTitle(ini.Text(ini.GetString(language, "AppName", "")),
                    ini.Text(ini.GetString("Setup", "Type1", "")), band.lowMHz, band.highMHz,
                    opts.chinese, TitleForm::AfterDecode);
}

Document OpenDocument(const GlobalOptions& opts, const std::string& path, bool touchRegistry) {
  Document doc;
  std::string error;
  if (!LoadDatFile(path, doc.image, error, opts.chinese)) throw CliError{error};
  // Registry sync runs before decoding, so the decode reads the image after the sync.
  if (touchRegistry) SyncBandTypeField(doc.image, /*newDocument=*/false, Registry(), AppName(opts));
  DecodeImage(doc.image, opts.chinese, doc.table, doc.band);
  return doc;
}

Document NewDocument(const GlobalOptions& opts, const PasswordBytes& password) {
  Document doc;
  doc.image = NewRadioImage(password);
  SyncBandTypeField(doc.image, /*newDocument=*/true, Registry(), AppName(opts));
  DecodeImage(doc.image, opts.chinese, doc.table, doc.band);
  return doc;
}

void SaveDocument(Document& doc, const std::string& path) {
  EncodeImage(doc.table, doc.band, doc.image);
  std::string error;
  if (!SaveDatFile(path, doc.image, error)) throw CliError{error};
}

PasswordBytes PasswordOption(const std::string& digits) {
  // Exit code 2 marks this as a usage error.
  if (!IsValidPasswordText(digits))
    throw CliError{"a password is at most six decimal digits, not '" + digits + "'", 2};
  return EncodePassword(digits);
}

}  // namespace vl614::cli
