#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/picture_checks.h"

namespace {

using art::Meld;
using K = art::MeldKind;
using picture_checks::Limits;

// The checkers themselves: they must reject what a typo in the data would produce.
TEST(PictureChecks, TileRowCheckerRejectsBrokenRows) {
  struct Case {
    art::TileRow row;
    bool ok;
    bool wholeHand = false;  // a row with a winning tile must be a whole hand
  };
  const std::vector<Case> cases = {
      // Whole hands, closed and with melds, seven pairs and thirteen orphans.
      {{"123567m22345p67s", {}, "8s", ""}, true, true},
      {{"19m19p19s1234566z", {}, "7z", ""}, true, true},
      {{"11223344556677p", {}, "", ""}, true, true},
      {{"2234556678s", {Meld{K::Chi, "234s", 0}}, "7s", ""}, true, true},
      {{"123456m34599p67s", {}, "5s", ""}, true},
      {{"1199m3355p77s116z", {}, "6z", ""}, true},
      {{"123m406p78s12345z", {}, "", ""}, true},
      {{"", {{K::ClosedKan, "9999m", 0}}, "", ""}, true},
      {{"12m", {{K::Chi, "789s", 2}, {K::AddedKan, "5055p", 1}}, "3m", ""}, true},  // part of a hand
      {{"123567m22345p67s", {}, "9s", ""}, false, true},                            // not a winning hand
      {{"123456m34599p68s", {}, "5s", ""}, false},                                  // fourteen tiles, not complete
      {{"123567m22345p6s", {}, "8s", ""}, false, true},                             // 13 tiles
      {{"123567m22345p67", {}, "8s", ""}, false},                                   // digits without a suit
      {{"123", {}, "", ""}, false},                                                 // digits without a suit
      {{"m123m", {}, "", ""}, false},                                               // suit without digits
      {{"12x", {}, "", ""}, false},                                                 // unknown letter
      {{"123x", {}, "", ""}, false},
      {{"123m8z", {}, "", ""}, false},  // no 8z
      {{"89z", {}, "", ""}, false},
      {{"123m0z", {}, "", ""}, false},  // no red honour
      {{"0z", {}, "", ""}, false},
      {{"11111m", {}, "", ""}, false},  // five copies
      {{"55550m", {}, "", ""}, false},  // five fives, red one included
      {{"5505m", {}, "5m", ""}, false},
      {{"123456789m123456p", {}, "", ""}, false},     // more than 14 concealed
      {{"123567m22345p67s", {}, "8s9s", ""}, false},  // winning tile is two tiles
      {{"1m", {}, "23m", ""}, false},
      {{"1m", {Meld{K::Chi, "135m", 0}}, "", ""}, false},
      {{"", {{K::Chi, "135m", 0}}, "", ""}, false},
      {{"", {{K::Chi, "123z", 0}}, "", ""}, false},
      {{"", {{K::Chi, "89s1p", 0}}, "", ""}, false},
      {{"1m", {Meld{K::Pon, "556m", 0}}, "", ""}, false},
      {{"", {{K::Pon, "112m", 0}}, "", ""}, false},
      {{"", {{K::OpenKan, "999m", 0}}, "", ""}, false},
      {{"", {{K::Pon, "111m", 3}}, "", ""}, false},  // called tile outside the meld
      {{"", {{K::Pon, "555m", 3}}, "", ""}, false},
      {{"9m", {{K::OpenKan, "9999m", 0}}, "", ""}, false},  // a fifth nine
  };
  for (const Case& c : cases) {
    const std::string error = picture_checks::TileRowError(c.row, c.wholeHand);
    EXPECT_EQ(error.empty(), c.ok) << "\"" << c.row.concealed << "\" + \"" << c.row.winning << "\": " << error;
  }
}

// Texts the card's width breaks, table shapes and the room on the card, as the renderer
// lays the blocks out; each case on the card of the pictures it stands for.
TEST(PictureChecks, LayoutCheckerFlagsOverlongTextAndOverfullPictures) {
  EXPECT_EQ(picture_checks::TextUnits("満貫"), 4);
  EXPECT_EQ(picture_checks::TextUnits("8,000点"), 7);
  EXPECT_EQ(picture_checks::TextUnits("\xE3\x81"), -1);
  // A paragraph line holds 21 full-width characters of 42 px on the 912 px inside a card.
  const std::string line21 = "あいうえおかきくけこさしすせそたちつてとな";
  const std::string line22 = line21 + "に";

  const Limits lesson{};
  const Limits& test = picture_checks::kSkillTestPictureLimits;
  constexpr int kLesson = art::kLessonHeight, kTest = art::kTestHeight;
  constexpr int kSome = -1;  // one problem or more
  auto headings = [](int n) { return std::vector<art::Block>(static_cast<std::size_t>(n), art::Heading{"高さ"}); };
  std::vector<art::Block> tileRows{art::Heading{"牌"}};
  for (int k = 0; k < 5; ++k) tileRows.push_back(art::TileRow{"123m", {}, "", ""});
  struct Case {
    std::vector<art::Block> blocks;
    Limits limits;
    int height;  // of the card
    int problems;
  };
  const std::vector<Case> cases = {
      {{art::Paragraph{line21 + "\n" + line21}}, lesson, kLesson, 0},
      {{art::Paragraph{line22}}, lesson, kLesson, 1},
      // ASCII is narrower: 38 letters fit where 22 full-width characters do not.
      {{art::Paragraph{std::string(38, 'a')}}, lesson, kLesson, 0},
      {{art::Paragraph{std::string(45, 'a')}}, lesson, kLesson, 1},
      {{art::Heading{"見出し"}, art::Callout{line21 + "\n" + line22, art::Callout::Tone::Info}}, test, kTest, 1},
      {{art::Heading{"この見出しは十六文字を超えてしまう長さ"}}, lesson, kLesson, 1},
      {{art::Heading{"二行の\n見出し"}}, test, kTest, 1},
      {{art::TileRow{"123m", {}, "", "キャプションが長すぎて一行に収まらずに折り返されることがある"}}, test, kTest, 1},
      {{art::Table{{{"a", "b", "c", "d", "e"}}}}, lesson, kLesson, 1},
      {{art::Table{{{"a", "b"}, {"c"}}}}, lesson, kLesson, 1},
      // Cells that each fit alone, but not side by side: the columns narrow and break them.
      {{art::Table{{{"九文字のセルの中身", "九文字のセルの中身", "九文字のセルの中身"}}}}, lesson, kLesson, kSome},
      {{art::Table{{{"九文字のセルの中身", "短い"}}}}, lesson, kLesson, 0},
      {{art::FuBreakdown{{{"暗刻の行の名前がとても長くて一行に収まらずに折り返す", "", 2}}, 22, 30, "注"}},
       lesson,
       kLesson,
       1},
      {headings(13), lesson, kLesson, 1},
      {headings(10), lesson, kLesson, 1},  // 10 headings and nine gaps of 30 px
      {headings(9), lesson, kLesson, 0},
      {tileRows, test, kTest, 1},  // a heading and five tile rows are taller than the card allows
      {{art::Paragraph{""}}, lesson, kLesson, 1},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    const std::vector<std::string> problems =
        picture_checks::LayoutProblems(art::Picture{"x", 1000, c.height, c.blocks}, c.limits);
    std::string all;
    for (const std::string& p : problems) all += "\n  " + p;
    if (c.problems == kSome) {
      EXPECT_FALSE(problems.empty()) << "case " << k;
    } else {
      EXPECT_EQ(problems.size(), static_cast<std::size_t>(c.problems)) << "case " << k << all;
    }
  }
}

// The breakdown's order, part by part: a summary line of zero-fu parts stands where its
// parts would, and a part of no known kind is reported rather than passed.
TEST(PictureChecks, FuOrderCheckerFollowsBaseWinSetsPairWait) {
  using Lines = std::vector<art::FuLine>;
  struct Case {
    Lines lines;
    bool ok;
  };
  const std::vector<Case> cases = {
      {{{"副底", "", 20},
        {"門前加符", "", 10},
        {"暗刻（幺九牌）", "777z", 8},
        {"役牌の雀頭", "55z", 2},
        {"嵌張待ち", "456p", 2}},
       true},
      {{{"副底", "", 20}, {"明刻（中張牌）", "777p", 2}, {"順子・雀頭・両面待ち", "", 0}}, true},
      {{{"副底", "", 20}, {"順子・雀頭", "", 0}, {"単騎待ち", "55s", 2}}, true},
      {{{"七対子", "", 25}}, true},
      {{{"副底", "", 20}, {"嵌張待ち", "567p", 2}, {"順子・雀頭", "", 0}}, false},
      {{{"副底", "", 20}, {"順子", "", 0}, {"役牌の雀頭", "55z", 2}, {"両面待ち", "", 0}}, true},
      {{{"副底", "", 20}, {"役牌の雀頭", "55z", 2}, {"順子・両面待ち", "", 0}}, false},
      {{{"門前加符", "", 10}, {"副底", "", 20}}, false},
      {{{"副底", "", 20}, {"ドラ", "", 0}}, false},
  };
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const std::string problem = picture_checks::FuOrderProblem(art::FuBreakdown{cases[k].lines, 0, 0, ""});
    EXPECT_EQ(problem.empty(), cases[k].ok) << "case " << k << ": " << problem;
  }
}

}  // namespace
