// The band guard of a write with a backup, and the list of the backups a
// folder holds, against simulated radios.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>

#include "link/Backups.h"
#include "link/Fleet.h"
#include "link/SafeWrite.h"
#include "link_test_support.h"
#include "messages/Messages.h"
#include "model/ChannelCodec.h"
#include "model/FieldTable.h"

namespace vl614::link {
namespace {

namespace fs = std::filesystem;
using test::PatternImage;
using test::StartSim;
using test::WithBand;

// Each TempDir is a fresh folder made by mkdtemp from the template and removed with all its
// contents at scope end. Each band-guard case gets its own, so backup counts from one case never
// show up in another.
struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/vl614-backups-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};

// These callbacks run a job with no one to ask: it is never cancelled, and a communication error
// is answered with Cancel. bandMismatch is left unset, and the Answer::None cases count on that.
JobCallbacks NoUi() {
  JobCallbacks cb;
  cb.cancelled = [] { return false; };
  cb.commError = [] { return CommErrorChoice::Cancel; };
  return cb;
}

// Counts only regular files directly in the folder. The error_code overload yields no entries for
// a folder that was never made, so that gives 0 instead of throwing.
std::size_t FilesIn(const fs::path& folder) {
  std::size_t n = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) n += e.is_regular_file() ? 1 : 0;
  return n;
}

