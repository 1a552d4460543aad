#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vl614 {

namespace {
std::string Reason(int err) { return std::strerror(err); }
}  // namespace

bool AtomicWriteFile(const std::filesystem::path& path, const void* data, std::size_t size,
                     std::string& error) {
  namespace fs = std::filesystem;
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    error = "'" + path.string() + "' is a folder";
    return false;
  }
  std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back('\0');
  int fd = ::mkstemp(name.data());
  if (fd < 0) {
    error = "cannot write in '" + dir.string() + "': " + Reason(errno);
    return false;
  }
  // Keep the permissions of the file being replaced, else the usual 0666 & ~umask.
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  const auto* p = static_cast<const char*>(data);
  std::size_t left = size;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot write '" + path.string() + "': " + Reason(errno);
      ::close(fd);
      ::unlink(name.data());
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    error = "cannot write '" + path.string() + "': " + Reason(errno);
    ::unlink(name.data());
    return false;
  }
  if (::rename(name.data(), path.c_str()) != 0) {
    error = "cannot replace '" + path.string() + "': " + Reason(errno);
    ::unlink(name.data());
    return false;
  }
  return true;
}

bool ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes,
                  std::vector<std::uint8_t>& out, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    if (err == ENOENT)
      error = "'" + path.string() + "' does not exist";
    else
      error = "cannot open '" + path.string() + "': " + Reason(err);
    return false;
  }
  struct stat st{};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    error = "'" + path.string() + "' is a folder, not a file";
    return false;
  }
  out.assign(maxBytes, 0);
  std::size_t got = 0;
  while (got < maxBytes) {
    ssize_t n = ::read(fd, out.data() + got, maxBytes - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      error = "cannot read '" + path.string() + "': " + Reason(err);
      return false;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.resize(got);
  return true;
}

}  // namespace vl614
