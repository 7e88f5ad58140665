#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>
#include <string>

#include "support/driver.h"

using testing_support::Driver;

namespace {

struct ProcessResult {
  int status;
  std::string out;
  std::string err;
};

// Runs the real binary with the input on standard input.
ProcessResult Tallymora(const std::string& args, const std::string& input) {
  // Files of their own per test and process: ctest runs tests in parallel.
  static int calls = 0;
  const std::string stem = ::testing::TempDir() + "tallymora_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                           std::to_string(getpid()) + "_" + std::to_string(++calls);
  const std::string in = stem + ".in";
  const std::string err = stem + ".err";
  std::ofstream(in) << input;
  const std::string cmd = std::string(TALLYMORA_BINARY) + " " + args + " < " + in + " 2> " + err;
  FILE* pipe = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  const int status = pclose(pipe);
  std::ifstream e(err);
  std::string errText((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
  std::remove(in.c_str());
  std::remove(err.c_str());
  return ProcessResult{WEXITSTATUS(status), out, errText};
}

}  // namespace

TEST(HeadlessDriver, BadOptionsStopBeforeTheSceneWithStatus2) {
  for (const char* args : {"--headless --bogus", "--headless --screen 0x5", "--headless --screen 1080",
                           "--headless --safe-area 0,0,1080,2000", "--headless --safe-area 10,0,1080,1920",
                           "--headless --now 2019-02-30T00:00:00", "--headless --now yesterday",
                           "--headless --seed -3", "--headless --seed", "--headless --script /nonexistent/x",
                           "--headless --ad-load-seconds -1"}) {
    const ProcessResult r = Tallymora(args, "state\n");
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
  }
}

TEST(HeadlessDriver, OneAnswerPerCommandAndStatus1WhenAnyFailed) {
  const ProcessResult r = Tallymora("--headless", "# a comment\n\n   \nstate\r\nnope\nwait 0.5\nquit\nstate\n");
  EXPECT_EQ(r.status, 1);
  std::istringstream lines(r.out);
  std::vector<nlohmann::json> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(answers.size(), 4u);  // comment, blank lines skipped; nothing after quit
  EXPECT_EQ(answers[0]["activeCanvas"], "TITLE");
  EXPECT_EQ(answers[1]["error"], "unknown command: nope");
  EXPECT_EQ(answers[2]["time"], 0.5);
  EXPECT_EQ(answers[3], nlohmann::json({{"ok", true}}));
  EXPECT_EQ(Tallymora("--headless", "state\nwait 0.1\n").status, 0);
}

TEST(HeadlessDriver, ErrorsChangeNothing) {
  Driver d;
  const std::string before = d.Run("dump").dump();
  for (const char* bad : {"click", "click TITLE/LESSON_MODE extra", "click TITLE/NoSuchThing", "click TITLE/AppName",
                          "press NOPANEL/LESSON_MODE", "wait", "wait abc", "wait -1", "frames 1.5", "frames -2",
                          "tap 10", "tap x 10", "dump TITLE/Nothing", "state now", "Click TITLE/LESSON_MODE"}) {
    const auto answer = d.Run(bad, true);
    ASSERT_TRUE(answer.contains("error")) << bad;
    EXPECT_FALSE(answer["error"].get<std::string>().empty());
  }
  EXPECT_EQ(d.Run("dump").dump(), before);
}

TEST(HeadlessDriver, WaitRoundsToWholeFrames) {
  Driver d;
  EXPECT_EQ(d.Run("wait 0.01")["time"], 1.0 / 60.0);  // 0.6 frame rounds to 1
  EXPECT_EQ(d.Run("frames 59")["time"], 1.0);
  EXPECT_EQ(d.Run("wait 0")["time"], 1.0);
}

TEST(HeadlessDriver, TapHitTestsTheTopmostVisibleTrigger) {
  Driver d;
  const auto rect = d.Object("TITLE/QUIZ_MODE")["screenRect"];
  const double x = rect[0].get<double>() + 10, y = rect[1].get<double>() + 10;
  auto answer = d.Run("tap " + std::to_string(x) + " " + std::to_string(y));
  EXPECT_EQ(answer["hit"], "TITLE/SafeArea/QUIZ_MODE");
  EXPECT_EQ(answer["delivered"], true);
  answer = d.Run("tap 1 1");
  EXPECT_EQ(answer["hit"], nullptr);
  EXPECT_EQ(answer["delivered"], false);
}

TEST(HeadlessDriver, DumpReportsEachKindOfObject) {
  Driver d;
  const auto panel = d.Object("TITLE");
  EXPECT_EQ(panel["shown"], true);
  EXPECT_EQ(panel["opacity"], 1.0);
  const auto caption = d.Object("TITLE/LESSON_MODE/Text");
  EXPECT_EQ(caption["path"], "TITLE/SafeArea/LESSON_MODE/Text");
  EXPECT_TRUE(caption.contains("text") && caption.contains("alpha") && caption.contains("drawn"));
  EXPECT_EQ(d.Object("TITLE/LESSON_MODE")["trigger"], "enabled");
  EXPECT_TRUE(d.Object("TITLE/LESSON_MODE/GradationUp").contains("gradient"));
  EXPECT_TRUE(d.Object("TITLE/LESSON_MODE/GradationDown").contains("tint"));
  const auto hidden = d.Object("SCORE_VIEW");
  EXPECT_EQ(hidden["shown"], false);
  EXPECT_EQ(hidden["visible"], false);
  const auto below = d.Run("dump SCORE_VIEW")["objects"];
  for (const auto& o : below) EXPECT_EQ(o["visible"], false) << o["path"];
}
