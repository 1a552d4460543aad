// Channel labels: the label rule, the labels file beside a document and how
// the document opens and saves it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/ChannelLabels.h"
#include "model/ChannelList.h"
#include "model/Document.h"

namespace vl614 {
namespace {

namespace fs = std::filesystem;

// Makes a fresh folder from the mkdtemp pattern, whose XXXXXX is replaced by a unique suffix, and
// removes it with everything inside when the test ends.
struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/vl614-labels-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    // Gives the owner full rights on the folder again before removing it, so removal still works
    // if a test took rights away; the error_code keeps both calls from throwing inside the
    // destructor.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
};

void WriteText(const fs::path& path, const std::string& text) {
  // Binary and trunc write the bytes exactly as given and replace any earlier content, so tests
  // control every byte the parser sees, including CR, BOM and invalid UTF-8.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Builds exact lengths for the character limits; with a multi-byte piece the byte length is times
// × bytes of the piece, e.g. "门" is 3 bytes in UTF-8, so 32 of them make 96 bytes but still 32
// characters.
std::string Repeat(const std::string& piece, std::size_t times) {
  std::string s;
  for (std::size_t i = 0; i < times; ++i) s += piece;
  return s;
}

// A saved new document with `labels` at dir/plan.dat.
fs::path SavedDocument(const fs::path& dir, const ChannelLabels& labels) {
  Document doc;
  doc.New({0x00, 0x00, 0x00});
  doc.SetLabels(labels);
  std::string error;
  const fs::path file = dir / "plan.dat";
  // EXPECT rather than ASSERT, since an ASSERT cannot be used in a function that returns a value;
  // a failed save is reported and the path is still returned.
  EXPECT_TRUE(doc.Save(file, error)) << error;
  return file;
}

// NormaliseLabel edits the label in place and returns whether it is acceptable: spaces at both
// ends are trimmed, length is counted in characters rather than bytes up to 32, and tabs, line
// breaks, other control characters and invalid UTF-8 are refused with a reason in `why`.
TEST(LabelRule, Table) {
  struct Case {
    const char* name;
    std::string text;
    bool ok;
    std::string stored;      // when ok
    const char* reasonPart;  // when refused: part of the English reason
  } cases[] = {
      {"empty is no label", "", true, "", nullptr},
      {"spaces only is no label", "   ", true, "", nullptr},
      {"plain", "Gate", true, "Gate", nullptr},
      {"spaces at the ends go", "  Front desk  ", true, "Front desk", nullptr},
      {"inner spaces stay", "A  B", true, "A  B", nullptr},
      {"32 characters", Repeat("x", 32), true, Repeat("x", 32), nullptr},
      {"32 characters and spaces round them", " " + Repeat("x", 32) + " ", true, Repeat("x", 32), nullptr},
      {"33 characters", Repeat("x", 33), false, "", "at most 32 characters, this one has 33"},
      {"Chinese", "前台对讲", true, "前台对讲", nullptr},
      {"32 Chinese characters (96 bytes)", Repeat("门", 32), true, Repeat("门", 32), nullptr},
      {"33 Chinese characters", Repeat("门", 33), false, "", "this one has 33"},
      {"emoji counts as one character", Repeat("x", 31) + "\xF0\x9F\x93\xBB", true,
       Repeat("x", 31) + "\xF0\x9F\x93\xBB", nullptr},
      {"tab inside", "Gate\tA", false, "", "tab"},
      {"tab at the end", "Gate\t", false, "", "tab"},
      {"newline", "Gate\nA", false, "", "line break"},
      {"carriage return", "Gate\r", false, "", "control"},
      {"escape", "Gate\x1b[0m", false, "", "control"},
      {"C1 control", "Gate\xC2\x85", false, "", "control"},
      {"not UTF-8", "Gate\xFF", false, "", "not UTF-8"},
      {"cut UTF-8 sequence", "Gate\xE9\x97", false, "", "not UTF-8"},
  };
  // Example of the count: 31 "x" plus one 4-byte emoji is 32 characters, so it passes, while 33
  // "门" (99 bytes) fails on characters, not bytes.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy, because NormaliseLabel rewrites its argument and the case text is needed afterwards
    // for comparison.
    std::string label = c.text;
    std::string why;
    // No language is passed here, and the table's reason parts are English text, so the reasons
    // come back in English without that argument.
    EXPECT_EQ(NormaliseLabel(label, why), c.ok) << why;
    if (c.ok) {
      EXPECT_EQ(label, c.stored);
    } else {
      EXPECT_EQ(label, c.text) << "a refused label is left as it was";
      EXPECT_NE(why.find(c.reasonPart), std::string::npos) << why;
    }
  }
  // The reason comes in the display language.
  std::string label = Repeat("x", 40);
  std::string why;
  // The same 40-character label with Language::Chinese gives the reason in Chinese.
  EXPECT_FALSE(NormaliseLabel(label, why, Language::Chinese));
  EXPECT_NE(why.find("标签最多 32 个字符"), std::string::npos) << why;
}

TEST(LabelsFile, PathBesideTheDocument) {
  // The labels path appends ".labels" to the whole file name rather than replacing the extension:
  // plan.dat gives plan.dat.labels, plan gives plan.labels.
  EXPECT_EQ(LabelsPathFor("/a/b/plan.dat"), fs::path("/a/b/plan.dat.labels"));
  EXPECT_EQ(LabelsPathFor("plan"), fs::path("plan.labels"));
}

TEST(LabelsFile, TextRoundTrip) {
  ChannelLabels labels{};
  labels[0] = "Front desk";
  labels[4] = "门口";
  labels[15] = Repeat("z", 32);
  const std::string text = LabelsFileText(labels);
  // One line per non-empty label: 1-based channel, tab, label, newline; indexes 0, 4 and 15 become
  // channels 1, 5 and 16, and empty slots write nothing.
  EXPECT_EQ(text, "1\tFront desk\n5\t门口\n16\t" + Repeat("z", 32) + "\n");
  ChannelLabels back{};
  std::string error;
  EXPECT_TRUE(ParseLabelsText(text, "x.labels", back, error)) << error;
  EXPECT_EQ(back, labels);
}

// ParseLabelsText fills the array from "channel<TAB>label" lines; the error names the file and
// line, and on failure the array still holds the lines that were accepted.
TEST(LabelsFile, LinesTable) {
  struct Case {
    const char* name;
    std::string text;
    bool ok;
    std::vector<std::pair<std::size_t, std::string>> labels;  // channel, label
    std::vector<std::string> errorParts;
  } cases[] = {
      {"empty file", "", true, {}, {}},
      {"blank lines and CRLF", "\r\n3\tGate\r\n\n  \n7\tYard\r\n", true, {{3, "Gate"}, {7, "Yard"}}, {}},
      {"byte order mark", "\xEF\xBB\xBF" "2\tTwo\n", true, {{2, "Two"}}, {}},
      {"no newline at the end", "16\tLast", true, {{16, "Last"}}, {}},
      {"spaces round number and label", " 4 \t  Four  \n", true, {{4, "Four"}}, {}},
      {"empty label is no label", "4\t\n", true, {}, {}},
      {"a tab in the label", "4\tA\tB\n", false, {}, {"x.labels, line 1:", "tab"}},
      {"no tab", "1\tOne\n2 Two\n", false, {{1, "One"}}, {"x.labels, line 2: expected a channel number"}},
      {"channel 0", "0\tZero\n", false, {}, {"line 1:", "'0' is not a channel number 1-16"}},
      {"channel 17", "5\tFive\n17\tX\n", false, {{5, "Five"}}, {"line 2:", "'17'"}},
      {"not a number", "a\tX\n", false, {}, {"line 1:", "'a'"}},
      {"twice", "5\tA\n5\tB\n", false, {{5, "A"}}, {"line 2: channel 5 is given twice"}},
      {"too long", "9\t" + Repeat("x", 33) + "\n", false, {}, {"line 1:", "this one has 33"}},
      {"many bad lines are counted", Repeat("bad\n", 9), false, {}, {"line 5:", "... and 4 more lines"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChannelLabels labels{};
    // The stale entry is never expected back, so parsing must empty the array first, in success
    // and in failure alike.
    labels[10] = "stale";
    std::string error;
    EXPECT_EQ(ParseLabelsText(c.text, "x.labels", labels, error), c.ok) << error;
    ChannelLabels expected{};
    // Cases list 1-based channel numbers; the array is indexed from 0.
    for (const auto& [n, l] : c.labels) expected[n - 1] = l;
    EXPECT_EQ(labels, expected);
    for (const auto& part : c.errorParts) EXPECT_NE(error.find(part), std::string::npos) << error;
    if (c.ok) {
      EXPECT_EQ(error, "");
    }
  }
}

// The .dat stays exactly 1024 bytes whatever the labels are; labels live only in the file beside
// it, and Open reads them back without marking the document modified.
TEST(LabelsDocument, SaveOpenSaveAs) {
  TempDir dir;
  ChannelLabels labels{};
  labels[4] = "Gate";
  labels[5] = "前台";
  labels[6] = "Yard";
  const fs::path file = SavedDocument(dir.path, labels);
  EXPECT_EQ(fs::file_size(file), 1024u) << "the .dat stays the radio's image";
  EXPECT_EQ(ReadText(LabelsPathFor(file)), "5\tGate\n6\t前台\n7\tYard\n");

  Document doc;
  std::string error;
  ASSERT_TRUE(doc.Open(file, error)) << error;
  EXPECT_EQ(doc.Labels(), labels);
  EXPECT_EQ(doc.LabelsWarning(), "");
  EXPECT_FALSE(doc.IsModified());

  // Save As copies them; the old ones stay.
  const fs::path copy = dir.path / "copy.dat";
  ASSERT_TRUE(doc.Save(copy, error)) << error;
  // Saving under a new name writes a labels file beside the copy with the same text, while the
  // original labels file is left in place.
  EXPECT_EQ(ReadText(LabelsPathFor(copy)), ReadText(LabelsPathFor(file)));
  EXPECT_EQ(fs::file_size(copy), 1024u);

  // New clears them.
  doc.New({0, 0, 0});
  EXPECT_FALSE(HasLabels(doc.Labels()));
}

// SetLabels marks the document modified only when the labels differ from the current ones; setting
// identical labels leaves the flag clear.
TEST(LabelsDocument, SetLabelsMarksModified) {
  Document doc;
  doc.New({0, 0, 0});
  ChannelLabels labels{};
  doc.SetLabels(labels);
  EXPECT_FALSE(doc.IsModified()) << "the same labels change nothing";
  labels[0] = "One";
  doc.SetLabels(labels);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.Labels()[0], "One");
}

// Saving with every label empty deletes the labels file but keeps the .dat; opening again without
// that file gives no labels and no warning.
TEST(LabelsDocument, NoLabelsRemovesTheFile) {
  TempDir dir;
  ChannelLabels labels{};
  labels[0] = "One";
  const fs::path file = SavedDocument(dir.path, labels);
  ASSERT_TRUE(fs::exists(LabelsPathFor(file)));
  Document doc;
  std::string error;
  ASSERT_TRUE(doc.Open(file, error)) << error;
  doc.SetLabels({});
  ASSERT_TRUE(doc.Save(file, error)) << error;
  EXPECT_FALSE(fs::exists(LabelsPathFor(file)));
  EXPECT_TRUE(fs::exists(file));
  // A document without labels and without the file opens without labels.
  ASSERT_TRUE(doc.Open(file, error)) << error;
  EXPECT_FALSE(HasLabels(doc.Labels()));
  EXPECT_EQ(doc.LabelsWarning(), "");
}

// Each case makes exactly one of the two files owner-read-only; the save must then fail as a
// whole: error mentions read-only, the document stays modified, and neither file changes.
TEST(LabelsDocument, FailedSaveLosesNothing) {
  // A read-only file is refused whoever saves, root included.
  struct Case {
    const char* name;
    bool readOnlyDat;
    bool clearLabels;
  } cases[] = {
      {"read-only .dat, labels changed", true, false},
      {"read-only .dat, labels cleared", true, true},
      {"read-only labels file, labels changed", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ChannelLabels labels{};
    labels[1] = "Old";
    const fs::path file = SavedDocument(dir.path, labels);
    const std::string datBefore = ReadText(file);
    Document doc;
    std::string error;
    ASSERT_TRUE(doc.Open(file, error)) << error;
    ChannelLabels changed{};
    // With clearLabels the new labels are all empty, which would delete the labels file on a
    // successful save; the read-only .dat must stop that too.
    if (!c.clearLabels) changed[1] = "New";
    doc.SetLabels(changed);
    doc.CommitCell(1, 2, "", Language::English);
    fs::permissions(c.readOnlyDat ? file : LabelsPathFor(file), fs::perms::owner_read);
    EXPECT_FALSE(doc.Save(file, error));
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_TRUE(doc.IsModified());
    // Index 1 is channel 2, so the untouched labels file still reads "2\tOld\n".
    EXPECT_EQ(ReadText(LabelsPathFor(file)), "2\tOld\n");
    EXPECT_EQ(ReadText(file), datBefore);
  }
}

// Open never fails because of the labels file: missing files and dangling links are silently no
// labels, links are followed, and anything unreadable gives a LabelsWarning while good lines are
// still used.
TEST(LabelsDocument, BrokenLabelsFileNeverStopsTheDocument) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& labelsFile);
    const char* warningPart;  // nullptr: no warning
    std::vector<std::pair<std::size_t, std::string>> labels;
  } cases[] = {
      {"missing", [](const fs::path&) {}, nullptr, {}},
      {"dangling link", [](const fs::path& f) { fs::create_symlink("nowhere", f); }, nullptr, {}},
      {"link to a labels file",
       [](const fs::path& f) {
         WriteText(f.parent_path() / "real", "3\tThree\n");
         fs::create_symlink("real", f);
       },
       nullptr,
       {{3, "Three"}}},
      {"bad line among good ones", [](const fs::path& f) { WriteText(f, "1\tOne\nnonsense\n2\tTwo\n"); }, "line 2",
       {{1, "One"}, {2, "Two"}}},
      {"folder", [](const fs::path& f) { fs::create_directory(f); }, "folder", {}},
      {"FIFO", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }, "not a regular file", {}},
      {"too large", [](const fs::path& f) { WriteText(f, std::string(kMaxLabelsFileBytes + 1, 'x')); }, "larger",
       {}},
      {"binary", [](const fs::path& f) { WriteText(f, std::string("1\t\xFF\xFE\x00zz\n", 8)); }, "line 1", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = SavedDocument(dir.path, {});
    const fs::path labelsFile = LabelsPathFor(file);
    c.make(labelsFile);
    Document doc;
    std::string error;
    ASSERT_TRUE(doc.Open(file, error)) << error;
    if (c.warningPart)
      EXPECT_NE(doc.LabelsWarning().find(c.warningPart), std::string::npos) << doc.LabelsWarning();
    else
      EXPECT_EQ(doc.LabelsWarning(), "");
    ChannelLabels expected{};
    for (const auto& [n, l] : c.labels) expected[n - 1] = l;
    EXPECT_EQ(doc.Labels(), expected);

    // Saving in place leaves a labels file that could not be read as it was.
    std::error_code ec;
    // symlink_status reports the link itself, not what it points to, so the check below sees
    // whether a link, folder or FIFO was replaced.
    const auto typeBefore = fs::symlink_status(labelsFile, ec).type();
    // Only regular files are read back; reading the FIFO here would block.
    const std::string before = typeBefore == fs::file_type::regular ? ReadText(labelsFile) : "";
    doc.CommitCell(1, 2, "", Language::English);
    EXPECT_TRUE(doc.Save(file, error)) << error;
    // Labels were not changed, so saving in place keeps the labels file's type and, if it gave a
    // warning, its bytes, rather than replacing what could not be read.
    EXPECT_EQ(fs::symlink_status(labelsFile, ec).type(), typeBefore);
    if (typeBefore == fs::file_type::regular && c.warningPart) {
      EXPECT_EQ(ReadText(labelsFile), before);
    }
    // Whatever happens beside it, the .dat written is still exactly 1024 bytes.
    EXPECT_EQ(fs::file_size(file), 1024u);
  }
}

