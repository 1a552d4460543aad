// Safe writes: a backup of the radio's memory before a write, kept as a
// dated .dat file, and the read-back check after it, reported field by
// field.
#pragma once
#include <chrono>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "link/TransferEngine.h"
#include "model/Compare.h"
#include "model/RadioImage.h"

namespace vl614::link {

// $XDG_DATA_HOME/vl614/backups (~/.local/share/vl614/backups).
std::filesystem::path DefaultBackupFolder();

// "radio-2026-12-12-183005.250-COM3.dat": date, time (to the millisecond)
// and port, so the names sort by time; characters a file name cannot hold
// are replaced.
std::string BackupFileName(std::chrono::system_clock::time_point when, const std::string& port);

// Writes `image` (read from the radio; rows 62-63 from `document`) into
// `folder`, creating it, and keeps only the newest `keep` backups there.
// Returns the file written; empty with `error` on failure.
std::filesystem::path SaveBackup(const std::filesystem::path& folder, const std::string& port,
                                 const RadioImage& radio, const RadioImage& document, std::string& error,
                                 std::size_t keep = 100);

// What a read-back after a write found: the radio's rows 0-61 against the
// document's, the password block left out when the login did not write it.
// Each difference names the field; `first` is the radio's value, `second`
// the document's.
std::vector<FieldDifference> ReadBackDifferences(const RadioImage& document, const RadioImage& radio,
                                                 int loginType, bool chinese);
// "CH 5 Tx Frequency: radio 146.53000, document 146.52500".
std::string DescribeReadBack(const FieldDifference& d, bool chinese);

// One radio's job: a read, or a write with an optional backup read before
// it and an optional read-back after it. Each step is a complete exchange
// with its own handshake.
enum class JobStep { Backup, Transfer, Verify };

struct JobOptions {
  Direction direction = Direction::Write;
  int loginType = kLoginUser;
  PasswordBytes loginPassword{0xFF, 0xFF, 0xFF};
  TimeoutProfile profile = kTransferProfile;
  bool backup = false;                   // writes only
  std::filesystem::path backupFolder;    // empty: DefaultBackupFolder()
  bool verify = false;                   // writes only
  bool chinese = false;                  // language of the differences
};

struct JobCallbacks {
  // Step and row position 1..62 (called on the job's thread).
  std::function<void(JobStep step, int position)> progress;
  // True once the user cancelled (checked after every row).
  std::function<bool()> cancelled;
  // The Retry/Cancel question when the radio does not answer.
  std::function<CommErrorChoice()> commError;
};

struct JobResult {
  JobStep step = JobStep::Transfer;      // the step that ended the job
  TransferResult transfer;               // that step's outcome
  std::filesystem::path backupFile;      // the backup kept before the write
  std::string backupError;               // the backup could not be saved
  std::vector<FieldDifference> differences;  // the read-back's findings
  RadioImage received{};                 // a read: the image (rows 62-63 of the given one)
  bool ok() const { return transfer.ok() && backupError.empty() && differences.empty(); }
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
