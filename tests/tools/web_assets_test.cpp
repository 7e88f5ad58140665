#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "about/about_app.h"
#include "art/catalog.h"
#include "framework/game_enum.h"
#include "lesson_tests/test_content.h"
#include "lessons/lesson_content.h"
#include "quiz/quiz_contents.h"
#include "scene/app.h"
#include "score_table/score_text.h"
#include "support/driver.h"
#include "tools/web_assets/characters.h"
#include "tools/web_assets/icons.h"

namespace {

using web_assets::CharacterSet;
using web_assets::DecodeUtf8;

TEST(WebAssetsUtf8, DecodesEveryLengthAndRefusesWhatIsNotUtf8) {
  EXPECT_EQ(DecodeUtf8("a\u00e9\u7ffb\U0001F004a"), (CharacterSet{U'a', U'\u00e9', U'\u7ffb', U'\U0001F004'}));
  EXPECT_TRUE(DecodeUtf8("").empty());
  struct Bad {
    const char* bytes;
    const char* reason;
  };
  for (const Bad& bad : {Bad{"ab\x80", "at byte 2: stray byte"}, Bad{"\xE7\xBF", "at byte 0: truncated sequence"},
                         Bad{"\xE7\x41\xBB", "truncated sequence"}, Bad{"\xC0\xAF", "overlong"},
                         Bad{"\xED\xA0\x80", "surrogate"}, Bad{"\xF4\x90\x80\x80", "beyond U+10FFFF"},
                         Bad{"\xFF", "stray byte"}}) {
    try {
      DecodeUtf8(bad.bytes);
      ADD_FAILURE() << "accepted " << bad.reason;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(bad.reason), std::string::npos) << e.what();
    }
  }
  for (char32_t c : {U'a', U'\u00e9', U'\u7ffb', U'\U0001F004'}) {
    EXPECT_EQ(DecodeUtf8(web_assets::EncodeUtf8(c)), CharacterSet{c});
  }
}

class WebAssetsSources : public testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::path(testing::TempDir()) /
            ("web_assets_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "deep" / "er");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root_ / name, std::ios::binary) << text;
  }
  std::filesystem::path root_;
};

TEST_F(WebAssetsSources, TakesTheNonAsciiOfCppFilesAtAnyDepthOnly) {
  Write("a.cpp", "auto s = \"翻 x\";");
  Write("deep/er/b.h", "// 符\n");
  Write("deep/notes.txt", "雀");   // not C++: its text is never shown
  Write("deep/c.cc", "点");        // not this project's extension
  EXPECT_EQ(web_assets::SourceCharacters(root_), (CharacterSet{U'翻', U'符'}));
  const CharacterSet sans = web_assets::SansCharacters(root_);
  for (char32_t c : {U' ', U'~', U'A', U'0', U'\u3000', U'０', U'９', U'翻', U'符'}) EXPECT_TRUE(sans.count(c)) << unsigned(c);
  for (char32_t c : {U'\n', U'\x7f', U'雀'}) EXPECT_FALSE(sans.count(c)) << unsigned(c);
}

TEST_F(WebAssetsSources, NamesTheFileThatIsNotUtf8AndAFolderThatIsMissing) {
  Write("deep/bad.cpp", "\"\xE7\xBF\"");
  try {
    web_assets::SourceCharacters(root_);
    ADD_FAILURE() << "accepted a file that is not UTF-8";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("bad.cpp"), std::string::npos) << e.what();
  }
  EXPECT_THROW(web_assets::SourceCharacters(root_ / "missing"), std::runtime_error);
}

// Every text the app can put on screen, read from the booted scene and its catalogues,
// must be in the font cut from the source: a new text can never miss a glyph.
std::string MissingCharacters(const std::string& text, const CharacterSet& font) {
  std::string missing;
  for (char32_t c : DecodeUtf8(text)) {
    if (c == U'\n' || c == U'\r') continue;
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
  for (const auto* label : scene.FindAllComponents<engine::TextLabel>()) {
    texts.push_back({label->gameObject()->Path(), label->text});
  }
  using E = Util::GameEnum;
  for (const auto* lessons : scene.FindAllComponents<LessonContentScene::LessonContentsManager>()) {
    for (int v = 0; v < static_cast<int>(E::LessonContent::NOTHING); ++v) {
      texts.push_back({"lesson title", lessons->GetLessonContent(static_cast<E::LessonContent>(v)).GetTitle()});
    }
  }
  for (const auto* tests : scene.FindAllComponents<LessonTest::TestContentsManager>()) {
    for (int v = 0; v < static_cast<int>(E::TestContent::NOTHING); ++v) {
      const auto& question = tests->GetTestContent(static_cast<E::TestContent>(v));
      texts.push_back({"test title", question.GetTitle()});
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
  for (auto family : {art::LessonPictures, art::TestPictures, art::AboutPictures, art::QuizPictures, art::FuPictures}) {
    for (const art::Picture& picture : family()) {
      auto add = [&](const std::string& text) { texts.push_back({picture.name, text}); };
      for (const art::Block& block : picture.blocks) {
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
              } else {
                for (const art::FuLine& line : b.lines) add(line.label);
                add(b.note);
              }
            },
            block);
      }
    }
  }
  EXPECT_GT(texts.size(), 1000u);  // the walk reached the catalogues, not only the labels
  for (const auto& [where, text] : texts) {
    EXPECT_EQ(MissingCharacters(text, font), "") << where << ": " << text;
  }
}

TEST(WebAssetsIcons, ManifestColoursAreTheTableGreenAndIconsHaveTheAskedSizes) {
  EXPECT_EQ(web_assets::HexColor({0.063, 0.235, 0.176, 1.0}), "#103c2d");
  EXPECT_EQ(web_assets::HexColor({1.2, -0.1, 0.5, 0.0}), "#ff0080");
  std::map<std::string, int> sizes;
  for (const auto& icon : web_assets::Icons()) sizes[icon.file] = icon.size;
  EXPECT_EQ(sizes, (std::map<std::string, int>{{"icon-192.png", 192}, {"icon-512.png", 512},
                                               {"icon-maskable-512.png", 512}, {"apple-touch-icon.png", 180},
                                               {"favicon-32.png", 32}}));
}

}  // namespace
