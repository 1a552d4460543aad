// Channel labels: a name per knob position that the radio itself does not
// store. They live beside the document in "NAME.dat.labels" (UTF-8, one
// "N<TAB>label" line per labelled channel, N 1-16), so the .dat stays the
// radio's 1024 bytes.
//
// The label rule lives here alone; the dialog, the tool and the channel
// list readers all check labels through NormaliseLabel.
#pragma once
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "messages/Language.h"

namespace vl614 {

inline constexpr std::size_t kLabelChannels = 16;
// Characters (Unicode code points) a label holds at most.
inline constexpr std::size_t kMaxLabelChars = 32;
// A labels file larger than this is refused unread.
inline constexpr std::size_t kMaxLabelsFileBytes = 64 * 1024;

// Index 0 is CH 1; "" is no label.
using ChannelLabels = std::array<std::string, kLabelChannels>;

// Checks one label and brings it to its stored form: spaces at either end
// are dropped; what is left must be valid UTF-8 of at most kMaxLabelChars
// characters without control characters (tab, newline, ...). An empty
// result means "no label". Returns false, `label` unchanged, with the reason
// in `why` in `language` when the text is refused.
bool NormaliseLabel(std::string& label, std::string& why, Language language = Language::English);

// The channel number 1-16 that `text` is ("5", "16"), or 0 when it is none.
std::size_t LabelChannel(std::string_view text);

// True when at least one channel has a label.
bool HasLabels(const ChannelLabels& labels);

// The labels file of the document `dat`: "NAME.dat" -> "NAME.dat.labels".
std::filesystem::path LabelsPathFor(const std::filesystem::path& dat);

// The content of a labels file for `labels` (channels without a label have
// no line).
std::string LabelsFileText(const ChannelLabels& labels);

// Reads a labels file's content into `labels`. Every line that is not
// "N<TAB>label" with N 1-16 given once and a label the rule takes is
// reported in `error` with its line number (the good lines are still
// taken); false when there was any.
bool ParseLabelsText(const std::string& text, const std::string& fileName, ChannelLabels& labels,
                     std::string& error, Language language = Language::English);

// Reads the labels file `path` (a regular file of at most
// kMaxLabelsFileBytes, opened without blocking). A missing file is no
// labels and true. Otherwise false when the file cannot be read or has bad
// lines, with `error` saying so; `labels` then holds what could be read.
bool ReadLabelsFile(const std::filesystem::path& path, ChannelLabels& labels, std::string& error,
                    Language language = Language::English);

// Checks, writing nothing, that SaveLabelsFile could store `labels` at `path`.
bool CheckLabelsWritable(const std::filesystem::path& path, const ChannelLabels& labels, std::string& error,
                         Language language = Language::English);

// Stores `labels` at `path`: atomically written when any channel has a
// label; otherwise an existing labels file there is removed (anything that
// is not a regular file is left alone). On failure the previous file stays
// as it was and `error` says why.
bool SaveLabelsFile(const std::filesystem::path& path, const ChannelLabels& labels, std::string& error,
                    Language language = Language::English);

}  // namespace vl614
