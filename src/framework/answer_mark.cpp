/*
 * Runs an answer's timed feedback as a coroutine, whose by-value callbacks live in its frame and
 * so survive the wait.
 */
#include "framework/answer_mark.h"

#include "engine/scene.h"
#include "engine/ui.h"

namespace Util {

engine::Routine ShowAnswerMark(engine::GameObject& answerButton, bool correct,
                               std::function<void(bool enabled)> setScreenEnabled, std::function<void()> afterwards) {
  engine::SoundPlayer& sound = answerButton.RequireComponent<engine::SoundPlayer>(correct ? 0 : 1);
  engine::GameObject& mark = answerButton.Require(correct ? "CorrectMark" : "WrongMark");
  sound.Play();
  mark.SetActive(true);
  setScreenEnabled(false);
  // Button and mark are held by reference, so both must outlive this wait.
  co_await answerButton.scene()->Wait(1.0);
  mark.SetActive(false);
  setScreenEnabled(true);
  if (afterwards) afterwards();
}

}  // namespace Util
