#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/lesson_content.h"
#include "scene/wiring.h"
#include "support/driver.h"

using Util::GameEnum;

namespace {

// A generous estimate of a one-line text's width in design units: CJK and full-width
// characters take one em, ASCII takes 0.62 em (wider than any digit or bracket of the
// app's font), and bold adds a little.
float EstimatedWidth(const std::string& text, float fontSize, bool bold) {
  float ems = 0.0f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ems += 0.62f;
    } else if ((byte & 0xC0) != 0x80) {
      ems += 1.0f;  // the lead byte of a multi-byte character
    }
  }
  return ems * fontSize * (bold ? 1.04f : 1.0f);
}

class LessonLayout : public ::testing::Test {
 protected:
  const engine::TextLabel& Label(const std::string& path) {
    engine::GameObject* object = d.app().scene().FindPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<engine::TextLabel>();
  }
  float Width(const std::string& path) { return d.Object(path)["screenRect"][2].get<float>(); }
  void ExpectFits(const std::string& path, const std::string& text) {
    const engine::TextLabel& label = Label(path);
    EXPECT_LE(EstimatedWidth(text, label.fontSize, label.bold), Width(path)) << path << ": " << text;
  }

  testing_support::Driver d;
};

}  // namespace

TEST_F(LessonLayout, EveryTitleAndCaptionFitsOnOneLine) {
  EXPECT_GE(Label("LESSON_CONTENT/titleText").fontSize, 44.0f);
  EXPECT_GE(Label("LESSON_TEST/titleText").fontSize, 44.0f);
  for (int v = 0; v < 70; ++v) {
    ExpectFits("LESSON_CONTENT/titleText",
               std::string(LessonContentScene::LessonTitle(static_cast<GameEnum::LessonContent>(v))));
  }
  const auto& tests = *d.app().wiring().lessons.testContentsManager;
  for (int v = 0; v < 41; ++v) {
    const auto& question = tests.GetTestContent(static_cast<GameEnum::TestContent>(v));
    ExpectFits("LESSON_TEST/titleText", question.GetTitle());
    for (int n = 1; n <= 4; ++n) {
      ExpectFits("LESSON_TEST/ANSWER" + std::to_string(n) + "/Text", question.GetAnswerText(n));
    }
  }
  ExpectFits("LESSON_CONTENT/FOLLOWING/Text", "実力テストに挑戦　＞＞");
  ExpectFits("LESSON_TEST/FOLLOWING/Text", "レッスン選択画面へ");
  for (const char* panel : {"LESSON_CONTENT", "LESSON_TEST"}) {
    for (const char* button : {"PREVIOUS", "BACK_SELECT_PARAGRAPH"}) {
      const std::string path = std::string(panel) + "/" + button + "/Text";
      ExpectFits(path, Label(path).text);
    }
  }
  for (int chapter = 1; chapter <= 5; ++chapter) {
    const std::string panel = "SELECT_CHAPTER" + std::to_string(chapter) + "_PARAGRAPH";
    ExpectFits(panel + "/Heading", Label(panel + "/Heading").text);
    ExpectFits("SELECT_LESSON_CHAPTER/SELECT_CHAPTER" + std::to_string(chapter) + "/Text",
               Label("SELECT_LESSON_CHAPTER/SELECT_CHAPTER" + std::to_string(chapter) + "/Text").text);
    for (int n = 1; n < 8; ++n) {
      const std::string path = panel + "/SELECT_PARAGRAPH" + std::to_string(n) + "/Text";
      if (d.app().scene().FindPath(path) != nullptr) ExpectFits(path, Label(path).text);
    }
  }
}