// Once labels are changed, the save rewrites the labels file from the accepted labels, so the
// "nonsense" line is dropped and index 1 adds "2\tTwo".
TEST(LabelsDocument, ChangedLabelsReplaceABrokenFile) {
  TempDir dir;
  const fs::path file = SavedDocument(dir.path, {});
  WriteText(LabelsPathFor(file), "1\tOne\nnonsense\n");
  Document doc;
  std::string error;
  ASSERT_TRUE(doc.Open(file, error)) << error;
  ASSERT_NE(doc.LabelsWarning(), "");
  ChannelLabels labels = doc.Labels();
  labels[1] = "Two";
  doc.SetLabels(labels);
  ASSERT_TRUE(doc.Save(file, error)) << error;
  EXPECT_EQ(ReadText(LabelsPathFor(file)), "1\tOne\n2\tTwo\n");
}

// LabelsAfterImport merges imported labels into the current ones: a column for labels, "Label" or
// "标签", replaces only the channels of imported rows, trimmed; a multi-radio list with a Name
// column replaces all labels; without such a column labels stay.
TEST(LabelsInChannelLists, ImportTable) {
  const std::string own = "CH,Rx Frequency,Tx Frequency,QT/DQT Dec,QT/DQT Enc,Power,Scan Add,Busy Lock,W/N";
  const std::string row5 = "5,146.52000,146.52000,None,None,High,Yes,Off,Wide";
  const std::string chirp =
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode\n";
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::pair<std::size_t, std::string>> labels;  // after the import, from {1: "Old", 5: "Old5"}
    std::string refusedPart;
  } cases[] = {
      {"own layout without Label keeps them", own + "\n" + row5 + "\n", {{1, "Old"}, {5, "Old5"}}, ""},
      {"own layout with Label", own + ",Label\n" + row5 + ", Gate \n", {{1, "Old"}, {5, "Gate"}}, ""},
      {"Chinese Label title", own + ",标签\n" + row5 + ",门口\n", {{1, "Old"}, {5, "门口"}}, ""},
      {"empty Label clears", own + ",Label\n" + row5 + ",\n", {{1, "Old"}}, ""},
      {"row without its label", own + ",Label\n" + row5 + "\n", {{1, "Old"}, {5, "Old5"}},
       "expected 10 fields (the last one the label), found 9"},
      {"label too long", own + ",Label\n" + row5 + "," + std::string(33, 'x') + "\n", {{1, "Old"}, {5, "Old5"}},
       "Label: a label holds at most 32 characters"},
      {"multi-radio names replace all", chirp + "2,Two,146.520000,,0,,88.5,88.5,023,NN,FM\n", {{2, "Two"}}, ""},
      {"multi-radio without Name keeps them",
       "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode\n"
       "2,146.520000,,0,,88.5,88.5,023,NN,FM\n",
       {{1, "Old"}, {5, "Old5"}}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChannelLabels current{};
    current[0] = "Old";
    current[4] = "Old5";
    ChannelListImport result;
    std::string error;
    // Import succeeds even when a row is refused; refused rows and their reasons are collected in
    // result.refused, and their labels are not applied.
    ASSERT_TRUE(ImportChannelList(c.text, {}, BandState{}, Language::English, result, error)) << error;
    ChannelLabels expected{};
    for (const auto& [n, l] : c.labels) expected[n - 1] = l;
    EXPECT_EQ(LabelsAfterImport(current, result), expected);
    if (c.refusedPart.empty()) {
      EXPECT_TRUE(result.refused.empty()) << result.refused.front().reason;
    } else {
      ASSERT_EQ(result.refused.size(), 1u);
      EXPECT_NE(result.refused.front().reason.find(c.refusedPart), std::string::npos) << result.refused.front().reason;
    }
  }
}

