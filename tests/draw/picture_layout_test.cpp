#include <gtest/gtest.h>

#include <cairo.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/picture_cache.h"
#include "draw/picture_layout.h"
#include "draw/renderer.h"
#include "draw/tiles.h"
#include "host/cairo_painter.h"
#include "host/export.h"
#include "scene/app.h"
#include "scene/assets.h"
#include "support/frame.h"

namespace {

// A bad tile is a content error: the picture is not drawn and the reason names both
// the picture and the notation, so the author finds it at once.
TEST(TileNotation, BadNotationIsAClearError) {
  struct Case {
    std::string notation;
    std::string mentions;
  };
  const std::vector<Case> cases = {
      {"123x", "unexpected character 'x'"},          {"8z", "honours are 1z to 7z, not 8z"},
      {"0z", "honours are 1z to 7z, not 0z"},        {"m123", "suit letter 'm' without digits"},
      {"123", "digits '123' without a suit letter"}, {"12m 3p", "unexpected character ' '"},
  };
  for (const Case& c : cases) {
    std::vector<draw::Tile> tiles;
    std::string error;
    EXPECT_FALSE(draw::ParseTiles(c.notation, tiles, error)) << c.notation;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.notation << ": " << error;
    EXPECT_NE(error.find(c.notation), std::string::npos) << error;

    const art::Picture picture{"quiz/7", 1000, 440, {art::TileRow{c.notation, {}, "", ""}}};
    std::string renderError;
    EXPECT_EQ(host::RenderPicture(picture, 1000, 440, renderError), nullptr) << c.notation;
    EXPECT_EQ(renderError.rfind("quiz/7: ", 0), 0u) << renderError;
  }
  std::vector<draw::Tile> tiles;
  std::string error;
  EXPECT_FALSE(draw::ParseTiles("12m３p", tiles, error));
  EXPECT_EQ(error, "bad tile notation \"12m３p\": unexpected character '３'");
  ASSERT_TRUE(draw::ParseTiles("0m19p1234567z", tiles, error)) << error;
  ASSERT_EQ(tiles.size(), 10u);
  EXPECT_TRUE(tiles[0].red());
  EXPECT_EQ(tiles[0].rank(), 5);
  EXPECT_EQ(tiles[2], (draw::Tile{'p', 9}));
  EXPECT_EQ(tiles[9], (draw::Tile{'z', 7}));
}

TEST(TileRowLayout, MeldsLieAsOnTheTable) {
  using art::Meld;
  using art::MeldKind;
  using draw::TilePose;
  const art::TileRow row{
      "11z",
      {Meld{MeldKind::Chi, "345m", 0}, Meld{MeldKind::AddedKan, "5505s", 1}, Meld{MeldKind::ClosedKan, "1111p", 0}},
      "1z",
      ""};
  draw::TileRowLayout layout;
  std::string error;
  ASSERT_TRUE(draw::LayoutTileRow(row, layout, error)) << error;
  std::vector<TilePose> poses;
  for (const auto& p : layout.tiles) poses.push_back(p.pose);
  const std::vector<TilePose> expected = {
      TilePose::Upright,  TilePose::Upright,                                           // 11z
      TilePose::Sideways, TilePose::Upright,  TilePose::Upright,                       // chi
      TilePose::Upright,  TilePose::Sideways, TilePose::Sideways, TilePose::Upright,   // added kan
      TilePose::FaceDown, TilePose::Upright,  TilePose::Upright,  TilePose::FaceDown,  // closed kan
      TilePose::Upright,                                                               // winning
  };
  EXPECT_EQ(poses, expected);
  // The added tile lies on the called one: same x, one tile width higher.
  const auto& called = layout.tiles[6];
  const auto& added = layout.tiles[7];
  EXPECT_DOUBLE_EQ(called.x, added.x);
  EXPECT_DOUBLE_EQ(called.y - added.y, 1.0);
  EXPECT_DOUBLE_EQ(layout.height, 2.0);  // two stacked sideways tiles are the tallest
  // Everything stands on one baseline.
  for (const auto& p : layout.tiles) {
    const double h = p.pose == TilePose::Sideways ? 1.0 : draw::kTileAspect;
    if (&p != &added) {
      EXPECT_DOUBLE_EQ(p.y + h, layout.height);
    }
  }
  // The winning tile stands apart from the last meld.
  const auto& last = layout.tiles[12];
  const auto& winning = layout.tiles[13];
  EXPECT_GT(winning.x - (last.x + 1.0), 0.3);
  EXPECT_DOUBLE_EQ(layout.width, winning.x + 1.0);

  struct Bad {
    Meld meld;
    std::string mentions;
  };
  const std::vector<Bad> bad = {
      {Meld{MeldKind::Pon, "77z", 0}, "has 2 tiles, needs 3"},
      {Meld{MeldKind::OpenKan, "777z", 0}, "has 3 tiles, needs 4"},
      {Meld{MeldKind::Chi, "345m", 3}, "called index 3 outside 0..2"},
      {Meld{MeldKind::AddedKan, "5555m", 3}, "called index 3 outside 0..2"},
      {Meld{MeldKind::Pon, "555q", 0}, "unexpected character 'q'"},
  };
  for (const Bad& b : bad) {
    EXPECT_FALSE(draw::LayoutTileRow(art::TileRow{"", {b.meld}, "", ""}, layout, error)) << b.meld.tiles;
    EXPECT_NE(error.find(b.mentions), std::string::npos) << error;
  }
  EXPECT_FALSE(draw::LayoutTileRow(art::TileRow{"123m", {}, "12m", ""}, layout, error));
  EXPECT_NE(error.find("exactly one tile"), std::string::npos) << error;
}

// Counts pixels close to a colour.
int CountColor(cairo_surface_t* s, int r, int g, int b, int tolerance = 6) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  int count = 0;
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
      const unsigned char* p = data + y * stride + x * 4;  // B, G, R, A on little-endian
      if (std::abs(p[2] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[0] - b) <= tolerance &&
          p[3] == 255) {
        ++count;
      }
    }
  }
  return count;
}

