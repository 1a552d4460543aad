// Safe writes (backup before, read-back after) and many radios at once,
// against simulated radios.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "link/Fleet.h"
#include "link/SafeWrite.h"
#include "link_test_support.h"
#include "model/FieldTable.h"
#include "model/Password.h"

namespace vl614::link {
namespace {

namespace fs = std::filesystem;
using test::PatternImage;
using test::StartSim;
using test::WithBand;

// mkdtemp creates a folder with a unique name. The destructor removes it with everything inside.
struct TempDir {
  fs::path path;
  TempDir() {
    char tmpl[] = "/tmp/vl614-safewrite-XXXXXX";
    path = ::mkdtemp(tmpl);
  }
  ~TempDir() { fs::remove_all(path); }
};

// Defaults to an administrator login. The transfer timeouts are stretched tenfold for the
// simulated radios.
JobOptions Options(int login = kLoginAdmin) {
  JobOptions o;
  o.loginType = login;
  o.profile = Stretched(kTransferProfile, 10);
  return o;
}

// The job is never cancelled, and any communication error is answered with Cancel, so a failing
// job ends on its own instead of waiting for a user.
JobCallbacks NoUi() {
  JobCallbacks cb;
  cb.cancelled = [] { return false; };
  cb.commError = [] { return CommErrorChoice::Cancel; };
  return cb;
}

bool SameRows(const RadioImage& a, const RadioImage& b) {
  // Compares only the first kRadioBytes; the bytes past that are the document's own and are
  // checked separately.
  return std::equal(a.begin(), a.begin() + kRadioBytes, b.begin());
}

TEST(SafeWrite, BackupBeforeWriteKeepsWhatTheRadioHeld) {
  TempDir dir;
  SimOptions s;
  s.identity = SimIdentity::Value;
  // Radio and document come from different patterns but share the 400–470 band, so the write is
  // accepted and the backup is told apart from the document.
  const RadioImage radio = WithBand(PatternImage(3), 400, 470);
  s.image = radio;
  auto sim = StartSim(s);
  const RadioImage doc = WithBand(PatternImage(9), 400, 470);
  JobOptions o = Options();
  o.backup = true;
  o.backupFolder = dir.path / "backups";
  // The second argument is the port name the backup file is named after; "COM3" gives a name
  // ending in "-COM3.dat".
  const JobResult r = RunRadioJob(sim->DevicePath(), "COM3", doc, o, NoUi());
  ASSERT_TRUE(r.ok()) << JobMessage(r, o);
  ASSERT_FALSE(r.backupFile.empty());
  EXPECT_EQ(r.backupFile.parent_path(), o.backupFolder);
  EXPECT_EQ(r.backupFile.filename().string().rfind("radio-", 0), 0u);
  EXPECT_NE(r.backupFile.filename().string().find("-COM3.dat"), std::string::npos);
  RadioImage kept{};
  std::string error;
  ASSERT_TRUE(LoadDatFile(r.backupFile, kept, error)) << error;
  EXPECT_TRUE(SameRows(kept, radio));  // the radio's memory before the write
  // The backup holds the radio's bytes up to kRadioBytes and the document's bytes beyond them.
  EXPECT_TRUE(std::equal(kept.begin() + kRadioBytes, kept.end(), doc.begin() + kRadioBytes));
  EXPECT_TRUE(SameRows(sim->Image(), doc));
}

// A backup that cannot be read or kept stops the write before anything is sent.
TEST(SafeWrite, AFailedBackupWritesNothing) {
  TempDir dir;
  SimOptions s;
  s.identity = SimIdentity::Value;
  s.fault = SimFault::ShortReply;
  // A short reply at address 160 makes the backup read fail, so the job stops at JobStep::Backup.
  s.faultAddress = 160;
  auto sim = StartSim(s);
  JobOptions o = Options();
  o.backup = true;
  o.backupFolder = dir.path;
  JobResult r = RunRadioJob(sim->DevicePath(), "COM1", PatternImage(1), o, NoUi());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.step, JobStep::Backup);
  EXPECT_TRUE(sim->WriteAddresses().empty());
  EXPECT_NE(JobMessage(r, o).find("The backup read failed; nothing was written"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(dir.path));

  SimOptions fine;
  fine.identity = SimIdentity::Value;
  fine.image = WithBand(PatternImage(2), 136, 174);
  auto good = StartSim(fine);
  // A folder under /proc cannot be created, so the backup cannot be kept. The reason appears in
  // backupError and again nothing is written.
  o.backupFolder = "/proc/no-backups-here";
  r = RunRadioJob(good->DevicePath(), "COM1", WithBand(PatternImage(1), 136, 174), o, NoUi());
  EXPECT_FALSE(r.ok());
  EXPECT_FALSE(r.backupError.empty());
  EXPECT_TRUE(good->WriteAddresses().empty());
}

TEST(SafeWrite, OnlyTheNewestBackupsAreKept) {
  TempDir dir;
  const RadioImage image = PatternImage(2);
  std::vector<fs::path> files;
  for (int i = 0; i < 5; ++i) {
    std::string error;
    // The last argument keeps at most 3 backups. After 5 saves, 3 files remain: the newest
    // survives and the first is gone.
    files.push_back(SaveBackup(dir.path, "/dev/ttyUSB0", image, image, error, 3));
    ASSERT_FALSE(files.back().empty()) << error;
  }
  std::size_t count = 0;
  for (const auto& e : fs::directory_iterator(dir.path)) {
    (void)e;
    ++count;
  }
  EXPECT_EQ(count, 3u);
  EXPECT_TRUE(fs::exists(files.back()));
  EXPECT_FALSE(fs::exists(files.front()));
  // The port path "/dev/ttyUSB0" becomes "dev_ttyUSB0" in the file name.
  EXPECT_NE(files.back().filename().string().find("dev_ttyUSB0"), std::string::npos);
}

// Pruning removes only files this program named as backups, oldest by the
// time in the name; a user's files of similar names are never touched.
TEST(SafeWrite, PruningRemovesOnlyItsOwnBackups) {
  TempDir dir;
  // Each of these names comes close to the backup pattern but misses it. Examples are a month of
  // 13, no milliseconds, an extra ".x", a trailing ".bak", an empty port, a capital R, a prefix,
  // or a leading underscore. The "dev/x" one lives in a subfolder.
  const std::vector<std::string> users = {
      "radio-001.dat", "radio-099.dat", "radio-2001.dat", "radio-.dat", "radio-a.dat",
      "radio-2001-01-01-000000.000-COM1.dat.bak", "radio-2001-01-01-000000.000-.dat",
      "radio-2001-13-01-000000.000-COM1.dat", "radio-2001-01-01-000000-COM1.dat",
      "radio-2001-01-01-000000.000-COM1.x.dat", "radio-2001-01-01-000000.000-dev/x.dat", "Radio-2001-01-01-000000.000-COM1.dat",
      "radio-2001-01-01-000000.000-_COM1.dat", "my radio-2001-01-01-000000.000-COM1.dat"};
  // Both match the pattern and carry the oldest stamps, so pruning takes them first.
  const std::vector<std::string> ours = {"radio-2001-01-01-000000.000-COM1.dat", "radio-2002-06-30-235959.999-dev_ttyUSB0.dat"};
  const RadioImage image = PatternImage(2);
  std::string error;
  for (const auto& name : users) {
    if (name.find('/') != std::string::npos) fs::create_directories((dir.path / name).parent_path());
    ASSERT_TRUE(SaveDatFile(dir.path / name, image, error)) << name << ": " << error;
  }
  for (const auto& name : ours) ASSERT_TRUE(SaveDatFile(dir.path / name, image, error)) << error;
  std::vector<fs::path> kept;
  // 2 old backups plus 4 new ones, keeping 3, removes the two old ones and kept[0], leaving
  // kept[1] to kept[3].
  for (int i = 0; i < 4; ++i) {
    kept.push_back(SaveBackup(dir.path, "COM2", image, image, error, 3));
    ASSERT_FALSE(kept.back().empty()) << error;
  }
  for (const auto& name : users) EXPECT_TRUE(fs::exists(dir.path / name)) << name;
  for (const auto& name : ours) EXPECT_FALSE(fs::exists(dir.path / name)) << name;
  EXPECT_FALSE(fs::exists(kept[0]));
  for (std::size_t i = 1; i < kept.size(); ++i) EXPECT_TRUE(fs::exists(kept[i])) << kept[i];

  // A document being written is never pruned, even an old backup opened and
  // written back from the backup folder itself.
  const fs::path document = dir.path / "radio-2000-01-01-000000.000-COM1.dat";
  ASSERT_TRUE(SaveDatFile(document, image, error)) << error;
  // The trailing argument names the document being written; it is left alone even though its name
  // and old stamp mark it as a backup.
  for (int i = 0; i < 4; ++i) ASSERT_FALSE(SaveBackup(dir.path, "COM2", image, image, error, 3, document).empty());
  EXPECT_TRUE(fs::exists(document));
}

// The pruner's pattern is the writer's: whatever BackupFileName writes is a
// backup name, and nothing else is.
TEST(SafeWrite, BackupNamesAreExactlyTheWritersNames) {
  const auto when = std::chrono::system_clock::now();
  // Ports with slashes, spaces, colons, nothing at all, or only underscores all yield names the
  // pruner accepts. The stamp starts at offset 6, just after "radio-".
  for (const char* port : {"COM3", "/dev/ttyUSB0", "/tmp/a b:c.d", "", "___"}) {
    std::string stamp;
    const std::string name = BackupFileName(when, port);
    EXPECT_TRUE(IsBackupFileName(name, &stamp)) << name;
    EXPECT_EQ(name.find(stamp), 6u) << name;
  }
  // "/" and "_" map to the same name part, so two different device paths can share one backup name
  // part.
  EXPECT_EQ(PortFilePart("/tmp/c/a_b"), PortFilePart("/tmp/c/a/b"));  // callers check for this
  // Rejected names include a month of 00, an hour of 24, no milliseconds, a dot in the port part
  // and a port starting with "_".
  for (const char* name : {"radio-001.dat", "radio-2001-01-01-000000.000-COM1.dat.bak",
                           "radio-2001-01-01-000000.000-.dat", "radio-2001-00-01-000000.000-COM1.dat",
                           "radio-2001-01-01-240000.000-COM1.dat", "radio-2001-01-01-000000-COM1.dat",
                           "radio-2001-01-01-000000.000-COM.1.dat", "radio-2001-01-01-000000.000-_x.dat"})
    EXPECT_FALSE(IsBackupFileName(name)) << name;
}

// An ID code list is a small regular file; anything else is refused at once.
TEST(Fleet, IdCodeListFiles) {
  TempDir dir;
  // Writes the text as raw bytes and returns the file's path.
  auto spit = [&](const char* name, const std::string& text) {
    std::ofstream(dir.path / name, std::ios::binary) << text;
    return dir.path / name;
  };
  ASSERT_EQ(::mkfifo((dir.path / "fifo").c_str(), 0600), 0);
  fs::create_directories(dir.path / "folder");
  const struct {
    fs::path file;
    std::size_t count;
    std::vector<std::string> codes;  // empty: refused
    const char* why;
  } cases[] = {
      {spit("ok", "\xEF\xBB\xBF" "1001\r\n\n\t\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97  \n1234567\n"), 2,
       {"1001", "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97"}, ""},
      {dir.path / "ok", 3, {}, "line 4: the ID code '1234567' is too long"},
      {spit("few", "1\n2\n"), 3, {}, "has 2 ID codes for 3 radios"},
      {spit("emoji", "\xF0\x9F\x98\x80\n"), 1, {}, "cannot store"},
      {spit("big", std::string(kIdCodeListMaxBytes + 1, '\n')), 1, {}, "larger than"},
      {"/dev/zero", 1, {}, "/dev/zero"},
      {dir.path / "fifo", 1, {}, "fifo"},
      {dir.path / "folder", 1, {}, "folder"},
      {dir.path / "missing", 1, {}, "missing"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> codes;
    std::string error;
    const bool ok = ReadIdCodeList(c.file, c.count, codes, error);
    // A case expects success exactly when its code list is not empty.
    EXPECT_EQ(ok, !c.codes.empty()) << c.file << ": " << error;
    if (ok) EXPECT_EQ(codes, c.codes) << c.file;
    else EXPECT_NE(error.find(c.why), std::string::npos) << c.file << ": " << error;
  }
  RadioImage image = NewRadioImage({0xFF, 0xFF, 0xFF});
  const RadioImage before = image;
  // A code that SetIdCode refuses leaves the image unchanged.
  EXPECT_FALSE(SetIdCode(image, "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97" "A"));
  EXPECT_EQ(image, before);
}

// The read-back names what differs by channel and field, radio first.
TEST(SafeWrite, ReadBackNamesTheFieldsThatDiffer) {
  RadioImage doc = NewRadioImage({0xFF, 0xFF, 0xFF});
  const std::uint8_t ch5[16] = {0x00, 0x25, 0x65, 0x14, 0x00, 0x25, 0x65, 0x14,
                                0xFF, 0xFF, 0xFF, 0xFF, 0xE7, 0xFF, 0xFF, 0xFF};
  // Channel 5's 16-byte row starts at offset 80. Its frequency reads 146.52500 in the message
  // below.
  std::copy(std::begin(ch5), std::end(ch5), doc.begin() + 80);
  SimOptions s;
  s.identity = SimIdentity::Value;
  s.fault = SimFault::DropWrite;  // the radio acknowledges the block but keeps its bytes
  s.faultAddress = 80;
  auto sim = StartSim(s);
  JobOptions o = Options();
  o.verify = true;
  // With verify on, the transfer itself succeeds, but the read-back differences make the job fail.
  const JobResult r = RunRadioJob(sim->DevicePath(), "COM1", doc, o, NoUi());
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.transfer.ok());
  ASSERT_FALSE(r.differences.empty());
  EXPECT_EQ(DescribeReadBack(r.differences[0], Language::English), "CH 5 Rx Frequency: radio (empty), document 146.52500");
  EXPECT_NE(JobMessage(r, o).find("CH 5 Rx Frequency: radio (empty), document 146.52500"), std::string::npos);
  o.language = Language::Chinese;
  // ReadBackDifferences is called directly on the document and the simulator's image to get the
  // Chinese text.
  EXPECT_EQ(DescribeReadBack(ReadBackDifferences(doc, sim->Image(), kLoginAdmin, Language::Chinese)[0], Language::Chinese),
            "信道 5 接收频率：电台 （空），文档 146.52500");

  // A User write leaves the password block out of the comparison.
  RadioImage radio = doc;
  // 0x1BD is 445, one of the password bytes SavePassword writes. An administrator comparison
  // reports it and a user comparison does not.
  radio[0x1BD] = 0x12;
  EXPECT_TRUE(ReadBackDifferences(doc, radio, kLoginUser, Language::English).empty());
  EXPECT_EQ(ReadBackDifferences(doc, radio, kLoginAdmin, Language::English).size(), 1u);
}

// Every radio has its own thread, handshake and result; one that fails
// stops none of the others; each gets its own ID code.
TEST(Fleet, OneRadioFailingStopsNoOther) {
  std::vector<std::unique_ptr<SimRadio>> sims;
  // The middle radio never answers; the other two work normally.
  for (SimFault fault : {SimFault::None, SimFault::Silent, SimFault::None}) {
    SimOptions s;
    s.identity = SimIdentity::Value;
    s.fault = fault;
    sims.push_back(StartSim(s));
  }
  const RadioImage doc = NewRadioImage({0xFF, 0xFF, 0xFF});
  const auto codes = ConsecutiveIdCodes(1001, 3);
  std::vector<FleetRadio> fleet;
  for (std::size_t i = 0; i < sims.size(); ++i) {
    FleetRadio radio{"COM" + std::to_string(i + 1), sims[i]->DevicePath(), doc};
    ASSERT_TRUE(SetIdCode(radio.image, codes[i]));
    fleet.push_back(radio);
  }
  JobOptions o = Options();
  // Stretched only fourfold, so the silent radio gives up sooner than with the default options.
  o.profile = Stretched(kTransferProfile, 4);
  std::atomic<int> asked{0};
  FleetCallbacks cb;
  // Called from the radios' threads with the failing radio's index, so the counter is atomic. Only
  // radio 1 should ask, and only once.
  cb.commError = [&](std::size_t radio) {
    EXPECT_EQ(radio, 1u);
    ++asked;
    return CommErrorChoice::Cancel;
  };
  const auto results = RunFleet(fleet, o, cb);
  ASSERT_EQ(results.size(), 3u);
  EXPECT_TRUE(results[0].ok());
  EXPECT_EQ(results[1].transfer.outcome, TransferOutcome::CommErrorCancelled);
  EXPECT_TRUE(results[2].ok());
  EXPECT_EQ(asked, 1);
  for (std::size_t i : {0u, 2u}) {
    EXPECT_EQ(ReadField(sims[i]->Image(), FieldId::IdCode).text, codes[i]);
    // The first 0x3B0 bytes match the shared document even though each radio received a different
    // ID code.
    EXPECT_TRUE(std::equal(doc.begin(), doc.begin() + 0x3B0, sims[i]->Image().begin()));
  }
  // A seven-digit code is refused, as it was in the ID code list.
  EXPECT_FALSE(SetIdCode(fleet[0].image, "1234567"));
}

TEST(Fleet, PortRanges) {
  EXPECT_EQ(ExpandPortRange("COM1-COM3"), (std::vector<std::string>{"COM1", "COM2", "COM3"}));
  EXPECT_EQ(ExpandPortRange("COM7"), (std::vector<std::string>{"COM7"}));
  // Descending ranges, COM0, COM15–COM17, an open end, a non-COM name and junk after the dash all
  // give an empty list.
  for (const char* bad : {"COM3-COM1", "COM0-COM2", "COM15-COM17", "COM1-", "ttyUSB0", "COM1-x3"})
    EXPECT_TRUE(ExpandPortRange(bad).empty()) << bad;
}

}  // namespace
}  // namespace vl614::link
