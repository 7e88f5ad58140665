#include "drill/question.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include "drill/texts.h"
#include "mahjong/tile.h"
#include "mahjong/yaku.h"
#include "text/mahjong_names.h"
#include "text/numbers.h"
#include "text/table.h"

namespace drill {

using mahjong::BlockType;
using mahjong::FuItem;
using mahjong::FuKind;
using mahjong::Hand;
using mahjong::Limit;
using mahjong::Rules;
using mahjong::Score;
using mahjong::YakuId;

// ---- figures

namespace {

// The words a typed answer may carry, and the form a dealer's tsumo is typed in: the
// keypad's notation, the same in every language (ParseTyped also takes "all").
constexpr std::string_view kAllWord = "オール";
constexpr std::string_view kPointsWord = "点";
constexpr std::string_view kWideSpace = "　";

}  // namespace

int Figure::Total() const {
  switch (form) {
    case Form::Fu:
    case Form::Han:
    case Form::Ron: return first;
    case Form::Split: return 2 * first + second;
    case Form::All: return 3 * first;
  }
  return first;
}

std::string Figure::Text() const {
  switch (form) {
    case Form::Fu: return text::FuText(first);
    case Form::Han: return text::HanText(first);
    case Form::Ron: return text::Format("drill.figure.points", {{"points", text::GroupedNumber(first)}});
    case Form::Split:
      return text::Format("drill.figure.split",
                          {{"non_dealer", text::GroupedNumber(first)}, {"dealer", text::GroupedNumber(second)}});
    case Form::All: return text::Format("drill.figure.all", {{"all", text::GroupedNumber(first)}});
  }
  return {};
}

std::string Figure::Typed() const {
  switch (form) {
    case Form::Fu:
    case Form::Han:
    case Form::Ron: return std::to_string(first);
    case Form::Split: return std::to_string(first) + "/" + std::to_string(second);
    case Form::All: return std::to_string(first) + std::string(kAllWord);
  }
  return {};
}

Figure PaymentFigure(const mahjong::Payments& p) {
  if (!p.tsumo) return {Form::Ron, p.ron, 0};
  if (p.dealer) return {Form::All, p.all, 0};
  return {Form::Split, p.fromNonDealer, p.fromDealer};
}

Figure PaymentFigure(int base, bool dealer, bool tsumo, int honba) {
  return PaymentFigure(mahjong::MakePayments(base, dealer, tsumo, honba));
}

namespace {

// Reads one number: ASCII or full-width digits, commas between them; advances `at`.
std::optional<int> ReadNumber(std::string_view s, std::size_t& at) {
  long value = 0;
  int digits = 0;
  while (at < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[at]);
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      ++at;
    } else if (c == 0xEF && at + 2 < s.size() && static_cast<unsigned char>(s[at + 1]) == 0xBC &&
               static_cast<unsigned char>(s[at + 2]) >= 0x90 && static_cast<unsigned char>(s[at + 2]) <= 0x99) {
      value = value * 10 + (static_cast<unsigned char>(s[at + 2]) - 0x90);  // ０-９
      at += 3;
    } else if (c == ',' && digits > 0) {
      ++at;
      continue;
    } else {
      break;
    }
    if (++digits > 7) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  return static_cast<int>(value);
}

bool Eat(std::string_view s, std::size_t& at, std::string_view word) {
  if (s.substr(at).starts_with(word)) {
    at += word.size();
    return true;
  }
  return false;
}

void SkipSpaces(std::string_view s, std::size_t& at) {
  while (Eat(s, at, " ") || Eat(s, at, kWideSpace)) {
  }
}

}  // namespace

std::optional<Figure> ParseTyped(Kind kind, std::string_view s) {
  std::size_t at = 0;
  SkipSpaces(s, at);
  const auto first = ReadNumber(s, at);
  if (!first) return std::nullopt;
  SkipSpaces(s, at);
  Figure f;
  f.first = *first;
  if (kind == Kind::Fu) {
    f.form = Form::Fu;
    Eat(s, at, "符");
  } else if (kind == Kind::Han) {
    f.form = Form::Han;
    Eat(s, at, "翻");
  } else if (Eat(s, at, "/") || Eat(s, at, "-") || Eat(s, at, "／")) {
    SkipSpaces(s, at);
    const auto second = ReadNumber(s, at);
    if (!second) return std::nullopt;
    f.form = Form::Split;
    f.second = *second;
    SkipSpaces(s, at);
    Eat(s, at, kPointsWord);
  } else {
    Eat(s, at, kPointsWord);
    SkipSpaces(s, at);
    f.form = Eat(s, at, kAllWord) || Eat(s, at, "all") || Eat(s, at, "ALL") ? Form::All : Form::Ron;
  }
  SkipSpaces(s, at);
  if (at != s.size()) return std::nullopt;
  return f;
}

