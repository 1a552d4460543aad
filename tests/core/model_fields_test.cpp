// The factory image, .dat files, cell commits, optional features, scan
// information and passwords.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>

#include "model/CellEdit.h"
#include "model/Features.h"
#include "model/FieldTable.h"
#include "model/MemoryMap.h"
#include "model/Password.h"
#include "model/ScanInfo.h"
#include "typed_frequencies.h"

using namespace vl614;
namespace fs = std::filesystem;

namespace {

// mkdtemp replaces the six X's of the template in place to make a new folder. The destructor
// removes it with everything inside, so files from one test never reach another.
struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/vl614-model-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};

// Reads every byte of the file through istreambuf_iterator. The result is empty if the file cannot
// be opened.
std::vector<std::uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Writes n copies of value, used to make files of exactly the wrong or right length.
void WriteAll(const fs::path& p, std::size_t n, std::uint8_t value) {
  std::ofstream out(p, std::ios::binary);
  for (std::size_t i = 0; i < n; ++i) out.put(static_cast<char>(value));
}

}  // namespace

TEST(Image, FactoryValues) {
  // The three bytes given are the password bytes; they show up unchanged at 0x1BA to 0x1BC.
  RadioImage img = NewRadioImage({0x12, 0x34, 0x5F});
  const std::pair<std::size_t, std::vector<std::uint8_t>> expected[] = {
      {0x000, {0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x03, 0x01, 0x00, 0x02, 0x00, 0x24, 0x11}},
      {0x12F, {0x01, 0x04, 0x09, 0xFF, 0xFF, 0x04, 0x01, 0x01, 0xFF, 0xFF, 0xFF, 0x05, 0x02, 0xFF}},
      {0x160, {0x00, 0x11, 0x09, 0x15, 0xFF, 0x30, 0x00, 0x30, 0x00, 0xFF}},
      {0x17D, {0xFF, 0x00, 0x00, 0xFF}},
      {0x1AC, {0xFF, 0x13, 0x17, 0x64, 0xFF}},
      {0x1B8, {0x50, 0xFF, 0x12, 0x34, 0x5F, 0xFF, 0xFF, 0xFF, 0xFF}},
      {0x3B8, {0xFE, 0xFF}},
      {0x3F0, {0x00, 0xFF}},
  };
  std::size_t named = 0;
  for (const auto& [off, bytes] : expected) {
    // std::hex makes a failure name the offset in hex, matching the table.
    for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(img[off + i], bytes[i]) << std::hex << off + i;
    named += bytes.size();
  }
  // Everything not named above is erased.
  std::size_t notFF = 0;
  for (auto b : img) notFF += b != 0xFF;
  // The table's non-0xFF bytes are 11 + 8 + 8 + 2 + 3 + 4 + 1 + 1 = 38. If the whole image has
  // exactly 38, every byte outside the table must be 0xFF.
  EXPECT_EQ(notFF, 38u);
  (void)named;
}

