#include "platform/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "messages/Messages.h"

namespace vl614 {

namespace fs = std::filesystem;

namespace {

constexpr const char* kTmpTag = ".vl614-tmp-";
constexpr int kMaxLinkHops = 40;

std::string QuotedPath(const fs::path& p, Language language) { return Quoted(p.string(), language); }

// A message naming the file `p`.
std::string Say(MessageId id, const fs::path& p, Language language) {
  return Format(id, language, {QuotedPath(p, language)});
}

// A message naming the file `p` and the reason for the errno value `err`.
std::string Say(MessageId id, const fs::path& p, int err, Language language) {
  return Format(id, language, {QuotedPath(p, language), ErrnoText(err, language)});
}

// Writes all of `size` bytes at offset `at` (or at the current position when
// `at` is negative).
bool WriteAll(int fd, const char* p, std::size_t size, off_t at) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = at < 0 ? ::write(fd, p + done, size - done)
                       : ::pwrite(fd, p + done, size - done, at + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// True when the file may be written by us. The owner's write bits decide for
// root as well: a read-only file stays read-only whoever saves.
bool MayWrite(const fs::path& p, const struct stat& st, int& err) {
  if ((st.st_mode & 0222) == 0) {
    err = EACCES;
    return false;
  }
  if (::access(p.c_str(), W_OK) != 0) {
    err = errno;
    return false;
  }
  return true;
}

// Describes why an existing target cannot be replaced; "" when it can.
std::string TargetProblem(const fs::path& target, const struct stat& st, Language language) {
  if (S_ISDIR(st.st_mode)) return Say(MessageId::FileIsFolder, target, language);
  if (!S_ISREG(st.st_mode))
    return Say(MessageId::FileNotReplaceable, target, language);
  int err = 0;
  if (!MayWrite(target, st, err)) {
    if (err == EROFS)
      return Say(MessageId::FileOnReadOnlySystem, target, language);
    if ((st.st_mode & 0222) == 0)
      return Say(MessageId::FileReadOnly, target, language);
    return Say(MessageId::FileCannotWrite, target, err, language);
  }
  return "";
}

// Removes temporaries left in `dir` by writers that no longer run (a save
// killed half-way). Only regular files of ours with the temporary name
// pattern and the process id of a process that is gone are touched.
void RemoveStaleTemporaries(const fs::path& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  const pid_t self = ::getpid();
  while (dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name.size() < 2 || name[0] != '.') continue;
    const std::size_t tag = name.rfind(kTmpTag);
    if (tag == std::string::npos) continue;
    // <tag><pid>-XXXXXX
    std::size_t i = tag + std::strlen(kTmpTag);
    std::size_t digits = 0;
    long pid = 0;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && digits < 10) {
      pid = pid * 10 + (name[i] - '0');
      ++i;
      ++digits;
    }
    if (digits == 0 || i + 7 != name.size() || name[i] != '-') continue;
    if (pid <= 0 || pid == self) continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still running (or not ours to ask)
    struct stat st {};
    const fs::path p = dir / name;
    if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    ::unlink(p.c_str());
  }
  ::closedir(d);
}

void SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Rewrites an existing regular file in place: new content from the start,
// then cut to its length. Owner, group, mode and links stay as they are.
bool RewriteInPlace(const fs::path& target, const struct stat& expected, const char* data, std::size_t size,
                    std::string& error, Language language) {
  int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    error = Say(MessageId::FileCannotWrite, target, err, language);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_ino != expected.st_ino ||
      st.st_dev != expected.st_dev) {
    ::close(fd);
    error = Say(MessageId::FileChangedWhileSaving, target, language);
    return false;
  }
  bool ok = WriteAll(fd, data, size, 0) && ::ftruncate(fd, static_cast<off_t>(size)) == 0 && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok)
    error = Say(MessageId::FileCannotWrite, target, err, language);
  return ok;
}

std::string FolderProblem(const fs::path& dir, int err, Language language) {
  if (err == ENOENT)
    return Say(MessageId::FolderMissing, dir, language);
  if (err == ENOTDIR)
    return Say(MessageId::NotAFolder, dir, language);
  return Say(MessageId::FolderCannotWrite, dir, err, language);
}

}  // namespace

