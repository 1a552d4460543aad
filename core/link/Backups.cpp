/*
 * Lists backup files in a folder with a short summary of each. Only names IsBackupFileName accepts
 * are read; each is loaded as an image, and its band edges, the number of rows with a receive
 * frequency and its ID code are read. A file that fails to load keeps only its path and problem
 * text. Order comes from the stamp inside the file name, not from file times.
 */
#include "link/Backups.h"

#include <algorithm>
#include <system_error>

#include "link/SafeWrite.h"
#include "messages/Messages.h"
#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "model/Features.h"
#include "model/FieldTable.h"
#include "model/RadioImage.h"
#include "platform/AtomicFile.h"

namespace vl614::link {

namespace fs = std::filesystem;

namespace {

// Reuses the file-read message, naming the quoted folder and the system error text.
std::string FolderError(const fs::path& folder, const std::error_code& ec, Language language) {
  return Format(MessageId::FileCannotRead, language, {Quoted(folder.string(), language), ErrnoText(ec.value(), language)});
}

// "2026-12-12-183005.250" -> "2026-12-12 18:30:05".
std::string ShownTime(const std::string& stamp) {
  // Keeps characters 0-9, adds a space, then joins the two-character groups at 11, 13 and 15 with
  // colons. Anything after character 16, such as the fraction, is dropped.
  return stamp.substr(0, 10) + " " + stamp.substr(11, 2) + ":" + stamp.substr(13, 2) + ":" + stamp.substr(15, 2);
}

}  // namespace

std::vector<BackupEntry> ListBackups(const fs::path& folder, Language language, std::string& error) {
  error.clear();
  std::vector<std::pair<std::string, BackupEntry>> found;  // by stamp, then name
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) {
    if (ec == std::errc::no_such_file_or_directory) return {};
    error = FolderError(folder, ec, language);
    return {};
  }
  // increment(ec) reports errors through ec instead of throwing. The error is checked after the
  // loop, and it discards everything found so far.
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::string stamp, port;
    if (!IsBackupFileName(name, &stamp, &port)) continue;
    BackupEntry e;
    e.file = it->path();
    RadioImage image{};
    std::string problem;
    if (!LoadDatFile(e.file, image, problem, language)) {
      e.problem = problem;
    } else {
      e.when = ShownTime(stamp);
      e.port = port;
      const BandState band = DecodeBandEdges(image);
      e.lowMHz = band.lowMHz;
      e.highMHz = band.highMHz;
      // Counts rows 1 to kTableRows for which ChannelHasRx is true.
      for (int n = 1; n <= kTableRows; ++n) e.channelsInUse += ChannelHasRx(image, n) ? 1 : 0;
      e.idCode = CodeText(ReadField(image, FieldId::IdCode).text);
    }
    // Entries that failed to load still keep their stamp, so they sort among the readable ones.
    found.emplace_back(stamp, std::move(e));
  }
  if (ec) {
    error = FolderError(folder, ec, language);
    return {};
  }
  // Stamps compare as strings, in descending order. Equal stamps, for example the same write to
  // two ports, fall back to descending file name.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second.file.filename() > b.second.file.filename();
  });
  std::vector<BackupEntry> list;
  list.reserve(found.size());
  for (auto& f : found) list.push_back(std::move(f.second));
  return list;
}

}  // namespace vl614::link
