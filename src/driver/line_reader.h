#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace driver {

/// Splits input into lines without ever holding more than `maxLine` bytes of one line:
/// a longer line is reported as soon as it passes the limit and skipped up to its
/// newline by the next call, so an endless line is reported at once.
class LineReader {
 public:
  static constexpr std::size_t kMaxLine = std::size_t{1} << 20;  ///< 1 MiB

  /// Reads up to `size` bytes into `buffer` and returns how many; 0 at the end of the
  /// input, and -1 on a read error, with `error` saying what went wrong.
  using Source = std::function<std::ptrdiff_t(char* buffer, std::size_t size, std::string& error)>;

  explicit LineReader(Source source, std::size_t maxLine = kMaxLine);

  enum class Status {
    Line,     ///< `line` holds the next line, without its newline
    TooLong,  ///< the next line is longer than maxLine bytes; lead() says how it starts
    End,      ///< the input ended
    Error,    ///< reading failed; error() says why
  };
  /// The next line. A UTF-8 byte-order mark opening the input is dropped from the first.
  Status Next(std::string& line);

  /// After TooLong: the line's first byte that is not white space (space, tab, vertical
  /// tab, form feed, carriage return), so that a caller can tell a comment from a
  /// command; none when the line is only white space up to its newline. TooLong comes as
  /// soon as the line passes the limit and that byte has been read.
  std::optional<char> lead() const { return lead_; }

  const std::string& error() const { return error_; }
  std::size_t maxLine() const { return maxLine_; }

 private:
  Status Read(std::string& line);
  Status Overlong(const std::string& head);
  bool Fill();

  Source source_;
  std::size_t maxLine_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;  // unread bytes are buffer_[begin_, end_)
  std::size_t end_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  bool first_ = true;      // the next line is the input's first
  bool skipping_ = false;  // the rest of a reported overlong line is still to be skipped
  std::optional<char> lead_;
  std::string error_;
};

/// A source on a stream; a stream that goes bad is a read error.
LineReader::Source StreamSource(std::istream& in);
/// A source on a byte string, for tests and fuzzing.
LineReader::Source BytesSource(const char* data, std::size_t size);

}  // namespace driver
