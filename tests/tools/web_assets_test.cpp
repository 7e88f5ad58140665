/*
 * Checks that the character sets and icons produced by web_assets match what the app really shows.
 * The first tests feed byte strings and small temporary source trees to the decoder and the
 * collectors. The coverage tests then gather text in two ways, by walking a booted scene with its
 * catalogues and by recording what the drawing code passes to a painter, and compare it with the
 * sans and serif sets through MissingCharacters, whose result names the absent characters. The
 * icon tests check the listed names and sizes and read pixels back from Cairo images.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <variant>

#include "about/about_app.h"
#include "art/catalog.h"
#include "draw/picture_layout.h"
#include "draw/renderer.h"
#include "draw/tiles.h"
#include "framework/game_enum.h"
#include "host/cairo_painter.h"
#include "lesson_tests/skill_test_content.h"
#include "lessons/lesson_content.h"
#include "quiz/quiz_contents.h"
#include "scene/app.h"
#include "score_table/score_text.h"
#include "support/driver.h"
#include "text/table.h"
#include "tools/web_assets/characters.h"
#include "tools/web_assets/icons.h"

namespace {

using web_assets::CharacterSet;
using web_assets::DecodeUtf8;

TEST(WebAssetsUtf8, DecodesEveryLengthAndRefusesWhatIsNotUtf8) {
  // The four characters take one, two, three and four bytes in UTF-8. The second 'a' leaves no
  // trace because the result is a set.
  EXPECT_EQ(DecodeUtf8("a\u00e9\u7ffb\U0001F004a"), (CharacterSet{U'a', U'\u00e9', U'\u7ffb', U'\U0001F004'}));
  EXPECT_TRUE(DecodeUtf8("").empty());
  struct Bad {
    const char* bytes;
    const char* reason;
  };
  // Each row breaks a different rule. E7 announces three bytes, so 41 in second place cuts the
  // sequence short; C0 AF would spell 2F, which fits in one byte; ED A0 80 would be U+D800; F4 90
  // 80 80 would be U+110000, one past the last code point.
  for (const Bad& bad :
       {Bad{"ab\x80", "at byte 2: stray byte"}, Bad{"\xE7\xBF", "at byte 0: truncated sequence"},
        Bad{"\xE7\x41\xBB", "truncated sequence"}, Bad{"\xC0\xAF", "overlong"}, Bad{"\xED\xA0\x80", "surrogate"},
        Bad{"\xF4\x90\x80\x80", "beyond U+10FFFF"}, Bad{"\xFF", "stray byte"}}) {
    try {
      DecodeUtf8(bad.bytes);
      // Reached only when nothing was thrown. It records the failure without leaving the loop, so
      // the remaining rows still run.
      ADD_FAILURE() << "accepted " << bad.reason;
    } catch (const std::invalid_argument& e) {
      // Searches for a part of the message, since only the first two rows also pin down the byte
      // offset.
      EXPECT_NE(std::string(e.what()).find(bad.reason), std::string::npos) << e.what();
    }
  }
  for (char32_t c : {U'a', U'\u00e9', U'\u7ffb', U'\U0001F004'}) {
    EXPECT_EQ(DecodeUtf8(web_assets::EncodeUtf8(c)), CharacterSet{c});
  }
}

class WebAssetsSources : public testing::Test {
 protected:
  // The folder carries the test's name, so tests of this fixture never share files. It is removed
  // first in case an interrupted run left some behind, which would add characters to the sets. The
  // subfolders must exist before Write, because an ofstream does not create folders and would fail
  // silently.
  void SetUp() override {
    root_ = std::filesystem::path(testing::TempDir()) /
            ("web_assets_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "deep" / "er");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  // Binary mode keeps the bytes exactly as given, which the invalid UTF-8 case relies on. The
  // stream is a temporary, so the file is flushed and closed before the next statement reads it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ / name, std::ios::binary) << text;
  }
  std::filesystem::path root_;
};

TEST_F(WebAssetsSources, TakesTheNonAsciiOfCppAndPageFilesAtAnyDepthOnly) {
  Write("a.cpp", "auto s = \"翻 x\";");
  Write("deep/er/b.h", "// 符\n");
  Write("deep/calc.html", "<h1>役</h1>");  // the pages beside the app, and their scripts
  Write("deep/er/calc.js", "'点'");
  Write("deep/notes.txt", "鰻");  // not a source: its text is never shown
  Write("deep/c.cc", "鰯");       // not this project's extension
  // An exact comparison: the ASCII around the characters, such as the h1 tags, must be left out,
  // and so must the text of the .txt and .cc files.
  EXPECT_EQ(web_assets::SourceCharacters(root_), (CharacterSet{U'翻', U'符', U'役', U'点'}));
  // The sans set is wider than the sources. '~', U+3000 and the full-width digits appear in none
  // of the files written above, so they have to be added by SansCharacters itself.
  const CharacterSet sans = web_assets::SansCharacters(root_);
  for (char32_t c : {U' ', U'~', U'A', U'0', U'\u3000', U'０', U'９', U'翻', U'符'})
    EXPECT_TRUE(sans.count(c)) << unsigned(c);
  // The newline does occur in b.h and still must not get in; U+007F is the first code after '~',
  // so it checks the upper end of the printable range.
  for (char32_t c : {U'\n', U'\x7f', U'鰻', U'鰯'}) EXPECT_FALSE(sans.count(c)) << unsigned(c);
  // The texts of the table are kept wherever the sources are.
  for (char32_t c : web_assets::DecodeUtf8(text::Get("fu.pair_dragon"))) EXPECT_TRUE(sans.count(c)) << unsigned(c);
}

TEST_F(WebAssetsSources, NamesTheFileThatIsNotUtf8AndAFolderThatIsMissing) {
  Write("deep/bad.cpp", "\"\xE7\xBF\"");
  try {
    // DecodeUtf8 reports bad bytes with std::invalid_argument, which is not a std::runtime_error.
    // The collector therefore has to rethrow under the other type, with the file name in the
    // message, for the handler below to catch it.
    web_assets::SourceCharacters(root_);
    ADD_FAILURE() << "accepted a file that is not UTF-8";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("bad.cpp"), std::string::npos) << e.what();
  }
  // A wrong root must be an error and not an empty set, which would look like sources without any
  // special characters.
  EXPECT_THROW(web_assets::SourceCharacters(root_ / "missing"), std::runtime_error);
}

// Every text the app can put on screen, read from the booted scene and its catalogues,
// must be in the font cut from the source: a new text can never miss a glyph.
std::string MissingCharacters(const std::string& text, const CharacterSet& font) {
  std::string missing;
  for (char32_t c : DecodeUtf8(text)) {
    // Line breaks have no glyph and the sans set leaves the newline out, so without this skip
    // every multi-line text would be reported.
    if (c == U'\n' || c == U'\r') continue;
    // DecodeUtf8 yields a set, so a character missing several times in one text is listed once.
    if (!font.count(c)) missing += web_assets::EncodeUtf8(c);
  }
  return missing;
}

TEST(WebAssetsCoverage, EveryScreenAndPictureTextIsInTheSansFont) {
  const CharacterSet font = web_assets::SansCharacters(TALLYMORA_SOURCE_DIR);
  std::vector<std::pair<std::string, std::string>> texts;  // where, what
  scene::App app;
  app.Boot();
  const engine::Scene& scene = app.scene();
  // Labels hold only the text they have right after Boot. What is put into them later comes from
  // the catalogues, which is why those are walked separately below.
  for (const auto* label : scene.FindAllComponents<engine::TextLabel>()) {
    texts.push_back({label->gameObject()->Path(), label->text});
  }
  using E = Util::GameEnum;
  for (const auto* lessons : scene.FindAllComponents<LessonContentScene::LessonContentsManager>()) {
    // NOTHING acts as the end marker here and in the similar loops below. This needs the
    // enumerators to run from 0 without gaps, with NOTHING behind the last real entry; one added
    // after it would not be visited.
    for (int v = 0; v < static_cast<int>(E::LessonContent::NOTHING); ++v) {
      texts.push_back({"lesson title", lessons->GetLessonContent(static_cast<E::LessonContent>(v)).GetTitle()});
    }
  }
  for (const auto* tests : scene.FindAllComponents<LessonTest::TestContentsManager>()) {
    for (int v = 0; v < static_cast<int>(E::TestContent::NOTHING); ++v) {
      const auto& question = tests->GetTestContent(static_cast<E::TestContent>(v));
      texts.push_back({"test title", question.GetTitle()});
      // Answers are numbered from 1, unlike the quizzes below, which are indexed from 0.
      for (int a = 1; a <= 4; ++a) texts.push_back({"test answer", question.GetAnswerText(a)});
    }
  }
  for (const auto* quizzes : scene.FindAllComponents<QuizContentScene::QuizContentsManager>()) {
    for (int q = 0; q < quizzes->GetQuizSum(); ++q) {
      const auto& quiz = quizzes->GetQuizContent(q);
      for (auto stage : {E::QuizProgress::FAN, E::QuizProgress::FU, E::QuizProgress::SCORE}) {
        for (const std::string& choice : *quiz.GetSelectAnswers(stage)) texts.push_back({"quiz choice", choice});
        texts.push_back({"quiz answer", quiz.GetCorrectAnswerText(stage)});
      }
    }
  }
  for (const auto* scores : scene.FindAllComponents<ScoreView::ScoreViewTextGetter>()) {
    // FAN13 and FU110 are real entries and not end markers, so both bounds are inclusive.
    for (int fan = 0; fan <= static_cast<int>(E::ScoreViewFan::FAN13); ++fan) {
      for (int fu = 0; fu <= static_cast<int>(E::ScoreViewFu::FU110); ++fu) {
        for (bool parent : {true, false}) {
          texts.push_back({"score", scores->GetScoreText(static_cast<E::ScoreViewFan>(fan),
                                                         static_cast<E::ScoreViewFu>(fu), parent)});
        }
      }
    }
  }
  // The han and fu captions are composed by the screen: step through them.
  testing_support::Driver driver;
  driver.Click("TITLE/SCORE_VIEW_MODE");
  driver.Wait(1.0);
  // Captions are read before the clicks, so the pair shown on entry is included. The clicks of the
  // thirteenth round change captions that are no longer read.
  for (int step = 0; step < 13; ++step) {
    texts.push_back({"han", driver.Text("SCORE_VIEW/fanText")});
    texts.push_back({"fu", driver.Text("SCORE_VIEW/fuText")});
    driver.Click("SCORE_VIEW/FAN_UP");
    driver.Click("SCORE_VIEW/FU_UP");
  }
  for (const auto* about : scene.FindAllComponents<AboutApp::AboutAppContentsManager>()) {
    for (int v = 0; v < static_cast<int>(E::AboutAppContent::NOTHING); ++v) {
      texts.push_back({"about title", about->GetAboutAppContent(static_cast<E::AboutAppContent>(v)).GetTitle()});
    }
  }
  for (auto family :
       {art::LessonPictures, art::SkillTestPictures, art::AboutPictures, art::QuizPictures, art::FuPictures}) {
    for (const art::Picture& picture : family()) {
      auto add = [&](const std::string& text) { texts.push_back({picture.name, text}); };
      for (const art::Block& block : picture.blocks) {
        // Only the branch that fits the block's type is compiled, so each may use members the
        // other types lack. The final else takes whatever remains and needs lines and note; a new
        // block type without them stops the build here instead of going unread.
        std::visit(
            [&](const auto& b) {
              using B = std::decay_t<decltype(b)>;
              if constexpr (std::is_same_v<B, art::Heading> || std::is_same_v<B, art::Paragraph> ||
                            std::is_same_v<B, art::Callout>) {
                add(b.text);
              } else if constexpr (std::is_same_v<B, art::TileRow>) {
                add(b.caption);
              } else if constexpr (std::is_same_v<B, art::Table>) {
                for (const auto& row : b.rows) {
                  for (const std::string& cell : row) add(cell);
                }
              } else if constexpr (std::is_same_v<B, art::BarChart>) {
                for (const std::string& label : b.labels) add(label);
                add(b.caption);
                add(b.scale);
              } else {
                for (const art::FuLine& line : b.lines) add(line.label);
                add(b.note);
              }
            },
            block);
      }
    }
  }
  // Guards against a walk that finds nothing, in which case the loop below would pass without
  // checking anything.
  EXPECT_GT(texts.size(), 1000u);  // the walk reached the catalogues, not only the labels
  for (const auto& [where, text] : texts) {
    EXPECT_EQ(MissingCharacters(text, font), "") << where << ": " << text;
  }
}

TEST(WebAssetsIcons, ManifestColoursAreTheTableGreenAndIconsHaveTheAskedSizes) {
  // Channels are scaled by 255 and rounded: 0.235 gives 59.9 and so 60, hex 3c, and 0.176 gives
  // 44.9 and so 45, hex 2d. Truncating would yield 3b and 2c.
  EXPECT_EQ(web_assets::HexColor({0.063, 0.235, 0.176, 1.0}), "#103c2d");
  // Values outside 0 to 1 are clamped, 0.5 becomes 127.5 and rounds up to 80 in hex, and the alpha
  // of 0 has no effect on the result.
  EXPECT_EQ(web_assets::HexColor({1.2, -0.1, 0.5, 0.0}), "#ff0080");
  std::map<std::string, int> sizes;
  for (const auto& icon : web_assets::Icons()) sizes[icon.file] = icon.size;
  EXPECT_EQ(sizes, (std::map<std::string, int>{{"icon-192.png", 192},
                                               {"icon-512.png", 512},
                                               {"icon-maskable-512.png", 512},
                                               {"apple-touch-icon.png", 180},
                                               {"favicon-32.png", 32}}));
}

}  // namespace

namespace {

// The icons as drawn: what lies outside the maskable icon's safe circle is only the table
// green (a platform mask may cut it away), and the rounded icon's corners are clear.
struct Pixel {
  int r, g, b, a;
};

// The flush has to come first, since Cairo may still hold drawing that has not reached the pixel
// memory. Rows are stride bytes apart, which can be more than four times the width. Reading a
// whole 32-bit word makes the shifts independent of byte order: 0xFF103C2D gives r 16, g 60, b 45,
// a 255. The coordinates are not checked, so callers must stay inside the image.
Pixel PixelAt(const host::CairoImage& image, int x, int y) {
  cairo_surface_flush(image.surface());
  const unsigned char* data = cairo_image_surface_get_data(image.surface());
  const int stride = cairo_image_surface_get_stride(image.surface());
  std::uint32_t v;
  std::memcpy(&v, data + y * stride + x * 4, 4);
  return {int(v >> 16 & 0xFF), int(v >> 8 & 0xFF), int(v & 0xFF), int(v >> 24)};
}

// The painter refers to the image, and returning the unique_ptr hands over ownership without
// moving the image itself, so that reference holds until the painter is destroyed on exit.
std::unique_ptr<host::CairoImage> DrawIcon(int size, draw::AppIconShape shape) {
  auto image = host::CairoImage::Create(size, size);
  auto painter = host::CairoPainter::For(*image);
  draw::DrawAppIcon(*painter, size, shape);
  return image;
}

TEST(WebAssetsIcons, TheMaskableTileStaysInTheSafeCircleAndTheRoundedCornersAreClear) {
  const int size = 512;
  const auto maskable = DrawIcon(size, draw::AppIconShape::Maskable);
  int outside = 0, tileInside = 0;
  // Every second pixel in both directions is enough: 256 by 256 samples instead of 512 by 512.
  for (int y = 0; y < size; y += 2) {
    for (int x = 0; x < size; x += 2) {
      const Pixel p = PixelAt(*maskable, x, y);
      // Distances are measured from the pixel's centre, so column 0 lies at -255.5 and column 511
      // at +255.5, symmetric about the middle.
      const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
      const bool ivory = p.r > 150 && p.g > 150;  // the tile's face; the green is dark
      // The safe circle of a maskable icon has a radius of 40% of its size, here 204.8 pixels.
      if (std::sqrt(dx * dx + dy * dy) > 0.4 * size) {
        ++outside;
        EXPECT_EQ(p.a, 255) << x << "," << y;
        EXPECT_FALSE(ivory) << "tile outside the safe circle at " << x << "," << y;
        EXPECT_LT(p.r + p.g + p.b, 3 * 90) << x << "," << y;
      } else if (ivory) {
        ++tileInside;
      }
    }
  }
  EXPECT_GT(outside, 0);
  // Asks for more than a tenth of the samples, that is over 6553 of 65536. Without it an icon of
  // plain green would satisfy every check in the loop.
  EXPECT_GT(tileInside, (size / 2) * (size / 2) / 10);  // the tile is there, and large
  const auto rounded = DrawIcon(size, draw::AppIconShape::Rounded);
  EXPECT_EQ(PixelAt(*rounded, 2, 2).a, 0);
  EXPECT_EQ(PixelAt(*rounded, size - 3, size - 3).a, 0);
  // The middle of the top edge must be opaque, so that the clear corners come from the rounding
  // and not from an empty image.
  EXPECT_EQ(PixelAt(*rounded, size / 2, 4).a, 255);
  const auto square = DrawIcon(180, draw::AppIconShape::Square);
  EXPECT_EQ(PixelAt(*square, 0, 0).a, 255);  // a home-screen icon has no transparency
  EXPECT_EQ(PixelAt(*square, 179, 179).a, 255);
}

}  // namespace

namespace {

// A painter that draws through the Cairo painter and notes every text it is asked to
// draw, by typeface, in images too: what the fonts are cut to must hold all of it.
class RecordingPainter : public draw::Painter {
 public:
  using Texts = std::map<draw::Typeface, std::set<std::string>>;
  // Both arguments are kept as references and must outlive the painter. The caller owns the map,
  // and painters made by PainterFor write to the same one.
  RecordingPainter(draw::Painter& inner, Texts& texts) : inner_(inner), texts_(texts) {}

  void Save() override { inner_.Save(); }
  void Restore() override { inner_.Restore(); }
  void Translate(double x, double y) override { inner_.Translate(x, y); }
  void Scale(double sx, double sy) override { inner_.Scale(sx, sy); }
  void Rotate(double r) override { inner_.Rotate(r); }
  void UserToDeviceDistance(double& dx, double& dy) const override { inner_.UserToDeviceDistance(dx, dy); }
  void BeginPath() override { inner_.BeginPath(); }
  void MoveTo(double x, double y) override { inner_.MoveTo(x, y); }
  void LineTo(double x, double y) override { inner_.LineTo(x, y); }
  void Arc(double cx, double cy, double r, double a0, double a1) override { inner_.Arc(cx, cy, r, a0, a1); }
  void NewSubPath() override { inner_.NewSubPath(); }
  void ClosePath() override { inner_.ClosePath(); }
  void Rect(double x, double y, double w, double h) override { inner_.Rect(x, y, w, h); }
  void SetColor(const draw::Color& c) override { inner_.SetColor(c); }
  void SetLinearGradient(double x0, double y0, double x1, double y1,
                         const std::vector<draw::GradientStop>& stops) override {
    inner_.SetLinearGradient(x0, y0, x1, y1, stops);
  }
  void SetLineWidth(double w) override { inner_.SetLineWidth(w); }
  void SetLineCap(draw::LineCap cap) override { inner_.SetLineCap(cap); }
  void SetDash(const std::vector<double>& d, double offset) override { inner_.SetDash(d, offset); }
  void Fill() override { inner_.Fill(); }
  void Stroke() override { inner_.Stroke(); }
  void Clip() override { inner_.Clip(); }
  void Paint() override { inner_.Paint(); }
  void Clear() override { inner_.Clear(); }
  void BeginGroup() override { inner_.BeginGroup(); }
  void EndGroup(double alpha) override { inner_.EndGroup(alpha); }
  // The image comes from the inner painter, so the inner PainterFor and DrawImage later receive an
  // image of their own making.
  std::unique_ptr<draw::Image> NewImage(int w, int h) override { return inner_.NewImage(w, h); }
  // Wraps the painter for an offscreen image as well; handing out the inner one directly would let
  // text drawn into images go unrecorded. A null from the inner painter is passed on as null.
  std::unique_ptr<draw::Painter> PainterFor(draw::Image& image) override {
    struct Owning : RecordingPainter {
      // The base is initialised before the member, so *p is read while p still owns the painter.
      // The move then transfers only the pointer, and the base's reference stays valid.
      Owning(std::unique_ptr<draw::Painter> p, Texts& t) : RecordingPainter(*p, t), owned(std::move(p)) {}
      std::unique_ptr<draw::Painter> owned;
    };
    auto inner = inner_.PainterFor(image);
    if (!inner) return nullptr;
    return std::make_unique<Owning>(std::move(inner), texts_);
  }
  void DrawImage(const draw::Image& i, double x, double y, double w, double h, double a) override {
    inner_.DrawImage(i, x, y, w, h, a);
  }
  void DrawImageTinted(const draw::Image& i, double x, double y, double w, double h, const draw::Color& t) override {
    inner_.DrawImageTinted(i, x, y, w, h, t);
  }
  draw::FontMetrics Metrics(const draw::Font& f) override { return inner_.Metrics(f); }
  // Measuring is not recorded, because text that is only measured needs no glyph on screen.
  draw::TextExtents Measure(std::string_view s, const draw::Font& f) override { return inner_.Measure(s, f); }
  void FillText(std::string_view s, const draw::Font& f, double x, double baseline) override {
    // The view is copied into a string because it may not outlive the call. Repeated draws of the
    // same text count once.
    texts_[f.face].insert(std::string(s));
    inner_.FillText(s, f, x, baseline);
  }

 private:
  draw::Painter& inner_;
  Texts& texts_;
};

std::string MissingFrom(const std::set<std::string>& texts, const CharacterSet& font) {
  std::string missing;
  for (const std::string& text : texts) missing += MissingCharacters(text, font);
  return missing;
}

TEST(WebAssetsCoverage, WhatTheDrawingCodeDrawsIsInTheFontsOfItsTypeface) {
  const CharacterSet sans = web_assets::SansCharacters(TALLYMORA_SOURCE_DIR);
  const CharacterSet serif = web_assets::SerifCharacters();
  auto target = host::CairoImage::Create(1080, 1920);
  auto cairo = host::CairoPainter::For(*target);
  RecordingPainter::Texts texts;
  RecordingPainter painter(*cairo, texts);

  // Every tile in every pose: the serif list is exactly what the tiles draw.
  for (const auto& [suit, numbers] : {std::pair{'m', 9}, {'p', 9}, {'s', 9}, {'z', 7}}) {
    // Suit z has no 0 and starts at 1, while the others run from 0 to 9. That makes 37 tiles, each
    // drawn in three poses.
    for (int n = suit == 'z' ? 1 : 0; n <= numbers; ++n) {
      for (auto pose : {draw::TilePose::Upright, draw::TilePose::Sideways, draw::TilePose::FaceDown}) {
        draw::DrawTile(painter, 10, 10, 80, draw::Tile{suit, n}, pose);
      }
    }
  }
  // These checks must come before anything else is drawn: the map is shared, and the pictures and
  // screens below add their own texts to it.
  CharacterSet drawnSerif;
  for (const std::string& text : texts[draw::Typeface::Serif]) {
    for (char32_t c : DecodeUtf8(text)) drawnSerif.insert(c);
  }
  // Equality works both ways: a character the tiles draw but the list lacks fails, and so does a
  // listed one that no tile draws.
  EXPECT_EQ(drawnSerif, serif);
  EXPECT_TRUE(texts[draw::Typeface::Sans].empty());

  // Every picture.
  std::string error;
  // The earlier coverage test reads the texts stored in the blocks; this one catches what reaches
  // the painter once the layout has run.
  for (auto family :
       {art::LessonPictures, art::SkillTestPictures, art::AboutPictures, art::QuizPictures, art::FuPictures}) {
    for (const art::Picture& picture : family()) {
      EXPECT_TRUE(draw::DrawPicture(painter, picture, error)) << error;
    }
  }
  // Screens as the renderer draws them, with the banner and a notice over them.
  testing_support::Driver driver;
  draw::Renderer renderer(driver.app().assets());
  // A frame is drawn after every step, so the states right after a click are recorded as well as
  // those after the waits. The order matters, since each click needs the screen the steps before
  // it have opened.
  for (const char* line : {"wait 1", "click TITLE/SHARE", "wait 0.1", "click TITLE/QUIZ_MODE", "wait 1",
                           "click SELECT_QUIZ_TYPE/FAN_FU_SCORE", "wait 1", "click QUIZ_CONTENT/SHOW_ANSWER"}) {
    driver.Run(line);
    renderer.Draw(painter, driver.app().scene());
  }
  // Counts different strings, not draw calls, and shows that the pictures and screens really
  // passed through the recorder before the two checks below rely on it.
  EXPECT_GT(texts[draw::Typeface::Sans].size(), 500u);
  EXPECT_EQ(MissingFrom(texts[draw::Typeface::Sans], sans), "");
  EXPECT_EQ(MissingFrom(texts[draw::Typeface::Serif], serif), "");
}

}  // namespace
