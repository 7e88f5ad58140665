#include "scene/reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mahjong/tile.h"
#include "quiz/quiz_driver.h"

using scene::ReadingItem;
using testing_support::QuizDriver;

namespace {

using Role = ReadingItem::Role;

std::vector<ReadingItem> Read(testing_support::Driver& d) {
  return scene::ReadScreen(d.app().scene(), d.app().assets());
}

const ReadingItem* ItemAt(const std::vector<ReadingItem>& items, const std::string& pathEnd) {
  for (const ReadingItem& item : items) {
    if (item.path.size() >= pathEnd.size() &&
        item.path.compare(item.path.size() - pathEnd.size(), pathEnd.size(), pathEnd) == 0) {
      return &item;
    }
  }
  return nullptr;
}

TEST(TileWords, ReadsEverySuitRedFivesAndHonours) {
  const std::pair<const char*, const char*> cases[] = {
      {"123m", "一萬 二萬 三萬"},
      {"0p5p", "赤五筒 五筒"},
      {"789s", "七索 八索 九索"},
      {"1234567z", "東 南 西 北 白 發 中"},
      {"", ""},
  };
  for (const auto& [notation, words] : cases) EXPECT_EQ(scene::TileWords(notation), words) << notation;
  EXPECT_THROW(scene::TileWords("12x"), mahjong::ParseError);
}

TEST(PictureText, ReadsEachBlockKindInOrder) {
  art::Picture picture{"test/fixture", 1000, 600, {}};
  picture.blocks.push_back(art::Heading{"副底"});
  picture.blocks.push_back(art::Paragraph{"アガリの形に\n関係なく20符"});
  picture.blocks.push_back(art::TileRow{"234m", {{art::MeldKind::Pon, "555z", 1}}, "9p", "中のポン"});
  picture.blocks.push_back(art::Table{{{"翻", "点数"}, {"１翻", "1,000"}, {"２翻", "2,000"}}, true});
  picture.blocks.push_back(art::Callout{"七対子は25符", art::Callout::Tone::Warning});
  picture.blocks.push_back(art::FuBreakdown{{{"副底", "", 20}, {"明刻（么九牌）", "777z", 4}}, 24, 30, "切り上げ"});
  EXPECT_EQ(scene::PictureText(picture),
            "副底\n"
            "アガリの形に関係なく20符\n"
            "二萬 三萬 四萬　ポン 白 白 白　アガリ牌 九筒\n中のポン\n"
            "翻：１翻、点数：1,000\n翻：２翻、点数：2,000\n"
            "注意：七対子は25符\n"
            "副底 20符\n明刻（么九牌） 中 中 中 4符\n合計 24符 → 30符\n切り上げ");
}

TEST(PictureText, EveryPictureOfTheAppHasAnAlternative) {
  testing_support::Driver d;
  for (const engine::ImageAsset* asset : d.app().assets().All()) {
    const art::Picture* picture = d.app().assets().Description(*asset);
    ASSERT_NE(picture, nullptr) << asset->name;
    EXPECT_FALSE(scene::PictureText(*picture).empty()) << asset->name;
  }
}

TEST(ReadScreen, TitleInScreenOrderWithRowsLeftToRight) {
  testing_support::Driver d;
  std::vector<std::string> names;
  for (const ReadingItem& item : Read(d)) {
    names.push_back(item.name);
    EXPECT_TRUE(item.enabled) << item.name;
  }
  // The top row's CONTINUE is blank while nothing is kept.
  EXPECT_EQ(names, (std::vector<std::string>{"成績", "音：オン", "Tallymora", "麻雀の点数計算トレーナー", "レッスン",
                                             "点数計算クイズ", "点数早見表", "このアプリについて", "練習ドリル",
                                             "シェアする", "他のアプリ", "プライバシーポリシー"}));
  const auto items = Read(d);
  const ReadingItem* lesson = ItemAt(items, "/LESSON_MODE");
  ASSERT_NE(lesson, nullptr);
  EXPECT_EQ(lesson->role, Role::Button);
  EXPECT_EQ(lesson->path, "TITLE/SafeArea/LESSON_MODE");
  // The rectangle is where the driver's tap would hit it.
  const auto rect = d.Object("TITLE/LESSON_MODE")["screenRect"];
  EXPECT_EQ(nlohmann::json({lesson->rect.x, lesson->rect.y, lesson->rect.width, lesson->rect.height}), rect);
}

TEST(ReadScreen, ButtonsDuringASwitchAndBlankButtonsAreNotOffered) {
  testing_support::Driver d;
  ASSERT_TRUE(d.Click("TITLE/SCORE_VIEW_MODE"));
  // Fading out: the buttons are there but cannot act.
  const auto fading = Read(d);
  const ReadingItem* quiz = ItemAt(fading, "/QUIZ_MODE");
  ASSERT_NE(quiz, nullptr);
  EXPECT_FALSE(quiz->enabled);
  d.Wait(1.0);
  // At one han the han-down button is blanked: nothing to read, nothing to press.
  const auto items = Read(d);
  EXPECT_EQ(ItemAt(items, "/FAN_DOWN"), nullptr);
  ASSERT_NE(ItemAt(items, "/FAN_UP"), nullptr);
  EXPECT_EQ(ItemAt(items, "/fanText")->name, "１翻");
  EXPECT_EQ(ItemAt(items, "TITLE/SafeArea/LESSON_MODE"), nullptr) << "the hidden title is not read";
}

TEST(ReadScreen, QuizMarksAreAnnouncedAndTheRevealReplacesTheHint) {
  QuizDriver d;
  d.OpenMenu();
  d.Choose("FAN_FU");
  auto items = Read(d);
  ASSERT_NE(ItemAt(items, "/FuAnswerHint"), nullptr);
  EXPECT_EQ(ItemAt(items, "/quizImage")->role, Role::Picture);
  EXPECT_EQ(ItemAt(items, "/fuAnswerImage"), nullptr) << "not drawn before the fu is answered";
  EXPECT_EQ(scene::MarkAnnouncement(d.app().scene()), "");

  const std::string wrong = d.WrongButton();
  ASSERT_TRUE(d.Click("QUIZ_CONTENT/" + wrong));
  EXPECT_EQ(scene::MarkAnnouncement(d.app().scene()), "不正解");
  items = Read(d);
  const ReadingItem* marked = ItemAt(items, "/" + wrong);
  ASSERT_NE(marked, nullptr) << "the answer keeps its name while its caption steps aside";
  EXPECT_EQ(marked->name, d.Current().GetSelectAnswers(d.Progress())->at(static_cast<std::size_t>(wrong.back() - '1')));
  EXPECT_FALSE(marked->enabled);
  d.Wait(1.0);
  EXPECT_EQ(scene::MarkAnnouncement(d.app().scene()), "");

  ASSERT_TRUE(d.Click("QUIZ_CONTENT/" + d.RightButton()));
  EXPECT_EQ(scene::MarkAnnouncement(d.app().scene()), "正解");
  d.Wait(1.0);
  d.AnswerRight();  // the fu: the quiz is done and everything is revealed
  items = Read(d);
  EXPECT_EQ(ItemAt(items, "/FuAnswerHint"), nullptr) << "covered by the fu picture";
  ASSERT_NE(ItemAt(items, "/fuAnswerImage"), nullptr);
  EXPECT_NE(ItemAt(items, "/fuAnswerImage")->name.find("符"), std::string::npos);
  EXPECT_EQ(ItemAt(items, "/ANSWER1"), nullptr) << "blank answers are left out";
  EXPECT_EQ(ItemAt(items, "/SHOW_ANSWER"), nullptr);
  // Screen order: the hand, the han line, the fu picture, the score line, the buttons.
  std::vector<std::string> order;
  for (const ReadingItem& item : items) order.push_back(item.path.substr(item.path.rfind('/') + 1));
  EXPECT_EQ(order, (std::vector<std::string>{"quizImage", "fanAnswerText", "fuAnswerImage", "scoreAnswerText",
                                             "BACK_SELECT_QUIZ", "NEXT_QUIZ"}));
}

}  // namespace
