#include "driver/line_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace driver {

namespace {
constexpr std::size_t kChunk = 64 * 1024;
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
}  // namespace

LineReader::LineReader(Source source, std::size_t maxLine)
    : source_(std::move(source)), maxLine_(maxLine), buffer_(kChunk) {}

LineReader::Status LineReader::Next(std::string& line) {
  const Status status = Read(line);
  // A byte-order mark that an editor put before the first line is not part of it.
  if (std::exchange(first_, false) && status == Status::Line && line.rfind(kByteOrderMark, 0) == 0) {
    line.erase(0, sizeof kByteOrderMark - 1);
  }
  return status;
}

// Makes unread bytes available: false at the end of the input or when reading failed.
bool LineReader::Fill() {
  if (begin_ < end_) return true;
  if (ended_) return false;
  const std::ptrdiff_t n = source_(buffer_.data(), buffer_.size(), error_);
  if (n <= 0) {
    ended_ = true;
    failed_ = n < 0;
    return false;
  }
  begin_ = 0;
  end_ = static_cast<std::size_t>(n);
  return true;
}

LineReader::Status LineReader::Read(std::string& line) {
  line.clear();
  lead_.reset();
  if (std::exchange(skipping_, false)) {
    for (;;) {
      if (!Fill()) return failed_ ? Status::Error : Status::End;
      const char* start = buffer_.data() + begin_;
      const char* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
      if (newline != nullptr) {
        begin_ += static_cast<std::size_t>(newline - start) + 1;
        break;
      }
      begin_ = end_;
    }
  }
  bool any = false;  // something of a line was read
  while (Fill()) {
    const char* start = buffer_.data() + begin_;
    const char* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    const std::size_t take = newline != nullptr ? static_cast<std::size_t>(newline - start) : end_ - begin_;
    any = true;
    if (line.size() + take > maxLine_) {
      const Status status = Overlong(line);
      std::string().swap(line);
      return status;
    }
    line.append(start, take);
    begin_ += take;
    if (newline != nullptr) {
      ++begin_;
      return Status::Line;
    }
  }
  if (failed_) return Status::Error;
  // The input ended; a last line without a newline still counts.
  return any ? Status::Line : Status::End;
}

// The line passed the limit with `head` read of it and the rest from begin_ on: finds
// its lead, reading on only while the line is white space so far.
LineReader::Status LineReader::Overlong(const std::string& head) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; };
  std::string_view seen = head;
  if (first_ && seen.starts_with(kByteOrderMark)) seen.remove_prefix(sizeof kByteOrderMark - 1);
  if (const auto it = std::find_if_not(seen.begin(), seen.end(), blank); it != seen.end()) lead_ = *it;
  while (!lead_) {
    if (!Fill()) return failed_ ? Status::Error : Status::TooLong;
    const char c = buffer_[begin_];
    if (c == '\n') {
      ++begin_;
      return Status::TooLong;  // white space to its end, and nothing left to skip
    }
    if (!blank(c))
      lead_ = c;
    else
      ++begin_;
  }
  skipping_ = true;
  return Status::TooLong;
}

LineReader::Source StreamSource(std::istream& in) {
  return [&in](char* buffer, std::size_t size, std::string& error) -> std::ptrdiff_t {
    if (in.bad()) {
      error = "the stream went bad";
      return -1;
    }
    in.read(buffer, static_cast<std::streamsize>(size));
    const std::streamsize got = in.gcount();
    if (got > 0) return static_cast<std::ptrdiff_t>(got);
    if (in.bad()) {
      error = "the stream went bad";
      return -1;
    }
    return 0;
  };
}

LineReader::Source BytesSource(const char* data, std::size_t size) {
  std::size_t offset = 0;
  return [data, size, offset](char* buffer, std::size_t room, std::string&) mutable -> std::ptrdiff_t {
    const std::size_t n = std::min(room, size - offset);
    if (n > 0) std::memcpy(buffer, data + offset, n);
    offset += n;
    return static_cast<std::ptrdiff_t>(n);
  };
}

}  // namespace driver
