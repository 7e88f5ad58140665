#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/object.h"
#include "engine/ui.h"
#include "framework/button_event.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"

namespace Util {

/// The about page on show; page 1 until first set. Kept for the run only.
class CurrentAboutAppManager : public engine::Component {
 public:
  /// Makes page 1 the current page.
  void SetAboutAppFirst() { currentAboutAppEnum = GameEnum::AboutAppContent::ABOUT_APP1; }
  GameEnum::AboutAppContent GetCurrentAboutAppEnum() const { return currentAboutAppEnum; }
  void SetCurrentAboutAppEnum(GameEnum::AboutAppContent aboutAppEnum) { currentAboutAppEnum = aboutAppEnum; }
  bool IsFirstContent() const { return currentAboutAppEnum == GameEnum::AboutAppContent::ABOUT_APP1; }
  bool IsLastContent() const { return currentAboutAppEnum == GameEnum::AboutAppContent::ABOUT_APP5; }

 private:
  GameEnum::AboutAppContent currentAboutAppEnum = GameEnum::AboutAppContent::ABOUT_APP1;
};

}  // namespace Util

namespace AboutApp {

/// One about page: its title, its neighbours in the chain and its picture.
class AboutAppContent {
 public:
  AboutAppContent(std::string title, const engine::ImageAsset* sprite, Util::GameEnum::AboutAppContent previous,
                  Util::GameEnum::AboutAppContent following)
      : title(std::move(title)),
        previousAboutAppEnum(previous),
        followingAboutAppEnum(following),
        aboutAppImage(sprite) {}

  const std::string& GetTitle() const { return title; }
  const engine::ImageAsset* GetSprite() const { return aboutAppImage; }
  Util::GameEnum::AboutAppContent GetPreviousAboutApp() const { return previousAboutAppEnum; }
  Util::GameEnum::AboutAppContent GetFollowingAboutApp() const { return followingAboutAppEnum; }

 private:
  std::string title;
  Util::GameEnum::AboutAppContent previousAboutAppEnum;
  Util::GameEnum::AboutAppContent followingAboutAppEnum;
  const engine::ImageAsset* aboutAppImage;
};

/// The about pages' pictures, by number.
class AboutAppSpritesManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.NeedEach("sprites", sprites); }
  engine::ImageAssetList sprites;  ///< the about picture list, set with the scene; five or more

  /// The picture at this position; throws std::out_of_range for a number outside the list.
  const engine::ImageAsset* GetSprite(int spriteNumber) const;
};

/// The catalogue of the five about pages, built when the scene starts.
class AboutAppContentsManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("aboutAppSpritesManager", aboutAppSpritesManager);
  }
  AboutAppSpritesManager* aboutAppSpritesManager = nullptr;  ///< wired with the scene

  void Start() override { SetAboutAppDictionary(); }
  /// The page's entry; throws std::out_of_range for NOTHING or any other key without one.
  const AboutAppContent& GetAboutAppContent(Util::GameEnum::AboutAppContent aboutAppEnum) const;

 private:
  void SetAboutAppDictionary();

  std::map<Util::GameEnum::AboutAppContent, AboutAppContent> aboutAppContentsDictionary;
};

/// Writes one about page into the about panel.
class AboutAppDisplayer : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("aboutAppContentsManager", aboutAppContentsManager)
        .Need("currentAboutAppManager", currentAboutAppManager)
        .Need("titleText", titleText)
        .Need("aboutAppImage", aboutAppImage)
        .Need("followingAboutAppText", followingAboutAppText)
        .Need("followingAboutAppTrigger", followingAboutAppTrigger);
  }
  AboutAppContentsManager* aboutAppContentsManager = nullptr;      ///< wired with the scene
  Util::CurrentAboutAppManager* currentAboutAppManager = nullptr;  ///< wired with the scene
  engine::TextLabel* titleText = nullptr;                          ///< the page title
  engine::Picture* aboutAppImage = nullptr;                        ///< the page picture
  engine::TextLabel* followingAboutAppText = nullptr;              ///< the following button's caption
  engine::PointerTrigger* followingAboutAppTrigger = nullptr;      ///< the following button's trigger

  /// Shows the page's title and picture; blanks and disables the following button when
  /// the current page (not the argument) is the last one.
  void Display(Util::GameEnum::AboutAppContent aboutAppEnum);
};

/// Decides what the about pages' buttons do.
class AboutAppFacade : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("aboutAppDisplayer", aboutAppDisplayer)
        .Need("currentAboutAppManager", currentAboutAppManager)
        .Need("canvasSwitcher", canvasSwitcher)
        .Need("aboutAppContentsManager", aboutAppContentsManager);
  }
  AboutAppDisplayer* aboutAppDisplayer = nullptr;                  ///< wired with the scene
  Util::CurrentAboutAppManager* currentAboutAppManager = nullptr;  ///< wired with the scene
  Util::CanvasSwitcher* canvasSwitcher = nullptr;                  ///< wired with the scene
  AboutAppContentsManager* aboutAppContentsManager = nullptr;      ///< wired with the scene

  /// Writes the current page into the about panel.
  void DisplayAboutApp();
  void OnPointerClick(Util::GameEnum::AboutAppSneneButton aboutAppSneneButton);

 private:
  Util::GameEnum::AboutAppContent GetFollowingAboutAppEnum() const;
  Util::GameEnum::AboutAppContent GetPreviousAboutAppEnum() const;
};

/// Forwards one about button's click to the facade.
class AboutAppButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("aboutAppFacade", aboutAppFacade); }
  AboutAppFacade* aboutAppFacade = nullptr;  ///< set with the scene
  Util::GameEnum::AboutAppSneneButton aboutAppSneneButton =
      Util::GameEnum::AboutAppSneneButton::PREVIOUS;  ///< set with the scene

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { aboutAppFacade->OnPointerClick(aboutAppSneneButton); }
};

}  // namespace AboutApp
