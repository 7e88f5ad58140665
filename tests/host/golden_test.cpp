// The golden transcript: a seeded tour of every screen, replayed and compared with its
// recorded answers line by line, so that any change of behaviour shows in review.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app_core/cli.h"
#include "driver/headless.h"
#include "host/shipped.h"
#include "text/table.h"

namespace {

constexpr char kShippedPrivacyPlaceholder[] = "file:///SHIPPED/privacy.html";

std::vector<std::string> ReadLines(std::istream& in) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(GoldenTranscript, TheTourAnswersAsRecorded) {
  const std::string dir = std::string(TALLYMORA_TESTS_DIR) + "/host/golden/";
  std::ifstream script(dir + "tour.txt");
  // Japanese answers as tour.expected records them; a run in English (the en. tests) as
  // tour.en.expected does.
  const std::string expectedName = text::CurrentLanguage() == "ja" ? "tour.expected" : "tour.en.expected";
  std::ifstream recorded(dir + expectedName);
  ASSERT_TRUE(script && recorded) << "missing " << dir << "tour.txt or " << expectedName;

  // The options named at the top of tour.txt.
  const char* argv[] = {"tallymora", "--headless", "--seed", "20260101", "--now", "2026-01-01T09:00:00"};
  const app_core::ParsedOptions parsed = app_core::ParseOptions(6, argv);
  driver::HeadlessDriver driver(std::get<app_core::Options>(parsed.result),
                                scene::ShippedFiles{host::ShippedPrivacyPolicyUrl(), {}, {}});
  std::ostringstream out, err;
  driver::LineReader reader(driver::StreamSource(script));
  EXPECT_EQ(driver.Run(reader, out, err, "tour.txt"), 1);  // it ends with refused commands
  EXPECT_EQ(err.str(), "");

  // Pair every answer with the command that asked for it, for the message.
  script.clear();
  script.seekg(0);
  std::vector<std::string> commands;
  for (const std::string& line : ReadLines(script)) {
    if (line.find_first_not_of(" \t") != std::string::npos && line[line.find_first_not_of(" \t")] != '#') {
      commands.push_back(line);
    }
  }
  std::istringstream got(out.str());
  auto answers = ReadLines(got);
  // The shipped privacy page's address names the checkout or the install: recorded as a
  // placeholder, so the transcript is the same on every machine.
  const std::string shipped = host::ShippedPrivacyPolicyUrl();
  for (std::string& answer : answers) {
    for (std::size_t at; !shipped.empty() && (at = answer.find(shipped)) != std::string::npos;) {
      answer.replace(at, shipped.size(), kShippedPrivacyPlaceholder);
    }
  }
  const auto expected = ReadLines(recorded);
  for (std::size_t i = 0; i < std::min(answers.size(), expected.size()); ++i) {
    if (answers[i] != expected[i]) {
      ADD_FAILURE() << "answer " << i + 1 << " differs, to `" << (i < commands.size() ? commands[i] : "?")
                    << "`\n  recorded: " << expected[i].substr(0, 600) << "\n  now:      " << answers[i].substr(0, 600)
                    << "\n(see tests/host/golden/tour.txt for how to record a deliberate change)";
      break;  // the first difference is the one to read
    }
  }
  EXPECT_EQ(answers.size(), expected.size());
}

}  // namespace
