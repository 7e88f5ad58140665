#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ui.h"
#include "framework/game_enum.h"

namespace QuizContentScene {

/// The four choices of one stage, ANSWER1 first.
using AnswerChoices = std::array<std::string, 4>;

/// One quiz hand: its picture, the choices and right button of each stage, and what is
/// revealed once a stage is answered. Created whole, never changed.
class QuizContent {
 public:
  QuizContent(const engine::ImageAsset* quizSprite, AnswerChoices selectFanArray,
              Util::GameEnum::AnswerButton fanAnswerButton, std::string fanAnswerText, AnswerChoices selectFuArray,
              Util::GameEnum::AnswerButton fuAnswerButton, const engine::ImageAsset* fuAnswerSprite,
              AnswerChoices selectScoreArray, Util::GameEnum::AnswerButton scoreAnswerButton,
              std::string scoreAnswerText);

  const engine::ImageAsset* GetQuizSprite() const { return quizSprite; }
  const engine::ImageAsset* GetAnswerSprite() const { return fuAnswerSprite; }
  /// The choices of a stage; nullptr at DONE (or any value that is no question).
  const AnswerChoices* GetSelectAnswers(Util::GameEnum::QuizProgress progress) const;
  /// The right button of a stage; ANSWER1 at DONE (or any value that is no question).
  Util::GameEnum::AnswerButton GetCorrectAnswerButton(Util::GameEnum::QuizProgress progress) const;
  /// The text revealed after a stage: the han text after FAN, the score text after
  /// SCORE, the empty string otherwise (the fu answer is a picture).
  std::string GetCorrectAnswerText(Util::GameEnum::QuizProgress progress) const;

 private:
  const engine::ImageAsset* quizSprite;
  AnswerChoices selectFanArray;
  Util::GameEnum::AnswerButton fanAnswerButton;
  std::string fanAnswerText;
  AnswerChoices selectFuArray;
  Util::GameEnum::AnswerButton fuAnswerButton;
  const engine::ImageAsset* fuAnswerSprite;
  AnswerChoices selectScoreArray;
  Util::GameEnum::AnswerButton scoreAnswerButton;
  std::string scoreAnswerText;
};

/// Serves the quiz pictures and the fu explanation pictures by quiz number.
class QuizSpritesManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.NeedEach("quizSprites", quizSprites).NeedEach("answerSprites", answerSprites);
  }
  engine::ImageAssetList quizSprites;    ///< the hand pictures, quiz k at position k
  engine::ImageAssetList answerSprites;  ///< the fu pictures, quiz k at position k

  /// Throws std::out_of_range for a position the list does not have.
  const engine::ImageAsset* GetQuizSprite(std::int32_t quizSpriteNumber) const;
  const engine::ImageAsset* GetAnswerSprite(std::int32_t answerSpriteNumber) const;
};

/// The thirty quiz hands, built when the scene starts; the list index is the quiz number.
class QuizContentsManager : public engine::Component {
  std::vector<QuizContent> quizContentList;

 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("quizSpritesManager", quizSpritesManager); }
  QuizSpritesManager* quizSpritesManager = nullptr;  ///< wired with the scene

  void Start() override { SetQuizContentsDictionary(); }

  std::int32_t GetQuizSum() const { return static_cast<std::int32_t>(quizContentList.size()); }
  /// Throws std::out_of_range for a number outside the list.
  const QuizContent& GetQuizContent(std::int32_t quizNum) const;

 private:
  void SetQuizContentsDictionary();
};

}  // namespace QuizContentScene
