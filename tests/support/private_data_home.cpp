// Every test runs with XDG_DATA_HOME (and so the window's progress folder) in a fresh
// temporary folder of its own, removed at exit: no test, nor any program a test starts,
// reads or writes the user's real progress.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct PrivateDataHome {
  std::string dir;
  PrivateDataHome() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tallymora-data-home.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir = pattern;
    ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
  }
  ~PrivateDataHome() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

const PrivateDataHome kPrivateDataHome;

}  // namespace
