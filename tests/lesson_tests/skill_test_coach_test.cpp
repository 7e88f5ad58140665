#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "art/picture_checks.h"
#include "lesson_tests/skill_test_coach.h"
#include "lessons/lesson_fixture.h"

using lesson_testing::LessonFixture;
using Util::GameEnum;
using TestId = GameEnum::TestContent;

namespace {

TEST(TestHints, OneLineForEachQuestionThatLeavesTheAnswerToTheLearner) {
  testing_support::Driver d;
  const auto& catalogue = *d.app().wiring().lessons.testContentsManager;
  std::set<std::string> seen;
  for (int v = 0; v < 41; ++v) {
    const auto question = static_cast<TestId>(v);
    const std::string& hint = LessonTest::TestHint(question);
    SCOPED_TRACE("question " + std::to_string(v) + ": " + hint);
    EXPECT_FALSE(hint.empty());
    EXPECT_EQ(hint.find('\n'), std::string::npos);
    // One line of the 40 px label under a 1000 px picture.
    EXPECT_LE(picture_checks::TextUnits(hint), 44);
    EXPECT_TRUE(seen.insert(hint).second) << "the same hint as another question";
    const auto& content = catalogue.GetTestContent(question);
    const std::string right = content.GetAnswerText(static_cast<int>(content.GetCorrectAnswer()) + 1);
    EXPECT_EQ(hint.find(right), std::string::npos) << "gives away " << right;
  }
  EXPECT_THROW(LessonTest::TestHint(TestId::NOTHING), std::out_of_range);
  EXPECT_EQ(LessonTest::LessonTestCoach::FirstTryMessage(11, 9), "11問中９問を１回目で正解");
  EXPECT_EQ(LessonTest::LessonTestCoach::FirstTryMessage(15, 10), "15問中10問を１回目で正解");
}

// The numbers a text holds, in ASCII or full-width digits, with thousands commas and a
// decimal point: "基本点1,920の子のロン" → {1920}, "１翻" → {1}, "1.5倍" → {1.5}.
std::vector<double> Numbers(const std::string& text) {
  std::vector<double> out;
  std::string digits;
  auto flush = [&] {
    if (!digits.empty() && digits.back() == '.') digits.pop_back();
    if (!digits.empty()) out.push_back(std::stod(digits));
    digits.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= '0' && c <= '9') {
      digits += static_cast<char>(c);
      ++i;
    } else if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBC &&
               static_cast<unsigned char>(text[i + 2]) >= 0x90 && static_cast<unsigned char>(text[i + 2]) <= 0x99) {
      digits += static_cast<char>('0' + (static_cast<unsigned char>(text[i + 2]) - 0x90));
      i += 3;
    } else if ((c == ',' || c == '.') && !digits.empty() && i + 1 < text.size() && text[i + 1] >= '0' &&
               text[i + 1] <= '9') {
      if (c == '.') digits += '.';
      ++i;
    } else {
      flush();
      i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
  }
  flush();
  return out;
}

// What one step of arithmetic makes of two numbers: their sum, differences, product,
// quotients and powers, and a product rounded up to 100 as payments are.
std::vector<double> OneStep(double a, double b) {
  std::vector<double> out{a + b, a - b, b - a, a * b, std::ceil(a * b / 100.0) * 100.0};
  if (b != 0) out.push_back(a / b);
  if (a != 0) out.push_back(b / a);
  if (a < 20 && b < 20) out.insert(out.end(), {std::pow(a, b), std::pow(b, a)});
  return out;
}

// The amounts that the nicknames among the answers stand for.
const std::map<std::string, double> kNamedAmounts = {
    {"ザンク", 3900}, {"ニーロク", 2600}, {"ナナナナ（チッチ）", 7700}};

