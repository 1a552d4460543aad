/*
 * Runs a radio job with safety steps around the transfer. Before a write it reads the radio for a
 * backup and stops if the band edges disagree, unless forced or confirmed. It then saves a
 * time-stamped backup file and prunes older ones, writes, and can read the radio back to list
 * differing fields. BackupFileName builds backup names in a fixed pattern and IsBackupFileName
 * parses it, so pruning only touches files made that way. JobMessage turns a JobResult into the
 * text to show, chosen by the step at which the job stopped.
 */
#include "link/SafeWrite.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string_view>

#include "link/TransferEngine.h"
#include "messages/Messages.h"
#include "model/MemoryMap.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramDir.h"

namespace vl614::link {

namespace fs = std::filesystem;

fs::path DefaultBackupFolder() { return UserDataDir() / "backups"; }

std::string PortFilePart(const std::string& port) {
  std::string part;
  // For example, "/dev/ttyUSB0" becomes "dev_ttyUSB0" and "\\.\COM12" becomes "COM12" once the
  // leading underscores are dropped.
  for (char c : port) part += (c == '/' || c == '\\' || c == ':' || c == ' ' || c == '.') ? '_' : c;
  while (!part.empty() && part.front() == '_') part.erase(part.begin());
  // A name made only of separators becomes "port".
  return part.empty() ? "port" : part;
}

namespace {

constexpr std::string_view kBackupPrefix = "radio-";
constexpr std::string_view kBackupSuffix = ".dat";
// The date and time part: '9' stands for a digit.
constexpr std::string_view kStampLayout = "9999-99-99-999999.999";

int Digits(const std::string& s, std::size_t at, std::size_t count) {
  // The caller has already checked these positions against kStampLayout, so stoi sees only digits.
  return std::stoi(s.substr(at, count));
}

}  // namespace

std::string BackupFileName(std::chrono::system_clock::time_point when, const std::string& port) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&t, &local);
  char date[32], stamp[48];
  std::strftime(date, sizeof date, "%Y-%m-%d-%H%M%S", &local);
  // Milliseconds within the second, padded to three digits: 12.345 s past a second gives ".345".
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
  std::snprintf(stamp, sizeof stamp, "%s.%03d", date, static_cast<int>(ms));
  // The name is the prefix, the stamp in kStampLayout's shape, '-', the port part and ".dat".
  return std::string(kBackupPrefix) + stamp + "-" + PortFilePart(port) + std::string(kBackupSuffix);
}

bool IsBackupFileName(const std::string& name, std::string* stamp, std::string* portPart) {
  // The fixed parts total 6 + 21 + 1 + 4 = 32 characters, so a longer name leaves at least one
  // character for the port part.
  const std::size_t fixed = kBackupPrefix.size() + kStampLayout.size() + 1 + kBackupSuffix.size();
  if (name.size() <= fixed || name.compare(0, kBackupPrefix.size(), kBackupPrefix) != 0 ||
      name.compare(name.size() - kBackupSuffix.size(), kBackupSuffix.size(), kBackupSuffix) != 0)
    return false;
  const std::string when = name.substr(kBackupPrefix.size(), kStampLayout.size());
  for (std::size_t i = 0; i < kStampLayout.size(); ++i) {
    const bool digit = when[i] >= '0' && when[i] <= '9';
    // '9' positions must be digits; every other position must match the layout literally ('-' or
    // '.').
    if (kStampLayout[i] == '9' ? !digit : when[i] != kStampLayout[i]) return false;
  }
  // Month, day, hour, minute and second sit at offsets 5, 8, 11, 13 and 15 of
  // "YYYY-MM-DD-HHMMSS.mmm"; seconds may reach 60, and the day is not checked against the month.
  const int month = Digits(when, 5, 2), day = Digits(when, 8, 2);
  if (month < 1 || month > 12 || day < 1 || day > 31 || Digits(when, 11, 2) > 23 || Digits(when, 13, 2) > 59 ||
      Digits(when, 15, 2) > 60)
    return false;
  const std::size_t dash = kBackupPrefix.size() + kStampLayout.size();
  if (name[dash] != '-') return false;
  const std::string port = name.substr(dash + 1, name.size() - dash - 1 - kBackupSuffix.size());
  // The port part must already be in PortFilePart's form, with no separators and no leading '_'.
  if (PortFilePart(port) != port) return false;
  if (stamp) *stamp = when;
  if (portPart) *portPart = port;
  return true;
}

