/*
 * Checks the texts of the score table, first against exact strings and then against rules that
 * hold across its cells. The fixture starts a scene with one getter, and a helper reads a cell by
 * han, fu and seat. The later sweeps cut each text into lines and turn the written amounts back
 * into numbers, to compare the payments, their split and the nickname with each other. The last
 * test calls the composing functions directly with values outside the table.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "score_table/score_text.h"

using Util::GameEnum;
using Fan = GameEnum::ScoreViewFan;
using Fu = GameEnum::ScoreViewFu;

namespace {

// The table as the screen gets it: one getter in a scene, started.
class ScoreTextTable : public ::testing::Test {
 protected:
  // The getter is added before Start so that it is started along with the scene. The scene member
  // must outlive the raw pointer, and both last for one test.
  void SetUp() override {
    getter = &scene.AddRoot("ScoreView").AddComponent<ScoreView::ScoreViewTextGetter>();
    scene.Start();
  }
  // Takes han as a player counts it, from 1 to 13; the enumerators count from 0, so 13 han becomes
  // 12.
  const std::string& Text(int han, Fu fu, bool isParent) const {
    return getter->GetScoreText(static_cast<Fan>(han - 1), fu, isParent);
  }

  engine::Scene scene;
  ScoreView::ScoreViewTextGetter* getter = nullptr;
};

struct Cell {
  int han;
  Fu fu;
  bool isParent;
  const char* text;
};

// The columns are not evenly spaced: 25 fu stands between 20 and 30. Sweeps use this list instead
// of counting in tens.
constexpr Fu kAllFu[] = {Fu::FU20, Fu::FU25, Fu::FU30, Fu::FU40,  Fu::FU50, Fu::FU60,
                         Fu::FU70, Fu::FU80, Fu::FU90, Fu::FU100, Fu::FU110};

// Splits at "\r\n" and skips both characters. What follows the last separator is added even when
// empty, so "a\r\nb\r\n" gives three lines, the third empty. The cells without a nickname or limit
// name depend on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
    lines.push_back(text.substr(start, at - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

// "1,500" -> 1500; -1 when the digits are not grouped by commas in threes.
int Points(const std::string& written) {
  static const std::regex grouped(R"(\d{1,3}(,\d{3})*)");
  // The whole string has to match, so "1500" and "1,50" both give -1, which cannot pass the checks
  // for amounts above zero.
  if (!std::regex_match(written, grouped)) return -1;
  std::string digits;
  for (char c : written) {
    if (c != ',') digits += c;
  }
  return std::stoi(digits);
}

}  // namespace

TEST_F(ScoreTextTable, ReferenceTexts) {
  // The first line holds the ron amount and the tsumo total, the second the tsumo shares, the
  // third a name. For the dealer at 1 han 30 fu the base is 30 x 2^3 = 240. Ron is 6 x 240 =
  // 1,440, rounded up to 1,500; each child pays 480, rounded up to 500, which makes 1,500 in
  // total.
  const Cell cells[] = {
      {1, Fu::FU30, true, "親：1,500/1,500\r\n(子500オール)\r\n【イチゴ】"},
      {1, Fu::FU30, false, "子：1,000/1,100\r\n(親500　子300)\r\n【セン】"},
      {1, Fu::FU110, false, "子：3,600/3,600\r\n(親1,800　子900)\r\n"},
      {2, Fu::FU20, false, "子：(1,300)/1,500\r\n(親700　子400)\r\n【イチサン】"},
      {2, Fu::FU25, true, "親：2,400/(2,400)\r\n(ツモアガリ形なし)\r\n［七対子のみ］"},
      {3, Fu::FU25, false, "子：3,200/3,200\r\n(親1,600　子800)\r\n［七対子のみ］"},
      {3, Fu::FU70, true, "親：12,000/12,000\r\n(子4,000オール)\r\n［満貫］"},
      {4, Fu::FU30, false, "子：7,700/7,900\r\n(親3,900　子2,000)\r\n【ナナナナ/チッチ】"},
      {5, Fu::FU20, false, "子：(8,000)/8,000\r\n(親4,000　子2,000)\r\n［満貫］"},
      {13, Fu::FU110, true, "親：48,000/48,000\r\n(子16,000オール)\r\n［数え役満］"},
  };
  for (const Cell& c : cells) {
    // The fu in the message is the enumerator's underlying value, not the amount of fu.
    EXPECT_EQ(Text(c.han, c.fu, c.isParent), c.text) << c.han << " han, fu " << static_cast<int>(c.fu);
  }
}

// Worked out by hand from base points, the limits and rounding up to 100.
TEST_F(ScoreTextTable, EdgeCellsWorkedOutByHand) {
  // Each tsumo share is rounded before adding, so the total can exceed the ron amount. A child at
  // 3 han 60 fu has a base of 60 x 32 = 1,920: ron 7,680 becomes 7,700, while the shares 3,900 + 2
  // x 2,000 make 7,900. At 3 han 70 fu the base would be 2,240, above the limit of 2,000, so the
  // cell is a mangan.
  const Cell cells[] = {
      // 20 fu: the ron amount in parentheses, its nickname still shown.
      {2, Fu::FU20, true, "親：(2,000)/2,100\r\n(子700オール)\r\n【ニセン】"},
      {13, Fu::FU20, true, "親：(48,000)/48,000\r\n(子16,000オール)\r\n［数え役満］"},
      {13, Fu::FU20, false, "子：(32,000)/32,000\r\n(親16,000　子8,000)\r\n［数え役満］"},
      // 25 fu: seven pairs only from 3 han; the limit name from 5 han on.
      {2, Fu::FU25, false, "子：1,600/(1,600)\r\n(ツモアガリ形なし)\r\n［七対子のみ］"},
      {4, Fu::FU25, false, "子：6,400/6,400\r\n(親3,200　子1,600)\r\n［七対子のみ］"},
      {4, Fu::FU25, true, "親：9,600/9,600\r\n(子3,200オール)\r\n［七対子のみ］"},
      {5, Fu::FU25, false, "子：8,000/8,000\r\n(親4,000　子2,000)\r\n［満貫］"},
      // Just under and just over the mangan line.
      {3, Fu::FU60, true, "親：11,600/11,700\r\n(子3,900オール)\r\n【ピンピンロク】"},
      {3, Fu::FU60, false, "子：7,700/7,900\r\n(親3,900　子2,000)\r\n【ナナナナ/チッチ】"},
      {4, Fu::FU30, true, "親：11,600/11,700\r\n(子3,900オール)\r\n【ピンピンロク】"},
      {4, Fu::FU40, false, "子：8,000/8,000\r\n(親4,000　子2,000)\r\n［満貫］"},
      {3, Fu::FU70, false, "子：8,000/8,000\r\n(親4,000　子2,000)\r\n［満貫］"},
      // 110 fu at 1 and 2 han: no name, an empty third line.
      {1, Fu::FU110, true, "親：5,300/5,400\r\n(子1,800オール)\r\n"},
      {2, Fu::FU110, true, "親：10,600/10,800\r\n(子3,600オール)\r\n"},
      {2, Fu::FU110, false, "子：7,100/7,200\r\n(親3,600　子1,800)\r\n"},
      {3, Fu::FU110, false, "子：8,000/8,000\r\n(親4,000　子2,000)\r\n［満貫］"},
      // Rounding of the tsumo shares on their own.
      {1, Fu::FU40, false, "子：1,300/1,500\r\n(親700　子400)\r\n【イチサン】"},
      {2, Fu::FU90, true, "親：8,700/8,700\r\n(子2,900オール)\r\n【ハチナナ】"},
      {1, Fu::FU70, true, "親：3,400/3,600\r\n(子1,200オール)\r\n【サンヨン】"},
      // The other limits.
      {6, Fu::FU30, true, "親：18,000/18,000\r\n(子6,000オール)\r\n［跳満］"},
      {7, Fu::FU110, false, "子：12,000/12,000\r\n(親6,000　子3,000)\r\n［跳満］"},
      {8, Fu::FU40, true, "親：24,000/24,000\r\n(子8,000オール)\r\n［倍満］"},
      {10, Fu::FU25, false, "子：16,000/16,000\r\n(親8,000　子4,000)\r\n［倍満］"},
      {11, Fu::FU50, false, "子：24,000/24,000\r\n(親12,000　子6,000)\r\n［三倍満］"},
      {12, Fu::FU30, true, "親：36,000/36,000\r\n(子12,000オール)\r\n［三倍満］"},
  };
  for (const Cell& c : cells) {
    EXPECT_EQ(Text(c.han, c.fu, c.isParent), c.text) << c.han << " han, fu " << static_cast<int>(c.fu);
  }
}

TEST_F(ScoreTextTable, OneHanAt20And25FuHasNoWinningHand) {
  for (Fu fu : {Fu::FU20, Fu::FU25}) {
    for (bool isParent : {true, false}) EXPECT_EQ(Text(1, fu, isParent), "アガリ形なし");
  }
  // One step up in fu or in han there is a score again, which marks the edge of the empty cells.
  EXPECT_NE(Text(1, Fu::FU30, true), "アガリ形なし");
  EXPECT_NE(Text(2, Fu::FU20, true), "アガリ形なし");
}

TEST_F(ScoreTextTable, HoldsEveryCellOfBothSeatsAndNothingElse) {
  // 13 han x 11 fu x 2 seats = 286, so the cells without a winning hand are counted too.
  EXPECT_EQ(getter->size(), 286u);
  // Enumerators start at 0, so 13 and 11 are the first values past the end of han and fu, and -1
  // lies just before the start.
  EXPECT_THROW(getter->GetScoreText(static_cast<Fan>(13), Fu::FU30, true), std::out_of_range);
  EXPECT_THROW(getter->GetScoreText(Fan::FAN1, static_cast<Fu>(11), false), std::out_of_range);
  EXPECT_THROW(getter->GetScoreText(static_cast<Fan>(-1), Fu::FU20, false), std::out_of_range);
}

// Every text read line by line: its form, its numbers and how the tsumo adds up.
TEST_F(ScoreTextTable, EveryTextHasTheFormAndTheSplitAddsUp) {
  static const std::regex dealerSplit(R"(\(子([\d,]+)オール\))");
  static const std::regex childSplit("\\(親([\\d,]+)\u3000子([\\d,]+)\\)");
  // Groups 1 and 3 hold an opening parenthesis or nothing, and groups 2 and 4 hold the ron amount
  // and the tsumo total.
  static const std::regex payments(R"((\(?)([\d,]+)\)?/(\(?)([\d,]+)\)?)");
  int emptyNames = 0;
  for (int han = 1; han <= 13; ++han) {
    for (Fu fu : kAllFu) {
      for (bool isParent : {true, false}) {
        const std::string& text = Text(han, fu, isParent);
        const std::string where = std::to_string(han) + " han, fu " + std::to_string(static_cast<int>(fu));
        if (text == "アガリ形なし") {
          EXPECT_EQ(han, 1) << where;
          continue;
        }
        const std::vector<std::string> lines = Lines(text);
        // Fatal, because the checks below index all three lines.
        ASSERT_EQ(lines.size(), 3u) << where;
        const std::string mark = isParent ? "親：" : "子：";
        ASSERT_EQ(lines[0].rfind(mark, 0), 0u) << where;
        std::smatch m;
        // The size of the mark is in bytes, so this removes the whole multi-byte prefix. The rest
        // is kept in a named string because the match results point into it.
        const std::string amounts = lines[0].substr(mark.size());
        ASSERT_TRUE(std::regex_match(amounts, m, payments)) << where << ": " << lines[0];
        // Both amounts are taken out now, since m is used again for the second line.
        const int ron = Points(m[2]);
        const int total = Points(m[4]);
        EXPECT_GT(ron, 0) << where;
        EXPECT_GT(total, 0) << where;
        EXPECT_EQ(m[1] == "(", fu == Fu::FU20) << where << ": " << lines[0];
        // Seven pairs is worth 2 han by itself and a tsumo adds one, so a tsumo at 25 fu starts at
        // 3 han.
        const bool noTsumo = fu == Fu::FU25 && han == 2;
        EXPECT_EQ(m[3] == "(", noTsumo) << where << ": " << lines[0];

        if (noTsumo) {
          EXPECT_EQ(lines[1], "(ツモアガリ形なし)") << where;
        } else if (isParent) {
          ASSERT_TRUE(std::regex_match(lines[1], m, dealerSplit)) << where << ": " << lines[1];
          // The three children pay the same: 3 x 500 = 1,500 at 1 han 30 fu.
          EXPECT_EQ(total, 3 * Points(m[1])) << where;
        } else {
          ASSERT_TRUE(std::regex_match(lines[1], m, childSplit)) << where << ": " << lines[1];
          // The dealer pays one share and the two other children one each: 500 + 2 x 300 = 1,100
          // at 1 han 30 fu.
          EXPECT_EQ(total, Points(m[1]) + 2 * Points(m[2])) << where;
        }
        if (lines[2].empty()) ++emptyNames;
        EXPECT_EQ(lines[2].empty(), fu == Fu::FU110 && han <= 2) << where;
      }
    }
  }
  // 110 fu at 1 and 2 han, in both seats, makes four.
  EXPECT_EQ(emptyNames, 4);
}

TEST_F(ScoreTextTable, NicknamesFollowTheRonAmountInEitherSeat) {
  // The key is the ron amount alone, whatever the seat: 3,900 comes from a child's 3 han 30 fu and
  // from a dealer's 2 han 40 fu.
  const std::map<int, std::string> nicknames = {
      {1000, "セン"},     {1300, "イチサン"}, {1500, "イチゴ"},        {1600, "イチロク"}, {2000, "ニセン"},
      {2300, "ニーサン"}, {2400, "ニーヨン"}, {2600, "ニーロク"},      {2900, "ニック"},   {3200, "ザンニ"},
      {3400, "サンヨン"}, {3900, "ザンク"},   {4400, "ヨンヨン"},      {4500, "ヨンゴー"}, {4800, "ヨンパー"},
      {5200, "ゴーニー"}, {5800, "ゴッパー"}, {6400, "ロクヨン"},      {6800, "ロクパー"}, {7700, "ナナナナ/チッチ"},
      {8700, "ハチナナ"}, {9600, "クンロク"}, {11600, "ピンピンロク"},
  };
  // Skips the seat mark and an optional parenthesis, then captures the first amount:
  // "親：(2,000)/2,100" gives "2,000".
  static const std::regex ronAmount(R"(^[^\d(]*\(?([\d,]+))");
  std::map<int, int> seen;
  for (int han = 1; han <= 13; ++han) {
    for (Fu fu : kAllFu) {
      for (bool isParent : {true, false}) {
        const std::string& text = Text(han, fu, isParent);
        if (text == "アガリ形なし") continue;
        const std::vector<std::string> lines = Lines(text);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(lines[0], m, ronAmount)) << lines[0];
        const int ron = Points(m[1]);
        const std::string& name = lines[2];
        if (name.rfind("【", 0) == 0) {
          // Fatal, because at() on the next line would throw for an amount that is not in the
          // list.
          ASSERT_TRUE(nicknames.count(ron)) << text;
          EXPECT_EQ(name, "【" + nicknames.at(ron) + "】") << text;
          ++seen[ron];
        } else if (name.rfind("［", 0) != 0) {
          EXPECT_EQ(nicknames.count(ron), 0u) << text;  // only a limit or seven pairs hides a nickname
        }
      }
    }
  }
  // Only amounts from the list get into seen, so equal sizes mean that both hold the same amounts.
  EXPECT_EQ(seen.size(), nicknames.size());  // every nickname of the list turns up
}

TEST_F(ScoreTextTable, ThirteenHanIsTheSameAtEveryFu) {
  for (Fu fu : kAllFu) {
    const bool twenty = fu == Fu::FU20;
    // At 13 han the limit fixes the amounts, so fu changes only the parentheses around the ron
    // amount at 20 fu.
    EXPECT_EQ(Text(13, fu, true), twenty ? "親：(48,000)/48,000\r\n(子16,000オール)\r\n［数え役満］"
                                         : "親：48,000/48,000\r\n(子16,000オール)\r\n［数え役満］");
    EXPECT_EQ(Text(13, fu, false), twenty ? "子：(32,000)/32,000\r\n(親16,000　子8,000)\r\n［数え役満］"
                                          : "子：32,000/32,000\r\n(親16,000　子8,000)\r\n［数え役満］");
  }
}

TEST(ScoreTextRule, RejectsCellsOutsideTheTable) {
  // Han and fu are passed here as plain numbers, not enumerators. 0 and 14 lie on either side of
  // the 13 rows, 35 falls between two columns, and 120 is past the last one.
  EXPECT_THROW(ScoreView::ComposeScoreText(0, 30, true), std::invalid_argument);
  EXPECT_THROW(ScoreView::ComposeScoreText(14, 30, true), std::invalid_argument);
  EXPECT_THROW(ScoreView::ComposeScoreText(3, 35, false), std::invalid_argument);
  EXPECT_THROW(ScoreView::ComposeScoreText(3, 120, false), std::invalid_argument);
  EXPECT_THROW(ScoreView::FuOf(static_cast<Fu>(11)), std::out_of_range);
}
