#include "quiz/quiz_contents.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "content/records.h"

namespace QuizContentScene {

using Util::GameEnum;

namespace {

AnswerChoices Copied(const content::Choices& choices) {
  AnswerChoices out;
  for (std::size_t k = 0; k < choices.size(); ++k) out[k] = std::string(choices[k]);
  return out;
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
                         GameEnum::AnswerButton fanAnswerButton, std::string fanAnswerText, AnswerChoices selectFuArray,
                         GameEnum::AnswerButton fuAnswerButton, const engine::ImageAsset* fuAnswerSprite,
                         AnswerChoices selectScoreArray, GameEnum::AnswerButton scoreAnswerButton,
                         std::string scoreAnswerText)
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

// Each quiz's right buttons are what the scoring engine makes of its hand; the record
// holds only what the player reads.
void QuizContentsManager::SetQuizContentsDictionary() {
  quizContentList = {};
  const auto records = content::QuizRecords();
  quizContentList.reserve(records.size());
  for (const content::QuizRecord& quiz : records) {
    const content::QuizAnswers right = content::DeriveQuizAnswers(quiz.number);
    quizContentList.emplace_back(quizSpritesManager->GetQuizSprite(quiz.handPicture), Copied(quiz.fanChoices),
                                 right.fan, std::string(quiz.fanText), Copied(quiz.fuChoices), right.fu,
                                 quizSpritesManager->GetAnswerSprite(quiz.fuPicture), Copied(quiz.scoreChoices),
                                 right.score, std::string(quiz.scoreText));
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
