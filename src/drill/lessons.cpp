#include <string_view>

#include "drill/drill.h"
#include "mahjong/fu.h"
#include "mahjong/yaku.h"

namespace drill {

namespace {

struct LessonOf {
  std::string_view conceptId;
  std::string_view page;
};

// The page that teaches each fu item and payment rule.
constexpr LessonOf kLessons[] = {
    {"menzen_ron", "CH4_PR3_PG1"},                                 // 門前ロン10符・ツモ２符
    {"tsumo", "CH4_PR3_PG1"},           {"pinfu", "CH4_PR7_PG2"},  // 平和ツモは20符固定
    {"open_pinfu", "CH4_PR7_PG3"},                                 // 喰い平和形のロンは30符
    {"chiitoitsu", "CH4_PR7_PG1"},                                 // 七対子は25符固定
    {"kanchan", "CH4_PR4_PG3"},                                    // 嵌張待ち・辺張待ちは２符
    {"penchan", "CH4_PR4_PG3"},         {"tanki", "CH4_PR4_PG4"},  // 単騎待ちは２符
    {"minkou_simple", "CH4_PR5_PG2"},                              // 刻子の符は２・４・８符
    {"minkou_terminal", "CH4_PR5_PG2"}, {"ankou_simple", "CH4_PR5_PG2"},    {"ankou_terminal", "CH4_PR5_PG2"},
    {"minkan_simple", "CH4_PR5_PG3"},  // 槓子の符は刻子の４倍
    {"minkan_terminal", "CH4_PR5_PG3"}, {"ankan_simple", "CH4_PR5_PG3"},    {"ankan_terminal", "CH4_PR5_PG3"},
    {"pair_dragon", "CH4_PR5_PG4"},  // 役牌の雀頭は２符
    {"pair_seat_wind", "CH4_PR5_PG4"},  {"pair_round_wind", "CH4_PR5_PG4"}, {"pair_double_wind", "CH4_PR5_PG4"},
    {"rounding", "CH4_PR6_PG1"},     // 一の位を切り上げて10符単位
    {"limit", "CH2_PR0_PG1"},        // 満貫・跳満・倍満・三倍満・役満
    {"dealer", "CH5_PR4_PG1"},       // 親のロンは基本点×６
    {"tsumo_split", "CH5_PR3_PG2"},  // 子のツモは親×２・子×１
    {"honba", "CH3_PR5_PG2"},        // 本場: 300 points a counter
};

}  // namespace

std::string_view LessonFor(std::string_view conceptId) {
  for (const LessonOf& l : kLessons) {
    if (l.conceptId == conceptId) return l.page;
  }
  // Every yaku and the dora: 翻数＝役の翻＋ドラ; the yakuman: the page on yakuman.
  for (const mahjong::YakuDef& def : mahjong::YakuTable()) {
    if (mahjong::YakuKey(def.id) == conceptId) return def.yakuman ? "CH2_PR4_PG1" : "CH1_PR1_PG1";
  }
  for (mahjong::YakuId dora : {mahjong::YakuId::Dora, mahjong::YakuId::Uradora, mahjong::YakuId::Akadora}) {
    if (mahjong::YakuKey(dora) == conceptId) return "CH1_PR1_PG1";
  }
  return {};
}

}  // namespace drill
