#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "quiz/quiz_contents.h"
#include "scene/app.h"
#include "scene/wiring.h"

namespace {

using QuizContentScene::AnswerChoices;
using Util::GameEnum;
using P = GameEnum::QuizProgress;
using B = GameEnum::AnswerButton;

const std::string kIdeographicSpace = "\u3000";

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

class QuizCatalogue : public ::testing::Test {
 protected:
  QuizCatalogue() { app.Boot(); }
  const QuizContentScene::QuizContentsManager& catalogue() { return *app.wiring().quiz.quizContentsManager; }
  scene::App app;
};

TEST_F(QuizCatalogue, HoldsThirtyQuizzesWithTheirOwnPictures) {
  ASSERT_EQ(catalogue().GetQuizSum(), 30);
  for (int k = 0; k < 30; ++k) {
    const auto& quiz = catalogue().GetQuizContent(k);
    ASSERT_NE(quiz.GetQuizSprite(), nullptr);
    ASSERT_NE(quiz.GetAnswerSprite(), nullptr);
    EXPECT_EQ(quiz.GetQuizSprite()->name, "quiz/" + std::to_string(k));
    EXPECT_EQ(quiz.GetAnswerSprite()->name, "fu/" + std::to_string(k));
  }
}

TEST_F(QuizCatalogue, FirstAndLastRowsAreComplete) {
  const auto& first = catalogue().GetQuizContent(0);
  EXPECT_EQ(*first.GetSelectAnswers(P::FAN), (AnswerChoices{"１翻", "２翻", "３翻", "４翻"}));
  EXPECT_EQ(first.GetCorrectAnswerButton(P::FAN), B::ANSWER1);
  EXPECT_EQ(first.GetCorrectAnswerText(P::FAN), "１翻　タンヤオ");
  EXPECT_EQ(*first.GetSelectAnswers(P::FU), (AnswerChoices{"20符", "30符", "40符", "50符"}));
  EXPECT_EQ(first.GetCorrectAnswerButton(P::FU), B::ANSWER2);
  EXPECT_EQ(*first.GetSelectAnswers(P::SCORE), (AnswerChoices{"1,000", "1,200", "1,500", "1,600"}));
  EXPECT_EQ(first.GetCorrectAnswerButton(P::SCORE), B::ANSWER3);
  EXPECT_EQ(first.GetCorrectAnswerText(P::SCORE), "1,500点　放銃者：1,500点　（基本点：240）");

  const auto& last = catalogue().GetQuizContent(29);
  EXPECT_EQ(*last.GetSelectAnswers(P::FAN), (AnswerChoices{"四暗刻", "大四喜", "字一色", "国士無双"}));
  EXPECT_EQ(last.GetCorrectAnswerButton(P::FAN), B::ANSWER4);
  EXPECT_EQ(last.GetCorrectAnswerText(P::FAN), "国士無双");  // the hand's name, no han count
  EXPECT_EQ(*last.GetSelectAnswers(P::FU), (AnswerChoices{"跳満", "倍満", "三倍満", "役満"}));
  EXPECT_EQ(last.GetCorrectAnswerButton(P::FU), B::ANSWER4);
  EXPECT_EQ(*last.GetSelectAnswers(P::SCORE), (AnswerChoices{"32,000", "36,000", "40,000", "48,000"}));
  EXPECT_EQ(last.GetCorrectAnswerButton(P::SCORE), B::ANSWER4);
  EXPECT_EQ(last.GetCorrectAnswerText(P::SCORE), "48,000点　子：16,000点オール");
}

TEST_F(QuizCatalogue, RowsThatAreEasyToMistype) {
  // Limit suffixes in ASCII parentheses, ASCII digits from 10 han, the single fu count
  // among the limits of quiz 23, and the two spellings of the base points.
  EXPECT_EQ(*catalogue().GetQuizContent(21).GetSelectAnswers(P::FU),
            (AnswerChoices{"40符", "50符", "60符", "70符(満貫)"}));
  EXPECT_EQ(*catalogue().GetQuizContent(22).GetSelectAnswers(P::FU),
            (AnswerChoices{"20符", "30符", "40符(満貫)", "50符(満貫)"}));
  EXPECT_EQ(*catalogue().GetQuizContent(23).GetSelectAnswers(P::FU), (AnswerChoices{"30符", "満貫", "跳満", "倍満"}));
  EXPECT_EQ(*catalogue().GetQuizContent(28).GetSelectAnswers(P::FAN), (AnswerChoices{"８翻", "９翻", "10翻", "11翻"}));
  EXPECT_EQ(catalogue().GetQuizContent(28).GetCorrectAnswerText(P::FAN),
            "11翻　立直　門前自摸　タンヤオ　平和　二盃口　ドラ４");
  EXPECT_EQ(catalogue().GetQuizContent(5).GetCorrectAnswerText(P::SCORE), "2,900点　放銃者：2,900点　（基準点　480）");
  EXPECT_EQ(catalogue().GetQuizContent(6).GetCorrectAnswerText(P::SCORE), "2,600点　放銃者：2,600点　（基準点　640）");
  EXPECT_EQ(catalogue().GetQuizContent(14).GetCorrectAnswerText(P::SCORE),
            "5,200点　親：2,600点　子：1,300点　（基本点　1,280）");
  EXPECT_EQ(catalogue().GetQuizContent(17).GetCorrectAnswerText(P::SCORE),
            "7,800点　子：2,600点オール　（基本点　1,280）");
}

TEST_F(QuizCatalogue, AnswerTextsBeginWithTheRightChoice) {
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE("quiz " + std::to_string(k));
    const auto& quiz = catalogue().GetQuizContent(k);
    for (P stage : {P::FAN, P::FU, P::SCORE}) ASSERT_NE(quiz.GetSelectAnswers(stage), nullptr);
    const auto index = [&](P stage) { return static_cast<std::size_t>(quiz.GetCorrectAnswerButton(stage)); };
    if (k != 29) {
      EXPECT_TRUE(StartsWith(quiz.GetCorrectAnswerText(P::FAN),
                             (*quiz.GetSelectAnswers(P::FAN))[index(P::FAN)] + kIdeographicSpace));
    }
    EXPECT_TRUE(
        StartsWith(quiz.GetCorrectAnswerText(P::SCORE), (*quiz.GetSelectAnswers(P::SCORE))[index(P::SCORE)] + "点"));
    // Only quizzes 21 to 23 end with an ideographic space; nothing ends with an ASCII one.
    EXPECT_EQ(EndsWith(quiz.GetCorrectAnswerText(P::SCORE), kIdeographicSpace), k >= 21 && k <= 23);
    EXPECT_FALSE(EndsWith(quiz.GetCorrectAnswerText(P::SCORE), " "));
    EXPECT_FALSE(EndsWith(quiz.GetCorrectAnswerText(P::FAN), kIdeographicSpace));
  }
}

