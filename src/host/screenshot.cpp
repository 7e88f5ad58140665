#include "host/screenshot.h"

#include <memory>

#include "draw/ad_overlay.h"
#include "draw/hand_overlays.h"
#include "host/cairo_painter.h"
#include "host/png.h"

namespace host {

bool WriteScreenshot(draw::Renderer& renderer, engine::Scene& scene, const std::vector<draw::Overlay*>& overlays,
                     const std::string& file, std::string& error) {
  const engine::Screen& screen = scene.screen();
  std::unique_ptr<CairoImage> image = CairoImage::Create(screen.width, screen.height);
  if (!image) {
    error = "cannot render " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
    return false;
  }
  {
    std::unique_ptr<CairoPainter> painter = CairoPainter::For(*image);
    renderer.Draw(*painter, scene);
    // The overlays' clock is the scene's: the window's notice does not exist here.
    for (draw::Overlay* overlay : overlays) overlay->Draw(*painter, screen, 0.0);
  }
  return WritePng(image->surface(), file, error);
}

HeadlessDriver::Screenshot CairoScreenshot(HeadlessDriver& driver) {
  // Made at the first screenshot; the renderer keeps its pictures for the next.
  struct Drawing {
    draw::Renderer renderer;
    draw::BannerOverlay banner;
    draw::FocusOverlay focus;
    draw::MagnifierOverlay magnifier;
    draw::InterstitialOverlay interstitial;
  };
  auto drawing = std::make_shared<std::unique_ptr<Drawing>>();
  return [&driver, drawing](engine::Scene& scene, const std::string& file, std::string& error) {
    if (!*drawing) {
      scene::App& app = driver.app();
      *drawing = std::make_unique<Drawing>(Drawing{
          draw::Renderer(app.assets()), draw::BannerOverlay(driver.ads(), app.houseAds(), scene.screen()),
          draw::FocusOverlay(app.keyFocus(), scene), draw::MagnifierOverlay(app.magnifier(), scene, app.assets()),
          draw::InterstitialOverlay(driver.ads(), scene.screen())});
    }
    Drawing& d = **drawing;
    return WriteScreenshot(d.renderer, scene, {&d.banner, &d.focus, &d.magnifier, &d.interstitial}, file, error);
  };
}

}  // namespace host
