// The pieces of the channel-list reader and writer (model/ChannelList.h)
// shared by its two layouts and the channel clipboard; not for other callers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "messages/Messages.h"
#include "model/ChannelList.h"
#include "model/Csv.h"
#include "platform/Text.h"

namespace vl614::list_detail {


// A whole cell that is a plain decimal number: digits with at most one dot,
// an optional sign in front.
bool IsPlainNumber(const std::string& text);

// The index of `text` among a list column's values in either language; -1
// when it is none of them.
int ListIndex(int col, const std::string& text);
std::string ListText(int col, int index, Language language);

// A value from a file or the clipboard for column `col` (1-8), trimmed in
// place: a frequency column takes a plain number, a list column one of its
// values in either language (turned into `language`); empty passes (it
// clears a frequency, a list cell keeps its value). False with `why` in
// `language` otherwise. What the value then does is CommitCell's.
bool CheckCellValue(int col, std::string& value, Language language, std::string& why);

// This program's layout.
bool IsOwnHeader(const std::vector<std::string>& header);
void ImportOwn(const CsvRecords& csv, const BandState& band, Language language, ChannelListImport& result);
std::string ExportOwn(const ChannelTable& table, const ChannelLabels& labels);

// The multi-radio layout.
bool IsChirpHeader(const std::vector<std::string>& header);
bool ImportChirp(const CsvRecords& csv, const BandState& band, Language language, ChannelListImport& result,
                 std::string& error);
std::string ExportChirp(const ChannelTable& table, const ChannelLabels& labels);

}  // namespace vl614::list_detail
