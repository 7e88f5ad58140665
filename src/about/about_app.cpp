#include "about/about_app.h"

#include <stdexcept>
#include <string>

#include "content/records.h"
#include "text/table.h"

namespace AboutApp {

using Util::GameEnum;

const engine::ImageAsset* AboutAppSpritesManager::GetSprite(int spriteNumber) const {
  if (spriteNumber < 0 || static_cast<std::size_t>(spriteNumber) >= sprites.size()) {
    throw std::out_of_range("no about picture " + std::to_string(spriteNumber) + " (the list holds " +
                            std::to_string(sprites.size()) + ")");
  }
  return sprites[static_cast<std::size_t>(spriteNumber)];
}

const AboutAppContent& AboutAppContentsManager::GetAboutAppContent(GameEnum::AboutAppContent aboutAppEnum) const {
  auto it = aboutAppContentsDictionary.find(aboutAppEnum);
  if (it == aboutAppContentsDictionary.end()) {
    const std::string_view name = Util::ToName(aboutAppEnum);
    throw std::out_of_range("no about page " +
                            (name.empty() ? std::to_string(static_cast<int>(aboutAppEnum)) : std::string(name)));
  }
  return it->second;
}

void AboutAppContentsManager::SetAboutAppDictionary() {
  aboutAppContentsDictionary.clear();
  for (const content::AboutRecord& page : content::AboutRecords()) {
    aboutAppContentsDictionary.emplace(
        page.id, AboutAppContent(std::string(page.title), aboutAppSpritesManager->GetSprite(page.picture),
                                 page.previous, page.following));
  }
}

void AboutAppDisplayer::Display(GameEnum::AboutAppContent aboutAppEnum) {
  const AboutAppContent& content = aboutAppContentsManager->GetAboutAppContent(aboutAppEnum);
  titleText->text = content.GetTitle();
  aboutAppImage->asset = content.GetSprite();
  if (currentAboutAppManager->IsLastContent()) {
    followingAboutAppText->text = "";
    followingAboutAppTrigger->enabled = false;
  } else {
    followingAboutAppText->text = text::Text("button.next");
    followingAboutAppTrigger->enabled = true;
  }
}

void AboutAppFacade::DisplayAboutApp() { aboutAppDisplayer->Display(currentAboutAppManager->GetCurrentAboutAppEnum()); }

void AboutAppFacade::OnPointerClick(GameEnum::AboutAppSneneButton aboutAppSneneButton) {
  switch (aboutAppSneneButton) {
    case GameEnum::AboutAppSneneButton::FOLLOWING: {
      const GameEnum::AboutAppContent next = GetFollowingAboutAppEnum();
      // Looked up before the page changes, so a click past the last page (its trigger
      // is off there) fails without leaving the current page on NOTHING.
      aboutAppContentsManager->GetAboutAppContent(next);
      currentAboutAppManager->SetCurrentAboutAppEnum(next);
      aboutAppDisplayer->Display(next);
      break;
    }
    case GameEnum::AboutAppSneneButton::PREVIOUS: {
      if (currentAboutAppManager->IsFirstContent()) {
        canvasSwitcher->Switch(GameEnum::Canvas::TITLE);
        break;
      }
      const GameEnum::AboutAppContent previous = GetPreviousAboutAppEnum();
      currentAboutAppManager->SetCurrentAboutAppEnum(previous);
      aboutAppDisplayer->Display(previous);
      break;
    }
    case GameEnum::AboutAppSneneButton::BACK_TITLE: canvasSwitcher->Switch(GameEnum::Canvas::TITLE); break;
  }
}

GameEnum::AboutAppContent AboutAppFacade::GetFollowingAboutAppEnum() const {
  return aboutAppContentsManager->GetAboutAppContent(currentAboutAppManager->GetCurrentAboutAppEnum())
      .GetFollowingAboutApp();
}

GameEnum::AboutAppContent AboutAppFacade::GetPreviousAboutAppEnum() const {
  return aboutAppContentsManager->GetAboutAppContent(currentAboutAppManager->GetCurrentAboutAppEnum())
      .GetPreviousAboutApp();
}

}  // namespace AboutApp
