#include "web/progress_idb.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "text/table.h"

extern "C" {
// src/web/progress_idb.js
int tm_progress_state();  // 0 off (automation), 1 kept, 2 refused
char* tm_progress_records();
int tm_progress_append(const char* text, std::size_t length);
int tm_progress_failed_later();
void tm_progress_offer(const char* name, const char* text, std::size_t length);
void tm_progress_choose(int id);
void tm_progress_loaded(int answers, int settings);
}

namespace web {

std::vector<std::string_view> IdbBackend::Load() {
  if (tm_progress_state() != 1) {
    refused_ = true;
    notice_ = text::Text("progress.browser.refused");
    return {};
  }
  if (char* joined = tm_progress_records()) {
    loaded_ = joined;
    std::free(joined);
  }
  std::vector<std::string_view> records;
  std::string_view rest(loaded_);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    records.push_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return records;
}

bool IdbBackend::Append(const std::vector<std::string>& records) {
  if (refused_) return false;
  if (tm_progress_failed_later() != 0) {
    refused_ = true;
    return false;
  }
  std::string joined;
  for (const std::string& r : records) {
    if (r.find('\n') != std::string::npos) return false;  // the store's records never hold one
    if (!joined.empty()) joined += '\n';
    joined += r;
  }
  if (tm_progress_append(joined.data(), joined.size()) == 0) {
    refused_ = true;
    return false;
  }
  return true;
}

std::optional<std::string> IdbBackend::TakeNotice() {
  if (!notice_ && !refused_ && tm_progress_failed_later() != 0) {
    refused_ = true;
    notice_ = text::Text("progress.browser.refused");
  }
  std::optional<std::string> n = std::move(notice_);
  notice_.reset();
  return n;
}

std::unique_ptr<progress::Backend> PageProgress() {
  if (tm_progress_state() == 0) return nullptr;
  return std::make_unique<IdbBackend>();
}

void ReportLoaded(const progress::Store& store) {
  tm_progress_loaded(static_cast<int>(store.Answers().size()), static_cast<int>(store.Settings().size()));
}

std::map<int, std::function<void(std::string)>>& BrowserTransfer::Pending() {
  static std::map<int, std::function<void(std::string)>> pending;
  return pending;
}

void BrowserTransfer::Offer(const std::string& fileName, const std::string& contents) {
  tm_progress_offer(fileName.c_str(), contents.data(), contents.size());
}

void BrowserTransfer::Choose(std::function<void(std::string)> chosen) {
  static int next = 0;
  // Only the latest choice is answered: a chooser opened again replaces the one before.
  Pending().clear();
  Pending()[++next] = std::move(chosen);
  tm_progress_choose(next);
}

void BrowserTransfer::Chosen(int id, std::string text) {
  auto it = Pending().find(id);
  if (it == Pending().end()) return;
  auto chosen = std::move(it->second);
  Pending().erase(it);
  chosen(std::move(text));
}

}  // namespace web
