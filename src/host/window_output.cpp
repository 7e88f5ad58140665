#include "host/window_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace host {

namespace {

bool Set(const char* value) { return value != nullptr && *value != '\0'; }

// Mesa's reading of a boolean variable: 1, true, yes and y (any case) are true.
bool TrueValue(const char* value) {
  if (!Set(value)) return false;
  std::string v(value);
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return v == "1" || v == "true" || v == "yes" || v == "y";
}

}  // namespace

WindowOutput ChooseWindowOutput(const char* renderDriver, const char* alwaysSoftware, bool renderNodeOpens) {
  if (Set(renderDriver)) {
    std::string driver(renderDriver);
    std::transform(driver.begin(), driver.end(), driver.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return driver == "software" ? WindowOutput::Surface : WindowOutput::Textures;
  }
  if (TrueValue(alwaysSoftware)) return WindowOutput::Surface;
  return renderNodeOpens ? WindowOutput::Textures : WindowOutput::Surface;
}

bool AnyOpensReadWrite(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      close(fd);
      return true;
    }
  }
  return false;
}

std::vector<std::string> RenderNodes() {
  std::vector<std::string> nodes;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0) nodes.push_back(entry.path().string());
  }
  std::sort(nodes.begin(), nodes.end());
  return nodes;
}

WindowOutput ChooseWindowOutputHere() {
#if defined(__linux__)
  return ChooseWindowOutput(std::getenv("SDL_RENDER_DRIVER"), std::getenv("LIBGL_ALWAYS_SOFTWARE"),
                            AnyOpensReadWrite(RenderNodes()));
#else
  // Elsewhere the system's renderer is the GPU's.
  return ChooseWindowOutput(std::getenv("SDL_RENDER_DRIVER"), nullptr, true);
#endif
}

}  // namespace host
