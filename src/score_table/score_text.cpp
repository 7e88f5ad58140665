#include "score_table/score_text.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "mahjong/points.h"
#include "mahjong/rules.h"
#include "text/mahjong_names.h"
#include "text/numbers.h"
#include "text/payments.h"
#include "text/table.h"

namespace ScoreView {

using Util::GameEnum;

namespace {

constexpr std::array<int, GameEnum::ScoreViewFuCount> kFuSteps = {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110};

// The common nicknames of ron amounts, by amount: the keys of their texts.
constexpr std::pair<int, std::string_view> kNicknames[] = {
    {1000, text::Key("score_table.nickname.1000")},   {1300, text::Key("score_table.nickname.1300")},
    {1500, text::Key("score_table.nickname.1500")},   {1600, text::Key("score_table.nickname.1600")},
    {2000, text::Key("score_table.nickname.2000")},   {2300, text::Key("score_table.nickname.2300")},
    {2400, text::Key("score_table.nickname.2400")},   {2600, text::Key("score_table.nickname.2600")},
    {2900, text::Key("score_table.nickname.2900")},   {3200, text::Key("score_table.nickname.3200")},
    {3400, text::Key("score_table.nickname.3400")},   {3900, text::Key("score_table.nickname.3900")},
    {4400, text::Key("score_table.nickname.4400")},   {4500, text::Key("score_table.nickname.4500")},
    {4800, text::Key("score_table.nickname.4800")},   {5200, text::Key("score_table.nickname.5200")},
    {5800, text::Key("score_table.nickname.5800")},   {6400, text::Key("score_table.nickname.6400")},
    {6800, text::Key("score_table.nickname.6800")},   {7700, text::Key("score_table.nickname.7700")},
    {8700, text::Key("score_table.nickname.8700")},   {9600, text::Key("score_table.nickname.9600")},
    {11600, text::Key("score_table.nickname.11600")},
};

// The table reads plain limits: no rounding up of 4 han 30 fu to mangan, and 13 han
// and more counted as yakuman.
mahjong::Rules TableRules() {
  mahjong::Rules rules;
  rules.kiriage = false;
  rules.kazoeYakuman = true;
  return rules;
}

std::string InParentheses(const std::string& amount) {
  return text::Format("score_table.not_possible", {{"points", amount}});
}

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
  for (const auto& [points, key] : kNicknames) {
    if (points == ronPoints) return text::Get(key);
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
  if (han == 1 && (fu == 20 || fu == 25)) return text::Text("score_table.no_hand");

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

  std::string out = isParent
                        ? text::Format("score_table.ron_tsumo.dealer", {{"ron", ronText}, {"tsumo", tsumoText}})
                        : text::Format("score_table.ron_tsumo.non_dealer", {{"ron", ronText}, {"tsumo", tsumoText}});
  out += "\r\n";
  out += noTsumo ? text::Text("score_table.no_tsumo") : text::PaymentText(tsumo, text::PaymentStyle::ScoreTable);
  out += "\r\n";

  if (limit != mahjong::Limit::None) {
    out += text::Format("score_table.limit", {{"limit", text::LimitName(limit)}});
  } else if (fu == 25) {
    out += text::Get("score_table.chiitoitsu_only");
  } else if (const std::string_view nickname = Nickname(ron); !nickname.empty()) {
    out += text::Format("score_table.nickname", {{"nickname", nickname}});
  }
  return out;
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
