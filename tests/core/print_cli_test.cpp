// vl614 print: the report as a PDF, read back with pdftotext and checked
// word by word against the page layout worked out here.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli_support.h"

namespace fs = std::filesystem;

namespace {

using vl614::test::Slurp;

void Spit(const fs::path& p, const std::string& s) {
  std::ofstream out(p, std::ios::binary);
  out << s;
}

struct Word {
  double x, y;  // top-left, points from the page's top-left corner
  std::string text;
};
struct PdfPage {
  double width = 0, height = 0;
  std::vector<Word> words;
};

// pdftotext -bbox output: pages of words with their boxes.
std::vector<PdfPage> ReadWords(const std::string& html) {
  std::vector<PdfPage> pages;
  static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  static const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
  std::istringstream in(html);
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, page)) pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
    else if (std::regex_search(line, m, word) && !pages.empty())
      pages.back().words.push_back({std::stod(m[1]), std::stod(m[2]), m[3]});
  }
  return pages;
}

// The layout of the report on a PDF page: quarter-inch margins; u from the
// printable width; L and L2 taken from where the heading and "Function" (or
// the first channel line) sit, then every other line follows from them.
struct Layout {
  double margin = 18.0;
  double u = 0;  // points
  double L = 0, L2 = 0;
  double X(int units) const { return margin + units * u; }
  double Y(double twipsDown) const { return margin + twipsDown / 20.0; }
};

class PrintCli : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    const fs::path plugin = fs::path(vl614::test::CliPath()).parent_path() / "vl614-pdf.so";
    if (!fs::exists(plugin)) GTEST_SKIP() << "no PDF plug-in in this build";
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext missing";
    char tmpl[] = "/tmp/vl614-print-XXXXXX";
    dir = ::mkdtemp(tmpl);
    Spit(dir / "Program.ini",
         "[Setup]\r\nLanguage=English\r\nAppName=VL614\r\nType1=VL_614\r\n"
         "[English]\r\nCopyrights Owner=ACME Radio Works\r\n[Chinese]\r\nCopyrights Owner=\xe5\xb9\xbf\xe5\xb7\x9e\r\n");
  }
  void TearDown() override {
    if (!dir.empty()) fs::remove_all(dir);
  }
  int Run(const std::string& args) {
    return vl614::test::RunCli(dir,
                               "XDG_CONFIG_HOME='" + (dir / "cfg").string() + "' VL614_INI='" +
                                   (dir / "Program.ini").string() + "'",
                               args)
        .code;
  }
  std::string Err() { return Slurp(dir / "err.txt"); }
  std::vector<PdfPage> Words(const std::string& pdf) {
    const std::string cmd = "cd '" + dir.string() + "' && pdftotext -bbox " + pdf + " words.html";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return ReadWords(Slurp(dir / "words.html"));
  }
  // A document with channels in the given rows (Rx 140 MHz + row).
  void MakeDocument(const std::string& name, const std::vector<int>& rows) {
    std::string csv = "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N\n";
    for (int r : rows) {
      const std::string rx = std::to_string(140 + r) + ".50000";
      csv += std::to_string(r) + "," + rx + "," + std::to_string(150 + r) + ".25000,67.0,D023N,High,Yes,Off,Wide\n";
    }
    Spit(dir / "plan.csv", csv);
    ASSERT_EQ(Run("new " + name), 0) << Err();
    ASSERT_EQ(Run("import " + name + " plan.csv"), 0) << Err();
  }
};

// The first word at about x on the page whose text is `text`; its y, or NaN.
double YOf(const PdfPage& page, double x, const std::string& text) {
  for (const Word& w : page.words)
    if (w.text == text && std::fabs(w.x - x) < 1.0) return w.y;
  return std::nan("");
}

// The words of a line starting at about x and y, joined by spaces.
std::string LineAt(const PdfPage& page, double x, double y, double xEnd) {
  std::string out;
  for (const Word& w : page.words)
    if (std::fabs(w.y - y) < 0.8 && w.x > x - 1.0 && w.x < xEnd) out += (out.empty() ? "" : " ") + w.text;
  return out;
}

