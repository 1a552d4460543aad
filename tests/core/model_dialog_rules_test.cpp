// The rules the Optional Features and Scan Information dialogs share with
// `vl614 set`: box texts as numbers, the leave and arrow rules with what
// they store, the priority modes, and the code texts.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "model/Features.h"
#include "model/FieldTable.h"
#include "model/RadioImage.h"
#include "model/ScanInfo.h"

using namespace vl614;

namespace {

RadioImage NewImage() { return NewRadioImage({0xFF, 0xFF, 0xFF}); }

constexpr std::size_t kLookBackA = 0x162, kRevert = 0x164, kDropout = 0x165;

std::uint8_t StoredLookBackA(double x) {
  RadioImage img = NewImage();
  ScanValues v = ReadScanInfo(img);
  v.lookBackA = x;
  EXPECT_TRUE(StoreScanInfo(img, v));
  return img[kLookBackA];
}

}  // namespace

TEST(ScanBoxes, DecimalTexts) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"0.97", true, 0.97}, {" 1.5\t", true, 1.5}, {"+2", true, 2},     {".5", true, 0.5},
      {"5.", true, 5},      {"1e1", true, 10},     {"-0.3", true, -0.3}, {"", false, 0},
      {"  ", false, 0},     {"abc", false, 0},     {"1.5x", false, 0},   {"1,5", false, 0},
      {"nan", false, 0},    {"inf", false, 0},     {"-", false, 0},      {"1e", false, 0},
      {".", false, 0},      {"0x10", false, 0},
  };
  for (const auto& c : cases) {
    double x = -99;
    EXPECT_EQ(ReadDecimalBox(c.text, x), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(x, c.value) << c.text;
    }
  }
  // Beyond the double range: out of any range, never infinite.
  double huge = 0;
  ASSERT_TRUE(ReadDecimalBox("1e999", huge));
  EXPECT_EQ(FormatLookBack(LookBackLeave(huge)), "5");
  const std::pair<std::string, double> extremes[] = {
      {"1e-999", 0}, {"-1e999", -1e300}, {"0." + std::string(400, '0') + "1", 0},
      {"1" + std::string(400, '0'), 1e300}, {"0.001e-400", 0}, {"1e+999", 1e300}};
  for (const auto& [text, value] : extremes) {
    double x = -1;
    ASSERT_TRUE(ReadDecimalBox(text, x)) << text;
    EXPECT_EQ(x, value) << text;
  }
}

