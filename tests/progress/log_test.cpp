/*
 * Tests the byte log in which progress records are framed. LogOf builds a log from the header and
 * one frame per record; the tests then flip single bits, parse the bytes again and compare what is
 * left. Parse has to lose the damaged records alone, while a header it can't accept makes the
 * whole log unreadable.
 */
#include "progress/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using progress::log::Parsed;

std::string LogOf(const std::vector<std::string>& records, std::vector<std::size_t>* starts = nullptr) {
  std::string bytes = progress::log::Header();
  for (const std::string& r : records) {
    // Noted before the frame is added, so starts[i] is the offset of the first byte of record i's
    // frame.
    if (starts != nullptr) starts->push_back(bytes.size());
    EXPECT_TRUE(progress::log::AppendFrame(bytes, r));
  }
  return bytes;
}

std::vector<std::string> RecordsOf(const Parsed& p) { return {p.records.begin(), p.records.end()}; }

TEST(ProgressLog, TheChecksumIsTheStandardCrc32) {
  // The well-known check value of CRC-32 for these nine digits. The second argument carries an
  // earlier checksum on, so "12345" continued over "6789" must give the same sum.
  EXPECT_EQ(progress::log::Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(progress::log::Crc32(""), 0u);
  // Continued in pieces, over the word-at-a-time path and the byte tail.
  EXPECT_EQ(progress::log::Crc32("6789", progress::log::Crc32("12345")), 0xCBF43926u);
}

TEST(ProgressLog, DamageCostsOnlyTheRecordsItTouches) {
  const std::vector<std::string> records = {"first", "second record", "", "fourth", "fifth and last"};
  std::vector<std::size_t> at;
  const std::string whole = LogOf(records, &at);
  const Parsed clean = progress::log::Parse(whole);
  EXPECT_EQ(clean.status, Parsed::Status::Ok);
  EXPECT_EQ(RecordsOf(clean), records);
  EXPECT_FALSE(clean.damaged);
  EXPECT_EQ(clean.goodEnd, whole.size());

  // goodEnd is where the first damaged frame starts, and recovered counts the records read after
  // it. With records 0 and 3 hit, goodEnd is at[0] and the survivors 1, 2 and 4 count as 3; with
  // the last one hit nothing follows, so the count is 0.
  const struct {
    const char* what;
    std::vector<std::size_t> flips;  // bytes whose lowest bit is flipped
    std::vector<std::string> left;
    std::size_t goodEnd;
    std::size_t recovered;
  } cases[] = {
      {"a record's text", {at[1] + 9}, {"first", "", "fourth", "fifth and last"}, at[1], 3},
      {"a record's length", {at[3]}, {"first", "second record", "", "fifth and last"}, at[3], 1},
      {"two records apart", {at[0] + 8, at[3] + 5}, {"second record", "", "fifth and last"}, at[0], 3},
      {"the last record", {whole.size() - 1}, {"first", "second record", "", "fourth"}, at[4], 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = whole;
    for (const std::size_t i : c.flips) bytes[i] ^= 0x01;
    const Parsed p = progress::log::Parse(bytes);
    EXPECT_EQ(RecordsOf(p), c.left);
    EXPECT_TRUE(p.damaged);
    EXPECT_EQ(p.goodEnd, c.goodEnd);
    EXPECT_EQ(p.recoveredAfterDamage, c.recovered);
  }
}

TEST(ProgressLog, TheHeaderSaysWhoseAndWhichVersion) {
  EXPECT_EQ(progress::log::Parse("").status, Parsed::Status::Ok);
  for (const std::string& bytes : {std::string("TALLYPRG"), std::string(16, '\0'), std::string("not a log at all, no")}) {
    EXPECT_EQ(progress::log::Parse(bytes).status, Parsed::Status::Unreadable);
  }
  std::string damagedHeader = LogOf({"x"});
  damagedHeader[9] ^= 0x01;  // the version's bytes no longer match the header's checksum
  EXPECT_EQ(progress::log::Parse(damagedHeader).status, Parsed::Status::Unreadable);
  EXPECT_FALSE(progress::log::AppendFrame(damagedHeader, std::string(progress::log::kMaxRecord + 1, 'x')));
}

}  // namespace
