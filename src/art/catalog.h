#pragma once

#include <string>
#include <vector>

#include "art/picture.h"

namespace mahjong {
struct Hand;
struct Score;
struct Rules;
}  // namespace mahjong

// Every image asset of the app, as picture descriptions, in list order.
namespace art {

/// Design sizes of each picture family, in design pixels (the screen is 1080 wide).
inline constexpr int kLessonWidth = 1000, kLessonHeight = 1240;
inline constexpr int kTestWidth = 1000, kTestHeight = 860;
inline constexpr int kAboutWidth = 1000, kAboutHeight = 1240;
inline constexpr int kQuizWidth = 1000, kQuizHeight = 478;  // the hand in two lines of large tiles
inline constexpr int kFuWidth = 1000, kFuHeight = 600;
inline constexpr int kHandWidth = 1000, kHandHeight = 380;  // a hand made at run time, its tiles in one line
inline constexpr int kExplanationWidth = 1000, kExplanationHeight = 1134;
inline constexpr int kTableExplanationHeight = 640;  // a score-table cell's explanation, without a fu count

/// The 60 lesson pictures, "lesson/0" to "lesson/59"; picture k belongs to lesson page k.
std::vector<Picture> LessonPictures();
/// The 41 test pictures, "test/0" to "test/40"; picture v poses question v.
std::vector<Picture> SkillTestPictures();
/// The 5 about pictures, "about/0" to "about/4".
std::vector<Picture> AboutPictures();
/// The 30 quiz hand pictures, "quiz/0" to "quiz/29".
std::vector<Picture> QuizPictures();
/// The 30 fu explanation pictures, "fu/0" to "fu/29".
std::vector<Picture> FuPictures();
/// The blocks of the fu picture of a scored hand (what FuPictures draws for each quiz).
std::vector<Block> FuPictureBlocks(const mahjong::Hand& hand, const mahjong::Score& score);

/// The drill's two pictures, "drill/0" (the hand) and "drill/1" (its explanation), as they
/// stand before the first hand; the drill replaces them with every hand.
std::vector<Picture> DrillPictures();
/// A hand made at run time as it lies on the table, under its whole situation (seat and
/// round wind, riichi, ippatsu and the other situational wins, ron or tsumo, counters,
/// dora and ura-dora indicators); kHandWidth × kHandHeight.
Picture HandPicture(std::string name, const mahjong::Hand& hand);
/// The explanation of a scored hand: its fu picture (FuPictureBlocks), the yaku with their
/// han, the base points and the payment; kExplanationWidth × kExplanationHeight.
Picture ExplanationPicture(std::string name, const mahjong::Hand& hand, const mahjong::Score& score);
/// A score-table question without a hand: the han, the fu, who wins and how.
Picture TableQuestionPicture(std::string name, int han, int fu, bool dealer, bool tsumo);
/// Its explanation: the base points, the payment and the rule that rounds it;
/// kExplanationWidth × kTableExplanationHeight.
Picture TableExplanationPicture(std::string name, int han, int fu, bool dealer, bool tsumo,
                                const mahjong::Rules& rules);

/// Lesson pictures 0 to 23 (chapters 1 to 3) and 24 to 59 (chapters 4 and 5).
std::vector<Picture> LessonPicturesChapters1To3();
std::vector<Picture> LessonPicturesChapters4To5();

}  // namespace art
