/*
 * Lists the channel-set files found in a set of folders and applies one of them to a document.
 * Listing reads only each file's head, the leading "# Key: value" lines, to get its band and
 * descriptions, and records any unusable head as the set's problem rather than dropping it.
 * Applying a set reads the whole file again, re-parses the head, and passes the remaining table to
 * the channel-list importer. The set is taken only when the importer accepts every row in this
 * program's own layout.
 */
#include "model/ChannelSets.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <system_error>

#include "messages/Messages.h"
#include "model/ChannelList.h"
#include "model/Document.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramDir.h"
#include "platform/Text.h"

namespace vl614 {

namespace fs = std::filesystem;

namespace {

// The head is read for the list; its keys must lie within this many bytes.
constexpr std::size_t kHeadBytes = 4096;

// Only ASCII letters are changed; other bytes, such as UTF-8 sequences, pass through unchanged.
std::string AsciiLower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The "# Key: value" lines on top of `text` into `set`; returns how many
// lines the head has (the table starts on the next one).
int ReadHead(const std::string& text, ChannelSet& set, Language language) {
  std::size_t at = 0;
  // A byte-order mark is skipped only at the very start; it is not counted as a line.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;  // a byte-order mark
  int lines = 0;
  bool haveBand = false;
  // The head ends at the first line that does not begin with '#'. A blank line ends it too, so the
  // returned count covers every line before the table, including comments.
  while (at < text.size() && text[at] == '#') {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trim(std::string_view(text).substr(at + 1, end - at - 1), " \t\r");
    // When the last line has no newline, `at` becomes size + 1 and the loop ends.
    at = end + 1;
    ++lines;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;  // a comment
    // Keys ignore letter case, so "# BAND: 400-470" sets the band. If a key repeats, its last
    // value wins.
    const std::string key = AsciiLower(Trim(line.substr(0, colon)));
    const std::string value = Trim(line.substr(colon + 1));
    if (key == "band") {
      set.bandText = value;
      haveBand = true;
    } else if (key == "description") {
      set.description = value;
    } else if (key == "description[zh]") {
      set.descriptionZh = value;
    }
  }
  // A head with no band, or a band ChooseBand refuses, leaves the set with a problem; the
  // descriptions read so far are kept.
  if (!haveBand) {
    set.problem = Text(MessageId::ChannelSetNoBand, language);
  } else if (const BandRefusal r = ChooseBand(set.bandText, {}, set.band); r != BandRefusal::None) {
    set.problem = BandRefusalText(r, set.bandText, {}, language);
  }
  return lines;
}

ChannelSet SetOfFile(const fs::path& file, bool user, Language language) {
  ChannelSet set;
  set.name = file.stem().string();
  set.file = file;
  set.user = user;
  std::vector<std::uint8_t> head;
  std::string error;
  // Only the first kHeadBytes bytes are read, so a Band line beyond them is not seen and the set
  // is reported as having no band.
  if (!ReadFileHead(file, kHeadBytes, head, error, language)) {
    set.problem = error;
    return set;
  }
  // Listing needs only the keys, so the line count is discarded here.
  ReadHead(std::string(head.begin(), head.end()), set, language);
  return set;
}

}  // namespace

fs::path BuiltInChannelSetDir(const fs::path& programDir) { return programDir / kChannelSetFolder; }

fs::path UserChannelSetDir() { return UserDataDir() / kChannelSetFolder; }

std::vector<fs::path> ChannelSetFolders(const fs::path& programDir) {
  return {BuiltInChannelSetDir(programDir), UserChannelSetDir()};
}

std::vector<ChannelSet> ListChannelSets(const std::vector<fs::path>& folders, Language language) {
  std::map<std::string, ChannelSet> byName;  // lower-case name
  for (std::size_t f = 0; f < folders.size(); ++f) {
    // The first folder is the built-in one; every later folder counts as the user's.
    const bool user = f > 0;
    std::vector<fs::path> files;
    std::error_code ec;
    fs::directory_iterator it(folders[f], ec), end;
    // A folder that cannot be opened, or an iteration error, ends that folder's listing quietly.
    // The cap counts only files that passed the checks below.
    for (; !ec && it != end && files.size() < kMaxChannelSetsPerFolder; it.increment(ec)) {
      const fs::path& p = it->path();
      if (p.extension() != kChannelSetExtension || p.stem().empty()) continue;
      // Regular files and links to them; a FIFO or a folder is no set.
      std::error_code typeError;
      if (!fs::is_regular_file(p, typeError)) continue;
      files.push_back(p);
    }
    // Sorting makes the replacement order fixed when two files in one folder differ only in case:
    // "Marine.csv" sorts before "marine.csv", so "marine" is kept.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
      ChannelSet set = SetOfFile(p, user, language);
      // Because the user's folder is read later, its set overwrites a built-in one with the same
      // lower-cased name.
      byName[AsciiLower(set.name)] = std::move(set);
    }
  }
  std::vector<ChannelSet> sets;
  // The map's key order gives a list sorted by lower-cased name.
  for (auto& [key, set] : byName) sets.push_back(std::move(set));
  return sets;
}

