// Holds the code and the build to the table "Allowed includes" in docs/architecture.md:
// every #include in src/ and every link between the folder libraries must be an arrow
// the table names, and the arrows must not form a loop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The table: each folder's row and the folders it may include.
using Layers = std::map<std::string, std::set<std::string>>;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

/// The rows of the table under the heading "## Allowed includes": the first cell names the
/// folder, the second the folders it may include, each in backticks.
Layers ParseLayers(const std::string& markdown) {
  Layers layers;
  const auto start = markdown.find("\n## Allowed includes");
  if (start == std::string::npos) return layers;
  const auto end = markdown.find("\n## ", start + 1);
  std::istringstream section(markdown.substr(start, end == std::string::npos ? std::string::npos : end - start));
  static const std::regex row(R"(^\|\s*`([^`]+)`\s*\|([^|]*)\|)");
  static const std::regex name("`([^`]+)`");
  std::string line;
  while (std::getline(section, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    auto& allowed = layers[m[1]];
    const std::string cell = m[2];
    for (std::sregex_iterator it(cell.begin(), cell.end(), name), stop; it != stop; ++it) allowed.insert((*it)[1]);
  }
  return layers;
}

/// The folder of a path under src/: "quiz/quiz_screen.h" is in quiz, "tools/score/format.h"
/// in tools/score; a file directly in src/ is its own row ("main.cpp").
std::string FolderOf(const std::string& path) {
  const auto slash = path.find('/');
  if (slash == std::string::npos) return path;
  const std::string first = path.substr(0, slash);
  if (first != "tools") return first;
  const auto second = path.find('/', slash + 1);
  return second == std::string::npos ? path : path.substr(0, second);
}

/// What runs against the table in one file: "path:line: why" for each include.
std::vector<std::string> CheckIncludes(const Layers& layers, const std::string& path, const std::string& text) {
  std::vector<std::string> errors;
  const std::string folder = FolderOf(path);
  const auto row = layers.find(folder);
  if (row == layers.end()) {
    errors.push_back(path + ": the folder " + folder + " has no row in the table");
    return errors;
  }
  static const std::regex include(R"(^\s*#\s*include\s*"([^"]*)\")");
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch m;
    if (!std::regex_search(line, m, include)) continue;
    const std::string target = m[1];
    const std::string where = path + ":" + std::to_string(number) + ": \"" + target + "\" ";
    if (target.find('/') == std::string::npos || target.find("..") != std::string::npos) {
      errors.push_back(where + "is not of the form \"folder/file.h\"");
      continue;
    }
    const std::string to = FolderOf(target);
    if (to == folder) continue;
    if (!layers.contains(to)) {
      errors.push_back(where + "names a folder the table does not list");
    } else if (!row->second.contains(to)) {
      errors.push_back(where + "runs against the table: " + folder + " may not include " + to);
    }
  }
  return errors;
}

/// Each loop among the arrows, as "a -> b -> a"; an arrow to a folder without a row counts
/// as an error too.
std::vector<std::string> FindLoops(const Layers& layers) {
  std::vector<std::string> errors;
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path;
  auto visit = [&](auto&& self, const std::string& folder) -> void {
    state[folder] = 1;
    path.push_back(folder);
    for (const auto& to : layers.at(folder)) {
      if (!layers.contains(to)) {
        errors.push_back(folder + " -> " + to + ": " + to + " has no row");
      } else if (state[to] == 1) {
        std::string loop;
        for (auto it = std::find(path.begin(), path.end(), to); it != path.end(); ++it) loop += *it + " -> ";
        errors.push_back(loop + to);
      } else if (state[to] == 0) {
        self(self, to);
      }
    }
    path.pop_back();
    state[folder] = 2;
  };
  for (const auto& [folder, allowed] : layers) {
    if (state[folder] == 0) visit(visit, folder);
  }
  return errors;
}

/// What runs against the table in the build's links, written by CMakeLists.txt one line a
/// library: "target folder linked...". Links to outside libraries are not the table's.
std::vector<std::string> CheckLinks(const Layers& layers, const std::string& folderLinks) {
  std::vector<std::string> errors;
  std::map<std::string, std::string> folderOfTarget;
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(folderLinks);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string word; words >> word;) row.push_back(word);
    if (row.size() < 2) continue;
    folderOfTarget[row[0]] = row[1];
    rows.push_back(std::move(row));
  }
  for (const auto& row : rows) {
    const auto allowed = layers.find(row[1]);
    if (allowed == layers.end()) {
      errors.push_back(row[0] + ": the folder " + row[1] + " has no row in the table");
      continue;
    }
    for (std::size_t i = 2; i < row.size(); ++i) {
      const auto linked = folderOfTarget.find(row[i]);
      if (linked == folderOfTarget.end() || linked->second == row[1]) continue;
      if (!allowed->second.contains(linked->second)) {
        errors.push_back(row[0] + " links " + row[i] + ": " + row[1] + " may not use " + linked->second);
      }
    }
  }
  return errors;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\n";
  return out;
}

