#include "progress/log.h"

#include <array>

namespace progress::log {

namespace {

constexpr std::string_view kMagic = "TALLYPRG";  // 8 bytes

constexpr std::array<std::array<std::uint32_t, 256>, 4> MakeTables() {
  std::array<std::array<std::uint32_t, 256>, 4> t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[0][i] = c;
  }
  for (std::uint32_t i = 0; i < 256; ++i) {
    for (std::size_t s = 1; s < 4; ++s) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
  }
  return t;
}
constexpr auto kTables = MakeTables();

void PutU32(std::string& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out += static_cast<char>((v >> (8 * k)) & 0xFF);
}

std::uint32_t GetU32(std::string_view s, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(k)]);
  return v;
}

// The checksum of a record covers its length as well, so a damaged length is caught.
std::uint32_t FrameCrc(std::uint32_t length, std::string_view record) {
  std::string l;
  PutU32(l, length);
  return Crc32(record, Crc32(l));
}

// The length of the valid record at `at`, or -1.
long long RecordAt(std::string_view bytes, std::size_t at) {
  if (bytes.size() - at < kFrameSize) return -1;
  const std::uint32_t length = GetU32(bytes, at);
  if (length > kMaxRecord || bytes.size() - at - kFrameSize < length) return -1;
  if (GetU32(bytes, at + 4) != FrameCrc(length, bytes.substr(at + kFrameSize, length))) return -1;
  return length;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
  crc = ~crc;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t n = bytes.size();
  while (n >= 4) {
    crc ^= static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    crc =
        kTables[3][crc & 0xFF] ^ kTables[2][(crc >> 8) & 0xFF] ^ kTables[1][(crc >> 16) & 0xFF] ^ kTables[0][crc >> 24];
    p += 4;
    n -= 4;
  }
  while (n-- > 0) crc = kTables[0][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::string Header() {
  std::string h(kMagic);
  PutU32(h, kVersion);
  PutU32(h, Crc32(h));
  return h;
}

bool AppendFrame(std::string& out, std::string_view record) {
  if (record.size() > kMaxRecord) return false;
  const auto length = static_cast<std::uint32_t>(record.size());
  PutU32(out, length);
  PutU32(out, FrameCrc(length, record));
  out.append(record);
  return true;
}

Parsed Parse(std::string_view bytes) {
  Parsed p;
  if (bytes.empty()) return p;
  if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic ||
      GetU32(bytes, 12) != Crc32(bytes.substr(0, 12))) {
    p.status = Parsed::Status::Unreadable;
    return p;
  }
  p.version = GetU32(bytes, 8);
  if (p.version > kVersion) {
    p.status = Parsed::Status::Newer;
    return p;
  }
  if (p.version == 0) {
    p.status = Parsed::Status::Unreadable;
    return p;
  }
  // The records in order; after damage, reading resumes at the next offset where a valid
  // record starts. Most offsets fail on their length alone, so the search is quick even
  // over a long log, and a false start needs a matching CRC-32.
  std::size_t at = kHeaderSize;
  bool inDamage = false;
  while (at < bytes.size()) {
    const long long length = RecordAt(bytes, at);
    if (length < 0) {
      if (!p.damaged) p.goodEnd = at;
      p.damaged = inDamage = true;
      ++at;
      continue;
    }
    if (p.damaged) ++p.recoveredAfterDamage;
    inDamage = false;
    p.records.push_back(bytes.substr(at + kFrameSize, static_cast<std::size_t>(length)));
    at += kFrameSize + static_cast<std::size_t>(length);
  }
  if (!p.damaged) p.goodEnd = at;
  return p;
}

}  // namespace progress::log
