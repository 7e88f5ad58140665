#include "draw/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "draw/shapes.h"
#include "draw/text.h"
#include "scene/ui_kit.h"
#include "text/table.h"

namespace draw {

namespace {

constexpr double kDesignUnitsPerDp = 2.0;
constexpr double kSmartBannerHeightDp = 50.0;
constexpr double kIabWidthDp = 468.0;
constexpr double kIabHeightDp = 60.0;

// The safe area in screen pixels, top-left origin.
AdBox SafeBox(const engine::Screen& screen) {
  const engine::Rect& s = screen.safeArea;
  return AdBox{s.x, screen.height - (s.y + s.height), s.width, s.height};
}

// The badge that marks our own tip, the card's heading, the way to its lesson, the close.
// The banner's tip as large as fits its line, never below the smallest text.
constexpr double kTipSize = 40.0;
constexpr double kTipMinSize = 36.0;

TextLayout BadgeLayout(Painter& p, double unit) {
  return LayOutText(p, text::Get("ad.badge"), TextStyle{36.0 * unit, true});
}

// The ad badge, a label in a rounded amber box, with its top-left corner at (x, y);
// returns its width.
double DrawBadge(Painter& p, double x, double y, double height, double unit) {
  const TextLayout layout = BadgeLayout(p, unit);
  const double bw = layout.width + 24.0 * unit;
  RoundedRect(p, x, y, bw, height, 8.0 * unit);
  p.SetColor({0.98, 0.74, 0.18});
  FillPath(p);
  p.SetColor({0.20, 0.16, 0.05});
  DrawText(p, layout, x + 12.0 * unit, y + (height - layout.height) / 2.0);
  return bw;
}

// The shown interstitial, if any.
const engine::LocalAds::InterstitialRecord* ShownInterstitial(const engine::LocalAds& ads) {
  for (const engine::LocalAds::InterstitialRecord* r : ads.interstitials()) {
    if (r->state == engine::LocalAds::State::Shown) return r;
  }
  return nullptr;
}

}  // namespace

double DesignUnit(const engine::Screen& screen) {
  const engine::Rect& s = screen.safeArea;
  return std::max(0.0, std::min(s.width / static_cast<double>(scene::kDesignWidth),
                                s.height / static_cast<double>(scene::kDesignHeight)));
}

double AdDp(const engine::Screen& screen) { return kDesignUnitsPerDp * DesignUnit(screen); }

AdBox BannerBox(const engine::Screen& screen, engine::AdSize size) {
  const AdBox safe = SafeBox(screen);
  const double dp = AdDp(screen);
  double w = 0.0, h = 0.0;
  switch (size) {
    case engine::AdSize::SmartBanner:
      w = safe.width;
      h = kSmartBannerHeightDp * dp;
      break;
    case engine::AdSize::IabBanner:
      w = kIabWidthDp * dp;
      h = kIabHeightDp * dp;
      break;
  }
  return AdBox{safe.x + (safe.width - w) / 2.0, safe.y, w, h};
}

InterstitialLayout LayOutInterstitial(const engine::Screen& screen) {
  const AdBox safe = SafeBox(screen);
  const double unit = DesignUnit(screen);
  const double margin = 40.0 * unit;
  InterstitialLayout out;
  out.card = AdBox{safe.x + margin, safe.y + margin, std::max(0.0, safe.width - 2 * margin),
                   std::max(0.0, safe.height - 2 * margin)};
  const double closeW = 300.0 * unit, closeH = 120.0 * unit, inset = 30.0 * unit;
  out.close = AdBox{out.card.x + out.card.width - inset - closeW, out.card.y + inset, closeW, closeH};
  return out;
}

BannerTipLayout LayOutBannerTip(Painter& p, const engine::Screen& screen, engine::AdSize size, std::string_view tip) {
  const AdBox box = BannerBox(screen, size);
  const double unit = DesignUnit(screen);
  const double gap = 20.0 * unit;
  const double more = LayOutText(p, text::Get("ad.more"), TextStyle{kTipSize * unit, true}).width;
  BannerTipLayout out;
  out.x = box.x + gap + BadgeLayout(p, unit).width + 24.0 * unit + gap;
  out.room = std::max(0.0, box.x + box.width - gap - more - gap - out.x);
  out.size = kTipSize;
  out.text = LayOutText(p, tip, TextStyle{kTipSize * unit});
  // Text does not quite scale with its size (hinting, kerning), so a size that should fit
  // is checked and stepped down until it does.
  double textSize = kTipSize;
  while (out.text.width > out.room && out.text.width > 0.0 && textSize > kTipMinSize) {
    textSize = std::max(kTipMinSize, std::min(textSize - 0.5, textSize * out.room / out.text.width));
    out.text = LayOutText(p, tip, TextStyle{textSize * unit});
  }
  out.size = textSize;
  return out;
}

std::string BannerOverlay::Signature(double) const {
  const engine::LocalAds::BannerRecord* banner = ads_.banner();
  if (banner == nullptr || !banner->loaded) return {};
  std::string signature = pressed_ ? "banner pressed " : "banner ";
  signature += engine::ToName(banner->size);
  signature += ' ';
  signature += house_.BannerTip().text;
  return signature;
}

std::string InterstitialOverlay::Signature(double) const {
  const engine::LocalAds::InterstitialRecord* shown = ShownInterstitial(ads_);
  if (shown == nullptr) return {};
  return std::string(pressed_ ? "interstitial pressed " : "interstitial ") + std::to_string(ads_.shows());
}

ScreenRect BannerOverlay::Bounds(Painter&, const engine::Screen& screen, double) const {
  const engine::LocalAds::BannerRecord* banner = ads_.banner();
  if (banner == nullptr || !banner->loaded) return {};
  return BannerBox(screen, banner->size);  // Draw clips to it
}

void BannerOverlay::Draw(Painter& p, const engine::Screen& screen, double) {
  const engine::LocalAds::BannerRecord* banner = ads_.banner();
  if (banner == nullptr || !banner->loaded) return;
  const AdBox box = BannerBox(screen, banner->size);
  if (box.width <= 0.0 || box.height <= 0.0) return;
  const double unit = DesignUnit(screen);
  p.Save();
  RectPath(p, box.x, box.y, box.width, box.height);
  ClipPath(p);
  RectPath(p, box.x, box.y, box.width, box.height);
  p.SetColor(pressed_ ? Color{0.86, 0.90, 0.87} : Color{0.95, 0.95, 0.93});
  p.Fill();
  p.SetColor({0.72, 0.72, 0.70});
  p.SetLineWidth(std::max(1.0, 2.0 * unit));
  StrokePath(p);

  // The badge at the left, the tip after it, and the sign that it leads on at the right.
  const double gap = 20.0 * unit;
  const double badgeH = std::min(box.height - 16.0 * unit, 56.0 * unit);
  DrawBadge(p, box.x + gap, box.y + (box.height - badgeH) / 2.0, badgeH, unit);
  const TextLayout more = LayOutText(p, text::Get("ad.more"), TextStyle{kTipSize * unit, true});
  const BannerTipLayout tip = LayOutBannerTip(p, screen, banner->size, house_.BannerTip().text);
  const TextLayout& layout = tip.text;
  p.SetColor({0.13, 0.20, 0.16});
  DrawText(p, layout, tip.x, box.y + (box.height - layout.height) / 2.0);
  p.SetColor({0.35, 0.45, 0.38});
  DrawText(p, more, box.x + box.width - gap - more.width, box.y + (box.height - more.height) / 2.0);
  p.Restore();
}

bool BannerOverlay::Pointer(bool down, double x, double yFromTop) {
  const engine::LocalAds::BannerRecord* banner = ads_.banner();
  const bool on = banner != nullptr && banner->loaded && BannerBox(screen_, banner->size).Contains(x, yFromTop);
  if (down) {
    pressed_ = on;
    return on;
  }
  const bool pressed = pressed_;
  pressed_ = false;
  if (!pressed) return false;
  if (on) house_.Open(house_.BannerTip());
  return true;
}

void InterstitialOverlay::Draw(Painter& p, const engine::Screen& screen, double) {
  const engine::LocalAds::InterstitialRecord* shown = ShownInterstitial(ads_);
  if (shown == nullptr) return;
  const double unit = DesignUnit(screen);
  const InterstitialLayout layout = LayOutInterstitial(screen);
  const AdBox& card = layout.card;
  p.Save();
  RectPath(p, 0.0, 0.0, screen.width, screen.height);
  p.SetColor({0.0, 0.0, 0.0, 0.72});
  FillPath(p);

  RoundedRect(p, card.x, card.y, card.width, card.height, 28.0 * unit);
  p.SetColor({1.0, 1.0, 1.0});
  FillPath(p);

  DrawBadge(p, card.x + 30.0 * unit, layout.close.y + (layout.close.height - 56.0 * unit) / 2.0, 56.0 * unit, unit);

  const AdBox& close = layout.close;
  RoundedRect(p, close.x, close.y, close.width, close.height, close.height / 2.0);
  if (pressed_) {
    p.SetColor({0.45, 0.45, 0.45});
  } else {
    p.SetColor({0.22, 0.22, 0.22});
  }
  FillPath(p);
  const TextLayout closeText = LayOutText(p, text::Get("ad.close"), TextStyle{44.0 * unit, true});
  const double w = closeText.width, h = closeText.height;
  p.SetColor({1.0, 1.0, 1.0});
  DrawText(p, closeText, close.x + (close.width - w) / 2.0, close.y + (close.height - h) / 2.0);

  // The card: its heading, the tip, and the lesson page that teaches it.
  const scene::Tip& tip = scene::HouseAds::CardTip(ads_.shows());
  const double textWidth = std::max(0.0, card.width - 120.0 * unit);
  const TextLayout heading =
      LayOutText(p, text::Get("ad.card_heading"), TextStyle{64.0 * unit, true, Align::Center, textWidth});
  const TextLayout body = LayOutText(p, tip.text, TextStyle{80.0 * unit, true, Align::Center, textWidth});
  const std::string lesson = text::Format("ad.card_lesson", {{"title", scene::TipPageTitle(tip)}});
  const TextLayout source = LayOutText(p, lesson, TextStyle{40.0 * unit, false, Align::Center, textWidth});
  const double gap = 56.0 * unit;
  const double total = heading.height + gap + body.height + gap + source.height;
  const double top = card.y + (card.height - total) / 2.0;
  const double left = card.x + 60.0 * unit;
  p.SetColor({0.15, 0.42, 0.31});
  DrawText(p, heading, left, top);
  p.SetColor({0.13, 0.13, 0.13});
  DrawText(p, body, left, top + heading.height + gap);
  p.SetColor({0.40, 0.40, 0.40});
  DrawText(p, source, left, top + heading.height + gap + body.height + gap);
  p.Restore();
}

bool InterstitialOverlay::Pointer(bool down, double x, double yFromTop) {
  if (!ads_.InterstitialShown()) {
    pressed_ = false;
    return false;
  }
  const bool onClose = LayOutInterstitial(screen_).close.Contains(x, yFromTop);
  if (down) {
    pressed_ = onClose;
  } else {
    if (pressed_ && onClose) ads_.CloseShown();
    pressed_ = false;
  }
  return true;
}

}  // namespace draw
