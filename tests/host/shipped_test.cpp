#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/shipped.h"

namespace {

TEST(Shipped, FileAddressesKeepEveryNameInThePath) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/usr/share/doc/tallymora/privacy.html", "file:///usr/share/doc/tallymora/privacy.html"},
      {"/home/a b/#1?/privacy.html", "file:///home/a%20b/%231%3F/privacy.html"},
      {"/home/麻雀/p.html", "file:///home/%E9%BA%BB%E9%9B%80/p.html"},
      {"/tmp/100%/x", "file:///tmp/100%25/x"},
  };
  for (const auto& [path, url] : cases) EXPECT_EQ(host::FileUrl(path), url) << path;
}

TEST(Shipped, ThePageIsTakenFromTheFirstPlaceThatHasIt) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("tallymora-shipped-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "installed" / "bin");
  std::filesystem::create_directories(root / "source" / "docs");
  std::filesystem::create_directories(root / "folder.html");
  std::ofstream(root / "source" / "docs" / "privacy.html") << "page";
  const std::filesystem::path installed = root / "installed" / "bin" / ".." / "privacy.html";
  const std::filesystem::path source = root / "source" / "docs" / "privacy.html";
  const std::filesystem::path prefix = root / "prefix" / "privacy.html";

  // Not installed: the source tree's page, by its canonical path.
  EXPECT_EQ(host::FirstFileUrl({installed, source, prefix}), host::FileUrl(source));
  // Installed: the page beside the program wins.
  std::ofstream(root / "installed" / "privacy.html") << "page";
  EXPECT_EQ(host::FirstFileUrl({installed, source, prefix}), host::FileUrl(root / "installed" / "privacy.html"));
  // A folder of that name is no page; with none anywhere the last place is named.
  EXPECT_EQ(host::FirstFileUrl({root / "folder.html", prefix}), host::FileUrl(prefix));
  std::filesystem::remove_all(root);
}

// A program finds the page from its own folder: the installed layout under any prefix,
// or, in a build folder, the sources that its CMakeCache.txt names.
TEST(Shipped, ThePageIsFoundFromTheProgramsOwnFolder) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("tallymora-program-" + std::to_string(getpid()));
  const auto write = [](const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  };
  // An installed copy under an unusual prefix, with a space in it.
  write(root / "opt x" / "share" / "doc" / "tallymora" / "privacy.html", "page");
  fs::create_directories(root / "opt x" / "bin");
  // A build folder beside its sources.
  write(root / "src" / "docs" / "privacy.html", "page");
  write(root / "src" / "build" / "CMakeCache.txt",
        "# comment\nCMAKE_HOME_DIRECTORY:INTERNAL=" + (root / "elsewhere").string() +
            "\nTallymora_SOURCE_DIR:STATIC=" + (root / "src").string() + "\n");
  // Another project's build folder, and one whose sources have no page.
  write(root / "other" / "CMakeCache.txt", "Other_SOURCE_DIR:STATIC=" + (root / "src").string() + "\n");
  write(root / "bare" / "build" / "CMakeCache.txt", "Tallymora_SOURCE_DIR:STATIC=" + (root / "bare").string() + "\n");
  // A build folder inside an installed tree: the installed page wins.
  write(root / "both" / "share" / "doc" / "tallymora" / "privacy.html", "page");
  write(root / "both" / "bin" / "CMakeCache.txt", "Tallymora_SOURCE_DIR:STATIC=" + (root / "src").string() + "\n");

  const struct {
    fs::path program;
    fs::path page;
  } cases[] = {
      {root / "opt x" / "bin", root / "opt x" / "share" / "doc" / "tallymora" / "privacy.html"},
      {root / "src" / "build", root / "src" / "docs" / "privacy.html"},
      {root / "both" / "bin", root / "both" / "share" / "doc" / "tallymora" / "privacy.html"},
      // Not found: the installed place is named, or the sources' when in a build folder.
      {root / "other", root / "share" / "doc" / "tallymora" / "privacy.html"},
      {root / "bare" / "build", root / "bare" / "docs" / "privacy.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(host::PrivacyPolicyUrlFor(c.program), host::FileUrl(c.page)) << c.program;
  EXPECT_EQ(host::SourceTreeOfBuild(root / "src" / "build"), root / "src");
  EXPECT_EQ(host::SourceTreeOfBuild(root / "other"), fs::path());
  EXPECT_EQ(host::PrivacyPolicyUrlFor({}), "");
  fs::remove_all(root);

  // This test program, in the build folder, finds the page of these sources.
  const std::string url = host::ShippedPrivacyPolicyUrl();
  EXPECT_EQ(url, host::FileUrl(fs::canonical(fs::path(TALLYMORA_TESTS_DIR) / ".." / "docs" / "privacy.html")));
}

}  // namespace
