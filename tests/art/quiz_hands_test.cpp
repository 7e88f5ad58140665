#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "art/catalog.h"
#include "art/picture_checks.h"
#include "art/quiz_hands.h"
#include "mahjong/score.h"
#include "quiz/quiz_contents.h"
#include "scene/app.h"
#include "scene/wiring.h"
#include "text/mahjong_names.h"

// Every quiz hand is scored by the engine and must give exactly the answers that its
// catalogue row reveals: the han and the yaku of the han text, the right fu or limit,
// the right score and who pays what. The expected values are read from the row's own
// texts, and the pictures the row shows must be the ones made from its hand.
namespace {

using QuizContentScene::AnswerChoices;
using Util::GameEnum;
using P = GameEnum::QuizProgress;

const std::string kSpace = "\u3000";

// ---- reading the row's texts ----

std::vector<std::string> Split(const std::string& text, const std::string& sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + sep.size();
  }
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// The number written in a text, in ASCII or full-width digits, commas skipped;
/// -1 when it has no digit.
int NumberIn(const std::string& text) {
  int n = 0;
  bool any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= '0' && c <= '9') {
      n = n * 10 + (c - '0'), any = true;
    } else if (c == 0xEF && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBC &&
               static_cast<unsigned char>(text[i + 2]) >= 0x90 && static_cast<unsigned char>(text[i + 2]) <= 0x99) {
      n = n * 10 + (static_cast<unsigned char>(text[i + 2]) - 0x90), any = true;  // U+FF10..FF19
      i += 2;
    }
  }
  return any ? n : -1;
}

/// What a row says the hand scores.
struct Expected {
  bool yakuman = false;               // the han text names a yakuman, no han count
  int han = 0;                        // han of the han text
  std::vector<std::string> elements;  // the scoring elements, one per yaku, dora as "ドラ:n"
  int fu = 0;                         // fu of the fu answer, 0 for a limit
  std::string limit;                  // limit named by the fu answer, "" for none
  int total = 0;                      // the score answer
  std::string payer;                  // "放銃者", "親子" (non-dealer tsumo) or "オール" (dealer tsumo)
  int ron = 0, all = 0, fromDealer = 0, fromNonDealer = 0;
  int base = -1;      // base points in parentheses, -1 when not given
  std::string error;  // a text that could not be read
};

/// Reads the expected score from the texts of one catalogue row.
Expected ReadRow(const AnswerChoices& fanChoices, int fanButton, const std::string& fanText,
                 const AnswerChoices& fuChoices, int fuButton, const AnswerChoices& scoreChoices, int scoreButton,
                 const std::string& scoreText) {
  Expected e;
  auto fail = [&](const std::string& what) {
    if (e.error.empty()) e.error = what;
  };

  // Han: "３翻　立直　ドラ１"; the text begins with the right choice.
  if (!StartsWith(fanText, fanChoices[static_cast<std::size_t>(fanButton)])) fail("han text: " + fanText);
  std::vector<std::string> fan = Split(fanText, kSpace);
  if (EndsWith(fan.front(), "翻")) {
    e.han = NumberIn(fan.front());
    fan.erase(fan.begin());
  } else {
    e.yakuman = true;
  }
  for (const std::string& name : fan) {
    if (name == "翻牌×２") {
      e.elements.insert(e.elements.end(), 2, "翻牌");
    } else if (StartsWith(name, "ドラ")) {
      e.elements.push_back("ドラ:" + std::to_string(NumberIn(name)));
    } else {
      e.elements.push_back(name);
    }
  }

  // Fu: "30符", "70符(満貫)" or a limit name.
  const std::string& fu = fuChoices[static_cast<std::size_t>(fuButton)];
  if (const std::size_t at = fu.find("符"); at != std::string::npos) {
    e.fu = NumberIn(fu.substr(0, at));
    if (fu.find("(満貫)") != std::string::npos) e.limit = "満貫";
  } else {
    e.limit = fu;
  }

  // Score: "1,100点　親：500点　子：各300点　（基本点　240）".
  const std::string& choice = scoreChoices[static_cast<std::size_t>(scoreButton)];
  e.total = NumberIn(choice);
  if (!StartsWith(scoreText, choice + "点")) fail("score text: " + scoreText);
  std::string rest = scoreText.substr(choice.size() + std::string("点").size());
  if (const std::size_t open = rest.find("（"); open != std::string::npos) {
    const std::size_t close = rest.find("）", open);
    if (close == std::string::npos) fail("score text: " + scoreText);
    e.base = NumberIn(rest.substr(open, close - open));
    rest.erase(open);
  }
  for (const std::string& part : Split(rest, kSpace)) {
    if (part.empty()) continue;
    if (StartsWith(part, "放銃者：")) {
      e.payer = "放銃者", e.ron = NumberIn(part);
    } else if (StartsWith(part, "親：")) {
      e.payer = "親子", e.fromDealer = NumberIn(part);
    } else if (StartsWith(part, "子：") && EndsWith(part, "オール")) {
      e.payer = "オール", e.all = NumberIn(part);
    } else if (StartsWith(part, "子：")) {
      e.fromNonDealer = NumberIn(part);
    } else {
      fail("score text part: " + part);
    }
  }
  if (e.payer.empty()) fail("score text names no payer: " + scoreText);
  return e;
}

