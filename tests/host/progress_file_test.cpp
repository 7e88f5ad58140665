#include "host/progress_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "progress/log.h"
#include "progress/progress.h"
#include "text/table.h"

// The desktop's progress log under the faults it must survive: a kill at any moment, a
// full disk, a cut or damaged file, a file of a newer version, a second process.
namespace {

namespace fs = std::filesystem;
using progress::Answer;
using progress::Store;

Answer Numbered(int i) {
  Answer a;
  a.time = 1798848000 + i;
  a.kind = i % 2 == 0 ? "fu" : "points";
  a.concepts = {"menzen_ron", "kanchan"};
  a.right = i % 3 != 0;
  a.firstTry = a.right;
  a.millis = 1000 + i;
  a.hand = "123m456p789s11z 22z --win 2z --ron #" + std::to_string(i);
  return a;
}

std::unique_ptr<Store> Open(const std::string& dir) {
  return std::make_unique<Store>(std::make_unique<host::ProgressFile>(dir));
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Spit(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The answers must be Numbered(0), Numbered(1), ... in order.
void ExpectNumbered(const Store& store, std::size_t count) {
  ASSERT_EQ(store.Answers().size(), count);
  for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(store.Answers()[i], Numbered(static_cast<int>(i))) << i;
}

class ProgressFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tallymora-progress.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
    dir = root + "/data";
    log = dir + "/progress.log";
  }
  void TearDown() override { fs::remove_all(root); }

  // A log holding Numbered(0..n-1); returns the offset where each record's frame starts.
  std::vector<std::size_t> Write(int n) {
    auto store = Open(dir);
    std::vector<std::size_t> starts;
    for (int i = 0; i < n; ++i) {
      starts.push_back(fs::file_size(log));
      EXPECT_TRUE(store->Add(Numbered(i)));
    }
    return starts;
  }

  std::string root, dir, log;
};

TEST_F(ProgressFile, AnswersAndSettingsComeBackAndTheFolderIsMadePrivate) {
  {
    auto store = Open(dir);
    EXPECT_TRUE(store->Durable());
    EXPECT_FALSE(store->TakeNotice());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(store->Add(Numbered(i)));
    EXPECT_TRUE(store->SetSetting("sound", "off"));
    EXPECT_TRUE(store->SetSetting("sound", "on"));
  }
  auto again = Open(dir);
  ExpectNumbered(*again, 5);
  EXPECT_EQ(again->Setting("sound"), "on");
  EXPECT_FALSE(again->TakeNotice());
  EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(ProgressFile, EveryConfirmedAnswerSurvivesAKillAtAnyMoment) {
  std::mt19937 random(20270102);
  int confirmedTotal = 0;
  for (int round = 0; round < 24; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      // Goes on from what is kept, numbering on; each Add that returned is reported.
      Store store(std::make_unique<host::ProgressFile>(dir));
      for (int i = static_cast<int>(store.Answers().size());; ++i) {
        if (!store.Add(Numbered(i))) ::_exit(3);
        if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(4);
      }
    }
    ::close(pipeFds[1]);
    // Let it confirm a few answers, then kill it somewhere in the middle of the next.
    int last = -1, n = 0;
    const int wanted = 1 + static_cast<int>(random() % 40);
    for (int got = 0; got < wanted && ::read(pipeFds[0], &n, sizeof n) == sizeof n; ++got) last = n;
    ::usleep(static_cast<useconds_t>(random() % 3000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
    while (::read(pipeFds[0], &n, sizeof n) == sizeof n) last = n;  // confirmed before the kill
    ::close(pipeFds[0]);

    auto store = Open(dir);
    ASSERT_GE(static_cast<int>(store->Answers().size()), last + 1) << "round " << round;
    ExpectNumbered(*store, store->Answers().size());
    confirmedTotal = last + 1;
    // At most the one answer in flight is there beyond the confirmed ones.
    EXPECT_LE(static_cast<int>(store->Answers().size()), confirmedTotal + 1);
  }
  EXPECT_GT(confirmedTotal, 24);
}

TEST_F(ProgressFile, AFullDiskRefusesTheNextAnswerAndLeavesTheLogAsItWas) {
  Write(3);
  const std::string before = Slurp(log);
  int confirmed[2];
  ASSERT_EQ(::pipe(confirmed), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The file may grow by about three records more: the fourth append hits the limit
    // part way (the kernel writes what fits, then refuses).
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(before.size() + 3 * 150 + 50), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(5);
    Store store(std::make_unique<host::ProgressFile>(dir));
    int i = 3;
    while (i < 100 && store.Add(Numbered(i))) ++i;
    const bool refusedAfter = !store.Add(Numbered(i)) && !store.SetSetting("sound", "off");
    const bool noticed = store.TakeNotice().has_value() && !store.Durable();
    if (::write(confirmed[1], &i, sizeof i) != sizeof i) ::_exit(4);
    ::_exit(refusedAfter && noticed ? 0 : 6);
  }
  ::close(confirmed[1]);
  int kept = 0;
  ASSERT_EQ(::read(confirmed[0], &kept, sizeof kept), static_cast<ssize_t>(sizeof kept));
  ::close(confirmed[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ASSERT_GT(kept, 3);
  ASSERT_LT(kept, 100);

  // The refused append was taken back: the log ends on its last whole record.
  const std::string after = Slurp(log);
  EXPECT_EQ(after.compare(0, before.size(), before), 0);
  const progress::log::Parsed parsed = progress::log::Parse(after);
  EXPECT_FALSE(parsed.damaged);
  auto store = Open(dir);
  ExpectNumbered(*store, static_cast<std::size_t>(kept));
  EXPECT_FALSE(store->TakeNotice());
  EXPECT_FALSE(store->Setting("sound"));
}

TEST_F(ProgressFile, ACutLogKeepsEveryWholeRecordAndGoesOnAfterThem) {
  const std::vector<std::size_t> starts = Write(4);
  const std::string whole = Slurp(log);
  // Cuts inside the last record's frame, inside its text, one byte short, and inside an
  // earlier record (everything from there on is gone from the file).
  const std::size_t last = starts.back();
  const struct {
    std::size_t cut;
    std::size_t kept;
  } cases[] = {
      {last + 3, 3}, {last + 8, 3}, {last + 20, 3}, {whole.size() - 1, 3}, {starts[1] + 10, 1}, {starts[0] + 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("cut at " + std::to_string(c.cut));
    Spit(log, whole.substr(0, c.cut));
    {
      auto store = Open(dir);
      ExpectNumbered(*store, c.kept);
      EXPECT_EQ(store->TakeNotice(), text::Text("progress.file.tail_dropped"));
      EXPECT_FALSE(store->TakeNotice());  // once
      EXPECT_TRUE(store->Add(Numbered(static_cast<int>(c.kept))));
    }
    auto again = Open(dir);
    ExpectNumbered(*again, c.kept + 1);
    EXPECT_FALSE(again->TakeNotice());
  }
}

TEST_F(ProgressFile, AFlippedByteCostsOnlyItsRecordAndTheDamagedFileIsKept) {
  const std::vector<std::size_t> starts = Write(5);
  std::string damaged = Slurp(log);
  damaged[starts[2] + 12] ^= 0x20;  // inside the third record's text
  Spit(log, damaged);
  {
    auto store = Open(dir);
    ASSERT_EQ(store->Answers().size(), 4u);
    EXPECT_EQ(store->Answers()[1], Numbered(1));
    EXPECT_EQ(store->Answers()[2], Numbered(3));
    const auto notice = store->TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find(log + ".damaged"), std::string::npos) << *notice;
    EXPECT_EQ(Slurp(log + ".damaged"), damaged);
    EXPECT_TRUE(store->Add(Numbered(5)));
  }
  {
    auto again = Open(dir);
    EXPECT_EQ(again->Answers().size(), 5u);
    EXPECT_FALSE(again->TakeNotice());
  }

  // A flip in the last record is a damaged tail: that record alone is dropped.
  std::string tail = Slurp(log);
  tail[tail.size() - 3] ^= 0x01;
  Spit(log, tail);
  auto third = Open(dir);
  EXPECT_EQ(third->Answers().size(), 4u);
  EXPECT_EQ(third->TakeNotice(), text::Text("progress.file.tail_dropped"));
}

TEST_F(ProgressFile, ALogOfANewerVersionOrNoLogAtAllIsMovedAsideNeverOverwritten) {
  Write(2);
  std::string newer = progress::log::Header();
  newer[8] = 2;  // version 2, with its header checksum made right
  const std::uint32_t crc = progress::log::Crc32(std::string_view(newer).substr(0, 12));
  for (int k = 0; k < 4; ++k) newer[12 + k] = static_cast<char>((crc >> (8 * k)) & 0xFF);
  newer += "records this version cannot know";
  const struct {
    std::string bytes;
    std::string aside;
  } cases[] = {
      {newer, log + ".newer"},
      {newer + "again", log + ".newer-2"},  // the first one moved aside stays
      {"a shopping list\n", log + ".unreadable"},
      {std::string(progress::log::Header()).replace(0, 1, "X"), log + ".unreadable-2"},
      {"TALLY", log + ".unreadable-3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aside);
    Spit(log, c.bytes);
    auto store = Open(dir);
    EXPECT_TRUE(store->Answers().empty());
    const auto notice = store->TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_NE(notice->find(c.aside), std::string::npos) << *notice;
    EXPECT_EQ(Slurp(c.aside), c.bytes);
    EXPECT_TRUE(store->Add(Numbered(0)));
  }
  EXPECT_EQ(Slurp(log + ".newer"), newer);
}

TEST_F(ProgressFile, ASecondProcessOnTheFolderReadsButNeverWrites) {
  auto first = Open(dir);
  EXPECT_TRUE(first->Add(Numbered(0)));
  {
    auto second = Open(dir);  // a second open file: flock keeps it out as it would another process
    ExpectNumbered(*second, 1);
    EXPECT_EQ(second->TakeNotice(), text::Text("progress.file.locked"));
    EXPECT_FALSE(second->Durable());
    EXPECT_FALSE(second->Add(Numbered(7)));
    EXPECT_FALSE(second->TakeNotice());  // the locked notice said it already
    EXPECT_EQ(second->Answers().size(), 2u);
  }
  EXPECT_TRUE(first->Add(Numbered(1)));
  first.reset();
  ExpectNumbered(*Open(dir), 2);
}

TEST_F(ProgressFile, AFolderThatCannotBeUsedKeepsTheProgressInMemory) {
  Spit(root + "/file", "x");
  auto store = Open(root + "/file/data");
  EXPECT_FALSE(store->Durable());
  EXPECT_EQ(store->TakeNotice(), text::Text("progress.file.cannot_open"));
  EXPECT_FALSE(store->Add(Numbered(0)));
  EXPECT_EQ(store->Answers().size(), 1u);
}

TEST(ProgressDataDir, TheWindowsFolderFollowsXdgDataHomeThenHome) {
  const std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  const struct {
    const char* xdg;
    const char* home;
    std::string dir;
  } cases[] = {
      {"/x/data", "/home/l", "/x/data/tallymora"},
      {nullptr, "/home/l", "/home/l/.local/share/tallymora"},
      {"relative/data", "/home/l", "/home/l/.local/share/tallymora"},  // the XDG rules ignore a relative one
      {nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    c.xdg ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
    c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
    EXPECT_EQ(host::DefaultDataDir(), c.dir);
  }
  ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
