#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Each enumeration is written once, as the list of its values in order: the enumeration,
// its count and its names (Util::ToName, Util::FromName) are all made from that list, so
// they cannot fall out of step. The values are numbered from 0 in the order listed,
// without gaps; components compare, step and look things up by these numbers, so a value
// is never inserted or moved.

// clang-format off
/// The screen panels: the thirteen of the course, then the drill's menu, hand and round
/// summary, then the statistics.
#define GAME_ENUM_CANVAS(X) \
  X(TITLE) X(SELECT_LESSON_CHAPTER) X(SELECT_CHAPTER1_PARAGRAPH) X(SELECT_CHAPTER2_PARAGRAPH) \
  X(SELECT_CHAPTER3_PARAGRAPH) X(SELECT_CHAPTER4_PARAGRAPH) X(SELECT_CHAPTER5_PARAGRAPH) \
  X(LESSON_CONTENT) X(LESSON_TEST) X(SELECT_QUIZ_TYPE) X(QUIZ_CONTENT) X(SCORE_VIEW) \
  X(ABOUT_APP) X(DRILL_MENU) X(DRILL_CONTENT) X(DRILL_SUMMARY) X(STATS_VIEW)

/// The title screen's mode buttons: the four of the course and the drill, then the top
/// row: where the learner was, the statistics and the sound.
#define GAME_ENUM_TITLE_SCENE_BUTTON(X) \
  X(LESSON_MODE) X(QUIZ_MODE) X(SCORE_VIEW_MODE) X(ABOUT_APP_MODE) X(DRILL_MODE) \
  X(CONTINUE) X(STATS_MODE) X(SOUND)

/// The chapter menu's buttons.
#define GAME_ENUM_SELECT_CHAPTER_SCENE_BUTTON(X) \
  X(SELECT_CHAPTER1) X(SELECT_CHAPTER2) X(SELECT_CHAPTER3) X(SELECT_CHAPTER4) \
  X(SELECT_CHAPTER5) X(SELECT_SUMMARY_ONLY) X(BACK_TITLE)

/// A paragraph menu's buttons (SELECT_PARAGRAPHn is n + 1).
#define GAME_ENUM_SELECT_PARAGRAPH_SCENE_BUTTON(X) \
  X(START_LESSON) X(SELECT_PARAGRAPH0) X(SELECT_PARAGRAPH1) X(SELECT_PARAGRAPH2) \
  X(SELECT_PARAGRAPH3) X(SELECT_PARAGRAPH4) X(SELECT_PARAGRAPH5) X(SELECT_PARAGRAPH6) \
  X(SELECT_PARAGRAPH7) X(SELECT_SUMMARY) X(SELECT_TEST) X(BACK_SELECT_CHAPTER)

/// The score table's buttons.
#define GAME_ENUM_SCORE_VIEW_SCENE_BUTTON(X) \
  X(FAN_UP) X(FAN_DOWN) X(FU_UP) X(FU_DOWN) X(BACK_TITLE)

/// The five chapters and the summary-only run.
#define GAME_ENUM_LESSON_CHAPTER(X) \
  X(CHAPTER1) X(CHAPTER2) X(CHAPTER3) X(CHAPTER4) X(CHAPTER5) X(SUMMARY_ONLY)

