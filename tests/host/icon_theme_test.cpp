#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <string>

#include "host/icon_theme.h"

namespace {

std::uint32_t Pixel(cairo_surface_t* surface, int x, int y) {
  cairo_surface_flush(surface);
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

TEST(IconTheme, EverySizeIsWrittenAsATileWithTransparentCorners) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tallymora-icons-" + std::to_string(getpid()));
  std::string error;
  ASSERT_TRUE(host::WriteIconTheme(dir, error)) << error;
  for (int size : host::kIconThemeSizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path file = dir / "hicolor" / name / "apps" / "tallymora.png";
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
    EXPECT_EQ(cairo_image_surface_get_width(png), size) << name;
    EXPECT_EQ(cairo_image_surface_get_height(png), size) << name;
    // The corner is rounded off (at 16 px only its antialiased edge touches the pixel).
    EXPECT_LT(Pixel(png, 0, 0) >> 24, 32u) << name;
    EXPECT_EQ(Pixel(png, size / 2, size / 2) >> 24, 255u) << name << ": the middle is opaque";
    cairo_surface_destroy(png);
  }
  std::filesystem::remove_all(dir);

  // A folder that cannot be made is a one-line error, not a crash.
  EXPECT_FALSE(host::WriteIconTheme("/proc/tallymora-no-such/icons", error));
  EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
}

TEST(IconTheme, TheWindowIconHasStraightAlpha) {
  std::unique_ptr<host::CairoImage> image = host::CairoImage::Create(3, 1);
  ASSERT_TRUE(image);
  cairo_t* cr = cairo_create(image->surface());
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  const double colours[3][4] = {{1.0, 0.0, 0.0, 0.5}, {0.2, 0.4, 0.6, 1.0}, {0.0, 1.0, 0.0, 0.0}};
  for (int x = 0; x < 3; ++x) {
    cairo_set_source_rgba(cr, colours[x][0], colours[x][1], colours[x][2], colours[x][3]);
    cairo_rectangle(cr, x, 0, 1, 1);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  const std::vector<std::uint32_t> pixels = host::StraightArgb(*image);
  ASSERT_EQ(pixels.size(), 3u);
  EXPECT_EQ(pixels[0], 0x80FF0000u) << std::hex << pixels[0];  // half-transparent red, red kept whole
  EXPECT_EQ(pixels[1], 0xFF336699u) << std::hex << pixels[1];  // opaque: as it was
  EXPECT_EQ(pixels[2], 0x00000000u) << std::hex << pixels[2];  // transparent
}

}  // namespace
