#include "quiz/quiz_contents.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace QuizContentScene {

using Util::GameEnum;

namespace {

/// One row of the catalogue: everything of a quiz but its two pictures.
struct QuizRow {
  AnswerChoices fanChoices;
  GameEnum::AnswerButton fanButton;
  const char* fanText;
  AnswerChoices fuChoices;
  GameEnum::AnswerButton fuButton;
  AnswerChoices scoreChoices;
  GameEnum::AnswerButton scoreButton;
  const char* scoreText;
};

using B = GameEnum::AnswerButton;

// The texts stand exactly as the player reads them, full-width digits and ideographic
// spaces included; three score texts end with an ideographic space.
const std::array<QuizRow, 30>& QuizRows() {
  static const std::array<QuizRow, 30> rows = {{
    // 0
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER1, "１翻　タンヤオ",
     {"20符", "30符", "40符", "50符"}, B::ANSWER2,
     {"1,000", "1,200", "1,500", "1,600"}, B::ANSWER3, "1,500点　放銃者：1,500点　（基本点：240）"},
    // 1
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER1, "１翻　タンヤオ",
     {"20符", "25符", "30符", "40符"}, B::ANSWER3,
     {"1,000", "1,100", "1,300", "1,500"}, B::ANSWER2, "1,100点　親：500点　子：各300点　（基本点　240）"},
    // 2
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER1, "１翻　翻牌",
     {"20符", "30符", "40符", "50符"}, B::ANSWER3,
     {"1,000", "1,200", "1,300", "1,500"}, B::ANSWER3, "1,300点　放銃者：1,300点　（基本点　320）"},
    // 3
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER2, "２翻　七対子",
     {"15符", "20符", "25符", "30符"}, B::ANSWER3,
     {"1,500", "1,600", "2,100", "2,400"}, B::ANSWER4, "2,400点　放銃者：2,400点　（基本点　400）"},
    // 4
    {{"２翻", "３翻", "４翻", "５翻"}, B::ANSWER1, "２翻　翻牌　ドラ１",
     {"20符", "30符", "40符", "50符"}, B::ANSWER2,
     {"2,000", "2,400", "2,900", "3,900"}, B::ANSWER1, "2,000点　親：1,000点　子：各500点　（基本点　480）"},
    // 5
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER2, "２翻　混一色",
     {"20符", "30符", "40符", "50符"}, B::ANSWER2,
     {"2,000", "2,400", "2,700", "2,900"}, B::ANSWER4, "2,900点　放銃者：2,900点　（基準点　480）"},
    // 6
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER2, "２翻　翻牌　ドラ１",
     {"20符", "30符", "40符", "50符"}, B::ANSWER3,
     {"2,400", "2,600", "2,900", "3,200"}, B::ANSWER2, "2,600点　放銃者：2,600点　（基準点　640）"},
    // 7
    {{"２翻", "３翻", "４翻", "５翻"}, B::ANSWER1, "２翻　立直　ドラ１",
     {"20符", "30符", "40符", "50符"}, B::ANSWER3,
     {"2,600", "2,900", "3,200", "3,900"}, B::ANSWER4, "3,900点　放銃者：3,900点　（基本点　640）"},
    // 8
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER2, "２翻　立直　翻牌",
     {"20符", "30符", "40符", "50符"}, B::ANSWER4,
     {"2,900", "3,200", "3,900", "4,000"}, B::ANSWER2, "3,200点　放銃者：3,200点　（基本点　800）"},
    // 9
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER2, "２翻　ダブ東",
     {"30符", "40符", "50符", "60符"}, B::ANSWER3,
     {"3,900", "4,000", "4,500", "4,800"}, B::ANSWER4, "4,800点　放銃者：4,800点　（基本点　800）"},
    // 10
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER3, "３翻　立直　門前自摸　平和",
     {"20符", "30符", "40符", "50符"}, B::ANSWER1,
     {"2,600", "2,700", "2,900", "3,000"}, B::ANSWER2, "2,700点　親：1,300点　子：各700点　（基本点　640）"},
    // 11
    {{"２翻", "３翻", "４翻", "５翻"}, B::ANSWER2, "３翻　翻牌×２　ドラ１",
     {"30符", "40符", "50符", "60符"}, B::ANSWER1,
     {"2,600", "2,900", "3,900", "4,000"}, B::ANSWER3, "3,900点　放銃者：3,900点　（基本点　960）"},
    // 12
    {{"２翻", "３翻", "４翻", "５翻"}, B::ANSWER2, "３翻　翻牌　チャンタ　ドラ１",
     {"30符", "40符", "50符", "60符"}, B::ANSWER1,
     {"3,300", "3,800", "3,900", "4,000"}, B::ANSWER4, "4,000点　親：2,000点　子：各1,000点　（基本点　960）"},
    // 13
    {{"２翻", "３翻", "４翻", "５翻"}, B::ANSWER2, "３翻　三色同順　ドラ２",
     {"20符", "30符", "40符", "50符"}, B::ANSWER2,
     {"4,800", "5,800", "6,000", "6,200"}, B::ANSWER2, "5,800点　放銃者：5,800点　（基本点　960）"},
    // 14
    {{"２翻", "３翻", "４翻", "５翻"}, B::ANSWER2, "３翻　翻牌　混一色",
     {"30符", "40符", "50符", "60符"}, B::ANSWER2,
     {"3,900", "4,000", "5,200", "7,700"}, B::ANSWER3, "5,200点　親：2,600点　子：1,300点　（基本点　1,280）"},
    // 15
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER3, "３翻　立直　タンヤオ　ドラ１",
     {"20符", "30符", "40符", "50符"}, B::ANSWER3,
     {"5,200", "5,600", "6,400", "7,700"}, B::ANSWER4, "7,700点　放銃者：7,700点　（基本点　1,280）"},
    // 16
    {{"２翻", "３翻", "４翻", "５翻"}, B::ANSWER3, "４翻　門前自摸　タンヤオ　平和　ドラ１",
     {"20符", "30符", "40符", "50符"}, B::ANSWER1,
     {"5,200", "5,600", "6,400", "7,700"}, B::ANSWER1, "5,200点　親：2,600点　子：1,300点　（基本点　1,280）"},
    // 17
    {{"２翻", "３翻", "４翻", "５翻"}, B::ANSWER3, "４翻　立直　門前自摸　平和　ドラ１",
     {"20符", "30符", "40符", "50符"}, B::ANSWER1,
     {"5,800", "7,700", "7,800", "7,900"}, B::ANSWER3, "7,800点　子：2,600点オール　（基本点　1,280）"},
    // 18
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER4, "４翻　立直　タンヤオ　平和　ドラ１",
     {"20符", "30符", "40符", "50符"}, B::ANSWER2,
     {"6,400", "7,700", "7,800", "7,900"}, B::ANSWER2, "7,700点　放銃者：7,700点　（基本点　1,920）"},
    // 19
    {{"３翻", "４翻", "５翻", "６翻"}, B::ANSWER2, "４翻　立直　平和　ドラ２",
     {"20符", "30符", "40符", "50符"}, B::ANSWER2,
     {"9,600", "9,800", "10,200", "11,600"}, B::ANSWER4, "11,600点　放銃者：11,600点　（基本点　1,920）"},
    // 20
    {{"２翻", "３翻", "４翻", "５翻"}, B::ANSWER3, "４翻　翻牌　一気通貫　混一色",
     {"30符", "40符", "50符", "60符"}, B::ANSWER1,
     {"7,700", "7,900", "9,600", "11,600"}, B::ANSWER2, "7,900点　親：3,900点　子：各2,000点　（基本点　1,920）"},
    // 21
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER3, "３翻　立直　ドラ２",
     {"40符", "50符", "60符", "70符(満貫)"}, B::ANSWER4,
     {"6,000", "8,000", "10,000", "12,000"}, B::ANSWER2, "8,000点　放銃者：8,000点　"},
    // 22
    {{"１翻", "２翻", "３翻", "４翻"}, B::ANSWER4, "４翻　立直　一盃口　ドラ２",
     {"20符", "30符", "40符(満貫)", "50符(満貫)"}, B::ANSWER3,
     {"6,800", "7,800", "8,000", "8,200"}, B::ANSWER3, "8,000点　放銃者：8,000点　"},
    // 23
    {{"２翻", "３翻", "４翻", "５翻"}, B::ANSWER4, "５翻　タンヤオ　対々和　ドラ２",
     {"30符", "満貫", "跳満", "倍満"}, B::ANSWER2,
     {"6,000", "8,000", "10,000", "12,000"}, B::ANSWER4, "12,000点　子：4,000点オール　"},
    // 24
    {{"４翻", "５翻", "６翻", "７翻"}, B::ANSWER2, "５翻　清一色",
     {"満貫", "跳満", "倍満", "三倍満"}, B::ANSWER1,
     {"8,000", "12,000", "16,000", "18,000"}, B::ANSWER2, "12,000点　放銃者：12,000点"},
    // 25
    {{"５翻", "６翻", "７翻", "８翻"}, B::ANSWER3, "７翻　ダブ東　翻牌　対々和　混一色",
     {"満貫", "跳満", "倍満", "三倍満"}, B::ANSWER2,
     {"12,000", "15,000", "18,000", "24,000"}, B::ANSWER3, "18,000点　放銃者：18,000点"},
    // 26
    {{"５翻", "６翻", "７翻", "８翻"}, B::ANSWER3, "７翻　立直　門前自摸　タンヤオ　七対子　ドラ２",
     {"満貫", "跳満", "倍満", "三倍満"}, B::ANSWER2,
     {"8,000", "10,000", "12,000", "18,000"}, B::ANSWER3, "12,000点　親：6,000点　子：各3,000点"},
    // 27
    {{"８翻", "９翻", "10翻", "11翻"}, B::ANSWER1, "８翻　混一色　混老頭　対々和　ドラ２",
     {"跳満", "倍満", "三倍満", "数え役満"}, B::ANSWER2,
     {"16,000", "20,000", "24,000", "32,000"}, B::ANSWER1, "16,000点　放銃者：16,000点"},
    // 28
    {{"８翻", "９翻", "10翻", "11翻"}, B::ANSWER4, "11翻　立直　門前自摸　タンヤオ　平和　二盃口　ドラ４",
     {"跳満", "倍満", "三倍満", "数え役満"}, B::ANSWER3,
     {"24,000", "32,000", "36,000", "48,000"}, B::ANSWER1, "24,000点　親：12,000点　子：各6,000点"},
    // 29
    {{"四暗刻", "大四喜", "字一色", "国士無双"}, B::ANSWER4, "国士無双",
     {"跳満", "倍満", "三倍満", "役満"}, B::ANSWER4,
     {"32,000", "36,000", "40,000", "48,000"}, B::ANSWER4, "48,000点　子：16,000点オール"},
  }};
  return rows;
}