// ---- the mistakes

namespace {

int RoundUp10(int fu) { return (fu + 9) / 10 * 10; }

bool IsSet(FuKind k) { return k >= FuKind::MinkouSimple && k <= FuKind::AnkanTerminal; }
bool IsTerminalSet(FuKind k) {
  return k == FuKind::MinkouTerminal || k == FuKind::AnkouTerminal || k == FuKind::MinkanTerminal ||
         k == FuKind::AnkanTerminal;
}
bool IsOpenSet(FuKind k) {
  return k == FuKind::MinkouSimple || k == FuKind::MinkouTerminal || k == FuKind::MinkanSimple ||
         k == FuKind::MinkanTerminal;
}
bool IsKan(FuKind k) { return k >= FuKind::MinkanSimple && k <= FuKind::AnkanTerminal; }
bool IsPair(FuKind k) { return k >= FuKind::PairDragon && k <= FuKind::PairDoubleWind; }
bool IsWaitItem(FuKind k) { return k == FuKind::Kanchan || k == FuKind::Penchan || k == FuKind::Tanki; }

std::string_view SetName(FuKind k) {
  if (IsPair(k)) return text::Get("drill.set.pair");
  const bool open = IsOpenSet(k);
  if (IsKan(k)) return open ? text::Get("drill.set.minkan") : text::Get("drill.set.ankan");
  return open ? text::Get("drill.set.minkou") : text::Get("drill.set.ankou");
}

// "東の暗刻　８符": the block an item is for and what it really earns.
std::string ItemDetail(const Score& score, const FuItem& item) {
  const std::string fu = text::FuText(item.fu);
  if (item.block >= 0 && static_cast<std::size_t>(item.block) < score.reading.blocks.size()) {
    const std::string tile = text::KindName(score.reading.blocks[static_cast<std::size_t>(item.block)].kind);
    return text::Format("drill.mistake_detail.set", {{"tile", tile}, {"set", SetName(item.kind)}, {"fu", fu}});
  }
  return text::Format("drill.mistake_detail.set_alone", {{"set", SetName(item.kind)}, {"fu", fu}});
}

}  // namespace

std::vector<Mistake> FuMistakes(const Hand& hand, const Score& score) {
  std::vector<Mistake> out;
  if (score.limit == Limit::Yakuman || score.reading.shape == mahjong::Shape::ThirteenOrphans) return out;
  if (score.reading.shape == mahjong::Shape::SevenPairs) {
    out.push_back({"seven_pairs_30_fu", {Form::Fu, 30, 0}, {}});
    return out;
  }
  const bool closed = hand.closed();
  const int total = score.fuTotal;
  // A changed total, rounded the way the learner rounds: up to ten, an open hand's bare
  // 20 taken as 30.
  auto counted = [&](int t) { return !closed && t == 20 ? 30 : RoundUp10(t); };
  auto add = [&](std::string id, int fu, std::string detail = {}) {
    out.push_back({std::move(id), {Form::Fu, fu, 0}, std::move(detail)});
  };
  bool tsumoItem = false;
  for (const FuItem& item : score.fuItems) {
    if (item.kind == FuKind::MenzenRon) add("menzen_ron_forgotten", counted(total - item.fu));
    if (item.kind == FuKind::Tsumo) {
      tsumoItem = true;
      add("tsumo_fu_forgotten", counted(total - item.fu));
    }
  }
  if (hand.tsumo && !tsumoItem) add("pinfu_tsumo_fu_added", counted(total + 2));
  for (const FuItem& item : score.fuItems) {
    if (!IsSet(item.kind)) continue;
    const std::size_t block = static_cast<std::size_t>(item.block);
    const bool ronTriplet = item.block >= 0 && block < score.reading.blocks.size() &&
                            score.reading.blocks[block].open && !score.reading.blocks[block].melded;
    const std::string detail = ItemDetail(score, item);
    if (IsTerminalSet(item.kind)) {
      add("terminal_set_as_simple", counted(total - item.fu / 2), detail);
    } else {
      add("simple_set_as_terminal", counted(total + item.fu), detail);
    }
    if (IsOpenSet(item.kind)) {
      add(ronTriplet ? "ron_triplet_as_concealed" : "open_set_as_concealed", counted(total + item.fu), detail);
    } else {
      add("concealed_set_as_open", counted(total - item.fu / 2), detail);
    }
    if (IsKan(item.kind)) add("kan_as_triplet", counted(total - item.fu * 3 / 4), detail);
  }
  for (const FuItem& item : score.fuItems) {
    if (IsPair(item.kind)) add("pair_fu_forgotten", counted(total - item.fu), ItemDetail(score, item));
    if (IsWaitItem(item.kind)) add("wait_fu_forgotten", counted(total - item.fu));
  }
  if (score.reading.wait == mahjong::Wait::Ryanmen) add("ryanmen_wait_fu_added", counted(total + 2));
  if (score.openPinfu) add("open_pinfu_not_30", 20);
  if (total % 10 != 0 && !score.openPinfu) {
    add("fu_not_rounded", total);
    add("fu_rounded_down", total / 10 * 10);
  }
  return out;
}