// The first pixel row, from the top, that holds a colour; -1 for none.
int FirstRowWith(cairo_surface_t* s, int r, int g, int b, int tolerance = 6) {
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < cairo_image_surface_get_height(s); ++y) {
    for (int x = 0; x < cairo_image_surface_get_width(s); ++x) {
      const unsigned char* p = data + y * stride + x * 4;
      if (std::abs(p[2] - r) <= tolerance && std::abs(p[1] - g) <= tolerance && std::abs(p[0] - b) <= tolerance) {
        return y;
      }
    }
  }
  return -1;
}

// The blocks hang from the top of the card: a page's heading stands where every other
// page's does, however much follows it, and the layout says where each block goes.
TEST(PictureLayout, BlocksHangFromTheTopOfTheCard) {
  const art::Picture shortCard{"lesson/1", 1000, 1240, {art::Heading{"見出し"}, art::Paragraph{"一行"}}};
  art::Picture fullCard{"lesson/2", 1000, 1240, {art::Heading{"見出し"}}};
  for (int i = 0; i < 6; ++i) fullCard.blocks.push_back(art::Paragraph{"二行の段落です。\n二行目です。"});

  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*scratch);
  draw::PictureLayout a, b;
  std::string error;
  ASSERT_TRUE(draw::LayOutPicture(*painter, shortCard, a, error)) << error;
  ASSERT_TRUE(draw::LayOutPicture(*painter, fullCard, b, error)) << error;
  EXPECT_TRUE(a.fullSize());
  EXPECT_TRUE(b.fullSize());
  ASSERT_EQ(b.blockTops.size(), 7u);
  EXPECT_EQ(a.blockTops[0], 0.0);
  EXPECT_EQ(a.blockTops[1], b.blockTops[1]);
  for (std::size_t i = 1; i < b.blockTops.size(); ++i) {
    EXPECT_DOUBLE_EQ(b.blockTops[i], b.blockTops[i - 1] + b.blockHeights[i - 1] + 30.0) << i;
  }
  EXPECT_NEAR(b.contentHeight, b.blockTops.back() + b.blockHeights.back(), 1e-9);
  EXPECT_LT(a.contentHeight, b.contentHeight);

  // Drawn, the heading's ink (its colour 29, 74, 58) starts on the same row of both.
  std::unique_ptr<host::CairoImage> one = host::RenderPicture(shortCard, 1000, 1240, error);
  std::unique_ptr<host::CairoImage> two = host::RenderPicture(fullCard, 1000, 1240, error);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  const int top = FirstRowWith(one->surface(), 29, 74, 58, 20);
  EXPECT_GT(top, 44);
  EXPECT_LT(top, 44 + 40);
  EXPECT_EQ(FirstRowWith(two->surface(), 29, 74, 58, 20), top);
}

