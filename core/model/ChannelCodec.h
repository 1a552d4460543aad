// The channel table (16 rows x 8 cell texts) and its conversion to and from
// the channel records, scan flags and band edges of the memory image.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "messages/Language.h"
#include "model/Band.h"
#include "model/RadioImage.h"

namespace vl614 {

inline constexpr int kTableRows = 16;
inline constexpr int kTableCols = 8;

// Columns of the channel table (1-based, as in the grid).
enum Column : int {
  kColRx = 1,
  kColTx = 2,
  kColDecode = 3,
  kColEncode = 4,
  kColPower = 5,
  kColScanAdd = 6,
  kColBusyLock = 7,
  kColWidth = 8,
};

// Cell texts, UTF-8. Rows and columns are 1-based like the grid's.
struct ChannelTable {
  // Strings start empty by themselves; an empty initializer here ("cells{}")
  // crashes clang 14 when a ChannelTable is defined.
  std::array<std::array<std::string, kTableCols>, kTableRows> cells;

  std::string& at(int row, int col) { return cells.at(std::size_t(row - 1)).at(std::size_t(col - 1)); }
  const std::string& at(int row, int col) const { return cells.at(std::size_t(row - 1)).at(std::size_t(col - 1)); }
  // A row is empty when its Rx and Tx cells are empty.
  bool RowEmpty(int row) const { return at(row, kColRx).empty() && at(row, kColTx).empty(); }
  void ClearRow(int row) {
    for (int c = 1; c <= kTableCols; ++c) at(row, c).clear();
  }
  bool operator==(const ChannelTable&) const = default;
};

// Column titles, row 0 of the grid: index 0 is "CH", 1-8 the setting columns
// (texts of the message catalogue, which live as long as the program).
std::array<const char*, 9> ColumnTitles(Language language);

// The titles joined by `separator` ("CH,Rx Frequency,...").
std::string ColumnTitleLine(Language language, const std::string& separator);

// Values offered by the list columns 5-8 (in order) in the display language.
std::vector<std::string> ColumnValues(int col, Language language);


// "None" (or its Chinese text), 38 CTCSS texts, 83 "D%03dN", 83 "D%03dI": 205.
std::vector<std::string> BuildToneList(Language language);

// (ninth bit, low byte) -> code as its octal digits read decimally (023 -> 23), 0 if unknown.
int DecodeDcsLowByte(std::uint8_t lowByte, bool ninthBit);
// code as decimal digits (23, 411, 754) -> low byte; 0 if unknown.
std::uint8_t EncodeDcsLowByte(int code);

// Channel n (1-16) is in use: its Rx frequency is there (the high digit
// pair of its Rx is neither 0x00 nor 0xFF).
bool ChannelHasRx(const RadioImage& image, int n);
// How many of the 16 channels are in use.
int ChannelsInUse(const RadioImage& image);
// Some channel of the 16 is in use: an image without one clears every
// channel of the radio it is written into.
bool AnyChannelInUse(const RadioImage& image);

// Image -> table. Only the channel cells; the band is DecodeBandEdges().
ChannelTable DecodeChannels(const RadioImage& image, Language language);
// Table -> image: channel records and scan flags only the named bits and bytes.
void EncodeChannels(const ChannelTable& table, RadioImage& image);

// DecodeImage: table and band state from the image.
void DecodeImage(const RadioImage& image, Language language, ChannelTable& table, BandState& band);
// EncodeImage: band edges, channel records and scan flags into the image.
void EncodeImage(const ChannelTable& table, const BandState& band, RadioImage& image);

}  // namespace vl614

namespace vl614 {
class RegistryStore;
// The band type and field bytes (0x3D2, 0x3D3) and the store's "Type" and
// "Field" under AppKeyPath(appName): a new document takes them from the store
// (0 when missing), any other document writes its bytes into the store.
// Store failures are ignored.
void SyncBandTypeField(RadioImage& image, bool newDocument, RegistryStore& store,
                       const std::string& appName);
}  // namespace vl614
