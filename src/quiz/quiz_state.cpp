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

namespace {

// A quiz of n other than `shown`, each equally likely.
std::int32_t DrawOther(engine::Random& random, std::int32_t n, std::int32_t shown) {
  std::int32_t r = random.Range(0, n);
  while (r == shown) r = random.Range(0, n);
  return r;
}

}  // namespace

void CurrentQuizManager::SetNextQuiz() {
  const std::int32_t n = quizContentsManager->GetQuizSum();
  // With fewer than two quizzes there is no other one to draw.
  if (n < 2) throw std::logic_error("a next quiz needs at least two quizzes; the catalogue has " + std::to_string(n));
  preQuizNum = currentQuizNum;
  currentQuizNum = DrawOther(scene()->random(), n, preQuizNum);
}

std::int32_t CurrentQuizManager::PeekNextQuiz() const {
  const std::int32_t n = quizContentsManager->GetQuizSum();
  if (n < 2) return -1;
  engine::Random copy = scene()->random();
  return DrawOther(copy, n, currentQuizNum);
}