TEST(TestHints, NeverHoldTheAnswerNorBothNumbersOfTheStepThatGivesIt) {
  testing_support::Driver d;
  const auto& catalogue = *d.app().wiring().lessons.testContentsManager;
  for (int v = 0; v < 41; ++v) {
    const auto question = static_cast<TestId>(v);
    const std::string& hint = LessonTest::TestHint(question);
    const auto& content = catalogue.GetTestContent(question);
    const std::string right = content.GetAnswerText(static_cast<int>(content.GetCorrectAnswer()) + 1);
    SCOPED_TRACE("question " + std::to_string(v) + " (" + right + "): " + hint);
    // A named answer, without the 待ち every wait ends with, is not in the hint.
    const std::string stem = right.size() > std::string("待ち").size() && right.ends_with("待ち")
                                 ? right.substr(0, right.size() - std::string("待ち").size())
                                 : right;
    EXPECT_EQ(hint.find(stem), std::string::npos) << "names the answer";
    std::vector<double> targets = Numbers(right);
    if (const auto named = kNamedAmounts.find(right); named != kNamedAmounts.end()) targets.push_back(named->second);
    const std::vector<double> held = Numbers(hint);
    for (double target : targets) {
      for (std::size_t i = 0; i < held.size(); ++i) {
        EXPECT_NE(held[i], target) << "holds the answer's number";
        for (std::size_t j = i + 1; j < held.size(); ++j) {
          for (double made : OneStep(held[i], held[j])) {
            EXPECT_NE(made, target) << held[i] << " and " << held[j] << " make the answer in one step";
          }
        }
      }
    }
  }
}

TEST(TestHints, TheNumberCheckCatchesTheHintsThatGaveAnswersAway) {
  // The hints that once gave their answer away, each with its answer: the check above
  // must refuse every one of them.
  const std::vector<std::pair<std::string, double>> giveaways = {
      {"役満の基本点8,000を、満貫の2,000と比べよう", 4}, {"子の満貫8,000点は、基本点2,000の何倍？", 4},
      {"三倍満は満貫の３倍。子の満貫は8,000点", 24000},  {"親のツモは子３人が同じ額。親の跳満は18,000点", 6000},
      {"暗刻は明刻の２倍。中張牌の明刻は２符", 4},       {"まず点数を出そう：960×４を切り上げ", 3900},
  };
  for (const auto& [hint, answer] : giveaways) {
    const std::vector<double> held = Numbers(hint);
    bool caught = false;
    for (std::size_t i = 0; i < held.size(); ++i) {
      for (std::size_t j = i + 1; j < held.size(); ++j) {
        for (double made : OneStep(held[i], held[j])) caught = caught || made == answer;
      }
    }
    EXPECT_TRUE(caught) << hint;
  }
  EXPECT_EQ(Numbers("基本点1,920の子のロン、1.5倍、１翻30符"), (std::vector<double>{1920, 1.5, 1, 30}));
}

class Coach : public LessonFixture {
 protected:
  void OpenTest(int chapter) {
    Enter(chapter, "SELECT_TEST");
    ASSERT_EQ(d.Active(), "LESSON_TEST");
  }
  // Answers the current question and waits out its mark (and the step after a right one).
  void Answer(const std::string& button) {
    ASSERT_TRUE(d.Click("LESSON_TEST/" + button));
    d.Wait(1.05);
  }
  std::string Hint() { return d.Text("LESSON_TEST/hintText"); }
  std::string FirstTry() { return d.Text("LESSON_TEST/firstTryText"); }
};

}  // namespace

TEST_F(Coach, HintAfterAWrongAnswerStaysUntilTheQuestionChanges) {
  OpenTest(3);
  EXPECT_EQ(Hint(), "");
  ASSERT_TRUE(d.Click("LESSON_TEST/ANSWER1"));  // wrong: the right one is ANSWER3
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST1));
  EXPECT_TRUE(d.Visible("LESSON_TEST/hintText"));
  d.Wait(1.05);
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST1));  // outlives the mark
  Answer("ANSWER2");
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST1));
  // A right answer leaves it until its step to the next question.
  ASSERT_TRUE(d.Click("LESSON_TEST/ANSWER3"));
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST1));
  d.Wait(1.05);
  ASSERT_EQ(Question(), "CH3_TEST2");
  EXPECT_EQ(Hint(), "");

  // Stepping by hand changes the question too, and each question has its own hint.
  Answer("ANSWER1");
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST2));
  ASSERT_TRUE(d.Click("LESSON_TEST/PREVIOUS"));
  EXPECT_EQ(Hint(), "");
  Answer("ANSWER4");
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH3_TEST1));
  ASSERT_TRUE(d.Click("LESSON_TEST/FOLLOWING"));
  EXPECT_EQ(Hint(), "");

  // Leaving the screen takes it away; coming back starts clean.
  Answer("ANSWER1");
  ClickAndSettle("LESSON_TEST/BACK_SELECT_PARAGRAPH");
  EXPECT_EQ(Hint(), "");
  ClickAndSettle("SELECT_CHAPTER3_PARAGRAPH/SELECT_TEST");
  EXPECT_EQ(Hint(), "");
}