// A picture whose blocks run a little past its card is shrunk to fit (its texts kept at
// the smallest size or above), not cut off: the last block, a warning callout, still
// shows in full. The layout says so; the art checks keep every real picture at full size.
TEST(PictureLayout, OverflowScalesDownInsteadOfClipping) {
  const art::Block paragraph = art::Paragraph{"符はアガリの形から計算します。副底の20符にメンツや待ちの符を足します。"};
  art::Picture picture{"lesson/0", 1000, 600, std::vector<art::Block>(3, paragraph)};
  picture.blocks.front() = art::Heading{"見出し"};
  picture.blocks.push_back(art::Callout{"最後の注意", art::Callout::Tone::Warning});
  std::string error;
  std::unique_ptr<host::CairoImage> surface = host::RenderPicture(picture, 1000, 600, error);
  ASSERT_NE(surface, nullptr) << error;
  // The callout's fill colour (0.992, 0.910, 0.902) is there, and so is its bar, whole.
  EXPECT_GT(CountColor(surface->surface(), 253, 232, 230), 1000);
  const int bar = CountColor(surface->surface(), 217, 83, 79, 3);
  EXPECT_GT(bar, 100);

  // Drawn at twice the size, the same picture shows the same layout, four times the area.
  std::unique_ptr<host::CairoImage> big = host::RenderPicture(picture, 2000, 1200, error);
  ASSERT_NE(big, nullptr) << error;
  const int bigBar = CountColor(big->surface(), 217, 83, 79, 3);
  EXPECT_NEAR(bigBar / 4.0, bar, bar * 0.2);

  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*scratch);
  draw::PictureLayout layout;
  ASSERT_TRUE(draw::LayOutPicture(*painter, picture, layout, error)) << error;
  EXPECT_FALSE(layout.fullSize());
  EXPECT_GT(layout.contentHeight, layout.available);
  EXPECT_LE(layout.blockTops.back() + layout.blockHeights.back(), layout.available + 1e-6);
  // Laid out at full width the long paragraphs break where their text has no break.
  EXPECT_FALSE(layout.wrapped.empty());
}

// A callout's badge belongs to the callout's block: it starts one block gap below the
// block above (here a table, whose lower rules it used to touch) and inside the block's
// measured top, so the measured layout is what is drawn.
TEST(PictureLayout, CalloutBadgeKeepsTheGapToTheBlockAbove) {
  const art::Picture picture{
      "lesson/9",
      1000,
      1240,
      {art::Table{{{"翻数", "基本点"}, {"４翻", "2,560"}}}, art::Callout{"注意の中身", art::Callout::Tone::Warning}}};
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*scratch);
  draw::PictureLayout layout;
  std::string error;
  ASSERT_TRUE(draw::LayOutPicture(*painter, picture, layout, error)) << error;
  ASSERT_EQ(layout.blockTops.size(), 2u);
  const double tableBottom = layout.padding + layout.blockTops[0] + layout.blockHeights[0];
  const double calloutTop = layout.padding + layout.blockTops[1];
  EXPECT_DOUBLE_EQ(calloutTop - tableBottom, 30.0);

  std::unique_ptr<host::CairoImage> image = host::RenderPicture(picture, 1000, 1240, error);
  ASSERT_NE(image, nullptr) << error;
  // The warning badge's fill (179, 41, 38) and the callout's pale fill (253, 232, 230).
  const int badge = FirstRowWith(image->surface(), 179, 41, 38, 4);
  const int panel = FirstRowWith(image->surface(), 253, 232, 230, 2);
  EXPECT_GE(badge, static_cast<int>(calloutTop) - 1);
  EXPECT_LT(badge, panel);  // it still stands on the panel's top edge
  EXPECT_LT(panel - badge, 40);
}

// A fu breakdown's note stands on the total's line when one line holds both, so it costs
// no height; a note too long for that, or of two lines, goes below the total.
TEST(PictureLayout, FuNoteSharesTheTotalsLineWhenItFits) {
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*scratch);
  auto height = [&](const std::string& note) {
    const art::FuBreakdown fu{{{"副底", "", 20}, {"門前加符", "", 10}, {"暗刻（幺九牌）", "999p", 8}}, 38, 40, note};
    draw::PictureLayout layout;
    std::string error;
    EXPECT_TRUE(draw::LayOutPicture(*painter, art::Picture{"fu/0", 1000, 600, {fu}}, layout, error)) << error;
    return layout.contentHeight;
  };
  const double bare = height("");
  EXPECT_DOUBLE_EQ(height("基本点が2,000を超えて満貫"), bare);
  EXPECT_GT(height("ロンで完成した刻子は明刻として数えるので符が下がる"), bare + 36.0);
  EXPECT_GT(height("短い\n二行"), bare + 2 * 36.0);
}

