// tallymora-score --generate: the generator's hands as batch lines that --batch scores as
// winning, the same for a seed, under the rules beside it; bad counts and seeds refused
// with one line; a failed write is status 2.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "tools/score/run_score.h"

namespace {

struct Outcome {
  int status = 0;
  std::string out, err;
};

Outcome Score(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  Outcome r;
  r.status = tools::RunScore(args, in, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ScoreGenerate, WritesTheGeneratorsHandsThatTheBatchModeScoresAsWinning) {
  const struct {
    std::vector<std::string> rules;
    mahjong::Rules engine;
  } cases[] = {
      {{}, {}},
      {{"--kiriage", "--double-yakuman", "--no-kazoe"}, [] {
         mahjong::Rules r;
         r.kiriage = r.doubleYakuman = true;
         r.kazoeYakuman = false;
         return r;
       }()},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--generate", "500", "--seed", "9"};
    args.insert(args.end(), c.rules.begin(), c.rules.end());
    const Outcome generated = Score(args);
    ASSERT_EQ(generated.status, 0) << generated.err;
    EXPECT_EQ(generated.err, "");
    const std::vector<std::string> lines = Lines(generated.out);
    ASSERT_EQ(lines.size(), 500u);
    generator::Generator gen(9, c.engine);
    std::vector<int> totals;
    for (const std::string& line : lines) {
      const generator::Dealt d = gen.Next();
      EXPECT_EQ(line, d.batchLine);
      totals.push_back(d.score.payments.total);
    }

    std::vector<std::string> batch = {"--batch"};
    batch.insert(batch.end(), c.rules.begin(), c.rules.end());
    const Outcome scored = Score(batch, generated.out);
    ASSERT_EQ(scored.status, 0) << scored.err;
    const std::vector<std::string> answers = Lines(scored.out);
    ASSERT_EQ(answers.size(), lines.size());
    for (std::size_t i = 0; i < answers.size(); ++i) {
      const nlohmann::json a = nlohmann::json::parse(answers[i]);
      EXPECT_EQ(a.value("winning", false), true) << lines[i] << "\n" << answers[i];
      EXPECT_EQ(a.value("total", 0), totals[i]) << lines[i];
    }
  }
}

TEST(ScoreGenerate, TheDefaultSeedIsOneAndOtherSeedsDealOtherHands) {
  const Outcome plain = Score({"--generate", "20"});
  ASSERT_EQ(plain.status, 0);
  EXPECT_EQ(plain.out, Score({"--generate", "20", "--seed", "1"}).out);
  EXPECT_EQ(plain.out, Score({"--seed=1", "--generate=20"}).out);
  EXPECT_NE(plain.out, Score({"--generate", "20", "--seed", "2"}).out);
  EXPECT_EQ(Lines(Score({"--generate", "1", "--seed", "18446744073709551615"}).out).size(), 1u);
}

TEST(ScoreGenerate, BadCountsSeedsAndCompanionsAreOneLineAndStatus2) {
  const std::vector<std::string> cases[] = {
      {"--generate", "0"},
      {"--generate", "10000001"},
      {"--generate", "-5"},
      {"--generate", "1e3"},
      {"--generate"},
      {"--generate", "3", "--generate", "4"},
      {"--generate", "3", "--seed", "-1"},
      {"--generate", "3", "--seed", "18446744073709551616"},
      {"--generate", "3", "--seed", "0x10"},
      {"--seed", "3"},
      {"--generate", "3", "123m456p789s234s55p"},
      {"--generate", "3", "--riichi"},
      {"--generate", "3", "--dora", "1m"},
      {"--generate", "3", "--chi", "123m"},
      {"--generate", "3", "--win", "1m"},
      {"--generate", "3", "--batch"},
  };
  for (const auto& args : cases) {
    const Outcome r = Score(args);
    std::string line;
    for (const std::string& a : args) line += " " + a;
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.out, "") << line;
    ASSERT_FALSE(r.err.empty()) << line;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << line << ": " << r.err;
  }
  // With --json the refusal is also the error object.
  const Outcome json = Score({"--generate", "3", "--json"});
  EXPECT_EQ(json.status, 2);
  EXPECT_EQ(nlohmann::json::parse(json.out)["error_id"], "bad_option");
  // And a batch line cannot ask for generated hands.
  const Outcome batch = Score({"--batch"}, "--generate 3\n");
  EXPECT_EQ(batch.status, 0);
  EXPECT_EQ(nlohmann::json::parse(batch.out)["error_id"], "bad_option");
}

int Shell(const std::string& command, std::string& captured) {
  captured.clear();
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) captured.append(buffer.data(), n);
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScoreGenerateBinary, AFailedWriteIsStatus2WithOneLine) {
  const std::string binary = TALLYMORA_SCORE_BINARY;
  std::string err;
  EXPECT_EQ(Shell(binary + " --generate 1000 2>&1 >/dev/full", err), 2);
  EXPECT_EQ(err, "tallymora-score: cannot write standard output: No space left on device\n");
  // A reader that goes after one line: the writer ends at its next write, not by SIGPIPE.
  std::string ended;
  EXPECT_EQ(Shell("bash -c 'exec 3>&1; " + binary +
                      " --generate 1000000 2>&3 | head -1 >/dev/null; echo status ${PIPESTATUS[0]}'",
                  ended),
            0);
  EXPECT_EQ(ended, "tallymora-score: cannot write standard output: Broken pipe\nstatus 2\n");
}

}  // namespace
