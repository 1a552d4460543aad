// Image <-> channel table: frequencies, tones, flags, scan bits, band edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "model/Band.h"
#include "model/ChannelCodec.h"
#include "model/Decimal.h"
#include "model/MemoryMap.h"
#include "settings/RegistryStore.h"

using namespace vl614;

namespace {

// Every byte starts as 0xFF, so decoded rows stay empty except where a test writes a record.
RadioImage Blank() {
  RadioImage img;
  img.fill(0xFF);
  return img;
}

// Channel n's 16 bytes.
void SetRecord(RadioImage& img, int n, std::initializer_list<std::uint8_t> bytes) {
  // Writes bytes from the start of channel n's record onward; a shorter list leaves the rest of
  // the record as it was, 0xFF in a blank image.
  std::size_t at = map::ChannelOffset(n);
  for (auto b : bytes) img[at++] = b;
}

}  // namespace

// Parsing skips leading whitespace and stops at the first character that can't extend a decimal
// number, giving 0 when no digit is read: "1e" falls back to 1, and "0x10" and "inf" read as 0.
TEST(Decimal, ReadsTheLongestNumberPrefix) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"146.525", 146.525}, {"  150abc", 150}, {"abc", 0},  {"", 0},       {"-150", -150},
               {"+3", 3},           {"1e2x", 100},     {"1e", 1},    {".5", 0.5},   {"5.", 5},
               {"1.5e-1", 0.15},    {"-", 0},          {"\t\n7", 7}, {"0x10", 0},   {"inf", 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadNumberPrefix(c.text), c.value) << c.text;
}

// ScaleDecimal multiplies as if in decimal, so 136.0125 times 100000 gives 13601250 where a plain
// double product is one short; a value too large to scale comes back unchanged.
TEST(Decimal, ScalesExactlyInDecimal) {
  struct Case {
    double x;
    std::int64_t factor;
    double expected;
  } cases[] = {
      {136.0125, 100000, 13601250},  // a binary product gives 13601249
      {0.95 - 0.45, 20, 10},         // just below 0.5 in binary
      {145.0251, 100000, 14502510},
      {136.00625, 100000, 13600625},
      {67.0, 10, 670},
      {250.3, 10, 2503},
      {-150, 100000, -15000000},
      {0.00001, 100000, 1},
      {1e30, 100000, 1e30},  // beyond the decimal range: out of any band
  };
  for (const auto& c : cases) EXPECT_EQ(ScaleDecimal(c.x, c.factor), c.expected) << c.x;
}

// Each 16-byte record decodes to eight text cells in the order Rx, Tx, decode, encode, power, scan
// add, busy lock, width.
TEST(Codec, DecodesCellsOfARecord) {
  RadioImage img = Blank();
  // Rx 146.525, Tx 146.525, decode 67.0, encode D023N, busy Carrier, High, Wide.
  SetRecord(img, 1, {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14, 0x9E, 0x02, 0x13, 0x28, 0x08, 0x30});
  // Rx valid, Tx absent: Rx only, settings empty.
  SetRecord(img, 2, {0x00, 0x00, 0x60, 0x13, 0xFF, 0xFF, 0xFF, 0xFF});
  // Tones of every form; busy bits 11 read as QT/DQT; Low, Narrow.
  SetRecord(img, 3, {0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13, 0xEC, 0xA9, 0x09, 0x29, 0x18, 0x00});
  SetRecord(img, 4, {0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13, 0x1E, 0x28, 0x01, 0x28});
  SetRecord(img, 5, {0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13, 0xC7, 0x09, 0x34, 0x00});
  img[map::kScanAddLow] = 0x01 | 0x40;  // channel 1 and the empty channel 7

  // English selects the label texts; frequency and tone cells don't depend on the language.
  ChannelTable t = DecodeChannels(img, Language::English);
  using Row = std::array<std::string, 8>;
  EXPECT_EQ(t.cells[0], (Row{"146.52500", "146.52500", "67.0", "D023N", "High", "Yes", "Carrier", "Wide"}));
  // With Tx absent, only the Rx cell is filled and every other cell, scan add included, is empty.
  EXPECT_EQ(t.cells[1], (Row{"136.00000", "", "", "", "", "", "", ""}));
  EXPECT_EQ(t.cells[2], (Row{"136.00000", "136.00000", "D754I", "D411N", "Low", "No", "QT/DQT", "Narrow"}));
  EXPECT_EQ(t.cells[3], (Row{"136.00000", "136.00000", "D036N", "D000N", "High", "No", "QT/DQT", "Wide"}));
  EXPECT_EQ(t.cells[4], (Row{"136.00000", "136.00000", "250.3", "None", "High", "No", "QT/DQT", "Wide"}));
  // Row 7 shows its scan flag with no frequencies, while row 8, with neither, is all empty
  // strings.
  EXPECT_EQ(t.cells[6], (Row{"", "", "", "", "", "Yes", "", ""}));
  EXPECT_EQ(t.cells[7], (Row{}));

  // Only label columns change in Chinese; frequencies and tone codes keep the same text.
  ChannelTable zh = DecodeChannels(img, Language::Chinese);
  EXPECT_EQ(zh.cells[0], (Row{"146.52500", "146.52500", "67.0", "D023N", "高", "有", "载波", "宽"}));
  // at takes 1-based channel numbers, so at(5, …) is cells[4], whose English encode cell reads
  // None.
  EXPECT_EQ(zh.at(5, kColEncode), "无");
}

