// The boot checks the wiring: a reference that a component needs and that the scene did
// not set stops the boot with a message naming the object, the class and the field,
// before any component woke, instead of failing at the first click that uses it. The
// keys name their buttons by string, so a binding whose button is gone stops it too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/canvas.h"
#include "menus/title.h"
#include "quiz/quiz_contents.h"
#include "quiz/quiz_screen.h"
#include "scene/app.h"
#include "scene/keys.h"
#include "scene/wiring.h"

namespace {

void DropTrigger(scene::App& app, const char* path) {
  app.scene().Destroy(*app.scene().FindPath(path)->GetComponent<engine::PointerTrigger>());
}

TEST(WiringCheck, AFreshSceneIsFullyWired) {
  scene::App app;
  EXPECT_EQ(app.scene().UnwiredReferences(), std::vector<std::string>{});
  EXPECT_EQ(scene::UnboundKeys(app.scene()), std::vector<std::string>{});
  EXPECT_NO_THROW(app.Boot());
}

TEST(WiringCheck, AMissingReferenceStopsTheBootNamingObjectClassAndField) {
  struct Case {
    const char* what;
    std::function<void(scene::App&)> unwire;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a button's facade",
       [](scene::App& app) {
         app.scene().FindPath("TITLE/LESSON_MODE")->GetComponent<TitleScene::TitleButtonEvent>()->titleFacade = nullptr;
       },
       "TITLE/SafeArea/LESSON_MODE: TitleScene::TitleButtonEvent.titleFacade is not set"},
      {"a scene-wide component's reference",
       [](scene::App& app) { app.wiring().framework.canvasSwitcher->allButtonsEnabler = nullptr; },
       "Systems: Util::CanvasSwitcher.allButtonsEnabler is not set"},
      {"a list left empty", [](scene::App& app) { app.wiring().quiz.quizFacade->allButtonEventTrigger.clear(); },
       "Systems: QuizContentScene::QuizFacade.allButtonEventTrigger (empty) is not set"},
      {"one entry of a list", [](scene::App& app) { app.wiring().quiz.quizSpritesManager->quizSprites[3] = nullptr; },
       "Systems: QuizContentScene::QuizSpritesManager.quizSprites[3] is not set"},
      {"a key's button without its trigger", [](scene::App& app) { DropTrigger(app, "TITLE/LESSON_MODE"); },
       "TITLE: key 1 presses LESSON_MODE, which is no button there"},
      {"a button that three keys press", [](scene::App& app) { DropTrigger(app, "LESSON_CONTENT/FOLLOWING"); },
       "LESSON_CONTENT: key right presses FOLLOWING, which is no button there (and 2 more)"},
  };
  for (const Case& c : cases) {
    scene::App app;
    c.unwire(app);
    try {
      app.Boot();
      ADD_FAILURE() << c.what << ": the boot went on";
    } catch (const scene::BootError& e) {
      EXPECT_EQ(std::string(e.what()), "the scene is not wired: " + c.message) << c.what;
    }
    // Nothing woke or started: the start-up would have hidden every panel but the title.
    EXPECT_TRUE(app.scene().FindPanel("SCORE_VIEW")->activeSelf()) << c.what;
  }

  scene::App app;
  app.wiring().framework.canvasSwitcher->allButtonsEnabler = nullptr;
  app.wiring().framework.canvasSwitcher->activeCanvasManager = nullptr;
  EXPECT_THROW(
      {
        try {
          app.Boot();
        } catch (const scene::BootError& e) {
          EXPECT_NE(std::string(e.what()).find("(and 1 more)"), std::string::npos) << e.what();
          throw;
        }
      },
      scene::BootError);
}

}  // namespace