/// The scoring elements of an engine score, written as the han texts write them.
std::vector<std::string> Elements(const mahjong::Hand& hand, const mahjong::Score& score) {
  static const std::map<std::string, std::string> kNames{
      {"riichi", "立直"},      {"menzen_tsumo", "門前自摸"}, {"pinfu", "平和"},
      {"tanyao", "タンヤオ"},  {"chiitoitsu", "七対子"},     {"honitsu", "混一色"},
      {"chanta", "チャンタ"},  {"ittsu", "一気通貫"},        {"sanshoku_doujun", "三色同順"},
      {"iipeikou", "一盃口"},  {"toitoi", "対々和"},         {"chinitsu", "清一色"},
      {"honroutou", "混老頭"}, {"ryanpeikou", "二盃口"},     {"kokushi", "国士無双"},
  };
  std::vector<std::string> out;
  bool seat = false, round = false;
  for (const mahjong::Yaku& y : score.yaku) {
    seat = seat || y.id == mahjong::YakuId::YakuhaiSeatWind;
    round = round || y.id == mahjong::YakuId::YakuhaiRoundWind;
  }
  const bool doubleWind = seat && round && hand.seat == hand.round;
  if (doubleWind) out.push_back("ダブ" + text::KindName(mahjong::WindKind(hand.seat)));
  for (const mahjong::Yaku& y : score.yaku) {
    const std::string key(y.key());
    if (StartsWith(key, "yakuhai_")) {
      const bool wind = y.id == mahjong::YakuId::YakuhaiSeatWind || y.id == mahjong::YakuId::YakuhaiRoundWind;
      if (!(doubleWind && wind)) out.push_back("翻牌");
    } else if (y.id == mahjong::YakuId::Dora) {
      out.push_back("ドラ:" + std::to_string(y.han));
    } else if (auto it = kNames.find(key); it != kNames.end()) {
      out.push_back(it->second);
    } else {
      out.push_back("(" + key + ")");
    }
  }
  return out;
}

std::vector<int> KindsOf(const std::vector<mahjong::Tile>& tiles) {
  std::vector<int> kinds;
  for (const mahjong::Tile& t : tiles) kinds.push_back(t.kind);
  std::sort(kinds.begin(), kinds.end());
  return kinds;
}

/// Every tile of the hand, melds included, as sorted kinds.
std::vector<int> HandKinds(const mahjong::Hand& hand) {
  std::vector<mahjong::Tile> tiles = hand.concealed;
  for (const mahjong::Meld& m : hand.melds) tiles.insert(tiles.end(), m.tiles.begin(), m.tiles.end());
  return KindsOf(tiles);
}

template <typename T>
const T* Find(const art::Picture& picture) {
  for (const art::Block& b : picture.blocks) {
    if (const auto* x = std::get_if<T>(&b)) return x;
  }
  return nullptr;
}

