// The headless driver on a desktop's standard streams: the script file or standard input
// read with POSIX calls, so that a read error is seen as one, and answers on standard
// output, whose failure ends the run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include "host/headless_stdio.h"

#include "host/progress_file.h"
#include "host/shipped.h"

namespace host {

namespace {

driver::LineReader::Source FileSource(int fd) {
  return [fd](char* buffer, std::size_t size, std::string& error) -> std::ptrdiff_t {
    for (;;) {
      const ssize_t n = ::read(fd, buffer, size);
      if (n >= 0) return static_cast<std::ptrdiff_t>(n);
      if (errno == EINTR) continue;
      error = std::strerror(errno);
      return -1;
    }
  };
}

// Closes the script when the run ends.
struct FileCloser {
  int fd = -1;
  ~FileCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

int RunHeadless(const app_core::Options& options,
                const std::function<driver::HeadlessDriver::Screenshot(driver::HeadlessDriver&)>& screenshots) {
  FileCloser script;
  int fd = STDIN_FILENO;
  std::string name = "standard input";
  if (options.script && *options.script != "-") {
    name = "script " + *options.script;
    script.fd = ::open(options.script->c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (script.fd < 0 || ::fstat(script.fd, &info) != 0) {
      std::cerr << "tallymora: cannot read " << name << ": " << std::strerror(errno) << "\n";
      return 2;
    }
    if (S_ISDIR(info.st_mode)) {
      std::cerr << "tallymora: cannot read " << name << ": " << std::strerror(EISDIR) << "\n";
      return 2;
    }
    fd = script.fd;
  }
  // A reader that went away is a failed write (status 2), not a kill by SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  driver::HeadlessDriver driver(options, scene::ShippedFiles{ShippedPrivacyPolicyUrl(), {}, {}},
                                ProgressBackendFor(options, false));
  if (screenshots) driver.screenshot = screenshots(driver);
  driver::LineReader reader(FileSource(fd));
  return driver.Run(reader, std::cout, std::cerr, name);
}

}  // namespace host
