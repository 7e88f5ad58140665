#include "web/progress_idb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "text/table.h"

// The browser's side of the store against a page that the test plays: what it has read,
// whether it refuses, and what it is asked to write.
namespace {

struct Page {
  int state = 1;  // 0 off, 1 kept, 2 refused
  std::string records;
  std::vector<std::string> appends;
  bool refuseWrites = false;
  bool failedLater = false;
  std::string offeredName, offered;
  int chooser = 0;
};
Page page;

}  // namespace

extern "C" {
int tm_progress_state() { return page.state; }
char* tm_progress_records() {
  char* out = static_cast<char*>(std::malloc(page.records.size() + 1));
  std::memcpy(out, page.records.c_str(), page.records.size() + 1);
  return out;
}
int tm_progress_append(const char* text, std::size_t length) {
  if (page.refuseWrites) return 0;
  page.appends.emplace_back(text, length);
  return 1;
}
int tm_progress_failed_later() {
  const bool failed = page.failedLater;
  page.failedLater = false;
  return failed ? 1 : 0;
}
void tm_progress_offer(const char* name, const char* text, std::size_t length) {
  page.offeredName = name;
  page.offered.assign(text, length);
}
void tm_progress_choose(int id) { page.chooser = id; }
void tm_progress_loaded(int, int) {}
}

namespace {

progress::Answer Sample(std::int64_t time) {
  progress::Answer a;
  a.time = time;
  a.kind = "han";
  a.concepts = {"riichi", "dora"};
  a.right = true;
  a.hand = "234m567p33456s --win 3s --riichi";
  return a;
}

TEST(ProgressIdb, TheStoreReadsWhatThePageReadAndWritesEachRecordAsItComes) {
  page = Page{};
  page.records = progress::EncodeAnswer(Sample(1)) + "\n" + progress::EncodeSetting("sound", "off");
  progress::Store store(web::PageProgress());
  ASSERT_EQ(store.Answers().size(), 1u);
  EXPECT_EQ(store.Answers()[0], Sample(1));
  EXPECT_EQ(store.Setting("sound"), "off");
  EXPECT_FALSE(store.TakeNotice());

  EXPECT_TRUE(store.Add(Sample(2)));
  EXPECT_TRUE(store.SetSetting("position.quiz", "a\nb"));  // a line break inside is escaped
  ASSERT_EQ(page.appends.size(), 2u);
  EXPECT_EQ(page.appends[0], progress::EncodeAnswer(Sample(2)));
  EXPECT_EQ(page.appends[1].find('\n'), std::string::npos);

  // An import's records go in one write, one line each.
  progress::Store other;
  other.Add(Sample(3));
  other.Add(Sample(4));
  EXPECT_EQ(store.ImportJson(other.ExportJson()), std::nullopt);
  ASSERT_EQ(page.appends.size(), 3u);
  EXPECT_EQ(page.appends[2], progress::EncodeAnswer(Sample(3)) + "\n" + progress::EncodeAnswer(Sample(4)));
}

TEST(ProgressIdb, RefusedStorageGoesOnInMemoryWithTheBrowsersLine) {
  const std::string refused = text::Text("progress.browser.refused");
  // Refused from the start: nothing is read or written.
  page = Page{};
  page.state = 2;
  {
    progress::Store store(web::PageProgress());
    EXPECT_EQ(store.TakeNotice(), refused);
    EXPECT_FALSE(store.Add(Sample(1)));
    EXPECT_EQ(store.Answers().size(), 1u);
    EXPECT_TRUE(page.appends.empty());
  }
  // A write that failed after its call returned (the quota): said once, then memory only.
  page = Page{};
  {
    progress::Store store(web::PageProgress());
    EXPECT_TRUE(store.Add(Sample(1)));
    page.failedLater = true;
    EXPECT_EQ(store.TakeNotice(), refused);
    EXPECT_FALSE(store.TakeNotice());
    EXPECT_FALSE(store.Add(Sample(2)));
    EXPECT_FALSE(store.TakeNotice());
    EXPECT_FALSE(store.Durable());
    EXPECT_EQ(page.appends.size(), 1u);
  }
  // A write the page turns down at once.
  page = Page{};
  page.refuseWrites = true;
  {
    progress::Store store(web::PageProgress());
    EXPECT_FALSE(store.Add(Sample(1)));
    EXPECT_TRUE(store.TakeNotice());
    EXPECT_FALSE(store.Durable());
  }
  // The automation page has no storage at all.
  page = Page{};
  page.state = 0;
  EXPECT_EQ(web::PageProgress(), nullptr);
}

TEST(ProgressIdb, TheChooserAnswersOnlyItsLatestChoice) {
  page = Page{};
  web::BrowserTransfer transfer;
  progress::Store store;
  store.SetFileTransfer(&transfer);
  store.Add(Sample(1));
  ASSERT_TRUE(store.OfferExport("2027-01-02"));
  EXPECT_EQ(page.offeredName, "tallymora-progress-2027-01-02.json");
  const std::string file = page.offered;

  progress::Store desk;
  desk.SetFileTransfer(&transfer);
  std::vector<int> added;
  desk.ChooseImport([&](std::optional<std::string> error, int n) { added.push_back(error ? -1 : n); });
  const int stale = page.chooser;
  desk.ChooseImport([&](std::optional<std::string> error, int n) { added.push_back(error ? -1 : n); });
  web::BrowserTransfer::Chosen(stale, file);  // the chooser replaced since: nothing
  EXPECT_TRUE(added.empty());
  web::BrowserTransfer::Chosen(page.chooser, file);
  web::BrowserTransfer::Chosen(page.chooser, file);  // answered once
  EXPECT_EQ(added, std::vector<int>{1});
  EXPECT_EQ(desk.Answers(), store.Answers());
}

}  // namespace
