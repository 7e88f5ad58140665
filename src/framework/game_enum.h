#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Util {

/// The fixed vocabulary of the system. Every enumeration counts from 0 in declared order;
/// components compare, step and look things up by these numbers.
struct GameEnum {
  GameEnum() = delete;

  /// The thirteen screen panels.
  enum class Canvas : std::int32_t {
    TITLE = 0,
    SELECT_LESSON_CHAPTER = 1,
    SELECT_CHAPTER1_PARAGRAPH = 2,
    SELECT_CHAPTER2_PARAGRAPH = 3,
    SELECT_CHAPTER3_PARAGRAPH = 4,
    SELECT_CHAPTER4_PARAGRAPH = 5,
    SELECT_CHAPTER5_PARAGRAPH = 6,
    LESSON_CONTENT = 7,
    LESSON_TEST = 8,
    SELECT_QUIZ_TYPE = 9,
    QUIZ_CONTENT = 10,
    SCORE_VIEW = 11,
    ABOUT_APP = 12,
  };
  static constexpr int CanvasCount = 13;

  /// The title screen's four mode buttons.
  enum class TitleSceneButton : std::int32_t {
    LESSON_MODE = 0,
    QUIZ_MODE = 1,
    SCORE_VIEW_MODE = 2,
    ABOUT_APP_MODE = 3,
  };
  static constexpr int TitleSceneButtonCount = 4;

  /// The chapter menu's buttons.
  enum class SelectChapterSceneButton : std::int32_t {
    SELECT_CHAPTER1 = 0,
    SELECT_CHAPTER2 = 1,
    SELECT_CHAPTER3 = 2,
    SELECT_CHAPTER4 = 3,
    SELECT_CHAPTER5 = 4,
    SELECT_SUMMARY_ONLY = 5,
    BACK_TITLE = 6,
  };
  static constexpr int SelectChapterSceneButtonCount = 7;

  /// A paragraph menu's buttons (SELECT_PARAGRAPHn is n + 1).
  enum class SelectParagraphSceneButton : std::int32_t {
    START_LESSON = 0,
    SELECT_PARAGRAPH0 = 1,
    SELECT_PARAGRAPH1 = 2,
    SELECT_PARAGRAPH2 = 3,
    SELECT_PARAGRAPH3 = 4,
    SELECT_PARAGRAPH4 = 5,
    SELECT_PARAGRAPH5 = 6,
    SELECT_PARAGRAPH6 = 7,
    SELECT_PARAGRAPH7 = 8,
    SELECT_SUMMARY = 9,
    SELECT_TEST = 10,
    BACK_SELECT_CHAPTER = 11,
  };
  static constexpr int SelectParagraphSceneButtonCount = 12;

  /// The score table's buttons.
  enum class ScoreViewSceneButton : std::int32_t {
    FAN_UP = 0,
    FAN_DOWN = 1,
    FU_UP = 2,
    FU_DOWN = 3,
    BACK_TITLE = 4,
  };
  static constexpr int ScoreViewSceneButtonCount = 5;

  /// The five chapters and the summary-only run.
  enum class LessonChapter : std::int32_t {
    CHAPTER1 = 0,
    CHAPTER2 = 1,
    CHAPTER3 = 2,
    CHAPTER4 = 3,
    CHAPTER5 = 4,
    SUMMARY_ONLY = 5,
  };
  static constexpr int LessonChapterCount = 6;

