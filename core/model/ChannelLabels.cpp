/*
 * Checks, reads, writes and removes the per-channel label files that sit beside a document.
 * NormaliseLabel is the one rule every label passes through; ParseLabelsText applies it to each
 * line after LabelChannel has read the line's channel number. ReadLabelsFile treats a missing file
 * as no labels, then reads with a size cap and parses. SaveLabelsFile either writes LabelsFileText
 * atomically or, when no channel has a label, removes an existing regular file.
 * CheckLabelsWritable makes the same choice with the same labels and only tests permissions, so it
 * can run before anything is saved.
 */
#include "model/ChannelLabels.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "messages/Messages.h"
#include "platform/AtomicFile.h"
#include "platform/Text.h"
#include "settings/IniFile.h"

namespace vl614 {

namespace {

// ParseLabelsText describes at most this many bad lines one by one and reports only a count for
// the rest.
constexpr std::size_t kMaxReportedLines = 5;

// The code point of the valid UTF-8 sequence of `len` bytes at s[i].
char32_t CodePointAt(const std::string& s, std::size_t i, std::size_t len) {
  // The byte goes through unsigned char first, so bytes of 0x80 and above do not sign-extend into
  // the code point.
  const auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
  if (len == 1) return byte(0);
  // The lead byte keeps 5, 4 or 3 payload bits for 2-, 3- or 4-byte sequences. Example: "é" is C3
  // A9, so 0xC3 & 0x1F = 0x03, and (0x03 << 6) | 0x29 = 0xE9.
  char32_t cp = byte(0) & (len == 2 ? 0x1Fu : len == 3 ? 0x0Fu : 0x07u);
  for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (byte(k) & 0x3Fu);
  return cp;
}

// Covers the C0 controls (tab and newline among them), DEL with the C1 range, and the Unicode line
// and paragraph separators, any of which would break a line of the labels file.
bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }

// Cuts a quoted piece of a bad line to a readable length, at a whole character.
std::string Excerpt(const std::string& s) {
  // The cut moves forward by whole sequences, so it can pass 40 by up to three bytes instead of
  // splitting a character. An invalid byte (length 0) still moves it by one, so the loop always
  // ends.
  constexpr std::size_t kMax = 40;
  if (s.size() <= kMax) return s;
  std::size_t cut = 0;
  while (cut < kMax) cut += std::max<std::size_t>(1, Utf8SequenceLength(s, cut));
  return s.substr(0, cut) + "...";
}

}  // namespace

// Only one or two ASCII digits are accepted, so signs and spaces are refused and callers trim
// first. "05" gives 5; "0", "17" and "123" give 0.
std::size_t LabelChannel(std::string_view text) {
  if (text.empty() || text.size() > 2) return 0;
  std::size_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n >= 1 && n <= kLabelChannels ? n : 0;
}

// Only spaces are trimmed, so a tab at either end counts as a control character and is refused.
// Work happens on a copy, so `label` changes only on success. A label of nothing but spaces
// becomes "" and is accepted.
bool NormaliseLabel(std::string& label, std::string& why, Language language) {
  std::string text = Trim(label, " ");
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const std::size_t len = Utf8SequenceLength(text, i);
    if (len == 0) {
      why = std::string(Text(MessageId::LabelNotUtf8, language));
      return false;
    }
    if (IsControl(CodePointAt(text, i, len))) {
      why = std::string(Text(MessageId::LabelControlCharacter, language));
      return false;
    }
    i += len;
  }
  // The length is checked after the whole scan, so the message gives the full count, for example
  // limit 32 and count 40.
  if (count > kMaxLabelChars) {
    why = Format(MessageId::LabelTooLong, language, {std::to_string(kMaxLabelChars), std::to_string(count)});
    return false;
  }
  label = std::move(text);
  return true;
}

bool HasLabels(const ChannelLabels& labels) {
  for (const auto& l : labels)
    if (!l.empty()) return true;
  return false;
}

// The suffix is added to the whole file name and does not replace the extension.
std::filesystem::path LabelsPathFor(const std::filesystem::path& dat) {
  std::filesystem::path p = dat;
  p += ".labels";
  return p;
}

// Lines come in channel order with numbers from 1. A table without labels gives "", which
// SaveLabelsFile never writes because it removes the file in that case.
std::string LabelsFileText(const ChannelLabels& labels) {
  std::string text;
  for (std::size_t i = 0; i < labels.size(); ++i)
    if (!labels[i].empty()) text += std::to_string(i + 1) + "\t" + labels[i] + "\n";
  return text;
}

