#include "support/reference_scorer.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace reference {

using mahjong::Hand;
using mahjong::Meld;
using mahjong::MeldType;
using mahjong::Rules;
using mahjong::Tile;

namespace {

using Counts = std::array<int, 34>;

bool Honour(int k) { return k >= 27; }
bool Terminal(int k) { return k < 27 && (k % 9 == 0 || k % 9 == 8); }
bool Yaochu(int k) { return Honour(k) || Terminal(k); }
bool Dragon(int k) { return k >= 31; }
bool WindTile(int k) { return k >= 27 && k <= 30; }
bool Green(int k) { return k == 19 || k == 20 || k == 21 || k == 23 || k == 25 || k == 32; }
int SuitOfKind(int k) { return k / 9; }  // 3 for honours

// The dora an indicator points at.
int NextTile(int k) {
  if (k < 27) return k / 9 * 9 + (k % 9 == 8 ? 0 : k % 9 + 1);
  if (k < 31) return k == 30 ? 27 : k + 1;
  return k == 33 ? 31 : k + 1;
}

enum class Kind { Seq, Trip, Quad, Pair };
enum class Wait { Ryanmen, Kanchan, Penchan, Shanpon, Tanki };

struct Part {
  Kind kind;
  int tile;             // lowest kind
  bool called = false;  // chi, pon, open kan
  bool meld = false;    // any meld, closed kan included
};



struct Situation {
  const Hand& hand;
  const Rules& rules;
  Counts all{};  // every tile, melds included
  bool closed = true;
  int seat = 27;
  int round = 27;

  Situation(const Hand& h, const Rules& r) : hand(h), rules(r) {
    for (const Tile& t : h.concealed) ++all[t.kind];
    for (const Meld& m : h.melds) {
      for (const Tile& t : m.tiles) ++all[t.kind];
      if (m.type != MeldType::ClosedKan) closed = false;
    }
    seat = 27 + static_cast<int>(h.seat);
    round = 27 + static_cast<int>(h.round);
  }

