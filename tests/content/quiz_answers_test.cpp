#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "art/quiz_hands.h"
#include "content/records.h"

// Which choice of a quiz is right is what the scoring engine makes of the quiz's hand.
// Each row pins the choices the engine picks to the texts the player reads after them,
// byte for byte, so a hand that scores differently, a choice that moves or a text that
// changes all show here.
namespace {

using content::QuizAnswers;
using content::QuizRecord;
using B = Util::GameEnum::AnswerButton;

struct Pinned {
  int quiz;
  const char* han;        // the han choice the engine picks
  const char* fanText;    // the text revealed after the han stage
  const char* fu;         // the fu choice it picks
  const char* score;      // the score choice it picks
  const char* scoreText;  // the text revealed at the end
};

const std::vector<Pinned>& Rows() {
  static const std::vector<Pinned> rows{
      {0, "１翻", "１翻　タンヤオ", "30符", "1,500", "1,500点　放銃者：1,500点　（基本点：240）"},
      {1, "１翻", "１翻　タンヤオ", "30符", "1,100", "1,100点　親：500点　子：各300点　（基本点　240）"},
      {2, "１翻", "１翻　翻牌", "40符", "1,300", "1,300点　放銃者：1,300点　（基本点　320）"},
      {3, "２翻", "２翻　七対子", "25符", "2,400", "2,400点　放銃者：2,400点　（基本点　400）"},
      {4, "２翻", "２翻　翻牌　ドラ１", "30符", "2,000", "2,000点　親：1,000点　子：各500点　（基本点　480）"},
      {5, "２翻", "２翻　混一色", "30符", "2,900", "2,900点　放銃者：2,900点　（基準点　480）"},
      {6, "２翻", "２翻　翻牌　ドラ１", "40符", "2,600", "2,600点　放銃者：2,600点　（基準点　640）"},
      {7, "２翻", "２翻　立直　ドラ１", "40符", "3,900", "3,900点　放銃者：3,900点　（基本点　640）"},
      {8, "２翻", "２翻　立直　翻牌", "50符", "3,200", "3,200点　放銃者：3,200点　（基本点　800）"},
      {9, "２翻", "２翻　ダブ東", "50符", "4,800", "4,800点　放銃者：4,800点　（基本点　800）"},
      {10, "３翻", "３翻　立直　門前自摸　平和", "20符", "2,700", "2,700点　親：1,300点　子：各700点　（基本点　640）"},
      {11, "３翻", "３翻　翻牌×２　ドラ１", "30符", "3,900", "3,900点　放銃者：3,900点　（基本点　960）"},
      {12, "３翻", "３翻　翻牌　チャンタ　ドラ１", "30符", "4,000",
       "4,000点　親：2,000点　子：各1,000点　（基本点　960）"},
      {13, "３翻", "３翻　三色同順　ドラ２", "30符", "5,800", "5,800点　放銃者：5,800点　（基本点　960）"},
      {14, "３翻", "３翻　翻牌　混一色", "40符", "5,200", "5,200点　親：2,600点　子：1,300点　（基本点　1,280）"},
      {15, "３翻", "３翻　立直　タンヤオ　ドラ１", "40符", "7,700", "7,700点　放銃者：7,700点　（基本点　1,280）"},
      {16, "４翻", "４翻　門前自摸　タンヤオ　平和　ドラ１", "20符", "5,200",
       "5,200点　親：2,600点　子：1,300点　（基本点　1,280）"},
      {17, "４翻", "４翻　立直　門前自摸　平和　ドラ１", "20符", "7,800",
       "7,800点　子：2,600点オール　（基本点　1,280）"},
      {18, "４翻", "４翻　立直　タンヤオ　平和　ドラ１", "30符", "7,700",
       "7,700点　放銃者：7,700点　（基本点　1,920）"},
      {19, "４翻", "４翻　立直　平和　ドラ２", "30符", "11,600", "11,600点　放銃者：11,600点　（基本点　1,920）"},
      {20, "４翻", "４翻　翻牌　一気通貫　混一色", "30符", "7,900",
       "7,900点　親：3,900点　子：各2,000点　（基本点　1,920）"},
      {21, "３翻", "３翻　立直　ドラ２", "70符(満貫)", "8,000", "8,000点　放銃者：8,000点　"},
      {22, "４翻", "４翻　立直　一盃口　ドラ２", "40符(満貫)", "8,000", "8,000点　放銃者：8,000点　"},
      {23, "５翻", "５翻　タンヤオ　対々和　ドラ２", "満貫", "12,000", "12,000点　子：4,000点オール　"},
      {24, "５翻", "５翻　清一色", "満貫", "12,000", "12,000点　放銃者：12,000点"},
      {25, "７翻", "７翻　ダブ東　翻牌　対々和　混一色", "跳満", "18,000", "18,000点　放銃者：18,000点"},
      {26, "７翻", "７翻　立直　門前自摸　タンヤオ　七対子　ドラ２", "跳満", "12,000",
       "12,000点　親：6,000点　子：各3,000点"},
      {27, "８翻", "８翻　混一色　混老頭　対々和　ドラ２", "倍満", "16,000", "16,000点　放銃者：16,000点"},
      {28, "11翻", "11翻　立直　門前自摸　タンヤオ　平和　二盃口　ドラ４", "三倍満", "24,000",
       "24,000点　親：12,000点　子：各6,000点"},
      {29, "国士無双", "国士無双", "役満", "48,000", "48,000点　子：16,000点オール"},
  };
  return rows;
}

std::string Chosen(const content::Choices& choices, B button) {
  return std::string(choices.at(static_cast<std::size_t>(button)));
}

TEST(QuizAnswers, TheEngineChoosesWhatEachAnswerTextSays) {
  const auto records = content::QuizRecords();
  ASSERT_EQ(records.size(), Rows().size());
  for (const Pinned& row : Rows()) {
    SCOPED_TRACE("quiz " + std::to_string(row.quiz));
    const QuizRecord& quiz = records[static_cast<std::size_t>(row.quiz)];
    ASSERT_EQ(quiz.number, row.quiz);
    const QuizAnswers right = content::DeriveQuizAnswers(row.quiz);
    EXPECT_EQ(Chosen(quiz.fanChoices, right.fan), row.han);
    EXPECT_EQ(quiz.fanText, row.fanText);
    EXPECT_EQ(Chosen(quiz.fuChoices, right.fu), row.fu);
    EXPECT_EQ(Chosen(quiz.scoreChoices, right.score), row.score);
    EXPECT_EQ(quiz.scoreText, row.scoreText);
  }
}

// A record whose choices do not hold what its hand scores cannot be built: the quiz
// would have no right answer, or two.
TEST(QuizAnswers, ChoicesThatMissOrRepeatTheEnginesAnswerAreRefused) {
  const art::QuizHand& hand = art::QuizHands().at(0);  // 1 han, 30 fu, 1,500
  const QuizRecord good = content::QuizRecords()[0];
  EXPECT_EQ(content::DeriveQuizAnswers(good, hand).fu, B::ANSWER2);

  struct Case {
    const char* what;
    QuizRecord quiz;
  };
  std::vector<Case> cases;
  cases.push_back({"no han choice", good});
  cases.back().quiz.fanChoices = {"２翻", "３翻", "４翻", "５翻"};
  cases.push_back({"no fu choice", good});
  cases.back().quiz.fuChoices = {"20符", "40符", "50符", "60符"};
  cases.push_back({"the fu twice", good});
  cases.back().quiz.fuChoices = {"30符", "30符", "40符", "50符"};
  cases.push_back({"no score choice", good});
  cases.back().quiz.scoreChoices = {"1,000", "1,200", "1,600", "2,000"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(content::DeriveQuizAnswers(c.quiz, hand), std::logic_error);
  }

  art::QuizHand noYaku = hand;  // the same tiles with a 9m chi: no tanyao, no yaku
  noYaku.melds.front().tiles = "789m";
  EXPECT_THROW(content::DeriveQuizAnswers(good, noYaku), std::logic_error);
}

TEST(QuizAnswers, NumbersThatAreNoQuizAreErrors) {
  for (int number : {-1, 30}) EXPECT_THROW(content::DeriveQuizAnswers(number), std::out_of_range) << number;
}

}  // namespace
