#include "art/skill_test_pictures.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "art/catalog.h"
#include "art/quiz_hands.h"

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

const char* const kNoKiriage = "切り上げ満貫なしのルールで\n答えてください。";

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
      Heading{"点数計算の手順"},
      Paragraph{"アガったら、表の順に点数を出します。"},
      Table{{{"手順", "すること"},
             {"①", "？"},
             {"②", "符計算が必要かを判定する"},
             {"③", "５翻以上なら、表から得点を読む"},
             {"④", "４翻以下なら、符から得点を計算する"}}},
      Paragraph{"表の「？」に入る、点数計算で\n最初に確かめるものは？"},
  }));
  out.push_back(HandQuestion(1, hands, "翻数を数える", "役とドラを合わせて、この手は何翻？"));
  out.push_back(Question(2, {
      Heading{"喰い下がりのある役"},
      Paragraph{"鳴くと翻数が１翻下がる役を\n「喰い下がり」の役といいます。"},
      Callout{"例：三色同順は門前なら２翻、\n鳴くと１翻になります。", Tone::Info},
      Paragraph{"門前なら６翻、鳴いても５翻つく役はどれ？"},
  }));

  // Chapter 2.
  out.push_back(Question(3, {
      Heading{"満貫になる符（３翻）"},
      Paragraph{"３翻や４翻の手は、符が多いと基本点が\n2,000を超えて満貫になります。"},
      Callout{kNoKiriage, Tone::Info},
      Paragraph{"３翻で満貫になるのは何符以上？"},
  }));
  out.push_back(Question(4, {
      Heading{"満貫になる符（４翻）"},
      Paragraph{"３翻や４翻の手は、符が多いと基本点が\n2,000を超えて満貫になります。"},
      Callout{kNoKiriage, Tone::Info},
      Paragraph{"４翻で満貫になるのは何符以上？"},
  }));
  out.push_back(Question(5, {
      Heading{"跳満の翻数"},
      Paragraph{"翻数が多い手は、符に関係なく\n翻数だけで点数の段階が決まります。"},
      Paragraph{"跳満になる翻数は？"},
  }));
  out.push_back(Question(6, {
      Heading{"倍満の翻数"},
      Paragraph{"翻数が多い手は、符に関係なく\n翻数だけで点数の段階が決まります。"},
      Paragraph{"倍満になる翻数は？"},
  }));
  out.push_back(Question(7, {
      Heading{"数え役満"},
      Paragraph{"役満の役がなくても、翻数が一定以上に\nなると役満として扱います（数え役満）。"},
      Paragraph{"数え役満になるのは何翻以上？"},
  }));

  // Chapter 3.
  out.push_back(Question(8, {
      Heading{"子の満貫"},
      Paragraph{"子（親以外の人）が満貫の手を\nロンでアガりました。"},
      Paragraph{"放銃者から受け取る点数は何点？"},
  }));
  out.push_back(Question(9, {
      Heading{"点数と段階"},
      Paragraph{"子がロンでアガって、\n放銃者から12,000点を受け取りました。"},
      Paragraph{"この点数は、どの段階？"},
  }));
  out.push_back(Question(10, {
      Heading{"子の三倍満"},
      Paragraph{"子が三倍満の手をロンでアガりました。"},
      Paragraph{"放銃者から受け取る点数は何点？"},
  }));
  out.push_back(Question(11, {
      Heading{"点数と段階"},
      Paragraph{"子がロンでアガって、\n放銃者から16,000点を受け取りました。"},
      Paragraph{"この点数は、どの段階？"},
  }));
  out.push_back(Question(12, {
      Heading{"役満の大きさ"},
      Paragraph{"満貫を基準にすると、跳満は1.5倍、\n倍満は２倍、三倍満は３倍の点数です。"},
      Paragraph{"役満の点数は満貫の何倍？"},
  }));
  out.push_back(Question(13, {
      Heading{"親の跳満ツモ"},
      Paragraph{"親が跳満の手をツモでアガりました。"},
      Paragraph{"子１人が支払う点数は？"},
  }));
  out.push_back(Question(14, {
      Heading{"親の満貫"},
      Paragraph{"親が満貫の手をロンでアガりました。"},
      Paragraph{"放銃者から受け取る点数は何点？"},
  }));

  // Chapter 4.
  out.push_back(Question(15, {
      Heading{"符計算の出発点"},
      Paragraph{"メンツと雀頭でできた手の符は、\nまず副底から数え始めます。"},
      Paragraph{"副底は何符？"},
  }));
  out.push_back(Question(16, {
      Heading{"ツモ符"},
      Paragraph{"門前でも鳴いた手でも、ツモでアガると\n符が加わります（平和ツモ・七対子を除く）。"},
      Paragraph{"ツモで加わる符は何符？"},
  }));
  out.push_back(Question(17, {
      Heading{"門前加符"},
      Paragraph{"鳴いていない手（門前）でロンすると\n符が加わります。"},
      Paragraph{"門前ロンで加わる符は何符？"},
  }));
  out.push_back(HandQuestion(18, hands, "待ちの形", "３筒でアガりました。この手の待ちの形は？"));
  out.push_back(HandQuestion(19, hands, "待ちの形", "５筒でアガりました。この手の待ちの形は？"));
  out.push_back(Question(20, {
      Heading{"暗刻の符"},
      Paragraph{"手の中で３枚そろえた刻子（暗刻）です。"},
      TileRow{"555p", {}, "", ""},
      Paragraph{"この５筒の暗刻は何符？"},
  }));
  out.push_back(Question(21, {
      Heading{"暗刻の符"},
      Paragraph{"手の中で３枚そろえた刻子（暗刻）です。"},
      TileRow{"999s", {}, "", ""},
      Paragraph{"この９索の暗刻は何符？"},
  }));
  out.push_back(Question(22, {
      Heading{"槓子の符"},
      Paragraph{"ほかの人の捨て牌でカンした９萬の明槓です。"},
      TileRow{"", {{MeldKind::OpenKan, "9999m", 0}}, "", ""},
      Paragraph{"この明槓は何符？"},
  }));
  out.push_back(Question(23, {
      Heading{"槓子の符"},
      Paragraph{"手の中で４枚そろえてカンした９萬の暗槓です。"},
      TileRow{"", {{MeldKind::ClosedKan, "9999m", 0}}, "", ""},
      Paragraph{"この暗槓は何符？"},
  }));
  out.push_back(Question(24, {
      Heading{"槓子と刻子"},
      Paragraph{"刻子に同じ牌をもう１枚加えた槓子は、\n刻子より符が多くなります。"},
      Paragraph{"明槓は同じ牌の明刻の、\n暗槓は同じ牌の暗刻の何倍の符？"},
  }));
  out.push_back(Question(25, {
      Heading{"明刻の符"},
      Paragraph{"ほかの人の捨て牌でポンした１筒の明刻です。"},
      TileRow{"", {{MeldKind::Pon, "111p", 0}}, "", ""},
      Paragraph{"この明刻は何符？"},
  }));
  out.push_back(HandQuestion(26, hands, "符を数える", "この手は何符？"));
  out.push_back(HandQuestion(27, hands, "符を数える", "この手は何符？"));
  out.push_back(HandQuestion(28, hands, "符を数える", "この手は何符？"));
  out.push_back(HandQuestion(29, hands, "符を数える", "この手は何符？"));

  // Chapter 5.
  out.push_back(Question(30, {
      Heading{"基本点の式"},
      Paragraph{"基本点は、符を（翻数＋場ゾロ）の\n回数だけ倍にして求めます。"},
      Paragraph{"場ゾロは何翻分？"},
  }));
  out.push_back(Question(31, {
      Heading{"基本点を求める"},
      Paragraph{"点数は、符と翻数から出す基本点を\nもとに決まります。"},
      Paragraph{"１翻30符の基本点は？"},
  }));
  out.push_back(Question(32, {
      Heading{"基本点を求める"},
      Paragraph{"点数は、符と翻数から出す基本点を\nもとに決まります。"},
      Paragraph{"４翻30符の基本点は？"},
  }));
  out.push_back(Question(33, {
      Heading{"ロンの支払い"},
      Paragraph{"子がロンでアガると、放銃者が\n１人で支払います。"},
      Paragraph{"放銃者が支払うのは基本点の何倍？"},
  }));
  out.push_back(Question(34, {
      Heading{"ツモの支払い"},
      Paragraph{"子がツモでアガると、ほかの３人が\n分けて支払います。"},
      Paragraph{"親が支払うのは基本点の何倍？"},
  }));
  out.push_back(Question(35, {
      Heading{"親の支払いを求める"},
      Paragraph{"子が２翻30符の手をツモでアガりました。"},
      Paragraph{"親が支払う点数は？"},
  }));
  out.push_back(HandQuestion(36, hands, "点数を求める", "この手の点数は？"));
  out.push_back(Question(37, {
      Heading{"点数の呼び名"},
      Paragraph{"よく出る点数には、数字を縮めて読む\n呼び名があります。"},
      Paragraph{"子の３翻30符、ロンの点数の呼び名は？"},
  }));
  out.push_back(Question(38, {
      Heading{"点数から翻数"},
      Paragraph{"親が30符の手をロンでアガって、\n11,600点を受け取りました。"},
      Paragraph{"この手は何翻？"},
  }));
  out.push_back(Question(39, {
      Heading{"点数の呼び名"},
      Paragraph{"よく出る点数には、数字を縮めて読む\n呼び名があります。"},
      Paragraph{"子の２翻40符、ロンの点数の呼び名は？"},
  }));
  out.push_back(Question(40, {
      Heading{"点数の呼び名"},
      Paragraph{"よく出る点数には、数字を縮めて読む\n呼び名があります。"},
      Callout{kNoKiriage, Tone::Info},
      Paragraph{"子の４翻30符、ロンの点数の呼び名は？"},
  }));
  return out;
}

}  // namespace art
