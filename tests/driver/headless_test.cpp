#include <gtest/gtest.h>

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

#include "driver/line_reader.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "host/atomic_file.h"
#include "support/driver.h"

using testing_support::Driver;

namespace {

struct ProcessResult {
  int status;
  std::string out;
  std::string err;
};

// Runs the real binary with the input on standard input; `shell` runs first in the same
// shell (a ulimit, say), and `stdinFrom` replaces the input with another file.
ProcessResult Tallymora(const std::string& args, const std::string& input, const std::string& shell = "",
                        const std::string& stdinFrom = "") {
  // Files of their own per test and process: ctest runs tests in parallel.
  static int calls = 0;
  const std::string stem = ::testing::TempDir() + "tallymora_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                           std::to_string(getpid()) + "_" + std::to_string(++calls);
  const std::string in = stem + ".in";
  const std::string err = stem + ".err";
  std::ofstream(in) << input;
  const std::string cmd =
      shell + std::string(TALLYMORA_BINARY) + " " + args + " < " + (stdinFrom.empty() ? in : stdinFrom) + " 2> " + err;
  FILE* pipe = popen(cmd.c_str(), "r");
  std::string out;
  std::array<char, 4096> buf{};
  while (size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
  const int status = pclose(pipe);
  std::ifstream e(err);
  std::string errText((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
  std::remove(in.c_str());
  std::remove(err.c_str());
  return ProcessResult{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), out, errText};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A folder of its own for one test.
std::filesystem::path TempFolder() {
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("tallymora_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                    std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// Whether a file is a whole PNG: the signature at the start and the IEND chunk at the end.
bool WholePng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  static const std::string signature = "\x89PNG\r\n\x1a\n";
  static const std::string end("IEND\xae\x42\x60\x82", 8);
  return bytes.size() > signature.size() + end.size() && bytes.compare(0, signature.size(), signature) == 0 &&
         bytes.compare(bytes.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(HeadlessDriver, BadOptionsStopBeforeTheSceneWithStatus2) {
  for (const char* args : {"--headless --bogus", "--headless --screen 0x5", "--headless --screen 1080",
                           "--headless --safe-area 0,0,1080,2000", "--headless --safe-area 10,0,1080,1920",
                           "--headless --now 2019-02-30T00:00:00", "--headless --now yesterday", "--headless --seed -3",
                           "--headless --seed", "--headless --script /nonexistent/x", "--headless --script /",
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

// The dump is written without a JSON tree; its texts must come out byte for byte as the
// JSON library writes them, escapes and replaced bytes included.
TEST(HeadlessDriver, DumpWritesTextsAsTheJsonLibraryDoes) {
  Driver d;
  auto* label = d.app().scene().FindPath("TITLE/LESSON_MODE/Text")->GetComponent<engine::TextLabel>();
  ASSERT_NE(label, nullptr);
  const std::vector<std::string> texts = {
      "",
      "レッスン\u3000一",  // CJK and a full-width space, written as they are
      "quote \" backslash \\ slash /",
      "lines\nand\ttabs\r\b\f",
      std::string("nul \0 and \x01 \x1f \x7f", 15),
      "\xf0\x9f\x80\x84 a tile",  // four bytes
      "\xc3",                     // cut short
      "\xc0\xaf \xe0\x80\xaf",    // overlong
      "\xed\xa0\x80",             // a UTF-16 surrogate
      "\xf4\x90\x80\x80",         // past U+10FFFF
      "\xe3\x81 \xe3\x81\x82",    // a cut sequence before a whole one
      "\xff\xfe",
  };
  for (const std::string& text : texts) {
    label->text = text;
    const auto answer = d.raw().Execute("dump TITLE/LESSON_MODE/Text");
    ASSERT_TRUE(answer && answer->ok);
    const std::string expected =
        "\"text\":" + nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ",";
    EXPECT_NE(answer->json.find(expected), std::string::npos) << answer->json;
  }
}

// Every answer is one line of valid UTF-8 JSON whatever bytes came in, and the run goes on.
TEST(HeadlessDriver, BadBytesAreAnsweredInValidJsonAndTheRunGoesOn) {
  // Each byte that is not UTF-8 is echoed as one U+FFFD, the rest of the line kept.
  const std::string fffd = "\xEF\xBF\xBD";
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"click TITLE/\xff", "click: no object at TITLE/" + fffd},
      {"\xff\xfe", "unknown command: " + fffd + fffd},
      {"dump TITLE/\xc3", "dump: no object at TITLE/" + fffd},
      {"wait 1\xff", "wait: not a number: 1" + fffd},
      {"frames \xe3\x81", "frames: not a whole number: " + fffd},
      {"tap 1 \x80", "tap: not a number: " + fffd},
      {"screenshot /nonexistent/\xff.png",
       "screenshot: cannot write /nonexistent/" + fffd + ".png: No such file or directory"},
      {"click TITLE/\xed\xa0\x80", "click: no object at TITLE/" + fffd + fffd + fffd},  // a UTF-16 surrogate
  };
  std::string input;
  for (const auto& [line, error] : bad) input += line + "\nstate\n";
  const ProcessResult r = Tallymora("--headless", input);
  EXPECT_EQ(r.status, 1) << r.err;
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), bad.size() * 2);
  for (std::size_t i = 0; i < bad.size(); ++i) {
    nlohmann::json answer, state;
    ASSERT_NO_THROW(answer = nlohmann::json::parse(lines[2 * i])) << lines[2 * i];
    EXPECT_EQ(answer["error"], bad[i].second);
    ASSERT_NO_THROW(state = nlohmann::json::parse(lines[2 * i + 1]));
    EXPECT_EQ(state["activeCanvas"], "TITLE");
  }

  // A script of random bytes: one valid answer for every line that is not skipped.
  const auto dir = TempFolder();
  std::mt19937 gen(11);
  std::string noise(256 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(gen());
  std::ofstream(dir / "noise", std::ios::binary) << noise;
  const ProcessResult n = Tallymora("--headless --script " + (dir / "noise").string(), "");
  EXPECT_EQ(n.status, 1) << n.err;
  EXPECT_EQ(n.err, "");
  const auto answers = Lines(n.out);
  EXPECT_GT(answers.size(), 100u);
  for (const auto& line : answers) EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

TEST(HeadlessDriver, ALineWithANulIsRefusedWhole) {
  Driver d;
  const auto answer = d.Run(std::string("click TITLE/LESSON_MODE\0x", 25), true);
  EXPECT_EQ(answer["error"], "the line holds a NUL byte: click TITLE/LESSON_MODE\\0x");
  d.Wait(1);
  EXPECT_EQ(d.Active(), "TITLE");
  EXPECT_TRUE(d.Run("sounds")["sounds"].empty());
}

TEST(HeadlessDriver, WaitAndFramesRefuseMoreThanOneDayBeforeRunning) {
  Driver d;
  for (const char* line : {"wait 1e20", "wait 1e308", "wait 86400.01", "frames 5184001", "frames 99999999999",
                           "frames 99999999999999999999999999"}) {
    const auto answer = d.Run(line, true);
    ASSERT_TRUE(answer.contains("error")) << line;
    EXPECT_NE(answer["error"].get<std::string>().find("more than 5184000 frames"), std::string::npos) << line;
    EXPECT_EQ(d.raw().app().scene().clock().frame, 0) << line;
  }
  EXPECT_EQ(d.Run("wait 86400")["time"], 86400.0);
  EXPECT_EQ(d.Run("frames 5184000")["time"], 172800.0);
}

TEST(LineReader, SplitsLinesAndSkipsOverlongOnesAcrossReads) {
  struct Case {
    std::string input;
    std::vector<std::string> expected;  // a line, or "!" and its lead for one that was too long
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"\n\n", {"", ""}},
      {"abc\ndef", {"abc", "def"}},
      {"12345678\n", {"12345678"}},                                        // exactly the limit
      {"123456789\nok\n", {"!1", "ok"}},                                   // one byte over
      {"a\n123456789012345678901234", {"a", "!1"}},                        // over the limit at the end of input
      {"\xEF\xBB\xBFstate\n\xEF\xBB\xBFx\n", {"state", "\xEF\xBB\xBFx"}},  // a byte-order mark opening the input only
      {"\xEF\xBB", {"\xEF\xBB"}},                                          // the start of one is kept
      // An overlong line's lead: its first byte that is not white space, looked for past
      // the limit while the line is blank; none for a line blank to its end.
      {"# 3456789\nok", {"!#", "ok"}},
      {" \t\r\v\f      # past the limit\nok", {"!#", "ok"}},
      {"           \nok", {"!", "ok"}},
      {"             ", {"!"}},
      {"\xEF\xBB\xBF#23456789\n", {"!#"}},
      {std::string("\0\0\0\0\0\0\0\0\0\0", 10), {std::string("!\0", 2)}},
  };
  for (const Case& c : cases) {
    // Three bytes a read, so lines and the limit fall across reads.
    std::size_t offset = 0;
    driver::LineReader reader(
        [&](char* buffer, std::size_t, std::string&) -> std::ptrdiff_t {
          const std::size_t n = std::min<std::size_t>(3, c.input.size() - offset);
          std::copy_n(c.input.data() + offset, n, buffer);
          offset += n;
          return static_cast<std::ptrdiff_t>(n);
        },
        8);
    std::vector<std::string> got;
    std::string line;
    for (;;) {
      const auto status = reader.Next(line);
      if (status == driver::LineReader::Status::End) break;
      ASSERT_NE(status, driver::LineReader::Status::Error);
      if (status == driver::LineReader::Status::TooLong) {
        got.emplace_back(1, '!');
        if (reader.lead()) got.back().push_back(*reader.lead());
      } else {
        got.push_back(line);
      }
      EXPECT_LE(line.capacity(), 64u) << "an overlong line is not kept";
    }
    EXPECT_EQ(got, c.expected) << c.input;
  }
  // A line without an end is reported once it passes the limit, not at its newline.
  std::size_t served = 0;
  driver::LineReader endless(
      [&](char* buffer, std::size_t, std::string&) -> std::ptrdiff_t {
        if (served == 30) return 0;
        served += 3;
        std::fill_n(buffer, 3, 'x');
        return 3;
      },
      8);
  std::string line;
  EXPECT_EQ(endless.Next(line), driver::LineReader::Status::TooLong);
  EXPECT_EQ(served, 9u);

  driver::LineReader failing([](char*, std::size_t, std::string& error) -> std::ptrdiff_t {
    error = "Input/output error";
    return -1;
  });
  EXPECT_EQ(failing.Next(line), driver::LineReader::Status::Error);
  EXPECT_EQ(failing.error(), "Input/output error");
}

TEST(HeadlessDriver, AnOverlongLineGetsOneErrorAndTheNextLineRuns) {
  const std::string longest(driver::LineReader::kMaxLine, 'x');
  const std::string blank(driver::LineReader::kMaxLine, ' ');
  // Comments and blank lines get no answer, however long and whatever they hold.
  const ProcessResult r = Tallymora("--headless", longest + "y\nstate\n# " + longest + "\n" + blank + "\t# comment\n" +
                                                      blank + " \n" + std::string("# a \0 NUL\n", 10) + longest + "\n");
  EXPECT_EQ(r.status, 1);
  const auto lines = Lines(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out.substr(0, 1000);
  EXPECT_EQ(nlohmann::json::parse(lines[0])["error"], "line longer than 1048576 bytes; skipped");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["activeCanvas"], "TITLE");
  EXPECT_EQ(nlohmann::json::parse(lines[2])["error"].get<std::string>().rfind("unknown command: xxx", 0), 0u);

  // Bytes without a newline: one error, in bounded memory, and the run ends.
  const ProcessResult zeros = Tallymora("--headless", "", "head -c 5000000 /dev/zero | ", "/dev/stdin");
  EXPECT_EQ(zeros.status, 1);
  EXPECT_EQ(Lines(zeros.out).size(), 1u);
}

// A line that never ends is answered as it passes the limit, while the driver reads on.
TEST(HeadlessDriver, AnEndlessLineIsAnsweredAsItPassesTheLimit) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    execl(TALLYMORA_BINARY, TALLYMORA_BINARY, "--headless", "--script", "/dev/zero", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string answer;
  pollfd ready{out[0], POLLIN, 0};
  for (char c = 0; answer.find('\n') == std::string::npos && poll(&ready, 1, 60000) == 1 && read(out[0], &c, 1) == 1;)
    answer += c;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(out[0]);
  EXPECT_EQ(answer, "{\"error\":\"line longer than 1048576 bytes; skipped\"}\n");
}

// Input that cannot be read and answers that cannot be written end the run with status 2
// and one line on standard error, never with a success.
TEST(HeadlessDriver, ReadAndWriteFailuresExitWith2) {
  const auto dir = TempFolder();
  const ProcessResult unreadable = Tallymora("--headless", "", "", dir.string());
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_EQ(unreadable.err, "tallymora: cannot read standard input: Is a directory\n");

  for (const char* args : {"--headless", "--help"}) {
    const ProcessResult full = Tallymora(std::string(args) + " > /dev/full", "state\n");
    EXPECT_EQ(full.status, 2) << args;
    EXPECT_EQ(std::count(full.err.begin(), full.err.end(), '\n'), 1) << args << ": " << full.err;
  }
}

// The records keep the latest entries and say how many older ones went.
TEST(HeadlessDriver, RecordsKeepTheLatestEntriesAndCountTheDropped) {
  Driver d;
  const std::size_t cap = engine::Record<int>::kCapacity;
  for (std::size_t i = 0; i < cap + 5; ++i) d.Click("TITLE/SHARE");
  auto calls = d.Run("platform");
  EXPECT_EQ(calls["calls"].size(), cap);
  EXPECT_EQ(calls["dropped"], 5);
  auto sounds = d.Run("sounds");
  EXPECT_EQ(sounds["sounds"].size(), cap);
  EXPECT_EQ(sounds["dropped"], 5);
  d.Click("TITLE/SHARE");
  calls = d.Run("platform");
  EXPECT_EQ(calls["calls"].size(), 1u);
  EXPECT_FALSE(calls.contains("dropped"));

  for (std::size_t i = 0; i < cap + 2; ++i) d.app().scene().log().Info("line " + std::to_string(i));
  const auto log = d.Run("log");
  EXPECT_EQ(log["log"].size(), cap);
  EXPECT_EQ(log["dropped"], 2);
  EXPECT_EQ(log["log"][0]["text"], "line 2");
}

// A write that fails half way (here: over the file size limit, as on a full disk) leaves
// no partial file behind, neither the target nor a temporary one.
TEST(AtomicFile, AFailedWriteLeavesNothingPartial) {
  const auto dir = TempFolder();
  const ProcessResult shot =
      Tallymora("--headless", "screenshot " + (dir / "title.png").string() + "\n", "trap '' XFSZ; ulimit -f 32; ");
  EXPECT_EQ(shot.status, 1);
  EXPECT_NE(nlohmann::json::parse(shot.out)["error"].get<std::string>().find("File too large"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(dir));

  const ProcessResult exported =
      Tallymora("--export-pictures " + (dir / "pictures").string(), "", "trap '' XFSZ; ulimit -f 64; ");
  EXPECT_EQ(exported.status, 1);
  EXPECT_EQ(std::count(exported.err.begin(), exported.err.end(), '\n'), 1) << exported.err;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "pictures")) {
    EXPECT_TRUE(WholePng(entry.path())) << entry.path();
  }

  // The writer's own failure, and a replaced file that stays whole until the rename.
  const std::string file = (dir / "data").string();
  std::string error;
  ASSERT_TRUE(host::WriteFileAtomically(
      file, [](std::FILE* f) { return std::fputs("old", f) >= 0; }, error));
  EXPECT_FALSE(host::WriteFileAtomically(
      file, [](std::FILE* f) { return std::fputs("half", f) >= 0 && false; }, error));
  EXPECT_EQ(error.rfind("cannot write " + file + ": ", 0), 0u) << error;
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);  // data and pictures
}

// A link is followed and stays a link; a FIFO, a folder or a link to one is never
// replaced by a plain file, and nothing is written into it.
TEST(AtomicFile, FollowsLinksAndRefusesWhatIsNotARegularFile) {
  namespace fs = std::filesystem;
  const auto dir = TempFolder();
  fs::create_directories(dir / "a" / "b");
  std::ofstream(dir / "a" / "b" / "target") << "old";
  fs::create_symlink("b/target", dir / "a" / "relative");       // resolved from the link's folder
  fs::create_symlink(dir / "a" / "relative", dir / "chain");    // a link to a link
  fs::create_symlink("missing", dir / "a" / "b" / "dangling");  // names a file still to be made
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("fifo", dir / "to-fifo");
  fs::create_symlink("loop", dir / "loop");
  auto write = [](const fs::path& path, std::string& error) {
    return host::WriteFileAtomically(
        path.string(), [](std::FILE* f) { return std::fputs("new", f) >= 0; }, error);
  };
  auto read = [](const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  struct Written {
    fs::path path;
    fs::path lands;
  };
  for (const Written& w : std::vector<Written>{{dir / "a" / "relative", dir / "a" / "b" / "target"},
                                               {dir / "chain", dir / "a" / "b" / "target"},
                                               {dir / "a" / "b" / "dangling", dir / "a" / "b" / "missing"},
                                               {dir / "new", dir / "new"}}) {
    std::ofstream(dir / "a" / "b" / "target") << "old";
    std::string error;
    ASSERT_TRUE(write(w.path, error)) << w.path << ": " << error;
    EXPECT_EQ(read(w.lands), "new") << w.path;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(w.lands))) << w.path;
  }
  for (const fs::path& link : {dir / "a" / "relative", dir / "chain", dir / "a" / "b" / "dangling"}) {
    EXPECT_TRUE(fs::is_symlink(link)) << link;
  }
  struct Refused {
    fs::path path;
    std::string reason;
  };
  for (const Refused& r : std::vector<Refused>{{dir / "fifo", "not a regular file"},
                                               {dir / "to-fifo", "not a regular file"},
                                               {dir / "a", "Is a directory"},
                                               {dir / "loop", "Too many levels of symbolic links"}}) {
    std::string error;
    EXPECT_FALSE(write(r.path, error)) << r.path;
    EXPECT_EQ(error, "cannot write " + r.path.string() + ": " + r.reason);
  }
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(dir / "fifo")));
  EXPECT_TRUE(fs::is_symlink(dir / "to-fifo"));
  // Nothing left behind: the files and links made above, and the two written.
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) left.push_back(entry.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"a", "b", "chain", "dangling", "fifo", "loop", "missing", "new", "relative",
                                            "target", "to-fifo"}));
}
