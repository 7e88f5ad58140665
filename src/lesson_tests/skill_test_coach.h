#pragma once

#include <map>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"
#include "framework/game_enum.h"
#include "lesson_tests/skill_test_content.h"
#include "menus/lesson_position.h"

namespace LessonTest {

/// The one-line hint for a question, shown after a wrong answer: it names the rule to
/// apply, not the answer. Throws std::out_of_range for NOTHING or any value outside
/// CH1_TEST1 to CH5_TEST11.
const std::string& TestHint(GameEnum::TestContent testContentEnum);

/// The learning loop of the test screen, beside the answer marks. After a wrong answer it
/// shows the question's hint until another question is shown or the chapter's last
/// question is answered right. That right answer shows how many of the chapter's
/// questions were answered right at the first try since the test was entered
/// ("11問中９問を１回目で正解"); the count stands on the last question only, also when the
/// learner steps back to it, until the screen is left.
class LessonTestCoach : public engine::Component {
 public:
  Util::CurrentTestManager* currentTestManager = nullptr;  ///< wired with the scene
  TestContentsManager* testContentsManager = nullptr;      ///< wired with the scene
  engine::TextLabel* hintText = nullptr;                   ///< the hint line under the picture
  engine::TextLabel* firstTryText = nullptr;               ///< the first-try count under the hint

  /// The test was entered at its first question: a new record, both lines empty.
  void OnTestEntered();
  /// Another question is shown within the screen: the hint goes.
  void OnQuestionShown();
  /// The current question was answered, right or wrong.
  void OnAnswered(bool right);
  /// The screen is being left: both lines go.
  void OnScreenLeft();

  /// The message for a chapter's result, figures below ten full-width: "11問中９問を１回目で正解".
  static std::string FirstTryMessage(int questions, int rightFirst);

 private:
  /// The questions answered since the test was entered, with whether the first answer
  /// to each was right.
  std::map<GameEnum::TestContent, bool> firstAnswerRight;
  /// The chapter's count once its last question was answered right, or "".
  std::string tally;
};

}  // namespace LessonTest
