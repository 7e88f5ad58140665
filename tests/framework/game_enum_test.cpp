#include <gtest/gtest.h>

#include "framework/game_color.h"
#include "framework/game_enum.h"

using Util::GameEnum;

TEST(GameEnum, NumbersThatComponentsRelyOn) {
  EXPECT_EQ(static_cast<int>(GameEnum::LessonContent::NOTHING), 70);
  EXPECT_EQ(static_cast<int>(GameEnum::TestContent::NOTHING), 41);
  EXPECT_EQ(static_cast<int>(GameEnum::AboutAppContent::NOTHING), 5);
  EXPECT_EQ(static_cast<int>(GameEnum::ScoreViewFu::FU25), 1);
  EXPECT_EQ(static_cast<int>(GameEnum::ScoreViewFu::FU40), 3);
  EXPECT_EQ(static_cast<int>(GameEnum::ScoreViewFu::FU110), 10);
  EXPECT_EQ(static_cast<int>(GameEnum::ScoreViewFan::FAN13), 12);
  EXPECT_EQ(static_cast<int>(GameEnum::SelectParagraphSceneButton::SELECT_PARAGRAPH0), 1);
  EXPECT_EQ(static_cast<int>(GameEnum::SelectParagraphSceneButton::BACK_SELECT_CHAPTER), 11);
  EXPECT_EQ(static_cast<int>(GameEnum::Canvas::ABOUT_APP), 12);
  EXPECT_EQ(static_cast<int>(GameEnum::LessonContent::SUM_CH1_PG1), 60);
  EXPECT_EQ(static_cast<int>(GameEnum::LessonContent::CH4_PR6_PG1), 38);
  EXPECT_EQ(static_cast<int>(GameEnum::TestContent::CH5_TEST1), 30);
  // A chapter's paragraph menu is its chapter value plus 2.
  EXPECT_EQ(static_cast<int>(GameEnum::Canvas::SELECT_CHAPTER4_PARAGRAPH),
            static_cast<int>(GameEnum::LessonChapter::CHAPTER4) + 2);
  // Quiz type buttons carry the numbers of the quiz types.
  EXPECT_EQ(static_cast<int>(GameEnum::SelectQuizTypeButton::SCORE), static_cast<int>(GameEnum::QuizType::SCORE));
}

TEST(GameEnum, NamesRoundTripAndRejectStrangers) {
  EXPECT_EQ(Util::ToName(GameEnum::Canvas::SELECT_CHAPTER3_PARAGRAPH), "SELECT_CHAPTER3_PARAGRAPH");
  EXPECT_EQ(Util::ToName(GameEnum::LessonContent::CH4_PR5_PG3), "CH4_PR5_PG3");
  EXPECT_EQ(Util::ToName(static_cast<GameEnum::Canvas>(GameEnum::CanvasCount)), "");
  EXPECT_EQ(Util::ToName(static_cast<GameEnum::QuizProgress>(-1)), "");
  EXPECT_EQ(Util::FromName<GameEnum::TestContent>("CH4_TEST10"), GameEnum::TestContent::CH4_TEST10);
  EXPECT_EQ(Util::FromName<GameEnum::TestContent>("CH6_TEST1"), std::nullopt);
}

TEST(GameColor, FloatFormsDivideBy255) {
  const engine::Color red = Util::GameColor::CHINESE_RED;
  EXPECT_FLOAT_EQ(red.r, 252.0f / 255.0f);
  EXPECT_FLOAT_EQ(red.g, 0.32156864f);
  EXPECT_FLOAT_EQ(red.b, 0.32549021f);
  EXPECT_EQ(red.a, 1.0f);
  const engine::Color translucent = Util::GameColor::TRANSPARENT_CHINESE_RED;
  EXPECT_FLOAT_EQ(translucent.a, 0.25098041f);
  EXPECT_NE(translucent.a, 0.25f);
  EXPECT_EQ(Util::GameColor::TRANSPARENT, (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(Util::GameColor::BLACK, (engine::Color{0, 0, 0, 1}));
}
