// Ready-made channel sets: data files a new document can be made from.
//
// A set is one file NAME.csv: a few lines "# Key: value" on top, then the
// channel table in this program's own CSV layout (model/ChannelList.h; with
// its Label column, the channels' labels),
// which is read by the same importer as File > Import Channels, so every
// cell goes through the typing rules and a bad set is refused with its
// reasons. The keys:
//   # Band: 400-470                 the band (required; LOW-HIGH, as the tool's --band)
//   # Description: ...              one line for the list of sets
//   # Description[zh]: ...          the same in Chinese (optional)
// Other lines starting with '#' are comments.
//
// The built-in sets live in "channel-sets/" beside the programs; a user's
// own in $XDG_DATA_HOME/vl614/channel-sets/. A user set with the name of a
// built-in one (letter case aside) takes its place.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "messages/Language.h"
#include "model/Band.h"

namespace vl614 {

class Document;

inline constexpr const char* kChannelSetFolder = "channel-sets";
inline constexpr const char* kChannelSetExtension = ".csv";
// The most sets one folder lists (a folder of thousands is no set library).
inline constexpr std::size_t kMaxChannelSetsPerFolder = 500;

struct ChannelSet {
  std::string name;  // the file name without ".csv"
  std::string description;
  std::string descriptionZh;
  std::string bandText;  // as the file gives it
  BandState band;
  std::filesystem::path file;
  bool user = false;     // from the user's folder
  std::string problem;   // why the set's head is unusable (no band, unreadable), else empty

  const std::string& Description(Language language) const {
    return language == Language::Chinese && !descriptionZh.empty() ? descriptionZh : description;
  }
};

// "<programDir>/channel-sets" and "<user data>/channel-sets".
std::filesystem::path BuiltInChannelSetDir(const std::filesystem::path& programDir);
std::filesystem::path UserChannelSetDir();
// Built-in first, then the user's: the folders ListChannelSets reads.
std::vector<std::filesystem::path> ChannelSetFolders(const std::filesystem::path& programDir);

// The sets in `folders` (a later folder's set replaces an earlier one of the
// same name), sorted by name. Only each file's head is read; a set whose head
// is unusable is listed with its `problem`.
std::vector<ChannelSet> ListChannelSets(const std::vector<std::filesystem::path>& folders, Language language);

// The set called `name` (letter case aside), if any.
std::optional<ChannelSet> FindChannelSet(const std::vector<ChannelSet>& sets, const std::string& name);

// The names of `sets`, "a, b, c", for a message.
std::string ChannelSetNames(const std::vector<ChannelSet>& sets);

// Puts the set into `doc` (a new document): its band, then its table typed
// into the channels as an import does, and its labels. The whole set or nothing: false with
// `error` (one line, every refused row) when the file cannot be read or a row
// is refused. The document is marked modified.
bool ApplyChannelSet(const ChannelSet& set, Document& doc, Language language, std::string& error);

}  // namespace vl614