  bool Every(bool (*f)(int)) const {
    for (int k = 0; k < 34; ++k) {
      if (all[k] && !f(k)) return false;
    }
    return true;
  }
  bool AnyHonour() const {
    return !Every([](int k) { return !Honour(k); });
  }
  int Suits() const {
    std::array<bool, 3> s{};
    for (int k = 0; k < 27; ++k) s[SuitOfKind(k)] = s[SuitOfKind(k)] || all[k] > 0;
    return s[0] + s[1] + s[2];
  }
  bool Yakuhai(int k) const { return Dragon(k) || k == seat || k == round; }
};

// Points from han, fu and yakuman, with the payments of the win.
void Pay(const Situation& s, Result& r) {
  const bool dealer = s.hand.seat == mahjong::Wind::East;
  int base = 0;
  if (r.yakuman > 0) {
    base = 8000 * r.yakuman;
  } else if (r.han >= 13) {
    base = s.rules.kazoeYakuman ? 8000 : 6000;
    if (s.rules.kazoeYakuman) r.yakuman = 1;
  } else if (r.han >= 11) {
    base = 6000;
  } else if (r.han >= 8) {
    base = 4000;
  } else if (r.han >= 6) {
    base = 3000;
  } else {
    base = r.fu;
    for (int i = 0; i < r.han + 2; ++i) base *= 2;
    if (r.han >= 5 || base > 2000 || (s.rules.kiriage && base == 1920)) base = 2000;
  }
  auto up = [](int x) { return (x + 99) / 100 * 100; };
  const int honba = s.hand.honba;
  if (!s.hand.tsumo) {
    r.total = up(base * (dealer ? 6 : 4)) + 300 * honba;
  } else if (dealer) {
    r.total = 3 * (up(base * 2) + 100 * honba);
  } else {
    r.total = up(base * 2) + 2 * up(base) + 300 * honba;
  }
}

// Yakuman shared by every shape; adds them to r.
void SituationYakuman(const Situation& s, Result& r) {
  if (s.hand.tenhou) {
    ++r.yakuman;
    r.ids.push_back("tenhou");
  }
  if (s.hand.chiihou) {
    ++r.yakuman;
    r.ids.push_back("chiihou");
  }
}

// Ordinary situation yaku; returns their han.
int SituationYaku(const Situation& s, Result& r) {
  int han = 0;
  auto add = [&](const char* id, int h) {
    han += h;
    r.ids.push_back(id);
  };
  if (s.hand.doubleRiichi) {
    add("double_riichi", 2);
  } else if (s.hand.riichi) {
    add("riichi", 1);
  }
  if (s.hand.ippatsu) add("ippatsu", 1);
  if (s.closed && s.hand.tsumo) add("menzen_tsumo", 1);
  if (s.hand.haitei) add("haitei", 1);
  if (s.hand.houtei) add("houtei", 1);
  if (s.hand.rinshan) add("rinshan", 1);
  if (s.hand.chankan) add("chankan", 1);
  return han;
}

void AddDora(const Situation& s, Result& r) {
  auto count = [&](const std::vector<Tile>& indicators) {
    int n = 0;
    for (const Tile& t : indicators) n += s.all[NextTile(t.kind)];
    return n;
  };
  int red = 0;
  for (const Tile& t : s.hand.concealed) red += t.red;
  for (const Meld& m : s.hand.melds) {
    for (const Tile& t : m.tiles) red += t.red;
  }
  const int dora = count(s.hand.doraIndicators);
  const int ura = count(s.hand.uraIndicators);
  r.han += dora + ura + red;
  if (dora) r.ids.push_back("dora");
  if (ura) r.ids.push_back("uradora");
  if (red) r.ids.push_back("akadora");
}

// Finishes a shape: yakuman replace everything, otherwise han need a yaku.
Result Finish(const Situation& s, Result r, int yaku_han, int fu) {
  if (r.yakuman > 0) {
    std::erase_if(r.ids, [](const std::string& id) {
      static const char* const kYakuman[] = {"kokushi",    "suuankou",  "daisangen",  "shousuushii",
                                             "daisuushii", "tsuuiisou", "chinroutou", "ryuuiisou",
                                             "chuuren",    "suukantsu", "tenhou",     "chiihou"};
      return std::find(std::begin(kYakuman), std::end(kYakuman), id) == std::end(kYakuman);
    });
    r.winning = true;
    r.real_yakuman = true;
    r.han = 13 * r.yakuman;
    r.fu = fu;
    Pay(s, r);
    return r;
  }
  if (yaku_han == 0) return Result{};
  r.winning = true;
  r.han = yaku_han;
  r.fu = fu;
  AddDora(s, r);
  Pay(s, r);
  return r;
}

Result ScoreStandard(const Situation& s, const std::vector<Part>& parts, int win_part) {
  const Hand& h = s.hand;
  const Part& w = parts[win_part];
  Wait wait = Wait::Tanki;
  if (w.kind == Kind::Trip) {
    wait = Wait::Shanpon;
  } else if (w.kind == Kind::Seq) {
    const int pos = h.win.kind - w.tile;
    const int low = w.tile % 9 + 1;
    if (pos == 1) {
      wait = Wait::Kanchan;
    } else if ((pos == 0 && low == 7) || (pos == 2 && low == 1)) {
      wait = Wait::Penchan;
    } else {
      wait = Wait::Ryanmen;
    }
  }
  int seqs = 0, trips = 0, quads = 0, ankou = 0, dragon_trips = 0, wind_trips = 0, pair = -1;
  std::array<int, 27> seq_at{};
  auto trip_of = [&](int k) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const Part& p) { return (p.kind == Kind::Trip || p.kind == Kind::Quad) && p.tile == k; });
  };
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const Part& p = parts[i];
    switch (p.kind) {
      case Kind::Seq:
        ++seqs;
        ++seq_at[p.tile];
        break;
      case Kind::Quad: ++quads; [[fallthrough]];
      case Kind::Trip: {
        ++trips;
        const bool ron_made = !h.tsumo && static_cast<int>(i) == win_part;
        if (!p.called && !ron_made) ++ankou;
        dragon_trips += Dragon(p.tile);
        wind_trips += WindTile(p.tile);
        break;
      }
      case Kind::Pair: pair = p.tile; break;
    }
  }
  const bool outside = std::all_of(parts.begin(), parts.end(), [](const Part& p) {
    return p.kind == Kind::Seq ? (p.tile % 9 == 0 || p.tile % 9 == 6) : Yaochu(p.tile);
  });
  const bool no_melds = h.melds.empty();

  Result r;
  SituationYakuman(s, r);
  auto yakuman = [&](const char* id, int times) {
    r.yakuman += times;
    r.ids.push_back(id);
  };
  const int twice = s.rules.doubleYakuman ? 2 : 1;
  if (ankou == 4) yakuman("suuankou", wait == Wait::Tanki ? twice : 1);
  if (dragon_trips == 3) yakuman("daisangen", 1);
  if (wind_trips == 3 && WindTile(pair)) yakuman("shousuushii", 1);
  if (wind_trips == 4) yakuman("daisuushii", twice);
  if (s.Every(Honour)) yakuman("tsuuiisou", 1);
  if (s.Every(Terminal)) yakuman("chinroutou", 1);
  if (s.Every(Green)) yakuman("ryuuiisou", 1);
  if (quads == 4) yakuman("suukantsu", 1);
  if (no_melds && s.Suits() == 1 && !s.AnyHonour()) {
    const int base = h.win.kind / 9 * 9;
    static const int kNine[9] = {3, 1, 1, 1, 1, 1, 1, 1, 3};
    bool nine_gates = true;
    bool pure = true;
    for (int n = 0; n < 9; ++n) {
      const int have = s.all[base + n];
      nine_gates = nine_gates && have >= kNine[n];
      pure = pure && have - (base + n == h.win.kind) == kNine[n];
    }
    if (nine_gates) yakuman("chuuren", pure ? twice : 1);
  }

  int han = SituationYaku(s, r);
  auto add = [&](const char* id, int closedHan, int openHan) {
    const int v = s.closed ? closedHan : openHan;
    if (v == 0) return;
    han += v;
    r.ids.push_back(id);
  };
  const bool pinfu = no_melds && seqs == 4 && !s.Yakuhai(pair) && wait == Wait::Ryanmen;
  if (pinfu) add("pinfu", 1, 0);
  if (s.Every([](int k) { return !Yaochu(k); }) && (s.closed || s.rules.openTanyao)) add("tanyao", 1, 1);
  int peikou = 0;
  for (int n : seq_at) peikou += n / 2;
  if (peikou == 1) add("iipeikou", 1, 0);
  if (peikou == 2) add("ryanpeikou", 3, 0);
  if (trip_of(s.seat)) add("yakuhai_seat_wind", 1, 1);
  if (trip_of(s.round)) add("yakuhai_round_wind", 1, 1);
  if (trip_of(31)) add("yakuhai_haku", 1, 1);
  if (trip_of(32)) add("yakuhai_hatsu", 1, 1);
  if (trip_of(33)) add("yakuhai_chun", 1, 1);
  if (outside && seqs > 0) {
    if (s.AnyHonour()) {
      add("chanta", 2, 1);
    } else {
      add("junchan", 3, 2);
    }
  }
  for (int suit = 0; suit < 3; ++suit) {
    if (seq_at[suit * 9] && seq_at[suit * 9 + 3] && seq_at[suit * 9 + 6]) add("ittsu", 2, 1);
  }
  for (int n = 0; n < 7; ++n) {
    if (seq_at[n] && seq_at[n + 9] && seq_at[n + 18]) {
      add("sanshoku_doujun", 2, 1);
      break;
    }
  }
  for (int n = 0; n < 9; ++n) {
    if (trip_of(n) && trip_of(n + 9) && trip_of(n + 18)) add("sanshoku_doukou", 2, 2);
  }
  if (quads == 3) add("sankantsu", 2, 2);
  if (trips == 4) add("toitoi", 2, 2);
  if (ankou == 3) add("sanankou", 2, 2);
  if (dragon_trips == 2 && Dragon(pair)) add("shousangen", 2, 2);
  if (s.Every(Yaochu)) add("honroutou", 2, 2);
  if (s.Suits() == 1) {
    if (s.AnyHonour()) {
      add("honitsu", 3, 2);
    } else {
      add("chinitsu", 6, 5);
    }
  }

  int fu = 20;
  if (!(pinfu && h.tsumo)) {
    if (s.closed && !h.tsumo) fu += 10;
    if (h.tsumo) fu += 2;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const Part& p = parts[i];
      if (p.kind == Kind::Trip || p.kind == Kind::Quad) {
        const bool ron_made = !h.tsumo && static_cast<int>(i) == win_part;
        int f = 2;
        if (Yaochu(p.tile)) f *= 2;
        if (!p.called && !ron_made) f *= 2;
        if (p.kind == Kind::Quad) f *= 4;
        fu += f;
      }
    }
    if (pair == s.seat && pair == s.round) {
      fu += s.rules.doubleWindPairFu;
    } else {
      fu += 2 * ((pair == s.seat) + (pair == s.round) + Dragon(pair));
    }
    if (wait == Wait::Kanchan || wait == Wait::Penchan || wait == Wait::Tanki) fu += 2;
    if (!s.closed && fu == 20) fu = 30;
    fu = (fu + 9) / 10 * 10;
  }
  return Finish(s, r, han, fu);
}