fs::path SaveBackup(const fs::path& folder, const std::string& port, const RadioImage& radio,
                    const RadioImage& document, std::string& error, std::size_t keep, const fs::path& spare,
                    Language language) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    error = Format(MessageId::FolderCannotWrite, language, {Quoted(folder.string(), language), ErrnoText(ec.value(), language)});
    return {};
  }
  RadioImage image = radio;
  // Bytes up to kRadioBytes come from the radio's read, and the rest from the document.
  std::copy(document.begin() + kRadioBytes, document.end(), image.begin() + kRadioBytes);
  // Radios written at once save their backups at once, and two ports may
  // give the same name part: one at a time, so that no backup replaces
  // another. A name already there moves on by a millisecond.
  static std::mutex naming;
  // The static mutex serialises naming and saving across every thread calling this.
  const std::lock_guard<std::mutex> lock(naming);
  auto when = std::chrono::system_clock::now();
  fs::path file = folder / BackupFileName(when, port);
  struct stat st {};
  int moves = 0;
  // lstat counts any entry, even a dangling link, as taken; each move tries a name 1 ms later.
  for (; ::lstat(file.c_str(), &st) == 0 && moves < 1000; ++moves) {
    when += std::chrono::milliseconds(1);
    file = folder / BackupFileName(when, port);
  }
  // After 1000 taken names, the save gives up and reports EEXIST.
  if (moves == 1000) {
    error = Format(MessageId::FileCannotWrite, language, {Quoted(file.string(), language), ErrnoText(EEXIST, language)});
    return {};
  }
  if (!SaveDatFile(file, image, error, language)) return {};
  // The newest `keep` backups stay, by the time in their names. Only files
  // this program named are candidates: a user's "radio-001.dat" is not one.
  std::vector<std::pair<std::string, fs::path>> backups;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string stamp;
    // Only regular, non-link files with a valid backup name are kept, with their stamp as the sort
    // key.
    if (IsBackupFileName(entry.path().filename().string(), &stamp) && entry.is_regular_file(ec) &&
        !entry.is_symlink(ec))
      backups.emplace_back(stamp, entry.path());
  }
  if (backups.size() > keep) {
    // Stamps have fixed width and are all digits, so string order is time order; equal stamps fall
    // back to path order.
    std::sort(backups.begin(), backups.end());  // oldest first
    // Everything but the newest `keep` is removed, except the file just written and `spare`;
    // removal errors are ignored.
    for (std::size_t i = 0; i + keep < backups.size(); ++i) {
      const fs::path& old = backups[i].second;
      if (old != file && (spare.empty() || !SameFile(old, spare))) fs::remove(old, ec);
    }
  }
  return file;
}

std::vector<FieldDifference> ReadBackDifferences(const RadioImage& document, const RadioImage& radio,
                                                 int loginType, Language language) {
  RadioImage back = radio;
  // What the write did not send cannot differ.
  for (std::size_t block = 0; block < kRadioBytes; block += kBlockSize)
    if (!LoginWritesBlock(loginType, block))
      std::copy_n(document.begin() + static_cast<std::ptrdiff_t>(block), kBlockSize,
                  back.begin() + static_cast<std::ptrdiff_t>(block));
  return CompareImages(back, document, language, kRadioRows);
}

std::string DescribeReadBack(const FieldDifference& d, Language language) {
  const std::string empty = Format(MessageId::Empty, language);
  return Format(MessageId::ReadBackLine, language,
                {d.label, d.first.empty() ? empty : d.first, d.second.empty() ? empty : d.second});
}