TEST_F(PrintCli, PagesAndWordPositionsFollowTheLayout) {
  // Nine channels in use with gaps between them: pages 2 and 3.
  const std::vector<int> rows = {2, 3, 5, 6, 7, 9, 11, 12, 16};
  MakeDocument("plan.dat", rows);
  ASSERT_EQ(Run("print plan.dat --pdf report.pdf"), 0) << Err();
  EXPECT_EQ(Slurp(dir / "out.txt"), "wrote 3 pages to report.pdf\n");
  const std::vector<PdfPage> pages = Words("report.pdf");
  ASSERT_EQ(pages.size(), 3u);

  Layout lay;
  const PdfPage& first = pages[0];
  EXPECT_NEAR(first.width, 595, 1);  // A4
  lay.u = std::floor((first.width - 2 * lay.margin) * 20 / 66) / 20;
  lay.L = (YOf(first, lay.X(6), "Option") - lay.margin) * 20;
  lay.L2 = (YOf(first, lay.X(6), "Function") - lay.margin) * 20 / 4;
  ASSERT_FALSE(std::isnan(lay.L) || std::isnan(lay.L2));
  // The fonts are H / 45 and 0.8 of that; a Times-like face spaces its lines
  // at about 1.15 of the font height.
  const double H = (first.height - 2 * lay.margin) * 20;
  EXPECT_NEAR(lay.L / (H / 45), 1.15, 0.05);
  EXPECT_NEAR(lay.L2 / lay.L, 0.8, 0.02);

  const char* labels[] = {"Time Out Timer:", "TOT Pre-Alert:", "Sequelch Level:", "Beep:",
                          "Vox Gain Level:", "Vox Delay Time:", "Call Tone:", "Battery Saver:",
                          "Voice Annunciation:", "VOX Function:", "Scan Function:"};
  for (int k = 5; k <= 15; ++k)
    EXPECT_EQ(LineAt(first, lay.X(9), lay.Y(k * lay.L2), lay.X(34)), labels[k - 5]) << k;
  EXPECT_EQ(LineAt(first, lay.X(9), lay.Y(13 * lay.L2), 400), "Voice Annunciation: Chinese");

  for (std::size_t p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p + 1);
    const PdfPage& page = pages[p];
    EXPECT_NEAR(YOf(page, lay.X(45), "Page"), lay.Y(36 * lay.L), 0.6);
    EXPECT_EQ(LineAt(page, lay.X(45), lay.Y(36 * lay.L), 600), "Page " + std::to_string(p + 1) + " of 3");
    EXPECT_EQ(LineAt(page, lay.X(10), lay.Y(36 * lay.L), lay.X(44)), "ACME Radio Works");
  }

  // Channel blocks in order of use, 5.7 body lines apart.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const PdfPage& page = pages[1 + i / 7];
    const int j = static_cast<int>(i % 7);
    const double s = std::floor(j * 5.7 * lay.L2);
    SCOPED_TRACE(rows[i]);
    EXPECT_EQ(LineAt(page, lay.X(4), lay.Y(4 * lay.L2 + s), 600), "Channel " + std::to_string(rows[i]) + ":");
    EXPECT_EQ(LineAt(page, lay.X(22), lay.Y(5 * lay.L2 + s), lay.X(35)), std::to_string(140 + rows[i]) + ".50000");
    EXPECT_EQ(LineAt(page, lay.X(55), lay.Y(5 * lay.L2 + s), 600), std::to_string(150 + rows[i]) + ".25000");
    EXPECT_EQ(LineAt(page, lay.X(5), lay.Y(6 * lay.L2 + s), 600), "QT/DQT Decode: 67.0 QT/DQT Encode: D023N");
    EXPECT_EQ(LineAt(page, lay.X(5), lay.Y(8 * lay.L2 + s), 600), "Channel Lock: Off W/N: Wide");
  }
  EXPECT_EQ(LineAt(pages[1], lay.X(6), lay.Y(lay.L), 600), "Channel");
}

TEST_F(PrintCli, ChineseLetterAndNoChannels) {
  MakeDocument("empty.dat", {});
  ASSERT_EQ(Run("--lang zh print empty.dat --pdf zh.pdf --paper letter"), 0) << Err();
  const std::vector<PdfPage> pages = Words("zh.pdf");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_NEAR(pages[0].width, 612, 1);  // Letter
  std::string all;
  for (const Word& w : pages[0].words) all += w.text + " ";
  // Chinese labels are real text (not boxes or pictures), the owner comes
  // from the Chinese section, and the page number stays as it is.
  for (const char* want : {"可选功能", "功能", "语音报号:", "中文", "广州", "Page 1 of 1"})
    EXPECT_NE(all.find(want), std::string::npos) << want << " in " << all;
}