bool Better(const Result& a, const Result& b) {
  if (!b.winning) return a.winning;
  if (!a.winning) return false;
  // Equal pay: a yakuman before a counted yakuman, then han, then fu.
  return std::tie(a.total, a.real_yakuman, a.han, a.fu) > std::tie(b.total, b.real_yakuman, b.han, b.fu);
}

// Every way to take `need` sets from the counts, each candidate set at or
// after `from` in a fixed list (34 triplets, then 21 sequences).
void Splits(Counts& c, int need, int from, std::vector<Part>& sets, std::vector<std::vector<Part>>& out) {
  if (need == 0) {
    if (std::all_of(c.begin(), c.end(), [](int n) { return n == 0; })) out.push_back(sets);
    return;
  }
  for (int i = from; i < 34 + 21; ++i) {
    if (i < 34) {
      if (c[i] < 3) continue;
      c[i] -= 3;
      sets.push_back(Part{Kind::Trip, i});
      Splits(c, need - 1, i, sets, out);
      sets.pop_back();
      c[i] += 3;
    } else {
      const int k = (i - 34) / 7 * 9 + (i - 34) % 7;
      if (!c[k] || !c[k + 1] || !c[k + 2]) continue;
      --c[k], --c[k + 1], --c[k + 2];
      sets.push_back(Part{Kind::Seq, k});
      Splits(c, need - 1, i, sets, out);
      sets.pop_back();
      ++c[k], ++c[k + 1], ++c[k + 2];
    }
  }
}

}  // namespace