TEST(Image, DatFiles) {
  TempDir dir;
  RadioImage img = NewRadioImage({1, 2, 3});
  std::string error;
  // Long file: the first 1024 bytes.
  WriteAll(dir.path / "long.dat", 2000, 0x5A);
  // A 2000-byte file loads its first 1024 bytes, so the last image byte, 1023, is still 0x5A.
  ASSERT_TRUE(LoadDatFile(dir.path / "long.dat", img, error)) << error;
  EXPECT_EQ(img[0], 0x5A);
  EXPECT_EQ(img[1023], 0x5A);
  ASSERT_TRUE(SaveDatFile(dir.path / "long.dat", img, error)) << error;
  // Saving over the 2000-byte file leaves exactly 1024 bytes, so the save truncates rather than
  // overwriting in place.
  EXPECT_EQ(ReadAll(dir.path / "long.dat").size(), 1024u);

  // Short, missing and folder: an error and the image unchanged.
  WriteAll(dir.path / "short.dat", 1023, 0x00);
  fs::create_directory(dir.path / "folder.dat");
  for (const char* name : {"short.dat", "missing.dat", "folder.dat"}) {
    // The copy taken before each attempt proves that a failed load writes nothing into img and
    // still sets an error text.
    RadioImage before = img;
    error.clear();
    EXPECT_FALSE(LoadDatFile(dir.path / name, img, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_EQ(img, before) << name;
  }
}

TEST(Image, FailedSaveKeepsTheOldFile) {
  TempDir dir;
  WriteAll(dir.path / "a.dat", 1024, 0x11);
  RadioImage img = NewRadioImage({0, 0, 0});
  std::string error;
  // A folder in the way of the target, and a folder that does not exist.
  fs::create_directory(dir.path / "b.dat");
  // A folder at the target path and a parent folder that does not exist both make the save fail.
  EXPECT_FALSE(SaveDatFile(dir.path / "b.dat", img, error));
  EXPECT_FALSE(SaveDatFile(dir.path / "nowhere" / "a.dat", img, error));
  // After both failures the existing a.dat still holds its 1024 bytes of 0x11. A successful save
  // then replaces all of them.
  EXPECT_EQ(ReadAll(dir.path / "a.dat"), std::vector<std::uint8_t>(1024, 0x11));
  ASSERT_TRUE(SaveDatFile(dir.path / "a.dat", img, error)) << error;
  EXPECT_EQ(ReadAll(dir.path / "a.dat"), std::vector<std::uint8_t>(img.begin(), img.end()));
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), {}), 2);
}

TEST(CellEdit, TypedFrequencies) {
  BandState band;  // 136-174
  // Each shared row gives the typed text and an optional expected shown text; a null text is not
  // checked. Its result is mapped onto FreqCheck, with anything other than Ok and OffStep meaning
  // OutOfRange.
  for (const auto& c : test::kTypedFrequencies) {
    TypedFrequency f = ParseFrequency(c.typed, band);
    if (c.text) {
      EXPECT_EQ(f.text, c.text) << c.typed;
    }
    const FreqCheck expected = c.result == test::Typed::Ok           ? FreqCheck::Ok
                               : c.result == test::Typed::OffStep    ? FreqCheck::OffStep
                                                                     : FreqCheck::OutOfRange;
    EXPECT_EQ(f.check, expected) << c.typed;
  }
  // count is the typed MHz value times 100000: 136.0125 × 100000 = 13601250.
  EXPECT_EQ(ParseFrequency("136.0125", band).count, 13601250u);
}

