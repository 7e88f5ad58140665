#include "score_table/score_text.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "mahjong/points.h"
#include "mahjong/rules.h"
#include "text/mahjong_names.h"
#include "text/numbers.h"

namespace ScoreView {

using Util::GameEnum;

namespace {

constexpr std::array<int, GameEnum::ScoreViewFuCount> kFuSteps = {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110};

constexpr std::pair<int, std::string_view> kNicknames[] = {
    {1000, "セン"},     {1300, "イチサン"}, {1500, "イチゴ"},        {1600, "イチロク"}, {2000, "ニセン"},
    {2300, "ニーサン"}, {2400, "ニーヨン"}, {2600, "ニーロク"},      {2900, "ニック"},   {3200, "ザンニ"},
    {3400, "サンヨン"}, {3900, "ザンク"},   {4400, "ヨンヨン"},      {4500, "ヨンゴー"}, {4800, "ヨンパー"},
    {5200, "ゴーニー"}, {5800, "ゴッパー"}, {6400, "ロクヨン"},      {6800, "ロクパー"}, {7700, "ナナナナ/チッチ"},
    {8700, "ハチナナ"}, {9600, "クンロク"}, {11600, "ピンピンロク"},
};

// The table reads plain limits: no rounding up of 4 han 30 fu to mangan, and 13 han
// and more counted as yakuman.
mahjong::Rules TableRules() {
  mahjong::Rules rules;
  rules.kiriage = false;
  rules.kazoeYakuman = true;
  return rules;
}

std::string InParentheses(const std::string& text) { return "(" + text + ")"; }

}  // namespace

int HanOf(GameEnum::ScoreViewFan fan) { return static_cast<int>(fan) + 1; }

int FuOf(GameEnum::ScoreViewFu fu) {
  const int index = static_cast<int>(fu);
  if (index < 0 || index >= GameEnum::ScoreViewFuCount) {
    throw std::out_of_range("no fu column " + std::to_string(index));
  }
  return kFuSteps[static_cast<std::size_t>(index)];
}

std::string_view Nickname(int ronPoints) {
  for (const auto& [points, name] : kNicknames) {
    if (points == ronPoints) return name;
  }
  return {};
}

std::string ComposeScoreText(int han, int fu, bool isParent) {
  bool knownFu = false;
  for (int step : kFuSteps) knownFu = knownFu || step == fu;
  if (han < 1 || han > 13 || !knownFu) {
    throw std::invalid_argument("no score table cell for " + std::to_string(han) + " han " + std::to_string(fu) +
                                " fu");
  }
  if (han == 1 && (fu == 20 || fu == 25)) return "アガリ形なし";

  const mahjong::Rules rules = TableRules();
  const mahjong::Limit limit = mahjong::LimitFor(han, fu, rules);
  const int base = mahjong::BasePoints(han, fu, rules);
  const int ron = mahjong::RonPayment(base, isParent);
  const mahjong::Payments tsumo = mahjong::MakePayments(base, isParent, /*tsumo=*/true);

  // Seven pairs at 2 han cannot be won by tsumo for that value (the tsumo adds a han),
  // and a 20 fu hand cannot be won by ron: those amounts stand in parentheses.
  const bool noTsumo = fu == 25 && han == 2;
  std::string ronText = text::GroupedNumber(ron);
  if (fu == 20) ronText = InParentheses(ronText);
  std::string tsumoText = text::GroupedNumber(tsumo.total);
  if (noTsumo) tsumoText = InParentheses(tsumoText);

  std::string text = isParent ? "親：" : "子：";
  text += ronText + "/" + tsumoText + "\r\n";

  if (noTsumo) {
    text += "(ツモアガリ形なし)";
  } else if (isParent) {
    text += "(子" + text::GroupedNumber(tsumo.all) + "オール)";
  } else {
    text += "(親" + text::GroupedNumber(tsumo.fromDealer) + "　子" + text::GroupedNumber(tsumo.fromNonDealer) + ")";
  }
  text += "\r\n";

  if (limit != mahjong::Limit::None) {
    text += "［" + std::string(text::LimitName(limit)) + "］";
  } else if (fu == 25) {
    text += "［七対子のみ］";
  } else if (const std::string_view nickname = Nickname(ron); !nickname.empty()) {
    text += "【" + std::string(nickname) + "】";
  }
  return text;
}

const std::string& ScoreViewTextGetter::GetScoreText(GameEnum::ScoreViewFan fan, GameEnum::ScoreViewFu fu,
                                                     bool isParent) const {
  auto it = dictScoreText.find(Key{fan, fu, isParent});
  if (it == dictScoreText.end()) {
    throw std::out_of_range("no score text for fan " + std::to_string(static_cast<int>(fan)) + ", fu " +
                            std::to_string(static_cast<int>(fu)));
  }
  return it->second;
}

void ScoreViewTextGetter::SetDictionary() {
  dictScoreText.clear();
  for (int f = 0; f < GameEnum::ScoreViewFanCount; ++f) {
    const auto fan = static_cast<GameEnum::ScoreViewFan>(f);
    for (int u = 0; u < GameEnum::ScoreViewFuCount; ++u) {
      const auto fu = static_cast<GameEnum::ScoreViewFu>(u);
      for (bool isParent : {true, false}) {
        dictScoreText.emplace(Key{fan, fu, isParent}, ComposeScoreText(HanOf(fan), FuOf(fu), isParent));
      }
    }
  }
}

}  // namespace ScoreView