/// Every lesson page, and NOTHING for no page.
#define GAME_ENUM_LESSON_CONTENT(X) \
  X(CH1_PR0_PG1) X(CH1_PR1_PG1) X(CH1_PR2_PG1) X(CH1_PR3_PG1) X(CH1_PR4_PG1) X(CH1_SUM_PG1) \
  X(CH2_PR0_PG1) X(CH2_PR0_PG2) X(CH2_PR1_PG1) X(CH2_PR1_PG2) X(CH2_PR2_PG1) X(CH2_PR3_PG1) \
  X(CH2_PR4_PG1) X(CH2_SUM_PG1) \
  X(CH3_PR0_PG1) X(CH3_PR1_PG1) X(CH3_PR2_PG1) X(CH3_PR3_PG1) X(CH3_PR3_PG2) X(CH3_PR4_PG1) \
  X(CH3_PR5_PG1) X(CH3_PR5_PG2) X(CH3_SUM_PG1) X(CH3_SUM_PG2) \
  X(CH4_PR0_PG1) X(CH4_PR0_PG2) X(CH4_PR1_PG1) X(CH4_PR2_PG1) X(CH4_PR3_PG1) X(CH4_PR3_PG2) \
  X(CH4_PR4_PG1) X(CH4_PR4_PG2) X(CH4_PR4_PG3) X(CH4_PR4_PG4) X(CH4_PR5_PG1) X(CH4_PR5_PG2) \
  X(CH4_PR5_PG3) X(CH4_PR5_PG4) X(CH4_PR6_PG1) X(CH4_PR7_PG1) X(CH4_PR7_PG2) X(CH4_PR7_PG3) \
  X(CH4_SUM_PG1) X(CH4_SUM_PG2) X(CH4_SUM_PG3) X(CH4_SUM_PG4) \
  X(CH5_PR0_PG1) X(CH5_PR0_PG2) X(CH5_PR1_PG1) X(CH5_PR2_PG1) X(CH5_PR2_PG2) X(CH5_PR3_PG1) \
  X(CH5_PR3_PG2) X(CH5_PR4_PG1) X(CH5_PR4_PG2) X(CH5_PR5_PG1) X(CH5_PR5_PG2) X(CH5_PR5_PG3) \
  X(CH5_SUM_PG1) X(CH5_SUM_PG2) \
  X(SUM_CH1_PG1) X(SUM_CH2_PG1) X(SUM_CH3_PG1) X(SUM_CH3_PG2) X(SUM_CH4_PG1) X(SUM_CH4_PG2) \
  X(SUM_CH4_PG3) X(SUM_CH4_PG4) X(SUM_CH5_PG1) X(SUM_CH5_PG2) \
  X(NOTHING)

/// Every test question, and NOTHING for no question.
#define GAME_ENUM_TEST_CONTENT(X) \
  X(CH1_TEST1) X(CH1_TEST2) X(CH1_TEST3) \
  X(CH2_TEST1) X(CH2_TEST2) X(CH2_TEST3) X(CH2_TEST4) X(CH2_TEST5) \
  X(CH3_TEST1) X(CH3_TEST2) X(CH3_TEST3) X(CH3_TEST4) X(CH3_TEST5) X(CH3_TEST6) X(CH3_TEST7) \
  X(CH4_TEST1) X(CH4_TEST2) X(CH4_TEST3) X(CH4_TEST4) X(CH4_TEST5) X(CH4_TEST6) X(CH4_TEST7) \
  X(CH4_TEST8) X(CH4_TEST9) X(CH4_TEST10) X(CH4_TEST11) X(CH4_TEST12) X(CH4_TEST13) \
  X(CH4_TEST14) X(CH4_TEST15) \
  X(CH5_TEST1) X(CH5_TEST2) X(CH5_TEST3) X(CH5_TEST4) X(CH5_TEST5) X(CH5_TEST6) X(CH5_TEST7) \
  X(CH5_TEST8) X(CH5_TEST9) X(CH5_TEST10) X(CH5_TEST11) \
  X(NOTHING)

/// The five about pages, and NOTHING for no page.
#define GAME_ENUM_ABOUT_APP_CONTENT(X) \
  X(ABOUT_APP1) X(ABOUT_APP2) X(ABOUT_APP3) X(ABOUT_APP4) X(ABOUT_APP5) X(NOTHING)

/// The lesson viewer's buttons.
#define GAME_ENUM_LESSON_CONTENT_SCENE_BUTTON(X) \
  X(PREVIOUS) X(BACK_SELECT_PARAGRAPH) X(FOLLOWING)

/// The about pages' buttons.
#define GAME_ENUM_ABOUT_APP_SNENE_BUTTON(X) \
  X(PREVIOUS) X(BACK_TITLE) X(FOLLOWING)