// CommitCell returns 0 when the cell is taken and a message id when it is rejected. Rows are
// numbered from 1, so row 1 is cells[0] and t.at(1, col) reads it.
TEST(CellEdit, CommitRules) {
  BandState band;
  ChannelTable t;
  using Row = std::array<std::string, 8>;
  // Rx and Tx with five decimals, then the English defaults of the six setting columns.
  const Row fresh = {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"};

  // A new channel: Tx equal to Rx and the defaults.
  EXPECT_EQ(CommitCell(t, 1, kColRx, "146.525", band, Language::English), 0);
  EXPECT_EQ(t.cells[0], fresh);
  // Changing Rx of a channel keeps Tx.
  EXPECT_EQ(CommitCell(t, 1, kColRx, "150", band, Language::English), 0);
  EXPECT_EQ(t.at(1, kColTx), "146.52500");
  // Clearing Tx restores it from Rx.
  EXPECT_EQ(CommitCell(t, 1, kColTx, "", band, Language::English), 0);
  // With Tx cleared it is filled from the current Rx, so 150 comes back as 150.00000.
  EXPECT_EQ(t.at(1, kColTx), "150.00000");
  // A rejected Rx shows its message and keeps the whole row.
  const Row before = t.cells[0];
  // 400 lies outside the 136–174 band, while 145.0251 is inside it but off the channel step, so
  // each gets its own message.
  EXPECT_EQ(CommitCell(t, 1, kColRx, "400", band, Language::English), kMsgOutOfRange);
  EXPECT_EQ(CommitCell(t, 1, kColRx, "145.0251", band, Language::English), kMsgOffStep);
  // Neither rejected Rx touched the row, Tx included.
  EXPECT_EQ(t.cells[0], before);
  // A rejected Tx keeps the Tx cell.
  EXPECT_EQ(CommitCell(t, 1, kColTx, "100", band, Language::English), kMsgOutOfRange);
  EXPECT_EQ(t.cells[0], before);
  // A rejected Rx on an empty row leaves it empty.
  EXPECT_EQ(CommitCell(t, 2, kColRx, "1", band, Language::English), kMsgOutOfRange);
  // Row{} is eight empty strings, the state of a row without a channel.
  EXPECT_EQ(t.cells[1], Row{});
  // No Tx without Rx, no settings on an empty row.
  EXPECT_EQ(CommitCell(t, 2, kColTx, "150", band, Language::English), 0);
  EXPECT_EQ(CommitCell(t, 2, kColPower, "Low", band, Language::English), 0);
  // Tx and setting cells of a row with no Rx are accepted with 0 but store nothing.
  EXPECT_EQ(t.cells[1], Row{});
  // A list cell of a channel takes the chosen entry.
  EXPECT_EQ(CommitCell(t, 1, kColBusyLock, "Carrier", band, Language::English), 0);
  EXPECT_EQ(t.at(1, kColBusyLock), "Carrier");
  // Clearing Rx deletes the channel.
  EXPECT_EQ(CommitCell(t, 1, kColRx, "", band, Language::English), 0);
  // Emptying Rx empties every cell of the row, not just Rx.
  EXPECT_EQ(t.cells[0], Row{});
  // Chinese defaults.
  EXPECT_EQ(CommitCell(t, 3, kColRx, "150", band, Language::Chinese), 0);
  // The same commit under Chinese fills the defaults with their Chinese entries.
  EXPECT_EQ(t.cells[2], (Row{"150.00000", "150.00000", "无", "无", "高", "无", "关", "宽"}));
}

// Offsets of the features as the radio lays them out, written here on their
// own so that the field table is checked against them.
constexpr std::size_t kVoice = 0x12F, kTot = 0x130, kPreAlert = 0x131, kSquelch = 0x134, kBattery = 0x135,
                      kBeep = 0x136, kVox = 0x139, kVoxGain = 0x13A, kVoxDelay = 0x13B, kIdCode = 0x3B0,
                      kStun = 0x3B9, kStunCode = 0x3C0, kSwitches = 0x3C7, kCallTone = 0x3F0;

TEST(Features, NewDocumentShowsFactorySettings) {
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  FeatureValues v = ReadFeatures(img);
  // Shows the entry text at the field's index. at throws if the index is -1 or beyond the list,
  // which fails the test.
  auto shown = [&](FieldId id) { return FieldEntries(id, Language::English).at(static_cast<std::size_t>(v[id].index)); };
  EXPECT_EQ(shown(FieldId::TimeOutTimer), "60");
  EXPECT_EQ(shown(FieldId::TotPreAlert), "8");
  EXPECT_EQ(shown(FieldId::SquelchLevel), "4");
  EXPECT_EQ(shown(FieldId::VoiceAnnunciation), "Chinese");
  EXPECT_EQ(shown(FieldId::Vox), "Off");
  EXPECT_EQ(shown(FieldId::VoxGainLevel), "5");
  EXPECT_EQ(shown(FieldId::VoxDelayTime), "1.0");
  EXPECT_EQ(shown(FieldId::PttId), "Off");
  EXPECT_TRUE(v[FieldId::Beep].checked && v[FieldId::BatterySaver].checked && v[FieldId::RemoveStunCode].checked);
  EXPECT_EQ(v[FieldId::IdCode].text, "");
  // OK without changes: Vox 0xFF becomes 0, Remove Stun Code stays 0xFF.
  RadioImage after = img;
  // Writing the unchanged values changes three things: Vox 0xFF becomes 0, and both six-byte codes
  // become zero-filled instead of 0xFF.
  WriteFeatures(after, v);
  EXPECT_EQ(after[kVox], 0x00);
  EXPECT_EQ(after[kStun], 0xFF);
  EXPECT_EQ(after[kIdCode], 0x00);  // codes are stored zero-filled
  after[kVox] = img[kVox];
  // The expected changes are undone before the whole-image compare, so any other byte written by
  // WriteFeatures would fail it.
  for (std::size_t i = 0; i < 6; ++i) after[kIdCode + i] = after[kStunCode + i] = 0xFF;
  EXPECT_EQ(after, img);
}

TEST(Features, StoredValuesKeepOtherBits) {
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  img[kTot] = 0x84;
  img[kPreAlert] = 0xA9;
  FeatureValues v = ReadFeatures(img);
  // Time-out entries are stored one above their index: index 39 becomes 40 in the low bits, while
  // the 0x80 bit of the old 0x84 is kept.
  v[FieldId::TimeOutTimer].index = 39;  // 600
  v[FieldId::TotPreAlert].index = 0;    // Off
  v[FieldId::IdCode].text = "12";
  WriteFeatures(img, v);
  EXPECT_EQ(img[kTot], 0x80 | 40);
  // Pre-Alert keeps its high nibble 0xA and stores index + 1 in the low nibble: index 0 gives
  // 0xA1, index 10 gives 0xAB.
  EXPECT_EQ(img[kPreAlert], 0xA1);
  v[FieldId::TotPreAlert].index = 10;
  WriteFeatures(img, v);
  EXPECT_EQ(img[kPreAlert], 0xAB);
  // "12" is stored as ASCII 0x31 0x32 followed by four zero bytes to fill the six-byte field.
  EXPECT_EQ(std::vector<std::uint8_t>(img.begin() + 0x3B0, img.begin() + 0x3B6),
            (std::vector<std::uint8_t>{0x31, 0x32, 0, 0, 0, 0}));
  // Remove Stun Code: unchecked 0xA5, checked again 0x00.
  v[FieldId::RemoveStunCode].checked = false;
  WriteFeatures(img, v);
  EXPECT_EQ(img[kStun], 0xA5);
  EXPECT_FALSE(ReadFeatures(img)[FieldId::RemoveStunCode].checked);
  v[FieldId::RemoveStunCode].checked = true;
  WriteFeatures(img, v);
  EXPECT_EQ(img[kStun], 0x00);
  // Codes end at 0xFF or 0x00; values without an entry show no selection.
  img[0x3B0] = 0x31, img[0x3B1] = 0x00, img[0x3B2] = 0x33;
  img[kSquelch] = 12;
  img[kTot] = 0;
  FeatureValues r = ReadFeatures(img);
  EXPECT_EQ(r[FieldId::IdCode].text, "1");
  // Squelch 12 and time-out 0 match no list entry and read back as -1.
  EXPECT_EQ(r[FieldId::SquelchLevel].index, -1);
  EXPECT_EQ(r[FieldId::TimeOutTimer].index, -1);
}

// The printed page decodes some bytes differently from the dialog: each row
// sets bytes of a new image and gives the eleven printed values.
TEST(Features, PrintedPageRules) {
  // A description, the bytes to set on a new image, the language, and the eleven printed values in
  // label order.
  struct Case {
    const char* what;
    std::vector<std::pair<std::size_t, std::uint8_t>> bytes;
    bool chinese;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {"new document", {}, false, {"60s", "8", "4", "On", "5", "1.0", "Off", "On", "Chinese", "On", "On"}},
      {"Time-Out Timer reads its low 6 bits, bit 6 and 7 ignored",
       {{kTot, 0xC4}}, false, {"60s", "8", "4", "On", "5", "1.0", "Off", "On", "Chinese", "On", "On"}},
      {"Time-Out Timer 0x3F is 945s", {{kTot, 0x3F}}, false,
       {"945s", "8", "4", "On", "5", "1.0", "Off", "On", "Chinese", "On", "On"}},
      {"TOT Pre-Alert 1 is Off, 2 is 1; high nibble ignored", {{kPreAlert, 0xF1}}, false,
       {"60s", "Off", "4", "On", "5", "1.0", "Off", "On", "Chinese", "On", "On"}},
      {"TOT Pre-Alert 0 prints -1", {{kPreAlert, 0x00}}, false,
       {"60s", "-1", "4", "On", "5", "1.0", "Off", "On", "Chinese", "On", "On"}},
      {"Squelch low nibble; Beep and Battery bit 0", {{kSquelch, 0x1C}, {kBeep, 0xFE}, {kBattery, 0x02}}, false,
       {"60s", "8", "12", "Off", "5", "1.0", "Off", "Off", "Chinese", "On", "On"}},
      {"Vox Gain low 5 bits, 0 is Off", {{kVoxGain, 0xE0}}, false,
       {"60s", "8", "4", "On", "Off", "1.0", "Off", "On", "Chinese", "On", "On"}},
      {"Vox Gain 0x3F prints 31", {{kVoxGain, 0x3F}}, false,
       {"60s", "8", "4", "On", "31", "1.0", "Off", "On", "Chinese", "On", "On"}},
      {"Vox Delay 4 is 2.0", {{kVoxDelay, 0x04}}, false,
       {"60s", "8", "4", "On", "5", "2.0", "Off", "On", "Chinese", "On", "On"}},
      {"Vox Delay other values print 3.0 (low 3 bits 5-7)", {{kVoxDelay, 0x0E}}, false,
       {"60s", "8", "4", "On", "5", "3.0", "Off", "On", "Chinese", "On", "On"}},
      {"Vox Delay 0xF8 reads 0", {{kVoxDelay, 0xF8}}, false,
       {"60s", "8", "4", "On", "5", "0.3", "Off", "On", "Chinese", "On", "On"}},
      {"Call Tone is a number unless 0", {{kCallTone, 3}}, false,
       {"60s", "8", "4", "On", "5", "1.0", "3", "On", "Chinese", "On", "On"}},
      {"Voice 2 and 3 print English", {{kVoice, 0xFB}}, false,
       {"60s", "8", "4", "On", "5", "1.0", "Off", "On", "English", "On", "On"}},
      {"Voice 0 is Off", {{kVoice, 0xFC}}, false,
       {"60s", "8", "4", "On", "5", "1.0", "Off", "On", "Off", "On", "On"}},
      {"VOX Function bit 0, Scan Function bit 1", {{kSwitches, 0xFE}}, false,
       {"60s", "8", "4", "On", "5", "1.0", "Off", "On", "Chinese", "Off", "On"}},
      {"Scan Function off", {{kSwitches, 0xFD}}, false,
       {"60s", "8", "4", "On", "5", "1.0", "Off", "On", "Chinese", "On", "Off"}},
      {"Chinese display", {{kVoice, 0x02}, {kPreAlert, 0x01}}, true,
       {"60s", "关", "4", "开", "5", "1.0", "关", "开", "英文", "开", "开"}},
  };
  for (const Case& c : cases) {
    // Each case starts from its own new image, so its bytes are the only difference from the
    // new-document row.
    RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
    for (auto [at, b] : c.bytes) img[at] = b;
    std::vector<std::string> values;
    // LanguageOf turns the case's flag into the language the page is printed in.
    for (const auto& line : PrintedFeatures(img, LanguageOf(c.chinese))) values.push_back(line.value);
    EXPECT_EQ(values, c.values) << c.what;
  }
  std::vector<std::string> labels;
  // The labels are compared in order, fixing both the wording and the order of the eleven lines.
  for (const auto& line : PrintedFeatures(NewRadioImage({0, 0, 0}), Language::English)) labels.push_back(line.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Time Out Timer:", "TOT Pre-Alert:", "Sequelch Level:", "Beep:",
                                              "Vox Gain Level:", "Vox Delay Time:", "Call Tone:", "Battery Saver:",
                                              "Voice Annunciation:", "VOX Function:", "Scan Function:"}));
  EXPECT_EQ(PrintedFeatures(NewRadioImage({0, 0, 0}), Language::Chinese).at(1).label, "超时定时器预警:");
}

