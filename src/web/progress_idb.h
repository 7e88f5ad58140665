#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "progress/progress.h"

// The learner's progress in the browser (progress_idb.js): IndexedDB behind the store,
// and the download and file chooser that move it as a file.
namespace web {

/// The page's IndexedDB, which progress_idb.js has read before the app started.
class IdbBackend : public progress::Backend {
 public:
  std::vector<std::string> Load() override;
  /// Starts the write of the records; false when storage is refused. IndexedDB completes
  /// it after the call: a write that fails then turns the next Append down.
  bool Append(const std::vector<std::string>& records) override;
  std::optional<std::string> TakeNotice() override;
  bool ReadOnly() const override { return refused_; }

 private:
  bool refused_ = false;
  std::optional<std::string> notice_;
};

/// The page's storage for a page that keeps progress; nullptr with ?automation, whose
/// driver keeps everything in memory.
std::unique_ptr<progress::Backend> PageProgress();

/// Tells the page what the store holds after loading (window.tallymoraProgress).
void ReportLoaded(const progress::Store& store);

/// The export as a download, the import through the browser's file chooser.
class BrowserTransfer : public progress::FileTransfer {
 public:
  void Offer(const std::string& fileName, const std::string& contents) override;
  void Choose(std::function<void(std::string text)> chosen) override;
  /// The file the chooser gave for choice `id` (from the page).
  static void Chosen(int id, std::string text);

 private:
  static std::map<int, std::function<void(std::string)>>& Pending();
};

}  // namespace web
