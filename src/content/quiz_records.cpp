#include <stdexcept>
#include <string>

#include "art/quiz_hands.h"
#include "content/records.h"
#include "mahjong/score.h"
#include "text/numbers.h"
#include "text/mahjong_names.h"

namespace content {

namespace {

// The texts stand exactly as the player reads them, full-width digits and ideographic
// spaces included; three score texts end with an ideographic space. Quiz k shows hand k,
// quiz picture k and fu picture k.
constexpr QuizRecord kQuizzes[] = {
    // 0
    {0, 0, 0, {"１翻", "２翻", "３翻", "４翻"}, "１翻　タンヤオ",
     {"20符", "30符", "40符", "50符"},
     {"1,000", "1,200", "1,500", "1,600"}, "1,500点　放銃者：1,500点　（基本点：240）"},
    // 1
    {1, 1, 1, {"１翻", "２翻", "３翻", "４翻"}, "１翻　タンヤオ",
     {"20符", "25符", "30符", "40符"},
     {"1,000", "1,100", "1,300", "1,500"}, "1,100点　親：500点　子：各300点　（基本点　240）"},
    // 2
    {2, 2, 2, {"１翻", "２翻", "３翻", "４翻"}, "１翻　翻牌",
     {"20符", "30符", "40符", "50符"},
     {"1,000", "1,200", "1,300", "1,500"}, "1,300点　放銃者：1,300点　（基本点　320）"},
    // 3
    {3, 3, 3, {"１翻", "２翻", "３翻", "４翻"}, "２翻　七対子",
     {"15符", "20符", "25符", "30符"},
     {"1,500", "1,600", "2,100", "2,400"}, "2,400点　放銃者：2,400点　（基本点　400）"},
    // 4
    {4, 4, 4, {"２翻", "３翻", "４翻", "５翻"}, "２翻　翻牌　ドラ１",
     {"20符", "30符", "40符", "50符"},
     {"2,000", "2,400", "2,900", "3,900"}, "2,000点　親：1,000点　子：各500点　（基本点　480）"},
    // 5
    {5, 5, 5, {"１翻", "２翻", "３翻", "４翻"}, "２翻　混一色",
     {"20符", "30符", "40符", "50符"},
     {"2,000", "2,400", "2,700", "2,900"}, "2,900点　放銃者：2,900点　（基準点　480）"},
    // 6
    {6, 6, 6, {"１翻", "２翻", "３翻", "４翻"}, "２翻　翻牌　ドラ１",
     {"20符", "30符", "40符", "50符"},
     {"2,400", "2,600", "2,900", "3,200"}, "2,600点　放銃者：2,600点　（基準点　640）"},
    // 7
    {7, 7, 7, {"２翻", "３翻", "４翻", "５翻"}, "２翻　立直　ドラ１",
     {"20符", "30符", "40符", "50符"},
     {"2,600", "2,900", "3,200", "3,900"}, "3,900点　放銃者：3,900点　（基本点　640）"},
    // 8
    {8, 8, 8, {"１翻", "２翻", "３翻", "４翻"}, "２翻　立直　翻牌",
     {"20符", "30符", "40符", "50符"},
     {"2,900", "3,200", "3,900", "4,000"}, "3,200点　放銃者：3,200点　（基本点　800）"},
    // 9
    {9, 9, 9, {"１翻", "２翻", "３翻", "４翻"}, "２翻　ダブ東",
     {"30符", "40符", "50符", "60符"},
     {"3,900", "4,000", "4,500", "4,800"}, "4,800点　放銃者：4,800点　（基本点　800）"},
    // 10
    {10, 10, 10, {"１翻", "２翻", "３翻", "４翻"}, "３翻　立直　門前自摸　平和",
     {"20符", "30符", "40符", "50符"},
     {"2,600", "2,700", "2,900", "3,000"}, "2,700点　親：1,300点　子：各700点　（基本点　640）"},
    // 11
    {11, 11, 11, {"２翻", "３翻", "４翻", "５翻"}, "３翻　翻牌×２　ドラ１",
     {"30符", "40符", "50符", "60符"},
     {"2,600", "2,900", "3,900", "4,000"}, "3,900点　放銃者：3,900点　（基本点　960）"},
    // 12
    {12, 12, 12, {"２翻", "３翻", "４翻", "５翻"}, "３翻　翻牌　チャンタ　ドラ１",
     {"30符", "40符", "50符", "60符"},
     {"3,300", "3,800", "3,900", "4,000"}, "4,000点　親：2,000点　子：各1,000点　（基本点　960）"},
    // 13
    {13, 13, 13, {"２翻", "３翻", "４翻", "５翻"}, "３翻　三色同順　ドラ２",
     {"20符", "30符", "40符", "50符"},
     {"4,800", "5,800", "6,000", "6,200"}, "5,800点　放銃者：5,800点　（基本点　960）"},
    // 14
    {14, 14, 14, {"２翻", "３翻", "４翻", "５翻"}, "３翻　翻牌　混一色",
     {"30符", "40符", "50符", "60符"},
     {"3,900", "4,000", "5,200", "7,700"}, "5,200点　親：2,600点　子：1,300点　（基本点　1,280）"},
    // 15
    {15, 15, 15, {"１翻", "２翻", "３翻", "４翻"}, "３翻　立直　タンヤオ　ドラ１",
     {"20符", "30符", "40符", "50符"},
     {"5,200", "5,600", "6,400", "7,700"}, "7,700点　放銃者：7,700点　（基本点　1,280）"},
    // 16
    {16, 16, 16, {"２翻", "３翻", "４翻", "５翻"}, "４翻　門前自摸　タンヤオ　平和　ドラ１",
     {"20符", "30符", "40符", "50符"},
     {"5,200", "5,600", "6,400", "7,700"}, "5,200点　親：2,600点　子：1,300点　（基本点　1,280）"},
    // 17
    {17, 17, 17, {"２翻", "３翻", "４翻", "５翻"}, "４翻　立直　門前自摸　平和　ドラ１",
     {"20符", "30符", "40符", "50符"},
     {"5,800", "7,700", "7,800", "7,900"}, "7,800点　子：2,600点オール　（基本点　1,280）"},
    // 18
    {18, 18, 18, {"１翻", "２翻", "３翻", "４翻"}, "４翻　立直　タンヤオ　平和　ドラ１",
     {"20符", "30符", "40符", "50符"},
     {"6,400", "7,700", "7,800", "7,900"}, "7,700点　放銃者：7,700点　（基本点　1,920）"},
    // 19
    {19, 19, 19, {"３翻", "４翻", "５翻", "６翻"}, "４翻　立直　平和　ドラ２",
     {"20符", "30符", "40符", "50符"},
     {"9,600", "9,800", "10,200", "11,600"}, "11,600点　放銃者：11,600点　（基本点　1,920）"},
    // 20
    {20, 20, 20, {"２翻", "３翻", "４翻", "５翻"}, "４翻　翻牌　一気通貫　混一色",
     {"30符", "40符", "50符", "60符"},
     {"7,700", "7,900", "9,600", "11,600"}, "7,900点　親：3,900点　子：各2,000点　（基本点　1,920）"},
    // 21
    {21, 21, 21, {"１翻", "２翻", "３翻", "４翻"}, "３翻　立直　ドラ２",
     {"40符", "50符", "60符", "70符(満貫)"},
     {"6,000", "8,000", "10,000", "12,000"}, "8,000点　放銃者：8,000点　"},
    // 22
    {22, 22, 22, {"１翻", "２翻", "３翻", "４翻"}, "４翻　立直　一盃口　ドラ２",
     {"20符", "30符", "40符(満貫)", "50符(満貫)"},
     {"6,800", "7,800", "8,000", "8,200"}, "8,000点　放銃者：8,000点　"},
    // 23
    {23, 23, 23, {"２翻", "３翻", "４翻", "５翻"}, "５翻　タンヤオ　対々和　ドラ２",
     {"30符", "満貫", "跳満", "倍満"},
     {"6,000", "8,000", "10,000", "12,000"}, "12,000点　子：4,000点オール　"},
    // 24
    {24, 24, 24, {"４翻", "５翻", "６翻", "７翻"}, "５翻　清一色",
     {"満貫", "跳満", "倍満", "三倍満"},
     {"8,000", "12,000", "16,000", "18,000"}, "12,000点　放銃者：12,000点"},
    // 25
    {25, 25, 25, {"５翻", "６翻", "７翻", "８翻"}, "７翻　ダブ東　翻牌　対々和　混一色",
     {"満貫", "跳満", "倍満", "三倍満"},
     {"12,000", "15,000", "18,000", "24,000"}, "18,000点　放銃者：18,000点"},
    // 26
    {26, 26, 26, {"５翻", "６翻", "７翻", "８翻"}, "７翻　立直　門前自摸　タンヤオ　七対子　ドラ２",
     {"満貫", "跳満", "倍満", "三倍満"},
     {"8,000", "10,000", "12,000", "18,000"}, "12,000点　親：6,000点　子：各3,000点"},
    // 27
    {27, 27, 27, {"８翻", "９翻", "10翻", "11翻"}, "８翻　混一色　混老頭　対々和　ドラ２",
     {"跳満", "倍満", "三倍満", "数え役満"},
     {"16,000", "20,000", "24,000", "32,000"}, "16,000点　放銃者：16,000点"},
    // 28
    {28, 28, 28, {"８翻", "９翻", "10翻", "11翻"}, "11翻　立直　門前自摸　タンヤオ　平和　二盃口　ドラ４",
     {"跳満", "倍満", "三倍満", "数え役満"},
     {"24,000", "32,000", "36,000", "48,000"}, "24,000点　親：12,000点　子：各6,000点"},
    // 29
    {29, 29, 29, {"四暗刻", "大四喜", "字一色", "国士無双"}, "国士無双",
     {"跳満", "倍満", "三倍満", "役満"},
     {"32,000", "36,000", "40,000", "48,000"}, "48,000点　子：16,000点オール"},
};

// The one choice that says `answer`; throws when none does or several do.
GameEnum::AnswerButton ButtonOf(const Choices& choices, const std::string& answer, std::int32_t quiz,
                                const char* stage) {
  int found = -1;
  for (std::size_t k = 0; k < choices.size(); ++k) {
    if (choices[k] != answer) continue;
    if (found >= 0) throw std::logic_error("quiz " + std::to_string(quiz) + " offers " + answer + " twice");
    found = static_cast<int>(k);
  }
  if (found < 0) {
    throw std::logic_error("quiz " + std::to_string(quiz) + " has no " + stage + " choice " + answer +
                           ", which its hand scores");
  }
  return static_cast<GameEnum::AnswerButton>(found);
}

// The han as the choices write it: the count ("３翻", "11翻"), or a yakuman's name.
std::string HanAnswer(const mahjong::Score& score) {
  if (score.limit == mahjong::Limit::Yakuman) {
    for (const mahjong::Yaku& y : score.yaku) {
      if (y.yakuman > 0) return std::string(text::YakuName(y));
    }
  }
  return text::HanText(score.han);
}

// The fu as the choices write it: the count ("30符"); the count with "(満貫)" when the fu
// lift a hand below five han to the first limit; the limit's name ("跳満") when the han
// alone reach it.
std::string FuAnswer(const mahjong::Score& score) {
  const bool limitByHan = score.limit != mahjong::Limit::None && (score.han >= 5 || score.yakuman > 0);
  if (limitByHan) return std::string(text::LimitName(score.limit));
  std::string answer = text::FuText(score.fu);
  if (score.limit != mahjong::Limit::None) {
    answer += '(';
    answer += text::LimitName(score.limit);
    answer += ')';
  }
  return answer;
}

}  // namespace

std::span<const QuizRecord> QuizRecords() { return kQuizzes; }

QuizAnswers DeriveQuizAnswers(std::int32_t number) {
  const auto& hands = art::QuizHands();
  if (number < 0 || static_cast<std::size_t>(number) >= std::size(kQuizzes) ||
      static_cast<std::size_t>(number) >= hands.size()) {
    throw std::out_of_range("quiz " + std::to_string(number) + " is not in the catalogue");
  }
  return DeriveQuizAnswers(kQuizzes[number], hands[static_cast<std::size_t>(number)]);
}

QuizAnswers DeriveQuizAnswers(const QuizRecord& quiz, const art::QuizHand& hand) {
  const mahjong::Score score = mahjong::Calculate(art::ToEngineHand(hand));
  if (!score.winning) {
    throw std::logic_error("quiz " + std::to_string(quiz.number) + "'s hand does not win: " + std::string(text::NotWinningReason(score.why)));
  }
  return {ButtonOf(quiz.fanChoices, HanAnswer(score), quiz.number, "han"),
          ButtonOf(quiz.fuChoices, FuAnswer(score), quiz.number, "fu"),
          ButtonOf(quiz.scoreChoices, text::GroupedNumber(score.payments.total), quiz.number, "score")};
}

}  // namespace content
