#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/game_enum.h"

// Our own content in the advertising stand-in's places: the banner holds a one-line
// scoring tip from the course, and a tap on it opens the lesson page that teaches it;
// the interstitial holds a tip card. No network, nothing of an ad network's.
namespace scene {

class App;

/// One scoring tip and the lesson page that teaches it.
struct Tip {
  std::string_view text;               ///< one line, as the banner shows it
  Util::GameEnum::LessonContent page;  ///< the page that teaches it
};

/// The chapter a lesson page belongs to (CH4_PR2_PG1 is in chapter 4), SUMMARY_ONLY for the
/// summary run's pages: the chapter whose menu the viewer's back button leads to.
Util::GameEnum::LessonChapter LessonChapterOf(Util::GameEnum::LessonContent page);

/// Every tip, in the order of the course.
std::span<const Tip> Tips();

/// The lesson page's title, as the viewer shows it ("4-2　副底").
std::string_view TipPageTitle(const Tip& tip);

class HouseAds {
 public:
  explicit HouseAds(App& app) : app_(app) {}

  /// The banner's tip for what is shown now: it changes with the screen and with the
  /// page, question or quiz on it.
  const Tip& BannerTip() const;
  /// The tip card of the `shows`-th interstitial (counted from 1).
  static const Tip& CardTip(int shows);

  /// Opens the tip's lesson page, as the paragraph menu opens a page, so that the viewer's
  /// back button leads to that chapter's menu. Returns false, changing nothing, while the
  /// screen shown cannot be left (a switch fading, an answer mark showing).
  bool Open(const Tip& tip);

 private:
  App& app_;
};

}  // namespace scene
