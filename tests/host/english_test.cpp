// In English no Japanese character is drawn: not in the text table's English, not on any
// screen of the golden tour, not in any picture. The tile faces are pictures of their
// own, not text, and the glossary keeps no other Japanese word.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app_core/cli.h"
#include "art/catalog.h"
#include "art/picture_checks.h"
#include "driver/headless.h"
#include "host/shipped.h"
#include "text/table.h"

namespace {

// The first Japanese character of `s` (kana, CJK ideographs, the CJK marks and spaces,
// the full-width forms) with what stands before it, or "" when it has none.
std::string FirstJapanese(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(length);
    const bool japanese = (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) ||
                          (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
    if (japanese) return "U+" + std::to_string(static_cast<unsigned>(c)) + " in: " + s;
  }
  return "";
}

TEST(EnglishTexts, NoTextOfTheTableIsJapanese) {
  ASSERT_FALSE(text::Keys("en").empty());
  for (std::string_view key : text::Keys("en")) {
    EXPECT_EQ(FirstJapanese(std::string(text::GetIn("en", key))), "") << key;
  }
  // The check sees what it is for.
  EXPECT_NE(FirstJapanese("3 han 40 fu　"), "");
  EXPECT_NE(FirstJapanese("Total ２ fu"), "");
  EXPECT_NE(FirstJapanese("(ron)（"), "");
  EXPECT_EQ(FirstJapanese("Mangan: 8,000/12,000 → ①  × − ―"), "");
}

// The screens and pictures as an English run draws them: only in a test run in English
// (TALLYMORA_TEST_LANGUAGE=en), which CMake registers as tests of their own.
TEST(EnglishRun, NoScreenOrPictureDrawsAJapaneseCharacter) {
  ASSERT_EQ(text::CurrentLanguage(), "en") << "run with TALLYMORA_TEST_LANGUAGE=en";
  std::vector<art::Picture> all = art::LessonPictures();
  for (auto family : {art::SkillTestPictures(), art::AboutPictures(), art::QuizPictures(), art::FuPictures()}) {
    for (art::Picture& p : family) all.push_back(std::move(p));
  }
  ASSERT_GT(all.size(), 100u);
  for (const art::Picture& picture : all) {
    for (const std::string& t : picture_checks::Texts(picture)) EXPECT_EQ(FirstJapanese(t), "") << picture.name;
    for (const art::Block& block : picture.blocks) {
      if (const auto* c = std::get_if<art::Callout>(&block)) {
        EXPECT_EQ(FirstJapanese(std::string(art::ToneWord(c->tone))), "") << picture.name;
      }
    }
  }

  // Every screen of the golden tour: every answer, the dumps' texts and the reading
  // layer's words included.
  std::ifstream script(std::string(TALLYMORA_TESTS_DIR) + "/host/golden/tour.txt");
  ASSERT_TRUE(script);
  const char* argv[] = {"tallymora", "--headless", "--seed", "20260101", "--now", "2026-01-01T09:00:00"};
  driver::HeadlessDriver driver(std::get<app_core::Options>(app_core::ParseOptions(6, argv).result),
                                scene::ShippedFiles{host::ShippedPrivacyPolicyUrl(), {}, {}});
  std::ostringstream out, err;
  driver::LineReader reader(driver::StreamSource(script));
  driver.Run(reader, out, err, "tour.txt");
  std::istringstream answers(out.str());
  int lines = 0;
  for (std::string line; std::getline(answers, line); ++lines) EXPECT_EQ(FirstJapanese(line), "");
  EXPECT_GT(lines, 100);
}

}  // namespace