std::string ErrnoText(int err, Language language) {
  // The common reasons in the catalogue (the English ones as the C library
  // words them); any other as the C library words it.
  static constexpr std::pair<int, MessageId> kReasons[] = {
      {EACCES, MessageId::ReasonPermission},      {EPERM, MessageId::ReasonNotPermitted},
      {ENOENT, MessageId::ReasonMissing},         {ENOSPC, MessageId::ReasonDiskFull},
      {EDQUOT, MessageId::ReasonQuota},           {EROFS, MessageId::ReasonReadOnlySystem},
      {EIO, MessageId::ReasonIo},                 {ENOTDIR, MessageId::ReasonNotFolderInPath},
      {EISDIR, MessageId::ReasonIsFolder},        {ELOOP, MessageId::ReasonLinkLoop},
      {ENAMETOOLONG, MessageId::ReasonNameTooLong}, {EBUSY, MessageId::ReasonBusy}};
  for (const auto& [code, id] : kReasons)
    if (code == err) return std::string(Text(id, language));
  std::string text = std::strerror(err);
  if (!text.empty() && text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) &&
      std::islower(static_cast<unsigned char>(text[1])))
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

std::string TemporaryPrefix(const std::string& name) {
  // Keep the temporary name within the usual 255-byte limit.
  return "." + name.substr(0, 120) + kTmpTag;
}

bool ResolveLinks(const fs::path& path, fs::path& target, int& err) {
  target = path;
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n = ::readlink(target.c_str(), buf.data(), buf.size());
    if (n < 0) {
      err = errno;
      return false;
    }
    if (static_cast<std::size_t>(n) >= buf.size()) {  // grew meanwhile: try again bigger
      err = ENAMETOOLONG;
      return false;
    }
    fs::path next(std::string(buf.data(), static_cast<std::size_t>(n)));
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  err = ELOOP;
  return false;
}

bool SameFile(const fs::path& a, const fs::path& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

bool CheckNotInput(const fs::path& output, const std::vector<fs::path>& inputs, std::string& error, Language language) {
  for (const auto& in : inputs) {
    if (!SameFile(output, in)) continue;
    error = Format(MessageId::FileIsInput, language, {QuotedPath(output, language), in.string()});
    return false;
  }
  return true;
}

bool CheckWritable(const fs::path& path, std::string& error, Language language) {
  fs::path target;
  int err = 0;
  if (!ResolveLinks(path, target, err)) {
    error = Say(MessageId::FileCannotWrite, path, err, language);
    return false;
  }
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    error = TargetProblem(target, st, language);
    return error.empty();
  }
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";
  struct stat ds {};
  if (::stat(dir.c_str(), &ds) != 0) {
    error = FolderProblem(dir, errno, language);
    return false;
  }
  if (!S_ISDIR(ds.st_mode)) {
    error = FolderProblem(dir, ENOTDIR, language);
    return false;
  }
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    error = FolderProblem(dir, errno, language);
    return false;
  }
  return true;
}

