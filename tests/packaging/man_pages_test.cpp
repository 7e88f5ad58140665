#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

// The manual pages are written by hand; these tests hold them to the options that each
// program's --help lists, so that a new or renamed option cannot leave them behind.
namespace {

std::string HelpOf(const std::string& program) {
  std::string out;
  if (FILE* pipe = popen((program + " --help 2>&1").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

std::set<std::string> LongOptions(const std::string& text) {
  static const std::regex kOption("--[a-z][a-z0-9-]*[a-z0-9]");
  std::set<std::string> options;
  for (std::sregex_iterator it(text.begin(), text.end(), kOption), end; it != end; ++it) options.insert(it->str());
  return options;
}

struct ManPage {
  std::set<std::string> entries;    // the options that have an entry of their own (.TP)
  std::set<std::string> mentioned;  // every option named anywhere on the page
};

ManPage ReadManPage(const std::string& file) {
  std::ifstream in(file);
  EXPECT_TRUE(in) << file;
  ManPage page;
  std::string line;
  bool entry = false;
  while (std::getline(in, line)) {
    line = std::regex_replace(line, std::regex(R"(\\-)"), "-");
    const std::set<std::string> options = LongOptions(line);
    page.mentioned.insert(options.begin(), options.end());
    if (entry) page.entries.insert(options.begin(), options.end());
    entry = line == ".TP";
  }
  return page;
}

TEST(ManPages, EachOptionOfTheHelpHasAnEntryAndThePagesNameNoOther) {
  const std::string pages = std::string(TALLYMORA_TESTS_DIR) + "/../packaging/man/";
  const struct {
    std::string program;
    std::string page;
  } cases[] = {
      {TALLYMORA_BINARY, pages + "tallymora.1"},
      {TALLYMORA_SCORE_BINARY, pages + "tallymora-score.1"},
  };
  for (const auto& c : cases) {
    const std::set<std::string> help = LongOptions(HelpOf(c.program));
    ASSERT_TRUE(help.contains("--help")) << c.program;
    const ManPage page = ReadManPage(c.page);
    for (const std::string& option : help) EXPECT_TRUE(page.entries.contains(option)) << c.page << " lacks " << option;
    for (const std::string& option : page.mentioned) {
      EXPECT_TRUE(help.contains(option)) << c.page << " names " << option << ", which the program does not have";
    }
  }
}

}  // namespace
