// The document knows when its file was written by someone else since it
// read or wrote it, and what a write stopped part-way leaves in the radio.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "link/SafeWrite.h"
#include "model/ChannelCodec.h"
#include "model/Document.h"

namespace vl614 {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/vl614-docdisk-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};

void WriteBytes(const fs::path& path, std::size_t size, char fill) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << std::string(size, fill);
}

// Each case writes a fresh 1024-byte file of 0x11 and opens it, so Open sets the reference. The
// change then runs and ChangedOnDisk is checked. A file that has simply gone counts as unchanged,
// but a folder or FIFO in its place counts as changed.
TEST(DocumentOnDisk, ChangesByOthersAreNoticed) {
  struct Case {
    const char* name;
    void (*change)(const fs::path& file, const fs::path& dir);
    bool changed;
  } cases[] = {
      {"untouched", [](const fs::path&, const fs::path&) {}, false},
      {"other bytes, same size and time",
       [](const fs::path& f, const fs::path&) {
         // Rewriting with other bytes of the same size, then putting back the old write time,
         // leaves only the content different. The case expects a change, so the comparison looks
         // past size and time.
         const auto time = fs::last_write_time(f);
         WriteBytes(f, 1024, 0x22);
         fs::last_write_time(f, time);
       },
       true},
      {"longer", [](const fs::path& f, const fs::path&) { std::ofstream(f, std::ios::app) << "more"; }, true},
      {"same bytes, written again later",
       [](const fs::path& f, const fs::path&) {
         WriteBytes(f, 1024, 0x11);
         // The bytes equal what Open read and only the write time moves 5 seconds later, yet a
         // change is expected. A newer time alone is enough.
         fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(5));
       },
       true},
      {"removed", [](const fs::path& f, const fs::path&) { fs::remove(f); }, false},
      {"replaced by a folder",
       [](const fs::path& f, const fs::path&) {
         fs::remove(f);
         fs::create_directory(f);
       },
       true},
      {"replaced by a FIFO",
       [](const fs::path& f, const fs::path&) {
         fs::remove(f);
         ::mkfifo(f.c_str(), 0600);
       },
       true},
  };
  // A new TempDir for each case, so no case sees the file another case changed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path / "plan.dat";
    WriteBytes(file, 1024, 0x11);
    Document doc;
    std::string error;
    ASSERT_TRUE(doc.Open(file, error)) << error;
    c.change(file, dir.path);
    EXPECT_EQ(doc.ChangedOnDisk(file), c.changed);
    // The same file named another way (the file dialog gives absolute paths,
    // the command line may give relative ones).
    EXPECT_EQ(doc.ChangedOnDisk(dir.path / "." / "plan.dat"), c.changed);
    // Only the document's own file is compared.
    EXPECT_FALSE(doc.ChangedOnDisk(dir.path / "other.dat"));
  }
}

// Save makes the saved bytes the new reference. Before the first Save the document has no file, so
// nothing can differ.
TEST(DocumentOnDisk, ASaveIsTheNewReference) {
  TempDir dir;
  const fs::path file = dir.path / "plan.dat";
  Document doc;
  doc.New({0xFF, 0xFF, 0xFF});
  EXPECT_FALSE(doc.ChangedOnDisk(file));  // no file yet
  std::string error;
  ASSERT_TRUE(doc.Save(file, error)) << error;
  EXPECT_FALSE(doc.ChangedOnDisk(file));
  // Another writer replaces the saved file with 0x33 bytes of the same size, and this is noticed.
  WriteBytes(file, 1024, 0x33);
  EXPECT_TRUE(doc.ChangedOnDisk(file));
  // A second Save over the changed file succeeds and becomes the reference again.
  ASSERT_TRUE(doc.Save(file, error)) << error;  // overwritten when the user says so
  EXPECT_FALSE(doc.ChangedOnDisk(file));
}

TEST(DocumentOnDisk, AnyChannelInUse) {
  RadioImage image = NewRadioImage({0xFF, 0xFF, 0xFF});
  EXPECT_FALSE(AnyChannelInUse(image));
  const std::uint8_t rx[4] = {0x00, 0x25, 0x65, 0x14};
  // Channel n's record starts at n*16. These four bytes at the start of channel 16's record make
  // it the only channel in use.
  std::copy(std::begin(rx), std::end(rx), image.begin() + 16 * 16);  // channel 16
  EXPECT_TRUE(AnyChannelInUse(image));
}

TEST(DocumentOnDisk, ChannelsInUseCountsChannelsWithRx) {
  RadioImage image = NewRadioImage({0xFF, 0xFF, 0xFF});
  EXPECT_EQ(ChannelsInUse(image), 0);
  const std::uint8_t rx[4] = {0x00, 0x25, 0x65, 0x14};
  // Channels 1, 7 and 16 get the same Rx bytes, so the count is 3 whatever the bytes in between
  // hold.
  for (int channel : {1, 7, 16}) std::copy(std::begin(rx), std::end(rx), image.begin() + channel * 16);
  EXPECT_EQ(ChannelsInUse(image), 3);
}

// Only a Write that stops during its Transfer step after at least one block leaves part of the
// document in the radio. This holds whether the stop is a cancel or a broken exchange. A write
// cancelled at 0 blocks, a read, a backup read and a read-back all leave nothing partial.
TEST(PartialWrite, ACancelPartWaySaysWhatTheRadioHolds) {
  using link::Direction;
  using link::JobStep;
  using link::TransferOutcome;
  struct Case {
    const char* name;
    Direction direction;
    JobStep step;
    TransferOutcome outcome;
    int blocksDone;
    bool partial;
  } cases[] = {
      {"write cancelled at row 28", Direction::Write, JobStep::Transfer, TransferOutcome::Cancelled, 56, true},
      {"write cancelled before a block", Direction::Write, JobStep::Transfer, TransferOutcome::Cancelled, 0, false},
      {"write broken part-way", Direction::Write, JobStep::Transfer, TransferOutcome::BrokenExchange, 20, true},
      {"read cancelled", Direction::Read, JobStep::Transfer, TransferOutcome::Cancelled, 56, false},
      {"backup read cancelled", Direction::Write, JobStep::Backup, TransferOutcome::Cancelled, 56, false},
      {"read-back cancelled", Direction::Write, JobStep::Verify, TransferOutcome::Cancelled, 56, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    link::JobOptions o;
    o.direction = c.direction;
    link::JobResult r;
    r.step = c.step;
    r.transfer.outcome = c.outcome;
    r.transfer.blocksDone = c.blocksDone;
    EXPECT_EQ(link::LeftPartialImage(r, o), c.partial);
    // The message is checked only for cancels; the broken exchange case checks LeftPartialImage
    // alone.
    if (c.outcome != TransferOutcome::Cancelled) continue;
    const std::string en = link::JobMessage(r, o);
    // Both the English and the Chinese message mention the partial document exactly when
    // LeftPartialImage is true.
    EXPECT_EQ(en.find("part of the document") != std::string::npos, c.partial) << en;
    o.language = Language::Chinese;
    const std::string zh = link::JobMessage(r, o);
    EXPECT_EQ(zh.find("部分文档数据") != std::string::npos, c.partial) << zh;
  }
}

}  // namespace
}  // namespace vl614
