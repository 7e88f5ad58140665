#include "host/icon_theme.h"

#include <system_error>

#include "draw/app_icon.h"

namespace host {

std::unique_ptr<CairoImage> RenderAppIcon(int size) {
  std::unique_ptr<CairoImage> image = CairoImage::Create(size, size);
  if (!image) return nullptr;
  {
    std::unique_ptr<CairoPainter> painter = CairoPainter::For(*image);
    draw::DrawAppIcon(*painter, size, draw::AppIconShape::Rounded);
  }  // the painter flushes its pixels as it goes
  return image;
}

std::vector<std::uint32_t> StraightArgb(const CairoImage& image) {
  cairo_surface_t* surface = image.surface();
  cairo_surface_flush(surface);
  const int width = image.width(), height = image.height();
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      std::uint32_t straight = 0;
      if (a == 255) {
        straight = p;
      } else if (a > 0) {
        auto channel = [&](int shift) { return (((p >> shift) & 0xffu) * 255u + a / 2) / a; };
        straight = (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
      }
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = straight;
    }
  }
  return out;
}

bool WriteIconTheme(const std::filesystem::path& dir, std::string& error) {
  for (int size : kIconThemeSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = dir / "hicolor" / name / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      error = "cannot create " + folder.string() + ": " + ec.message();
      return false;
    }
    const std::unique_ptr<CairoImage> icon = RenderAppIcon(size);
    if (!icon) {
      error = "cannot draw the " + name + " icon";
      return false;
    }
    if (!WritePng(icon->surface(), (folder / "tallymora.png").string(), error)) return false;
  }
  return true;
}

}  // namespace host
