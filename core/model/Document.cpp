#include "model/Document.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "messages/Messages.h"
#include "model/CellEdit.h"
#include "platform/AtomicFile.h"
#include "settings/IniFile.h"

namespace vl614 {

namespace {

// True when `a` and `b` are the same labels file, however spelled (it need
// not exist).
bool SameLabelsFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ea, eb;
  const auto ca = std::filesystem::weakly_canonical(a, ea);
  const auto cb = std::filesystem::weakly_canonical(b, eb);
  return SameFile(a, b) || (!ea && !eb && ca == cb);
}

}  // namespace

void Document::New(const PasswordBytes& loginPassword) {
  m_image = NewRadioImage(loginPassword);
  m_labels = {};
  m_labelsWarning.clear();
  m_keepLabelsFile.clear();
  m_path.clear();
  m_disk = {};
  m_new = true;
  m_modified = false;
}

bool Document::Open(const std::filesystem::path& path, std::string& error, Language language) {
  RadioImage image{};
  if (!LoadDatFile(path, image, error, language)) return false;
  m_image = image;
  m_labelsWarning.clear();
  m_keepLabelsFile.clear();
  const std::filesystem::path labelsFile = LabelsPathFor(path);
  std::string why;
  if (!ReadLabelsFile(labelsFile, m_labels, why, language)) {
    m_labelsWarning = Format(MessageId::LabelsNotRead, language, {why});
    m_keepLabelsFile = labelsFile;
    m_labelsAsRead = m_labels;
  }
  m_path = path;
  m_new = false;
  m_modified = false;
  StampDisk(path);
  return true;
}

bool Document::Save(const std::filesystem::path& path, std::string& error, Language language) {
  Encode();
  const std::filesystem::path labelsFile = LabelsPathFor(path);
  // A labels file this document could not read is not replaced by the part
  // of it that was read, unless the labels were changed since.
  const bool writeLabels = m_keepLabelsFile.empty() || m_labels != m_labelsAsRead ||
                           !SameLabelsFile(labelsFile, m_keepLabelsFile);
  if (writeLabels && !CheckLabelsWritable(labelsFile, m_labels, error, language)) return false;
  if (!SaveDatFile(path, m_image, error, language)) return false;
  m_path = path;
  StampDisk(path);
  if (writeLabels) {
    std::string why;
    if (!SaveLabelsFile(labelsFile, m_labels, why, language)) {
      error = Format(MessageId::LabelsNotSaved, language, {Quoted(path.string(), language), why});
      m_modified = true;
      return false;
    }
    if (!m_keepLabelsFile.empty() && SameLabelsFile(labelsFile, m_keepLabelsFile)) m_keepLabelsFile.clear();
  }
  m_modified = false;
  return true;
}

void Document::SetLabels(const ChannelLabels& labels) {
  if (labels == m_labels) return;
  m_labels = labels;
  m_modified = true;
}

void Document::StampDisk(const std::filesystem::path& path) {
  // The image is what was read or written: the first 1024 bytes of the file.
  std::error_code ec;
  m_disk = {};
  m_disk.size = std::filesystem::file_size(path, ec);
  if (ec) return;
  m_disk.mtime = std::filesystem::last_write_time(path, ec);
  if (ec) return;
  m_disk.where = std::filesystem::weakly_canonical(path, ec);
  if (ec) return;
  m_disk.head = m_image;
  m_disk.known = true;
}

bool Document::ChangedOnDisk(const std::filesystem::path& path) const {
  if (!m_disk.known) return false;
  // The same file under any spelling ("plan.dat", "./plan.dat", an absolute
  // path, a link to it); not by inode: a file another program replaced by a
  // rename is the same name with a new inode.
  std::error_code ec;
  if (std::filesystem::weakly_canonical(path, ec) != m_disk.where || ec) return false;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return false;
  // Anything but the regular file it was (a folder, a FIFO) has changed.
  if (ec || status.type() != std::filesystem::file_type::regular) return true;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size != m_disk.size) return true;
  const auto mtime = std::filesystem::last_write_time(path, ec);
  if (ec || mtime != m_disk.mtime) return true;
  // Same size and time may still be other bytes (coarse timestamps, a copy
  // that kept the time): the content decides.
  std::vector<std::uint8_t> head;
  std::string why;
  if (!ReadFileHead(path, kImageSize, head, why)) return true;
  return head.size() != kImageSize || !std::equal(head.begin(), head.end(), m_disk.head.begin());
}

void Document::Decode(Language language) { DecodeImage(m_image, language, m_table, m_band); }

void Document::Encode() { EncodeImage(m_table, m_band, m_image); }

int Document::CommitCell(int row, int col, const std::string& text, Language language) {
  const ChannelTable before = m_table;
  const int message = vl614::CommitCell(m_table, row, col, text, m_band, language);
  if (m_table != before) m_modified = true;
  return message;
}

void Document::SyncBandTypeField(RegistryStore& store, const std::string& appName) {
  vl614::SyncBandTypeField(m_image, m_new, store, appName);
}

void Document::SetBand(const BandState& band) { m_band = band; }

std::string RegistryAppName(const CIniFile& ini) { return ini.GetString("Setup", "AppName", ""); }

std::string TitleAppName(const CIniFile& ini, const std::string& languageSection) {
  return ini.Text(ini.GetString(languageSection, "AppName", ""));
}

std::string DecodedTitle(const CIniFile& ini, const std::string& languageSection, const BandState& band,
                         Language language) {
  return BuildTitle(TitleAppName(ini, languageSection), ini.Text(ini.GetString("Setup", "Type1", "")), band.lowMHz,
                    band.highMHz, language, TitleForm::AfterDecode);
}

}  // namespace vl614
