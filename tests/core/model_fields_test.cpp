// The factory image, .dat files, cell commits, optional features, scan
// information and passwords.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/CellEdit.h"
#include "model/Features.h"
#include "model/MemoryMap.h"
#include "model/Password.h"
#include "model/ScanInfo.h"

using namespace vl614;
namespace fs = std::filesystem;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/vl614-model-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};

std::vector<std::uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& p, std::size_t n, std::uint8_t value) {
  std::ofstream out(p, std::ios::binary);
  for (std::size_t i = 0; i < n; ++i) out.put(static_cast<char>(value));
}

}  // namespace

TEST(Image, FactoryValues) {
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
    for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(img[off + i], bytes[i]) << std::hex << off + i;
    named += bytes.size();
  }
  // Everything not named above is erased.
  std::size_t notFF = 0;
  for (auto b : img) notFF += b != 0xFF;
  EXPECT_EQ(notFF, 38u);
  (void)named;
}

TEST(Image, DatFiles) {
  TempDir dir;
  RadioImage img = NewRadioImage({1, 2, 3});
  std::string error;
  // Long file: the first 1024 bytes.
  WriteAll(dir.path / "long.dat", 2000, 0x5A);
  ASSERT_TRUE(LoadDatFile(dir.path / "long.dat", img, error)) << error;
  EXPECT_EQ(img[0], 0x5A);
  EXPECT_EQ(img[1023], 0x5A);
  ASSERT_TRUE(SaveDatFile(dir.path / "long.dat", img, error)) << error;
  EXPECT_EQ(ReadAll(dir.path / "long.dat").size(), 1024u);

  // Short, missing and folder: an error and the image unchanged.
  WriteAll(dir.path / "short.dat", 1023, 0x00);
  fs::create_directory(dir.path / "folder.dat");
  for (const char* name : {"short.dat", "missing.dat", "folder.dat"}) {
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
  EXPECT_FALSE(SaveDatFile(dir.path / "b.dat", img, error));
  EXPECT_FALSE(SaveDatFile(dir.path / "nowhere" / "a.dat", img, error));
  EXPECT_EQ(ReadAll(dir.path / "a.dat"), std::vector<std::uint8_t>(1024, 0x11));
  ASSERT_TRUE(SaveDatFile(dir.path / "a.dat", img, error)) << error;
  EXPECT_EQ(ReadAll(dir.path / "a.dat"), std::vector<std::uint8_t>(img.begin(), img.end()));
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), {}), 2);
}

TEST(CellEdit, TypedFrequencies) {
  BandState band;  // 136-174
  struct Case {
    const char* typed;
    const char* text;
    FreqCheck check;
  } cases[] = {
      {"136.00625", "136.00625", FreqCheck::Ok},      {"136.0062", "136.00620", FreqCheck::OffStep},
      {"174", "174.00000", FreqCheck::Ok},            {"174.00001", "174.00001", FreqCheck::OutOfRange},
      {"136", "136.00000", FreqCheck::Ok},            {"135.99999", "135.99999", FreqCheck::OutOfRange},
      {"145.0251", "145.02510", FreqCheck::OffStep},  {"145.025", "145.02500", FreqCheck::Ok},
      {"136.0125", "136.01250", FreqCheck::Ok},       {"abc", "0.00000", FreqCheck::OutOfRange},
      {"-150", "-150.00000", FreqCheck::OutOfRange},  {"150abc", "150.00000", FreqCheck::Ok},
      {"1e300", nullptr, FreqCheck::OutOfRange},
  };
  for (const auto& c : cases) {
    TypedFrequency f = ParseFrequency(c.typed, band);
    if (c.text) {
      EXPECT_EQ(f.text, c.text) << c.typed;
    }
    EXPECT_EQ(f.check, c.check) << c.typed;
  }
  EXPECT_EQ(ParseFrequency("136.0125", band).count, 13601250u);
}