TEST_F(PrintCli, BadInputIsReportedAndLeavesNothingBehind) {
  MakeDocument("plan.dat", {1});
  const struct {
    const char* args;
    int code;
    const char* message;
  } cases[] = {
      {"print plan.dat", 2, "usage: vl614 print"},
      {"print plan.dat --pdf x.pdf --paper a3", 2, "--paper takes a4 or letter"},
      {"print missing.dat --pdf x.pdf", 1, "missing.dat"},
      {"print plan.dat --pdf no/such/folder/x.pdf", 1, "cannot write no/such/folder/x.pdf"},
      {"print plan.dat --pdf ./plan.dat", 2, "would replace plan.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(Run(c.args), c.code);
    EXPECT_NE(Err().find(c.message), std::string::npos) << Err();
    EXPECT_FALSE(fs::exists(dir / "x.pdf"));
  }
  EXPECT_EQ(Slurp(dir / "plan.dat").size(), 1024u);  // the document is untouched
  // An existing PDF is replaced whole.
  Spit(dir / "keep.pdf", "old");
  ASSERT_EQ(Run("--json print plan.dat --pdf keep.pdf"), 0) << Err();
  EXPECT_EQ(Slurp(dir / "out.txt"), "{\"result\":\"ok\",\"file\":\"keep.pdf\",\"pages\":2}\n");
  EXPECT_EQ(Slurp(dir / "keep.pdf").rfind("%PDF", 0), 0u);
}

// The PDF goes through the same file rules as every file the programs
// write: a read-only file or a FIFO is refused and left as it was, a
// symbolic link is written through, a file's mode is kept.
TEST_F(PrintCli, PdfFollowsTheFileRules) {
  MakeDocument("plan.dat", {1});
  Spit(dir / "ro.pdf", "old");
  fs::permissions(dir / "ro.pdf", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  ASSERT_EQ(::mkfifo((dir / "f.pdf").c_str(), 0644), 0);
  Spit(dir / "target.pdf", "old");
  fs::permissions(dir / "target.pdf", fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("target.pdf", dir / "link.pdf");
  const struct {
    const char* file;
    bool written;
  } cases[] = {{"ro.pdf", false}, {"f.pdf", false}, {"link.pdf", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::file_status before = fs::symlink_status(dir / c.file);
    const int code = Run(std::string("print plan.dat --pdf ") + c.file);
    EXPECT_EQ(code, c.written ? 0 : 1) << Err();
    EXPECT_EQ(fs::symlink_status(dir / c.file).type(), before.type());
    EXPECT_EQ(fs::symlink_status(dir / c.file).permissions(), before.permissions());
    if (!c.written) {
      EXPECT_NE(Err().find(c.file), std::string::npos) << Err();
    }
  }
  EXPECT_EQ(Slurp(dir / "ro.pdf"), "old");
  EXPECT_EQ(Slurp(dir / "target.pdf").rfind("%PDF", 0), 0u);
  EXPECT_EQ(fs::status(dir / "target.pdf").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace

// The channel card: one page, every knob position on its own line, in the
// columns of the layout; positions without a channel say so.
TEST_F(PrintCli, ChannelCardListsEveryKnobPosition) {
  MakeDocument("plan.dat", {1, 3, 16});
  // Labels beside the document, one on a position without a channel.
  Spit(dir / "plan.dat.labels", "1\tGate\n2\tSpare\n16\tNorth\n");
  ASSERT_EQ(Run("print plan.dat --card --pdf card.pdf"), 0) << Err();
  EXPECT_EQ(Slurp(dir / "out.txt"), "wrote 1 page to card.pdf\n");
  const std::vector<PdfPage> pages = Words("card.pdf");
  ASSERT_EQ(pages.size(), 1u);
  const PdfPage& page = pages[0];
  EXPECT_NEAR(page.width, 595, 1);  // A4
  Layout lay;
  lay.u = std::floor((page.width - 2 * lay.margin) * 20 / 66) / 20;
  std::string all;
  for (const Word& w : page.words) all += w.text + " ";
  for (const char* want :
       {"Channel Card ", "Document: plan.dat ", "Date: ", "CH Label Rx MHz Tx MHz Rx Tone ", "Tx Tone Power W/N "})
    EXPECT_NE(all.find(want), std::string::npos) << want << " in " << all;

  double lastY = 0;
  for (int row = 1; row <= 16; ++row) {
    SCOPED_TRACE(row);
    const std::string number = std::to_string(row);
    // The number of the position in the CH column, below the one before.
    double y = std::nan("");
    for (const Word& w : page.words)
      if (w.text == number && std::fabs(w.x - lay.X(0)) < 1.0 && w.y > lastY) {
        y = w.y;
        break;
      }
    ASSERT_FALSE(std::isnan(y));
    lastY = y;
    const std::string rx = std::to_string(140 + row) + ".50000", tx = std::to_string(150 + row) + ".25000";
    const bool used = row == 1 || row == 3 || row == 16;
    const std::string label = row == 1 ? "Gate " : row == 2 ? "Spare " : row == 16 ? "North " : "";
    EXPECT_EQ(LineAt(page, lay.X(0), y, page.width),
              number + " " + label + (used ? rx + " " + tx + " 67.0 D023N High Wide" : "(empty)"));
    EXPECT_EQ(LineAt(page, lay.X(5), y, lay.X(14)), label.empty() ? "" : label.substr(0, label.size() - 1));
    // The frequencies (or the word for none) in their own columns.
    EXPECT_EQ(LineAt(page, lay.X(15), y, lay.X(24)), used ? rx : "(empty)");
    EXPECT_EQ(LineAt(page, lay.X(25), y, lay.X(34)), used ? tx : "");
  }

  ASSERT_EQ(Run("--lang zh print plan.dat --card --pdf zh.pdf --paper letter"), 0) << Err();
  const std::vector<PdfPage> zh = Words("zh.pdf");
  ASSERT_EQ(zh.size(), 1u);
  EXPECT_NEAR(zh[0].width, 612, 1);  // Letter
  all.clear();
  for (const Word& w : zh[0].words) all += w.text + " ";
  for (const char* want : {"信道卡", "文档：plan.dat", "标签", "接收频率", "（空）", "141.50000", "高", "宽"})
    EXPECT_NE(all.find(want), std::string::npos) << want << " in " << all;
}
