#include <gtest/gtest.h>

#include <string>

#include "draw/renderer.h"
#include "engine/scene.h"
#include "host/screenshot.h"
#include "scene/assets.h"

namespace {

TEST(Screenshot, ReportsAnUnwritableFile) {
  engine::Scene scene(engine::Screen{240, 120, {0.0f, 0.0f, 240.0f, 120.0f}});
  scene::Assets assets;
  draw::Renderer renderer(assets);
  std::string error;
  EXPECT_FALSE(host::WriteScreenshot(renderer, scene, "/nonexistent-dir/shot.png", error));
  EXPECT_NE(error.find("cannot write /nonexistent-dir/shot.png"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