// Labels are written as a tenth CSV field and quoted when needed: the comma forces quotes and
// inner quotes are doubled, so Front, "desk" becomes "Front, ""desk""" after "3" and eight empty
// fields of the default table.
TEST(LabelsInChannelLists, ExportWritesThemAndReadsBack) {
  ChannelTable table;
  ChannelLabels labels{};
  labels[2] = "Front, \"desk\"";
  const std::string own = ExportChannelList(table, ChannelListLayout::Own, labels);
  EXPECT_NE(own.find("\n3,,,,,,,,,\"Front, \"\"desk\"\"\"\n"), std::string::npos) << own;
  ChannelListImport result;
  std::string error;
  ASSERT_TRUE(ImportChannelList(own, table, BandState{}, Language::English, result, error)) << error;
  // Reading the export back yields the same labels, so the quoting survives the round trip.
  EXPECT_EQ(LabelsAfterImport({}, result), labels);
  // No labels: the file earlier versions wrote.
  EXPECT_EQ(ExportChannelList(table, ChannelListLayout::Own, {}), ExportChannelList(table, ChannelListLayout::Own));
  EXPECT_EQ(ExportChannelList(table, ChannelListLayout::Own).find("Label"), std::string::npos);
}

}  // namespace
}  // namespace vl614
