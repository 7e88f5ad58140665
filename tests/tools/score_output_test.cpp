// How the hand calculator writes: the JSON bytes (the documentation's examples run as
// they are written), whole lines into a file when a signal stops it, and a closed
// pipe answered as a failed write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/score/output.h"
#include "tools/score/run_score.h"

namespace {

namespace fs = std::filesystem;
using ordered = nlohmann::ordered_json;

const std::string kBinary = TALLYMORA_SCORE_BINARY;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder of its own for one test, removed afterwards.
struct TempDir {
  fs::path path;
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tallymora-score-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempDir() { fs::remove_all(path); }
};

// Runs `command` with bash, tallymora-score on the PATH; returns the exit status.
int Bash(const TempDir& dir, const std::string& command, std::string& out, std::string& err) {
  const fs::path script = dir.path / "run.sh";
  std::ofstream(script) << "export PATH=" << fs::path(kBinary).parent_path().string() << ":$PATH\n"
                        << "{ " << command << "\n} >" << (dir.path / "out").string() << " 2>"
                        << (dir.path / "err").string() << "\n";
  const int status = std::system(("bash " + script.string()).c_str());
  out = ReadFile(dir.path / "out");
  err = ReadFile(dir.path / "err");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The JSON lines are written as a compact dump writes them: parsing a line keeping
// its key order and dumping it again gives the same bytes.
void ExpectCompactJson(const std::string& line) { EXPECT_EQ(ordered::parse(line).dump(), line); }

// Every `$ tallymora-score ...` (or `$ printf ... | tallymora-score ...`) in the
// calculator's documentation, with the lines after it up to the next command or the
// end of its block: standard output, or standard error when nothing else is written.
TEST(ScoreDocs, EveryExampleWritesWhatTheDocumentationShows) {
  std::ifstream doc(std::string(TALLYMORA_TESTS_DIR) + "/../docs/score-calculator.md");
  ASSERT_TRUE(doc) << "docs/score-calculator.md";
  struct Example {
    std::string command, shown;
  };
  std::vector<Example> examples;
  bool inBlock = false;
  for (std::string line; std::getline(doc, line);) {
    if (line.starts_with("```")) {
      inBlock = !inBlock;
      continue;
    }
    if (!inBlock) continue;
    if (line.starts_with("$ ")) {
      if (line.find("tallymora-score") != std::string::npos) examples.push_back({line.substr(2), ""});
      continue;
    }
    if (!examples.empty()) examples.back().shown += line + "\n";
  }
  ASSERT_FALSE(examples.empty()) << "the examples were not found";
  TempDir dir;
  for (const Example& e : examples) {
    SCOPED_TRACE(e.command);
    std::string out, err;
    Bash(dir, e.command, out, err);
    EXPECT_EQ(out.empty() ? err : out, e.shown);
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      if (line.starts_with("{")) ExpectCompactJson(line);
    }
  }
}

// Strings that need escaping reach the JSON escaped as a compact dump escapes them.
TEST(ScoreDocs, AnswersOfEveryShapeAreCompactJson) {
  const std::string input =
      "234m567p23477s111z --win 7s --riichi --dora 6s\n"
      "123m456p23478s99s6s --seat S --tsumo --riichi --ura 3m\n"
      "234m567p3488s5s --chi 678s --seat S\n"
      "1133m5577p2288s66z --seat S --tsumo\n"
      "19m19p19s1234567z1m --double-yakuman\n"
      "55m --kan 2222m --kan 3333p --ankan 4444s --kan 6666s --riichi-sticks 4\n"
      "123m456p789s234s55p --seat S\n"
      "123m456p789s234s56p\n"
      "12\"x\n"
      "12\\x\n"
      "123m456p789s234s55p --seat \x7f\x01\n"
      "123m456p789s234s55p --seat \xe6\x9d\xb1\xff\n";
  std::istringstream in(input);
  std::ostringstream out, err;
  EXPECT_EQ(tools::RunScore({"--batch"}, in, out, err), 0);
  std::istringstream lines(out.str());
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) ExpectCompactJson(line);
  EXPECT_EQ(count, 12);
  EXPECT_NE(out.str().find(R"("error":"bad tile string '12\"x': unexpected character '\"'")"), std::string::npos);
  EXPECT_NE(out.str().find(R"("error":"bad tile string '12\\x': unexpected character '\\'")"), std::string::npos);
}