TEST_F(QuizCatalogue, StagesWithoutAQuestionOrAText) {
  for (int k = 0; k < 30; ++k) {
    const auto& quiz = catalogue().GetQuizContent(k);
    EXPECT_EQ(quiz.GetCorrectAnswerText(P::FU), "") << k;
    EXPECT_EQ(quiz.GetCorrectAnswerText(P::DONE), "") << k;
    EXPECT_EQ(quiz.GetSelectAnswers(P::DONE), nullptr) << k;
    EXPECT_EQ(quiz.GetCorrectAnswerButton(P::DONE), B::ANSWER1) << k;
    EXPECT_EQ(quiz.GetSelectAnswers(static_cast<P>(9)), nullptr) << k;
  }
}

TEST_F(QuizCatalogue, NumbersOutsideTheListAreErrors) {
  EXPECT_THROW(catalogue().GetQuizContent(30), std::out_of_range);
  EXPECT_THROW(catalogue().GetQuizContent(-1), std::out_of_range);
  const auto& sprites = *app.wiring().quiz.quizSpritesManager;
  EXPECT_THROW(sprites.GetQuizSprite(30), std::out_of_range);
  EXPECT_THROW(sprites.GetAnswerSprite(-1), std::out_of_range);
  EXPECT_EQ(sprites.GetAnswerSprite(29)->name, "fu/29");
}

}  // namespace
