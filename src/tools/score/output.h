// Standard output for tallymora-score: whole lines into a file, even when the
// program is stopped by a signal while it writes.
#pragma once

#include <streambuf>
#include <vector>

namespace tools {

/// A stream buffer over a file descriptor that writes only whole lines while its
/// buffer fills (the tail of a line waits for the next write), and everything at a
/// flush. When the descriptor is a regular file, SIGTERM, SIGINT and SIGHUP are held
/// back while a write(2) runs, so that a signal that stops the program lands between
/// two lines. A failed write leaves errno set and fails the stream.
class LineOutput : public std::streambuf {
 public:
  explicit LineOutput(int fd, std::size_t size = 1 << 16);
  ~LineOutput() override;
  LineOutput(const LineOutput&) = delete;
  LineOutput& operator=(const LineOutput&) = delete;

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes [data, data + n) to the descriptor; false on an error.
  bool WriteAll(const char* data, std::size_t n);

  int fd_;
  bool regular_;
  bool failed_ = false;
  std::vector<char> buffer_;
};

/// Sets up the process for writing answers: a closed pipe is a failed write (exit
/// status 2 with one line) instead of SIGPIPE.
void IgnoreBrokenPipes();

}  // namespace tools
