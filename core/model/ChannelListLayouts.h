// The pieces of the channel-list reader and writer (model/ChannelList.h)
// shared by its two layouts; not for other callers.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/ChannelList.h"
#include "platform/Text.h"

namespace vl614::list_detail {

std::string T(bool chinese, const std::string& en, const std::string& zh);
std::string Quoted(const std::string& s, bool chinese);

// A whole cell that is a plain decimal number: digits with at most one dot,
// an optional sign in front.
bool IsPlainNumber(const std::string& text);

// The index of `text` among a list column's values in either language; -1
// when it is none of them.
int ListIndex(int col, const std::string& text);
std::string ListText(int col, int index, bool chinese);

// This program's layout.
bool IsOwnHeader(const std::vector<std::string>& header);
void ImportOwn(const CsvRecords& csv, const BandState& band, bool chinese, ChannelListImport& result);
std::string ExportOwn(const ChannelTable& table);

// The multi-radio layout.
bool IsChirpHeader(const std::vector<std::string>& header);
bool ImportChirp(const CsvRecords& csv, const BandState& band, bool chinese, ChannelListImport& result,
                 std::string& error);
std::string ExportChirp(const ChannelTable& table);

}  // namespace vl614::list_detail