// ---- the catalogue and its hands ----

class QuizHands : public ::testing::Test {
 protected:
  QuizHands() { app.Boot(); }
  const QuizContentScene::QuizContent& quiz(int k) { return app.wiring().quiz.quizContentsManager->GetQuizContent(k); }
  Expected expected(int k) {
    const auto& q = quiz(k);
    auto button = [&](P p) { return static_cast<int>(q.GetCorrectAnswerButton(p)); };
    return ReadRow(*q.GetSelectAnswers(P::FAN), button(P::FAN), q.GetCorrectAnswerText(P::FAN),
                   *q.GetSelectAnswers(P::FU), button(P::FU), *q.GetSelectAnswers(P::SCORE), button(P::SCORE),
                   q.GetCorrectAnswerText(P::SCORE));
  }
  const art::Picture& quizPicture(int k) { return *app.assets().Description(*quiz(k).GetQuizSprite()); }
  const art::Picture& fuPicture(int k) { return *app.assets().Description(*quiz(k).GetAnswerSprite()); }

  scene::App app;
};

TEST(QuizRowReading, ReadsEveryKindOfText) {
  const Expected tsumo =
      ReadRow({"１翻", "２翻", "３翻", "４翻"}, 2, "３翻　翻牌×２　ドラ１", {"40符", "50符", "60符", "70符(満貫)"}, 3,
              {"2,600", "2,700", "2,900", "3,000"}, 1, "2,700点　親：1,300点　子：各700点　（基本点　640）");
  EXPECT_EQ(tsumo.error, "");
  EXPECT_EQ(tsumo.han, 3);
  EXPECT_EQ(tsumo.elements, (std::vector<std::string>{"翻牌", "翻牌", "ドラ:1"}));
  EXPECT_EQ(tsumo.fu, 70);
  EXPECT_EQ(tsumo.limit, "満貫");
  EXPECT_EQ(tsumo.total, 2700);
  EXPECT_EQ(tsumo.payer, "親子");
  EXPECT_EQ(tsumo.fromDealer, 1300);
  EXPECT_EQ(tsumo.fromNonDealer, 700);
  EXPECT_EQ(tsumo.base, 640);

  const Expected yakuman =
      ReadRow({"四暗刻", "大四喜", "字一色", "国士無双"}, 3, "国士無双", {"跳満", "倍満", "三倍満", "役満"}, 3,
              {"32,000", "36,000", "40,000", "48,000"}, 3, "48,000点　子：16,000点オール");
  EXPECT_EQ(yakuman.error, "");
  EXPECT_TRUE(yakuman.yakuman);
  EXPECT_EQ(yakuman.elements, (std::vector<std::string>{"国士無双"}));
  EXPECT_EQ(yakuman.limit, "役満");
  EXPECT_EQ(yakuman.all, 16000);
  EXPECT_EQ(yakuman.base, -1);

  const Expected ron = ReadRow({"８翻", "９翻", "10翻", "11翻"}, 3, "11翻　二盃口", {"30符", "満貫", "跳満", "倍満"}, 0,
                               {"1,000", "1,200", "1,500", "1,600"}, 2, "1,500点　放銃者：1,500点　（基本点：240）");
  EXPECT_EQ(ron.error, "");
  EXPECT_EQ(ron.han, 11);
  EXPECT_EQ(ron.fu, 30);
  EXPECT_EQ(ron.limit, "");
  EXPECT_EQ(ron.ron, 1500);
  EXPECT_EQ(ron.base, 240);

  // A text that does not begin with its right choice is reported, not read past.
  EXPECT_NE(ReadRow({"１翻", "２翻", "３翻", "４翻"}, 0, "２翻　平和", {"20符", "30符", "40符", "50符"}, 0,
                    {"1,000", "1,200", "1,500", "1,600"}, 0, "1,000点　放銃者：1,000点")
                .error,
            "");
}

