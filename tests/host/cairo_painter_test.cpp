#include <gtest/gtest.h>

#include <memory>

#include "host/cairo_painter.h"

namespace {

// The painter measures a text the same whatever the transform, before and after the
// window lets go of its text caches on a resize.
TEST(CairoPainter, MeasuresAlikeAtEveryScaleAndAfterAReleaseOfItsCaches) {
  std::unique_ptr<host::CairoImage> image = host::CairoImage::Create(8, 8);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*image);
  const draw::Font font{42.0};
  const draw::TextExtents plain = painter->Measure("符の計算", font);
  const draw::FontMetrics metrics = painter->Metrics(font);
  EXPECT_GT(plain.advance, 4 * 40.0);
  EXPECT_GT(metrics.ascent, metrics.descent);
  painter->Save();
  painter->Scale(0.37, 0.37);
  EXPECT_DOUBLE_EQ(painter->Measure("符の計算", font).advance, plain.advance) << "unhinted metrics";
  painter->Restore();
  host::ReleaseTextCaches();
  EXPECT_DOUBLE_EQ(painter->Measure("符の計算", font).advance, plain.advance);
  EXPECT_DOUBLE_EQ(painter->Metrics(font).ascent, metrics.ascent);
}

}  // namespace
