#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scene/app.h"
#include "scene/house_ads.h"
#include "scene/reading.h"
#include "support/driver.h"

namespace {

using testing_support::Driver;
using Lesson = Util::GameEnum::LessonContent;

// The words of each tip that its lesson page must say too: a tip that points at the
// wrong page, or a page that stops teaching it, fails here.
struct Taught {
  std::string_view tip;
  std::vector<std::string> words;
};

const std::vector<Taught> kTaught = {
    {"５翻以上の手は、符を数えずに点数が決まる", {"５翻", "符"}},
    {"４翻40符・３翻70符以上の手は満貫", {"４翻40符", "３翻70符", "満貫"}},
    {"６翻と７翻の手は跳満", {"６翻", "７翻", "跳満"}},
    {"役とドラで13翻以上なら数え役満", {"13翻", "数え役満"}},
    {"満貫は子8,000点・親12,000点", {"8,000", "12,000"}},
    {"跳満は満貫の1.5倍、子のロンで12,000点", {"1.5倍", "12,000"}},
    {"ロンの得点は、放銃した人が全額払う", {"ロン", "全額"}},
    {"符計算は副底の20符から始める", {"副底", "20符"}},
    {"門前でロンすると10符が加わる", {"門前", "10符"}},
    {"平和のツモにはツモ符をつけない", {"平和", "ツモ符"}},
    {"嵌張待ちと辺張待ちには２符がつく", {"嵌張", "辺張", "２符"}},
    {"単騎待ちには２符がつく", {"単騎", "２符"}},
    {"幺九牌の暗刻は８符、中張牌なら４符", {"幺九牌", "暗刻", "８符", "４符"}},
    {"明槓は明刻の、暗槓は暗刻の４倍の符", {"明槓", "暗槓", "４倍"}},
    {"役牌の雀頭には２符がつく", {"役牌", "雀頭", "２符"}},
    {"符の合計は10符単位に切り上げる", {"10符単位", "切り上げ"}},
    {"七対子は25符で固定", {"七対子", "25符"}},
    {"喰い平和形のロンは30符になる", {"喰い平和", "30符"}},
    {"基本点＝符×２の（翻数＋２）乗", {"基本点", "（翻数＋２）乗"}},
    {"子のロンの得点は基本点の４倍", {"子のロン", "基本点", "４"}},
    {"親のロンの得点は基本点の６倍", {"親のロン", "基本点", "６"}},
    {"３翻30符の子のロンは3,900点", {"3,900", "30符"}},
};

TEST(HouseAds, EveryTipIsSaidOnTheLessonPageItOpens) {
  scene::App app;
  const auto& pictures = app.assets().List("lesson");
  ASSERT_EQ(scene::Tips().size(), kTaught.size());
  std::set<std::string_view> texts;
  for (std::size_t i = 0; i < kTaught.size(); ++i) {
    const scene::Tip& tip = scene::Tips()[i];
    SCOPED_TRACE(std::string(tip.text));
    EXPECT_EQ(tip.text, kTaught[i].tip);
    EXPECT_TRUE(texts.insert(tip.text).second) << "each tip once";
    const auto page = static_cast<std::size_t>(tip.page);
    ASSERT_LT(page, pictures.size()) << "a chapter page with a picture of its own";
    const art::Picture* picture = app.assets().Description(*pictures[page]);
    ASSERT_NE(picture, nullptr);
    const std::string said = std::string(scene::TipPageTitle(tip)) + "\n" + scene::PictureText(*picture);
    for (const std::string& word : kTaught[i].words) EXPECT_NE(said.find(word), std::string::npos) << word;
  }
}

TEST(HouseAds, TheBannerTipChangesWithTheScreenAndTheCardsWalkThroughAllTips) {
  Driver d;
  d.Wait(1.0);
  scene::HouseAds& house = d.app().houseAds();
  const std::string_view title = house.BannerTip().text;
  EXPECT_TRUE(d.Click("TITLE/QUIZ_MODE"));
  d.Wait(1.0);
  EXPECT_NE(house.BannerTip().text, title);
  EXPECT_TRUE(d.Click("SELECT_QUIZ_TYPE/BACK_TITLE"));
  d.Wait(1.0);
  EXPECT_EQ(house.BannerTip().text, title) << "the same screen in the same state, the same tip";

  std::set<std::string_view> cards;
  for (int shows = 1; shows <= static_cast<int>(scene::Tips().size()); ++shows) {
    cards.insert(scene::HouseAds::CardTip(shows).text);
  }
  EXPECT_EQ(cards.size(), scene::Tips().size());
}

// Opening a tip's page is opening it from its chapter's menu: the page is shown, and the
// viewer's back button leads to that chapter's paragraph menu. While the screen shown
// cannot be left, nothing happens.
TEST(HouseAds, OpeningATipShowsItsPageAsThePageMenuWould) {
  struct Case {
    const char* name;
    std::vector<std::string> clicks;
  };
  const std::vector<Case> cases = {
      {"from the title", {}},
      {"from the score table", {"TITLE/SCORE_VIEW_MODE"}},
      {"from another lesson page",
       {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER1", "SELECT_CHAPTER1_PARAGRAPH/START_LESSON"}},
  };
  const scene::Tip& tip = scene::Tips()[7];  // 副底: chapter 4
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d;
    d.Wait(1.0);
    for (const std::string& click : c.clicks) {
      EXPECT_TRUE(d.Click(click));
      d.Wait(1.0);
    }
    EXPECT_TRUE(d.app().houseAds().Open(tip));
    d.Wait(1.0);
    EXPECT_EQ(d.Active(), "LESSON_CONTENT");
    EXPECT_EQ(d.State()["lesson"], Util::ToName(tip.page));
    EXPECT_EQ(d.State()["chapter"], "CHAPTER4");
    EXPECT_EQ(d.Text("LESSON_CONTENT/titleText"), scene::TipPageTitle(tip));
    EXPECT_TRUE(d.Click("LESSON_CONTENT/BACK_SELECT_PARAGRAPH"));
    d.Wait(1.0);
    EXPECT_EQ(d.Active(), "SELECT_CHAPTER4_PARAGRAPH");
  }

  Driver d;
  d.Wait(1.0);
  EXPECT_TRUE(d.Click("TITLE/SCORE_VIEW_MODE"));
  d.Wait(0.1);  // mid-fade
  const auto before = d.State();
  EXPECT_FALSE(d.app().houseAds().Open(tip));
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "SCORE_VIEW");
  EXPECT_EQ(d.State()["lesson"], before["lesson"]);
}

}  // namespace