TEST_F(QuizHands, EveryHandScoresExactlyItsRow) {
  ASSERT_EQ(art::QuizHands().size(), 30u);
  ASSERT_EQ(app.wiring().quiz.quizContentsManager->GetQuizSum(), 30);
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE("quiz " + std::to_string(k));
    const Expected want = expected(k);
    ASSERT_EQ(want.error, "");
    const mahjong::Hand hand = art::ToEngineHand(art::QuizHands()[static_cast<std::size_t>(k)]);
    const mahjong::Score score = mahjong::Calculate(hand);
    ASSERT_TRUE(score.winning) << text::NotWinningReason(score.why);

    if (want.yakuman) {
      EXPECT_EQ(score.yakuman, 1);
      EXPECT_EQ(score.limit, mahjong::Limit::Yakuman);
    } else {
      EXPECT_EQ(score.yakuman, 0);
      EXPECT_EQ(score.han, want.han);
    }
    std::vector<std::string> have = Elements(hand, score), wanted = want.elements;
    std::sort(have.begin(), have.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(have, wanted);

    if (want.fu > 0) {
      EXPECT_EQ(score.fu, want.fu);
    }
    EXPECT_EQ(text::LimitName(score.limit), want.limit);

    EXPECT_EQ(score.payments.total, want.total);
    if (want.base >= 0) {
      EXPECT_EQ(score.basePoints, want.base);
    }
    EXPECT_EQ(score.payments.tsumo, want.payer != "放銃者");
    if (want.payer != "放銃者") {
      EXPECT_EQ(hand.dealer(), want.payer == "オール");
    }
    EXPECT_EQ(score.payments.ron, want.ron);
    EXPECT_EQ(score.payments.all, want.all);
    EXPECT_EQ(score.payments.fromDealer, want.fromDealer);
    EXPECT_EQ(score.payments.fromNonDealer, want.fromNonDealer);
  }
}

TEST_F(QuizHands, HandsAreRealTablesWithoutHiddenRedFives) {
  for (const art::QuizHand& q : art::QuizHands()) {
    const mahjong::Hand hand = art::ToEngineHand(q);
    // No fifth copy once the dora indicators are counted, and no red five anywhere.
    std::vector<int> kinds = HandKinds(hand);
    for (const mahjong::Tile& t : hand.doraIndicators) kinds.push_back(t.kind);
    for (int kind = 0; kind < mahjong::kKinds; ++kind) {
      EXPECT_LE(std::count(kinds.begin(), kinds.end(), kind), 4) << q.concealed << " " << mahjong::KindToString(kind);
    }
    for (const mahjong::Tile& t : hand.concealed) EXPECT_FALSE(t.red) << q.concealed;
    // A closed kan turns a second indicator; otherwise there is one.
    const bool kan = std::any_of(hand.melds.begin(), hand.melds.end(), [](const mahjong::Meld& m) { return m.kan(); });
    EXPECT_EQ(hand.doraIndicators.size(), kan ? 2u : 1u) << q.concealed;
  }
}

// ---- the pictures ----

