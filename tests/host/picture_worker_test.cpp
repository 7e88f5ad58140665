#include <gtest/gtest.h>

#include <cairo.h>
#include <algorithm>
#include <memory>
#include <string>

#include "draw/picture_cache.h"
#include "draw/picture_layout.h"
#include "host/cairo_painter.h"
#include "host/picture_worker.h"
#include "scene/assets.h"

namespace {

bool SamePixels(const draw::Image& a, const draw::Image& b) {
  cairo_surface_t* sa = static_cast<const host::CairoImage&>(a).surface();
  cairo_surface_t* sb = static_cast<const host::CairoImage&>(b).surface();
  if (a.width() != b.width() || a.height() != b.height()) return false;
  const unsigned char* pa = cairo_image_surface_get_data(sa);
  const unsigned char* pb = cairo_image_surface_get_data(sb);
  return std::equal(pa, pa + cairo_image_surface_get_stride(sa) * a.height(), pb);
}

// A picture the worker draws on its thread, with that thread's fonts, is the picture
// this thread draws, pixel for pixel, at the design size and scaled; kept in a cache, it
// is what the cache then shows without drawing it again: the pages, the quiz's hands and
// fu pictures, the about pages. One picture at a time: a second
// waits until the first is taken.
TEST(PictureWorker, DrawsOnItsThreadWhatThisThreadDraws) {
  host::ReleaseTextCaches();  // the fonts' first measures are taken as this test goes
  const scene::Assets assets;
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*scratch);
  draw::PictureCache cache(assets);
  host::PictureWorker worker;
  EXPECT_FALSE(worker.Take(true).has_value()) << "nothing started";
  const struct {
    const char* name;
    int width, height;
  } cases[] = {{"lesson/0", 1000, 1240}, {"lesson/12", 500, 620}, {"lesson/40", 535, 663}, {"test/3", 1000, 860},
               {"quiz/7", 1000, 478},    {"fu/7", 1000, 600},     {"about/2", 1000, 1240}, {"quiz/19", 535, 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::ImageAsset* asset = assets.Find(c.name);
    ASSERT_NE(asset, nullptr);
    const art::Picture* description = cache.ToDraw(*asset, c.width, c.height);
    ASSERT_NE(description, nullptr);
    ASSERT_TRUE(worker.Start(*asset, *description, c.width, c.height));
    EXPECT_TRUE(worker.busy());
    EXPECT_EQ(worker.drawing(), asset);
    EXPECT_FALSE(worker.Start(*asset, *description, c.width, c.height)) << "one at a time";
    std::string error;
    std::unique_ptr<draw::Image> mine = draw::RenderPicture(*painter, *description, c.width, c.height, error);
    ASSERT_NE(mine, nullptr) << error;
    std::optional<host::PictureWorker::Drawn> drawn = worker.Take(true);
    ASSERT_TRUE(drawn.has_value());
    EXPECT_FALSE(worker.busy());
    ASSERT_NE(drawn->image, nullptr) << drawn->error;
    EXPECT_TRUE(SamePixels(*mine, *drawn->image));

    const std::size_t renders = cache.renders();
    cache.Keep(*drawn->asset, drawn->revision, drawn->width, drawn->height, std::move(drawn->image), drawn->error);
    EXPECT_EQ(cache.ToDraw(*asset, c.width, c.height), nullptr) << "kept";
    const draw::Image* shown = cache.Get(*painter, *asset, c.width, c.height, error);
    ASSERT_NE(shown, nullptr) << error;
    EXPECT_EQ(cache.renders(), renders + 1) << "kept, not drawn again";
    EXPECT_TRUE(SamePixels(*mine, *shown));
  }
  // A picture of a revision that changed while it was drawn is dropped.
  const engine::ImageAsset& page = *assets.Find("lesson/1");
  cache.Keep(page, page.revision + 1, 1000, 1240, host::CairoImage::Create(1000, 1240), "");
  EXPECT_NE(cache.ToDraw(page, 1000, 1240), nullptr);
}

}  // namespace
