// Differences between two images, field by field.
#include <gtest/gtest.h>

#include <functional>

#include "model/Band.h"
#include "model/Compare.h"
#include "model/Password.h"

using namespace vl614;

namespace {

// Base has password 1234 and a filled channel 5 record at 16 × 5, the place the compare labels
// call CH 5.
RadioImage Base() {
  RadioImage image = NewRadioImage(EncodePassword("1234"));
  const std::uint8_t ch5[16] = {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14,
                                0x9E, 0x02, 0x13, 0x28, 0xF7, 0xFF, 0xFF, 0xFF};
  std::copy(std::begin(ch5), std::end(ch5), image.begin() + 16 * 5);
  return image;
}

// One line per difference, fields joined by "|", so a whole result compares as one string.
std::string Lines(const std::vector<FieldDifference>& diffs) {
  std::string out;
  for (const auto& d : diffs) out += d.key + "|" + d.label + "|" + d.first + "|" + d.second + "\n";
  return out;
}

}  // namespace

// Each case changes one thing in a copy of Base and checks the key, the label in the chosen
// language and both values as text; an equal pair yields no lines.
TEST(Compare, EachKindOfFieldIsNamedWithBothValues) {
  struct Case {
    const char* what;
    std::function<void(RadioImage&)> change;
    bool chinese;
    const char* expected;
  };
  // Passwords show only as set, not set or set (changed), and unmapped bytes fall back to a
  // per-address hex entry.
  const Case cases[] = {
      {"equal", [](RadioImage&) {}, false, ""},
      {"band", [](RadioImage& i) { EncodeBandEdges(i, 400, 470); }, false,
       "band|Band|136 - 174 MHz|400 - 470 MHz\n"},
      {"Tx frequency", [](RadioImage& i) { i[16 * 5 + 5] = 0x30; }, false,
       "channel.5.tx|CH 5 Tx Frequency|146.52500|146.53000\n"},
      {"scan flag", [](RadioImage& i) { i[0x17E] = 0x10; }, false, "channel.5.scan_add|CH 5 Scan Add|No|Yes\n"},
      {"a new channel, in Chinese", [](RadioImage& i) { std::copy_n(i.begin() + 16 * 5, 16, i.begin() + 16 * 2); },
       true,
       "channel.2.rx|信道 2 接收频率||146.52500\n"
       "channel.2.tx|信道 2 发射频率||146.52500\n"
       "channel.2.decode|信道 2 QT/DQT解码||67.0\n"
       "channel.2.encode|信道 2 QT/DQT编码||D023N\n"
       "channel.2.power|信道 2 功率||高\n"
       "channel.2.scan_add|信道 2 扫描添加||无\n"
       "channel.2.busy_lock|信道 2 繁忙锁定||QT/DQT\n"
       "channel.2.width|信道 2 宽/窄||宽\n"},
      {"features", [](RadioImage& i) { i[0x134] = 0x07, i[0x136] = 0x00, i[0x3B0] = '9'; }, false,
       "features.squelch_level|Squelch Level|4|7\nfeatures.beep|Beep|On|Off\nfeatures.id_code|ID Code||9\n"},
      {"scan", [](RadioImage& i) { i[0x165] = 0x2C, i[0x166] = 0x01; }, false,
       "scan.dropout_delay|Dropout Delay Time|48|300\n"},
      {"passwords: set, changed, never digits",
       [](RadioImage& i) {
         i[0x1BA] = 0x56;      // administrator 1234 -> 5634
         i[0x1BD] = 0x12;      // user password set
       },
       false,
       "password.admin|Administrator password|set|set (changed)\npassword.user|User password|not set|set\n"},
      {"bits no control shows", [](RadioImage& i) { i[0x130] |= 0x80; }, false,
       "byte.0x130|Address 0x130|0x04|0x84\n"},
      {"a spare byte", [](RadioImage& i) { i[0x3A0] = 0x00; }, false, "byte.0x3A0|Address 0x3A0|0xFF|0x00\n"},
  };
  // Both images are rebuilt from Base for each case, so one case's change never reaches the next.
  for (const Case& c : cases) {
    RadioImage a = Base(), b = Base();
    c.change(b);
    EXPECT_EQ(Lines(CompareImages(a, b, LanguageOf(c.chinese))), c.expected) << c.what;
  }
}

// Comparing what goes to the radio leaves rows 62 and 63 out.
TEST(Compare, RowsLimitTheComparison) {
  RadioImage a = Base(), b = Base();
  b[0x3F0] = 5;  // Call Tone, row 63
  EXPECT_EQ(Lines(CompareImages(a, b, Language::English)), "features.call_tone|Call Tone|Off|5\n");
  // Passing kRadioRows leaves out the row holding Call Tone, so the same change yields no
  // difference.
  EXPECT_TRUE(CompareImages(a, b, Language::English, kRadioRows).empty());
}