TEST_F(QuizHands, QuizPictureShowsTheScoredHandAndItsSituation) {
  static const char* const kWinds[] = {"東", "南", "西", "北"};
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE("quiz " + std::to_string(k));
    const art::Picture& picture = quizPicture(k);
    EXPECT_EQ(picture.name, "quiz/" + std::to_string(k));
    EXPECT_EQ(picture.width, art::kQuizWidth);
    EXPECT_EQ(picture.height, art::kQuizHeight);
    for (const std::string& p : picture_checks::LayoutProblems(picture)) ADD_FAILURE() << p;

    const mahjong::Hand hand = art::ToEngineHand(art::QuizHands()[static_cast<std::size_t>(k)]);
    const art::TileRow* row = Find<art::TileRow>(picture);
    ASSERT_NE(row, nullptr);
    // The drawn tiles are the scored tiles: concealed and winning tile, and each meld
    // of the same kind and tiles.
    std::vector<mahjong::Tile> drawn = mahjong::ParseTiles(row->concealed);
    const mahjong::Tile win = mahjong::ParseTile(row->winning);
    EXPECT_EQ(win, hand.win);
    drawn.push_back(win);
    EXPECT_EQ(KindsOf(drawn), KindsOf(hand.concealed));
    ASSERT_EQ(row->melds.size(), hand.melds.size());
    for (std::size_t m = 0; m < row->melds.size(); ++m) {
      EXPECT_EQ(KindsOf(mahjong::ParseTiles(row->melds[m].tiles)), KindsOf(hand.melds[m].tiles));
      EXPECT_EQ(row->melds[m].kind == art::MeldKind::ClosedKan, !hand.melds[m].open());
      EXPECT_EQ(row->melds[m].kind == art::MeldKind::Chi, hand.melds[m].type == mahjong::MeldType::Chi);
    }

    // The situation line says what the engine scored.
    const art::Paragraph* text = Find<art::Paragraph>(picture);
    ASSERT_NE(text, nullptr);
    const std::vector<std::string> lines = Split(text->text, "\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(StartsWith(lines[0], std::string(kWinds[static_cast<int>(hand.round)]) + "場・" +
                                         kWinds[static_cast<int>(hand.seat)] + "家"))
        << lines[0];
    EXPECT_EQ(lines[0].find("（親）") != std::string::npos, hand.dealer()) << lines[0];
    // A riichi is said to have no ippatsu and no ura-dora, and a closed hand without
    // riichi says so: the engine scores neither.
    const std::string riichi = hand.riichi ? "・立直（一発なし）・" : hand.closed() ? "・立直なし・" : "";
    EXPECT_EQ(lines[0].find("立直") != std::string::npos, hand.riichi || hand.closed()) << lines[0];
    if (!riichi.empty()) {
      EXPECT_NE(lines[0].find(riichi), std::string::npos) << lines[0];
    }
    EXPECT_TRUE(EndsWith(lines[0], hand.tsumo ? "ツモ" : "ロン")) << lines[0];
    std::string dora = "ドラ表示牌：";
    for (std::size_t i = 0; i < hand.doraIndicators.size(); ++i) {
      dora += (i ? "・" : "") + art::TileName(hand.doraIndicators[i]);
    }
    if (hand.riichi) dora += "　裏ドラなし";
    EXPECT_EQ(lines[1], dora);
    // Concealed tiles are drawn sorted, as a player holds them.
    std::vector<mahjong::Tile> sorted = mahjong::ParseTiles(row->concealed);
    std::sort(sorted.begin(), sorted.end(),
              [](const mahjong::Tile& a, const mahjong::Tile& b) { return a.kind < b.kind; });
    EXPECT_EQ(mahjong::ToString(sorted), row->concealed);
  }
  EXPECT_EQ(art::TileName(mahjong::ParseTile("3m")), "３萬");
  EXPECT_EQ(art::TileName(mahjong::ParseTile("0p")), "赤５筒");
  EXPECT_EQ(art::TileName(mahjong::ParseTile("6z")), "發");
}