bool ParseLabelsText(const std::string& content, const std::string& fileName, ChannelLabels& labels,
                     std::string& error, Language language) {
  // Both outputs are reset first, so nothing from an earlier call survives, even when lines are
  // refused.
  labels = {};
  error.clear();
  std::string_view text = content;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte order mark
  std::array<bool, kLabelChannels> seen{};
  std::size_t bad = 0;
  // Every bad line raises `bad`, but only the first kMaxReportedLines are written into `error`.
  auto refuse = [&](std::size_t number, const std::string& why) {
    if (bad++ >= kMaxReportedLines) return;
    if (!error.empty()) error += "\n";
    error += Format(MessageId::LabelsBadLine, language, {fileName, std::to_string(number), why});
  };
  std::size_t at = 0;
  // Line numbers count blank lines too, so they match an editor's. A final newline ends the loop
  // without an extra empty line, and a last line without a newline is still read.
  for (std::size_t number = 1; at < text.size(); ++number) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Files with CRLF line ends read the same as LF ones.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (TrimView(line, " ").empty()) continue;
    const std::size_t tab = line.find('\t');
    // The channel number is the text before the first tab. Any later tab stays in the label, where
    // NormaliseLabel refuses it as a control character.
    const std::size_t channel = tab == std::string_view::npos ? 0 : LabelChannel(TrimView(line.substr(0, tab), " "));
    if (channel == 0) {
      const std::string head(tab == std::string_view::npos ? line : line.substr(0, tab));
      refuse(number, tab == std::string_view::npos
                         ? std::string(Text(MessageId::LabelsNoTab, language))
                         : Format(MessageId::ListNoChannelNumber, language, {Quoted(Excerpt(head), language)}));
      continue;
    }
    if (seen[channel - 1]) {
      refuse(number, Format(MessageId::ListChannelTwice, language, {std::to_string(channel)}));
      continue;
    }
    // The channel is marked before its label is checked, so a later line for the same channel is
    // refused as a repeat even when this line's label is refused.
    seen[channel - 1] = true;
    std::string label(line.substr(tab + 1));
    std::string why;
    if (!NormaliseLabel(label, why, language)) {
      refuse(number, why);
      continue;
    }
    labels[channel - 1] = std::move(label);
  }
  // Example: 8 bad lines give 5 described lines and then one line saying 3 more.
  if (bad > kMaxReportedLines)
    error += "\n" + Format(MessageId::LabelsMoreBadLines, language, {std::to_string(bad - kMaxReportedLines)});
  return bad == 0;
}

bool ReadLabelsFile(const std::filesystem::path& path, ChannelLabels& labels, std::string& error,
                    Language language) {
  labels = {};
  error.clear();
  // A missing file (or a link to nothing) is a document without labels.
  struct stat st {};
  // stat follows links, so a link to nothing also gives ENOENT and counts as missing. Any other
  // stat failure goes on to ReadWholeFile, which reports it.
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return true;
  std::string text;
  if (!ReadWholeFile(path, kMaxLabelsFileBytes, text, error, language)) return false;
  return ParseLabelsText(text, path.string(), labels, error, language);
}

bool CheckLabelsWritable(const std::filesystem::path& path, const ChannelLabels& labels, std::string& error,
                         Language language) {
  // With labels to store, the file itself is written, so the check is on that path.
  if (HasLabels(labels)) return CheckWritable(path, error, language);
  // Nothing to write: only a labels file to remove, which needs a folder that
  // takes changes.
  struct stat st {};
  // No file, or something other than a regular file, means SaveLabelsFile would do nothing.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  std::filesystem::path dir = path.parent_path();
  // A bare file name has an empty parent, which means the current directory.
  if (dir.empty()) dir = ".";
  // Removing a directory entry needs write and search permission on the folder, not on the file.
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    error = Format(MessageId::FolderCannotWrite, language, {Quoted(dir.string(), language), ErrnoText(errno, language)});
    return false;
  }
  return true;
}

bool SaveLabelsFile(const std::filesystem::path& path, const ChannelLabels& labels, std::string& error,
                    Language language) {
  if (HasLabels(labels)) {
    const std::string text = LabelsFileText(labels);
    return AtomicWriteFile(path, text.data(), text.size(), error, language);
  }
  // No labels: a labels file left there would bring back old ones on the
  // next open. Only a regular file (or a link to one: the link goes) is ours
  // to remove.
  struct stat st {};
  // Because stat follows links, a link to a regular file passes this test, and unlink then removes
  // the link and not its target.
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  // A file that is gone by the time of the unlink counts as removed.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    error = Format(MessageId::FileCannotWrite, language, {Quoted(path.string(), language), ErrnoText(errno, language)});
    return false;
  }
  return true;
}

}  // namespace vl614