const engine::ImageAsset* At(const engine::ImageAssetList& list, std::int32_t position, const char* what) {
  if (position < 0 || static_cast<std::size_t>(position) >= list.size()) {
    throw std::out_of_range(std::string(what) + " " + std::to_string(position) + " is not in the list of " +
                            std::to_string(list.size()));
  }
  return list[static_cast<std::size_t>(position)];
}

}  // namespace

QuizContent::QuizContent(const engine::ImageAsset* quizSprite, AnswerChoices selectFanArray,
                         GameEnum::AnswerButton fanAnswerButton, std::string fanAnswerText,
                         AnswerChoices selectFuArray, GameEnum::AnswerButton fuAnswerButton,
                         const engine::ImageAsset* fuAnswerSprite, AnswerChoices selectScoreArray,
                         GameEnum::AnswerButton scoreAnswerButton, std::string scoreAnswerText)
    : quizSprite(quizSprite),
      selectFanArray(std::move(selectFanArray)),
      fanAnswerButton(fanAnswerButton),
      fanAnswerText(std::move(fanAnswerText)),
      selectFuArray(std::move(selectFuArray)),
      fuAnswerButton(fuAnswerButton),
      fuAnswerSprite(fuAnswerSprite),
      selectScoreArray(std::move(selectScoreArray)),
      scoreAnswerButton(scoreAnswerButton),
      scoreAnswerText(std::move(scoreAnswerText)) {}

