#include "host/progress_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "host/atomic_file.h"
#include "progress/log.h"
#include "text/table.h"

namespace host {

namespace {

constexpr char kLogName[] = "progress.log";
constexpr char kLockName[] = "progress.lock";

bool WriteAll(int fd, std::string_view bytes, std::size_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The whole file; false on a read error (errno says which).
bool ReadAll(int fd, std::string& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  if (!S_ISREG(info.st_mode)) {
    errno = EINVAL;
    return false;
  }
  bytes.clear();
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  for (;;) {
    if (done == bytes.size()) bytes.resize(bytes.size() + 4096);  // it may have grown
    const ssize_t n = ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  bytes.resize(done);
  return true;
}

// Makes a new entry in a folder durable: the folder's own list is synced.
void SyncDir(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// A file given on the command line, whole; false with `error` set.
bool ReadFile(const std::string& path, std::string& bytes, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = Reason("cannot read", path);
    return false;
  }
  struct stat info {};
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  if (!regular) errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
  const bool ok = regular && ReadAll(fd, bytes);
  if (!ok) error = regular ? Reason("cannot read", path) : "cannot read " + path + ": not a regular file";
  ::close(fd);
  return ok;
}

// mkdir -p, each new folder private to the user (0700, as the XDG base directories are
// made); false with errno set.
bool MakeDirs(const std::string& dir) {
  std::string path;
  std::size_t at = 0;
  while (at != std::string::npos) {
    at = dir.find('/', at + 1);
    path = dir.substr(0, at);
    if (path.empty() || ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) continue;
    return false;
  }
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

progress::log::Parsed UnreadableLog() {
  progress::log::Parsed p;
  p.status = progress::log::Parsed::Status::Unreadable;
  return p;
}

}  // namespace

std::string DefaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return (std::filesystem::path(xdg) / "tallymora").string();
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return (std::filesystem::path(home) / ".local/share/tallymora").string();
  return {};
}

ProgressFile::ProgressFile(std::string dir)
    : dir_(std::move(dir)), path_((std::filesystem::path(dir_) / kLogName).string()) {}

void ProgressFile::Fail(std::string reason) {
  error_ = std::move(reason);
  std::fprintf(stderr, "tallymora: progress: %s\n", error_.c_str());
}

ProgressFile::~ProgressFile() {
  if (fd_ >= 0) ::close(fd_);
  if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

std::optional<std::string> ProgressFile::TakeNotice() {
  std::optional<std::string> n = std::move(notice_);
  notice_.reset();
  return n;
}

std::optional<std::string> ProgressFile::MoveAside(const char* suffix) {
  for (int n = 1; n < 1000; ++n) {
    std::string aside = path_ + "." + suffix;
    if (n > 1) {
      aside.push_back('-');
      aside.append(std::to_string(n));
    }
    // Never over an older file moved aside: RENAME_NOREPLACE, or where the file system
    // lacks it, a new link (which fails on an existing name) and the old name's removal.
    if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    if (::link(path_.c_str(), aside.c_str()) == 0) {
      if (::unlink(path_.c_str()) == 0) return aside;
      break;
    }
    if (errno != EEXIST) break;
  }
  Fail(Reason("cannot move aside", path_));
  return std::nullopt;
}

bool ProgressFile::OpenLog(std::string& bytes) {
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ >= 0 && ReadAll(fd_, bytes)) return true;
  Fail(Reason("cannot read", path_));
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  return false;
}

bool ProgressFile::Rebuild(const std::vector<std::string_view>& records, std::string& movedTo) {
  std::string bytes = progress::log::Header();
  for (const std::string_view r : records) progress::log::AppendFrame(bytes, r);
  const std::string temp = path_ + ".rebuilding";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Fail(Reason("cannot write", temp));
    return false;
  }
  const bool written = WriteAll(fd, bytes, 0) && ::fsync(fd) == 0;
  ::close(fd);
  // The damaged log gets a second name first, then the rebuilt one takes its place in
  // one rename: at every moment progress.log is the old file or the new one.
  std::optional<std::string> aside;
  if (written) {
    for (int n = 1; n < 1000 && !aside; ++n) {
      std::string name = path_ + ".damaged";
      if (n > 1) {
        name.push_back('-');
        name.append(std::to_string(n));
      }
      if (::link(path_.c_str(), name.c_str()) == 0) {
        aside = name;
      } else if (errno != EEXIST) {
        break;
      }
    }
  }
  if (!written || !aside || ::rename(temp.c_str(), path_.c_str()) != 0) {
    Fail(Reason("cannot rebuild", path_));
    ::unlink(temp.c_str());
    if (aside) ::unlink(aside->c_str());
    return false;
  }
  SyncDir(dir_);
  movedTo = *aside;
  return true;
}

std::vector<std::string_view> ProgressFile::Load() {
  if (!MakeDirs(dir_)) {
    Fail(Reason("cannot make", dir_));
    notice_ = text::Text("progress.file.cannot_open");
    return {};
  }
  const std::string lockPath = (std::filesystem::path(dir_) / kLockName).string();
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (lockFd_ < 0) {
    Fail(Reason("cannot open", lockPath));
    notice_ = text::Text("progress.file.cannot_open");
    return {};
  }
  std::string& bytes = loaded_;  // the records are views into it until ReleaseLoaded
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    // Another process keeps this folder: show what it has kept, write nothing.
    Fail("another process keeps the progress in " + dir_ + ": it is only read");
    locked_ = true;
    notice_ = text::Text("progress.file.locked");
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<std::string_view> records;
    if (fd >= 0 && ReadAll(fd, bytes)) {
      const progress::log::Parsed parsed = progress::log::Parse(bytes);
      if (parsed.status == progress::log::Parsed::Status::Ok)
        records.assign(parsed.records.begin(), parsed.records.end());
    }
    if (fd >= 0) ::close(fd);
    return records;
  }

