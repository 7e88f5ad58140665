#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/scene.h"
#include "progress/progress.h"
#include "scene/assets.h"
#include "scene/house_ads.h"
#include "scene/keys.h"
#include "scene/magnifier.h"
#include "scene/stats_parts.h"

namespace scene {

struct Wiring;

/// The scene cannot start: a reference that a component needs was not wired. The
/// message names the object, the component's class and the field.
struct BootError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What the host ships beside the app, for the scene to point at.
struct ShippedFiles {
  /// The address of the app's own privacy policy page (a file:// address on the
  /// desktop); empty keeps PrivacyPolicyEvent's default address.
  std::string privacyPolicyUrl;
  /// The address that share hands on (the web app's own page); empty keeps
  /// ShareButtonEvent's configured store address.
  std::string shareUrl;
  /// The address the other-app button opens (the web app's own calculator page); empty
  /// keeps AppButtonEvent's configured address.
  std::string otherAppUrl;
};

/// The whole app: the one scene with every panel, UI object and component created and
/// wired, and the image assets. Construction is the first wave of start-up; Boot runs
/// the wake and the start waves.
class App {
 public:
  /// `progress` is where the learner's answers and settings are kept; without one the app
  /// keeps its own, in memory only. It must outlive the app.
  explicit App(engine::Screen screen = {}, const ShippedFiles& shipped = {}, progress::Store* progress = nullptr);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  engine::Scene& scene() { return *scene_; }
  const Assets& assets() const { return *assets_; }
  /// The components the scene wired, for tests and the driver.
  const Wiring& wiring() const { return *wiring_; }
  /// What every host shares besides the scene: the keyboard focus, the enlarged picture,
  /// the house ads' tips.
  KeyFocus& keyFocus() { return *keyFocus_; }
  Magnifier& magnifier() { return *magnifier_; }
  HouseAds& houseAds() { return *houseAds_; }
  /// The learner's kept answers and settings.
  progress::Store& Progress() { return *progress_; }

  /// Sets the platform services; call before Boot. Missing services keep the defaults
  /// (silent audio, the system clocks).
  void SetPlatform(const engine::Platform& platform);
  /// Checks that every reference a component needs is wired and that every key binding
  /// finds its button, then wakes and starts every component. Throws BootError, before
  /// anything woke, when one is missing.
  void Boot();

  /// The pictures of the lesson pages likeliest to be opened first (the first chapter's
  /// overview and its first paragraph), for a host to draw ahead while idle.
  std::vector<const engine::ImageAsset*> FirstLessonPictures() const;

  /// A picture a screen is likely to show soon, and the picture object that will show it.
  struct UpcomingPicture {
    const engine::GameObject* object;
    const engine::ImageAsset* asset;
  };
  /// The pictures likely to be shown next, likeliest first, for a host to draw ahead: on
  /// the quiz, the fu picture of the quiz shown until it is revealed, then the pictures
  /// of the quiz the next draw would pick (its fu picture too when the quiz type starts
  /// at the score). Empty on other screens.
  std::vector<UpcomingPicture> UpcomingPictures() const;

 private:
  std::unique_ptr<progress::Store> ownProgress_;  // when the host gave none
  progress::Store* progress_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<engine::Scene> scene_;
  std::unique_ptr<Wiring> wiring_;
  std::unique_ptr<KeyFocus> keyFocus_;
  std::unique_ptr<Magnifier> magnifier_;
  std::unique_ptr<HouseAds> houseAds_;
};

}  // namespace scene
