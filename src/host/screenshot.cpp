#include "host/screenshot.h"

#include <memory>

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

driver::HeadlessDriver::Screenshot CairoScreenshot(driver::HeadlessDriver& driver) {
  return [&driver](engine::Scene& scene, const std::string& file, std::string& error) {
    const engine::Screen& screen = scene.screen();
    std::unique_ptr<CairoImage> image = CairoImage::Create(screen.width, screen.height);
    if (!image) {
      error = "cannot render " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
      return false;
    }
    {
      // The overlays' clock is the scene's: no notice shows here.
      std::unique_ptr<CairoPainter> painter = CairoPainter::For(*image);
      driver.core().Draw(*painter, 0.0);
    }
    return WritePng(image->surface(), file, error);
  };
}

}  // namespace host
