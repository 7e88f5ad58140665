#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/export.h"
#include "scene/assets.h"

namespace {

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "tallymora_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
         std::to_string(getpid()) + "_" + name;
}

// Export draws every asset of the app; each file must exist with the asset's size.
TEST(PictureExport, WritesEveryAssetAtItsSize) {
  const scene::Assets assets;
  const std::string dir = TempPath("pictures");
  ASSERT_EQ(host::ExportPictures(assets, dir), 0);
  const auto all = assets.All();
  ASSERT_FALSE(all.empty());
  for (const engine::ImageAsset* asset : all) {
    const std::string file = dir + "/" + host::PictureFileName(asset->name);
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
    EXPECT_EQ(cairo_image_surface_get_width(png), asset->width) << asset->name;
    EXPECT_EQ(cairo_image_surface_get_height(png), asset->height) << asset->name;
    cairo_surface_destroy(png);
  }
  EXPECT_EQ(host::PictureFileName("lesson/27"), "lesson_27.png");
  std::filesystem::remove_all(dir);
}

TEST(PictureExport, UnwritableDirectoryFails) {
  const scene::Assets assets;
  const std::string file = TempPath("plain_file");
  {
    std::FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(host::ExportPictures(assets, file + "/sub"), 1);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot create directory"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  std::filesystem::remove(file);
}

}  // namespace