JobResult RunRadioJob(const std::string& device, const std::string& port, const RadioImage& image,
                      const JobOptions& o, const JobCallbacks& cb) {
  JobResult r;
  // Each call records its step in r before transferring, so a failure is reported against the step
  // that made it.
  auto run = [&](JobStep step, Direction direction, RadioImage& target) {
    TransferCallbacks t;
    t.progress = [&cb, step](int position) {
      if (cb.progress) cb.progress(step, position);
    };
    // The transfer's pump reports true once the caller says the job is cancelled.
    t.pump = [&cb] { return cb.cancelled && cb.cancelled(); };
    t.commError = cb.commError;
    r.step = step;
    r.transfer = RunTransfer(device, direction, target, o.loginType, o.loginPassword, t, o.profile);
    return r.transfer.ok();
  };
  const bool write = o.direction == Direction::Write;
  if (write && o.backup) {
    RadioImage backup = image;
    // A failed backup read stops the job before anything is written.
    if (!run(JobStep::Backup, Direction::Read, backup)) return r;
    r.radioBand = DecodeBandEdges(backup);
    r.documentBand = DecodeBandEdges(image);
    // A mismatch proceeds only when forceBand is set or the bandMismatch callback approves.
    if (!r.documentBand.SameEdges(r.radioBand) && !o.forceBand &&
        !(cb.bandMismatch && cb.bandMismatch(r.documentBand, r.radioBand))) {
      r.bandMismatch = true;  // the radio is left as it was: no backup needed
      return r;
    }
    // The open document file is passed as `spare`, so pruning never removes it even if it has a
    // backup's name.
    r.backupFile = SaveBackup(o.backupFolder.empty() ? DefaultBackupFolder() : o.backupFolder, port, backup, image,
                              r.backupError, kBackupsKept, o.documentFile, o.language);
    if (r.backupFile.empty()) return r;  // nothing is written without its backup
  }
  RadioImage target = image;
  const bool transferred = run(JobStep::Transfer, o.direction, target);
  // Recorded even on failure, so the caller knows how many blocks reached the radio.
  if (write) r.blocksWritten = r.transfer.blocksDone;
  if (!transferred) return r;
  if (!write) {
    r.received = target;
    return r;
  }
  if (o.verify) {
    RadioImage back = image;
    if (!run(JobStep::Verify, Direction::Read, back)) return r;
    r.differences = ReadBackDifferences(image, back, o.loginType, o.language);
  }
  return r;
}

bool LeftPartialImage(const JobResult& r, const JobOptions& o) {
  // Only a failure in the transfer step can leave a partial image; backup and verify failures
  // cannot.
  return r.step == JobStep::Transfer && LeftPartialImage(r.transfer, o.direction);
}

std::string JobMessage(const JobResult& r, const JobOptions& o) {
  if (r.ok()) return "";
  const Language language = o.language;
  if (r.bandMismatch)
    return Format(MessageId::JobBandMismatch, language,
                  {FormatBandEntry(r.radioBand.lowMHz, r.radioBand.highMHz),
                   FormatBandEntry(r.documentBand.lowMHz, r.documentBand.highMHz)});
  if (!r.backupError.empty()) return Format(MessageId::JobBackupNotSaved, language, {r.backupError});
  if (!r.transfer.ok()) {
    // Backup and verify are reads, so their failures are worded as read failures.
    const Direction shown = r.step == JobStep::Transfer ? o.direction : Direction::Read;
    std::string text = TransferMessage(r.transfer, shown, o.language);
    if (text.empty()) text = Format(MessageId::JobCancelled, language);  // before the radio took anything
    if (r.step == JobStep::Backup)
      text = Format(MessageId::JobBackupReadFailed, language, {text});
    else if (r.step == JobStep::Verify)
      text = Format(MessageId::JobReadBackFailed, language, {text});
    return text;
  }
  // In this remaining case, each differing field follows the heading on its own line.
  std::string text = Format(MessageId::JobReadBackDiffers, language);
  for (const auto& d : r.differences) text += "\n" + DescribeReadBack(d, o.language);
  return text;
}

}  // namespace vl614::link