Layers TheTable() { return ParseLayers(ReadFile(fs::path(TALLYMORA_DOCS_DIR) / "architecture.md")); }

TEST(Architecture, EveryIncludeInSrcIsAnArrowOfTheTable) {
  const Layers layers = TheTable();
  ASSERT_TRUE(layers.contains("engine")) << "docs/architecture.md has no table \"Allowed includes\"";
  const fs::path src(TALLYMORA_SOURCE_DIR);
  std::vector<std::string> errors;
  std::set<std::string> folders;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    const std::string path = fs::relative(entry.path(), src).generic_string();
    folders.insert(FolderOf(path));
    for (auto& error : CheckIncludes(layers, path, ReadFile(entry.path()))) errors.push_back(std::move(error));
  }
  EXPECT_TRUE(errors.empty()) << Joined(errors);
  // A row for a folder that no longer exists would let the table drift from the tree.
  for (const auto& [folder, allowed] : layers) EXPECT_TRUE(folders.contains(folder)) << folder << " has no code";
}

TEST(Architecture, TheArrowsFormNoLoop) {
  const auto errors = FindLoops(TheTable());
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

TEST(Architecture, FolderLibrariesLinkOnlyWhatTheTableAllows) {
  const std::string links = ReadFile(TALLYMORA_FOLDER_LINKS);
  ASSERT_NE(links.find("tallymora_engine engine"), std::string::npos)
      << "no folder libraries in " << TALLYMORA_FOLDER_LINKS;
  const auto errors = CheckLinks(TheTable(), links);
  EXPECT_TRUE(errors.empty()) << Joined(errors);
}

// The checks themselves, on a small table: each fault is reported, what is allowed is not.
TEST(Architecture, ChecksReportEachKindOfFault) {
  const Layers layers = ParseLayers(
      "# Title\n\n## Allowed includes\n\n| folder | may include | why |\n|---|---|---|\n"
      "| `engine` | | |\n| `quiz` | `engine`, `ads_links` | the interstitial |\n| `ads_links` | `engine` | |\n"
      "| `tools/score` | `engine` | |\n\n## Next\n\n| `scene` | `quiz` | |\n");
  EXPECT_EQ(
      layers,
      (Layers{
          {"engine", {}}, {"quiz", {"engine", "ads_links"}}, {"ads_links", {"engine"}}, {"tools/score", {"engine"}}}));

  struct Case {
    const char* path;
    const char* text;
    std::vector<std::string> errors;
  };
  const std::vector<Case> cases = {
      {"quiz/quiz_screen.cpp",
       "#include \"quiz/quiz_screen.h\"\n#include <vector>\n#include \"engine/ui.h\"\n  #  include \"ads_links/x.h\"\n",
       {}},
      {"engine/ui.h",
       "#pragma once\n#include \"quiz/quiz_state.h\"\n",
       {"engine/ui.h:2: \"quiz/quiz_state.h\" runs against the table: engine may not include quiz"}},
      {"quiz/a.cpp",
       "#include \"a.h\"\n#include \"../engine/ui.h\"\n",
       {"quiz/a.cpp:1: \"a.h\" is not of the form \"folder/file.h\"",
        "quiz/a.cpp:2: \"../engine/ui.h\" is not of the form \"folder/file.h\""}},
      {"quiz/a.cpp",
       "#include \"support/driver.h\"\n",
       {"quiz/a.cpp:1: \"support/driver.h\" names a folder the table does not list"}},
      {"tools/score/format.cpp",
       "#include \"tools/score/format.h\"\n#include \"tools/web_assets/icons.h\"\n",
       {"tools/score/format.cpp:2: \"tools/web_assets/icons.h\" names a folder the table does not list"}},
      {"scene/app.cpp",
       "#include \"quiz/quiz_screen.h\"\n",
       {"scene/app.cpp: the folder scene has no row in the table"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckIncludes(layers, c.path, c.text), c.errors) << c.path << "\n" << c.text;

  EXPECT_TRUE(FindLoops(layers).empty());
  Layers looped = layers;
  looped["engine"].insert("quiz");
  EXPECT_THAT(FindLoops(looped), ::testing::Contains("engine -> quiz -> engine"));

  EXPECT_EQ(CheckLinks(layers,
                       "tallymora_engine engine \ntallymora_quiz quiz tallymora_engine tallymora_ads_links "
                       "PkgConfig::SDL2\ntallymora_ads_links ads_links tallymora_engine\n"),
            std::vector<std::string>{});
  EXPECT_EQ(CheckLinks(layers, "tallymora_engine engine tallymora_quiz\ntallymora_quiz quiz\n"),
            std::vector<std::string>{"tallymora_engine links tallymora_quiz: engine may not use quiz"});
}

}  // namespace
