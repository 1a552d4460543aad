// vl614 set: the dialogs' edits from the command line. Each case runs the
// tool on the same document and gives either the bytes that must change (and
// no others) or the error, after which the file must be unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "cli_support.h"
#include "model/RadioImage.h"

namespace fs = std::filesystem;
using namespace vl614;

namespace {

void Spit(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

using Bytes = std::map<std::size_t, std::uint8_t>;

// What any OK of Optional Features does to a new document: Vox 0xFF reads
// as "Off" and is stored as 0, the empty codes are stored zero-filled.
Bytes FeaturesOk(Bytes more) {
  Bytes b{{0x139, 0x00}};
  for (std::size_t i = 0; i < 6; ++i) b[0x3B0 + i] = b[0x3C0 + i] = 0x00;
  for (auto [at, v] : more) b[at] = v;
  return b;
}

struct Case {
  const char* name;
  std::string args;  // after "set a.dat" (shell words)
  Bytes changed;     // with an empty `error`
  std::string error;  // a part of the error line; the file stays as it was
  int code = 0;
};

class CliSet : public ::testing::Test {
 protected:
  fs::path dir;
  std::string base;  // the document every case starts from
  void SetUp() override {
    char tmpl[] = "/tmp/vl614-set-XXXXXX";
    dir = ::mkdtemp(tmpl);
    Spit(dir / "Program.ini",
         "[Setup]\r\nLanguage=English\r\nAppName=VL614\r\nType1=VL_614\r\n[English]\r\nAppName=Programmer\r\n");
    ASSERT_EQ(Run("new base.dat").code, 0);
    // Channel 5 holds 146.525 MHz; the others are empty.
    std::string image = test::Slurp(dir / "base.dat");
    const unsigned char ch5[] = {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14,
                                 0xFF, 0xFF, 0xFF, 0xFF, 0xF7, 0xCF, 0xFF, 0xFF};
    image.replace(16 * 5, 16, reinterpret_cast<const char*>(ch5), 16);
    Spit(dir / "base.dat", image);
    ASSERT_EQ(Run("resave base.dat base.dat").code, 0);
    base = test::Slurp(dir / "base.dat");
    ASSERT_EQ(base.size(), kImageSize);
  }
  void TearDown() override { fs::remove_all(dir); }

  test::CliResult Run(const std::string& args) {
    return test::RunCli(dir, "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "' VL614_INI='" +
                                 (dir / "Program.ini").string() + "'",
                        args);
  }
};

TEST_F(CliSet, Cases) {
  const Case cases[] = {
      // Optional features: list values as the dialog shows them, check boxes
      // as on/off, codes as GBK bytes.
      {"squelch", "squelch_level=5", FeaturesOk({{0x134, 0x05}}), "", 0},
      {"vox delay", "vox_delay_time=1.5", FeaturesOk({{0x13B, 3}}), "", 0},
      {"timer and pre-alert", "time_out_timer=600 tot_pre_alert=Off", FeaturesOk({{0x130, 40}, {0x131, 0x01}}), "", 0},
      {"id code", "id_code=A12", FeaturesOk({{0x3B0, 'A'}, {0x3B1, '1'}, {0x3B2, '2'}}), "", 0},
      {"chinese stun code", "stun_code=中文",
       FeaturesOk({{0x3C0, 0xD6}, {0x3C1, 0xD0}, {0x3C2, 0xCE}, {0x3C3, 0xC4}}), "", 0},
      {"beep off", "beep=off", FeaturesOk({{0x136, 0x00}}), "", 0},
      {"remove stun code off", "remove_stun_code=off", FeaturesOk({{0x3B9, 0xA5}}), "", 0},
      {"chinese list value", "--lang zh vox=开 voice_annunciation=英文", FeaturesOk({{0x139, 1}, {0x12F, 2}}), "", 0},
      // Scan information: the priority mode first, then the boxes it enables.
      {"fixed priority", "priority_channel=5 priority=Fixed", {{0x160, 1}, {0x161, 5}, {0x164, 0}}, "", 0},
      {"look-back through the box rule", "priority=Fixed priority_channel=' 5' look_back_a=0.97 look_back_b=9",
       {{0x160, 1}, {0x161, 5}, {0x162, 10}, {0x163, 91}, {0x164, 0}}, "", 0},
      {"selected with revert", "priority=Selected 'revert=Priority+Talk back'", {{0x160, 2}, {0x164, 3}}, "", 0},
      {"dropout clamped", "dropout_delay=999 tx_dwell=0", {{0x165, 0x2C}, {0x166, 0x01}, {0x167, 0}, {0x168, 0}}, "", 0},
      {"both dialogs", "squelch_level=9 dropout_delay=7", FeaturesOk({{0x134, 0x09}, {0x165, 7}, {0x166, 0}}), "", 0},
      {"same priority keeps the rest", "priority=None", {}, "", 0},
      // Errors: nothing written.
      {"value not in the list", "squelch_level=12", {}, "'12' is not one of the choices: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9", 1},
      {"english value with --lang zh", "--lang zh vox=On", {}, "vox（声控）：“On”不是可选值之一：开, 关", 1},
      {"check box", "beep=yes", {}, "choices: on, off", 1},
      {"unknown key", "colour=red", {}, "unknown key 'colour'; the keys are: time_out_timer,", 2},
      {"printed only", "call_tone=1", {}, "call_tone has no control", 2},
      {"not key=value", "squelch_level", {}, "is not KEY=VALUE", 2},
      {"twice", "squelch_level=5 squelch_level=6", {}, "squelch_level is given twice", 2},
      {"fixed on an empty box", "priority=Fixed", {}, "Please select channel inputed", 1},
      {"fixed on an empty channel", "priority=Fixed priority_channel=3", {}, "Please select channel inputed", 1},
      {"fixed in chinese", "--lang zh priority=固定 priority_channel=0", {}, "请选择已输入的信道", 1},
      {"disabled box", "look_back_a=0.97", {}, "the box is disabled while priority is None", 1},
      {"not a number", "priority=Fixed priority_channel=5 look_back_b=abc", {}, "Please enter a number.", 1},
      {"digits only", "dropout_delay=-5", {}, "digits only", 1},
      {"channel box holds two characters", "priority=Fixed priority_channel=005", {}, "at most 2 characters", 1},
      {"code too long", "id_code=1234567", {}, "too long", 1},
      {"chinese code too long", "id_code=中文字A", {}, "this text takes 7", 1},
      {"code not storable", "id_code=\xF0\x9F\x98\x80", {}, "cannot store", 1},
      {"features fine, scan refused", "squelch_level=5 priority=Fixed", {}, "Please select channel inputed", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spit(dir / "a.dat", base);
    const test::CliResult r = Run("set a.dat " + c.args);
    const std::string after = test::Slurp(dir / "a.dat");
    if (c.error.empty()) {
      ASSERT_EQ(r.code, 0) << r.err;
      std::string expected = base;
      for (auto [at, v] : c.changed) expected[at] = static_cast<char>(v);
      for (std::size_t i = 0; i < kImageSize; ++i)
        EXPECT_EQ(static_cast<unsigned char>(after[i]), static_cast<unsigned char>(expected[i])) << "offset " << i;
    } else {
      EXPECT_EQ(r.code, c.code) << r.err;
      EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
      EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
      EXPECT_EQ(after, base);
    }
  }
}

TEST_F(CliSet, ShowsWhatWasSetAndLeavesNoTemporaryFiles) {
  ASSERT_EQ(Run("set base.dat id_code=中文 squelch_level=3 priority=Fixed priority_channel=5").code, 0);
  const test::CliResult r = Run("show base.dat --json");
  ASSERT_EQ(r.code, 0) << r.err;
  for (const char* part : {"\"id_code\":\"中文\"", "\"squelch_level\":\"3\"", "\"priority\":\"Fixed\"",
                           "\"priority_channel\":\" 5\"", "\"revert\":\"Selected\""})
    EXPECT_NE(r.out.find(part), std::string::npos) << part << "\n" << r.out;
  EXPECT_NE(Run("set missing.dat beep=on").code, 0);
  EXPECT_FALSE(fs::exists(dir / "missing.dat"));
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".dat") ++files;
  EXPECT_EQ(files, 1u);
}

}  // namespace