// A filling tile row takes the room left on its card: a hand that one line keeps small is
// broken in two between suits or before its melds, with larger tiles that still fit; a
// hand of one suit and no melds has no place to break and stays one line; a short row's
// tiles stop at their largest size.
TEST(PictureLayout, FillingTileRowTakesTheRoomLeft) {
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*scratch);
  const art::Paragraph situation{"東場・東家（親）・ロン\nドラ表示牌：９萬"};
  auto rowHeight = [&](art::TileRow row) {
    draw::PictureLayout layout;
    std::string error;
    EXPECT_TRUE(draw::LayOutPicture(*painter, art::Picture{"quiz/0", 1000, 478, {situation, row}}, layout, error))
        << error;
    EXPECT_TRUE(layout.fullSize());
    EXPECT_LE(layout.contentHeight, layout.available + 1e-6);
    return layout.blockHeights.back();
  };
  const std::vector<art::Meld> melds{{art::MeldKind::Chi, "345m", 0}, {art::MeldKind::Pon, "777p", 1}};
  const double open = rowHeight(art::TileRow{"88p23567s", melds, "4s", ""});
  const double openFilled = rowHeight(art::TileRow{"88p23567s", melds, "4s", "", true});
  EXPECT_GT(openFilled, 2.0 * open) << "two lines of larger tiles";

  // One line a tile wide: the tile as wide as 912 / 14.45 tile widths allows, in whole
  // steps of 4 px (60 px), and the shadow below it; at most 110 px wide (108 px in steps).
  const double flush = rowHeight(art::TileRow{"1112345678999m", {}, "9m", "", true});
  EXPECT_NEAR(flush, (draw::kTileAspect + 0.12) * 60.0, 1e-6);
  EXPECT_NEAR(rowHeight(art::TileRow{"123m", {}, "", "", true}), (draw::kTileAspect + 0.12) * 108.0, 1e-6);
}

}  // namespace

namespace {

// The cache keeps what was shown, within its byte budget: the picture shown longest ago
// goes first and is drawn again when it comes back.
TEST(PictureCache, KeepsRecentPicturesWithinItsBudget) {
  const scene::Assets assets;
  const engine::ImageAsset& a = *assets.Find("quiz/0");
  const engine::ImageAsset& b = *assets.Find("quiz/1");
  const engine::ImageAsset& c = *assets.Find("quiz/2");
  const std::size_t one = static_cast<std::size_t>(cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, 100)) * 44;
  draw::PictureCache cache(assets, 2 * one);
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*scratch);
  std::string error;
  ASSERT_NE(cache.Get(*painter, a, 100, 44, error), nullptr) << error;
  ASSERT_NE(cache.Get(*painter, b, 100, 44, error), nullptr) << error;
  ASSERT_NE(cache.Get(*painter, a, 100, 44, error), nullptr);  // a is now the more recent
  EXPECT_EQ(cache.renders(), 2u);
  ASSERT_NE(cache.Get(*painter, c, 100, 44, error), nullptr);  // over budget: b goes
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.bytes(), 2 * one);
  cache.Get(*painter, a, 100, 44, error);
  EXPECT_EQ(cache.renders(), 3u) << "a was kept";
  cache.Get(*painter, b, 100, 44, error);
  EXPECT_EQ(cache.renders(), 4u) << "b was drawn again";
  // Another size draws again and replaces the kept one.
  cache.Get(*painter, b, 200, 88, error);
  EXPECT_EQ(cache.renders(), 5u);
  EXPECT_EQ(cache.size(), 1u) << "a 200 × 88 picture alone fills the budget";
  EXPECT_TRUE(error.empty()) << error;
}

