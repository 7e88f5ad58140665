#include <gtest/gtest.h>

#include "draw/notice.h"
#include "host/desktop.h"

namespace {

TEST(Notice, ShowsForTwoSecondsThenFades) {
  draw::Notice notice;
  EXPECT_FALSE(notice.Animating(0.0));
  notice.Show(host::CopiedNotice(), 10.0);
  EXPECT_DOUBLE_EQ(notice.Alpha(10.0), 1.0);
  EXPECT_DOUBLE_EQ(notice.Alpha(11.5), 1.0);
  EXPECT_GT(notice.Alpha(11.9), 0.0);
  EXPECT_LT(notice.Alpha(11.9), 1.0);
  EXPECT_DOUBLE_EQ(notice.Alpha(12.0), 0.0);
  EXPECT_FALSE(notice.Animating(12.5));
}

}  // namespace
