#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "progress/answers.h"

namespace progress {

/// What the statistics screen and the driver's `stats` show.
struct Stats {
  int answers = 0, right = 0, longestStreak = 0;
  std::map<std::string, std::pair<int, int>> byKind, byConcept;  ///< answers, right
  /// "YYYY-MM-DD", answers: the last 30 days, oldest first, today last, days without
  /// answers included.
  std::vector<std::pair<std::string, int>> days;
};

/// Where the bytes live: a file on the desktop, IndexedDB in the browser, nothing
/// headless. A backend keeps encoded records (EncodeAnswer, EncodeSetting) in the order
/// they were appended; the store decodes them.
class Backend {
 public:
  virtual ~Backend() = default;
  /// The records kept so far, oldest first: views into bytes the backend holds until
  /// ReleaseLoaded. Called once, when the store is made. A backend that dropped a
  /// damaged tail or moved a file aside says so in TakeNotice.
  virtual std::vector<std::string_view> Load() = 0;
  /// The store has decoded what Load gave: the backend may free those bytes.
  virtual void ReleaseLoaded() {}
  /// Keeps the records durably, all or none, before it returns; false when refused
  /// (nothing of them is kept then).
  virtual bool Append(const std::vector<std::string>& records) = 0;
  /// A one-line notice to show once, or nullopt.
  virtual std::optional<std::string> TakeNotice() = 0;
  /// Whether it only reads (another process holds the file, say): the store then keeps
  /// what is added in memory only, and Load's notice has said why.
  virtual bool ReadOnly() const { return false; }
};

/// How a platform moves the whole progress as one file: in the browser a download and
/// the file chooser. The desktop's window has none (its command line does it:
/// --export-progress, --import-progress), nor has the headless driver.
class FileTransfer {
 public:
  virtual ~FileTransfer() = default;
  /// Hands `contents` to the learner as a file named `fileName`.
  virtual void Offer(const std::string& fileName, const std::string& contents) = 0;
  /// Asks the learner for a file; `chosen` gets its text once one is picked, and is
  /// never called when the choice is cancelled.
  virtual void Choose(std::function<void(std::string text)> chosen) = 0;
};

/// The learner's answers and settings: kept in memory, and through the backend when
/// there is one. Settings are key/value strings; the latest value of a key wins.
class Store {
 public:
  Store();  ///< memory only
  /// Loads what the backend keeps; records it cannot decode are skipped with a notice.
  explicit Store(std::unique_ptr<Backend> backend);
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  const AnswerTable& Answers() const { return answers_; }
  /// Kept durably before it returns when there is a backend; false (and the store goes
  /// on in memory, with Notice() set) when the backend refuses.
  bool Add(const Answer& answer);

  std::optional<std::string> Setting(std::string_view key) const;
  /// As Add: false when the backend refused (the value is kept in memory all the same).
  bool SetSetting(std::string_view key, std::string_view value);
  const std::map<std::string, std::string, std::less<>>& Settings() const { return settings_; }

  /// The statistics on `todayIso` ("YYYY-MM-DD"): an answer's day is its time shifted
  /// by `utcOffsetSeconds` (the local zone's offset; 0 reads the times in UTC).
  Stats ComputeStats(std::string_view todayIso, std::int64_t utcOffsetSeconds = 0) const;
  /// The statistics now, given the wall clock's local seconds since 1970-01-01T00:00 and
  /// the Unix seconds (the clocks' LocalNow and UtcNow): today is the local date, and
  /// the difference is the zone's offset.
  Stats ComputeStatsAt(std::int64_t localSeconds, std::int64_t unixSeconds) const;

  /// The whole progress as one JSON document (see docs/progress.md).
  std::string ExportJson() const;
  /// Merges without duplicates; on a bad file returns an error line and changes nothing.
  /// `added`, when given, is set to the number of answers that were new.
  std::optional<std::string> ImportJson(std::string_view json, int* added = nullptr);

  /// The platform's way to move the progress as a file; nullptr (the default) where
  /// there is none. It must outlive the store's use of it.
  void SetFileTransfer(FileTransfer* transfer) { transfer_ = transfer; }
  bool CanTransfer() const { return transfer_ != nullptr; }
  /// Offers ExportJson() as "tallymora-progress-<todayIso>.json"; false without a
  /// transfer.
  bool OfferExport(std::string_view todayIso);
  /// Asks for a file and imports it (ImportJson); `done` then gets the refusal's line, or
  /// nullopt and the number of new answers. False without a transfer.
  bool ChooseImport(std::function<void(std::optional<std::string> error, int added)> done);

  /// A one-line notice to show once (damaged tail dropped, file moved aside, storage
  /// refused).
  std::optional<std::string> TakeNotice();
  /// Whether a backend keeps what is added (false when memory only, or after a refusal).
  bool Durable() const { return backend_ != nullptr && !refused_; }

 private:
  bool Keep(const std::vector<std::string>& records);

  std::unique_ptr<Backend> backend_;
  FileTransfer* transfer_ = nullptr;
  bool refused_ = false;
  AnswerTable answers_;
  std::map<std::string, std::string, std::less<>> settings_;
  std::optional<std::string> notice_;
};

/// The record encoding the backends keep: one answer or one setting a record.
std::string EncodeAnswer(const Answer& answer);
std::string EncodeSetting(std::string_view key, std::string_view value);
/// Decodes one record into the answer or the setting it holds; false when it is not a
/// record this version writes.
struct Decoded {
  std::optional<Answer> answer;
  std::optional<std::pair<std::string, std::string>> setting;
};
std::optional<Decoded> DecodeRecord(std::string_view record);

/// The civil date ("YYYY-MM-DD") of a day count since 1970-01-01, and back (nullopt
/// for a text that is not a valid date).
std::string IsoDate(std::int64_t daysSinceEpoch);
std::optional<std::int64_t> DaysOfIso(std::string_view iso);

}  // namespace progress
