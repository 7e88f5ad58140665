// The kept progress as the programs reach it: the driver's `stats` on --data-dir, and
// `tallymora --export-progress` / `--import-progress`.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "host/progress_file.h"
#include "progress/progress.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out, err;
};

// The program with TZ=JST-9, reading `input`.
Result Tallymora(const std::string& args, const std::string& input = "") {
  const std::string stem = ::testing::TempDir() + "tallymora_progress_" + std::to_string(::getpid());
  std::ofstream(stem + ".in") << input;
  const std::string cmd =
      "TZ=JST-9 " + std::string(TALLYMORA_BINARY) + " " + args + " < " + stem + ".in 2> " + stem + ".err";
  FILE* pipe = ::popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf{};
  while (std::size_t n = std::fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  const int status = ::pclose(pipe);
  std::ifstream e(stem + ".err");
  std::string err((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
  return Result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, err};
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

progress::Answer Made(std::int64_t time, const char* kind, bool right, std::vector<std::string> concepts) {
  progress::Answer a;
  a.time = time;
  a.kind = kind;
  a.right = right;
  a.firstTry = right;
  a.concepts = std::move(concepts);
  a.millis = 5000;
  return a;
}

class ProgressPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tallymora-transfer.XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    root = pattern;
  }
  void TearDown() override { fs::remove_all(root); }
  void Keep(const std::string& dir, const std::vector<progress::Answer>& answers) {
    progress::Store store(std::make_unique<host::ProgressFile>(dir));
    for (const auto& a : answers) ASSERT_TRUE(store.Add(a));
  }
  std::string root;
};

TEST_F(ProgressPrograms, StatsAnswersTheKeptProgressOnTheVirtualClocksToday) {
  // 2027-01-02 00:30 in UTC+9 is 2027-01-01 15:30Z; the answers' days are the local ones.
  const std::int64_t jan1At1530z = 1798817400;
  Keep(root + "/d",
       {Made(jan1At1530z - 86400, "fu", true, {"tsumo"}), Made(jan1At1530z, "fu", false, {"tsumo", "kanchan"}),
        Made(jan1At1530z + 60, "table", true, {}), Made(jan1At1530z + 120, "table", true, {})});
  const Result run = Tallymora("--headless --now 2027-01-02T00:32:00 --data-dir " + root + "/d", "stats\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto j = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"answers", "right", "byKind", "byConcept", "days", "longestStreak"}));
  EXPECT_EQ(j["answers"], 4);
  EXPECT_EQ(j["right"], 3);
  EXPECT_EQ(j["longestStreak"], 2);
  EXPECT_EQ(j["byKind"]["fu"], (nlohmann::ordered_json{{"answers", 2}, {"right", 1}}));
  EXPECT_EQ(j["byConcept"]["kanchan"], (nlohmann::ordered_json{{"answers", 1}, {"right", 0}}));
  ASSERT_EQ(j["days"].size(), 30u);
  // The programs run nine hours east of UTC (TZ=JST-9): today is --now's date there,
  // and so are the answers' days.
  EXPECT_EQ(j["days"].back(), (nlohmann::ordered_json{{"date", "2027-01-02"}, {"answers", 3}}));
  EXPECT_EQ(j["days"][28], (nlohmann::ordered_json{{"date", "2027-01-01"}, {"answers", 1}}));

  // Without --data-dir nothing is read or kept.
  const Result memory = Tallymora("--headless --now 2027-01-02T00:32:00", "stats\n");
  EXPECT_EQ(nlohmann::json::parse(memory.out)["answers"], 0);
}

TEST_F(ProgressPrograms, ExportThenImportMovesTheProgressAndABadFileChangesNothing) {
  Keep(root + "/phone", {Made(1798848000, "points", true, {"dealer"}), Made(1798848060, "han", false, {"riichi"})});
  Keep(root + "/desk", {Made(1798848000, "points", true, {"dealer"})});  // already here
  const Result out = Tallymora("--data-dir " + root + "/phone --export-progress " + root + "/p.json");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_EQ(out.out, "exported 2 answers and 0 settings to " + root + "/p.json\n");

  const Result in = Tallymora("--data-dir " + root + "/desk --import-progress " + root + "/p.json");
  ASSERT_EQ(in.status, 0) << in.err;
  EXPECT_EQ(in.out, "imported 1 new answers from " + root + "/p.json\n");
  const Result again = Tallymora("--data-dir " + root + "/desk --import-progress " + root + "/p.json");
  EXPECT_EQ(again.out, "imported 0 new answers from " + root + "/p.json\n");
  {
    progress::Store desk(std::make_unique<host::ProgressFile>(root + "/desk"));
    EXPECT_EQ(desk.Answers().size(), 2u);
  }

  const std::string kept = Slurp(root + "/desk/progress.log");
  std::ofstream(root + "/bad.json") << R"({"format":"tallymora-progress","version":1,"answers":[{"time":1}]})";
  const struct { std::string file; } bad[] = {{root + "/bad.json"}, {root + "/missing.json"}, {root}};
  for (const auto& b : bad) {
    const Result refused = Tallymora("--data-dir " + root + "/desk --import-progress " + b.file);
    EXPECT_EQ(refused.status, 2) << b.file;
    EXPECT_TRUE(refused.out.empty());
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    EXPECT_EQ(Slurp(root + "/desk/progress.log"), kept);
  }
  const Result unwritable = Tallymora("--data-dir " + root + "/desk --export-progress " + root + "/no/such/dir/p.json");
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_EQ(std::count(unwritable.err.begin(), unwritable.err.end(), '\n'), 1) << unwritable.err;
}

}  // namespace
