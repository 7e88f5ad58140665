#include "host/shipped.h"

#include <fstream>
#include <string_view>
#include <system_error>

namespace host {

namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}

std::filesystem::path ProgramDirectory() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

}  // namespace

std::string FileUrl(const std::filesystem::path& absolute) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (char ch : absolute.generic_string()) {
    const auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      url.push_back(ch);
    } else {
      url.push_back('%');
      url.push_back(kHex[c >> 4]);
      url.push_back(kHex[c & 15]);
    }
  }
  return url;
}

std::string FirstFileUrl(const std::vector<std::filesystem::path>& candidates) {
  for (const std::filesystem::path& candidate : candidates) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(candidate, error)) continue;
    const std::filesystem::path canonical = std::filesystem::canonical(candidate, error);
    if (!error) return FileUrl(canonical);
  }
  return candidates.empty() ? std::string() : FileUrl(candidates.back().lexically_normal());
}

std::filesystem::path SourceTreeOfBuild(const std::filesystem::path& programDirectory) {
  static constexpr std::string_view kKey = "Tallymora_SOURCE_DIR:STATIC=";
  std::ifstream cache(programDirectory / "CMakeCache.txt");
  std::string line;
  while (std::getline(cache, line)) {
    if (line.starts_with(kKey) && line.size() > kKey.size()) return line.substr(kKey.size());
  }
  return {};
}

std::string PrivacyPolicyUrlFor(const std::filesystem::path& programDirectory) {
  if (programDirectory.empty()) return {};
  std::vector<std::filesystem::path> candidates{programDirectory / TALLYMORA_DOC_FROM_BIN / kPrivacyPolicyPage};
  const std::filesystem::path source = SourceTreeOfBuild(programDirectory);
  if (!source.empty()) candidates.push_back(source / "docs" / kPrivacyPolicyPage);
  return FirstFileUrl(candidates);
}

std::string ShippedPrivacyPolicyUrl() { return PrivacyPolicyUrlFor(ProgramDirectory()); }

}  // namespace host