TEST(CellEdit, CommitRules) {
  BandState band;
  ChannelTable t;
  using Row = std::array<std::string, 8>;
  const Row fresh = {"146.52500", "146.52500", "None", "None", "High", "No", "Off", "Wide"};

  // A new channel: Tx equal to Rx and the defaults.
  EXPECT_EQ(CommitCell(t, 1, kColRx, "146.525", band, false), 0);
  EXPECT_EQ(t.cells[0], fresh);
  // Changing Rx of a channel keeps Tx.
  EXPECT_EQ(CommitCell(t, 1, kColRx, "150", band, false), 0);
  EXPECT_EQ(t.at(1, kColTx), "146.52500");
  // Clearing Tx restores it from Rx.
  EXPECT_EQ(CommitCell(t, 1, kColTx, "", band, false), 0);
  EXPECT_EQ(t.at(1, kColTx), "150.00000");
  // A rejected Rx shows its message and keeps the whole row.
  const Row before = t.cells[0];
  EXPECT_EQ(CommitCell(t, 1, kColRx, "400", band, false), kMsgOutOfRange);
  EXPECT_EQ(CommitCell(t, 1, kColRx, "145.0251", band, false), kMsgOffStep);
  EXPECT_EQ(t.cells[0], before);
  // A rejected Tx keeps the Tx cell.
  EXPECT_EQ(CommitCell(t, 1, kColTx, "100", band, false), kMsgOutOfRange);
  EXPECT_EQ(t.cells[0], before);
  // A rejected Rx on an empty row leaves it empty.
  EXPECT_EQ(CommitCell(t, 2, kColRx, "1", band, false), kMsgOutOfRange);
  EXPECT_EQ(t.cells[1], Row{});
  // No Tx without Rx, no settings on an empty row.
  EXPECT_EQ(CommitCell(t, 2, kColTx, "150", band, false), 0);
  EXPECT_EQ(CommitCell(t, 2, kColPower, "Low", band, false), 0);
  EXPECT_EQ(t.cells[1], Row{});
  // A list cell of a channel takes the chosen entry.
  EXPECT_EQ(CommitCell(t, 1, kColBusyLock, "Carrier", band, false), 0);
  EXPECT_EQ(t.at(1, kColBusyLock), "Carrier");
  // Clearing Rx deletes the channel.
  EXPECT_EQ(CommitCell(t, 1, kColRx, "", band, false), 0);
  EXPECT_EQ(t.cells[0], Row{});
  // Chinese defaults.
  EXPECT_EQ(CommitCell(t, 3, kColRx, "150", band, true), 0);
  EXPECT_EQ(t.cells[2], (Row{"150.00000", "150.00000", "无", "无", "高", "无", "关", "宽"}));
}

TEST(Features, NewDocumentShowsFactorySettings) {
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  FeatureValues v = ReadFeatures(img);
  auto shown = [&](FeatureList l) { return FeatureEntries(l, false).at(static_cast<std::size_t>(v.index(l))); };
  EXPECT_EQ(shown(FeatureList::TimeOutTimer), "60");
  EXPECT_EQ(shown(FeatureList::TotPreAlert), "8");
  EXPECT_EQ(shown(FeatureList::SquelchLevel), "4");
  EXPECT_EQ(shown(FeatureList::VoiceAnnunciation), "Chinese");
  EXPECT_EQ(shown(FeatureList::Vox), "Off");
  EXPECT_EQ(shown(FeatureList::VoxGainLevel), "5");
  EXPECT_EQ(shown(FeatureList::VoxDelayTime), "1.0");
  EXPECT_EQ(shown(FeatureList::PttId), "Off");
  EXPECT_TRUE(v.beep && v.batterySaver && v.removeStunCode);
  EXPECT_EQ(v.idCode, "");
  // OK without changes: Vox 0xFF becomes 0, Remove Stun Code stays 0xFF.
  RadioImage after = img;
  WriteFeatures(after, v);
  EXPECT_EQ(after[map::kVox], 0x00);
  EXPECT_EQ(after[map::kRemoveStunCode], 0xFF);
  EXPECT_EQ(after[map::kIdCode], 0x00);  // codes are stored zero-filled
  after[map::kVox] = img[map::kVox];
  for (std::size_t i = 0; i < 6; ++i) after[map::kIdCode + i] = after[map::kStunCode + i] = 0xFF;
  EXPECT_EQ(after, img);
}

TEST(Features, StoredValuesKeepOtherBits) {
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  img[map::kTimeOutTimer] = 0x84;
  img[map::kTotPreAlert] = 0xA9;
  FeatureValues v = ReadFeatures(img);
  v.timeOutTimer = 39;  // 600
  v.totPreAlert = 0;    // Off
  v.idCode = "12";
  WriteFeatures(img, v);
  EXPECT_EQ(img[map::kTimeOutTimer], 0x80 | 40);
  EXPECT_EQ(img[map::kTotPreAlert], 0xA1);
  v.totPreAlert = 10;
  WriteFeatures(img, v);
  EXPECT_EQ(img[map::kTotPreAlert], 0xAB);
  EXPECT_EQ(std::vector<std::uint8_t>(img.begin() + 0x3B0, img.begin() + 0x3B6),
            (std::vector<std::uint8_t>{0x31, 0x32, 0, 0, 0, 0}));
  // Remove Stun Code: unchecked 0xA5, checked again 0x00.
  v.removeStunCode = false;
  WriteFeatures(img, v);
  EXPECT_EQ(img[map::kRemoveStunCode], 0xA5);
  EXPECT_FALSE(ReadFeatures(img).removeStunCode);
  v.removeStunCode = true;
  WriteFeatures(img, v);
  EXPECT_EQ(img[map::kRemoveStunCode], 0x00);
  // Codes end at 0xFF or 0x00; values without an entry show no selection.
  img[0x3B0] = 0x31, img[0x3B1] = 0x00, img[0x3B2] = 0x33;
  img[map::kSquelchLevel] = 12;
  img[map::kTimeOutTimer] = 0;
  FeatureValues r = ReadFeatures(img);
  EXPECT_EQ(r.idCode, "1");
  EXPECT_EQ(r.squelchLevel, -1);
  EXPECT_EQ(r.timeOutTimer, -1);
}

