#pragma once

#include <cstdint>

#include "engine/object.h"
#include "framework/game_enum.h"
#include "quiz/quiz_contents.h"

namespace Util {

/// The quiz type chosen on the quiz-type menu.
class QuizTypeManager : public engine::Component {
 public:
  void SetQuizType(GameEnum::QuizType quizType) { this->quizType = quizType; }
  GameEnum::QuizType GetQuizType() const { return quizType; }

 private:
  GameEnum::QuizType quizType = GameEnum::QuizType::FAN_FU_SCORE;
};

}  // namespace Util

/// The quiz on screen, the one before it and the stage of the quiz on screen; draws
/// the next quiz at random.
class CurrentQuizManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("quizContentsManager", quizContentsManager); }
  QuizContentScene::QuizContentsManager* quizContentsManager = nullptr;  ///< wired with the scene

  /// The first values of a run: quiz 0 at its han stage.
  void Start() override;

  /// Draws a quiz other than the one on screen, each other one equally likely, with the
  /// scene's shared random generator. Leaves the stage as it is.
  void SetNextQuiz();
  /// The quiz SetNextQuiz would draw now, drawn from a copy of the generator, which is
  /// left as it is: for a host that draws the next quiz's picture ahead. -1 with fewer
  /// than two quizzes.
  std::int32_t PeekNextQuiz() const;
  std::int32_t getCurrentQuizNumber() const { return currentQuizNum; }
  /// Puts quiz quizNumber back on screen (where the learner was); the next draw avoids
  /// it, as it avoids any quiz on screen. A number outside the catalogue changes nothing.
  void RestoreQuiz(std::int32_t quizNumber);
  void SetProgress(Util::GameEnum::QuizProgress progress) { quizProgress = progress; }
  Util::GameEnum::QuizProgress GetProgress() const { return quizProgress; }

 private:
  std::int32_t currentQuizNum = 0;
  Util::GameEnum::QuizProgress quizProgress = Util::GameEnum::QuizProgress::FAN;
  std::int32_t preQuizNum = 0;
};