  const bool readable = OpenLog(bytes);
  const progress::log::Parsed parsed = readable ? progress::log::Parse(bytes) : UnreadableLog();
  if (parsed.status != progress::log::Parsed::Status::Ok) {
    // Not ours to read or write: it is kept under another name and a new log begins.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    const bool newer = parsed.status == progress::log::Parsed::Status::Newer;
    const std::optional<std::string> aside = MoveAside(newer ? "newer" : "unreadable");
    if (!aside) {
      notice_ = text::Text("progress.file.cannot_open");
      return {};
    }
    notice_ = text::Format(newer ? text::Key("progress.file.moved_newer") : text::Key("progress.file.moved_unreadable"),
                           {{"path", *aside}});
    bytes.clear();
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0) {
      Fail(Reason("cannot create", path_));
      notice_ = text::Text("progress.file.cannot_open");
      return {};
    }
  }

  const std::vector<std::string_view>& records = parsed.records;
  if (bytes.empty()) {
    const std::string header = progress::log::Header();
    if (!WriteAll(fd_, header, 0) || ::fdatasync(fd_) != 0) {
      Fail(Reason("cannot write", path_));
      if (::ftruncate(fd_, 0) != 0) Fail(Reason("cannot truncate", path_));
      ::close(fd_);
      fd_ = -1;
      notice_ = text::Text("progress.file.cannot_open");
      return {};
    }
    SyncDir(dir_);
    size_ = header.size();
  } else if (parsed.damaged && parsed.recoveredAfterDamage == 0) {
    // A torn last append, or damage at the very end: what follows the last good record
    // was never confirmed, or cannot be read; the next record goes where it began.
    if (::ftruncate(fd_, static_cast<off_t>(parsed.goodEnd)) != 0 || ::fdatasync(fd_) != 0) {
      Fail(Reason("cannot truncate", path_));
      ::close(fd_);
      fd_ = -1;
      notice_ = text::Text("progress.file.cannot_open");
      return records;
    }
    size_ = parsed.goodEnd;
    notice_ = text::Text("progress.file.tail_dropped");
  } else if (parsed.damaged) {
    ::close(fd_);
    fd_ = -1;
    std::string aside;
    if (!Rebuild(records, aside)) {
      notice_ = text::Text("progress.file.cannot_open");
      return records;
    }
    fd_ = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
      Fail(Reason("cannot open", path_));
      if (fd_ >= 0) ::close(fd_);
      fd_ = -1;
      notice_ = text::Text("progress.file.cannot_open");
      return records;
    }
    size_ = static_cast<std::size_t>(info.st_size);
    notice_ = text::Format("progress.file.rebuilt", {{"path", aside}});
  } else {
    size_ = bytes.size();
  }
  return records;
}

