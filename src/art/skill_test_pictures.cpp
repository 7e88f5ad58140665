#include "art/skill_test_pictures.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "art/catalog.h"
#include "art/quiz_hands.h"
#include "text/table.h"

namespace art {

namespace {

mahjong::Wind WindOf(char wind) {
  switch (wind) {
    case 'E': return mahjong::Wind::East;
    case 'S': return mahjong::Wind::South;
    case 'W': return mahjong::Wind::West;
    case 'N': return mahjong::Wind::North;
    default: throw std::invalid_argument(std::string("not a wind: ") + wind);
  }
}

// The situation line, written as the quiz pictures write theirs.
std::string Situation(const TestHand& hand) {
  std::string dora;
  for (const std::string& indicator : hand.doraIndicators) dora += indicator;
  const bool closed = std::all_of(hand.row.melds.begin(), hand.row.melds.end(),
                                  [](const Meld& m) { return m.kind == MeldKind::ClosedKan; });
  return SituationText(WindOf(hand.round), WindOf(hand.seat), hand.riichi, closed, hand.tsumo, dora);
}

Picture Question(int number, std::vector<Block> blocks) {
  return Picture{"test/" + std::to_string(number), kTestWidth, kTestHeight, std::move(blocks)};
}

// A question about one of the recorded hands: the situation, the hand, then the
// question; a rule note, if any, stands just above the question.
Picture HandQuestion(int number, const std::vector<TestHand>& hands, std::string heading,
                     std::string question, std::string note = "") {
  for (const TestHand& hand : hands) {
    if (hand.question != number) continue;
    std::vector<Block> blocks{Heading{std::move(heading)}, Paragraph{Situation(hand)}, hand.row};
    if (!note.empty()) blocks.push_back(Callout{std::move(note), Callout::Tone::Info});
    blocks.push_back(Paragraph{std::move(question)});
    return Question(number, std::move(blocks));
  }
  throw std::logic_error("no recorded hand for test/" + std::to_string(number));
}

constexpr std::string_view kNoKiriage = text::Key("picture.test.no_kiriage");

}  // namespace

std::vector<TestHand> TestHands() {
  using M = MeldKind;
  return {
      // Closed tsumo, all sequences, two-sided wait, all simples, one dora (5m):
      // 門前清自摸和・平和・断幺九・ドラ１ = 4 han, 20 fu; 1,300 / 2,600.
      {.question = 1,
       .row = {"234567m34588p67s", {}, "5s", ""},
       .tsumo = true, .seat = 'S', .round = 'E', .doraIndicators = {"4m"},
       .han = 4, .fu = 20, .points = 5200,
       .asked = TestAsk::Han, .answer = "４翻"},
      // Edge wait 12p on 3p only. 門前清自摸和 1 han; 副底20 + ツモ2 + 辺張2 = 24 -> 30 fu.
      {.question = 18,
       .row = {"456789m12p34599s", {}, "3p", ""},
       .tsumo = true, .seat = 'S', .round = 'E',
       .han = 1, .fu = 30, .points = 1100,
       .wait = "辺張", .asked = TestAsk::Wait, .answer = "辺張待ち"},
      // Closed wait 46p on 5p only. 門前清自摸和 1 han; 副底20 + ツモ2 + 嵌張2 = 24 -> 30 fu.
      {.question = 19,
       .row = {"234678m46p22789s", {}, "5p", ""},
       .tsumo = true, .seat = 'S', .round = 'E',
       .han = 1, .fu = 30, .points = 1100,
       .wait = "嵌張", .asked = TestAsk::Wait, .answer = "嵌張待ち"},
      // Open all-simples, closed wait 35s on 4s, ron. 断幺九 1 han;
      // 副底20 + 嵌張2 = 22 -> 30 fu.
      {.question = 26,
       .row = {"345m22567p35s", {{M::Chi, "678s", 0}}, "4s", ""},
       .seat = 'S', .round = 'E',
       .han = 1, .fu = 30, .points = 1000,
       .asked = TestAsk::Fu, .answer = "30符"},
      // Seven pairs on a single wait, ron. 七対子 2 han, 25 fu.
      {.question = 27,
       .row = {"1155m3377p2266s4z", {}, "4z", ""},
       .seat = 'S', .round = 'E',
       .han = 2, .fu = 25, .points = 1600,
       .asked = TestAsk::Fu, .answer = "25符"},
      // Closed tsumo, all sequences, two-sided wait 78s on 6s:
      // 門前清自摸和・平和・断幺九 3 han, 平和ツモ 20 fu; 700 / 1,300.
      {.question = 28,
       .row = {"34588m456p23478s", {}, "6s", ""},
       .tsumo = true, .seat = 'S', .round = 'E',
       .han = 3, .fu = 20, .points = 2700,
       .asked = TestAsk::Fu, .answer = "20符"},
      // The same shape with a chi, won by ron: 断幺九 1 han; 副底20 only,
      // an open hand without fu counts 30.
      {.question = 29,
       .row = {"567m34588p67s", {{M::Chi, "234m", 0}}, "8s", ""},
       .seat = 'S', .round = 'E',
       .han = 1, .fu = 30, .points = 1000,
       .asked = TestAsk::Fu, .answer = "30符"},
      // Closed triplet of 中, two-sided wait, ron, one dora (2m): 中・ドラ１ = 2 han;
      // 副底20 + 門前加符10 + 幺九牌の暗刻8 = 38 -> 40 fu; 640 x 4 = 2,560 -> 2,600.
      {.question = 36,
       .row = {"234m567p3488s777z", {}, "5s", ""},
       .seat = 'S', .round = 'E', .doraIndicators = {"1m"},
       .han = 2, .fu = 40, .points = 2600,
       .asked = TestAsk::Points, .answer = "2,600"},
  };
}

// Picture v poses question v: chapter 1 (0-2) the steps of a score, chapter 2 (3-7) the
// limits by han and fu, chapter 3 (8-14) the limit scores, chapter 4 (15-29) fu, chapter 5
// (30-40) base points, payments and the spoken names of scores.
std::vector<Picture> SkillTestPictures() {
  const std::vector<TestHand> hands = TestHands();
  using Tone = Callout::Tone;
  std::vector<Picture> out;

  // Chapter 1.
  out.push_back(Question(0, {
      Heading{text::Text("picture.test.0.1")},
      Paragraph{text::Text("picture.test.0.2")},
      Table{{{text::Text("picture.test.0.3"), text::Text("picture.test.0.4")},
             {text::Text("picture.test.0.5"), text::Text("picture.test.0.6")},
             {text::Text("picture.test.0.7"), text::Text("picture.test.0.8")},
             {text::Text("picture.test.0.9"), text::Text("picture.test.0.10")},
             {text::Text("picture.test.0.11"), text::Text("picture.test.0.12")}}},
      Paragraph{text::Text("picture.test.0.13")},
  }));
  out.push_back(HandQuestion(1, hands, text::Text("picture.test.1.1"), text::Text("picture.test.1.2")));
  out.push_back(Question(2, {
      Heading{text::Text("picture.test.2.1")},
      Paragraph{text::Text("picture.test.2.2")},
      Callout{text::Text("picture.test.2.3"), Tone::Info},
      Paragraph{text::Text("picture.test.2.4")},
  }));

  // Chapter 2.
  out.push_back(Question(3, {
      Heading{text::Text("picture.test.3.1")},
      Paragraph{text::Text("picture.test.3.2")},
      Callout{text::Text(kNoKiriage), Tone::Info},
      Paragraph{text::Text("picture.test.3.3")},
  }));
  out.push_back(Question(4, {
      Heading{text::Text("picture.test.4.1")},
      Paragraph{text::Text("picture.test.4.2")},
      Callout{text::Text(kNoKiriage), Tone::Info},
      Paragraph{text::Text("picture.test.4.3")},
  }));
  out.push_back(Question(5, {
      Heading{text::Text("picture.test.5.1")},
      Paragraph{text::Text("picture.test.5.2")},
      Paragraph{text::Text("picture.test.5.3")},
  }));
  out.push_back(Question(6, {
      Heading{text::Text("picture.test.6.1")},
      Paragraph{text::Text("picture.test.6.2")},
      Paragraph{text::Text("picture.test.6.3")},
  }));
  out.push_back(Question(7, {
      Heading{text::Text("picture.test.7.1")},
      Paragraph{text::Text("picture.test.7.2")},
      Paragraph{text::Text("picture.test.7.3")},
  }));

  // Chapter 3.
  out.push_back(Question(8, {
      Heading{text::Text("picture.test.8.1")},
      Paragraph{text::Text("picture.test.8.2")},
      Paragraph{text::Text("picture.test.8.3")},
  }));
  out.push_back(Question(9, {
      Heading{text::Text("picture.test.9.1")},
      Paragraph{text::Text("picture.test.9.2")},
      Paragraph{text::Text("picture.test.9.3")},
  }));
  out.push_back(Question(10, {
      Heading{text::Text("picture.test.10.1")},
      Paragraph{text::Text("picture.test.10.2")},
      Paragraph{text::Text("picture.test.10.3")},
  }));
  out.push_back(Question(11, {
      Heading{text::Text("picture.test.11.1")},
      Paragraph{text::Text("picture.test.11.2")},
      Paragraph{text::Text("picture.test.11.3")},
  }));
  out.push_back(Question(12, {
      Heading{text::Text("picture.test.12.1")},
      Paragraph{text::Text("picture.test.12.2")},
      Paragraph{text::Text("picture.test.12.3")},
  }));
  out.push_back(Question(13, {
      Heading{text::Text("picture.test.13.1")},
      Paragraph{text::Text("picture.test.13.2")},
      Paragraph{text::Text("picture.test.13.3")},
  }));
  out.push_back(Question(14, {
      Heading{text::Text("picture.test.14.1")},
      Paragraph{text::Text("picture.test.14.2")},
      Paragraph{text::Text("picture.test.14.3")},
  }));

  // Chapter 4.
  out.push_back(Question(15, {
      Heading{text::Text("picture.test.15.1")},
      Paragraph{text::Text("picture.test.15.2")},
      Paragraph{text::Text("picture.test.15.3")},
  }));
  out.push_back(Question(16, {
      Heading{text::Text("picture.test.16.1")},
      Paragraph{text::Text("picture.test.16.2")},
      Paragraph{text::Text("picture.test.16.3")},
  }));
  out.push_back(Question(17, {
      Heading{text::Text("picture.test.17.1")},
      Paragraph{text::Text("picture.test.17.2")},
      Paragraph{text::Text("picture.test.17.3")},
  }));
  out.push_back(HandQuestion(18, hands, text::Text("picture.test.18.1"), text::Text("picture.test.18.2")));
  out.push_back(HandQuestion(19, hands, text::Text("picture.test.19.1"), text::Text("picture.test.19.2")));
  out.push_back(Question(20, {
      Heading{text::Text("picture.test.20.1")},
      Paragraph{text::Text("picture.test.20.2")},
      TileRow{"555p", {}, "", ""},
      Paragraph{text::Text("picture.test.20.3")},
  }));
  out.push_back(Question(21, {
      Heading{text::Text("picture.test.21.1")},
      Paragraph{text::Text("picture.test.21.2")},
      TileRow{"999s", {}, "", ""},
      Paragraph{text::Text("picture.test.21.3")},
  }));
  out.push_back(Question(22, {
      Heading{text::Text("picture.test.22.1")},
      Paragraph{text::Text("picture.test.22.2")},
      TileRow{"", {{MeldKind::OpenKan, "9999m", 0}}, "", ""},
      Paragraph{text::Text("picture.test.22.3")},
  }));
  out.push_back(Question(23, {
      Heading{text::Text("picture.test.23.1")},
      Paragraph{text::Text("picture.test.23.2")},
      TileRow{"", {{MeldKind::ClosedKan, "9999m", 0}}, "", ""},
      Paragraph{text::Text("picture.test.23.3")},
  }));
  out.push_back(Question(24, {
      Heading{text::Text("picture.test.24.1")},
      Paragraph{text::Text("picture.test.24.2")},
      Paragraph{text::Text("picture.test.24.3")},
  }));
  out.push_back(Question(25, {
      Heading{text::Text("picture.test.25.1")},
      Paragraph{text::Text("picture.test.25.2")},
      TileRow{"", {{MeldKind::Pon, "111p", 0}}, "", ""},
      Paragraph{text::Text("picture.test.25.3")},
  }));
  out.push_back(HandQuestion(26, hands, text::Text("picture.test.26.1"), text::Text("picture.test.26.2")));
  out.push_back(HandQuestion(27, hands, text::Text("picture.test.27.1"), text::Text("picture.test.27.2")));
  out.push_back(HandQuestion(28, hands, text::Text("picture.test.28.1"), text::Text("picture.test.28.2")));
  out.push_back(HandQuestion(29, hands, text::Text("picture.test.29.1"), text::Text("picture.test.29.2")));

  // Chapter 5.
  out.push_back(Question(30, {
      Heading{text::Text("picture.test.30.1")},
      Paragraph{text::Text("picture.test.30.2")},
      Paragraph{text::Text("picture.test.30.3")},
  }));
  out.push_back(Question(31, {
      Heading{text::Text("picture.test.31.1")},
      Paragraph{text::Text("picture.test.31.2")},
      Paragraph{text::Text("picture.test.31.3")},
  }));
  out.push_back(Question(32, {
      Heading{text::Text("picture.test.32.1")},
      Paragraph{text::Text("picture.test.32.2")},
      Paragraph{text::Text("picture.test.32.3")},
  }));
  out.push_back(Question(33, {
      Heading{text::Text("picture.test.33.1")},
      Paragraph{text::Text("picture.test.33.2")},
      Paragraph{text::Text("picture.test.33.3")},
  }));
  out.push_back(Question(34, {
      Heading{text::Text("picture.test.34.1")},
      Paragraph{text::Text("picture.test.34.2")},
      Paragraph{text::Text("picture.test.34.3")},
  }));
  out.push_back(Question(35, {
      Heading{text::Text("picture.test.35.1")},
      Paragraph{text::Text("picture.test.35.2")},
      Paragraph{text::Text("picture.test.35.3")},
  }));
  out.push_back(HandQuestion(36, hands, text::Text("picture.test.36.1"), text::Text("picture.test.36.2")));
  out.push_back(Question(37, {
      Heading{text::Text("picture.test.37.1")},
      Paragraph{text::Text("picture.test.37.2")},
      Paragraph{text::Text("picture.test.37.3")},
  }));
  out.push_back(Question(38, {
      Heading{text::Text("picture.test.38.1")},
      Paragraph{text::Text("picture.test.38.2")},
      Paragraph{text::Text("picture.test.38.3")},
  }));
  out.push_back(Question(39, {
      Heading{text::Text("picture.test.39.1")},
      Paragraph{text::Text("picture.test.39.2")},
      Paragraph{text::Text("picture.test.39.3")},
  }));
  out.push_back(Question(40, {
      Heading{text::Text("picture.test.40.1")},
      Paragraph{text::Text("picture.test.40.2")},
      Callout{text::Text(kNoKiriage), Tone::Info},
      Paragraph{text::Text("picture.test.40.3")},
  }));
  return out;
}

}  // namespace art