std::vector<Mistake> HanMistakes(const Hand& hand, const Score& score) {
  std::vector<Mistake> out;
  if (score.limit == Limit::Yakuman) return out;
  auto add = [&](std::string id, int han, std::string detail = {}) {
    if (han >= 1) out.push_back({std::move(id), {Form::Han, han, 0}, std::move(detail)});
  };
  for (const mahjong::Yaku& y : score.yaku) {
    switch (y.id) {
      case YakuId::Dora: add("dora_missed", score.han - 1); break;
      case YakuId::Uradora: add("ura_dora_missed", score.han - 1); break;
      case YakuId::Akadora: add("red_five_missed", score.han - 1); break;
      default:
        add("yaku_missed", score.han - y.han,
            text::Format("drill.mistake_detail.yaku", {{"yaku", text::YakuName(y)}, {"han", text::HanText(y.han)}}));
    }
  }
  if (!hand.closed()) {
    for (const mahjong::Yaku& y : score.yaku) {
      for (const mahjong::YakuDef& def : mahjong::YakuTable()) {
        if (def.id == y.id && !def.yakuman && def.openHan > 0 && def.openHan < def.closedHan) {
          add("open_han_not_reduced", score.han + def.closedHan - def.openHan, std::string(text::YakuName(y)));
        }
      }
    }
  }
  return out;
}

std::vector<Mistake> PaymentMistakes(int han, int fu, int base, bool dealer, bool tsumo, int honba,
                                     const Rules& rules) {
  std::vector<Mistake> out;
  auto add = [&](std::string id, Figure f) { out.push_back({std::move(id), f, {}}); };
  add("dealer_swapped", PaymentFigure(base, !dealer, tsumo, honba));
  add("ron_tsumo_swapped", PaymentFigure(base, dealer, !tsumo, honba));
  if (tsumo) {
    const int extra = 100 * honba;
    if (dealer) {
      add("tsumo_split_rounded_wrong", {Form::All, 2 * base / 100 * 100 + extra, 0});
    } else {
      // The dealer's share taken as twice the non-dealer's rounded one, or both rounded down.
      const int child = mahjong::RoundUp100(base);
      add("tsumo_split_rounded_wrong", {Form::Split, child + extra, 2 * child + extra});
      add("tsumo_split_rounded_wrong", {Form::Split, base / 100 * 100 + extra, 2 * base / 100 * 100 + extra});
    }
  }
  if (honba > 0) add("honba_forgotten", PaymentFigure(base, dealer, tsumo, 0));
  if (han >= 1 && han <= 4 && fu > 0) {
    const int plain = fu << (han + 2);
    const Limit limit = mahjong::LimitFor(han, fu, rules);
    if (limit == Limit::Mangan && plain > 2000) add("mangan_missed", PaymentFigure(plain, dealer, tsumo, honba));
    if (limit == Limit::None && !rules.kiriage && plain >= 1920) {
      add("kiriage_applied", PaymentFigure(2000, dealer, tsumo, honba));
    }
  }
  return out;
}