TEST_F(QuizHands, FuPictureExplainsTheScoredFuAndMatchesTheAnswer) {
  for (int k = 0; k < 30; ++k) {
    SCOPED_TRACE("fu " + std::to_string(k));
    const art::Picture& picture = fuPicture(k);
    EXPECT_EQ(picture.name, "fu/" + std::to_string(k));
    EXPECT_EQ(picture.width, art::kFuWidth);
    EXPECT_EQ(picture.height, art::kFuHeight);
    for (const std::string& p : picture_checks::LayoutProblems(picture)) ADD_FAILURE() << p;

    const mahjong::Hand hand = art::ToEngineHand(art::QuizHands()[static_cast<std::size_t>(k)]);
    const mahjong::Score score = mahjong::Calculate(hand);
    const Expected want = expected(k);
    const art::FuBreakdown* fu = Find<art::FuBreakdown>(picture);
    ASSERT_NE(fu, nullptr);
    if (!fu->note.empty()) {
      EXPECT_EQ(picture_checks::CheckLines("note", fu->note, 44), "");
    }

    if (score.yakuman > 0 || score.han >= 5) {
      // Paid by its limit: no count, the reason instead, and the limit the answer names.
      EXPECT_TRUE(fu->lines.empty());
      EXPECT_FALSE(fu->note.empty());
      const art::Heading* heading = Find<art::Heading>(picture);
      ASSERT_NE(heading, nullptr);
      EXPECT_TRUE(EndsWith(heading->text, want.limit)) << heading->text;
      continue;
    }
    // The lines add up to the engine's total, which rounds to the answer's fu.
    int sum = 0;
    for (const art::FuLine& line : fu->lines) {
      sum += line.fu;
      EXPECT_EQ(picture_checks::CheckLines("fu label", line.label, 26), "");
      // The tiles beside a line belong to the hand.
      if (line.tiles.empty()) continue;
      std::vector<int> handKinds = HandKinds(hand);
      for (int kind : KindsOf(mahjong::ParseTiles(line.tiles))) {
        auto it = std::find(handKinds.begin(), handKinds.end(), kind);
        ASSERT_NE(it, handKinds.end()) << line.label << " " << line.tiles;
        handKinds.erase(it);
      }
    }
    EXPECT_EQ(sum, fu->total);
    EXPECT_EQ(fu->total, score.fuTotal);
    EXPECT_EQ(fu->rounded, score.fu);
    EXPECT_EQ(fu->rounded, want.fu);
    EXPECT_EQ(fu->lines.front().label, score.reading.shape == mahjong::Shape::SevenPairs ? "七対子" : "副底");
    // A hand that reaches mangan below five han says so beside its fu.
    EXPECT_EQ(fu->note.find("満貫") != std::string::npos, want.limit == "満貫") << fu->note;
  }
}

// The count lines of a few hands, as a player writes them down: every item that earns
// fu with its tiles, what earns none named where its items would stand.
TEST_F(QuizHands, FuLinesReadAsAPlayerWritesThem) {
  auto lines = [&](int k) {
    std::vector<std::string> out;
    for (const art::FuLine& l : Find<art::FuBreakdown>(fuPicture(k))->lines) {
      out.push_back(l.label + (l.tiles.empty() ? "" : " " + l.tiles) + " " + std::to_string(l.fu));
    }
    return out;
  };
  EXPECT_EQ(lines(0), (std::vector<std::string>{"副底 20", "明刻（中張牌） 777p 2", "順子・雀頭・両面待ち 0"}));
  EXPECT_EQ(lines(6), (std::vector<std::string>{"副底 20", "門前加符 10", "暗刻（幺九牌） 555z 8", "順子・雀頭 0",
                                                "嵌張待ち 789p 2"}));
  // 喰い平和形 is no line: the breakdown shows 20符 → 30符 with its note.
  EXPECT_EQ(lines(13), (std::vector<std::string>{"副底 20", "順子・雀頭・両面待ち 0"}));
  EXPECT_EQ(Find<art::FuBreakdown>(fuPicture(13))->total, 20);
  EXPECT_EQ(Find<art::FuBreakdown>(fuPicture(13))->rounded, 30);
  EXPECT_EQ(Find<art::FuBreakdown>(fuPicture(13))->note, "喰い平和形：鳴いて20符のままの手は30符");
  EXPECT_EQ(lines(21), (std::vector<std::string>{"副底 20", "門前加符 10", "暗槓（幺九牌） 9999p 32", "順子・雀頭 0",
                                                 "嵌張待ち 567p 2"}));
  EXPECT_EQ(lines(3), (std::vector<std::string>{"七対子 25"}));
  EXPECT_EQ(Find<art::FuBreakdown>(fuPicture(10))->note, "平和のツモはツモ符をつけず20符固定");
  EXPECT_EQ(Find<art::FuBreakdown>(fuPicture(21))->note, "基本点が2,000を超えて満貫");
  EXPECT_EQ(Find<art::Heading>(fuPicture(28))->text, "11翻は三倍満");
  EXPECT_EQ(Find<art::Heading>(fuPicture(29))->text, "国士無双は役満");
}

}  // namespace
