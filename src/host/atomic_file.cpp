#include "host/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace host {

namespace {

// Opens a new temporary file beside `path`: ".NAME.tmp-PID-N" in its folder. The mode
// 0666 is narrowed by the umask, as for any file the program creates.
int OpenTemporary(const std::string& path, std::string& tempPath) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path target(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(1, '.');
    name.append(target.filename().string());
    name.append(".tmp-");
    name.append(std::to_string(::getpid()));
    name.push_back('-');
    name.append(std::to_string(counter++));
    tempPath = (target.parent_path() / name).string();
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Where a write to `path` lands: a symbolic link is followed to what it names (through
// at most 40 links, as the system allows), so that the link stays and its target is
// replaced. Empty, with `reason` set, when that is not a regular file or a new name:
// renaming over a device or a FIFO would put a plain file in its place.
std::string WriteTarget(const std::string& path, std::string& reason) {
  std::filesystem::path target(path);
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
      if (errno == ENOENT) return target.string();  // a new file
      reason = std::strerror(errno);
      return {};
    }
    if (S_ISREG(info.st_mode)) return target.string();
    if (S_ISDIR(info.st_mode)) {
      reason = std::strerror(EISDIR);
      return {};
    }
    if (!S_ISLNK(info.st_mode)) {
      reason = "not a regular file";
      return {};
    }
    if (links == 40) {
      reason = std::strerror(ELOOP);
      return {};
    }
    std::error_code code;
    const std::filesystem::path link = std::filesystem::read_symlink(target, code);
    if (code) {
      reason = code.message();
      return {};
    }
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::function<bool(std::FILE*)>& write, std::string& error) {
  auto fail = [&](int code) {
    error = "cannot write " + path + ": " + std::strerror(code);
    return false;
  };
  std::string reason;
  const std::string target = WriteTarget(path, reason);
  if (target.empty()) {
    error = "cannot write " + path + ": " + reason;
    return false;
  }
  std::string temp;
  const int fd = OpenTemporary(target, temp);
  if (fd < 0) return fail(errno);
  std::FILE* out = ::fdopen(fd, "wb");
  if (out == nullptr) {
    const int code = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    return fail(code);
  }
  errno = 0;
  bool ok = write(out);
  int code = errno;
  if (std::fflush(out) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (std::fclose(out) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return fail(code != 0 ? code : EIO);
  }
  return true;
}

}  // namespace host