  /// Every lesson page, and NOTHING for no page.
  enum class LessonContent : std::int32_t {
    CH1_PR0_PG1 = 0,
    CH1_PR1_PG1 = 1,
    CH1_PR2_PG1 = 2,
    CH1_PR3_PG1 = 3,
    CH1_PR4_PG1 = 4,
    CH1_SUM_PG1 = 5,
    CH2_PR0_PG1 = 6,
    CH2_PR0_PG2 = 7,
    CH2_PR1_PG1 = 8,
    CH2_PR1_PG2 = 9,
    CH2_PR2_PG1 = 10,
    CH2_PR3_PG1 = 11,
    CH2_PR4_PG1 = 12,
    CH2_SUM_PG1 = 13,
    CH3_PR0_PG1 = 14,
    CH3_PR1_PG1 = 15,
    CH3_PR2_PG1 = 16,
    CH3_PR3_PG1 = 17,
    CH3_PR3_PG2 = 18,
    CH3_PR4_PG1 = 19,
    CH3_PR5_PG1 = 20,
    CH3_PR5_PG2 = 21,
    CH3_SUM_PG1 = 22,
    CH3_SUM_PG2 = 23,
    CH4_PR0_PG1 = 24,
    CH4_PR0_PG2 = 25,
    CH4_PR1_PG1 = 26,
    CH4_PR2_PG1 = 27,
    CH4_PR3_PG1 = 28,
    CH4_PR3_PG2 = 29,
    CH4_PR4_PG1 = 30,
    CH4_PR4_PG2 = 31,
    CH4_PR4_PG3 = 32,
    CH4_PR4_PG4 = 33,
    CH4_PR5_PG1 = 34,
    CH4_PR5_PG2 = 35,
    CH4_PR5_PG3 = 36,
    CH4_PR5_PG4 = 37,
    CH4_PR6_PG1 = 38,
    CH4_PR7_PG1 = 39,
    CH4_PR7_PG2 = 40,
    CH4_PR7_PG3 = 41,
    CH4_SUM_PG1 = 42,
    CH4_SUM_PG2 = 43,
    CH4_SUM_PG3 = 44,
    CH4_SUM_PG4 = 45,
    CH5_PR0_PG1 = 46,
    CH5_PR0_PG2 = 47,
    CH5_PR1_PG1 = 48,
    CH5_PR2_PG1 = 49,
    CH5_PR2_PG2 = 50,
    CH5_PR3_PG1 = 51,
    CH5_PR3_PG2 = 52,
    CH5_PR4_PG1 = 53,
    CH5_PR4_PG2 = 54,
    CH5_PR5_PG1 = 55,
    CH5_PR5_PG2 = 56,
    CH5_PR5_PG3 = 57,
    CH5_SUM_PG1 = 58,
    CH5_SUM_PG2 = 59,
    SUM_CH1_PG1 = 60,
    SUM_CH2_PG1 = 61,
    SUM_CH3_PG1 = 62,
    SUM_CH3_PG2 = 63,
    SUM_CH4_PG1 = 64,
    SUM_CH4_PG2 = 65,
    SUM_CH4_PG3 = 66,
    SUM_CH4_PG4 = 67,
    SUM_CH5_PG1 = 68,
    SUM_CH5_PG2 = 69,
    NOTHING = 70,
  };
  static constexpr int LessonContentCount = 71;

  /// Every test question, and NOTHING for no question.
  enum class TestContent : std::int32_t {
    CH1_TEST1 = 0,
    CH1_TEST2 = 1,
    CH1_TEST3 = 2,
    CH2_TEST1 = 3,
    CH2_TEST2 = 4,
    CH2_TEST3 = 5,
    CH2_TEST4 = 6,
    CH2_TEST5 = 7,
    CH3_TEST1 = 8,
    CH3_TEST2 = 9,
    CH3_TEST3 = 10,
    CH3_TEST4 = 11,
    CH3_TEST5 = 12,
    CH3_TEST6 = 13,
    CH3_TEST7 = 14,
    CH4_TEST1 = 15,
    CH4_TEST2 = 16,
    CH4_TEST3 = 17,
    CH4_TEST4 = 18,
    CH4_TEST5 = 19,
    CH4_TEST6 = 20,
    CH4_TEST7 = 21,
    CH4_TEST8 = 22,
    CH4_TEST9 = 23,
    CH4_TEST10 = 24,
    CH4_TEST11 = 25,
    CH4_TEST12 = 26,
    CH4_TEST13 = 27,
    CH4_TEST14 = 28,
    CH4_TEST15 = 29,
    CH5_TEST1 = 30,
    CH5_TEST2 = 31,
    CH5_TEST3 = 32,
    CH5_TEST4 = 33,
    CH5_TEST5 = 34,
    CH5_TEST6 = 35,
    CH5_TEST7 = 36,
    CH5_TEST8 = 37,
    CH5_TEST9 = 38,
    CH5_TEST10 = 39,
    CH5_TEST11 = 40,
    NOTHING = 41,
  };
  static constexpr int TestContentCount = 42;

  /// The five about pages, and NOTHING for no page.
  enum class AboutAppContent : std::int32_t {
    ABOUT_APP1 = 0,
    ABOUT_APP2 = 1,
    ABOUT_APP3 = 2,
    ABOUT_APP4 = 3,
    ABOUT_APP5 = 4,
    NOTHING = 5,
  };
  static constexpr int AboutAppContentCount = 6;

