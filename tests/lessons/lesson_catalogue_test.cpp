#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "lessons/lesson_content.h"
#include "scene/wiring.h"
#include "support/driver.h"

using LessonContentScene::LessonContentsManager;
using Util::GameEnum;
using Lesson = GameEnum::LessonContent;

namespace {

class LessonCatalogue : public ::testing::Test {
 protected:
  const LessonContentsManager& catalogue() { return *d.app().wiring().lessons.lessonContentsManager; }
  const LessonContentScene::LessonContent& Page(Lesson page) { return catalogue().GetLessonContent(page); }
  std::string Picture(Lesson page) {
    const engine::ImageAsset* asset = Page(page).GetSprite();
    return asset == nullptr ? "" : asset->name;
  }

  testing_support::Driver d;
};

}  // namespace

TEST_F(LessonCatalogue, HoldsExactlyThePages0To69) {
  EXPECT_EQ(catalogue().size(), 70u);
  for (int v = 0; v < 70; ++v) EXPECT_NO_THROW(Page(static_cast<Lesson>(v))) << v;
  EXPECT_THROW(Page(Lesson::NOTHING), std::out_of_range);
  EXPECT_THROW(Page(static_cast<Lesson>(-1)), std::out_of_range);
  EXPECT_THROW(Page(static_cast<Lesson>(71)), std::out_of_range);
}

TEST_F(LessonCatalogue, ChapterPagesShowTheirOwnPicture) {
  for (int v = 0; v < 60; ++v) EXPECT_EQ(Picture(static_cast<Lesson>(v)), "lesson/" + std::to_string(v));
  EXPECT_EQ(Page(Lesson::CH4_PR2_PG1).GetTitle(), "4-2　副底");
}

// Walking the following links from a run's first page visits every page of the run in
// order and ends at NOTHING; the previous links walk it back. No link leaves the run.
TEST_F(LessonCatalogue, LinksStayInsideEachRun) {
  const std::vector<std::pair<int, int>> runs = {{0, 5}, {6, 13}, {14, 23}, {24, 45}, {46, 59}, {60, 69}};
  for (const auto& [first, last] : runs) {
    SCOPED_TRACE("run " + std::to_string(first));
    EXPECT_EQ(Page(static_cast<Lesson>(first)).GetPreviousLessonEnum(), Lesson::NOTHING);
    EXPECT_EQ(Page(static_cast<Lesson>(last)).GetFollowingLessonEnum(), Lesson::NOTHING);
    std::vector<int> forward;
    for (Lesson p = static_cast<Lesson>(first); p != Lesson::NOTHING; p = Page(p).GetFollowingLessonEnum()) {
      forward.push_back(static_cast<int>(p));
      ASSERT_LE(forward.size(), 30u);
    }
    std::vector<int> backward;
    for (Lesson p = static_cast<Lesson>(last); p != Lesson::NOTHING; p = Page(p).GetPreviousLessonEnum()) {
      backward.insert(backward.begin(), static_cast<int>(p));
      ASSERT_LE(backward.size(), 30u);
    }
    std::vector<int> expected;
    for (int v = first; v <= last; ++v) expected.push_back(v);
    EXPECT_EQ(forward, expected);
    EXPECT_EQ(backward, expected);
  }
  EXPECT_EQ(Page(Lesson::CH1_SUM_PG1).GetPreviousLessonEnum(), Lesson::CH1_PR4_PG1);
  EXPECT_EQ(Page(Lesson::CH3_SUM_PG1).GetFollowingLessonEnum(), Lesson::CH3_SUM_PG2);
}

TEST_F(LessonCatalogue, SummaryRunRepeatsTheChapterSummaries) {
  const std::vector<std::pair<Lesson, Lesson>> copies = {
      {Lesson::SUM_CH1_PG1, Lesson::CH1_SUM_PG1}, {Lesson::SUM_CH2_PG1, Lesson::CH2_SUM_PG1},
      {Lesson::SUM_CH3_PG1, Lesson::CH3_SUM_PG1}, {Lesson::SUM_CH3_PG2, Lesson::CH3_SUM_PG2},
      {Lesson::SUM_CH4_PG1, Lesson::CH4_SUM_PG1}, {Lesson::SUM_CH4_PG2, Lesson::CH4_SUM_PG2},
      {Lesson::SUM_CH4_PG3, Lesson::CH4_SUM_PG3}, {Lesson::SUM_CH4_PG4, Lesson::CH4_SUM_PG4},
      {Lesson::SUM_CH5_PG1, Lesson::CH5_SUM_PG1}, {Lesson::SUM_CH5_PG2, Lesson::CH5_SUM_PG2},
  };
  for (const auto& [copy, source] : copies) {
    EXPECT_EQ(Page(copy).GetTitle(), Page(source).GetTitle());
    EXPECT_EQ(Page(copy).GetSprite(), Page(source).GetSprite());  // the very same asset
  }
  EXPECT_EQ(Page(Lesson::SUM_CH1_PG1).GetTitle(), "1.点数計算の手順　まとめ");
  EXPECT_EQ(Picture(Lesson::SUM_CH1_PG1), "lesson/5");
  EXPECT_EQ(Page(Lesson::SUM_CH1_PG1).GetFollowingLessonEnum(), Lesson::SUM_CH2_PG1);
  EXPECT_EQ(Page(Lesson::SUM_CH5_PG2).GetPreviousLessonEnum(), Lesson::SUM_CH5_PG1);
}

TEST_F(LessonCatalogue, TitlesKeepTheirExactCharacters) {
  // Full-width four (U+FF14) in this one title; ASCII digits elsewhere.
  EXPECT_EQ(Page(Lesson::CH4_PR1_PG1).GetTitle(), "4-1　基本符の\xEF\xBC\x94要素");
  EXPECT_EQ(Page(Lesson::CH2_PR4_PG1).GetTitle(), "2-4\xE3\x80\x80(数え)役満になる条件");  // U+3000, ASCII "("
  EXPECT_EQ(Page(Lesson::CH5_PR5_PG3).GetTitle(), "5-5　30符・40符のアガリ点数(3/3)");
  EXPECT_EQ(Page(Lesson::CH5_SUM_PG1).GetTitle(), "5.基本点と得点の受け渡し　まとめ(1/2)");
  EXPECT_EQ(Page(Lesson::CH4_SUM_PG4).GetTitle(), "4.基本符の計算方法　まとめ(4/4)");
  EXPECT_EQ(Page(Lesson::CH1_PR0_PG1).GetTitle(), "1.点数計算の手順　概要");
  for (int v = 0; v < 70; ++v) {
    const std::string& title = Page(static_cast<Lesson>(v)).GetTitle();
    EXPECT_EQ(title.find("\xEF\xBC\x88"), std::string::npos) << v;  // no full-width "（"
    EXPECT_NE(title.find("\xE3\x80\x80"), std::string::npos) << v;  // every title has U+3000
    EXPECT_EQ(title, LessonContentScene::LessonTitle(static_cast<Lesson>(v))) << v;
  }
  EXPECT_THROW(LessonContentScene::LessonTitle(Lesson::NOTHING), std::out_of_range);
}

TEST(LessonSprites, NumberOutsideTheListFails) {
  LessonContentScene::LessonSpritesManager sprites;
  const engine::ImageAsset a{"lesson/0", 1, 1};
  sprites.sprites = {&a};
  EXPECT_EQ(sprites.GetSprite(0), &a);
  EXPECT_THROW(sprites.GetSprite(1), std::out_of_range);
  EXPECT_THROW(sprites.GetSprite(-1), std::out_of_range);
}