Result Reference(const Hand& h, const Rules& rules) {
  const Situation s(h, rules);
  Counts c{};
  for (const Tile& t : h.concealed) ++c[t.kind];
  Result best;

  std::vector<Part> melds;
  for (const Meld& m : h.melds) {
    const Kind kind = m.tiles.size() == 4 ? Kind::Quad : m.type == MeldType::Chi ? Kind::Seq : Kind::Trip;
    melds.push_back(Part{kind, m.tiles.front().kind, m.type != MeldType::ClosedKan, true});
  }
  const int need = 4 - static_cast<int>(h.melds.size());
  for (int p = 0; p < 34; ++p) {
    if (c[p] < 2) continue;
    c[p] -= 2;
    std::vector<std::vector<Part>> splits;
    std::vector<Part> sets;
    Splits(c, need, 0, sets, splits);
    c[p] += 2;
    for (const std::vector<Part>& split : splits) {
      std::vector<Part> parts = melds;
      parts.insert(parts.end(), split.begin(), split.end());
      parts.push_back(Part{Kind::Pair, p});
      for (std::size_t i = melds.size(); i < parts.size(); ++i) {
        const Part& q = parts[i];
        const int w = h.win.kind;
        const bool holds = q.kind == Kind::Seq ? (w >= q.tile && w <= q.tile + 2) : q.tile == w;
        if (!holds) continue;
        const Result r = ScoreStandard(s, parts, static_cast<int>(i));
        if (Better(r, best)) best = r;
      }
    }
  }
  if (!h.melds.empty()) return best;

  if (std::count(c.begin(), c.end(), 2) == 7) {
    Result r;
    SituationYakuman(s, r);
    if (s.Every(Honour)) {
      ++r.yakuman;
      r.ids.push_back("tsuuiisou");
    }
    int han = SituationYaku(s, r) + 2;
    r.ids.push_back("chiitoitsu");
    auto add = [&](const char* id, int v) {
      han += v;
      r.ids.push_back(id);
    };
    if (s.Every([](int k) { return !Yaochu(k); })) add("tanyao", 1);
    if (s.Every(Yaochu)) add("honroutou", 2);
    if (s.Suits() == 1) add(s.AnyHonour() ? "honitsu" : "chinitsu", s.AnyHonour() ? 3 : 6);
    const Result fin = Finish(s, r, han, 25);
    if (Better(fin, best)) best = fin;
  }

  bool orphans = s.Every(Yaochu);
  int dup = -1;
  for (int k = 0; k < 34; ++k) {
    if (!Yaochu(k)) continue;
    if (c[k] == 0 || c[k] > 2) orphans = false;
    if (c[k] == 2) dup = k;
  }
  if (orphans && dup >= 0) {
    Result r;
    SituationYakuman(s, r);
    r.yakuman += dup == h.win.kind && rules.doubleYakuman ? 2 : 1;
    r.ids.push_back("kokushi");
    const Result fin = Finish(s, r, 0, 0);
    if (Better(fin, best)) best = fin;
  }
  return best;
}


std::string Describe(const Hand& h) {
  std::string out = mahjong::ToString(h.concealed) + " win " + mahjong::ToString({h.win});
  for (const Meld& m : h.melds) out += " [" + mahjong::ToString(m.tiles) + (m.open() ? "]" : " closed]");
  out += h.tsumo ? " tsumo" : " ron";
  out += " seat " + std::to_string(static_cast<int>(h.seat)) + " round " + std::to_string(static_cast<int>(h.round));
  if (h.riichi) out += " riichi";
  if (h.doubleRiichi) out += " double-riichi";
  if (h.ippatsu) out += " ippatsu";
  if (h.rinshan) out += " rinshan";
  if (h.haitei) out += " haitei";
  if (h.houtei) out += " houtei";
  if (h.chankan) out += " chankan";
  if (h.tenhou) out += " tenhou";
  if (h.chiihou) out += " chiihou";
  return out;
}

std::string Ids(std::vector<std::string> ids) {
  std::sort(ids.begin(), ids.end());
  std::string out;
  for (const std::string& id : ids) out += (out.empty() ? "" : " ") + id;
  return out;
}

}  // namespace reference
