#include "host/line_reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace host {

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

LineReader::Status LineReader::Read(std::string& line) {
  line.clear();
  bool tooLong = false;
  bool any = false;  // something of a line was read
  for (;;) {
    if (begin_ == end_) {
      if (ended_) break;
      const std::ptrdiff_t n = source_(buffer_.data(), buffer_.size(), error_);
      if (n < 0) {
        ended_ = true;
        return Status::Error;
      }
      if (n == 0) {
        ended_ = true;
        break;
      }
      begin_ = 0;
      end_ = static_cast<std::size_t>(n);
    }
    const char* start = buffer_.data() + begin_;
    const char* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - begin_));
    const std::size_t take = newline != nullptr ? static_cast<std::size_t>(newline - start) : end_ - begin_;
    any = true;
    if (!tooLong) {
      if (line.size() + take > maxLine_) {
        tooLong = true;
        std::string().swap(line);
      } else {
        line.append(start, take);
      }
    }
    begin_ += take;
    if (newline != nullptr) {
      ++begin_;
      return tooLong ? Status::TooLong : Status::Line;
    }
  }
  // The input ended; a last line without a newline still counts.
  if (!any) return Status::End;
  return tooLong ? Status::TooLong : Status::Line;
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

}  // namespace host