// Printed-only fields show in the dialog's values as the page prints them.
TEST(Features, PrintedOnlyFieldsReadAsPrinted) {
  // A new image prints Call Tone as Off; after the byte is set to 3 it reads as "3".
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  EXPECT_EQ(ReadField(img, FieldId::CallTone).text, "Off");
  img[kCallTone] = 3;
  img[kSwitches] = 0xFE;
  EXPECT_EQ(ReadField(img, FieldId::CallTone).text, "3");
  // 0xFE clears bit 0 of 0x3C7, which turns VOX Function off and leaves Scan Function on.
  EXPECT_EQ(ReadField(img, FieldId::VoxFunction).text, "Off");
  EXPECT_EQ(ReadField(img, FieldId::ScanFunction, Language::Chinese).text, "开");
  // OK of the dialog never writes them.
  RadioImage after = img;
  // A read-then-write round trip leaves 0x3F0 and 0x3C7 as they were, because WriteFeatures never
  // stores printed-only fields.
  WriteFeatures(after, ReadFeatures(after));
  EXPECT_EQ(after[kCallTone], 3);
  EXPECT_EQ(after[kSwitches], 0xFE);
}

// Every field has its own bytes (the two function switches share 0x3C7 bit
// by bit), keys are unique, and the factory values are the new image's.
TEST(FieldTable, FieldsDoNotOverlap) {
  // owned collects the claimed bits of each byte. A one-byte field claims its mask, a wider field
  // claims whole bytes. Any bit claimed twice fails, which lets the two switches share 0x3C7
  // through different masks.
  std::array<std::uint8_t, kImageSize> owned{};
  std::set<std::string> keys;
  for (const FieldDef& f : Fields()) {
    EXPECT_TRUE(keys.insert(f.key).second) << f.key;
    // FindField must return the table's own entry for each key, not a copy.
    EXPECT_EQ(FindField(f.key), &f);
    for (std::size_t i = 0; i < f.width; ++i) {
      const std::uint8_t bits = f.width == 1 ? f.mask : 0xFF;
      EXPECT_EQ(owned[f.offset + i] & bits, 0) << f.key;
      owned[f.offset + i] |= bits;
    }
  }
  EXPECT_EQ(FindField("no_such_key"), nullptr);
}