// ---- concepts

namespace {

void AddConcept(std::vector<std::string>& out, std::string_view c) {
  if (std::find(out.begin(), out.end(), c) == out.end()) out.emplace_back(c);
}

bool HasYaku(const Score& score, YakuId id) {
  return std::any_of(score.yaku.begin(), score.yaku.end(), [&](const mahjong::Yaku& y) { return y.id == id; });
}

}  // namespace

std::vector<std::string> FuConcepts(const Score& score) {
  std::vector<std::string> out;
  for (const FuItem& item : score.fuItems) {
    if (item.kind != FuKind::Base) AddConcept(out, item.key());
  }
  if (score.openPinfu) AddConcept(out, mahjong::FuKey(FuKind::OpenPinfu));
  if (HasYaku(score, YakuId::Pinfu)) AddConcept(out, mahjong::YakuKey(YakuId::Pinfu));
  if (score.reading.shape == mahjong::Shape::Standard && score.fuTotal % 10 != 0) AddConcept(out, "rounding");
  return out;
}

std::vector<std::string> HanConcepts(const Score& score) {
  std::vector<std::string> out;
  for (const mahjong::Yaku& y : score.yaku) AddConcept(out, y.key());
  return out;
}

std::vector<std::string> PaymentConcepts(int base, bool dealer, bool tsumo, int honba, Limit limit) {
  std::vector<std::string> out;
  if (dealer) AddConcept(out, "dealer");
  if (tsumo) AddConcept(out, "tsumo_split");
  const bool rounded = !tsumo ? base * (dealer ? 6 : 4) % 100 != 0 : (dealer ? 2 * base % 100 != 0 : base % 100 != 0);
  if (rounded) AddConcept(out, "rounding");
  if (limit != Limit::None) AddConcept(out, "limit");
  if (honba > 0) AddConcept(out, "honba");
  return out;
}

// ---- the choices

std::uint64_t Pick::Next() {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int Pick::Below(int n) { return static_cast<int>((Next() >> 32) * static_cast<std::uint64_t>(n) >> 32); }

namespace {

constexpr std::array<int, 11> kFuSteps = {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110};

std::string LineOf(const Mistake& m) { return texts::LineWithDetail(m.id, m.detail); }

// One mistake per figure, none equal to the answer, in the order the figures first
// come; of the mistakes that give the same figure, one is picked.
std::vector<Mistake> Distinct(std::vector<Mistake> all, const Figure& answer, Pick& pick) {
  std::vector<std::vector<Mistake>> groups;
  for (Mistake& m : all) {
    if (m.figure == answer) continue;
    auto same = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g[0].figure == m.figure; });
    if (same == groups.end()) {
      groups.push_back({std::move(m)});
    } else if (std::none_of(same->begin(), same->end(), [&](const Mistake& o) { return o.id == m.id; })) {
      same->push_back(std::move(m));
    }
  }
  std::vector<Mistake> out;
  for (auto& g : groups) {
    out.push_back(std::move(g[g.size() == 1 ? 0 : static_cast<std::size_t>(pick.Below(static_cast<int>(g.size())))]));
  }
  return out;
}