// The pages next to the one shown are drawn ahead when the host has time, and the
// budget never lets go of the page shown to make room for them.
TEST(PictureCache, DrawsTheNeighboursAheadAndKeepsThePageShown) {
  const scene::Assets assets;
  const engine::ImageAsset& page = *assets.Find("lesson/5");
  const std::size_t one = 100u * 124u * 4u;
  draw::PictureCache cache(assets, 2 * one);  // room for two pages only
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*scratch);
  std::string error;
  ASSERT_NE(cache.Get(*painter, page, 100, 124, error), nullptr) << error;
  EXPECT_FALSE(cache.prefetchPending()) << "nothing noted before the renderer asks";
  cache.WantNeighbours(page, 100, 124);
  ASSERT_TRUE(cache.prefetchPending());
  EXPECT_TRUE(cache.Prefetch(*painter));  // lesson/6, the next page, first
  EXPECT_TRUE(cache.Prefetch(*painter));  // then lesson/4: over budget, lesson/6 goes
  EXPECT_FALSE(cache.Prefetch(*painter));
  EXPECT_EQ(cache.renders(), 3u);
  EXPECT_EQ(cache.size(), 2u);
  ASSERT_NE(cache.Get(*painter, page, 100, 124, error), nullptr);
  EXPECT_EQ(cache.renders(), 3u) << "the page shown was kept";
  ASSERT_NE(cache.Get(*painter, *assets.Find("lesson/4"), 100, 124, error), nullptr);
  EXPECT_EQ(cache.renders(), 3u) << "the previous page was ready";

  // Neighbours already kept at that size are not noted again; the first and last pages
  // have one neighbour each.
  cache.WantNeighbours(*assets.Find("lesson/4"), 100, 124);
  EXPECT_TRUE(cache.Prefetch(*painter));  // lesson/3; lesson/5 is kept
  EXPECT_FALSE(cache.prefetchPending());
  cache.WantNeighbours(*assets.List("lesson").front(), 100, 124);
  EXPECT_TRUE(cache.Prefetch(*painter));
  EXPECT_FALSE(cache.Prefetch(*painter));

  // A page about to be shown goes before the neighbours noted, once; a kept one is not
  // noted at all.
  ASSERT_NE(cache.Get(*painter, *assets.Find("lesson/9"), 100, 124, error), nullptr);
  cache.WantNeighbours(*assets.Find("lesson/8"), 100, 124);  // lesson/7; lesson/9 is kept
  EXPECT_TRUE(cache.Want(*assets.Find("lesson/20"), 100, 124));
  EXPECT_TRUE(cache.Want(*assets.Find("lesson/30"), 100, 124, true));
  EXPECT_TRUE(cache.Want(*assets.Find("lesson/20"), 100, 124, true));
  EXPECT_FALSE(cache.Want(*assets.Find("lesson/9"), 100, 124, true)) << "kept already";
  const std::size_t before = cache.renders();
  EXPECT_TRUE(cache.Prefetch(*painter));
  ASSERT_NE(cache.Get(*painter, *assets.Find("lesson/20"), 100, 124, error), nullptr);
  EXPECT_EQ(cache.renders(), before + 1) << "the last page noted first was drawn first";
  int left = 0;
  while (cache.Prefetch(*painter)) ++left;
  EXPECT_EQ(left, 2) << "lesson/30 and lesson/7, lesson/20 not twice";

  // Room for a picture drawn elsewhere is made before it is drawn, never letting go of
  // the page shown.
  ASSERT_NE(cache.Get(*painter, page, 100, 124, error), nullptr);
  const std::size_t shown = cache.renders();
  cache.MakeRoom(*assets.Find("lesson/50"), 100, 124);
  EXPECT_LE(cache.bytes() + one, 2 * one);
  ASSERT_NE(cache.Get(*painter, page, 100, 124, error), nullptr);
  EXPECT_EQ(cache.renders(), shown) << "the page shown was kept";

  cache.Release();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
  EXPECT_TRUE(error.empty()) << error;
}

}  // namespace

