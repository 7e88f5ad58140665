#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/png.h"

namespace {

std::string TempDir() {
  const std::string dir = ::testing::TempDir() + "tallymora_png_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  return dir;
}

// What is written reads back as the same pixels: opaque images as RGB, images with
// transparency as RGBA with straight alpha.
TEST(Png, RoundTripsOpaqueAndTransparentImages) {
  const std::string dir = TempDir();
  for (const bool transparent : {false, true}) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 32);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.1, 0.5, 0.3);
    if (!transparent) cairo_paint(cr);
    cairo_set_source_rgba(cr, 0.9, 0.2, 0.1, 0.6);
    cairo_arc(cr, 32, 16, 12, 0, 6.3);
    cairo_fill(cr);
    cairo_destroy(cr);
    const std::string file = dir + (transparent ? "/rgba.png" : "/rgb.png");
    std::string error;
    ASSERT_TRUE(host::WritePng(s, file, error)) << error;
    cairo_surface_t* back = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_format(back), transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24);
    int worst = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 64; ++x) {
        const auto* a = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4;
        const auto* b = cairo_image_surface_get_data(back) + y * cairo_image_surface_get_stride(back) + x * 4;
        // Premultiplied values survive a round trip through straight alpha within one step.
        for (int c = 0; c < (transparent ? 4 : 3); ++c) worst = std::max(worst, std::abs(a[c] - b[c]));
      }
    }
    EXPECT_LE(worst, 1) << (transparent ? "RGBA" : "RGB");
    cairo_surface_destroy(back);
    cairo_surface_destroy(s);
  }
  std::filesystem::remove_all(dir);
}

// A write that fails leaves nothing behind: no partial file, no temporary file.
TEST(Png, FailedWriteLeavesNothing) {
  const std::string dir = TempDir();
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  std::string error;
  // The file's name is taken by a directory: the rename into place fails.
  std::filesystem::create_directories(dir + "/taken.png");
  EXPECT_FALSE(host::WritePng(s, dir + "/taken.png", error));
  EXPECT_EQ(error.rfind("cannot write " + dir + "/taken.png: ", 0), 0u) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
  std::filesystem::remove(dir + "/taken.png");
  EXPECT_TRUE(std::filesystem::is_empty(dir)) << "a temporary file was left";
  EXPECT_FALSE(host::WritePng(s, dir + "/missing/shot.png", error));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  cairo_surface_destroy(s);
  std::filesystem::remove_all(dir);
}

}  // namespace
