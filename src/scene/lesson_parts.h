#pragma once

#include <array>

#include "engine/object.h"
#include "engine/ui.h"
#include "lesson_tests/skill_test_coach.h"
#include "lesson_tests/skill_test_content.h"
#include "lesson_tests/skill_test_screen.h"
#include "lessons/lesson_content.h"
#include "lessons/lesson_viewer.h"
#include "menus/lesson_position.h"
#include "scene/context.h"

namespace scene {

struct Wiring;
struct FrameworkParts;

/// The lesson viewer and the test screen, with the lesson position and the lesson and
/// test catalogues.
struct LessonParts {
  // The lesson position, shared by the menus, the viewer and the test screen.
  Util::CurrentChapterManager* currentChapterManager = nullptr;
  Util::CurrentLessonManager* currentLessonManager = nullptr;
  Util::CurrentTestManager* currentTestManager = nullptr;
  Util::SelectParagraphCanvasGetter* selectParagraphCanvasGetter = nullptr;

  // The viewer.
  engine::GameObject* lessonPanel = nullptr;
  LessonContentScene::LessonSpritesManager* lessonSpritesManager = nullptr;
  LessonContentScene::LessonContentsManager* lessonContentsManager = nullptr;
  LessonContentScene::LessonDisplayer* lessonDisplayer = nullptr;
  LessonContentScene::LessonContentFacade* lessonContentFacade = nullptr;
  engine::GameObject* lessonPrevious = nullptr;
  engine::GameObject* lessonBack = nullptr;
  engine::GameObject* lessonFollowing = nullptr;

  // The test screen.
  engine::GameObject* testPanel = nullptr;
  LessonTest::TestSpritesManager* testSpritesManager = nullptr;
  LessonTest::TestContentsManager* testContentsManager = nullptr;
  LessonTest::LessonTestDisplayer* testDisplayer = nullptr;
  LessonTestFacade* lessonTestFacade = nullptr;
  LessonTest::LessonTestCoach* lessonTestCoach = nullptr;  ///< the hint and first-try lines
  std::array<engine::GameObject*, 4> answerButtons{};      ///< ANSWER1 to ANSWER4
  engine::GameObject* testPrevious = nullptr;
  engine::GameObject* testBack = nullptr;
  engine::GameObject* testFollowing = nullptr;

  void Build(BuildContext& context, FrameworkParts& framework);
  void Wire(Wiring& wiring);
  /// chapter, lesson and test.
  void State(ValueList& out) const;
  void Config(ValueList& out) const;

 private:
  void BuildPosition(BuildContext& context);
  void BuildViewer(BuildContext& context, FrameworkParts& framework);
  void BuildTest(BuildContext& context, FrameworkParts& framework);
  /// The hint and first-try lines between the picture's bottom (`top`, from the top of
  /// the safe area) and the answers' top (`answersTop`, from its bottom).
  void BuildCoach(BuildContext& context, engine::GameObject& area, float top, float answersTop);
};

}  // namespace scene
