/*
 * Recomputes figures printed in the lesson pictures of chapters 1 to 3 and compares them with the
 * text in the pictures' blocks. Limit-hand payments are derived from base points and turned into
 * the exact string a cell must hold, so a change of format fails as well as a wrong number. The
 * table checkers return how many cells they compared, so a table that is gone or renamed fails the
 * test instead of passing unseen. The last test rebuilds hands from tile rows and lets the engine
 * score them. Pages are picked by fixed index, so moving one means changing the numbers here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/picture_checks.h"
#include "mahjong/score.h"
#include "text/mahjong_names.h"

namespace {

using picture_checks::LayoutProblems;

// Writes n with a comma before each group of three digits counted from the right: for 12000 the
// comma comes at i = 2, where three digits remain, giving "12,000". n must not be negative, since
// a minus sign would be counted as a digit.
std::string Amount(int n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out;
}

// A full-width digit "１" to "９" at the start of s, or -1.
int FullWidthDigit(const std::string& s) {
  static const std::string kDigits[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
  for (int d = 1; d <= 9; ++d) {
    // rfind with position 0 can match at the start and nowhere else, so this is a prefix test. It
    // compares the whole multi-byte character.
    if (s.rfind(kDigits[d - 1], 0) == 0) return d;
  }
  return -1;
}

// One limit level: the names a table row may give it, the base points its payments follow from,
// and the text expected under "翻数".
struct Level {
  std::vector<std::string> names;
  int base;
  std::string han;
};

const std::vector<Level>& Levels() {
  // Static, so the pointers FindLevel hands out stay valid after it returns.
  static const std::vector<Level> levels = {
      {{"満貫"}, 2000, "５翻"},
      {{"跳満"}, 3000, "６・７翻"},
      {{"倍満"}, 4000, "８～10翻"},
      {{"三倍満"}, 6000, "11・12翻"},
      {{"数え役満"}, 8000, "13翻以上"},
      // A yakuman hand is one by its yaku, not by a count of han.
      {{"役満"}, 8000, "役満の役"},
  };
  return levels;
}

const Level* FindLevel(const std::string& name) {
  for (const Level& level : Levels()) {
    for (const std::string& n : level.names) {
      // The whole cell must match: "数え役満" contains "役満" but is a level of its own, with a
      // different han text.
      if (n == name) return &level;
    }
  }
  return nullptr;
}

// What a column of a limit-hand table must read for a level; "" for a column it does
// not describe.
std::string Expected(const std::string& header, const Level& level) {
  // With base 2000 the columns read 8,000 for a non-dealer's ron, 12,000 for a dealer's,
  // "2,000・4,000" and "4,000オール" for tsumo. Every base in Levels() is a multiple of 1000, so no
  // rounding up to 100 is needed.
  const int b = level.base;
  if (header == "基本点") return Amount(b);
  if (header == "子" || header == "子のロン") return Amount(4 * b);
  if (header == "親") return Amount(6 * b);
  if (header == "翻数") return level.han;
  if (header == "子のツモ") return Amount(b) + "・" + Amount(2 * b);
  if (header == "親のツモ") return Amount(2 * b) + "オール";
  return "";
}

// Checks every table of a picture whose rows are limit levels; returns the number of
// cells it compared.
int CheckLevelTables(const art::Picture& picture) {
  int checked = 0;
  for (const art::Block& block : picture.blocks) {
    const auto* table = std::get_if<art::Table>(&block);
    if (table == nullptr || !table->header) continue;
    const auto& header = table->rows.front();
    // Stays 0 when no header reads "段階": the first column is then taken to name the level.
    size_t levelColumn = 0;
    for (size_t c = 0; c < header.size(); ++c) {
      if (header[c] == "段階") levelColumn = c;
    }
    for (size_t r = 1; r < table->rows.size(); ++r) {
      const Level* level = FindLevel(table->rows[r][levelColumn]);
      // Rows that name no limit level are passed over and add nothing to the count.
      if (level == nullptr) continue;
      for (size_t c = 0; c < header.size(); ++c) {
        const std::string want = c == levelColumn ? "" : Expected(header[c], *level);
        if (want.empty()) continue;
        EXPECT_EQ(table->rows[r][c], want) << picture.name << " row " << r << " column " << header[c];
        ++checked;
      }
    }
  }
  return checked;
}

// Checks a table of one level's payments, rows "子" and "親" under "ロン" and "ツモ".
int CheckPaymentTable(const art::Picture& picture, int base) {
  // Counts two cells a row, so a table with its two rows yields 4, the number the caller demands.
  int checked = 0;
  for (const art::Block& block : picture.blocks) {
    const auto* table = std::get_if<art::Table>(&block);
    if (table == nullptr || table->rows.front() != std::vector<std::string>{"アガリ", "ロン", "ツモ"}) {
      continue;
    }
    for (size_t r = 1; r < table->rows.size(); ++r) {
      const auto& row = table->rows[r];
      if (row[0] == "子") {
        EXPECT_EQ(row[1], Amount(4 * base)) << picture.name;
        EXPECT_EQ(row[2], "子" + Amount(base) + "・親" + Amount(2 * base)) << picture.name;
      } else {
        EXPECT_EQ(row[0], "親") << picture.name;
        EXPECT_EQ(row[1], Amount(6 * base)) << picture.name;
        EXPECT_EQ(row[2], Amount(2 * base) + "オール") << picture.name;
      }
      checked += 2;
    }
  }
  return checked;
}

// Gathers paragraphs and callouts but not table cells, so an amount found here stands in the
// page's prose.
std::string AllText(const art::Picture& picture) {
  std::string text;
  for (const art::Block& block : picture.blocks) {
    if (const auto* p = std::get_if<art::Paragraph>(&block)) text += p->text + "\n";
    if (const auto* c = std::get_if<art::Callout>(&block)) text += c->text + "\n";
  }
  return text;
}

TEST(LessonPicturesCh1To3, AreTheTwentyFourLessonPicturesInOrder) {
  const std::vector<art::Picture> pictures = art::LessonPicturesChapters1To3();
  ASSERT_EQ(pictures.size(), 24u);
  for (size_t k = 0; k < pictures.size(); ++k) {
    EXPECT_EQ(pictures[k].name, "lesson/" + std::to_string(k));
    EXPECT_EQ(pictures[k].width, art::kLessonWidth);
    EXPECT_EQ(pictures[k].height, art::kLessonHeight);
    ASSERT_FALSE(pictures[k].blocks.empty()) << pictures[k].name;
    EXPECT_TRUE(std::holds_alternative<art::Heading>(pictures[k].blocks.front())) << pictures[k].name;
  }
}

TEST(LessonPicturesCh1To3, FitTheirLayoutBudgetAndShowValidHands) {
  for (const art::Picture& picture : art::LessonPicturesChapters1To3()) {
    for (const std::string& problem : LayoutProblems(picture)) ADD_FAILURE() << problem;
  }
}

TEST(LessonPicturesCh1To3, LimitScoresFollowFromBasePoints) {
  const std::vector<art::Picture> pictures = art::LessonPicturesChapters1To3();
  // The level tables of the overview, condition and summary pages.
  for (int k : {3, 6, 10, 11, 14, 22, 23}) {
    // The minimum of 2 guards against a renamed header or level, which would leave nothing to
    // compare.
    EXPECT_GE(CheckLevelTables(pictures[k]), 2) << pictures[k].name;
  }
  // One level per page in chapter 3.
  const std::vector<std::pair<int, int>> pages = {{15, 2000}, {16, 3000}, {17, 4000}, {18, 6000}, {19, 8000}};
  for (const auto& [k, base] : pages) EXPECT_EQ(CheckPaymentTable(pictures[k], base), 4) << pictures[k].name;
}

TEST(LessonPicturesCh1To3, ManganByFuMatchesTheBasePointFormula) {
  const std::vector<art::Picture> pictures = art::LessonPicturesChapters1To3();
  const art::Picture& picture = pictures[9];
  const auto* table = std::get_if<art::Table>(&picture.blocks[2]);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rows.front(), (std::vector<std::string>{"翻数・符", "基本点", "判定"}));
  ASSERT_EQ(table->rows.size(), 5u);
  bool belowLimitSeen = false;
  for (size_t r = 1; r < table->rows.size(); ++r) {
    const std::string& cell = table->rows[r][0];  // e.g. "４翻40符"
    const int han = FullWidthDigit(cell);
    // For "４翻40符" this is the offset just past "翻"; stoi then reads 40 and stops at "符".
    const size_t digits = cell.find("翻") + std::string("翻").size();
    const int fu = std::stoi(cell.substr(digits));
    // Must come before the shift: a han of -1 would still give a valid shift by 1 and a misleading
    // base.
    ASSERT_GT(han, 0) << cell;
    // Base points are fu × 2^(han + 2): 4 han 40 fu gives 40 × 64 = 2560, above 2000 and so
    // mangan, while 4 han 30 fu gives 1920 and stays below.
    const int base = fu << (han + 2);
    EXPECT_EQ(table->rows[r][1], Amount(base)) << cell;
    EXPECT_EQ(table->rows[r][2], base > 2000 ? "満貫" : "満貫でない") << cell;
    if (base <= 2000) {
      belowLimitSeen = true;
      // The page gives the real scores of the hands that stay below the limit.
      const std::string text = AllText(picture);
      // Payments round up to the next 100: base 1920 gives 7680, shown as 7,700, for a
      // non-dealer's ron and 11520, shown as 11,600, for a dealer's.
      EXPECT_NE(text.find(Amount((4 * base + 99) / 100 * 100)), std::string::npos);
      EXPECT_NE(text.find(Amount((6 * base + 99) / 100 * 100)), std::string::npos);
    }
  }
  // Without a row below the limit, the score check inside the loop would never have run.
  EXPECT_TRUE(belowLimitSeen);
}

TEST(LessonPicturesCh1To3, HanCountExampleAddsUp) {
  const std::vector<art::Picture> pictures = art::LessonPicturesChapters1To3();
  const art::Picture& picture = pictures[1];
  const art::Table* table = nullptr;
  for (const art::Block& block : picture.blocks) {
    if (table == nullptr) table = std::get_if<art::Table>(&block);
  }
  ASSERT_NE(table, nullptr);
  int sum = 0;
  // Stops before the last row, which holds the total. A cell without a leading full-width digit
  // adds -1 and so upsets the sum.
  for (size_t r = 1; r + 1 < table->rows.size(); ++r) sum += FullWidthDigit(table->rows[r][1]);
  EXPECT_EQ(table->rows.back()[0], "合計");
  EXPECT_EQ(FullWidthDigit(table->rows.back()[1]), sum);
  EXPECT_EQ(sum, 4);
}

// The hands of chapters 1 to 3 as their captions state them, scored by the engine: the
// han (dora from the indicator included) or the limit each page claims.
struct StatedHand {
  // Index into the pictures, counted from 0 as in their names.
  int page;
  bool tsumo, riichi;
  const char* indicators;
  int han;               // 0 where a yakuman is claimed
  mahjong::Limit limit;  // what the page says the hand is paid as
};

const StatedHand kStatedHands[] = {
    {1, true, true, "4m", 4, mahjong::Limit::None},      // 立直・門前自摸・平和・ドラ（表示牌４萬）
    {2, true, true, "", 5, mahjong::Limit::Mangan},      // 立直・門前自摸・平和・タンヤオ・赤ドラ
    {8, false, false, "", 5, mahjong::Limit::Mangan},    // 対々和・混一色・白
    {10, false, false, "", 6, mahjong::Limit::Haneman},  // 鳴いた清一色・タンヤオ
    {12, false, false, "", 0, mahjong::Limit::Yakuman},  // 国士無双
    {19, false, false, "", 0, mahjong::Limit::Yakuman},  // 大三元
};

TEST(LessonPicturesCh1To3, HandsScoreAsTheirPagesSay) {
  const std::vector<art::Picture> pictures = art::LessonPicturesChapters1To3();
  for (const StatedHand& stated : kStatedHands) {
    const art::Picture& picture = pictures[static_cast<std::size_t>(stated.page)];
    SCOPED_TRACE(picture.name);
    const art::TileRow* row = nullptr;
    for (const art::Block& block : picture.blocks) {
      // Keeps the first tile row of the page; later ones are not scored.
      if (row == nullptr) row = std::get_if<art::TileRow>(&block);
    }
    ASSERT_NE(row, nullptr);
    mahjong::Hand hand;
    // The engine's concealed tiles include the winning one, which the picture keeps apart, so it
    // is joined on again here.
    hand.concealed = mahjong::ParseTiles(row->concealed + row->winning);
    for (const art::Meld& meld : row->melds) {
      hand.melds.push_back(mahjong::MakeMeld(picture_checks::MeldTypeOf(meld.kind), meld.tiles));
    }
    hand.win = mahjong::ParseTile(row->winning);
    hand.tsumo = stated.tsumo;
    hand.riichi = stated.riichi;
    // South seat in the East round makes the winner a non-dealer, and fixes which winds count as
    // yaku.
    hand.seat = mahjong::Wind::South;
    hand.round = mahjong::Wind::East;
    if (*stated.indicators != '\0') {
      hand.doraIndicators = mahjong::ParseTiles(stated.indicators);
    }
    const mahjong::Score score = mahjong::Calculate(hand);
    ASSERT_TRUE(score.winning) << text::NotWinningReason(score.why);
    // Yakuman entries carry han 0 and are checked by their limit alone.
    if (stated.han > 0) {
      EXPECT_EQ(score.han, stated.han);
    }
    EXPECT_EQ(score.limit, stated.limit);
  }
}

}  // namespace
