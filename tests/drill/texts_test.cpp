// The drill's lines made of more than one entry of the text table read whole, each value
// where its entry names it: the table question, a mistake's line with what it concerns,
// the answers' lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drill/texts.h"
#include "drill_helpers.h"

namespace {

using drill::Mistake;

TEST(DrillTexts, TheTableQuestionAndALineWithItsDetailReadWhole) {
  struct Case {
    std::string got;
    const char* want;
  };
  const Case cases[] = {
      {drill::texts::TablePrompt(3, 40, false, false), "子　３翻40符　ロンは何点？"},
      {drill::texts::TablePrompt(4, 30, true, true), "親　４翻30符　ツモは何点？"},
      {drill::texts::TablePrompt(5, 30, true, false), "親　５翻　ロンは何点？"},  // a limit: no fu
      {drill::texts::TablePrompt(13, 30, false, true), "子　13翻　ツモは何点？"},
      {drill::texts::LineWithDetail("yaku_missed", "平和　１翻"), "役を見落としています（平和　１翻）"},
      {drill::texts::LineWithDetail("neighbour", ""), "数え方を見直しましょう"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

std::string DetailOf(const std::vector<Mistake>& mistakes, const std::string& id) {
  for (const Mistake& m : mistakes) {
    if (m.id == id) return m.detail;
  }
  return "(none)";
}

TEST(DrillTexts, ASetOrPairMistakeNamesItsTileItsKindAndItsFu) {
  const generator::Dealt triplet = drill_test::DealtOf("123m789m46p55s999s5p --seat S --riichi --tsumo");
  EXPECT_EQ(DetailOf(drill::FuMistakes(triplet.hand, triplet.score), "terminal_set_as_simple"), "9索の暗刻　８符");
  const generator::Dealt pair = drill_test::DealtOf("123m456p23478s55z6s --seat S --riichi");
  EXPECT_EQ(DetailOf(drill::FuMistakes(pair.hand, pair.score), "pair_fu_forgotten"), "白の雀頭　２符");
  const generator::Dealt called = drill_test::DealtOf("123m456p789p55z --pon 111s --seat S --houtei");
  EXPECT_EQ(DetailOf(drill::FuMistakes(called.hand, called.score), "open_set_as_concealed"), "1索の明刻　４符");

  // An item that names no block still says what it is and earns.
  mahjong::Score unplaced = triplet.score;
  for (mahjong::FuItem& item : unplaced.fuItems) item.block = -1;
  EXPECT_EQ(DetailOf(drill::FuMistakes(triplet.hand, unplaced), "terminal_set_as_simple"), "暗刻　８符");
}

TEST(DrillTexts, TheAnswersLines) {
  drill::Scheduler scheduler;
  drill::Session session(drill::Kind::Fu, 0, 5, scheduler);
  const drill::Question& q = session.Current();
  const std::string rightText = q.choices[static_cast<std::size_t>(q.correct)].text;
  EXPECT_EQ(session.AnswerTyped("12a").line, "数字で入力してください（ツモは 1300/2600 か 2600オール の形）");
  EXPECT_EQ(session.GiveUp().line, "正解は" + rightText + "です");
  EXPECT_EQ(session.Answer(0).line, "この手はもう答えました");
  session.Next();
  const drill::Question& next = session.Current();
  EXPECT_EQ(next.prompt, "この手は何符？");
  EXPECT_EQ(session.Answer(next.correct).line, "正解です");
}

}  // namespace
