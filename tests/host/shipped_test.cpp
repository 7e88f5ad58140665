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

  // The program's own lookup finds a page that exists.
  const std::string url = host::ShippedPrivacyPolicyUrl();
  ASSERT_EQ(url.rfind("file:///", 0), 0u);
  EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(7))) << url;
}

}  // namespace
