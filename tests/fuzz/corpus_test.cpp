// Replays every input of the fuzz corpus (the seeds, and any finding added there) with
// the harnesses' own checks, in the ordinary build: a fault the fuzzers once found stays
// found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../../fuzz/checks.h"

namespace {

void ReplayCorpus(const char* harness, std::string (*check)(const char*, std::size_t)) {
  const auto dir = std::filesystem::path(TALLYMORA_TESTS_DIR) / ".." / "fuzz" / "corpus" / harness;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(check(bytes.data(), bytes.size()), "") << entry.path();
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "no corpus in " << dir;
}

TEST(FuzzCorpus, DriverInputsAreHandledSoundly) { ReplayCorpus("driver", fuzz::CheckDriverInput); }

TEST(FuzzCorpus, CalculatorInputsAreHandledSoundly) { ReplayCorpus("score", fuzz::CheckScoreInput); }

TEST(FuzzCorpus, ProgressFilesAreHandledSoundly) { ReplayCorpus("progress", fuzz::CheckProgressInput); }

}  // namespace
