#include "about/about_app.h"

#include <stdexcept>
#include <string>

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
  using Page = GameEnum::AboutAppContent;
  struct Row {
    Page key;
    const char* title;
    int sprite;
    Page previous;
    Page following;
  };
  static constexpr Row kPages[] = {
      {Page::ABOUT_APP1, "このアプリについて(1/5)", 0, Page::NOTHING, Page::ABOUT_APP2},
      {Page::ABOUT_APP2, "このアプリについて(2/5)", 1, Page::ABOUT_APP1, Page::ABOUT_APP3},
      {Page::ABOUT_APP3, "このアプリについて(3/5)", 2, Page::ABOUT_APP2, Page::ABOUT_APP4},
      {Page::ABOUT_APP4, "このアプリについて(4/5)", 3, Page::ABOUT_APP3, Page::ABOUT_APP5},
      {Page::ABOUT_APP5, "このアプリについて(5/5)", 4, Page::ABOUT_APP4, Page::NOTHING},
  };
  aboutAppContentsDictionary.clear();
  for (const Row& row : kPages) {
    aboutAppContentsDictionary.emplace(
        row.key,
        AboutAppContent(row.title, aboutAppSpritesManager->GetSprite(row.sprite), row.previous, row.following));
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
    followingAboutAppText->text = "進む　＞＞";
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
