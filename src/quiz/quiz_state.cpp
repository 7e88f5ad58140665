#include "quiz/quiz_state.h"

#include <stdexcept>

#include "engine/scene.h"

void CurrentQuizManager::Start() {
  currentQuizNum = 0;
  quizProgress = Util::GameEnum::QuizProgress::FAN;
}

void CurrentQuizManager::RestoreQuiz(std::int32_t quizNumber) {
  if (quizNumber < 0 || quizNumber >= quizContentsManager->GetQuizSum()) return;
  currentQuizNum = quizNumber;
}

void CurrentQuizManager::SetNextQuiz() {
  const std::int32_t n = quizContentsManager->GetQuizSum();
  // With fewer than two quizzes there is no other one to draw.
  if (n < 2) throw std::logic_error("a next quiz needs at least two quizzes; the catalogue has " + std::to_string(n));
  preQuizNum = currentQuizNum;
  std::int32_t r = scene()->random().Range(0, n);
  while (r == preQuizNum) r = scene()->random().Range(0, n);
  currentQuizNum = r;
}
