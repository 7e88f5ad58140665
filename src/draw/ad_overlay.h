#pragma once

#include "draw/overlay.h"
#include "draw/text.h"
#include "engine/ads.h"
#include "engine/services.h"
#include "scene/house_ads.h"

// The local advertising SDK as the window (and the browser) shows it, filled with our own
// content: the banner in the band at the top of the safe area holds a scoring tip (a tap
// opens its lesson page), and a shown interstitial is a tip card over everything.
namespace draw {

/// A rectangle in screen pixels, top-left origin.
using AdBox = ScreenRect;

/// Screen pixels per design unit: the safe area holds the 1080 × 1920 design scaled to fit.
double DesignUnit(const engine::Screen& screen);

/// Screen pixels per density-independent pixel of the ad service (2 design units).
double AdDp(const engine::Screen& screen);

/// Where a banner of this size shows: flush with the top of the safe area and centred
/// in it. The smart banner is as wide as the safe area and 50 dp tall; the IAB banner is
/// 468 × 60 dp. At 2 design units per dp both fit the width of the design and the
/// 170-unit band the scene keeps free at the top.
AdBox BannerBox(const engine::Screen& screen, engine::AdSize size);

/// The banner's tip as it is drawn in the band of a banner of this size: after the badge,
/// before the sign at the right edge, as large as fits up to 40 design units and never
/// below the smallest text (36).
struct BannerTipLayout {
  double size = 0.0;  ///< the text size in design units
  double x = 0.0;     ///< where the text starts, in screen pixels
  double room = 0.0;  ///< the width it may take, in screen pixels
  TextLayout text;
};
BannerTipLayout LayOutBannerTip(Painter& p, const engine::Screen& screen, engine::AdSize size, std::string_view tip);

/// The parts of a shown interstitial: the card over the safe area and its close button
/// in the card's top-right corner.
struct InterstitialLayout {
  AdBox card;
  AdBox close;
};
InterstitialLayout LayOutInterstitial(const engine::Screen& screen);

/// The banner, drawn once its load has ended; nothing before that or after a failed
/// load. It shows the house ads' tip for the screen shown; a press and release both on
/// it open the tip's lesson page.
class BannerOverlay : public Overlay {
 public:
  /// The banner is hit-tested on `screen`, the one the window shows.
  BannerOverlay(const engine::LocalAds& ads, scene::HouseAds& house, const engine::Screen& screen)
      : ads_(ads), house_(house), screen_(screen) {}
  void Draw(Painter& p, const engine::Screen& screen, double now) override;
  std::string Signature(double now) const override;
  /// The banner's box.
  ScreenRect Bounds(Painter& painter, const engine::Screen& screen, double now) const override;
  bool Animating(double) const override { return false; }
  bool Pointer(bool down, double x, double yFromTop) override;

 private:
  const engine::LocalAds& ads_;
  scene::HouseAds& house_;
  engine::Screen screen_;
  bool pressed_ = false;  ///< a press began on the banner and is still held
};

/// A shown interstitial: the scene dimmed, a white tip card, and a close button. While it
/// is shown it takes every press and release, so the scene sees none; a press and release
/// both on the close button close it through the SDK, which raises the ad's closed event.
class InterstitialOverlay : public Overlay {
 public:
  /// The close button is hit-tested on `screen`, the one the window shows.
  InterstitialOverlay(engine::LocalAds& ads, const engine::Screen& screen) : ads_(ads), screen_(screen) {}
  void Draw(Painter& p, const engine::Screen& screen, double now) override;
  std::string Signature(double now) const override;
  bool Animating(double) const override { return false; }
  bool Pointer(bool down, double x, double yFromTop) override;

 private:
  engine::LocalAds& ads_;
  engine::Screen screen_;
  bool pressed_ = false;  ///< a press began on the close button and is still held
};

}  // namespace draw
