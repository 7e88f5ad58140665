#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include <cairo.h>

#include "host/cairo_painter.h"

namespace test_support {

/// An RGB pixel read back from a frame.
struct Pixel {
  int r, g, b;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// A frame drawn with the Cairo painter, kept for pixel checks: construct it with the
/// output size, draw through painter(), then read pixels.
class Frame {
 public:
  Frame(int width, int height) : image_(host::CairoImage::Create(width, height)) {
    painter_ = host::CairoPainter::For(*image_);
  }
  /// Draws with `draw(painter)` and finishes the frame.
  template <typename F>
  Frame(int width, int height, F&& draw) : Frame(width, height) {
    draw(*painter_);
    Finish();
  }

  draw::Painter& painter() { return *painter_; }
  /// Ends drawing: the pixels are complete.
  void Finish() { painter_.reset(); }

  Pixel At(double x, double y) const {
    cairo_surface_t* s = image_->surface();
    const unsigned char* p = cairo_image_surface_get_data(s) + static_cast<int>(y) * cairo_image_surface_get_stride(s) +
                             static_cast<int>(x) * 4;
    return Pixel{p[2], p[1], p[0]};
  }
  bool SameAs(const Frame& other) const {
    for (int y = 0; y < image_->height(); ++y) {
      for (int x = 0; x < image_->width(); ++x) {
        if (!(At(x, y) == other.At(x, y))) return false;
      }
    }
    return true;
  }
  /// Writes the frame as dir/name.png when TALLYMORA_TEST_SHOTS names a directory.
  void Keep(const std::string& name) const {
    const char* dir = std::getenv("TALLYMORA_TEST_SHOTS");
    if (dir == nullptr || *dir == '\0') return;
    cairo_surface_write_to_png(image_->surface(), (std::string(dir) + "/" + name + ".png").c_str());
  }

 private:
  std::unique_ptr<host::CairoImage> image_;
  std::unique_ptr<host::CairoPainter> painter_;
};

}  // namespace test_support
