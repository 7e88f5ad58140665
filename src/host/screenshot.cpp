#include "host/screenshot.h"

#include <memory>

#include "host/cairo_painter.h"

namespace host {

bool WriteScreenshot(draw::Renderer& renderer, engine::Scene& scene, const std::string& file, std::string& error) {
  const engine::Screen& screen = scene.screen();
  std::unique_ptr<CairoImage> image = CairoImage::Create(screen.width, screen.height);
  if (!image) {
    error = "cannot render " + std::to_string(screen.width) + "x" + std::to_string(screen.height);
    return false;
  }
  {
    std::unique_ptr<CairoPainter> painter = CairoPainter::For(*image);
    renderer.Draw(*painter, scene);
  }
  return WritePng(image->surface(), file, error);
}

HeadlessDriver::Screenshot CairoScreenshot(HeadlessDriver& driver) {
  // The renderer is made at the first screenshot and keeps its pictures for the next.
  auto renderer = std::make_shared<std::unique_ptr<draw::Renderer>>();
  return [&driver, renderer](engine::Scene& scene, const std::string& file, std::string& error) {
    if (!*renderer) *renderer = std::make_unique<draw::Renderer>(driver.app().assets());
    return WriteScreenshot(**renderer, scene, file, error);
  };
}

}  // namespace host