TEST(ScanInfo, NewDocument) {
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  ScanValues v = ReadScanInfo(img);
  EXPECT_EQ(v.priority, kPriorityNone);
  // The factory 0xFF at 0x164 matches no revert entry, so revert reads as -1.
  EXPECT_EQ(v.revert, -1);
  EXPECT_EQ(FormatLookBack(v.lookBackA), "0.9");
  EXPECT_EQ(FormatLookBack(v.lookBackB), "1.5");
  EXPECT_EQ(v.dropoutDelay, 48);
  EXPECT_EQ(RevertEntries(v.priority, Language::English), (std::vector<std::string>{"Selected", "Selected+Talk back"}));
  RadioImage after = img;
  ASSERT_TRUE(StoreScanInfo(after, v));
  // Reading the new image and storing it straight back changes no byte.
  EXPECT_EQ(after, img);
}

TEST(ScanInfo, FixedPriorityNeedsAChannelInUse) {
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  // Byte 3 of channel 5's record is enough to put the channel in use.
  img[map::ChannelOffset(5) + 3] = 0x14;  // channel 5 has an Rx frequency
  ScanValues v = ReadScanInfo(img);
  v.priority = kPriorityFixed;
  // Channel 3 is unused, 0 and 17 are outside 1 to 16, and "" and "x" hold no number. Each makes
  // the store fail and leaves the image untouched.
  for (const char* bad : {"3", "0", "17", "", "x"}) {
    v.priorityChannel = bad;
    RadioImage before = img;
    EXPECT_FALSE(StoreScanInfo(img, v)) << bad;
    EXPECT_EQ(img, before) << bad;
  }
  v.priorityChannel = "5";
  ASSERT_TRUE(StoreScanInfo(img, v));
  EXPECT_EQ(img[0x161], 5);
  // Byte 5 at 0x161 reads back as " 5", padded to two characters.
  EXPECT_EQ(ReadScanInfo(img).priorityChannel, " 5");
  // Selected with "Priority+Talk back" stores 3 and reopens on entry 1.
  v.priority = kPrioritySelected;
  v.revert = 1;
  ASSERT_TRUE(StoreScanInfo(img, v));
  // Selected adds 2 to the revert index it stores, 1 + 2 = 3, and reading subtracts it again.
  EXPECT_EQ(img[0x164], 3);
  EXPECT_EQ(ReadScanInfo(img).revert, 1);
}

