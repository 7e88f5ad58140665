#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/game_enum.h"

namespace art {
struct QuizHand;
}  // namespace art

// The course as records: one record per lesson page, skill-test question, about page
// and quiz, holding everything about it. The catalogues, the lesson position and the
// menus read these records; nothing else lists the pages, questions or quizzes, so a
// page is added in one place. The records are built once, on first use, and never change.
namespace content {

using Util::GameEnum;

/// A lesson page's place in its chapter: a paragraph 0 to 7 (0 is the overview), or the
/// chapter's summary.
inline constexpr std::int32_t kSummaryParagraph = -1;

/// One lesson page.
struct LessonRecord {
  GameEnum::LessonContent id;
  GameEnum::LessonChapter chapter;  ///< CHAPTER1 to CHAPTER5, or SUMMARY_ONLY for the run of summaries
  std::int32_t paragraph;           ///< 0 to 7, or kSummaryParagraph (every page of SUMMARY_ONLY)
  std::string_view title;
  std::int32_t picture;               ///< position in the lesson picture list
  GameEnum::LessonContent previous;   ///< NOTHING at the start of the chapter's run
  GameEnum::LessonContent following;  ///< NOTHING at its end
};

/// One chapter of the course: its paragraph menu, and its pages and test questions as
/// found in the records.
struct ChapterRecord {
  GameEnum::LessonChapter chapter;
  std::string_view name;  ///< "第１章　点数計算の手順", on the chapter menu and the paragraph menu's heading
  GameEnum::Canvas paragraphMenu;
  GameEnum::LessonContent first;                          ///< the chapter's first page
  GameEnum::LessonContent firstSummary;                   ///< its first summary page
  GameEnum::LessonContent last;                           ///< its last page
  std::array<GameEnum::LessonContent, 8> paragraphFirst;  ///< the first page of each paragraph, up to paragraphCount
  std::size_t paragraphCount;
  GameEnum::TestContent firstTest;
  GameEnum::TestContent lastTest;
};

/// One skill-test question.
struct TestRecord {
  GameEnum::TestContent id;
  GameEnum::LessonChapter chapter;
  std::string title;  ///< "レッスン４　実力テスト10問目（全15問）"
  std::int32_t picture;
  std::array<std::string_view, 4> answers;  ///< ANSWER1 first
  GameEnum::AnswerButton correct;
  std::string_view hint;  ///< shown after a wrong answer: the rule that leads to the answer
  GameEnum::TestContent previous;
  GameEnum::TestContent following;
};

/// One about page.
struct AboutRecord {
  GameEnum::AboutAppContent id;
  std::string_view title;
  std::int32_t picture;
  GameEnum::AboutAppContent previous;
  GameEnum::AboutAppContent following;
};

/// The four choices of one quiz stage, ANSWER1 first.
using Choices = std::array<std::string_view, 4>;

/// One quiz: a hand (art::QuizHands, by the quiz's number), its two pictures, the
/// choices of each stage and the texts revealed after it. Which choice is right is not
/// written here: it is what the scoring engine makes of the hand (QuizAnswers).
struct QuizRecord {
  std::int32_t number;       ///< the quiz number and the hand's number
  std::int32_t handPicture;  ///< position in the quiz picture list
  std::int32_t fuPicture;    ///< position in the fu picture list
  Choices fanChoices;
  std::string_view fanText;  ///< "３翻　立直　ドラ１": the han, then the scoring elements
  Choices fuChoices;
  Choices scoreChoices;
  std::string_view scoreText;  ///< "1,100点　親：500点　子：各300点　（基本点　240）"
};

/// The right button of each stage of a quiz, found by scoring its hand.
struct QuizAnswers {
  GameEnum::AnswerButton fan;
  GameEnum::AnswerButton fu;
  GameEnum::AnswerButton score;
};

/// The 70 pages in enumeration order: 0 to 59 are the chapters' pages, 60 to 69 the
/// summary-only run, each repeating the title and picture of a chapter's summary page.
std::span<const LessonRecord> LessonRecords();
/// The page of this value; nullptr for NOTHING or a value outside the enumeration.
const LessonRecord* FindLesson(GameEnum::LessonContent id);
/// The five chapters, CHAPTER1 first.
std::span<const ChapterRecord> ChapterRecords();
/// The chapter record of CHAPTER1 to CHAPTER5; nullptr for SUMMARY_ONLY and stray values.
const ChapterRecord* FindChapter(GameEnum::LessonChapter chapter);
/// The summary-only run's first and last pages.
GameEnum::LessonContent SummaryRunFirst();
GameEnum::LessonContent SummaryRunLast();

/// The 41 questions in enumeration order.
std::span<const TestRecord> TestRecords();
/// The question of this value; nullptr for NOTHING or a value outside the enumeration.
const TestRecord* FindTest(GameEnum::TestContent id);

/// The five about pages in enumeration order.
std::span<const AboutRecord> AboutRecords();

/// The thirty quizzes, quiz k at position k.
std::span<const QuizRecord> QuizRecords();
/// The right buttons of quiz k, from the engine's score of hand k. Throws
/// std::logic_error when no choice (or more than one) names what the engine scores, and
/// std::out_of_range for a number that is no quiz.
QuizAnswers DeriveQuizAnswers(std::int32_t number);
/// The right buttons of a quiz's choices for a hand: the han choice that names the
/// engine's han (or its yakuman), the fu choice that names its fu or the limit its han
/// reach, the score choice that names its total. Throws std::logic_error when the hand
/// does not win or a stage has no such choice or two of them, mahjong::Error for data
/// that is no hand.
QuizAnswers DeriveQuizAnswers(const QuizRecord& quiz, const art::QuizHand& hand);

}  // namespace content
