// Safe writes: a backup of the radio's memory before a write, kept as a
// dated .dat file, and the read-back check after it, reported field by
// field.
#pragma once
#include <chrono>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "messages/Language.h"
#include "link/TransferEngine.h"
#include "model/Band.h"
#include "model/Compare.h"
#include "model/RadioImage.h"

namespace vl614::link {

// $XDG_DATA_HOME/vl614/backups (~/.local/share/vl614/backups).
std::filesystem::path DefaultBackupFolder();

// A port as part of a file name: "COM3" -> "COM3", "/dev/ttyUSB0" ->
// "dev_ttyUSB0". Characters a file name cannot hold (and dots) become "_";
// leading ones are dropped; "port" when nothing is left. Different ports may
// give the same part ("/tmp/a_b", "/tmp/a/b"): callers that name one file
// per port check that.
std::string PortFilePart(const std::string& port);

// "radio-2026-12-12-183005.250-COM3.dat": date, time (to the millisecond)
// and port, so the names sort by time.
std::string BackupFileName(std::chrono::system_clock::time_point when, const std::string& port);
// True when `name` is exactly a name BackupFileName writes; `stamp` then
// gets its date and time part ("2026-12-12-183005.250"), which sorts by time,
// and `port` its port part ("COM3", "dev_ttyUSB0").
// Only such files are ever pruned from a backup folder.
bool IsBackupFileName(const std::string& name, std::string* stamp = nullptr, std::string* port = nullptr);

// How many backups a folder keeps.
inline constexpr std::size_t kBackupsKept = 100;

// Writes `image` (read from the radio; rows 62-63 from `document`) into
// `folder`, creating it, and keeps only the newest `keep` backups there:
// older files named by BackupFileName (by the time in the name) are
// removed; no other file is touched, nor `spare` (the document being
// written, when it is one of them). A name already taken is never replaced.
// Returns the file written; empty with `error` on failure.
std::filesystem::path SaveBackup(const std::filesystem::path& folder, const std::string& port,
                                 const RadioImage& radio, const RadioImage& document, std::string& error,
                                 std::size_t keep = kBackupsKept, const std::filesystem::path& spare = {},
                                 Language language = Language::English);

// What a read-back after a write found: the radio's rows 0-61 against the
// document's, the password block left out when the login did not write it.
// Each difference names the field; `first` is the radio's value, `second`
// the document's.
std::vector<FieldDifference> ReadBackDifferences(const RadioImage& document, const RadioImage& radio,
                                                 int loginType, Language language);
// "CH 5 Tx Frequency: radio 146.53000, document 146.52500".
std::string DescribeReadBack(const FieldDifference& d, Language language);

// One radio's job: a read, or a write with an optional backup read before
// it and an optional read-back after it. Each step is a complete exchange
// with its own handshake.
//
// The backup read also tells the radio's band: when the document's band
// edges differ from it, the write goes ahead only when forceBand is set or
// the bandMismatch callback agrees. Without a backup read there is no such
// check.
enum class JobStep { Backup, Transfer, Verify };

struct JobOptions {
  Direction direction = Direction::Write;
  int loginType = kLoginUser;
  PasswordBytes loginPassword{0xFF, 0xFF, 0xFF};
  TimeoutProfile profile = kTransferProfile;
  bool backup = false;                   // writes only
  std::filesystem::path backupFolder;    // empty: DefaultBackupFolder()
  std::filesystem::path documentFile;    // the file being written, never pruned as a backup
  bool verify = false;                   // writes only
  bool forceBand = false;                // write whatever band the radio is for
  Language language = Language::English;                  // language of the differences
};

struct JobCallbacks {
  // Step and row position 1..62 (called on the job's thread).
  std::function<void(JobStep step, int position)> progress;
  // True once the user cancelled (checked after every row).
  std::function<bool()> cancelled;
  // The Retry/Cancel question when the radio does not answer.
  std::function<CommErrorChoice()> commError;
  // The backup read found the radio's band edges different from the
  // document's: true writes anyway. Empty: the write is refused.
  std::function<bool(const BandState& document, const BandState& radio)> bandMismatch;
};

struct JobResult {
  JobStep step = JobStep::Transfer;      // the step that ended the job
  TransferResult transfer;               // that step's outcome
  int blocksWritten = 0;                 // a write: the blocks the write step sent
  std::filesystem::path backupFile;      // the backup kept before the write
  std::string backupError;               // the backup could not be saved
  std::vector<FieldDifference> differences;  // the read-back's findings
  RadioImage received{};                 // a read: the image (rows 62-63 of the given one)
  bool bandMismatch = false;             // stopped: the bands differ and nobody agreed to write
  BandState radioBand;                   // the radio's band, when a backup was read
  BandState documentBand;                // the document's band, when a backup was read
  bool ok() const { return transfer.ok() && backupError.empty() && differences.empty() && !bandMismatch; }
};

// Runs the job on `device`; `port` names it in the backup's file name. A
// failed backup stops the job before anything is written.
JobResult RunRadioJob(const std::string& device, const std::string& port, const RadioImage& image,
                      const JobOptions& options, const JobCallbacks& callbacks);

// The write itself stopped after the radio had taken some of the image and
// before it had taken all of it (cancelled or broken): the radio now holds
// part of the document and part of what it held before.
bool LeftPartialImage(const JobResult& result, const JobOptions& options);

// The message for a job that did not succeed ("" when it did), one line
// per finding. A write cancelled part-way says what the radio holds now.
std::string JobMessage(const JobResult& result, const JobOptions& options);

}  // namespace vl614::link
