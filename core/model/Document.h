// A document: one memory image with its channel table and band, the file it
// came from and whether it holds changes that are not saved. The desktop
// program and the command-line tool open, edit and save documents through
// this class alone.
//
// The table and the image are brought into step at fixed points: Decode()
// fills the table and the band from the image (after opening, New and a
// radio read); Encode() writes them back (before a save, a radio write and
// the Scan Information dialog). Printing reads the table as it stands.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "messages/Language.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "model/ChannelLabels.h"
#include "model/RadioImage.h"

namespace vl614 {

class CIniFile;
class RegistryStore;

class Document {
 public:
  // File > New: the factory image with the login password as the
  // administrator password; no labels; not modified, no file yet.
  void New(const PasswordBytes& loginPassword);
  // Loads a .dat file and the channel labels beside it (LabelsPathFor). On
  // failure nothing changes and `error` says why. `language`: the language
  // of `error` and of LabelsWarning().
  //
  // A labels file that cannot be read whole never stops the document from
  // opening: the labels that could be read are taken and LabelsWarning()
  // says what was wrong; saves to the same place then leave that file alone
  // while the labels are those that were read.
  bool Open(const std::filesystem::path& path, std::string& error, Language language = Language::English);
  // Encodes, then writes the file atomically, and the labels beside it
  // (SaveLabelsFile: written, or an old labels file removed when there are
  // none); on success the document has that path and is no longer modified.
  // Both files are checked before either is written. A failed save leaves
  // the old files whole and `error` says why; should the labels fail after
  // the .dat was written, the document has the new path, stays modified and
  // `error` says that only the labels were not saved.
  bool Save(const std::filesystem::path& path, std::string& error, Language language = Language::English);

  // Image -> table and band.
  void Decode(Language language);
  // Table and band -> image.
  void Encode();

  // Commits a cell edit (row 1-16, column 1-8) through the editing rules
  // against this document's band. Returns 0 or the string id of the message
  // that rejected the value. A change of the table marks the document
  // modified.
  int CommitCell(int row, int col, const std::string& text, Language language);

  // The band type and field bytes and the registry store's "Type"/"Field": a
  // new document takes them from the store, any other gives them to it.
  void SyncBandTypeField(RegistryStore& store, const std::string& appName);

  RadioImage& Image() { return m_image; }
  const RadioImage& Image() const { return m_image; }
  const ChannelTable& Table() const { return m_table; }
  // Replaces the whole table as it stands (no editing rules, not marked
  // modified).
  void SetTable(const ChannelTable& table) { m_table = table; }
  const BandState& Band() const { return m_band; }
  void SetBand(const BandState& band);

  // The channel labels (index 0 = CH 1). SetLabels takes labels as
  // NormaliseLabel leaves them and marks the document modified when they
  // differ from the current ones.
  const ChannelLabels& Labels() const { return m_labels; }
  void SetLabels(const ChannelLabels& labels);
  // Empty, or why the labels file of the last Open could not be read whole.
  const std::string& LabelsWarning() const { return m_labelsWarning; }

  // True after New, false after Open or a radio read.
  bool IsNew() const { return m_new; }
  void SetNew(bool isNew) { m_new = isNew; }
  bool IsModified() const { return m_modified; }
  void SetModified(bool modified) { m_modified = modified; }
  // Empty until opened or saved.
  const std::filesystem::path& Path() const { return m_path; }

  // True when `path` is the file this document was last opened from or
  // saved to and another program (or another window) has written it since:
  // its size, its modification time or its first 1024 bytes are no longer
  // those this document read or wrote. A file that is gone, or any other
  // path, is not "changed": a save there overwrites nothing of anyone's.
  bool ChangedOnDisk(const std::filesystem::path& path) const;

 private:
  // The file as this document last read or wrote it.
  struct DiskStamp {
    bool known = false;
    std::filesystem::path where;  // the file, however it was named (absolute, links resolved)
    std::uintmax_t size = 0;
    std::filesystem::file_time_type mtime{};
    RadioImage head{};
  };
  void StampDisk(const std::filesystem::path& path);

  RadioImage m_image{};
  ChannelTable m_table;
  ChannelLabels m_labels{};
  std::string m_labelsWarning;
  // The labels file that could not be read whole, kept as it is while the
  // labels are `m_labelsAsRead`; empty when there is none.
  std::filesystem::path m_keepLabelsFile;
  ChannelLabels m_labelsAsRead{};
  BandState m_band;
  std::filesystem::path m_path;
  bool m_new = false;
  bool m_modified = false;
  DiskStamp m_disk;
};

// The settings the title and the registry key come from: "AppName" of
// section "Setup" (the registry key name) and the "AppName" of the language
// section `language` (the title's first part, as UTF-8).
std::string RegistryAppName(const CIniFile& ini);
std::string TitleAppName(const CIniFile& ini, const std::string& languageSection);

// The main window title after a decode: the application name, "  [ Type:"
// with "Type1" of section "Setup", "  Fre:" and the band.
std::string DecodedTitle(const CIniFile& ini, const std::string& languageSection, const BandState& band,
                         Language language);

}  // namespace vl614
