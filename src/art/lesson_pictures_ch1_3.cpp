#include <string>
#include <utility>

#include "art/catalog.h"

// Lesson pictures of chapters 1 to 3: the order of a score calculation, the conditions
// of the limit hands and their scores. Picture k belongs to lesson page k; the page
// title is shown above the picture, so each heading states the page's idea instead.
namespace art {

namespace {

using Rows = std::vector<std::vector<std::string>>;

Picture Lesson(int k, std::vector<Block> blocks) {
  return Picture{"lesson/" + std::to_string(k), kLessonWidth, kLessonHeight, std::move(blocks)};
}

Callout Point(std::string text) { return Callout{std::move(text), Callout::Tone::Point}; }
Callout Info(std::string text) { return Callout{std::move(text), Callout::Tone::Info}; }
Callout Warning(std::string text) { return Callout{std::move(text), Callout::Tone::Warning}; }

}  // namespace

std::vector<Picture> LessonPicturesChapters1To3() {
  std::vector<Picture> out;

  // ---- Chapter 1: the order of a score calculation ----

  // lesson/0: overview of the steps.
  out.push_back(Lesson(0, {
      Heading{"点数計算は翻数から"},
      Paragraph{"アガったら、点数は次の順に求めます。\n"
                "最初に確認するのは、いつも翻数です。"},
      Paragraph{"①　翻数を確認する（役＋ドラ）\n"
                "②　符計算が必要かを判定する\n"
                "③　５翻以上なら、表から得点を読む\n"
                "④　４翻以下なら、符から得点を計算する"},
      Table{Rows{
          {"翻数", "符計算", "得点の求め方"},
          {"５翻以上", "不要", "満貫以上の表"},
          {"４翻以下", "必要", "符→基本点→得点"},
      }},
      Point("符を数えるのは４翻以下の手だけ。\n"
            "まず翻数を確かめましょう。"),
  }));

  // lesson/1: han = yaku + dora, with a counted example.
  out.push_back(Lesson(1, {
      Heading{"翻数＝役の翻＋ドラ"},
      TileRow{"123567m22345p67s", {}, "8s", "立直してツモ（ドラ表示牌は４萬）"},
      Table{Rows{
          {"役・ドラ", "翻数"},
          {"立直", "１翻"},
          {"門前清自摸和（門前自摸）", "１翻"},
          {"平和", "１翻"},
          {"ドラ（５萬）", "１翻"},
          {"合計", "４翻"},
      }},
      Info("ドラは表示牌の次の牌です（４萬なら５萬）。\n"
           "９の次は１、風牌は東→南→西→北→東、\n"
           "三元牌は白→發→中→白の順に回ります。"),
  }));

  // lesson/2: five han and more need no fu.
  out.push_back(Lesson(2, {
      Heading{"５翻以上なら符は数えない"},
      Paragraph{"翻数が分かったら、次に\n"
                "符を数える必要があるかを判定します。"},
      Table{Rows{
          {"翻数", "符計算", "点数"},
          {"５翻以上", "不要", "満貫以上で固定"},
          {"４翻以下", "必要", "符と翻で計算"},
      }},
      TileRow{"234567m22340p67s", {}, "8s", "立直してツモ（赤い５筒は赤ドラ）"},
      Paragraph{"立直・門前自摸・平和・タンヤオ（断幺九）で\n"
                "４翻、赤ドラを足して５翻。符を数えずに満貫。"},
      Info("清一色は門前なら６翻、鳴いても５翻\n"
           "（鳴くと１翻下がる「喰い下がり」の役）。\n"
           "この役だけで５翻以上、符は数えません。"),
  }));

  // lesson/3: the limit hands by han.
  out.push_back(Lesson(3, {
      Heading{"翻数ごとに点数は固定"},
      Paragraph{"５翻以上の手は、翻数によって\n"
                "次の５つの段階に分かれます。"},
      Table{Rows{
          {"翻数", "段階", "子", "親"},
          {"５翻", "満貫", "8,000", "12,000"},
          {"６・７翻", "跳満", "12,000", "18,000"},
          {"８～10翻", "倍満", "16,000", "24,000"},
          {"11・12翻", "三倍満", "24,000", "36,000"},
          {"13翻以上", "数え役満", "32,000", "48,000"},
      }},
      Paragraph{"親は東家、子はほかの３人です。表はロンの\n"
                "得点で、ツモでも３人の支払いの合計は同じ。"},
      Point("５翻以上は符を数えずに、\n"
            "この表から得点を読み取ります。"),
  }));

  // lesson/4: four han or less: fu, base points, score.
  out.push_back(Lesson(4, {
      Heading{"４翻以下は符を数える"},
      Paragraph{"４翻以下の手は、符を数えてから\n"
                "次の順に得点を計算します。"},
      Paragraph{"①　符を数え、10符単位に切り上げる\n"
                "②　基本点＝符×２の（翻数＋２）乗\n"
                "③　子は基本点×４、親は×６（ロン）\n"
                "④　100点未満を切り上げる"},
      Paragraph{"例：子が３翻30符でロン\n"
                "　30×２の５乗＝960（基本点）\n"
                "　960×４＝3,840→3,900点"},
      Paragraph{"符の数え方は第４章、基本点は第５章で\n"
                "詳しく学びます。"},
      Point("基本点が2,000を超えるときは\n"
            "満貫になります（第２章）。"),
  }));

  // lesson/5: chapter 1 summary, and the other names the quiz's answers use.
  out.push_back(Lesson(5, {
      Heading{"最初に翻数、境目は５翻"},
      Table{Rows{
          {"手順", "すること", "内容"},
          {"①", "翻数を確認する", "役の翻＋ドラ"},
          {"②", "符計算の要否を判定", "５翻以上か４翻以下か"},
          {"③", "５翻以上なら", "表から得点を読む"},
          {"④", "４翻以下なら", "符→基本点→得点"},
      }},
      Point("翻数が出発点。５翻以上なら符計算は不要。"),
      Paragraph{"クイズの答えでは、次の呼び名も使います。"},
      Table{Rows{
          {"役", "クイズでの呼び名"},
          {"役牌（白・發・中など）", "翻牌"},
          {"混全帯幺九", "チャンタ"},
          {"東場の親の東（自風＋場風）", "ダブ東（２翻）"},
      }},
  }));

  // ---- Chapter 2: when a hand reaches a limit ----

  // lesson/6: overview: the five limit levels.
  out.push_back(Lesson(6, {
      Heading{"満貫から役満までの段階"},
      Paragraph{"翻数や符が大きくなると、得点は計算でなく\n"
                "段階で決まります。最初の段階が満貫です。"},
      Table{Rows{
          {"段階", "翻数", "子のロン"},
          {"満貫", "５翻", "8,000"},
          {"跳満", "６・７翻", "12,000"},
          {"倍満", "８～10翻", "16,000"},
          {"三倍満", "11・12翻", "24,000"},
          {"数え役満", "13翻以上", "32,000"},
          {"役満", "役満の役", "32,000"},
      }},
      Info("３翻と４翻の手は、符が多ければ\n"
           "満貫になることがあります。"),
  }));

  // lesson/7: overview: four han or less can reach mangan.
  out.push_back(Lesson(7, {
      Heading{"３翻・４翻でも満貫になる"},
      Paragraph{"満貫になるのは５翻の手だけでは\n"
                "ありません。３翻と４翻の手も、\n"
                "符が多いと満貫に届きます。"},
      Table{Rows{
          {"翻数", "満貫になる符"},
          {"４翻", "40符以上"},
          {"３翻", "70符以上"},
          {"１・２翻", "満貫にならない"},
      }},
      Paragraph{"この章では、各段階になる条件を\n"
                "満貫から役満まで順に見ていきます。"},
      Point("４翻と３翻の手は、\n"
            "符を見て満貫かどうかを判定します。"),
  }));

  // lesson/8: five han is mangan at any fu.
  out.push_back(Lesson(8, {
      Heading{"５翻は符に関係なく満貫"},
      Paragraph{"翻数が５翻ちょうどの手は、\n"
                "符がいくつでも満貫です。"},
      TileRow{"4466699m",
              {Meld{MeldKind::Pon, "222m", 2}, Meld{MeldKind::Pon, "555z", 1}},
              "9m",
              "対々和・混一色・白で５翻（満貫）"},
      Paragraph{"５翻では、いちばん少ない20符でも\n"
                "基本点が2,000を超えるからです。"},
      Paragraph{"役とドラを数えて５翻になった時点で、\n"
                "満貫と決まります。"},
      Point("満貫の基本点は2,000。\n"
            "子は8,000点、親は12,000点です。"),
  }));

  // lesson/9: four han 40 fu and three han 70 fu reach mangan; 30 fu / 60 fu do not.
  out.push_back(Lesson(9, {
      Heading{"満貫は４翻40符以上・３翻70符以上"},
      Paragraph{"４翻以下の基本点は符×２の（翻数＋２）乗。\n"
                "これが2,000を超えると2,000で頭打ち（満貫）。"},
      Table{Rows{
          {"翻数・符", "基本点", "判定"},
          {"４翻40符", "2,560", "満貫"},
          {"４翻30符", "1,920", "満貫でない"},
          {"３翻70符", "2,240", "満貫"},
          {"３翻60符", "1,920", "満貫でない"},
      }},
      Warning("４翻30符・３翻60符は満貫ではなく、\n"
              "ロンで子7,700点・親11,600点です。"),
      Info("これを満貫とする「切り上げ満貫」は\n"
           "ルールの選択。このアプリは採用しません。"),
  }));

  // lesson/10: six and seven han are haneman.
  out.push_back(Lesson(10, {
      Heading{"６翻・７翻は跳満"},
      Paragraph{"翻数が６翻か７翻の手は跳満です。\n"
                "満貫と同じく、符は数えません。"},
      Table{Rows{
          {"翻数", "段階", "基本点"},
          {"５翻", "満貫", "2,000"},
          {"６・７翻", "跳満", "3,000"},
      }},
      TileRow{"2234556678s", {Meld{MeldKind::Chi, "234s", 0}}, "7s",
              "鳴いた清一色（５翻）＋タンヤオで６翻"},
      Paragraph{"跳満の基本点は3,000で、\n"
                "満貫の1.5倍にあたります。"},
      Point("６翻と７翻は同じ跳満。\n"
            "７翻になっても点数は変わりません。"),
  }));

  // lesson/11: eight to ten han baiman, eleven and twelve sanbaiman.
  out.push_back(Lesson(11, {
      Heading{"８翻から倍満、11翻から三倍満"},
      Paragraph{"翻数が８～10翻なら倍満、\n"
                "11翻か12翻なら三倍満です。"},
      Table{Rows{
          {"翻数", "段階", "基本点"},
          {"６・７翻", "跳満", "3,000"},
          {"８～10翻", "倍満", "4,000"},
          {"11・12翻", "三倍満", "6,000"},
          {"13翻以上", "数え役満", "8,000"},
      }},
      Paragraph{"例：門前の清一色（６翻）に\n"
                "立直とツモがつけば８翻で倍満。"},
      Point("倍満は８翻から10翻まで、\n"
            "三倍満は11翻と12翻です。"),
  }));

  // lesson/12: thirteen han and more, and the yakuman hands.
  out.push_back(Lesson(12, {
      Heading{"13翻以上は数え役満"},
      Paragraph{"役とドラを合わせて13翻以上になると\n"
                "数え役満で、役満と同じ点数です。"},
      Paragraph{"国士無双などの役満の役は、それだけで役満。"},
      TileRow{"19m19p19s1234566z", {}, "7z", "国士無双（幺九牌13種類＋１枚）"},
      Table{Rows{
          {"役満の例", "形"},
          {"国士無双", "幺九牌13種をそろえる"},
          {"四暗刻", "暗刻を４つ作る"},
          {"大三元", "三元牌３種を刻子に"},
      }},
      Info("13翻以上を三倍満とするルールもあります。\n"
           "このアプリは数え役満を採用しています。"),
  }));

  // lesson/13: chapter 2 summary.
  out.push_back(Lesson(13, {
      Heading{"翻数と符で段階が決まる"},
      Table{Rows{
          {"条件", "段階"},
          {"３翻70符以上", "満貫"},
          {"４翻40符以上", "満貫"},
          {"５翻", "満貫"},
          {"６・７翻", "跳満"},
          {"８～10翻", "倍満"},
          {"11・12翻", "三倍満"},
          {"13翻以上", "数え役満"},
          {"役満の役", "役満"},
      }},
      Warning("４翻30符・３翻60符は満貫になりません\n"
              "（切り上げ満貫を採用するルールを除く）。"),
  }));

  // ---- Chapter 3: the scores of the limit hands ----

  // lesson/14: overview: a fixed score per level.
  out.push_back(Lesson(14, {
      Heading{"段階ごとに得点は固定"},
      Paragraph{"満貫以上の手は、段階ごとに得点が\n"
                "決まっています。覚えてしまえば、\n"
                "計算しなくても答えられます。"},
      Table{Rows{
          {"段階", "基本点", "子", "親"},
          {"満貫", "2,000", "8,000", "12,000"},
          {"跳満", "3,000", "12,000", "18,000"},
          {"倍満", "4,000", "16,000", "24,000"},
          {"三倍満", "6,000", "24,000", "36,000"},
          {"役満", "8,000", "32,000", "48,000"},
      }},
      Paragraph{"子の得点は基本点の４倍、親は６倍です。\n"
                "この章では、ツモの支払い方も学びます。"},
      Point("親の得点は子の1.5倍です。"),
  }));

  // lesson/15: mangan.
  out.push_back(Lesson(15, {
      Heading{"満貫は子8,000点・親12,000点"},
      Paragraph{"満貫の基本点は2,000です。\n"
                "子は４倍の8,000点、親は６倍の12,000点。"},
      Table{Rows{
          {"アガリ", "ロン", "ツモ"},
          {"子", "8,000", "子2,000・親4,000"},
          {"親", "12,000", "4,000オール"},
      }},
      Paragraph{"子のツモは、親が4,000点、\n"
                "子２人が2,000点ずつ払います。\n"
                "親のツモは、子３人が4,000点ずつ（オール）。"},
      Point("ツモでもロンでも合計は同じ。\n"
            "子8,000点、親12,000点です。"),
  }));

  // lesson/16: haneman.
  out.push_back(Lesson(16, {
      Heading{"跳満は満貫の1.5倍"},
      Paragraph{"跳満の基本点は3,000。\n"
                "子は12,000点、親は18,000点です。"},
      Table{Rows{
          {"アガリ", "ロン", "ツモ"},
          {"子", "12,000", "子3,000・親6,000"},
          {"親", "18,000", "6,000オール"},
      }},
      Paragraph{"子のツモは、親が6,000点、\n"
                "子２人が3,000点ずつ払います。\n"
                "親のツモは6,000点オールです。"},
      Point("跳満＝満貫の1.5倍。\n"
            "子12,000点、親18,000点です。"),
  }));

  // lesson/17: baiman.
  out.push_back(Lesson(17, {
      Heading{"倍満は満貫の２倍"},
      Paragraph{"倍満の基本点は4,000。満貫の２倍で、\n"
                "子は16,000点、親は24,000点です。"},
      Table{Rows{
          {"アガリ", "ロン", "ツモ"},
          {"子", "16,000", "子4,000・親8,000"},
          {"親", "24,000", "8,000オール"},
      }},
      Paragraph{"子のツモは、親が8,000点、\n"
                "子２人が4,000点ずつ払います。\n"
                "親のツモは8,000点オールです。"},
      Point("倍満＝満貫の２倍。\n"
            "子16,000点、親24,000点です。"),
  }));

  // lesson/18: sanbaiman.
  out.push_back(Lesson(18, {
      Heading{"三倍満は満貫の３倍"},
      Paragraph{"三倍満の基本点は6,000。満貫の３倍で、\n"
                "子は24,000点、親は36,000点です。"},
      Table{Rows{
          {"アガリ", "ロン", "ツモ"},
          {"子", "24,000", "子6,000・親12,000"},
          {"親", "36,000", "12,000オール"},
      }},
      Paragraph{"子のツモは、親が12,000点、\n"
                "子２人が6,000点ずつ払います。\n"
                "親のツモは12,000点オールです。"},
      Warning("子の三倍満と親の倍満は、\n"
              "どちらも24,000点です。"),
  }));

  // lesson/19: yakuman.
  out.push_back(Lesson(19, {
      Heading{"役満は満貫の４倍"},
      Paragraph{"役満の基本点は8,000。満貫の４倍で、\n"
                "子は32,000点、親は48,000点です。\n"
                "数え役満も同じ点数です。"},
      TileRow{"234m99p55566677z", {}, "7z", "大三元（白・發・中をすべて刻子に）"},
      Table{Rows{
          {"アガリ", "ロン", "ツモ"},
          {"子", "32,000", "子8,000・親16,000"},
          {"親", "48,000", "16,000オール"},
      }},
      Info("役満が２つ重なったときの扱いは\n"
           "ルールによります。このアプリでは\n"
           "足し合わせてダブル役満\n"
           "（子のロンで64,000点）。"),
  }));

  // lesson/20: a win on a discard: the discarder pays everything.
  out.push_back(Lesson(20, {
      Heading{"ロンは放銃者が全額払う"},
      Paragraph{"ロンでアガったときは、その牌を捨てた人\n"
                "（放銃者）が、得点を１人で全額払います。\n"
                "ほかの２人は何も払いません。"},
      Table{Rows{
          {"ロンの例", "放銃者", "ほかの２人"},
          {"子の満貫", "8,000", "0"},
          {"親の満貫", "12,000", "0"},
      }},
      Paragraph{"放銃したのが親でも子でも、\n"
                "払う額は変わりません。"},
      Point("ロン＝放銃者が１人で全額。\n"
            "子の満貫なら8,000点を払います。"),
  }));

  // lesson/21: a self-drawn win: the other three share; honba.
  out.push_back(Lesson(21, {
      Heading{"ツモは３人で分けて払う"},
      Paragraph{"ツモのときは、ほかの３人が分けて払います。"},
      Table{Rows{
          {"アガリ", "親が払う", "子が払う"},
          {"子のツモ", "基本点×２", "基本点×１"},
          {"親のツモ", "―", "基本点×２"},
      }},
      Paragraph{"満貫以上の子のツモでは、親は子の２倍を\n"
                "払います。満貫未満では切り上げのため、\n"
                "２倍にならないこともあります（700・1,300）。"},
      Paragraph{"本場は親のアガリや流局で１つずつ増え、\n"
                "１本場につき300点を加算。ロンは放銃者が\n"
                "300点、ツモは３人が100点ずつ多く払います。"},
      Point("例：子の満貫ツモ（１本場）\n"
            "親4,100点、子2,100点ずつ。"),
  }));

  // lesson/22: chapter 3 summary: wins on a discard.
  out.push_back(Lesson(22, {
      Heading{"満貫以上のロンの得点"},
      Table{Rows{
          {"段階", "翻数", "子", "親"},
          {"満貫", "５翻", "8,000", "12,000"},
          {"跳満", "６・７翻", "12,000", "18,000"},
          {"倍満", "８～10翻", "16,000", "24,000"},
          {"三倍満", "11・12翻", "24,000", "36,000"},
          {"数え役満", "13翻以上", "32,000", "48,000"},
          {"役満", "役満の役", "32,000", "48,000"},
      }},
      Paragraph{"満貫には、４翻40符以上と\n"
                "３翻70符以上の手も含まれます。"},
      Point("満貫を基準に、跳満は1.5倍、倍満は２倍、\n"
            "三倍満は３倍、役満は４倍。"),
  }));

  // lesson/23: chapter 3 summary: self-drawn wins.
  out.push_back(Lesson(23, {
      Heading{"満貫以上のツモの支払い"},
      Table{Rows{
          {"段階", "子のツモ", "親のツモ"},
          {"満貫", "2,000・4,000", "4,000オール"},
          {"跳満", "3,000・6,000", "6,000オール"},
          {"倍満", "4,000・8,000", "8,000オール"},
          {"三倍満", "6,000・12,000", "12,000オール"},
          {"役満", "8,000・16,000", "16,000オール"},
      }},
      Paragraph{"子のツモの欄は、左が子の支払い、\n"
                "右が親の支払いです。\n"
                "親のツモは子３人が同じ額を払います。"},
      Point("本場があれば１本場300点を加算\n"
            "（ツモは１人100点ずつ）。"),
  }));

  return out;
}

}  // namespace art
