#include "quiz/quiz_screen.h"

#include <string>

#include "ads_links/interstitial_ad_mob_script.h"
#include "engine/scene.h"
#include "framework/answer_mark.h"
#include "text/table.h"

namespace QuizContentScene {

using Util::GameEnum;
using Progress = GameEnum::QuizProgress;

void QuizDisplayer::Display(std::int32_t quizNumber, Progress quizProgress) {
  const QuizContent& quiz = quizContentsManager->GetQuizContent(quizNumber);
  quizImage->asset = quiz.GetQuizSprite();

  const bool fanAnswered = quizProgress != Progress::FAN;
  const bool fuAnswered = quizProgress == Progress::SCORE || quizProgress == Progress::DONE;
  const bool done = quizProgress == Progress::DONE;

  fanAnswerText->text = fanAnswered ? quiz.GetCorrectAnswerText(Progress::FAN) : std::string();
  if (fuAnswered) fuAnswerImage->asset = quiz.GetAnswerSprite();
  fuAnswerImage->drawn = fuAnswered;
  scoreAnswerText->text = done ? quiz.GetCorrectAnswerText(Progress::SCORE) : std::string();

  const AnswerChoices* choices = quiz.GetSelectAnswers(quizProgress);
  for (std::size_t i = 0; i < answerTexts.size(); ++i) {
    answerTexts[i]->text = choices == nullptr ? std::string() : (*choices)[i];
  }
  showAnswerText->text = done ? std::string() : text::Text("quiz.show_answer");
  if (displayed) displayed(quizNumber, quizProgress);
}

Progress QuizFacade::FirstStage(GameEnum::QuizType quizType) {
  switch (quizType) {
    case GameEnum::QuizType::SCORE: return Progress::SCORE;
    case GameEnum::QuizType::FU: return Progress::FU;
    default: return Progress::FAN;
  }
}

Progress QuizFacade::NextStage(Progress progress, GameEnum::QuizType quizType) {
  switch (progress) {
    case Progress::FAN: return Progress::FU;
    case Progress::FU: return quizType == GameEnum::QuizType::FAN_FU_SCORE ? Progress::SCORE : Progress::DONE;
    case Progress::SCORE: return Progress::DONE;
    default: return progress;
  }
}

void QuizFacade::DisplayQuiz() {
  currentQuizManager->SetProgress(FirstStage(quizTypeManager->GetQuizType()));
  quizDisplayer->Display(currentQuizManager->getCurrentQuizNumber(), currentQuizManager->GetProgress());
}

void QuizFacade::OnPointerClick(engine::GameObject* answerButton, GameEnum::AnswerButton quizAnswerButton) {
  const Progress progress = currentQuizManager->GetProgress();
  if (progress == Progress::DONE) return;
  const QuizContent& quiz = quizContentsManager->GetQuizContent(currentQuizManager->getCurrentQuizNumber());
  if (quizAnswerButton == quiz.GetCorrectAnswerButton(progress)) {
    scene()->StartRoutine(_ShowCorrectMark(answerButton));
  } else {
    scene()->StartRoutine(_ShowWrongMark(answerButton));
  }
}

void QuizFacade::OnPointerClick(GameEnum::QuizSceneButton quizSceneButton) {
  switch (quizSceneButton) {
    case GameEnum::QuizSceneButton::NEXT_QUIZ: {
      if (currentQuizManager->GetProgress() == Progress::DONE) {
        interstitialAdMobScript->CountUp();
        const std::int32_t r = interstitialAdMobScript->GetAnswerQuizCount() % 10;
        if (r == 5) {
          interstitialAdMobScript->ShowAd();
        } else if (r == 4) {
          interstitialAdMobScript->RequestInterstitial();
        }
      }
      currentQuizManager->SetNextQuiz();
      currentQuizManager->SetProgress(FirstStage(quizTypeManager->GetQuizType()));
      quizDisplayer->Display(currentQuizManager->getCurrentQuizNumber(), currentQuizManager->GetProgress());
      break;
    }
    case GameEnum::QuizSceneButton::SHOW_ANSWER:
      currentQuizManager->SetProgress(Progress::DONE);
      quizDisplayer->Display(currentQuizManager->getCurrentQuizNumber(), Progress::DONE);
      break;
    case GameEnum::QuizSceneButton::BACK_SELECT_QUIZ: canvasSwitcher->Switch(GameEnum::Canvas::SELECT_QUIZ_TYPE); break;
  }
}

engine::Routine QuizFacade::_ShowCorrectMark(engine::GameObject* answerButton) {
  return Util::ShowAnswerMark(
      *answerButton, true, [this](bool enabled) { SetAllEventTrigger(enabled); },
      [this] {
        // The stage is read now, when the mark ends.
        const Progress next = NextStage(currentQuizManager->GetProgress(), quizTypeManager->GetQuizType());
        currentQuizManager->SetProgress(next);
        quizDisplayer->Display(currentQuizManager->getCurrentQuizNumber(), next);
      });
}

engine::Routine QuizFacade::_ShowWrongMark(engine::GameObject* answerButton) {
  return Util::ShowAnswerMark(*answerButton, false, [this](bool enabled) { SetAllEventTrigger(enabled); });
}

void QuizFacade::SetAllEventTrigger(bool isEnable) {
  for (engine::PointerTrigger* trigger : allButtonEventTrigger) trigger->enabled = isEnable;
  for (engine::TextLabel* label : transitTextComponents) label->drawn = isEnable;
}

}  // namespace QuizContentScene
