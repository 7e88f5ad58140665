#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/timing.h"

namespace Util {

/// The one-second answer mark of a four-choice answer button, shared by the test and the
/// quiz screens. The button carries two sound players (right answer first, wrong answer
/// second) and the children "CorrectMark" and "WrongMark", hidden at rest.
///
/// Plays the button's sound for the answer, shows its mark, calls
/// `setScreenEnabled(false)`, waits one second on the frame clock, hides the mark, calls
/// `setScreenEnabled(true)` and then `afterwards` (when given). A button without its sound
/// or its mark is a wiring fault: the sequence stops with std::out_of_range before
/// anything has changed.
engine::Routine ShowAnswerMark(engine::GameObject& answerButton, bool correct,
                               std::function<void(bool enabled)> setScreenEnabled,
                               std::function<void()> afterwards = {});

}  // namespace Util
