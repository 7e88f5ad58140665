#include "tools/web_assets/icons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "host/cairo_painter.h"

namespace web_assets {

const std::vector<IconSpec>& Icons() {
  static const std::vector<IconSpec> icons = {
      {"icon-192.png", 192, draw::AppIconShape::Rounded},
      {"icon-512.png", 512, draw::AppIconShape::Rounded},
      {"icon-maskable-512.png", 512, draw::AppIconShape::Maskable},
      {"apple-touch-icon.png", 180, draw::AppIconShape::Square},
      {"favicon-32.png", 32, draw::AppIconShape::Rounded},
  };
  return icons;
}

bool WriteIcons(const std::filesystem::path& dir, std::string& error) {
  for (const IconSpec& icon : Icons()) {
    const auto image = host::CairoImage::Create(icon.size, icon.size);
    if (!image) {
      error = "cannot make a " + std::to_string(icon.size) + " pixel image for " + icon.file;
      return false;
    }
    {
      const auto painter = host::CairoPainter::For(*image);
      draw::DrawAppIcon(*painter, icon.size, icon.shape);
    }
    if (!host::WritePng(image->surface(), (dir / icon.file).string(), error)) return false;
  }
  return true;
}

std::string HexColor(const draw::Color& color) {
  auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  char hex[8];
  std::snprintf(hex, sizeof hex, "#%02x%02x%02x", channel(color.r), channel(color.g), channel(color.b));
  return hex;
}

std::string AppJson() {
  nlohmann::json app;
  app["themeColor"] = HexColor(draw::kTableGreenTop);
  app["backgroundColor"] = HexColor(draw::kTableGreenTop);
  app["icons"] = nlohmann::json::array();
  for (const IconSpec& icon : Icons()) app["icons"].push_back(icon.file);
  return app.dump(2) + "\n";
}

}  // namespace web_assets