  /// The lesson viewer's buttons.
  enum class LessonContentSceneButton : std::int32_t {
    PREVIOUS = 0,
    BACK_SELECT_PARAGRAPH = 1,
    FOLLOWING = 2,
  };
  static constexpr int LessonContentSceneButtonCount = 3;

  /// The about pages' buttons.
  enum class AboutAppSneneButton : std::int32_t {
    PREVIOUS = 0,
    BACK_TITLE = 1,
    FOLLOWING = 2,
  };
  static constexpr int AboutAppSneneButtonCount = 3;

  /// The four answer buttons of a four-choice question.
  enum class AnswerButton : std::int32_t {
    ANSWER1 = 0,
    ANSWER2 = 1,
    ANSWER3 = 2,
    ANSWER4 = 3,
  };
  static constexpr int AnswerButtonCount = 4;

  /// The test screen's buttons.
  enum class LessonTestSceneButton : std::int32_t {
    PREVIOUS = 0,
    BACK_SELECT_PARAGRAPH = 1,
    FOLLOWING = 2,
  };
  static constexpr int LessonTestSceneButtonCount = 3;

  /// The quiz-type menu's buttons.
  enum class SelectQuizTypeButton : std::int32_t {
    FAN_FU_SCORE = 0,
    FAN_FU = 1,
    FU = 2,
    SCORE = 3,
    BACK_TITLE = 4,
  };
  static constexpr int SelectQuizTypeButtonCount = 5;

  /// The quiz variant, named after the questions it asks.
  enum class QuizType : std::int32_t {
    FAN_FU_SCORE = 0,
    FAN_FU = 1,
    FU = 2,
    SCORE = 3,
  };
  static constexpr int QuizTypeCount = 4;

  /// The quiz screen's buttons.
  enum class QuizSceneButton : std::int32_t {
    BACK_SELECT_QUIZ = 0,
    SHOW_ANSWER = 1,
    NEXT_QUIZ = 2,
  };
  static constexpr int QuizSceneButtonCount = 3;

  /// The score table's fu columns.
  enum class ScoreViewFu : std::int32_t {
    FU20 = 0,
    FU25 = 1,
    FU30 = 2,
    FU40 = 3,
    FU50 = 4,
    FU60 = 5,
    FU70 = 6,
    FU80 = 7,
    FU90 = 8,
    FU100 = 9,
    FU110 = 10,
  };
  static constexpr int ScoreViewFuCount = 11;

  /// The score table's han rows (FANn is n - 1).
  enum class ScoreViewFan : std::int32_t {
    FAN1 = 0,
    FAN2 = 1,
    FAN3 = 2,
    FAN4 = 3,
    FAN5 = 4,
    FAN6 = 5,
    FAN7 = 6,
    FAN8 = 7,
    FAN9 = 8,
    FAN10 = 9,
    FAN11 = 10,
    FAN12 = 11,
    FAN13 = 12,
  };
  static constexpr int ScoreViewFanCount = 13;

  /// The stage of the quiz on screen.
  enum class QuizProgress : std::int32_t {
    FAN = 0,
    FU = 1,
    SCORE = 2,
    DONE = 3,
  };
  static constexpr int QuizProgressCount = 4;

};

/// The name of an enumeration value ("TITLE"), or an empty view for a number outside it.
std::string_view ToName(GameEnum::Canvas value);
std::string_view ToName(GameEnum::TitleSceneButton value);
std::string_view ToName(GameEnum::SelectChapterSceneButton value);
std::string_view ToName(GameEnum::SelectParagraphSceneButton value);
std::string_view ToName(GameEnum::ScoreViewSceneButton value);
std::string_view ToName(GameEnum::LessonChapter value);
std::string_view ToName(GameEnum::LessonContent value);
std::string_view ToName(GameEnum::TestContent value);
std::string_view ToName(GameEnum::AboutAppContent value);
std::string_view ToName(GameEnum::LessonContentSceneButton value);
std::string_view ToName(GameEnum::AboutAppSneneButton value);
std::string_view ToName(GameEnum::AnswerButton value);
std::string_view ToName(GameEnum::LessonTestSceneButton value);
std::string_view ToName(GameEnum::SelectQuizTypeButton value);
std::string_view ToName(GameEnum::QuizType value);
std::string_view ToName(GameEnum::QuizSceneButton value);
std::string_view ToName(GameEnum::ScoreViewFu value);
std::string_view ToName(GameEnum::ScoreViewFan value);
std::string_view ToName(GameEnum::QuizProgress value);

/// The value of an enumeration with this name.
template <class E>
std::optional<E> FromName(std::string_view name);

}  // namespace Util
