#include "host/desktop.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>

#include <SDL.h>


extern char** environ;

namespace host {

void ClipboardShare::Share(const std::string& text, const std::string& url, const std::optional<std::string>&) {
  const std::string line = url.empty() ? text : text + " " + url;
  if (SDL_SetClipboardText(line.c_str()) != 0) {
    std::cerr << "tallymora: cannot copy to the clipboard: " << SDL_GetError() << "\n";
    return;
  }
  notice_.Show(kCopiedNotice, clock_());
}

DesktopOpener::~DesktopOpener() { Reap(); }

void DesktopOpener::Open(const std::string& url) {
  Reap();
  if (!IsWebAddress(url)) {
    std::cerr << "tallymora: not opening \"" << url << "\": only http and https addresses are opened\n";
    return;
  }
  std::string program = "xdg-open";
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    std::cerr << "tallymora: cannot open " << url << ": xdg-open: " << std::strerror(rc) << "\n";
    return;
  }
  children_.push_back(pid);
}

void DesktopOpener::Reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    return done == pid || (done < 0 && errno == ECHILD);
  });
}

}  // namespace host
