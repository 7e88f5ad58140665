// The kept text measures answer a measure only for the very text, font and scale it was
// made for: a hit under a neighbouring key would lay a text out with another's widths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/text_measures.h"

namespace {

const draw::Font kFont{40.0, false, draw::Typeface::Sans};
const draw::TextExtents kExtents{80.0, 1.0, -30.0, 79.0, 8.0};

TEST(TextMeasures, AMeasureIsFoundOnlyUnderItsOwnTextFontAndScale) {
  draw::TextMeasures measures(100);
  measures.Keep("符の計算", kFont, kExtents);
  const draw::TextExtents* same = measures.Find("符の計算", kFont, draw::MeasureScale{});
  ASSERT_NE(same, nullptr);
  EXPECT_DOUBLE_EQ(same->advance, 80.0);
  EXPECT_DOUBLE_EQ(same->inkTop, -30.0);

  struct Case {
    const char* what;
    std::string text;
    draw::Font font;
    draw::MeasureScale scale;
  };
  const std::vector<Case> others = {
      {"a longer text", "符の計算は", kFont, {}},
      {"a shorter text", "符の計", kFont, {}},
      {"the empty text", "", kFont, {}},
      {"another size", "符の計算", {40.5, false, draw::Typeface::Sans}, {}},
      {"bold", "符の計算", {40.0, true, draw::Typeface::Sans}, {}},
      {"the serif face", "符の計算", {40.0, false, draw::Typeface::Serif}, {}},
      {"scaled", "符の計算", kFont, {0.5, 0.0, 0.0, 0.5}},
      {"turned", "符の計算", kFont, {0.0, 1.0, -1.0, 0.0}},
  };
  for (const Case& c : others) EXPECT_EQ(measures.Find(c.text, c.font, c.scale), nullptr) << c.what;
}

TEST(TextMeasures, MetricsAreKeptByFontAndEverythingGoesAtTheLimitOrOnClear) {
  draw::TextMeasures measures(2);
  measures.KeepMetrics(kFont, draw::FontMetrics{46.0, 11.5});
  ASSERT_NE(measures.FindMetrics(kFont), nullptr);
  EXPECT_DOUBLE_EQ(measures.FindMetrics(kFont)->ascent, 46.0);
  EXPECT_EQ(measures.FindMetrics(draw::Font{40.0, true, draw::Typeface::Sans}), nullptr);

  measures.Keep("a", kFont, kExtents);
  measures.Keep("b", kFont, kExtents);
  measures.Keep("c", kFont, kExtents);  // the table was full: it starts again
  EXPECT_EQ(measures.Find("a", kFont), nullptr);
  EXPECT_NE(measures.Find("c", kFont), nullptr);

  measures.Clear();
  EXPECT_EQ(measures.Find("c", kFont), nullptr);
  EXPECT_EQ(measures.FindMetrics(kFont), nullptr);
}

}  // namespace