bool ProgressFile::Append(const std::vector<std::string>& records) {
  if (fd_ < 0 || locked_ || broken_) return false;
  std::string bytes;
  for (const std::string& r : records) {
    if (!progress::log::AppendFrame(bytes, r)) {
      Fail("a record is longer than the log allows");
      return false;
    }
  }
  if (WriteAll(fd_, bytes, size_) && ::fdatasync(fd_) == 0) {
    size_ += bytes.size();
    return true;
  }
  Fail(Reason("cannot write", path_));
  // Whatever part of it reached the file goes again, so the log ends where it did.
  if (::ftruncate(fd_, static_cast<off_t>(size_)) != 0 || ::fdatasync(fd_) != 0) broken_ = true;
  return false;
}

bool MakeDataDir(const std::string& dir, std::string& error) {
  if (MakeDirs(dir)) return true;
  error = Reason("cannot make", dir);
  return false;
}

std::unique_ptr<progress::Backend> ProgressBackendFor(const app_core::Options& options, bool window) {
  std::string dir = options.dataDir ? *options.dataDir : window ? DefaultDataDir() : std::string();
  if (dir.empty()) return nullptr;
  return std::make_unique<ProgressFile>(std::move(dir));
}

int TransferProgress(const app_core::Options& options) {
  const std::string dir = options.dataDir ? *options.dataDir : DefaultDataDir();
  if (dir.empty()) {
    std::fprintf(stderr, "tallymora: %s\n", text::Text("progress.cli.no_folder").c_str());
    return 2;
  }
  auto file = std::make_unique<ProgressFile>(dir);
  ProgressFile& log = *file;
  progress::Store store(std::move(file));
  if (const auto notice = store.TakeNotice()) std::fprintf(stderr, "tallymora: %s\n", notice->c_str());
  if (options.exportProgress) {
    const std::string json = store.ExportJson();
    std::string error;
    const bool written = WriteFileAtomically(
        *options.exportProgress,
        [&](std::FILE* out) { return std::fwrite(json.data(), 1, json.size(), out) == json.size(); }, error);
    if (!written) {
      std::fprintf(stderr, "tallymora: %s\n", error.c_str());
      return 2;
    }
    const std::string line =
        text::Format("progress.cli.exported", {{"answers", std::to_string(store.Answers().size())},
                                               {"settings", std::to_string(store.Settings().size())},
                                               {"path", *options.exportProgress}});
    std::printf("%s\n", line.c_str());
    return std::fflush(stdout) == 0 ? 0 : 2;
  }
  const std::string& from = *options.importProgress;
  if (!store.Durable()) {
    const std::string line = text::Format(
        "progress.cli.cannot_import",
        {{"path", log.path()}, {"reason", log.error().empty() ? text::Get("progress.cli.not_writable") : log.error()}});
    std::fprintf(stderr, "tallymora: %s\n", line.c_str());
    return 2;
  }
  std::string json, error;
  if (!ReadFile(from, json, error)) {
    std::fprintf(stderr, "tallymora: %s\n", error.c_str());
    return 2;
  }
  int added = 0;
  if (const auto refused = store.ImportJson(json, &added)) {
    std::fprintf(stderr, "tallymora: %s: %s\n", from.c_str(), refused->c_str());
    return 2;
  }
  const std::string line = text::Format("progress.cli.imported", {{"added", std::to_string(added)}, {"path", from}});
  std::printf("%s\n", line.c_str());
  return std::fflush(stdout) == 0 ? 0 : 2;
}

}  // namespace host