std::optional<ChannelSet> FindChannelSet(const std::vector<ChannelSet>& sets, const std::string& name) {
  const std::string wanted = AsciiLower(name);
  for (const ChannelSet& set : sets)
    if (AsciiLower(set.name) == wanted) return set;
  return std::nullopt;
}

std::string ChannelSetNames(const std::vector<ChannelSet>& sets) {
  std::string names;
  for (const ChannelSet& set : sets) names += (names.empty() ? "" : ", ") + set.name;
  return names;
}

bool ApplyChannelSet(const ChannelSet& set, Document& doc, Language language, std::string& error) {
  auto refuse = [&](const std::string& why) {
    error = Format(MessageId::ChannelSetRefused, language, {set.name, set.file.string(), why});
    return false;
  };
  // A problem found while listing refuses the set before the file is opened.
  if (!set.problem.empty()) return refuse(set.problem);
  std::string text, why;
  if (!ReadChannelListFile(set.file, text, why, language)) return refuse(why);
  // The file may have changed since it was listed: its head is read again.
  ChannelSet now = set;
  now.problem.clear();
  const int headLines = ReadHead(text, now, language);
  if (!now.problem.empty()) return refuse(now.problem);
  std::size_t bodyAt = 0;
  // Skips past as many newlines as the head had lines. If the file ends inside the head, the body
  // is empty.
  for (int n = 0; n < headLines && bodyAt != std::string::npos; ++n) {
    bodyAt = text.find('\n', bodyAt);
    if (bodyAt != std::string::npos) ++bodyAt;
  }
  // The head's lines stay as blank lines, so a refused row names its line
  // in the file.
  const std::string body =
      std::string(static_cast<std::size_t>(headLines), '\n') + (bodyAt == std::string::npos ? std::string() : text.substr(bodyAt));

  ChannelListImport result;
  // The importer starts from the document's current table and chooses the layout from the title
  // line.
  if (!ImportChannelList(body, doc.Table(), now.band, language, result, why)) return refuse(why);
  if (result.layout != ChannelListLayout::Own) return refuse(Format(MessageId::ChannelSetNotOwnLayout, language));
  // A single refused row refuses the whole set. Nothing in `doc` has been changed up to this
  // point.
  if (!result.refused.empty()) {
    std::string rows;
    for (const RefusedRow& r : result.refused)
      rows += (rows.empty() ? "" : "; ") +
              Format(r.column.empty() ? MessageId::ImportRowRefused : MessageId::ImportCellRefused, language,
                     {std::to_string(r.line), r.reason});
    return refuse(rows);
  }
  doc.SetBand(now.band);
  doc.SetTable(result.table);
  doc.SetLabels(LabelsAfterImport(doc.Labels(), result));
  doc.SetModified(true);
  return true;
}

}  // namespace vl614
