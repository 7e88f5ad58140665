#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/picture_checks.h"
#include "mahjong/score.h"
#include "text/mahjong_names.h"

namespace {

const std::vector<art::Picture>& Pictures() {
  static const std::vector<art::Picture> pictures = art::LessonPicturesChapters4To5();
  return pictures;
}

const art::Picture& Page(int page) { return Pictures().at(static_cast<std::size_t>(page - 24)); }

TEST(LessonPicturesCh4To5, AreTheThirtySixPagesInOrder) {
  ASSERT_EQ(Pictures().size(), 36u);
  for (int k = 24; k < 60; ++k) {
    const auto& p = Page(k);
    EXPECT_EQ(p.name, "lesson/" + std::to_string(k));
    EXPECT_EQ(p.width, art::kLessonWidth);
    EXPECT_EQ(p.height, art::kLessonHeight);
    ASSERT_FALSE(p.blocks.empty()) << p.name;
    EXPECT_TRUE(std::holds_alternative<art::Heading>(p.blocks.front())) << p.name << " starts without a heading";
  }
  // The whole lesson list still holds these pictures at their page numbers.
  const auto all = art::LessonPictures();
  ASSERT_EQ(all.size(), 60u);
  EXPECT_EQ(all[24].name, "lesson/24");
  EXPECT_EQ(all[59].name, "lesson/59");
}

TEST(LessonPicturesCh4To5, FitTheLayoutBudgetWithSoundTilesAndText) {
  for (const auto& p : Pictures()) {
    for (const auto& problem : picture_checks::LayoutProblems(p, picture_checks::kChapters4To5Limits)) {
      ADD_FAILURE() << problem;
    }
  }
}

int RoundUp(int value, int unit) { return (value + unit - 1) / unit * unit; }

TEST(LessonPicturesCh4To5, FuBreakdownsAddUpAndRoundCorrectly) {
  int seen = 0;
  for (const auto& p : Pictures()) {
    for (const auto& block : p.blocks) {
      const auto* f = std::get_if<art::FuBreakdown>(&block);
      if (!f) continue;
      ++seen;
      int sum = 0;
      for (const auto& line : f->lines) sum += line.fu;
      EXPECT_EQ(sum, f->total) << p.name;
      if (f->total == 25) {
        EXPECT_EQ(f->rounded, 25) << p.name << ": seven pairs stay at 25";
      } else if (f->note.find("喰い平和形") != std::string::npos) {
        // The open hand's 20 fu counts as 30; the rule is shown in the note, not as an item.
        EXPECT_EQ(f->total, 20) << p.name;
        EXPECT_EQ(f->rounded, 30) << p.name;
      } else {
        EXPECT_EQ(f->rounded, RoundUp(f->total, 10)) << p.name;
      }
      EXPECT_FALSE(f->note.empty()) << p.name;
    }
  }
  EXPECT_GE(seen, 8);
}

// Every worked breakdown sets its note on the total's line, as the layout does when the
// note is short enough: the same place on every page.
TEST(LessonPicturesCh4To5, FuNotesStandBesideTheirTotals) {
  for (const auto& p : Pictures()) {
    for (const auto& block : p.blocks) {
      const auto* f = std::get_if<art::FuBreakdown>(&block);
      if (!f) continue;
      art::FuBreakdown bare = *f;
      bare.note.clear();
      draw::PictureLayout with, without;
      std::string error;
      ASSERT_TRUE(picture_checks::MeasuredLayout(art::Picture{p.name, p.width, p.height, {*f}}, with, error));
      ASSERT_TRUE(picture_checks::MeasuredLayout(art::Picture{p.name, p.width, p.height, {bare}}, without, error));
      EXPECT_DOUBLE_EQ(with.contentHeight, without.contentHeight) << p.name << ": " << f->note << " goes below";
    }
  }
}

// ---- Score tables ----------------------------------------------------------------

// Reads a leading number written in ASCII or full-width digits.
std::optional<int> LeadingNumber(const std::string& s, std::size_t& pos) {
  int value = 0;
  bool any = false;
  while (pos < s.size()) {
    if (s[pos] >= '0' && s[pos] <= '9') {
      value = value * 10 + (s[pos] - '0');
      ++pos;
    } else if (s.compare(pos, 2, "\xEF\xBC") == 0 && pos + 2 < s.size() &&
               static_cast<unsigned char>(s[pos + 2]) >= 0x90 && static_cast<unsigned char>(s[pos + 2]) <= 0x99) {
      value = value * 10 + (static_cast<unsigned char>(s[pos + 2]) - 0x90);
      pos += 3;
    } else {
      break;
    }
    any = true;
  }
  return any ? std::optional<int>(value) : std::nullopt;
}

// "30符" → 30, "１翻" → 1; nullopt when the cell is not exactly that.
std::optional<int> CountWith(const std::string& cell, const std::string& unit) {
  std::size_t pos = 0;
  auto n = LeadingNumber(cell, pos);
  if (!n || cell.substr(pos) != unit) return std::nullopt;
  return n;
}

std::string Amount(long value) {
  const std::string digits = std::to_string(value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Multiplier(int m) {
  if (m >= 10) return "×" + std::to_string(m);
  return "×" + std::string("\xEF\xBC") + static_cast<char>(0x90 + m);
}

// The common spoken names of scores on a discard.
const std::map<long, std::string> kNicknames = {
    {1000, "セン"},     {1300, "イチサン"}, {1500, "イチゴ"},        {2000, "ニセン"},
    {2600, "ニーロク"}, {2900, "ニック"},   {3900, "ザンク"},        {5200, "ゴーニー"},
    {5800, "ゴッパー"}, {7700, "ナナナナ"}, {11600, "ピンピンロク"},
};

// What a score-table cell must say for fu and han under a column header.
std::optional<std::string> Expected(const std::string& header, const std::vector<std::string>& headers, int fu, int han,
                                    bool ron) {
  const long raw = static_cast<long>(fu) << (han + 2);
  const long base = std::min(raw, 2000L);
  const bool limit = raw > 2000;
  auto has = [&](const std::string& h) { return std::find(headers.begin(), headers.end(), h) != headers.end(); };
  auto ronCell = [&](long amount) {
    if (limit) return Amount(amount) + " 満貫";
    const auto nick = kNicknames.find(amount);
    return ron && nick != kNicknames.end() ? Amount(amount) + " " + nick->second : Amount(amount);
  };
  const long child = RoundUp(static_cast<int>(base), 100), twice = RoundUp(static_cast<int>(2 * base), 100);
  if (header == "基本点") return limit ? Amount(raw) + "→2,000" : Amount(raw);
  if (header == "計算") return std::to_string(fu) + Multiplier(1 << (han + 2));
  if (header == "×４") return Amount(4 * base);
  if (header == "×６") return Amount(6 * base);
  if (header == "子のロン") return ronCell(RoundUp(static_cast<int>(4 * base), 100));
  if (header == "親のロン") return ronCell(RoundUp(static_cast<int>(6 * base), 100));
  if (header == "子が払う") return Amount(child);
  if (header == "親が払う") return Amount(twice);
  if (header == "１人が払う") return Amount(twice);
  if (header == "合計" && has("親が払う")) return Amount(2 * child + twice);
  if (header == "合計" && has("１人が払う")) return Amount(3 * twice);
  if (header == "子のツモ") return Amount(child) + "・" + Amount(twice);
  if (header == "親のツモ") return Amount(twice) + "オール";
  return std::nullopt;
}

// Checks every score table row of a page; returns how many cells it checked.
int CheckScoreTables(const art::Picture& p) {
  int checked = 0;
  for (const auto& block : p.blocks) {
    const auto* t = std::get_if<art::Table>(&block);
    if (!t || t->rows.size() < 2) continue;
    const auto& headers = t->rows.front();
    const auto tableFu = CountWith(headers[0], "符");
    for (std::size_t r = 1; r < t->rows.size(); ++r) {
      const auto& row = t->rows[r];
      std::optional<int> fu, han;
      if (tableFu) {
        fu = tableFu;
        han = CountWith(row[0], "翻");
      } else {
        // "２翻40符": han first, as every count of the course writes it.
        const auto mark = row[0].find("翻");
        if (mark != std::string::npos) {
          han = CountWith(row[0].substr(0, mark + std::string("翻").size()), "翻");
          fu = CountWith(row[0].substr(mark + std::string("翻").size()), "符");
        }
      }
      if (!fu || !han) continue;  // not a score row
      // Tables of scores on a discard also give the spoken name.
      const bool ron = tableFu.has_value();
      for (std::size_t c = 1; c < row.size(); ++c) {
        const auto expected = Expected(headers[c], headers, *fu, *han, ron);
        if (!expected) {
          ADD_FAILURE() << p.name << ": no rule for the column \"" << headers[c] << "\"";
          continue;
        }
        EXPECT_EQ(row[c], *expected) << p.name << " " << row[0] << " " << headers[c];
        ++checked;
      }
    }
  }
  return checked;
}

TEST(LessonPicturesCh4To5, ScoreTablesMatchTheFormulas) {
  // Base points 240 and 1,920, limit at 2,000, ×4 / ×6 on a discard, ×1 / ×2 by self-draw,
  // every payment rounded up to 100.
  for (int page : {46, 50, 51, 52, 53, 54, 55, 56, 57}) {
    EXPECT_GT(CheckScoreTables(Page(page)), 0) << "lesson/" << page << " shows no score table";
  }
  for (const auto& p : Pictures()) CheckScoreTables(p);
}

TEST(LessonPicturesCh4To5, ExpectedScoresAreTheKnownOnes) {
  // Hand-checked anchors for the rule above: 40 fu 2 han base 640.
  std::vector<std::string> ron{"翻・符", "子のロン", "親のロン"};
  EXPECT_EQ(Expected("基本点", ron, 40, 2, false), "640");
  EXPECT_EQ(Expected("子のロン", ron, 40, 2, false), "2,600");
  EXPECT_EQ(Expected("親のロン", ron, 40, 2, false), "3,900");
  EXPECT_EQ(Expected("子のツモ", ron, 40, 2, false), "700・1,300");
  EXPECT_EQ(Expected("親のロン", ron, 30, 4, true), "11,600 ピンピンロク");
  EXPECT_EQ(Expected("子のロン", ron, 40, 4, true), "8,000 満貫");
  EXPECT_EQ(Expected("計算", ron, 30, 4, false), "30×64");
  EXPECT_EQ(Expected("計算", ron, 30, 1, false), "30×８");
}

// ---- Worked examples, scored by the engine ------------------------------------------

// The situation each worked example states in its caption or text, and what it teaches.
struct Example {
  int page;
  bool tsumo;
  mahjong::Wind seat;  // East is the dealer; the round is always East
  int han;
  int fu;
  int received;  // what the winner receives in all
};

const Example kExamples[] = {
    {25, false, mahjong::Wind::South, 1, 40, 1300},  // タンヤオ, 嵌張ロン 32 → 40符
    {29, true, mahjong::Wind::South, 2, 20, 1500},   // 平和ツモ 20符: 400・700
    {38, false, mahjong::Wind::South, 1, 30, 1000},  // 鳴いたタンヤオ 22 → 30符
    {39, false, mahjong::Wind::South, 2, 25, 1600},  // 七対子 25符
    {40, true, mahjong::Wind::South, 2, 20, 1500},   // 平和ツモ 20符
    {41, false, mahjong::Wind::South, 1, 30, 1000},  // 喰い平和形のロン 30符
    {45, false, mahjong::Wind::South, 1, 50, 1600},  // 中, 42 → 50符
    {51, false, mahjong::Wind::South, 1, 30, 1000},  // 子の平和のみ １翻30符
    {53, false, mahjong::Wind::East, 1, 30, 1500},   // 親の平和のみ １翻30符
    {59, false, mahjong::Wind::South, 2, 40, 2600},  // タンヤオ・一盃口 ２翻40符
};

TEST(LessonPicturesCh4To5, WorkedExamplesScoreAsTheyTeach) {
  for (const auto& ex : kExamples) {
    const auto& p = Page(ex.page);
    SCOPED_TRACE(p.name);
    const art::TileRow* row = nullptr;
    const art::FuBreakdown* fu = nullptr;
    for (const auto& block : p.blocks) {
      if (const auto* r = std::get_if<art::TileRow>(&block); r && !r->winning.empty()) row = r;
      if (const auto* f = std::get_if<art::FuBreakdown>(&block)) fu = f;
    }
    ASSERT_NE(row, nullptr);
    mahjong::Hand hand;
    hand.concealed = mahjong::ParseTiles(row->concealed + row->winning);
    for (const auto& meld : row->melds)
      hand.melds.push_back(mahjong::MakeMeld(picture_checks::MeldTypeOf(meld.kind), meld.tiles));
    hand.win = mahjong::ParseTile(row->winning);
    hand.tsumo = ex.tsumo;
    hand.seat = ex.seat;
    hand.round = mahjong::Wind::East;
    const mahjong::Score score = mahjong::Calculate(hand);
    ASSERT_TRUE(score.winning) << text::NotWinningReason(score.why);
    EXPECT_EQ(score.han, ex.han);
    EXPECT_EQ(score.fu, ex.fu);
    EXPECT_EQ(score.payments.total, ex.received);
    if (fu) {
      EXPECT_EQ(fu->rounded, score.fu);
      // The lines are the engine's items in the engine's order (副底, the way of winning,
      // the sets, the pair, the wait). The open hand's 30-fu rule is no item of the
      // picture: it shows as the rounding of 20 fu to 30. The lines are named as the engine names them, so a lesson and
      // a fu picture say the same thing the same way.
      std::vector<std::pair<std::string, int>> shown, counted;
      for (const auto& line : fu->lines) shown.emplace_back(line.label, line.fu);
      int countedTotal = 0;
      for (const auto& item : score.fuItems) {
        if (item.fu == 0 || std::string(text::FuReason(item.kind)).find("平和形") != std::string::npos) continue;
        counted.emplace_back(std::string(text::FuReason(item.kind)), item.fu);
        countedTotal += item.fu;
      }
      EXPECT_EQ(shown, counted);
      EXPECT_EQ(fu->total, countedTotal);
    }
  }
}

}  // namespace