// Fills the question's choices: three of the mistakes (picked when more apply), then
// neighbours from the nearest ones; in ascending order.
void FillChoices(Question& q, const Figure& answer, std::vector<Mistake> mistakes, std::vector<Figure> neighbours,
                 Pick& pick) {
  mistakes = Distinct(std::move(mistakes), answer, pick);
  for (const Mistake& m : mistakes) q.mistakes.push_back({m.figure.Text(), m.id, m.figure.Typed(), LineOf(m)});
  std::vector<const Mistake*> chosen;
  for (const Mistake& m : mistakes) chosen.push_back(&m);
  for (std::size_t i = 0; i < chosen.size() && i < 3; ++i) {
    std::swap(chosen[i], chosen[i + static_cast<std::size_t>(pick.Below(static_cast<int>(chosen.size() - i)))]);
  }
  if (chosen.size() > 3) chosen.resize(3);

  // Each choice with its figure, the right one first.
  std::vector<std::pair<Figure, Choice>> picked{{answer, {answer.Text(), std::nullopt, answer.Typed(), {}}}};
  auto taken = [&](const Figure& f) {
    return std::any_of(picked.begin(), picked.end(), [&](const auto& p) { return p.first == f; });
  };
  for (const Mistake* m : chosen)
    picked.push_back({m->figure, {m->figure.Text(), m->id, m->figure.Typed(), LineOf(*m)}});
  std::vector<Figure> near;
  for (const Figure& f : neighbours) {
    if (!taken(f) && std::find(near.begin(), near.end(), f) == near.end()) near.push_back(f);
  }
  std::stable_sort(near.begin(), near.end(), [&](const Figure& a, const Figure& b) {
    return std::abs(a.Total() - answer.Total()) < std::abs(b.Total() - answer.Total());
  });
  // The nearest neighbours, one more than are needed, in a picked order.
  const std::size_t shuffled = std::min<std::size_t>(near.size(), 4 - picked.size() + 1);
  for (std::size_t i = 0; i + 1 < shuffled; ++i) {
    std::swap(near[i], near[i + static_cast<std::size_t>(pick.Below(static_cast<int>(shuffled - i)))]);
  }
  const std::string neighbourLine(texts::MistakeLine("neighbour"));
  for (std::size_t i = 0; i < near.size() && picked.size() < 4; ++i) {
    picked.push_back({near[i], {near[i].Text(), std::string("neighbour"), near[i].Typed(), neighbourLine}});
  }
  if (picked.size() < 4) throw std::logic_error("drill: fewer than four distinct choices");

  // Ascending, as the quiz lists its choices.
  std::stable_sort(picked.begin(), picked.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first.Total(), a.first.first) < std::pair(b.first.Total(), b.first.first);
  });
  for (std::size_t i = 0; i < 4; ++i) {
    q.choices[i] = picked[i].second;
    if (!picked[i].second.mistake) q.correct = static_cast<int>(i);
  }
  q.answerText = answer.Typed();
}

// The fu columns, and beyond 110 fu the tens up to the hand's fu and two more.
std::vector<Figure> FuNeighbours(int fu) {
  std::vector<Figure> out;
  for (int step : kFuSteps) {
    if (step == 25 && fu != 25) continue;  // only seven pairs have 25 fu
    out.push_back({Form::Fu, step, 0});
  }
  for (int step = 120; step <= fu + 20; step += 10) out.push_back({Form::Fu, step, 0});
  return out;
}

std::vector<Figure> HanNeighbours(int han) {
  std::vector<Figure> out;
  for (int h = std::max(1, han - 3); h <= han + 3; ++h) out.push_back({Form::Han, h, 0});
  return out;
}

// The payments of the table cells around han and fu (and of the neighbouring limits).
std::vector<Figure> PaymentNeighbours(int han, int fu, bool dealer, bool tsumo, int honba, const Rules& rules) {
  std::vector<Figure> out;
  // The column of the fu, or the last one below them (above 110 fu, the last column).
  const int fuIndex =
      std::max(0, static_cast<int>(std::upper_bound(kFuSteps.begin(), kFuSteps.end(), fu) - kFuSteps.begin()) - 1);
  for (int dh = -2; dh <= 2; ++dh) {
    for (int df = -2; df <= 2; ++df) {
      const int h = han + dh, fi = fuIndex + df;
      if (h < 1 || h > 13 || fi < 0 || fi >= static_cast<int>(kFuSteps.size())) continue;
      if (!TableCellExists(h, kFuSteps[static_cast<std::size_t>(fi)], tsumo)) continue;
      out.push_back(
          PaymentFigure(mahjong::BasePoints(h, kFuSteps[static_cast<std::size_t>(fi)], rules), dealer, tsumo, honba));
    }
  }
  for (int base : {2000, 3000, 4000, 6000, 8000, 16000}) out.push_back(PaymentFigure(base, dealer, tsumo, honba));
  return out;
}

}  // namespace

bool TableCellExists(int han, int fu, bool tsumo) {
  if (han >= 5) return true;
  if (han == 1 && (fu == 20 || fu == 25)) return false;
  if (fu == 20 && !tsumo) return false;
  if (fu == 25 && han == 2 && tsumo) return false;
  return true;
}