TEST_F(Coach, LastRightAnswerCountsTheFirstTriesSinceTheTestWasEntered) {
  OpenTest(1);  // right answers: ANSWER3, ANSWER2, ANSWER4
  Answer("ANSWER1");
  Answer("ANSWER3");  // right, but not at the first try
  ASSERT_EQ(Question(), "CH1_TEST2");
  EXPECT_EQ(FirstTry(), "");  // only the last question's right answer says it
  Answer("ANSWER2");
  ASSERT_EQ(Question(), "CH1_TEST3");
  Answer("ANSWER1");  // a wrong answer on the last question says nothing yet
  EXPECT_EQ(FirstTry(), "");
  EXPECT_EQ(Hint(), LessonTest::TestHint(TestId::CH1_TEST3));
  ASSERT_TRUE(d.Click("LESSON_TEST/ANSWER4"));
  EXPECT_EQ(FirstTry(), "３問中１問を１回目で正解");
  EXPECT_EQ(Hint(), "");  // the count takes the hint's place
  d.Wait(1.05);
  EXPECT_EQ(FirstTry(), "３問中１問を１回目で正解");
  EXPECT_TRUE(d.Visible("LESSON_TEST/firstTryText"));
  // It stands on the last question only: it goes while the learner looks back at an
  // earlier one, comes back with the last...
  ASSERT_TRUE(d.Click("LESSON_TEST/PREVIOUS"));
  EXPECT_EQ(FirstTry(), "");
  ASSERT_TRUE(d.Click("LESSON_TEST/PREVIOUS"));
  EXPECT_EQ(FirstTry(), "");
  ASSERT_TRUE(d.Click("LESSON_TEST/FOLLOWING"));
  ASSERT_TRUE(d.Click("LESSON_TEST/FOLLOWING"));
  ASSERT_EQ(Question(), "CH1_TEST3");
  EXPECT_EQ(FirstTry(), "３問中１問を１回目で正解");
  // ...and goes when the screen is left.
  ClickAndSettle("LESSON_TEST/FOLLOWING");
  ASSERT_EQ(d.Active(), "SELECT_LESSON_CHAPTER");
  EXPECT_EQ(FirstTry(), "");

  // Entering again starts a new count. A question passed over unanswered is no right
  // first try, and a later wrong answer does not undo one.
  ClickAndSettle("SELECT_LESSON_CHAPTER/SELECT_CHAPTER1");
  ClickAndSettle("SELECT_CHAPTER1_PARAGRAPH/SELECT_TEST");
  ASSERT_EQ(Question(), "CH1_TEST1");
  EXPECT_EQ(FirstTry(), "");
  ASSERT_TRUE(d.Click("LESSON_TEST/FOLLOWING"));
  Answer("ANSWER2");
  ASSERT_EQ(Question(), "CH1_TEST3");
  ASSERT_TRUE(d.Click("LESSON_TEST/PREVIOUS"));
  Answer("ANSWER3");  // CH1_TEST2 again, wrong now
  ASSERT_TRUE(d.Click("LESSON_TEST/FOLLOWING"));
  ASSERT_TRUE(d.Click("LESSON_TEST/ANSWER4"));
  EXPECT_EQ(FirstTry(), "３問中２問を１回目で正解");
}

TEST_F(Coach, AWholeChapterRightAtTheFirstTry) {
  OpenTest(2);  // right answers: ANSWER3, ANSWER2, ANSWER3, ANSWER2, ANSWER4
  for (const char* right : {"ANSWER3", "ANSWER2", "ANSWER3", "ANSWER2"}) Answer(right);
  ASSERT_EQ(Question(), "CH2_TEST5");
  ASSERT_TRUE(d.Click("LESSON_TEST/ANSWER4"));
  EXPECT_EQ(FirstTry(), "５問中５問を１回目で正解");
  EXPECT_EQ(Hint(), "");
  d.Wait(1.05);
  // Back to the lessons from the first question leaves the screen as well.
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(d.Click("LESSON_TEST/PREVIOUS"));
  ClickAndSettle("LESSON_TEST/PREVIOUS");
  ASSERT_EQ(d.Active(), "LESSON_CONTENT");
  EXPECT_EQ(FirstTry(), "");
}