bool AtomicWriteFile(const fs::path& path, const void* data, std::size_t size, std::string& error,
                     Language language) {
  const auto* bytes = static_cast<const char*>(data);
  fs::path target;
  int err = 0;
  if (!ResolveLinks(path, target, err)) {
    error = Say(MessageId::FileCannotWrite, path, err, language);
    return false;
  }
  fs::path dir = target.parent_path();
  if (dir.empty()) dir = ".";

  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists) {
    error = TargetProblem(target, st, language);
    if (!error.empty()) return false;
  }
  RemoveStaleTemporaries(dir);

  const std::string prefix = TemporaryPrefix(target.filename().string()) + std::to_string(::getpid()) + "-";
  std::string tmpl = (dir / (prefix + "XXXXXX")).string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) {
    err = errno;
    // The folder takes no new file; the file itself may still be rewritten.
    if (exists) return RewriteInPlace(target, st, bytes, size, error, language);
    error = FolderProblem(dir, err, language);
    return false;
  }
  auto fail = [&](int e) {
    ::close(fd);
    ::unlink(name.data());
    error = Say(MessageId::FileCannotWrite, target, e, language);
    return false;
  };
  if (exists) {
    // The replacement keeps the owner, group and mode of the file it replaces;
    // when the owner or group cannot be given to it, the file is rewritten in
    // place, which keeps them.
    struct stat mine {};
    if (::fstat(fd, &mine) != 0) return fail(errno);
    if ((mine.st_uid != st.st_uid || mine.st_gid != st.st_gid) && ::fchown(fd, st.st_uid, st.st_gid) != 0) {
      ::close(fd);
      ::unlink(name.data());
      return RewriteInPlace(target, st, bytes, size, error, language);
    }
    if (::fchmod(fd, st.st_mode & 07777) != 0) return fail(errno);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) return fail(errno);
  }
  if (!WriteAll(fd, bytes, size, -1)) return fail(errno);
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    err = errno;
    ::unlink(name.data());
    error = Say(MessageId::FileCannotWrite, target, err, language);
    return false;
  }
  if (::rename(name.data(), target.c_str()) != 0) {
    err = errno;
    ::unlink(name.data());
    error = Say(MessageId::FileCannotReplace, target, err, language);
    return false;
  }
  SyncFolder(dir);
  return true;
}

int OpenRegularForReading(const fs::path& path) {
  // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int err = errno;
    ::close(fd);
    errno = err;
    return -1;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

namespace {

// Opens `path` for reading as ReadFileHead and ReadWholeFile do; -1 with
// `error` set when it cannot be.
int OpenForReading(const fs::path& path, std::string& error, Language language) {
  int fd = OpenRegularForReading(path);
  if (fd >= 0) return fd;
  int err = errno;
  if (err == ENOENT)
    error = Say(MessageId::FileMissing, path, language);
  else if (err == EISDIR)
    error = Say(MessageId::FileIsFolderNotFile, path, language);
  else if (err == EINVAL)
    error = Say(MessageId::FileNotRegular, path, language);
  else
    error = Say(MessageId::FileCannotOpen, path, err, language);
  return -1;
}

// Reads at most `maxBytes` bytes from `fd` into `out` and closes it. The
// buffer grows with what arrives: a large limit must not cost a buffer of
// that size for a small file.
template <typename Buffer>
bool ReadUpTo(int fd, const fs::path& path, std::size_t maxBytes, Buffer& out, std::string& error, Language language) {
  out.clear();
  std::size_t got = 0;
  while (got < maxBytes) {
    const std::size_t chunk = std::min<std::size_t>(maxBytes - got, 64 * 1024);
    out.resize(got + chunk);
    ssize_t n = ::read(fd, out.data() + got, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      out.clear();
      error = Say(MessageId::FileCannotRead, path, err, language);
      return false;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.resize(got);
  return true;
}

std::string SizeText(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

bool ReadFileHead(const fs::path& path, std::size_t maxBytes, std::vector<std::uint8_t>& out,
                  std::string& error, Language language) {
  const int fd = OpenForReading(path, error, language);
  return fd >= 0 && ReadUpTo(fd, path, maxBytes, out, error, language);
}

bool ReadWholeFile(const fs::path& path, std::size_t maxBytes, std::string& out, std::string& error,
                   Language language) {
  out.clear();
  const int fd = OpenForReading(path, error, language);
  if (fd < 0) return false;
  auto tooLarge = [&] {
    error = Format(MessageId::FileTooLarge, language, {QuotedPath(path, language), SizeText(maxBytes)});
    return false;
  };
  // The size first: a huge (or sparse) file is refused before a byte of it
  // is read. One byte past the limit is read in case the file grows meanwhile.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return tooLarge();
  }
  if (!ReadUpTo(fd, path, maxBytes + 1, out, error, language)) return false;
  if (out.size() > maxBytes) {
    out.clear();
    out.shrink_to_fit();
    return tooLarge();
  }
  return true;
}

}  // namespace vl614