const AnswerChoices* QuizContent::GetSelectAnswers(GameEnum::QuizProgress progress) const {
  switch (progress) {
    case GameEnum::QuizProgress::FAN: return &selectFanArray;
    case GameEnum::QuizProgress::FU: return &selectFuArray;
    case GameEnum::QuizProgress::SCORE: return &selectScoreArray;
    default: return nullptr;
  }
}

GameEnum::AnswerButton QuizContent::GetCorrectAnswerButton(GameEnum::QuizProgress progress) const {
  switch (progress) {
    case GameEnum::QuizProgress::FAN: return fanAnswerButton;
    case GameEnum::QuizProgress::FU: return fuAnswerButton;
    case GameEnum::QuizProgress::SCORE: return scoreAnswerButton;
    default: return GameEnum::AnswerButton::ANSWER1;
  }
}

std::string QuizContent::GetCorrectAnswerText(GameEnum::QuizProgress progress) const {
  switch (progress) {
    case GameEnum::QuizProgress::FAN: return fanAnswerText;
    case GameEnum::QuizProgress::SCORE: return scoreAnswerText;
    default: return std::string();
  }
}

const engine::ImageAsset* QuizSpritesManager::GetQuizSprite(std::int32_t quizSpriteNumber) const {
  return At(quizSprites, quizSpriteNumber, "quiz picture");
}

const engine::ImageAsset* QuizSpritesManager::GetAnswerSprite(std::int32_t answerSpriteNumber) const {
  return At(answerSprites, answerSpriteNumber, "fu picture");
}

void QuizContentsManager::SetQuizContentsDictionary() {
  quizContentList = {};
  const auto& rows = QuizRows();
  quizContentList.reserve(rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const QuizRow& r = rows[k];
    const auto number = static_cast<std::int32_t>(k);
    quizContentList.emplace_back(quizSpritesManager->GetQuizSprite(number), r.fanChoices, r.fanButton, r.fanText,
                                 r.fuChoices, r.fuButton, quizSpritesManager->GetAnswerSprite(number),
                                 r.scoreChoices, r.scoreButton, r.scoreText);
  }
}

const QuizContent& QuizContentsManager::GetQuizContent(std::int32_t quizNum) const {
  if (quizNum < 0 || static_cast<std::size_t>(quizNum) >= quizContentList.size()) {
    throw std::out_of_range("quiz " + std::to_string(quizNum) + " is not in the catalogue of " +
                            std::to_string(quizContentList.size()));
  }
  return quizContentList[static_cast<std::size_t>(quizNum)];
}

}  // namespace QuizContentScene
