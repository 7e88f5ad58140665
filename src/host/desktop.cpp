#include "host/desktop.h"

#include <algorithm>
#include <cctype>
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

bool IsWebAddress(const std::string& url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  std::size_t hostStart = 0;
  if (lower.rfind("https://", 0) == 0) {
    hostStart = 8;
  } else if (lower.rfind("http://", 0) == 0) {
    hostStart = 7;
  } else {
    return false;
  }
  if (hostStart >= url.size() || url[hostStart] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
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
