/*
 * Checks how numbers are written for the screen: han, fu and small numbers by digit width, points
 * with thousands separators.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "text/numbers.h"

namespace {

// Below ten in full-width digits, from ten in ASCII ones: the edge is 9 against 10.
TEST(Numbers, SmallNumbersAreFullWidthBelowTen) {
  EXPECT_EQ(text::FuText(2), "２符");
  EXPECT_EQ(text::FuText(0), "０符");
  EXPECT_EQ(text::FuText(10), "10符");
  EXPECT_EQ(text::FuText(32), "32符");
  EXPECT_EQ(text::HanText(9), "９翻");
  EXPECT_EQ(text::HanText(13), "13翻");
  // A negative number takes ASCII digits although it is below ten.
  EXPECT_EQ(text::SmallNumber(-1), "-1");
}

TEST(Numbers, GroupedNumbersSetThousandsApart) {
  // -999 must not gain a comma after its sign, and INT_MIN has no positive int counterpart to
  // negate into.
  const std::pair<int, const char*> cases[] = {
      {0, "0"},
      {100, "100"},
      {999, "999"},
      {1000, "1,000"},
      {12000, "12,000"},
      {48000, "48,000"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-1300, "-1,300"},
      {-999, "-999"},
      {INT_MIN, "-2,147,483,648"},
  };
  for (const auto& [points, written] : cases) EXPECT_EQ(text::GroupedNumber(points), written) << points;
}

}  // namespace