TEST(ScanInfo, SpinsAndBoxes) {
  // The arrows wrap from 5 to 0.5 and back. Leaving snaps 0.97 down to the 0.95 step and clamps 7
  // and 0.2 into the 0.5–5 range. Dwell wraps between 0 and 300, and leaving clamps 999 to 300.
  EXPECT_EQ(FormatLookBack(LookBackSpin(5.0, 1)), "0.5");
  EXPECT_EQ(FormatLookBack(LookBackSpin(0.5, -1)), "5");
  EXPECT_EQ(FormatLookBack(LookBackSpin(0.9, 1)), "0.95");
  EXPECT_EQ(FormatLookBack(LookBackSpin(0.95, -1)), "0.9");
  EXPECT_EQ(FormatLookBack(LookBackLeave(0.97)), "0.95");
  EXPECT_EQ(FormatLookBack(LookBackLeave(7)), "5");
  EXPECT_EQ(FormatLookBack(LookBackLeave(0.2)), "0.5");
  EXPECT_EQ(DwellSpin(0, -1), 300);
  EXPECT_EQ(DwellSpin(300, 1), 0);
  EXPECT_EQ(DwellLeave(999), 300);
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  ScanValues v = ReadScanInfo(img);
  // The byte is one more than the number of 0.05 steps above 0.5: (0.95 − 0.5) / 0.05 + 1 = 10 and
  // (5 − 0.5) / 0.05 + 1 = 91.
  const std::pair<double, int> stored[] = {{5.0, 91}, {0.5, 1}, {0.95, 10}, {0.9, 9}};
  for (auto [x, b] : stored) {
    v.lookBackA = x;
    ASSERT_TRUE(StoreScanInfo(img, v));
    EXPECT_EQ(img[0x162], b) << x;
  }
}

