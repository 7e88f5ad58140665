#include "tools/score/output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace tools {

LineOutput::LineOutput(int fd, std::size_t size) : fd_(fd), buffer_(size) {
  struct stat st {};
  regular_ = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

LineOutput::~LineOutput() { sync(); }

bool LineOutput::WriteAll(const char* data, std::size_t n) {
  if (failed_) return false;
  sigset_t held, before;
  if (regular_) {
    sigemptyset(&held);
    sigaddset(&held, SIGTERM);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &held, &before);
  }
  bool ok = true;
  while (n > 0) {
    const ssize_t wrote = write(fd_, data, n);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = EIO;
      ok = false;
      break;
    }
    data += wrote;
    n -= static_cast<std::size_t>(wrote);
  }
  if (regular_) {
    const int code = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);  // a signal held back arrives here
    errno = code;
  }
  failed_ = !ok;
  return ok;
}

LineOutput::int_type LineOutput::overflow(int_type c) {
  // Write the whole lines; the tail of the last one moves to the front.
  char* end = pptr();
  char* cut = end;
  while (cut > pbase() && cut[-1] != '\n') --cut;
  if (cut == pbase()) cut = end;  // one line longer than the buffer goes out in parts
  if (!WriteAll(pbase(), static_cast<std::size_t>(cut - pbase()))) return traits_type::eof();
  const std::size_t tail = static_cast<std::size_t>(end - cut);
  std::memmove(buffer_.data(), cut, tail);
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  pbump(static_cast<int>(tail));
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int LineOutput::sync() {
  const bool ok = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return ok ? 0 : -1;
}

void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace tools