// Decoding and then encoding onto a copy of the source must leave every byte of the image equal to
// the original.
TEST(Codec, EncodesBackByteForByte) {
  RadioImage img = Blank();
  // Bytes 12 and 13 of each record are preset to the values the encoder writes for an empty row,
  // as EncodesTexts shows, so the blank rows round-trip too.
  for (int n = 1; n <= 16; ++n) img[map::ChannelOffset(n) + 12] = 0xF7, img[map::ChannelOffset(n) + 13] = 0xCF;
  SetRecord(img, 1, {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14, 0x9E, 0x02, 0x13, 0x28, 0xE7, 0xDF, 0x12, 0x34});
  SetRecord(img, 2, {0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x60, 0x13, 0x1E, 0x28, 0xEC, 0xA9, 0x10, 0x00, 0x00, 0x00});
  img[map::kScanAddLow] = 0x02;
  // out starts as a copy, so bytes the encoder doesn't write match already and only its writes are
  // tested.
  RadioImage out = img;
  EncodeChannels(DecodeChannels(img, Language::English), out);
  for (std::size_t i = 0; i < img.size(); ++i) EXPECT_EQ(out[i], img[i]) << "offset " << i;
}

// Encoding accepts English and Chinese labels alike, and "146.525" encodes the same as
// "146.52500".
TEST(Codec, EncodesTexts) {
  RadioImage img = Blank();
  ChannelTable t;
  const std::array<std::string, 8> row1 = {"146.525", "146.52500", "67.0", "D023I", "High", "Yes", "Off", "Wide"};
  const std::array<std::string, 8> row2 = {"136", "174", "None", "D754N", "低", "有", "载波", "窄"};
  t.cells[0] = row1;
  t.cells[1] = row2;
  t.at(3, kColDecode) = "D001N";  // not a known code: low byte 0
  t.at(4, kColScanAdd) = "yes";    // comparisons are exact
  EncodeChannels(t, img);
  // Copies the 16 bytes of channel n's record for comparison.
  auto rec = [&](int n) {
    return std::vector<std::uint8_t>(img.begin() + static_cast<long>(map::ChannelOffset(n)),
                                     img.begin() + static_cast<long>(map::ChannelOffset(n) + 16));
  };
  EXPECT_EQ(rec(1), (std::vector<std::uint8_t>{0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14, 0x9E, 0x02,
                                               0x13, 0xA8, 0xE7, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(rec(2), (std::vector<std::uint8_t>{0x00, 0x00, 0x60, 0x13, 0x00, 0x00, 0x40, 0x17, 0xFF, 0xFF,
                                               0xEC, 0x29, 0xEF, 0xCF, 0xFF, 0xFF}));
  // An empty row: frequencies and tones FF, busy 10, power and width cleared.
  EXPECT_EQ(rec(5), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                               0xFF, 0xFF, 0xF7, 0xCF, 0xFF, 0xFF}));
  // Row 3 holds only a decode cell, and its tone bytes are still written.
  EXPECT_EQ(img[map::ChannelOffset(3) + 8], 0x00);
  EXPECT_EQ(img[map::ChannelOffset(3) + 9], 0x28);
  // Only rows 1 and 2 hold "Yes" or "有"; row 4's lowercase "yes" doesn't count, so only the two
  // lowest bits are set.
  EXPECT_EQ(img[map::kScanAddLow], 0x03);
  EXPECT_EQ(img[map::kScanAddHigh], 0x00);
}

TEST(Codec, ToneListAndDcsTable) {
  auto en = BuildToneList(Language::English);
  ASSERT_EQ(en.size(), 205u);
  EXPECT_EQ(en[0], "None");
  EXPECT_EQ(en[1], "67.0");
  EXPECT_EQ(en[38], "250.3");
  EXPECT_EQ(en[39], "D023N");
  EXPECT_EQ(en[121], "D754N");
  EXPECT_EQ(en[122], "D023I");
  EXPECT_EQ(en[204], "D754I");
  EXPECT_EQ(BuildToneList(Language::Chinese)[0], "无");
  struct Case {
    int code;
    std::uint8_t lo;
    bool ninth;
  } cases[] = {{23, 0x13, false}, {411, 0x09, true}, {754, 0xEC, true}, {36, 0x1E, false}, {645, 0xA5, true}, {17, 0x0F, false}};
  // A code is stored as a low byte plus a ninth bit, so decoding needs both to find the code.
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDcsLowByte(c.code), c.lo) << c.code;
    EXPECT_EQ(DecodeDcsLowByte(c.lo, c.ninth), c.code) << c.code;
  }
  // A byte or code outside the table gives 0 in both directions.
  EXPECT_EQ(DecodeDcsLowByte(0x01, false), 0);
  EXPECT_EQ(EncodeDcsLowByte(1), 0);
}

