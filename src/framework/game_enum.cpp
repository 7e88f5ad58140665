#include "framework/game_enum.h"

#include <array>

namespace Util {

namespace {

constexpr std::array<std::string_view, 13> kCanvasNames = {
    "TITLE", "SELECT_LESSON_CHAPTER", "SELECT_CHAPTER1_PARAGRAPH", "SELECT_CHAPTER2_PARAGRAPH",
    "SELECT_CHAPTER3_PARAGRAPH", "SELECT_CHAPTER4_PARAGRAPH", "SELECT_CHAPTER5_PARAGRAPH",
    "LESSON_CONTENT", "LESSON_TEST", "SELECT_QUIZ_TYPE", "QUIZ_CONTENT", "SCORE_VIEW",
    "ABOUT_APP",
};
constexpr std::array<std::string_view, 4> kTitleSceneButtonNames = {
    "LESSON_MODE", "QUIZ_MODE", "SCORE_VIEW_MODE", "ABOUT_APP_MODE",
};
constexpr std::array<std::string_view, 7> kSelectChapterSceneButtonNames = {
    "SELECT_CHAPTER1", "SELECT_CHAPTER2", "SELECT_CHAPTER3", "SELECT_CHAPTER4",
    "SELECT_CHAPTER5", "SELECT_SUMMARY_ONLY", "BACK_TITLE",
};
constexpr std::array<std::string_view, 12> kSelectParagraphSceneButtonNames = {
    "START_LESSON", "SELECT_PARAGRAPH0", "SELECT_PARAGRAPH1", "SELECT_PARAGRAPH2",
    "SELECT_PARAGRAPH3", "SELECT_PARAGRAPH4", "SELECT_PARAGRAPH5", "SELECT_PARAGRAPH6",
    "SELECT_PARAGRAPH7", "SELECT_SUMMARY", "SELECT_TEST", "BACK_SELECT_CHAPTER",
};
constexpr std::array<std::string_view, 5> kScoreViewSceneButtonNames = {
    "FAN_UP", "FAN_DOWN", "FU_UP", "FU_DOWN", "BACK_TITLE",
};
constexpr std::array<std::string_view, 6> kLessonChapterNames = {
    "CHAPTER1", "CHAPTER2", "CHAPTER3", "CHAPTER4", "CHAPTER5", "SUMMARY_ONLY",
};
constexpr std::array<std::string_view, 71> kLessonContentNames = {
    "CH1_PR0_PG1", "CH1_PR1_PG1", "CH1_PR2_PG1", "CH1_PR3_PG1", "CH1_PR4_PG1", "CH1_SUM_PG1",
    "CH2_PR0_PG1", "CH2_PR0_PG2", "CH2_PR1_PG1", "CH2_PR1_PG2", "CH2_PR2_PG1", "CH2_PR3_PG1",
    "CH2_PR4_PG1", "CH2_SUM_PG1", "CH3_PR0_PG1", "CH3_PR1_PG1", "CH3_PR2_PG1", "CH3_PR3_PG1",
    "CH3_PR3_PG2", "CH3_PR4_PG1", "CH3_PR5_PG1", "CH3_PR5_PG2", "CH3_SUM_PG1", "CH3_SUM_PG2",
    "CH4_PR0_PG1", "CH4_PR0_PG2", "CH4_PR1_PG1", "CH4_PR2_PG1", "CH4_PR3_PG1", "CH4_PR3_PG2",
    "CH4_PR4_PG1", "CH4_PR4_PG2", "CH4_PR4_PG3", "CH4_PR4_PG4", "CH4_PR5_PG1", "CH4_PR5_PG2",
    "CH4_PR5_PG3", "CH4_PR5_PG4", "CH4_PR6_PG1", "CH4_PR7_PG1", "CH4_PR7_PG2", "CH4_PR7_PG3",
    "CH4_SUM_PG1", "CH4_SUM_PG2", "CH4_SUM_PG3", "CH4_SUM_PG4", "CH5_PR0_PG1", "CH5_PR0_PG2",
    "CH5_PR1_PG1", "CH5_PR2_PG1", "CH5_PR2_PG2", "CH5_PR3_PG1", "CH5_PR3_PG2", "CH5_PR4_PG1",
    "CH5_PR4_PG2", "CH5_PR5_PG1", "CH5_PR5_PG2", "CH5_PR5_PG3", "CH5_SUM_PG1", "CH5_SUM_PG2",
    "SUM_CH1_PG1", "SUM_CH2_PG1", "SUM_CH3_PG1", "SUM_CH3_PG2", "SUM_CH4_PG1", "SUM_CH4_PG2",
    "SUM_CH4_PG3", "SUM_CH4_PG4", "SUM_CH5_PG1", "SUM_CH5_PG2", "NOTHING",
};
constexpr std::array<std::string_view, 42> kTestContentNames = {
    "CH1_TEST1", "CH1_TEST2", "CH1_TEST3", "CH2_TEST1", "CH2_TEST2", "CH2_TEST3", "CH2_TEST4",
    "CH2_TEST5", "CH3_TEST1", "CH3_TEST2", "CH3_TEST3", "CH3_TEST4", "CH3_TEST5", "CH3_TEST6",
    "CH3_TEST7", "CH4_TEST1", "CH4_TEST2", "CH4_TEST3", "CH4_TEST4", "CH4_TEST5", "CH4_TEST6",
    "CH4_TEST7", "CH4_TEST8", "CH4_TEST9", "CH4_TEST10", "CH4_TEST11", "CH4_TEST12",
    "CH4_TEST13", "CH4_TEST14", "CH4_TEST15", "CH5_TEST1", "CH5_TEST2", "CH5_TEST3",
    "CH5_TEST4", "CH5_TEST5", "CH5_TEST6", "CH5_TEST7", "CH5_TEST8", "CH5_TEST9", "CH5_TEST10",
    "CH5_TEST11", "NOTHING",
};
constexpr std::array<std::string_view, 6> kAboutAppContentNames = {
    "ABOUT_APP1", "ABOUT_APP2", "ABOUT_APP3", "ABOUT_APP4", "ABOUT_APP5", "NOTHING",
};
constexpr std::array<std::string_view, 3> kLessonContentSceneButtonNames = {
    "PREVIOUS", "BACK_SELECT_PARAGRAPH", "FOLLOWING",
};
constexpr std::array<std::string_view, 3> kAboutAppSneneButtonNames = {
    "PREVIOUS", "BACK_TITLE", "FOLLOWING",
};
constexpr std::array<std::string_view, 4> kAnswerButtonNames = {
    "ANSWER1", "ANSWER2", "ANSWER3", "ANSWER4",
};
constexpr std::array<std::string_view, 3> kLessonTestSceneButtonNames = {
    "PREVIOUS", "BACK_SELECT_PARAGRAPH", "FOLLOWING",
};
constexpr std::array<std::string_view, 5> kSelectQuizTypeButtonNames = {
    "FAN_FU_SCORE", "FAN_FU", "FU", "SCORE", "BACK_TITLE",
};
constexpr std::array<std::string_view, 4> kQuizTypeNames = {
    "FAN_FU_SCORE", "FAN_FU", "FU", "SCORE",
};
constexpr std::array<std::string_view, 3> kQuizSceneButtonNames = {
    "BACK_SELECT_QUIZ", "SHOW_ANSWER", "NEXT_QUIZ",
};
constexpr std::array<std::string_view, 11> kScoreViewFuNames = {
    "FU20", "FU25", "FU30", "FU40", "FU50", "FU60", "FU70", "FU80", "FU90", "FU100", "FU110",
};
constexpr std::array<std::string_view, 13> kScoreViewFanNames = {
    "FAN1", "FAN2", "FAN3", "FAN4", "FAN5", "FAN6", "FAN7", "FAN8", "FAN9", "FAN10", "FAN11",
    "FAN12", "FAN13",
};
constexpr std::array<std::string_view, 4> kQuizProgressNames = {
    "FAN", "FU", "SCORE", "DONE",
};

template <class E, std::size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
  const auto i = static_cast<std::int64_t>(value);
  if (i < 0 || i >= static_cast<std::int64_t>(N)) return {};
  return names[static_cast<std::size_t>(i)];
}

template <class E, std::size_t N>
std::optional<E> ValueIn(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view ToName(GameEnum::Canvas value) { return NameIn(kCanvasNames, value); }
std::string_view ToName(GameEnum::TitleSceneButton value) { return NameIn(kTitleSceneButtonNames, value); }
std::string_view ToName(GameEnum::SelectChapterSceneButton value) { return NameIn(kSelectChapterSceneButtonNames, value); }
std::string_view ToName(GameEnum::SelectParagraphSceneButton value) { return NameIn(kSelectParagraphSceneButtonNames, value); }
std::string_view ToName(GameEnum::ScoreViewSceneButton value) { return NameIn(kScoreViewSceneButtonNames, value); }
std::string_view ToName(GameEnum::LessonChapter value) { return NameIn(kLessonChapterNames, value); }
std::string_view ToName(GameEnum::LessonContent value) { return NameIn(kLessonContentNames, value); }
std::string_view ToName(GameEnum::TestContent value) { return NameIn(kTestContentNames, value); }
std::string_view ToName(GameEnum::AboutAppContent value) { return NameIn(kAboutAppContentNames, value); }
std::string_view ToName(GameEnum::LessonContentSceneButton value) { return NameIn(kLessonContentSceneButtonNames, value); }
std::string_view ToName(GameEnum::AboutAppSneneButton value) { return NameIn(kAboutAppSneneButtonNames, value); }
std::string_view ToName(GameEnum::AnswerButton value) { return NameIn(kAnswerButtonNames, value); }
std::string_view ToName(GameEnum::LessonTestSceneButton value) { return NameIn(kLessonTestSceneButtonNames, value); }
std::string_view ToName(GameEnum::SelectQuizTypeButton value) { return NameIn(kSelectQuizTypeButtonNames, value); }
std::string_view ToName(GameEnum::QuizType value) { return NameIn(kQuizTypeNames, value); }
std::string_view ToName(GameEnum::QuizSceneButton value) { return NameIn(kQuizSceneButtonNames, value); }
std::string_view ToName(GameEnum::ScoreViewFu value) { return NameIn(kScoreViewFuNames, value); }
std::string_view ToName(GameEnum::ScoreViewFan value) { return NameIn(kScoreViewFanNames, value); }
std::string_view ToName(GameEnum::QuizProgress value) { return NameIn(kQuizProgressNames, value); }

template <>
std::optional<GameEnum::Canvas> FromName<GameEnum::Canvas>(std::string_view name) {
  return ValueIn<GameEnum::Canvas>(kCanvasNames, name);
}
template <>
std::optional<GameEnum::TitleSceneButton> FromName<GameEnum::TitleSceneButton>(std::string_view name) {
  return ValueIn<GameEnum::TitleSceneButton>(kTitleSceneButtonNames, name);
}
template <>
std::optional<GameEnum::SelectChapterSceneButton> FromName<GameEnum::SelectChapterSceneButton>(std::string_view name) {
  return ValueIn<GameEnum::SelectChapterSceneButton>(kSelectChapterSceneButtonNames, name);
}
template <>
std::optional<GameEnum::SelectParagraphSceneButton> FromName<GameEnum::SelectParagraphSceneButton>(std::string_view name) {
  return ValueIn<GameEnum::SelectParagraphSceneButton>(kSelectParagraphSceneButtonNames, name);
}
template <>
std::optional<GameEnum::ScoreViewSceneButton> FromName<GameEnum::ScoreViewSceneButton>(std::string_view name) {
  return ValueIn<GameEnum::ScoreViewSceneButton>(kScoreViewSceneButtonNames, name);
}
template <>
std::optional<GameEnum::LessonChapter> FromName<GameEnum::LessonChapter>(std::string_view name) {
  return ValueIn<GameEnum::LessonChapter>(kLessonChapterNames, name);
}
template <>
std::optional<GameEnum::LessonContent> FromName<GameEnum::LessonContent>(std::string_view name) {
  return ValueIn<GameEnum::LessonContent>(kLessonContentNames, name);
}
template <>
std::optional<GameEnum::TestContent> FromName<GameEnum::TestContent>(std::string_view name) {
  return ValueIn<GameEnum::TestContent>(kTestContentNames, name);
}
template <>
std::optional<GameEnum::AboutAppContent> FromName<GameEnum::AboutAppContent>(std::string_view name) {
  return ValueIn<GameEnum::AboutAppContent>(kAboutAppContentNames, name);
}
template <>
std::optional<GameEnum::LessonContentSceneButton> FromName<GameEnum::LessonContentSceneButton>(std::string_view name) {
  return ValueIn<GameEnum::LessonContentSceneButton>(kLessonContentSceneButtonNames, name);
}
template <>
std::optional<GameEnum::AboutAppSneneButton> FromName<GameEnum::AboutAppSneneButton>(std::string_view name) {
  return ValueIn<GameEnum::AboutAppSneneButton>(kAboutAppSneneButtonNames, name);
}
template <>
std::optional<GameEnum::AnswerButton> FromName<GameEnum::AnswerButton>(std::string_view name) {
  return ValueIn<GameEnum::AnswerButton>(kAnswerButtonNames, name);
}
template <>
std::optional<GameEnum::LessonTestSceneButton> FromName<GameEnum::LessonTestSceneButton>(std::string_view name) {
  return ValueIn<GameEnum::LessonTestSceneButton>(kLessonTestSceneButtonNames, name);
}
template <>
std::optional<GameEnum::SelectQuizTypeButton> FromName<GameEnum::SelectQuizTypeButton>(std::string_view name) {
  return ValueIn<GameEnum::SelectQuizTypeButton>(kSelectQuizTypeButtonNames, name);
}
template <>
std::optional<GameEnum::QuizType> FromName<GameEnum::QuizType>(std::string_view name) {
  return ValueIn<GameEnum::QuizType>(kQuizTypeNames, name);
}
template <>
std::optional<GameEnum::QuizSceneButton> FromName<GameEnum::QuizSceneButton>(std::string_view name) {
  return ValueIn<GameEnum::QuizSceneButton>(kQuizSceneButtonNames, name);
}
template <>
std::optional<GameEnum::ScoreViewFu> FromName<GameEnum::ScoreViewFu>(std::string_view name) {
  return ValueIn<GameEnum::ScoreViewFu>(kScoreViewFuNames, name);
}
template <>
std::optional<GameEnum::ScoreViewFan> FromName<GameEnum::ScoreViewFan>(std::string_view name) {
  return ValueIn<GameEnum::ScoreViewFan>(kScoreViewFanNames, name);
}
template <>
std::optional<GameEnum::QuizProgress> FromName<GameEnum::QuizProgress>(std::string_view name) {
  return ValueIn<GameEnum::QuizProgress>(kQuizProgressNames, name);
}

}  // namespace Util
