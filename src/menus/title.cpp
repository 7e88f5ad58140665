#include "menus/title.h"

namespace TitleScene {

using Util::GameEnum;

void TitleFacade::OnPointerClick(GameEnum::TitleSceneButton titleSceneButton) {
  switch (titleSceneButton) {
    case GameEnum::TitleSceneButton::LESSON_MODE:
      canvasSwitcher->Switch(GameEnum::Canvas::SELECT_LESSON_CHAPTER);
      break;
    case GameEnum::TitleSceneButton::QUIZ_MODE: canvasSwitcher->Switch(GameEnum::Canvas::SELECT_QUIZ_TYPE); break;
    case GameEnum::TitleSceneButton::SCORE_VIEW_MODE: canvasSwitcher->Switch(GameEnum::Canvas::SCORE_VIEW); break;
    case GameEnum::TitleSceneButton::ABOUT_APP_MODE:
      // The switch first: page 1 is written into the about panel while it is hidden.
      canvasSwitcher->Switch(GameEnum::Canvas::ABOUT_APP);
      currentAboutAppManager->SetAboutAppFirst();
      aboutAppFacade->DisplayAboutApp();
      break;
    case GameEnum::TitleSceneButton::DRILL_MODE: canvasSwitcher->Switch(GameEnum::Canvas::DRILL_MENU); break;
    default: break;  // the top row's buttons have their own facade (scene/stats_parts)
  }
}

}  // namespace TitleScene
