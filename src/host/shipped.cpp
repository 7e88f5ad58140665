#include "host/shipped.h"

#include <unistd.h>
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

std::string ShippedPrivacyPolicyUrl() {
  std::vector<std::filesystem::path> candidates;
  const std::filesystem::path program = ProgramDirectory();
  if (!program.empty()) candidates.push_back(program / TALLYMORA_DOC_FROM_BIN / kPrivacyPolicyPage);
  candidates.push_back(std::filesystem::path(TALLYMORA_SOURCE_DIR) / "docs" / kPrivacyPolicyPage);
  candidates.push_back(std::filesystem::path(TALLYMORA_INSTALL_DOCDIR) / kPrivacyPolicyPage);
  return FirstFileUrl(candidates);
}

}  // namespace host