TEST(Band, EdgesAndTitle) {
  RadioImage img = Blank();
  img[0x1AD] = 0x40, img[0x1AE] = 0x47, img[0x1AF] = 0x00;
  // Edges come out both in MHz and in 10 Hz units: 400 MHz gives 40000000.
  BandState b = DecodeBandEdges(img);
  EXPECT_EQ(b.lowMHz, 400);
  EXPECT_EQ(b.highMHz, 470);
  EXPECT_EQ(b.lowLimit, 40000000u);
  EXPECT_EQ(b.highLimit, 47000000u);
  EncodeBandEdges(img, 136, 174);
  EXPECT_EQ(img[0x1AD], 0x13);
  EXPECT_EQ(img[0x1AE], 0x17);
  EXPECT_EQ(img[0x1AF], 0x64);
  // AfterDecode separates fields with two spaces and ProductInfo with one; empty names leave their
  // places blank.
  EXPECT_EQ(BuildTitle("VL", "V614", 136, 174, Language::English, TitleForm::AfterDecode), "VL  [ Type:V614  Fre:136 - 174MHz ]");
  EXPECT_EQ(BuildTitle("VL", "V614", 400, 470, Language::English, TitleForm::ProductInfo), "VL [ Type:V614 Fre:400 - 470MHz ]");
  EXPECT_EQ(BuildTitle("", "", 136, 174, Language::Chinese, TitleForm::AfterDecode), "  [ 类型:  频率:136 - 174MHz ]");
  // ParseBandEntry returns how many numbers it read and updates only those, so "350" moves the low
  // edge alone and "wide" changes neither.
  int lo = 1, hi = 2;
  EXPECT_EQ(ParseBandEntry("400-470MHz", lo, hi), 2);
  EXPECT_EQ(lo, 400);
  EXPECT_EQ(hi, 470);
  EXPECT_EQ(ParseBandEntry("350", lo, hi), 1);
  EXPECT_EQ(lo, 350);
  EXPECT_EQ(hi, 470);
  EXPECT_EQ(ParseBandEntry("wide", lo, hi), 0);
  EXPECT_EQ(lo, 350);
}

TEST(Codec, BandTypeAndFieldTravelThroughTheRegistryStore) {
  // A directory per process keeps parallel runs from sharing one store.
  auto dir = std::filesystem::temp_directory_path() / ("vl614-codec-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  RegistryStore store(dir / "registry.ini");
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  // With true the two bytes are loaded from the store; with false they are saved to it.
  SyncBandTypeField(img, true, store, "VL");  // nothing stored yet: 0
  EXPECT_EQ(img[map::kBandType], 0);
  EXPECT_EQ(img[map::kBandField], 0);
  img[map::kBandType] = 3;
  img[map::kBandField] = 7;
  SyncBandTypeField(img, false, store, "VL");  // an opened document writes them
  EXPECT_EQ(store.GetDword("Software\\VL", "type").value_or(99), 3u);
  RadioImage fresh = NewRadioImage({0xFF, 0xFF, 0xFF});
  SyncBandTypeField(fresh, true, store, "VL");
  EXPECT_EQ(fresh[map::kBandType], 3);
  EXPECT_EQ(fresh[map::kBandField], 7);
  std::filesystem::remove_all(dir);
}