/// The four answer buttons of a four-choice question.
#define GAME_ENUM_ANSWER_BUTTON(X) \
  X(ANSWER1) X(ANSWER2) X(ANSWER3) X(ANSWER4)

/// The test screen's buttons.
#define GAME_ENUM_LESSON_TEST_SCENE_BUTTON(X) \
  X(PREVIOUS) X(BACK_SELECT_PARAGRAPH) X(FOLLOWING)

/// The quiz-type menu's buttons.
#define GAME_ENUM_SELECT_QUIZ_TYPE_BUTTON(X) \
  X(FAN_FU_SCORE) X(FAN_FU) X(FU) X(SCORE) X(BACK_TITLE)

/// The quiz variant, named after the questions it asks.
#define GAME_ENUM_QUIZ_TYPE(X) \
  X(FAN_FU_SCORE) X(FAN_FU) X(FU) X(SCORE)

/// The quiz screen's buttons.
#define GAME_ENUM_QUIZ_SCENE_BUTTON(X) \
  X(BACK_SELECT_QUIZ) X(SHOW_ANSWER) X(NEXT_QUIZ)

/// The score table's fu columns.
#define GAME_ENUM_SCORE_VIEW_FU(X) \
  X(FU20) X(FU25) X(FU30) X(FU40) X(FU50) X(FU60) X(FU70) X(FU80) X(FU90) X(FU100) X(FU110)

/// The score table's han rows (FANn is n - 1).
#define GAME_ENUM_SCORE_VIEW_FAN(X) \
  X(FAN1) X(FAN2) X(FAN3) X(FAN4) X(FAN5) X(FAN6) X(FAN7) X(FAN8) X(FAN9) X(FAN10) X(FAN11) \
  X(FAN12) X(FAN13)

/// The statistics screen's buttons.
#define GAME_ENUM_STATS_VIEW_SCENE_BUTTON(X) \
  X(EXPORT_PROGRESS) X(IMPORT_PROGRESS) X(BACK_TITLE)

/// The stage of the quiz on screen.
#define GAME_ENUM_QUIZ_PROGRESS(X) \
  X(FAN) X(FU) X(SCORE) X(DONE)

/// The drill menu's buttons: the four kinds, the three round lengths, the two ways to
/// answer, then start and the way back.
#define GAME_ENUM_DRILL_MENU_BUTTON(X) \
  X(DRILL_FU) X(DRILL_HAN) X(DRILL_POINTS) X(DRILL_TABLE) \
  X(ROUND_10) X(ROUND_20) X(ROUND_ENDLESS) \
  X(INPUT_CHOICES) X(INPUT_KEYPAD) \
  X(START_DRILL) X(BACK_TITLE)

/// The drill's four answer buttons.
#define GAME_ENUM_DRILL_ANSWER_BUTTON(X) \
  X(DRILL_ANSWER1) X(DRILL_ANSWER2) X(DRILL_ANSWER3) X(DRILL_ANSWER4)

/// The drill's keypad: the digits, the tsumo split's slash, the dealer tsumo's オール,
/// delete and enter.
#define GAME_ENUM_DRILL_KEYPAD_BUTTON(X) \
  X(KEY_0) X(KEY_1) X(KEY_2) X(KEY_3) X(KEY_4) X(KEY_5) X(KEY_6) X(KEY_7) X(KEY_8) X(KEY_9) \
  X(KEY_SLASH) X(KEY_ALL) X(KEY_DELETE) X(KEY_ENTER)

/// The drill screen's buttons: back to the menu, the round ended here on its summary, the
/// answer shown, the next hand.
#define GAME_ENUM_DRILL_SCENE_BUTTON(X) \
  X(BACK_DRILL_MENU) X(END_ROUND) X(SHOW_DRILL_ANSWER) X(NEXT_HAND)