TEST(Password, Encodings) {
  EXPECT_EQ(EncodePassword(""), (PasswordBytes{0xFF, 0xFF, 0xFF}));
  // Digits are packed two to a byte and the unused half-bytes filled with F: "12345" gives 12 34
  // 5F, and an empty text gives FF FF FF.
  EXPECT_EQ(EncodePassword("12345"), (PasswordBytes{0x12, 0x34, 0x5F}));
  EXPECT_EQ(EncodePassword("123456"), (PasswordBytes{0x12, 0x34, 0x56}));
  EXPECT_FALSE(PasswordIsSet(0xFF));
  // 0xFF and 0xA0 count as not set, while 0x99 counts as set.
  EXPECT_FALSE(PasswordIsSet(0xA0));
  EXPECT_TRUE(PasswordIsSet(0x99));
  RadioImage img = NewRadioImage({0x11, 0x22, 0x33});
  // Zeroing 0x1B8–0x1B9 first shows that StoreUserPassword rewrites them as 50 FF. It keeps the 11
  // 22 33 at 0x1BA and packs "1234" at 0x1BD as 12 34 FF.
  img[0x1B8] = 0, img[0x1B9] = 0;
  StoreUserPassword(img, "1234");
  EXPECT_EQ(std::vector<std::uint8_t>(img.begin() + 0x1B8, img.begin() + 0x1C0),
            (std::vector<std::uint8_t>{0x50, 0xFF, 0x11, 0x22, 0x33, 0x12, 0x34, 0xFF}));
  EXPECT_EQ(ShownUserPassword(img), "1234");
  StoreUserPassword(img, "");
  EXPECT_EQ(ShownUserPassword(img), "");
  StoreUserPassword(img, "987654");
  EXPECT_EQ(ShownUserPassword(img), "987654");
  // Up to six digits are accepted; a seventh digit or a letter is not.
  EXPECT_TRUE(IsValidPasswordText("012345"));
  EXPECT_FALSE(IsValidPasswordText("1234567"));
  EXPECT_FALSE(IsValidPasswordText("12a"));
}