// The backup read tells the radio's band; a document for another band is
// not written unless forced or agreed, and without a backup read there is
// no guard.
TEST(BandGuard, ADocumentForAnotherBandIsNotWrittenUnlessAgreed) {
  // None leaves bandMismatch unset, so the job has nothing to ask and must refuse on its own. No
  // and Yes install a callback that returns that answer.
  enum class Answer { None, No, Yes };
  struct Case {
    const char* name;
    // Band edges are in MHz, and both must match. The 136-174 document against a 136-175 radio is
    // still refused. The "forced" row answers No but expects no question, because forceBand skips
    // it.
    int docLow, docHigh, radioLow, radioHigh;
    bool backup, force;
    Answer answer;
    bool asked, written;
  } cases[] = {
      {"VHF document, UHF radio", 136, 174, 400, 470, true, false, Answer::None, false, false},
      {"UHF document, VHF radio", 400, 470, 136, 174, true, false, Answer::None, false, false},
      {"asked: no", 136, 174, 400, 470, true, false, Answer::No, true, false},
      {"asked: yes", 400, 470, 136, 174, true, false, Answer::Yes, true, true},
      {"forced", 136, 174, 400, 470, true, true, Answer::No, false, true},
      {"same band", 400, 470, 400, 470, true, false, Answer::No, false, true},
      {"only one edge differs", 136, 174, 136, 175, true, false, Answer::None, false, false},
      {"no backup, no guard", 136, 174, 400, 470, false, false, Answer::No, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    SimOptions s;
    s.identity = SimIdentity::Value;
    // The simulated radio starts from a new image carrying the case's band. radio keeps that image
    // so the test can check later whether the radio's memory changed.
    const RadioImage radio = WithBand(NewRadioImage({0xFF, 0xFF, 0xFF}), c.radioLow, c.radioHigh);
    s.image = radio;
    auto sim = StartSim(s);
    const RadioImage doc = WithBand(PatternImage(4), c.docLow, c.docHigh);
    JobOptions o;
    o.loginType = kLoginAdmin;
    o.profile = Stretched(kTransferProfile, 10);
    o.backup = c.backup;
    o.backupFolder = dir.path / "bk";
    o.forceBand = c.force;
    JobCallbacks cb = NoUi();
    // Holds both bands handed to the callback. The checks below confirm the document's band comes
    // first and the radio's second.
    std::optional<std::pair<BandState, BandState>> asked;
    if (c.answer != Answer::None)
      cb.bandMismatch = [&](const BandState& document, const BandState& radioBand) {
        asked.emplace(document, radioBand);
        return c.answer == Answer::Yes;
      };
    const JobResult r = RunRadioJob(sim->DevicePath(), "COM2", doc, o, cb);
    EXPECT_EQ(asked.has_value(), c.asked);
    if (asked) {
      EXPECT_EQ(asked->first.lowMHz, c.docLow);
      EXPECT_EQ(asked->first.highMHz, c.docHigh);
      EXPECT_EQ(asked->second.lowMHz, c.radioLow);
      EXPECT_EQ(asked->second.highMHz, c.radioHigh);
    }
    EXPECT_EQ(r.ok(), c.written) << JobMessage(r, o);
    // In these cases the band is the only reason a job stops. So bandMismatch, an empty write list
    // and an unchanged radio image all hold exactly when nothing was written.
    EXPECT_EQ(r.bandMismatch, !c.written);
    EXPECT_EQ(sim->WriteAddresses().empty(), !c.written);
    EXPECT_EQ(sim->Image() == radio, !c.written);
    // Only the backup read learns the radio's band, so radioBand is checked only when a backup was
    // taken.
    if (c.backup) {
      EXPECT_EQ(r.radioBand.lowMHz, c.radioLow);
      EXPECT_EQ(r.radioBand.highMHz, c.radioHigh);
    }
    // A radio left as it was needs no backup; a written one has one.
    EXPECT_EQ(FilesIn(o.backupFolder), c.backup && c.written ? 1u : 0u);
    // A refusal comes before any write, and every accepted case completes, so no case may report a
    // partial image.
    EXPECT_FALSE(LeftPartialImage(r, o));
    if (!c.written) {
      // For the first case the expected text is "The radio is a 400-470MHz radio; the document is
      // for 136-174MHz. Nothing was written."
      const std::string radioBand = std::to_string(c.radioLow) + "-" + std::to_string(c.radioHigh) + "MHz";
      const std::string docBand = std::to_string(c.docLow) + "-" + std::to_string(c.docHigh) + "MHz";
      EXPECT_EQ(JobMessage(r, o),
                "The radio is a " + radioBand + " radio; the document is for " + docBand + ". Nothing was written.");
      // Only o.language changes here, so JobMessage takes its language from the options passed
      // alongside the same result.
      o.language = Language::Chinese;
      EXPECT_EQ(JobMessage(r, o), "电台为 " + radioBand + " 电台，文档适用于 " + docBand + "。未写入电台。");
    }
  }
}

// Several radios: each its own guard and question, named by its index.
TEST(BandGuard, EachRadioOfAFleetIsAskedForItself) {
  TempDir dir;
  std::vector<std::unique_ptr<SimRadio>> sims;
  // This gives three radios: one at 136-174 and two at 400-470. The document is a new image whose
  // low edge the callback expects at 136. Radio 0 therefore matches and is never asked, while
  // radios 1 and 2 are.
  for (int low : {136, 400, 400}) {
    SimOptions s;
    s.identity = SimIdentity::Value;
    s.image = WithBand(NewRadioImage({0xFF, 0xFF, 0xFF}), low, low == 136 ? 174 : 470);
    sims.push_back(StartSim(s));
  }
  std::vector<FleetRadio> fleet;
  for (std::size_t i = 0; i < sims.size(); ++i)
    fleet.push_back({"COM" + std::to_string(i + 1), sims[i]->DevicePath(), NewRadioImage({0xFF, 0xFF, 0xFF})});
  JobOptions o;
  o.loginType = kLoginAdmin;
  o.profile = Stretched(kTransferProfile, 10);
  o.backup = true;
  o.backupFolder = dir.path;
  FleetCallbacks cb;
  cb.cancelled = [] { return false; };
  // The count is atomic so that it stays exact even if the fleet's radio jobs call the callback
  // from different threads.
  std::atomic<int> asked{0};
  cb.bandMismatch = [&](std::size_t radio, const BandState& document, const BandState& radioBand) {
    EXPECT_NE(radio, 0u);
    EXPECT_EQ(document.lowMHz, 136);
    EXPECT_EQ(radioBand.lowMHz, 400);
    ++asked;
    // Radio 1 is refused and radio 2 is agreed to. Their results must differ: radio 1 reports a
    // mismatch with no writes, and radio 2 is written.
    return radio == 2;
  };
  const auto results = RunFleet(fleet, o, cb);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(results[0].ok());
  EXPECT_TRUE(results[1].bandMismatch);
  EXPECT_TRUE(sims[1]->WriteAddresses().empty());
  EXPECT_TRUE(results[2].ok());
  EXPECT_FALSE(sims[2]->WriteAddresses().empty());
}

class BackupList : public ::testing::Test {
 protected:
  // A backup as the job names it, of a radio with `channels` channels in
  // use, the band low-high and the ID code `id` (bytes as stored).
  fs::path Backup(const std::string& name, int channels, int low, int high, const std::string& id) {
    RadioImage image = WithBand(NewRadioImage({0xFF, 0xFF, 0xFF}), low, high);
    ChannelTable table = DecodeChannels(image, Language::English);
    // Rows 1 through channels get Rx and Tx frequencies, so ListBackups should count exactly that
    // many channels in use. Passing 0 leaves the table as decoded.
    for (int row = 1; row <= channels; ++row) table.at(row, kColRx) = table.at(row, kColTx) = "440.00000";
    EncodeChannels(table, image);
    FieldValue v;
    v.text = id;
    // The ID code goes into the image as the bytes given. That lets a GBK code be stored and read
    // back as UTF-8 by the listing.
    WriteField(image, FieldId::IdCode, v);
    std::string error;
    EXPECT_TRUE(SaveDatFile(dir.path / name, image, error)) << error;
    return dir.path / name;
  }
  TempDir dir;
};

TEST_F(BackupList, NewestFirstWithWhatEachHolds) {
  // Names carry the date, a time to the millisecond and the port. The two COM3 backups differ only
  // in .250 versus .249, and .250 is expected first. So ordering uses the milliseconds even though
  // when shows only seconds.
  Backup("radio-2026-12-12-183005.250-COM3.dat", 3, 400, 470, "1001");
  Backup("radio-2026-12-13-090000.000-dev_ttyUSB0.dat", 0, 136, 174, "\xD6\xD0\xCE\xC4");  // 中文 as GBK
  Backup("radio-2026-12-12-183005.249-COM3.dat", 16, 136, 174, "");
  // Not backups: never listed.
  Backup("radio-001.dat", 1, 136, 174, "");
  // A name that only starts like a backup, or adds .bak after .dat, must not be listed.
  Backup("radio-2026-12-12-183005.250-COM3.dat.bak", 1, 136, 174, "");
  Backup("my.dat", 1, 136, 174, "");
  // The error starts non-empty to show that a successful listing clears it.
  std::string error = "stale";
  const auto list = ListBackups(dir.path, Language::English, error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(list.size(), 3u);
  // when is taken from the name, so 2026-12-12-183005.250 reads 2026-12-12 18:30:05. port is the
  // part after the time.
  const struct {
    const char* file;
    const char* when;
    const char* port;
    int low, high, channels;
    const char* id;
  } expected[] = {
      {"radio-2026-12-13-090000.000-dev_ttyUSB0.dat", "2026-12-13 09:00:00", "dev_ttyUSB0", 136, 174, 0,
       "\xE4\xB8\xAD\xE6\x96\x87"},
      {"radio-2026-12-12-183005.250-COM3.dat", "2026-12-12 18:30:05", "COM3", 400, 470, 3, "1001"},
      {"radio-2026-12-12-183005.249-COM3.dat", "2026-12-12 18:30:05", "COM3", 136, 174, 16, ""},
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    SCOPED_TRACE(expected[i].file);
    EXPECT_EQ(list[i].file, dir.path / expected[i].file);
    EXPECT_EQ(list[i].when, expected[i].when);
    EXPECT_EQ(list[i].port, expected[i].port);
    EXPECT_EQ(list[i].lowMHz, expected[i].low);
    EXPECT_EQ(list[i].highMHz, expected[i].high);
    EXPECT_EQ(list[i].channelsInUse, expected[i].channels);
    EXPECT_EQ(list[i].idCode, expected[i].id);
    EXPECT_EQ(list[i].problem, "");
  }
}

// A file named like a backup that is not an image is listed with its
// problem, at once: a short file, a folder, a FIFO, a link to /dev/zero.
TEST_F(BackupList, ABrokenBackupIsReportedNotWaitedOn) {
  // The good backup carries the oldest date, so newest-first puts it last, after the four broken
  // entries.
  const fs::path good = Backup("radio-2026-01-01-000000.000-COM1.dat", 1, 136, 174, "");
  std::ofstream(dir.path / "radio-2026-01-02-000000.000-COM1.dat", std::ios::binary) << "short";
  fs::create_directory(dir.path / "radio-2026-01-03-000000.000-COM1.dat");
  // The FIFO has no writer, and /dev/zero never ends. A listing that opened either one for reading
  // would wait, which is exactly what this test rules out.
  ASSERT_EQ(::mkfifo((dir.path / "radio-2026-01-04-000000.000-COM1.dat").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir.path / "radio-2026-01-05-000000.000-COM1.dat");
  std::string error;
  const auto list = ListBackups(dir.path, Language::English, error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list.back().file, good);
  EXPECT_EQ(list.back().problem, "");
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    SCOPED_TRACE(list[i].file);
    // Each problem names its own file. The broken entries keep empty or zero fields for when,
    // port, band and channels.
    EXPECT_NE(list[i].problem.find(list[i].file.string()), std::string::npos) << list[i].problem;
    EXPECT_EQ(list[i].when, "");
    EXPECT_EQ(list[i].port, "");
    EXPECT_EQ(list[i].lowMHz, 0);
    EXPECT_EQ(list[i].channelsInUse, 0);
  }
}

TEST_F(BackupList, AMissingFolderIsEmptyAFileIsAnError) {
  // A missing folder is not an error. The stale text must be cleared and the list must come back
  // empty.
  std::string error = "stale";
  EXPECT_TRUE(ListBackups(dir.path / "none", Language::English, error).empty());
  EXPECT_EQ(error, "");
  std::ofstream(dir.path / "file") << "x";
  // A path that exists but is a regular file or a device gives an empty list, with an error naming
  // that path.
  EXPECT_TRUE(ListBackups(dir.path / "file", Language::English, error).empty());
  EXPECT_NE(error.find((dir.path / "file").string()), std::string::npos) << error;
  EXPECT_TRUE(ListBackups("/dev/zero", Language::English, error).empty());
  EXPECT_NE(error.find("/dev/zero"), std::string::npos) << error;
}

}  // namespace
}  // namespace vl614::link
