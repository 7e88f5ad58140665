// docs/headless.md is the driver's contract: the names it lists must exist in the scene,
// every button must be listed, and every command it documents must be one the driver knows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/game_enum.h"
#include "support/driver.h"

namespace {

std::vector<std::string> DocLines() {
  std::ifstream in(std::string(TALLYMORA_TESTS_DIR) + "/../docs/headless.md");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Backticked(const std::string& text) {
  static const std::regex name("`([^`]+)`");
  std::vector<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), name), end; it != end; ++it) out.push_back((*it)[1]);
  return out;
}

// The rows of the table under a heading: panel → names.
std::map<std::string, std::vector<std::string>> TableUnder(const std::string& heading) {
  const auto lines = DocLines();
  std::map<std::string, std::vector<std::string>> rows;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.rfind("#", 0) == 0) inside = line == heading;
    if (!inside || line.rfind("| `", 0) != 0) continue;
    const auto second = line.find('|', 1);
    const auto panel = Backticked(line.substr(0, second));
    if (panel.size() == 1) rows[panel[0]] = Backticked(line.substr(second));
  }
  return rows;
}

TEST(HeadlessDoc, EveryListedNameExistsAndEveryButtonIsListed) {
  testing_support::Driver d;
  engine::Scene& scene = d.app().scene();
  const auto buttons = TableUnder("### Buttons that scripts click");
  ASSERT_EQ(buttons.size(), static_cast<std::size_t>(Util::GameEnum::CanvasCount)) << "a row for every panel";
  std::set<std::string> listed;
  for (const auto& [panel, names] : buttons) {
    for (const std::string& name : names) {
      engine::GameObject* object = scene.FindPath(panel + "/" + name);
      ASSERT_NE(object, nullptr) << panel << "/" << name;
      EXPECT_NE(object->GetComponent<engine::PointerTrigger>(), nullptr) << panel << "/" << name;
      listed.insert(object->Path());
    }
  }
  for (const auto* trigger : scene.FindAllComponents<engine::PointerTrigger>()) {
    EXPECT_TRUE(listed.count(trigger->gameObject()->Path())) << trigger->gameObject()->Path() << " is not listed";
  }

  const auto reads = TableUnder("### Labels and pictures that scripts read");
  ASSERT_FALSE(reads.empty());
  for (const auto& [panel, names] : reads) {
    for (const std::string& name : names) {
      engine::GameObject* object = scene.FindPath(panel + "/" + name);
      ASSERT_NE(object, nullptr) << panel << "/" << name;
      EXPECT_TRUE(object->GetComponent<engine::TextLabel>() != nullptr ||
                  object->GetComponent<engine::Picture>() != nullptr)
          << panel << "/" << name;
    }
  }
}

TEST(HeadlessDoc, EveryDocumentedCommandIsKnown) {
  testing_support::Driver d;
  int commands = 0;
  for (const std::string& line : DocLines()) {
    if (line.rfind("### `", 0) != 0) continue;
    for (const std::string& usage : Backticked(line)) {
      const std::string command = usage.substr(0, usage.find(' '));
      const auto answer = d.Run(command, true);
      if (answer.contains("error")) {
        EXPECT_NE(answer["error"].get<std::string>().rfind("unknown command", 0), 0u) << command;
      }
      ++commands;
    }
  }
  EXPECT_GT(commands, 0);
}

}  // namespace
