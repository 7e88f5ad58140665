#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The bytes of the append-only progress log, without a file: a header, then records,
/// each framed by its length and a checksum (docs/progress.md). The desktop keeps these
/// bytes in a file; reading and framing them here keeps every rule testable.
namespace progress::log {

inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 16;
inline constexpr std::size_t kFrameSize = 8;  ///< length and checksum before each record
/// The longest record written or read; a longer length is damage.
inline constexpr std::uint32_t kMaxRecord = 1u << 16;

/// CRC-32 (the IEEE polynomial, as zlib and PNG compute it) of `bytes`, continuing `crc`.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

/// The header of a new log of this version.
std::string Header();
/// Appends one framed record to `out`. Records longer than kMaxRecord are refused (false).
bool AppendFrame(std::string& out, std::string_view record);

struct Parsed {
  enum class Status {
    Ok,          ///< a log of this version (perhaps damaged: see below)
    Newer,       ///< a valid header of a later version: not ours to read or write
    Unreadable,  ///< not a progress log (or its header is damaged)
  };
  Status status = Status::Ok;
  std::uint32_t version = 0;              ///< the header's version when it could be read
  std::vector<std::string_view> records;  ///< the good records, in order (views into the bytes)
  /// Where the first run of good records ends: the end of the log when it is whole.
  /// Bytes after it are damage: at the end of the log only (a torn append; dropping them
  /// loses nothing that was confirmed), or in the middle, with good records after it
  /// (`recoveredAfterDamage` of them, at the end of `records`).
  std::size_t goodEnd = 0;
  bool damaged = false;
  std::size_t recoveredAfterDamage = 0;
};

/// Reads a whole log. An empty text is an Ok log with no records and goodEnd 0 (no
/// header yet). Where a record's frame is wrong, the reader looks further on for the
/// next offset where a valid record starts, so one damaged record does not cost every
/// record after it.
Parsed Parse(std::string_view bytes);

}  // namespace progress::log
