#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/options.h"
#include "progress/progress.h"

namespace host {

/// The folder the window keeps progress in: $XDG_DATA_HOME/tallymora, or
/// $HOME/.local/share/tallymora when XDG_DATA_HOME is unset or not an absolute path;
/// empty when neither is known.
std::string DefaultDataDir();

/// The learner's progress in a folder on the desktop: the append-only log `progress.log`
/// (progress/log.h) and the lock file `progress.lock` that keeps a second process out.
/// Every append is one write() followed by fdatasync(), so a record is on the disk when
/// Append returns; a failed append truncates the log back to its old length. On load a
/// torn tail is dropped, a log damaged in the middle is rebuilt from its good records
/// (the damaged file kept beside it), and a log of a newer version or one that is not a
/// progress log is moved aside, never overwritten. When another process holds the lock,
/// the log is only read. Each of these says so once through TakeNotice.
class ProgressFile : public progress::Backend {
 public:
  /// The folder is made (with its parents) on Load when missing.
  explicit ProgressFile(std::string dir);
  ~ProgressFile() override;
  ProgressFile(const ProgressFile&) = delete;
  ProgressFile& operator=(const ProgressFile&) = delete;

  std::vector<std::string> Load() override;
  bool Append(const std::vector<std::string>& records) override;
  std::optional<std::string> TakeNotice() override;
  bool ReadOnly() const override { return fd_ < 0 || locked_; }

  /// The log's path.
  const std::string& path() const { return path_; }
  /// What went wrong last, in English with the system's reason, for a log line or a
  /// command-line error; empty when nothing did. It is also written to standard error.
  const std::string& error() const { return error_; }

 private:
  bool OpenLog(std::string& bytes);
  std::optional<std::string> MoveAside(const char* suffix);
  void Fail(std::string reason);
  bool Rebuild(const std::vector<std::string>& records, std::string& movedTo);

  std::string dir_, path_;
  int fd_ = -1, lockFd_ = -1;
  bool locked_ = false;   // another process holds the lock: read only
  bool broken_ = false;   // an append failed and could not be undone: no more appends
  std::size_t size_ = 0;  // the log's length, where the next record goes
  std::optional<std::string> notice_;
  std::string error_;
};

/// Makes `dir` (and its parents) when missing; false with a one-line `error`.
bool MakeDataDir(const std::string& dir, std::string& error);

/// The progress backend of a run: the folder --data-dir names, or for the window
/// (`window` true) the default folder; nullptr keeps the progress in memory (headless
/// without --data-dir, or no folder known).
std::unique_ptr<progress::Backend> ProgressBackendFor(const app_core::Options& options, bool window);

/// `tallymora --export-progress FILE` or `--import-progress FILE`: does it on the kept
/// progress (--data-dir, or the default folder) and prints one line. Returns 0, or 2
/// after a one-line error on standard error when nothing was changed.
int TransferProgress(const app_core::Options& options);

}  // namespace host
