#include "model/Document.h"

#include "model/CellEdit.h"
#include "settings/IniFile.h"

namespace vl614 {

void Document::New(const PasswordBytes& loginPassword) {
  m_image = NewRadioImage(loginPassword);
  m_path.clear();
  m_new = true;
  m_modified = false;
}

bool Document::Open(const std::filesystem::path& path, std::string& error, bool chinese) {
  RadioImage image{};
  if (!LoadDatFile(path, image, error, chinese)) return false;
  m_image = image;
  m_path = path;
  m_new = false;
  m_modified = false;
  return true;
}

bool Document::Save(const std::filesystem::path& path, std::string& error, bool chinese) {
  Encode();
  if (!SaveDatFile(path, m_image, error, chinese)) return false;
  m_path = path;
  m_modified = false;
  return true;
}

void Document::Decode(bool chinese) { DecodeImage(m_image, chinese, m_table, m_band); }

void Document::Encode() { EncodeImage(m_table, m_band, m_image); }

int Document::CommitCell(int row, int col, const std::string& text, bool chinese) {
  const ChannelTable before = m_table;
  const int message = vl614::CommitCell(m_table, row, col, text, m_band, chinese);
  if (m_table != before) m_modified = true;
  return message;
}

void Document::SyncBandTypeField(RegistryStore& store, const std::string& appName) {
  vl614::SyncBandTypeField(m_image, m_new, store, appName);
}

void Document::SetBand(const BandState& band) { m_band = band; }

std::string RegistryAppName(const CIniFile& ini) { return ini.GetString("Setup", "AppName", ""); }

std::string TitleAppName(const CIniFile& ini, const std::string& language) {
  return ini.Text(ini.GetString(language, "AppName", ""));
}

std::string DecodedTitle(const CIniFile& ini, const std::string& language, const BandState& band,
                         bool chinese) {
  return BuildTitle(TitleAppName(ini, language), ini.Text(ini.GetString("Setup", "Type1", "")), band.lowMHz,
                    band.highMHz, chinese, TitleForm::AfterDecode);
}

}  // namespace vl614