Question MakeQuestion(Kind kind, generator::Dealt dealt, const Rules& rules, Pick& pick) {
  if (kind == Kind::Table) throw std::invalid_argument("drill: a table question has no hand");
  if (kind != Kind::Points && dealt.score.limit == Limit::Yakuman) {
    throw std::invalid_argument("drill: a yakuman is asked for its points only");
  }
  if (!dealt.score.winning) throw std::invalid_argument("drill: the hand does not win");
  Question q;
  q.kind = kind;
  const Hand& hand = dealt.hand;
  const Score& score = dealt.score;
  q.han = score.han;
  q.fu = score.fu;
  q.dealer = hand.dealer();
  q.tsumo = hand.tsumo;
  const bool yakuman = score.limit == Limit::Yakuman;
  switch (kind) {
    case Kind::Fu: {
      q.prompt = text::Get("drill.prompt.fu");
      q.concepts = FuConcepts(score);
      FillChoices(q, {Form::Fu, score.fu, 0}, FuMistakes(hand, score), FuNeighbours(score.fu), pick);
      break;
    }
    case Kind::Han: {
      q.prompt = text::Get("drill.prompt.han");
      q.concepts = HanConcepts(score);
      FillChoices(q, {Form::Han, score.han, 0}, HanMistakes(hand, score), HanNeighbours(score.han), pick);
      break;
    }
    case Kind::Points: {
      q.honba = hand.honba;
      q.prompt = !hand.tsumo     ? text::Get("drill.prompt.points_ron")
                 : hand.dealer() ? text::Get("drill.prompt.points_dealer_tsumo")
                                 : text::Get("drill.prompt.points_tsumo");
      if (!yakuman && score.han < 5) q.concepts = FuConcepts(score);
      for (std::string& c : HanConcepts(score)) AddConcept(q.concepts, c);
      for (std::string& c : PaymentConcepts(score.basePoints, q.dealer, q.tsumo, hand.honba, score.limit)) {
        AddConcept(q.concepts, c);
      }
      std::vector<Mistake> mistakes;
      if (!yakuman) {
        for (Mistake m : FuMistakes(hand, score)) {
          m.figure =
              PaymentFigure(mahjong::BasePoints(score.han, m.figure.first, rules), q.dealer, q.tsumo, hand.honba);
          mistakes.push_back(std::move(m));
        }
        for (Mistake m : HanMistakes(hand, score)) {
          m.figure = PaymentFigure(mahjong::BasePoints(m.figure.first, score.fu, rules), q.dealer, q.tsumo, hand.honba);
          mistakes.push_back(std::move(m));
        }
      }
      for (Mistake& m : PaymentMistakes(yakuman ? 0 : score.han, yakuman ? 0 : score.fu, score.basePoints, q.dealer,
                                        q.tsumo, hand.honba, rules)) {
        mistakes.push_back(std::move(m));
      }
      const int nominalFu = score.fu > 0 ? score.fu : 30;
      FillChoices(
          q, PaymentFigure(score.payments), std::move(mistakes),
          PaymentNeighbours(yakuman ? 13 : std::min(score.han, 13), nominalFu, q.dealer, q.tsumo, hand.honba, rules),
          pick);
      break;
    }
    case Kind::Table: break;
  }
  q.dealt = std::move(dealt);
  return q;
}

Question MakeTableQuestion(int han, int fu, bool dealer, bool tsumo, const Rules& rules, Pick& pick) {
  if (han < 1 || han > 13 || std::find(kFuSteps.begin(), kFuSteps.end(), fu) == kFuSteps.end() ||
      !TableCellExists(han, fu, tsumo)) {
    throw std::invalid_argument("drill: no such cell in the score table");
  }
  Question q;
  q.kind = Kind::Table;
  q.han = han;
  q.fu = fu;
  q.dealer = dealer;
  q.tsumo = tsumo;
  q.prompt = texts::TablePrompt(han, fu, dealer, tsumo);
  const int base = mahjong::BasePoints(han, fu, rules);
  q.concepts = PaymentConcepts(base, dealer, tsumo, 0, mahjong::LimitFor(han, fu, rules));
  FillChoices(q, PaymentFigure(base, dealer, tsumo, 0), PaymentMistakes(han, fu, base, dealer, tsumo, 0, rules),
              PaymentNeighbours(han, fu, dealer, tsumo, 0, rules), pick);
  return q;
}

}  // namespace drill