namespace {

// The pages a host draws ahead as the lessons' first are the ones the lessons open with:
// opening the first chapter's first paragraph then draws no picture, at the window's
// scale too.
TEST(Renderer, TheFirstLessonPagesDrawnAheadAreTheOnesTheLessonsOpen) {
  scene::App app;
  app.Boot();
  engine::Scene& scene = app.scene();
  draw::Renderer renderer(app.assets());
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> host = host::CairoPainter::For(*scratch);
  host->Scale(0.5, 0.5);  // the default window, 540 × 960
  const std::vector<const engine::ImageAsset*> first = app.FirstLessonPictures();
  ASSERT_EQ(first.size(), 2u);
  for (const engine::ImageAsset* picture : first) {
    renderer.WantAhead(*host, scene, *scene.FindPath("LESSON_CONTENT/lessonImage"), *picture);
  }
  while (renderer.Prefetch(*host)) {
  }
  EXPECT_EQ(renderer.pictures().renders(), 2u);

  auto click = [&](const char* path) {
    auto* trigger = scene.FindPath(path)->GetComponent<engine::PointerTrigger>();
    ASSERT_TRUE(trigger->PointerDown()) << path;
    trigger->PointerUp(true);
    for (int i = 0; i < 90; ++i) scene.Frame(1.0 / 60.0);
  };
  click("TITLE/LESSON_MODE");
  click("SELECT_LESSON_CHAPTER/SELECT_CHAPTER1");
  click("SELECT_CHAPTER1_PARAGRAPH/SELECT_PARAGRAPH1");
  const engine::ImageAsset* shown =
      scene.FindPath("LESSON_CONTENT/lessonImage")->GetComponent<engine::Picture>()->asset;
  EXPECT_NE(std::find(first.begin(), first.end(), shown), first.end());
  test_support::Frame frame(540, 960, [&](draw::Painter& p) {
    p.Scale(0.5, 0.5);
    renderer.Draw(p, scene);
  });
  EXPECT_EQ(renderer.pictures().renders(), 2u) << "the page opened was ready";
}

// A tap on a paragraph sets the page's picture while the menu is still shown, so a host
// can draw it during the menu's fade, before the page's panel comes up.
TEST(Renderer, APageOpenedFromItsMenuIsKnownBeforeItsPanelShows) {
  scene::App app;
  app.Boot();
  engine::Scene& scene = app.scene();
  auto click = [&](const char* path, int frames) {
    auto* trigger = scene.FindPath(path)->GetComponent<engine::PointerTrigger>();
    ASSERT_TRUE(trigger->PointerDown()) << path;
    trigger->PointerUp(true);
    for (int i = 0; i < frames; ++i) scene.Frame(1.0 / 60.0);
  };
  click("TITLE/LESSON_MODE", 90);
  click("SELECT_LESSON_CHAPTER/SELECT_CHAPTER2", 90);
  const engine::GameObject* page = scene.FindPath("LESSON_CONTENT");
  const engine::Picture* picture = scene.FindPath("LESSON_CONTENT/lessonImage")->GetComponent<engine::Picture>();
  const engine::ImageAsset* before = picture->asset;
  click("SELECT_CHAPTER2_PARAGRAPH/SELECT_PARAGRAPH2", 1);
  const engine::ImageAsset* soon = picture->asset;
  ASSERT_NE(soon, nullptr);
  EXPECT_NE(soon, before);
  EXPECT_FALSE(page->activeSelf()) << "the page's panel is not up yet";
  for (int i = 0; i < 90; ++i) scene.Frame(1.0 / 60.0);
  EXPECT_TRUE(page->activeSelf());
  EXPECT_EQ(picture->asset, soon) << "the page shown is the one known at the tap";
}

}  // namespace

namespace {

// The bars of a chart stand on one base line, as tall as their values against the
// largest (a small one still shows, none for zero), each centred in its share of the width.
TEST(BarChart, BarsAreAsTallAsTheirValuesAgainstTheLargest) {
  const art::Picture picture{"stats/0", 1000, 400, {art::BarChart{{0, 3, 6, 0, 1}, {}, "", "", ""}}};
  std::string error;
  std::unique_ptr<host::CairoImage> image = host::RenderPicture(picture, 1000, 400, error);
  ASSERT_NE(image, nullptr) << error;
  cairo_surface_t* s = image->surface();
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  // The bars' green (draw's accent), counted down the middle column of each bar.
  auto barHeight = [&](int bar) {
    const int x = static_cast<int>(44 + 912.0 / 5 * (bar + 0.5));
    int n = 0;
    for (int y = 0; y < 400; ++y) {
      const unsigned char* p = data + y * stride + x * 4;
      n += std::abs(p[2] - 47) <= 6 && std::abs(p[1] - 138) <= 6 && std::abs(p[0] - 107) <= 6 ? 1 : 0;
    }
    return n;
  };
  const int tallest = barHeight(2);
  EXPECT_NEAR(tallest, 190, 2);
  EXPECT_NEAR(barHeight(1), tallest / 2, 2);
  EXPECT_NEAR(barHeight(4), tallest / 6, 2);
  EXPECT_EQ(barHeight(0), 0);
  EXPECT_EQ(barHeight(3), 0);
}

}  // namespace