TEST(ScanBoxes, WholeTexts) {
  const struct {
    const char* text;
    bool ok;
    int value;
  } cases[] = {{"999", true, 999}, {" 48 ", true, 48},           {"0", true, 0},   {"-5", true, -5},
               {"", false, 0},     {"12a", false, 0},            {"1.5", false, 0}, {"+", false, 0},
               {"99999999999999999999", true, INT_MAX}};
  for (const auto& c : cases) {
    int v = -99;
    EXPECT_EQ(ReadWholeBox(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  EXPECT_EQ(NumberFormatMessage(true, Language::English), "Please enter an integer.");
  EXPECT_EQ(NumberFormatMessage(false, Language::Chinese), "请输入一个数字。");
}

// A typed look-back text, left through the box rule, then stored by OK:
// the products are decimal (0.95 stores 10, a binary product 9).
TEST(ScanBoxes, TypedLookBackToStoredByte) {
  const struct {
    const char* typed;
    const char* shown;
    int stored;
  } cases[] = {{"0.97", "0.95", 10}, {"0.95", "0.95", 10}, {"0.9", "0.9", 9},   {"5", "5", 91},
               {"7", "5", 91},       {"0.2", "0.5", 1},    {"0.5", "0.5", 1},   {"1.23", "1.2", 15},
               {"4.999", "4.95", 90}, {"-3", "0.5", 1},    {"0.55", "0.55", 2}, {"2.35", "2.35", 38}};
  for (const auto& c : cases) {
    double x = 0;
    ASSERT_TRUE(ReadDecimalBox(c.typed, x)) << c.typed;
    const double left = LookBackLeave(x);
    EXPECT_EQ(FormatLookBack(left), c.shown) << c.typed;
    EXPECT_EQ(StoredLookBackA(left), c.stored) << c.typed;
  }
}

// The arrows walk the 91 steps and wrap; every value on the way stores its
// own step number.
TEST(ScanBoxes, LookBackArrowsVisitEveryStep) {
  for (int step : {+1, -1}) {
    double x = 0.9;
    std::set<int> stored;
    for (int i = 0; i < 91; ++i) {
      x = LookBackSpin(x, step);
      stored.insert(StoredLookBackA(x));
      // What the box shows reads back as the same value.
      double shown = 0;
      ASSERT_TRUE(ReadDecimalBox(FormatLookBack(x), shown));
      EXPECT_EQ(StoredLookBackA(shown), StoredLookBackA(x)) << FormatLookBack(x);
    }
    EXPECT_EQ(FormatLookBack(x), "0.9") << step;
    EXPECT_EQ(stored.size(), 91u);
    EXPECT_EQ(*stored.begin(), 1);
    EXPECT_EQ(*stored.rbegin(), 91);
  }
  // A typed value between the steps: up goes to the next step, down to the
  // one below.
  EXPECT_EQ(FormatLookBack(LookBackSpin(0.97, +1)), "1");
  EXPECT_EQ(FormatLookBack(LookBackSpin(0.97, -1)), "0.95");
  EXPECT_EQ(FormatLookBack(LookBackSpin(9, +1)), "0.5");
  EXPECT_EQ(FormatLookBack(LookBackSpin(0.1, -1)), "5");
  const std::pair<int, int> dwell[] = {{0, 1}, {299, 300}, {300, 0}, {999, 0}};
  for (auto [v, up] : dwell) EXPECT_EQ(DwellSpin(v, +1), up) << v;
  const std::pair<int, int> dwellDown[] = {{0, 300}, {1, 0}, {300, 299}, {-7, 300}};
  for (auto [v, down] : dwellDown) EXPECT_EQ(DwellSpin(v, -1), down) << v;
}

// Whatever byte an image holds comes back from OK unchanged; only typed
// values out of range are clamped.
TEST(ScanBoxes, OkKeepsImageBytesAndClampsTypedValues) {
  for (int k : {0, 1, 91, 92, 200, 255}) {
    RadioImage img = NewImage();
    img[kLookBackA] = static_cast<std::uint8_t>(k);
    img[kDropout] = 0xFF, img[kDropout + 1] = 0xFF;
    const RadioImage before = img;
    ASSERT_TRUE(StoreScanInfo(img, ReadScanInfo(img)));
    EXPECT_EQ(img, before) << k;
  }
  RadioImage img = NewImage();
  ScanValues v = ReadScanInfo(img);
  v.lookBackA = 1e300;
  v.dropoutDelay = 70000;
  v.txDwell = -5;
  ASSERT_TRUE(StoreScanInfo(img, v));
  const ScanValues r = ReadScanInfo(img);
  EXPECT_EQ(img[kLookBackA], 91);
  EXPECT_EQ(r.dropoutDelay, 300);
  EXPECT_EQ(r.txDwell, 0);
}

TEST(ScanPriority, ModesRebuildTheRevertList) {
  const struct {
    int priority;
    std::vector<std::string> entries;
    bool enabled;
  } modes[] = {{kPriorityNone, {"选定", "选定+当前通话"}, false},
               {kPriorityFixed, {"选定", "选定+当前通话", "优先", "优先+当前通话"}, true},
               {kPrioritySelected, {"优先", "优先+当前通话"}, false},
               {-1, {"优先", "优先+当前通话"}, false}};
  for (const auto& m : modes) {
    EXPECT_EQ(RevertEntries(m.priority, Language::Chinese), m.entries) << m.priority;
    EXPECT_EQ(ScanDetailsEnabled(m.priority), m.enabled) << m.priority;
    ScanValues v;
    v.priorityChannel = " 5";
    v.revert = 3;
    ChangePriority(v, m.priority);
    EXPECT_EQ(v.revert, 0) << m.priority;
    EXPECT_EQ(v.priorityChannel, m.enabled ? " 5" : "") << m.priority;
  }
  // With no Priority selection the revert index is stored without the 2
  // that Selected adds.
  RadioImage img = NewImage();
  img[0x160] = 7;
  img[kRevert] = 1;
  ScanValues v = ReadScanInfo(img);
  EXPECT_EQ(v.priority, -1);
  EXPECT_EQ(v.revert, 1);
  ASSERT_TRUE(StoreScanInfo(img, v));
  EXPECT_EQ(img[0x160], 0xFF);
  EXPECT_EQ(img[kRevert], 1);
}

TEST(ScanPriority, ChannelTextAndCheck) {
  const std::pair<const char*, int> numbers[] = {{" 5", 5}, {"5", 5}, {"05", 5}, {"16", 16}, {"5x", 5},
                                                 {"x5", 0}, {"", 0},  {"  ", 0}, {"-3", 0}};
  for (auto [text, n] : numbers) EXPECT_EQ(PriorityChannelNumber(text), n) << text;
  RadioImage img = NewImage();
  img[16 * 5 + 3] = 0x14;  // channel 5 holds an Rx frequency
  ScanValues v = ReadScanInfo(img);
  v.priority = kPriorityFixed;
  const std::pair<const char*, bool> checks[] = {{"5", true}, {" 5", true}, {"3", false}, {"0", false},
                                                 {"17", false}, {"", false}, {"ab", false}};
  for (auto [text, ok] : checks) {
    v.priorityChannel = text;
    EXPECT_EQ(PriorityChannelValid(img, v), ok) << text;
  }
  v.priority = kPriorityNone;
  v.priorityChannel = "";
  EXPECT_TRUE(PriorityChannelValid(img, v));
  EXPECT_EQ(PriorityChannelMessage(Language::English), "Please select channel inputed");
  EXPECT_EQ(PriorityChannelMessage(Language::Chinese), "请选择已输入的信道");
}

TEST(FeatureCodes, StoredAsGbkNeverCut) {
  const struct {
    const char* text;
    std::string bytes;
    bool fits;
  } cases[] = {{"12", "12", true},
               {"A12", "A12", true},
               {"中文", "\xD6\xD0\xCE\xC4", true},
               {"中文AB", "\xD6\xD0\xCE\xC4" "AB", true},
               {"中文字", "\xD6\xD0\xCE\xC4\xD7\xD6", true},
               {"中文字A", "\xD6\xD0\xCE\xC4\xD7\xD6" "A", false},
               {"1234567", "1234567", false}};
  for (const auto& c : cases) {
    std::string bytes;
    ASSERT_TRUE(CodeBytes(c.text, bytes)) << c.text;
    EXPECT_EQ(bytes, c.bytes) << c.text;
    EXPECT_EQ(CodeFits(c.text), c.fits) << c.text;
    EXPECT_EQ(CodeText(bytes), c.text) << c.text;
  }
  std::string bytes;
  EXPECT_FALSE(CodeBytes("\xF0\x9F\x98\x80", bytes));  // an emoji has no GBK form
  EXPECT_FALSE(CodeFits("\xF0\x9F\x98\x80"));
  EXPECT_EQ(CodeText("A\x81"), "A\xEF\xBF\xBD");  // a cut character shows as unreadable

  // A text too long for the field loses whole characters only.
  RadioImage img = NewImage();
  FieldValue v;
  v.text = "AAAAA\xD6\xD0";
  WriteField(img, FieldId::IdCode, v);
  EXPECT_EQ(std::string(img.begin() + 0x3B0, img.begin() + 0x3B6), std::string("AAAAA\0", 6));
  v.text = "\xD6\xD0\xCE\xC4\xD7\xD6";
  WriteField(img, FieldId::StunCode, v);
  EXPECT_EQ(ReadField(img, FieldId::StunCode).text, v.text);
  EXPECT_EQ(CodeText(ReadField(img, FieldId::StunCode).text), "中文字");
}