// Each write(2) of a full buffer ends at a line's end: a socket of packets shows
// where every write stopped.
TEST(ScoreOutput, WritesWholeLinesUntilAFlush) {
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, fds), 0);
  std::string written;
  {
    tools::LineOutput buffer(fds[0], 32);
    std::ostream out(&buffer);
    for (int i = 0; i < 40; ++i) {
      const std::string line = std::string(static_cast<std::size_t>(3 + i * 7 % 25), 'a' + i % 26) + "\n";
      out << line;
      written += line;
    }
    out << "a tail without its newline";
    written += "a tail without its newline";
    out.flush();
    EXPECT_TRUE(out);
  }
  close(fds[0]);
  std::vector<std::string> packets;
  char chunk[256];
  for (ssize_t n; (n = recv(fds[1], chunk, sizeof chunk, 0)) > 0;) packets.emplace_back(chunk, n);
  close(fds[1]);
  ASSERT_GE(packets.size(), 3u);
  std::string joined;
  for (std::size_t i = 0; i < packets.size(); ++i) {
    if (i + 1 < packets.size()) {
      EXPECT_EQ(packets[i].back(), '\n') << i << ": " << packets[i];
    }
    joined += packets[i];
  }
  EXPECT_EQ(joined, written);
}

TEST(ScoreOutput, AFailedWriteFailsTheStreamWithItsErrno) {
  const int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  tools::LineOutput buffer(fd, 16);
  std::ostream out(&buffer);
  errno = 0;
  out << "a line\n" << std::flush;
  EXPECT_FALSE(out);
  EXPECT_EQ(errno, ENOSPC);
  close(fd);
}

// A reader that goes away is a failed write: status 2 and one line, not SIGPIPE.
TEST(ScoreBinary, AClosedPipeIsStatus2WithOneLine) {
  TempDir dir;
  std::string out, err;
  const int status = Bash(dir,
                          "yes '123m456p789p79s11s8s --riichi' | head -n 300000 | tallymora-score --batch | head -1 "
                          ">/dev/null; echo ${PIPESTATUS[2]}",
                          out, err);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "2\n");
  EXPECT_EQ(err, "tallymora-score: cannot write standard output: Broken pipe\n");
  EXPECT_EQ(Bash(dir, "tallymora-score --help | head -c 10 >/dev/null; echo ${PIPESTATUS[0]}", out, err), 0);
  EXPECT_TRUE(out == "0\n" || (out == "2\n" && err.find("Broken pipe") != std::string::npos)) << out << err;
}

// SIGTERM while a batch is written into a file leaves whole lines: the file ends with
// a newline and its last line is a whole answer.
TEST(ScoreBinary, SigtermDuringABatchIntoAFileLeavesWholeLines) {
  TempDir dir;
  const fs::path input = dir.path / "hands.txt";
  {
    std::ofstream hands(input);
    for (int i = 0; i < 100000; ++i) {
      hands << (i % 3 == 0   ? "234m567p23477s111z --win 7s --riichi --dora 6s\n"
                : i % 3 == 1 ? "19m19p19s1234567z1m --double-yakuman\n"
                             : "123m456p789s234s55p --seat S\n");
    }
  }
  for (const int ms : {5, 20, 50, 120}) {
    SCOPED_TRACE(ms);
    const fs::path output = dir.path / "answers.txt";
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const int in = open(input.c_str(), O_RDONLY);
      const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) _exit(127);
      execl(kBinary.c_str(), kBinary.c_str(), "--batch", static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << status;
    const std::string text = ReadFile(output);
    if (text.empty()) continue;
    EXPECT_EQ(text.back(), '\n');
    const std::size_t last = text.rfind('\n', text.size() - 2);
    const std::string lastLine = text.substr(last == std::string::npos ? 0 : last + 1);
    EXPECT_TRUE(ordered::accept(lastLine)) << lastLine.substr(0, 200);
  }
}

}  // namespace