/// The round summary's buttons: one per missed concept (its lesson page), a new round,
/// the way back.
#define GAME_ENUM_DRILL_SUMMARY_BUTTON(X) \
  X(CONCEPT1) X(CONCEPT2) X(CONCEPT3) X(CONCEPT4) X(CONCEPT5) X(CONCEPT6) \
  X(NEXT_ROUND) X(BACK_DRILL_MENU)

// Every enumeration with the list of its values.
#define GAME_ENUM_ALL(E) \
  E(Canvas, GAME_ENUM_CANVAS) \
  E(TitleSceneButton, GAME_ENUM_TITLE_SCENE_BUTTON) \
  E(SelectChapterSceneButton, GAME_ENUM_SELECT_CHAPTER_SCENE_BUTTON) \
  E(SelectParagraphSceneButton, GAME_ENUM_SELECT_PARAGRAPH_SCENE_BUTTON) \
  E(ScoreViewSceneButton, GAME_ENUM_SCORE_VIEW_SCENE_BUTTON) \
  E(LessonChapter, GAME_ENUM_LESSON_CHAPTER) \
  E(LessonContent, GAME_ENUM_LESSON_CONTENT) \
  E(TestContent, GAME_ENUM_TEST_CONTENT) \
  E(AboutAppContent, GAME_ENUM_ABOUT_APP_CONTENT) \
  E(LessonContentSceneButton, GAME_ENUM_LESSON_CONTENT_SCENE_BUTTON) \
  E(AboutAppSneneButton, GAME_ENUM_ABOUT_APP_SNENE_BUTTON) \
  E(AnswerButton, GAME_ENUM_ANSWER_BUTTON) \
  E(LessonTestSceneButton, GAME_ENUM_LESSON_TEST_SCENE_BUTTON) \
  E(SelectQuizTypeButton, GAME_ENUM_SELECT_QUIZ_TYPE_BUTTON) \
  E(QuizType, GAME_ENUM_QUIZ_TYPE) \
  E(QuizSceneButton, GAME_ENUM_QUIZ_SCENE_BUTTON) \
  E(ScoreViewFu, GAME_ENUM_SCORE_VIEW_FU) \
  E(ScoreViewFan, GAME_ENUM_SCORE_VIEW_FAN) \
  E(QuizProgress, GAME_ENUM_QUIZ_PROGRESS) \
  E(DrillMenuButton, GAME_ENUM_DRILL_MENU_BUTTON) \
  E(DrillAnswerButton, GAME_ENUM_DRILL_ANSWER_BUTTON) \
  E(DrillKeypadButton, GAME_ENUM_DRILL_KEYPAD_BUTTON) \
  E(DrillSceneButton, GAME_ENUM_DRILL_SCENE_BUTTON) \
  E(DrillSummaryButton, GAME_ENUM_DRILL_SUMMARY_BUTTON) \
  E(StatsViewSceneButton, GAME_ENUM_STATS_VIEW_SCENE_BUTTON)

// clang-format on

#define GAME_ENUM_VALUE(value) value,
#define GAME_ENUM_ONE(value) +1
#define GAME_ENUM_DECLARE(Name, VALUES)                       \
  enum class Name : std::int32_t { VALUES(GAME_ENUM_VALUE) }; \
  static constexpr int Name##Count = 0 VALUES(GAME_ENUM_ONE);

namespace Util {

/// The fixed vocabulary of the system: the enumerations above, each with its
/// count (`CanvasCount` ...).
struct GameEnum {
  GameEnum() = delete;
  GAME_ENUM_ALL(GAME_ENUM_DECLARE)
};

/// The name of an enumeration value ("TITLE"), or an empty view for a number outside it.
#define GAME_ENUM_TO_NAME(Name, VALUES) std::string_view ToName(GameEnum::Name value);
GAME_ENUM_ALL(GAME_ENUM_TO_NAME)

/// The value of an enumeration with this name.
template <class E>
std::optional<E> FromName(std::string_view name);

}  // namespace Util

#undef GAME_ENUM_TO_NAME
#undef GAME_ENUM_DECLARE
#undef GAME_ENUM_ONE
#undef GAME_ENUM_VALUE