TEST(Features, PrintedOnlyFields) {
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  EXPECT_EQ(CallToneText(img, false), "Off");
  img[map::kCallTone] = 3;
  img[map::kFunctionSwitches] = 0xFE;
  EXPECT_EQ(CallToneText(img, false), "3");
  EXPECT_EQ(VoxFunctionText(img, false), "Off");
  EXPECT_EQ(ScanFunctionText(img, true), "开");
  img[map::kTotPreAlert] = 0x02;
  auto lines = PrintedFeatures(img, false);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0].value, "60s");
  EXPECT_EQ(lines[1].value, "1");
  EXPECT_EQ(lines[2].label, "Sequelch Level:");
}

TEST(ScanInfo, NewDocument) {
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  ScanValues v = ReadScanInfo(img);
  EXPECT_EQ(v.priority, kPriorityNone);
  EXPECT_EQ(v.revert, -1);
  EXPECT_EQ(FormatLookBack(v.lookBackA), "0.9");
  EXPECT_EQ(FormatLookBack(v.lookBackB), "1.5");
  EXPECT_EQ(v.dropoutDelay, 48);
  EXPECT_EQ(RevertEntries(v.priority, false), (std::vector<std::string>{"Selected", "Selected+Talk back"}));
  RadioImage after = img;
  ASSERT_TRUE(StoreScanInfo(after, v));
  EXPECT_EQ(after, img);
}

TEST(ScanInfo, FixedPriorityNeedsAChannelInUse) {
  RadioImage img = NewRadioImage({0xFF, 0xFF, 0xFF});
  img[map::ChannelOffset(5) + 3] = 0x14;  // channel 5 has an Rx frequency
  ScanValues v = ReadScanInfo(img);
  v.priority = kPriorityFixed;
  for (const char* bad : {"3", "0", "17", "", "x"}) {
    v.priorityChannel = bad;
    RadioImage before = img;
    EXPECT_FALSE(StoreScanInfo(img, v)) << bad;
    EXPECT_EQ(img, before) << bad;
  }
  v.priorityChannel = "5";
  ASSERT_TRUE(StoreScanInfo(img, v));
  EXPECT_EQ(img[map::kScanPriorityChannel], 5);
  EXPECT_EQ(ReadScanInfo(img).priorityChannel, " 5");
  // Selected with "Priority+Talk back" stores 3 and reopens on entry 1.
  v.priority = kPrioritySelected;
  v.revert = 1;
  ASSERT_TRUE(StoreScanInfo(img, v));
  EXPECT_EQ(img[map::kScanRevert], 3);
  EXPECT_EQ(ReadScanInfo(img).revert, 1);
}

TEST(ScanInfo, SpinsAndBoxes) {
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
  const std::pair<double, int> stored[] = {{5.0, 91}, {0.5, 1}, {0.95, 10}, {0.9, 9}};
  for (auto [x, b] : stored) {
    v.lookBackA = x;
    ASSERT_TRUE(StoreScanInfo(img, v));
    EXPECT_EQ(img[map::kScanLookBackA], b) << x;
  }
}

TEST(Password, Encodings) {
  EXPECT_EQ(EncodePassword(""), (PasswordBytes{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(EncodePassword("12345"), (PasswordBytes{0x12, 0x34, 0x5F}));
  EXPECT_EQ(EncodePassword("123456"), (PasswordBytes{0x12, 0x34, 0x56}));
  EXPECT_FALSE(PasswordIsSet(0xFF));
  EXPECT_FALSE(PasswordIsSet(0xA0));
  EXPECT_TRUE(PasswordIsSet(0x99));
  RadioImage img = NewRadioImage({0x11, 0x22, 0x33});
  img[0x1B8] = 0, img[0x1B9] = 0;
  StoreUserPassword(img, "1234");
  EXPECT_EQ(std::vector<std::uint8_t>(img.begin() + 0x1B8, img.begin() + 0x1C0),
            (std::vector<std::uint8_t>{0x50, 0xFF, 0x11, 0x22, 0x33, 0x12, 0x34, 0xFF}));
  EXPECT_EQ(ShownUserPassword(img), "1234");
  StoreUserPassword(img, "");
  EXPECT_EQ(ShownUserPassword(img), "");
  StoreUserPassword(img, "987654");
  EXPECT_EQ(ShownUserPassword(img), "987654");
  EXPECT_TRUE(IsValidPasswordText("012345"));
  EXPECT_FALSE(IsValidPasswordText("1234567"));
  EXPECT_FALSE(IsValidPasswordText("12a"));
}
