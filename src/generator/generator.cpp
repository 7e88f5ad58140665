#include "generator/generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "generator/tuning.h"

namespace generator {

namespace {

using mahjong::Hand;
using mahjong::Meld;
using mahjong::MeldType;
using mahjong::Tile;
using mahjong::Wind;

enum class BlockType : std::uint8_t { Seq, Trip, Pair };

// One block of a standard hand: four sets and the pair, by their lowest kind.
struct Block {
  BlockType type = BlockType::Seq;
  int kind = 0;
  bool called = false;     // a chi, pon or open or added kan
  bool kan = false;        // made a quad (called, or closed)
  bool concealed = false;  // the theme needs it kept in the hand (an ankou, a closed pair of sequences)
  MeldType meld = MeldType::Chi;
};

// Which tiles a theme may use.
struct Filter {
  std::uint8_t suits = 7;      // a bit per suit: man, pin, sou
  bool honours = true;         // honour tiles allowed
  bool simplesOnly = false;    // 断幺九
  bool outside = false;        // every block holds a terminal or an honour
  bool greenOnly = false;      // 緑一色
  bool honoursOnly = false;    // 字一色
  bool windsOnly = false;      // the sets of 四喜和
  bool terminalsOnly = false;  // 清老頭

  bool Kind(int k) const {
    if (mahjong::IsHonor(k)) {
      if (!honours) return false;
      if (windsOnly && !mahjong::IsWind(k)) return false;
    } else {
      if (honoursOnly || windsOnly) return false;
      if (!(suits >> (k / 9) & 1)) return false;
      if (terminalsOnly && !mahjong::IsTerminal(k)) return false;
    }
    if (simplesOnly && !mahjong::IsSimple(k)) return false;
    if (greenOnly && !mahjong::IsGreen(k)) return false;
    return true;
  }
  // A sequence from `start`.
  bool Seq(int start) const {
    if (start >= 27 || start % 9 > 6) return false;
    if (!Kind(start) || !Kind(start + 1) || !Kind(start + 2)) return false;
    return !outside || start % 9 == 0 || start % 9 == 6;
  }
  // A triplet or a pair.
  bool Set(int k) const { return Kind(k) && (!outside || mahjong::IsTerminalOrHonor(k)); }
};

// The kinds a filter lets a theme draw: sequence starts, suited and honour sets.
struct Kinds {
  std::array<std::int8_t, 34> starts{}, suited{}, honours{};
  int ns = 0, nu = 0, nh = 0;

  explicit Kinds(const Filter& f) {
    for (int k = 0; k < 34; ++k) {
      const auto kind = static_cast<std::int8_t>(k);
      if (f.Seq(k)) starts[static_cast<std::size_t>(ns++)] = kind;
      if (!f.Set(k)) continue;
      if (mahjong::IsHonor(k)) {
        honours[static_cast<std::size_t>(nh++)] = kind;
      } else {
        suited[static_cast<std::size_t>(nu++)] = kind;
      }
    }
  }
};

enum class Theme : std::uint8_t {
  Plain,
  Pinfu,
  Tanyao,
  Yakuhai,
  Honitsu,
  Chinitsu,
  Iipeikou,
  Sanshoku,
  Ittsu,
  Chanta,
  Junchan,
  Toitoi,
  Sanankou,
  // The limit hands.
  Daisangen,
  Suuankou,
  Tsuuiisou,
  Shousuushii,
  Daisuushii,
  Ryuuiisou,
  Chinroutou,
  Suukantsu,
  FirstTurn,
  Kokushi,
  Chuuren,
};

// The themes in the order of Tuning's openThemes and closedThemes; the bias for honour
// triplets raises the yakuhai theme.
constexpr Theme kOpen[] = {Theme::Yakuhai, Theme::Tanyao, Theme::Honitsu, Theme::Toitoi,  Theme::Sanshoku,
                           Theme::Ittsu,   Theme::Chanta, Theme::Junchan, Theme::Chinitsu};
constexpr Theme kClosed[] = {Theme::Plain,    Theme::Pinfu,    Theme::Tanyao,  Theme::Yakuhai,
                             Theme::Iipeikou, Theme::Sanshoku, Theme::Ittsu,   Theme::Honitsu,
                             Theme::Chinitsu, Theme::Chanta,   Theme::Junchan, Theme::Sanankou};
constexpr int kOpenYakuhai = 0, kClosedYakuhai = 3;
static_assert(kOpen[kOpenYakuhai] == Theme::Yakuhai && kClosed[kClosedYakuhai] == Theme::Yakuhai);

enum class Wait : std::uint8_t { Ryanmen, Kanchan, Penchan, Shanpon, Tanki };

// Picks an index by weights (each at most 1,000); -1 when they are all zero.
int Pick(Random& random, std::initializer_list<double> weights) {
  std::array<std::uint32_t, 32> scaled{};
  std::uint32_t total = 0;
  int n = 0;
  for (double w : weights) {
    const double clamped = std::clamp(w, 0.0, 1000.0);
    scaled[static_cast<std::size_t>(n++)] = static_cast<std::uint32_t>(clamped * 4096.0);
    total += scaled[static_cast<std::size_t>(n - 1)];
  }
  if (total == 0) return -1;
  std::uint32_t x = random.Below(total);
  for (int i = 0; i < n; ++i) {
    if (x < scaled[static_cast<std::size_t>(i)]) return i;
    x -= scaled[static_cast<std::size_t>(i)];
  }
  return n - 1;
}

// Fixed weights, scaled to whole numbers once, at compile time.
template <std::size_t N>
struct Weights {
  std::array<std::uint32_t, N> scaled{};
  std::uint32_t total = 0;

  constexpr explicit Weights(const std::array<double, N>& w) {
    for (std::size_t i = 0; i < N; ++i) {
      scaled[i] = static_cast<std::uint32_t>(w[i] * 4096.0);
      total += scaled[i];
    }
  }
  int Pick(Random& random) const {
    std::uint32_t x = random.Below(total);
    for (std::size_t i = 0; i < N; ++i) {
      if (x < scaled[i]) return static_cast<int>(i);
      x -= scaled[i];
    }
    return static_cast<int>(N) - 1;
  }
  // The same with the weight of `raised` times `factor` (a bias).
  int Pick(Random& random, int raised, double factor) const {
    if (factor == 1) return Pick(random);
    std::array<std::uint32_t, N> w = scaled;
    auto& r = w[static_cast<std::size_t>(raised)];
    r = static_cast<std::uint32_t>(std::clamp(r * factor, 0.0, 1e9));
    std::uint64_t sum = 0;
    for (std::uint32_t v : w) sum += v;
    if (sum == 0 || sum > 0xFFFFFFFFu) return Pick(random);
    std::uint32_t x = random.Below(static_cast<std::uint32_t>(sum));
    for (std::size_t i = 0; i < N; ++i) {
      if (x < w[i]) return static_cast<int>(i);
      x -= w[i];
    }
    return static_cast<int>(N) - 1;
  }
};

constexpr Weights kSeats(kTuning.seats);
constexpr Weights kRounds(kTuning.rounds);
constexpr Weights kYakuman(kTuning.yakuman);
constexpr Weights kOpenThemes(kTuning.openThemes);
constexpr Weights kClosedThemes(kTuning.closedThemes);
constexpr Weights kCalls(kTuning.calls);
constexpr Weights kHonba(kTuning.honba);

// The share p raised by a bias b, as odds: p b / (p b + 1 - p).
double Raised(double p, double b) {
  if (b == 1) return p;
  const double up = p * std::max(b, 0.0);
  return up / (up + 1 - p);
}

// The kind whose indicator shows `dora`.
int IndicatorOf(int dora) {
  if (dora < 27) return dora % 9 == 0 ? dora + 8 : dora - 1;
  if (dora <= mahjong::kNorth) return dora == mahjong::kEast ? mahjong::kNorth : dora - 1;
  return dora == mahjong::kHaku ? mahjong::kChun : dora - 1;
}

// One attempt at a hand; Build returns false when the tiles ran out and it starts over.
class Deal {
 public:
  Deal(Random& random, const Bias& bias) : r_(random), b_(bias) {}

  bool Build(Hand& h);
  /// The hand was dealt as a limit hand on purpose (its weight is its own).
  bool limitHand = false;

 private:
  bool Take(int kind, int n) {
    if (used_[static_cast<std::size_t>(kind)] + n > 4) return false;
    used_[static_cast<std::size_t>(kind)] += n;
    return true;
  }
  bool AddSeq(int start) {
    if (!Take(start, 1)) return false;
    if (!Take(start + 1, 1)) return false;
    if (!Take(start + 2, 1)) return false;
    blocks_[static_cast<std::size_t>(sets_++)] = Block{BlockType::Seq, start};
    return true;
  }
  bool AddTrip(int kind, bool concealed = false) {
    if (!Take(kind, 3)) return false;
    Block b{BlockType::Trip, kind};
    b.concealed = concealed;
    blocks_[static_cast<std::size_t>(sets_++)] = b;
    return true;
  }
  bool AddPair(int kind) {
    if (!Take(kind, 2)) return false;
    blocks_[4] = Block{BlockType::Pair, kind};
    hasPair_ = true;
    return true;
  }
  int Uniform(const std::array<std::int8_t, 34>& list, int n) { return list[r_.Below(static_cast<std::uint32_t>(n))]; }

  bool Yakuhai(int k) const {
    return mahjong::IsDragon(k) || k == mahjong::WindKind(seat_) || k == mahjong::WindKind(round_);
  }
  bool FillSets(const Kinds& kinds, double seqChance, double honourChance, int upTo = 4);
  bool FillPair(const Kinds& kinds, double honourChance, bool valueless);
  bool Standard(Theme theme, bool open);
  bool Special(Theme theme);
  bool SevenPairs();
  bool Situation(Hand& h, Theme theme);
  bool Indicators(Hand& h);
  void Tiles(Hand& h);

  Random& r_;
  const Bias& b_;
  std::array<int, 34> used_{};
  std::array<Block, 5> blocks_{};
  int sets_ = 0;
  bool hasPair_ = false;
  Wind seat_ = Wind::East, round_ = Wind::East;

  // What the shape builders leave for the tiles.
  bool open_ = false;
  bool pairs_ = false;             // seven pairs: blocks_ unused, pairKinds_ holds them
  std::array<int, 14> special_{};  // thirteen orphans, nine gates: the 14 kinds
  bool special14_ = false;
  std::array<int, 7> pairKinds_{};
  int winKind_ = 0;
};

bool Deal::FillSets(const Kinds& kinds, double seqChance, double honourChance, int upTo) {
  const Kinds& k = kinds;
  while (sets_ < upTo) {
    bool done = false;
    for (int tries = 0; tries < 8 && !done; ++tries) {
      if (k.ns > 0 && r_.Chance(seqChance)) {
        const int start = Uniform(k.starts, k.ns);
        // Two alike sequences are rarer in real hands than two independent draws make them.
        const bool repeat = std::any_of(blocks_.begin(), blocks_.begin() + sets_,
                                        [&](const Block& b) { return b.type == BlockType::Seq && b.kind == start; });
        if (repeat && !r_.Chance(kTuning.repeatSeq)) continue;
        done = AddSeq(start);
      } else if (k.nh > 0 && (k.nu == 0 || r_.Chance(honourChance))) {
        done = AddTrip(Uniform(k.honours, k.nh));
      } else if (k.nu > 0) {
        done = AddTrip(Uniform(k.suited, k.nu));
      }
    }
    if (!done) return false;
  }
  return true;
}

bool Deal::FillPair(const Kinds& kinds, double honourChance, bool valueless) {
  // A pair that gives no fu (平和) is of no dragon and of neither wind of the winner.
  std::array<std::int8_t, 34> honours = kinds.honours;
  int nh = kinds.nh;
  if (valueless) {
    nh = 0;
    for (int i = 0; i < kinds.nh; ++i) {
      if (!Yakuhai(kinds.honours[static_cast<std::size_t>(i)]))
        honours[static_cast<std::size_t>(nh++)] = kinds.honours[static_cast<std::size_t>(i)];
    }
  }
  for (int tries = 0; tries < 8; ++tries) {
    int k = -1;
    if (nh > 0 && (kinds.nu == 0 || r_.Chance(honourChance))) {
      k = Uniform(honours, nh);
    } else if (kinds.nu > 0) {
      k = Uniform(kinds.suited, kinds.nu);
    }
    if (k >= 0 && AddPair(k)) return true;
  }
  return false;
}

// The blocks of a standard hand of a theme.
bool Deal::Standard(Theme theme, bool open) {
  Filter f;
  double seq = open ? kTuning.openSeqChance : kTuning.closedSeqChance;
  double honour = Raised(open ? kTuning.openHonourTriplet : kTuning.closedHonourTriplet, b_.honourTriplets);
  double pairHonour = kTuning.pairHonour;
  bool valuelessPair = false;
  const int suit = static_cast<int>(r_.Below(3));
  switch (theme) {
    case Theme::Plain: break;
    case Theme::Pinfu:
      seq = 1;
      valuelessPair = true;
      break;
    case Theme::Tanyao: f.simplesOnly = true; break;
    case Theme::Yakuhai: {
      const int kinds[] = {mahjong::kHaku, mahjong::kHatsu, mahjong::kChun, mahjong::WindKind(seat_),
                           mahjong::WindKind(round_)};
      if (!AddTrip(kinds[r_.Below(5)])) return false;
      break;
    }
    case Theme::Honitsu:
      // One suit and at least one honour block: an honour triplet, or else the pair.
      f.suits = static_cast<std::uint8_t>(1 << suit);
      honour = kTuning.honitsuHonourTriplet;
      if (r_.Chance(kTuning.honitsuHonourPair)) {
        if (!AddPair(mahjong::kEast + static_cast<int>(r_.Below(7)))) return false;
      } else if (!AddTrip(mahjong::kEast + static_cast<int>(r_.Below(7)))) {
        return false;
      }
      break;
    case Theme::Chinitsu:
      f.suits = static_cast<std::uint8_t>(1 << suit);
      f.honours = false;
      break;
    case Theme::Iipeikou: {
      const int start = suit * 9 + static_cast<int>(r_.Below(7));
      if (!AddSeq(start) || !AddSeq(start)) return false;
      blocks_[0].concealed = blocks_[1].concealed = true;
      break;
    }
    case Theme::Sanshoku: {
      const int n = static_cast<int>(r_.Below(7));
      for (int s = 0; s < 3; ++s) {
        if (!AddSeq(s * 9 + n)) return false;
      }
      break;
    }
    case Theme::Ittsu:
      for (int n : {0, 3, 6}) {
        if (!AddSeq(suit * 9 + n)) return false;
      }
      break;
    case Theme::Chanta:
      f.outside = true;
      honour = kTuning.chantaHonourTriplet;
      break;
    case Theme::Junchan:
      f.outside = true;
      f.honours = false;
      break;
    case Theme::Toitoi: seq = 0; break;
    case Theme::Sanankou:
      // Three concealed triplets and a sequence: the fourth triplet would make it a limit hand.
      if (!FillSets(Kinds(f), 0, honour, 3)) return false;
      seq = 1;
      for (int i = 0; i < 3; ++i) blocks_[static_cast<std::size_t>(i)].concealed = true;
      break;
    case Theme::Daisangen:
      for (int k : {mahjong::kHaku, mahjong::kHatsu, mahjong::kChun}) {
        if (!AddTrip(k)) return false;
      }
      break;
    case Theme::Suuankou:
    case Theme::Suukantsu: seq = 0; break;
    case Theme::Tsuuiisou:
      f.honoursOnly = true;
      seq = 0;
      break;
    case Theme::Shousuushii:
    case Theme::Daisuushii: {
      // Three or four of the winds as triplets, the fourth as the pair of the small one.
      const int skip = mahjong::kEast + static_cast<int>(r_.Below(4));
      for (int k = mahjong::kEast; k <= mahjong::kNorth; ++k) {
        if (k == skip && theme == Theme::Shousuushii) continue;
        if (!AddTrip(k)) return false;
      }
      if (theme == Theme::Shousuushii && !AddPair(skip)) return false;
      break;
    }
    case Theme::Ryuuiisou: f.greenOnly = true; break;
    case Theme::Chinroutou:
      f.terminalsOnly = true;
      f.honours = false;
      seq = 0;
      break;
    case Theme::FirstTurn: break;
    case Theme::Kokushi:
    case Theme::Chuuren: return false;
  }
  // Most themes draw from every tile; their kinds are worked out once.
  static const Kinds kEvery{Filter{}};
  const bool every = f.suits == 7 && f.honours && !f.simplesOnly && !f.outside && !f.greenOnly && !f.honoursOnly &&
                     !f.windsOnly && !f.terminalsOnly;
  const Kinds own = every ? kEvery : Kinds(f);
  if (!FillSets(own, seq, honour)) return false;
  if (theme == Theme::Suuankou) {
    for (Block& b : blocks_) b.concealed = true;
  }
  if (!hasPair_ && !FillPair(own, pairHonour, valuelessPair)) return false;

  // The wait: a block that holds the winning tile, by the weights of the wait shapes.
  struct Option {
    int block;
    int win;
  };
  std::array<std::array<Option, 8>, 5> options{};
  std::array<int, 5> count{};
  auto add = [&](Wait w, int block, int win) {
    auto& c = count[static_cast<std::size_t>(w)];
    if (c < 8) options[static_cast<std::size_t>(w)][static_cast<std::size_t>(c++)] = Option{block, win};
  };
  for (int i = 0; i < 4; ++i) {
    const Block& b = blocks_[static_cast<std::size_t>(i)];
    if (b.type == BlockType::Seq) {
      const int n = b.kind % 9 + 1;
      if (n <= 6) add(Wait::Ryanmen, i, b.kind);
      if (n >= 2) add(Wait::Ryanmen, i, b.kind + 2);
      add(Wait::Kanchan, i, b.kind + 1);
      if (n == 1) add(Wait::Penchan, i, b.kind + 2);
      if (n == 7) add(Wait::Penchan, i, b.kind);
    } else {
      add(Wait::Shanpon, i, b.kind);
    }
  }
  add(Wait::Tanki, 4, blocks_[4].kind);
  const double edge = b_.edgeClosedPairWaits;
  const auto& w = kTuning.waits;
  auto has = [&](Wait x) { return count[static_cast<std::size_t>(x)] > 0 ? 1.0 : 0.0; };
  int wait = -1;
  if (theme == Theme::Pinfu) {
    wait = static_cast<int>(Wait::Ryanmen);
  } else if (theme == Theme::Suukantsu) {
    wait = static_cast<int>(Wait::Tanki);
  } else {
    wait = Pick(r_, {w[0] * has(Wait::Ryanmen), w[1] * edge * has(Wait::Kanchan), w[2] * edge * has(Wait::Penchan),
                     w[3] * has(Wait::Shanpon), w[4] * edge * has(Wait::Tanki)});
  }
  const auto& opts = options[static_cast<std::size_t>(wait)];
  const Option chosen = opts[r_.Below(static_cast<std::uint32_t>(count[static_cast<std::size_t>(wait)]))];
  winKind_ = chosen.win;
  const int winBlock = chosen.block;

  // The calls of an open hand: sets other than the winning one, at least one.
  open_ = open;
  if (open) {
    std::array<int, 4> callable{};
    int nc = 0;
    for (int i = 0; i < 4; ++i) {
      if (i != winBlock && !blocks_[static_cast<std::size_t>(i)].concealed)
        callable[static_cast<std::size_t>(nc++)] = i;
    }
    if (nc == 0) return false;
    int calls = 1 + kCalls.Pick(r_);
    calls = std::min(calls, nc);
    for (int i = 0; i < calls; ++i) {
      const int j = i + static_cast<int>(r_.Below(static_cast<std::uint32_t>(nc - i)));
      std::swap(callable[static_cast<std::size_t>(i)], callable[static_cast<std::size_t>(j)]);
      Block& b = blocks_[static_cast<std::size_t>(callable[static_cast<std::size_t>(i)])];
      b.called = true;
      b.meld = b.type == BlockType::Seq ? MeldType::Chi : MeldType::Pon;
    }
  }
  // Kans: a triplet that is not the winning block may be a quad.
  const double openKan = Raised(kTuning.openKan, b_.kans), closedKan = Raised(kTuning.closedKan, b_.kans);
  for (int i = 0; i < 4; ++i) {
    Block& b = blocks_[static_cast<std::size_t>(i)];
    if (b.type != BlockType::Trip || i == winBlock || theme == Theme::FirstTurn) continue;
    const bool want = theme == Theme::Suukantsu || r_.Chance(b.called ? openKan : closedKan);
    if (!want || !Take(b.kind, 1)) {
      if (theme == Theme::Suukantsu) return false;
      continue;
    }
    b.kan = true;
    if (b.called) {
      b.meld = r_.Chance(kTuning.addedKanShare) ? MeldType::AddedKan : MeldType::OpenKan;
    } else {
      b.meld = MeldType::ClosedKan;
    }
  }
  return true;
}

// Thirteen orphans or nine gates: fourteen kinds and the winning one.
bool Deal::Special(Theme theme) {
  int n = 0;
  if (theme == Theme::Kokushi) {
    for (int k = 0; k < 34; ++k) {
      if (mahjong::IsTerminalOrHonor(k)) special_[static_cast<std::size_t>(n++)] = k;
    }
    special_[13] = special_[r_.Below(13)];
  } else {
    const int suit = static_cast<int>(r_.Below(3)) * 9;
    for (int d : {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8}) special_[static_cast<std::size_t>(n++)] = suit + d;
    special_[13] = suit + static_cast<int>(r_.Below(9));
  }
  for (int k : special_) {
    if (!Take(k, 1)) return false;
  }
  special14_ = true;
  winKind_ = special_[r_.Below(14)];
  return true;
}

bool Deal::SevenPairs() {
  pairs_ = true;
  const bool tanyao = r_.Chance(kTuning.pairsTanyao);
  const bool honitsu = !tanyao && r_.Chance(kTuning.pairsHonitsu);
  Filter f;
  if (tanyao) f.simplesOnly = true;
  if (honitsu) f.suits = static_cast<std::uint8_t>(1 << r_.Below(3));
  std::array<int, 34> kinds{};
  int n = 0;
  for (int k = 0; k < 34; ++k) {
    if (f.Kind(k)) kinds[static_cast<std::size_t>(n++)] = k;
  }
  if (n < 7) return false;
  // Seven distinct kinds: the first seven of a partial shuffle.
  for (int i = 0; i < 7; ++i) {
    const int j = i + static_cast<int>(r_.Below(static_cast<std::uint32_t>(n - i)));
    std::swap(kinds[static_cast<std::size_t>(i)], kinds[static_cast<std::size_t>(j)]);
    pairKinds_[static_cast<std::size_t>(i)] = kinds[static_cast<std::size_t>(i)];
    if (!Take(pairKinds_[static_cast<std::size_t>(i)], 2)) return false;
  }
  winKind_ = pairKinds_[r_.Below(7)];
  return true;
}

// The hand's tiles and melds from what the builders left, with its red fives.
void Deal::Tiles(Hand& h) {
  // The concealed tiles by kind, written out in kind order.
  std::array<std::uint8_t, 34> hidden{};
  int melds = 0;
  if (special14_) {
    for (int k : special_) ++hidden[static_cast<std::size_t>(k)];
  } else if (pairs_) {
    for (int k : pairKinds_) hidden[static_cast<std::size_t>(k)] += 2;
  } else {
    for (const Block& b : blocks_) melds += b.called || b.kan;
  }
  // The melds keep their storage from the hand before.
  h.melds.resize(static_cast<std::size_t>(melds));
  melds = 0;
  if (!special14_ && !pairs_) {
    for (const Block& b : blocks_) {
      if (b.called || b.kan) {
        Meld& m = h.melds[static_cast<std::size_t>(melds++)];
        m.type = b.meld;
        m.tiles.clear();
        const int n = b.kan ? 4 : 3;
        for (int j = 0; j < n; ++j) m.tiles.push_back(Tile{b.type == BlockType::Seq ? b.kind + j : b.kind, false});
      } else if (b.type == BlockType::Seq) {
        for (int j = 0; j < 3; ++j) ++hidden[static_cast<std::size_t>(b.kind + j)];
      } else {
        hidden[static_cast<std::size_t>(b.kind)] += b.type == BlockType::Pair ? 2 : 3;
      }
    }
  }
  h.concealed.resize(static_cast<std::size_t>(14 - 3 * melds));
  Tile* out = h.concealed.data();
  for (int k = 0; k < 34; ++k) {
    for (int i = hidden[static_cast<std::size_t>(k)]; i > 0; --i) *out++ = Tile{k, false};
  }

  // Red fives: one per suit at most, on one of the hand's fives of that suit.
  for (int s = 0; s < 3; ++s) {
    const int five = s * 9 + 4;
    const int n = used_[static_cast<std::size_t>(five)];
    if (n == 0 || !r_.Chance(kTuning.redFive)) continue;
    int pick = static_cast<int>(r_.Below(static_cast<std::uint32_t>(n)));
    for (Tile& t : h.concealed) {
      if (t.kind == five && pick-- == 0) t.red = true;
    }
    for (Meld& m : h.melds) {
      for (Tile& t : m.tiles) {
        if (t.kind == five && pick-- == 0) t.red = true;
      }
    }
  }
  // The winning tile: one of the hand's tiles of its kind, red or not.
  int copies = 0;
  for (const Tile& t : h.concealed) copies += t.kind == winKind_;
  int pick = static_cast<int>(r_.Below(static_cast<std::uint32_t>(copies)));
  for (const Tile& t : h.concealed) {
    if (t.kind == winKind_ && pick-- == 0) h.win = t;
  }
}

bool Deal::Situation(Hand& h, Theme theme) {
  const bool closed = h.closed();
  const bool hasKan = std::any_of(h.melds.begin(), h.melds.end(), [](const Meld& m) { return m.kan(); });
  h.seat = seat_;
  h.round = round_;
  if (theme == Theme::FirstTurn) {
    h.tsumo = true;
    (h.dealer() ? h.tenhou : h.chiihou) = true;
    return true;
  }
  h.tsumo = r_.Chance(closed ? kTuning.closedTsumo : kTuning.openTsumo);
  if (theme == Theme::Suuankou) {
    // Four concealed triplets: a single wait, or a tsumo on a double one.
    const bool single = blocks_[4].kind == winKind_ && !special14_;
    if (!single) h.tsumo = true;
  }
  // A player whose hand has a yaku of its own often stays quiet (damaten); a hand without
  // one needs the riichi.
  const bool yaku = theme != Theme::Plain;
  if (closed && r_.Chance(yaku ? kTuning.riichiWithYaku : kTuning.riichi)) {
    if (!hasKan && r_.Chance(kTuning.doubleRiichi)) {
      h.doubleRiichi = true;
    } else {
      h.riichi = true;
    }
    h.ippatsu = r_.Chance(kTuning.ippatsu);
  }
  if (h.tsumo) {
    h.rinshan = hasKan && r_.Chance(kTuning.rinshan);
    h.haitei = !h.rinshan && r_.Chance(kTuning.haitei);
    // The replacement tile comes after the player's own kan, which ends the ippatsu turn.
    if (h.rinshan) h.ippatsu = false;
  } else {
    h.houtei = r_.Chance(kTuning.houtei);
    // Robbing a kan: the other three tiles of the kind are in the other player's kan.
    const auto win = static_cast<std::size_t>(winKind_);
    if (!h.houtei && !h.ippatsu && used_[win] == 1 && r_.Chance(kTuning.chankan)) {
      h.chankan = true;
      used_[win] = 4;
    }
  }
  return true;
}

// Dora indicators, one and one per kan, and as many ura-dora indicators under riichi;
// some are aimed at the hand's tiles, as players keep the dora they draw.
bool Deal::Indicators(Hand& h) {
  h.doraIndicators.clear();
  h.uraIndicators.clear();
  // An aimed indicator shows the dora of a tile the hand holds once: a dora kept is
  // mostly a single tile, and pairs and sets of dora come from the wall's own chances.
  std::array<std::uint8_t, 34> held{};
  std::array<std::uint8_t, 18> tiles{};
  int nt = 0;
  auto hold = [&](const Tile& t) {
    ++held[static_cast<std::size_t>(t.kind)];
    tiles[static_cast<std::size_t>(nt++)] = static_cast<std::uint8_t>(t.kind);
  };
  for (const Tile& t : h.concealed) hold(t);
  for (const Meld& m : h.melds) {
    for (const Tile& t : m.tiles) hold(t);
  }
  // A tile of the hand drawn until it is one of a kind (each such kind alike), or the
  // last drawn when the hand has few of them.
  auto single = [&] {
    int k = 0;
    for (int tries = 0; tries < 12; ++tries) {
      k = tiles[r_.Below(static_cast<std::uint32_t>(nt))];
      if (held[static_cast<std::size_t>(k)] == 1) break;
    }
    return k;
  };
  const int kans =
      static_cast<int>(std::count_if(h.melds.begin(), h.melds.end(), [](const Meld& m) { return m.kan(); }));
  auto draw = [&](double aim) -> int {
    if (r_.Chance(aim)) {
      const int k = IndicatorOf(single());
      if (Take(k, 1)) return k;
    }
    // A tile of the wall: every tile not yet seen alike.
    int left = 0;
    for (int n : used_) left += 4 - n;
    if (left == 0) return -1;
    int x = static_cast<int>(r_.Below(static_cast<std::uint32_t>(left)));
    for (int k = 0; k < 34; ++k) {
      x -= 4 - used_[static_cast<std::size_t>(k)];
      if (x < 0) {
        ++used_[static_cast<std::size_t>(k)];
        return k;
      }
    }
    return -1;
  };
  for (int i = 0; i <= kans; ++i) {
    const int k = draw(kTuning.doraAim);
    if (k < 0) return false;
    h.doraIndicators.push_back(Tile{k, false});
  }
  if (h.riichi || h.doubleRiichi) {
    for (int i = 0; i <= kans; ++i) {
      const int k = draw(kTuning.uraAim);
      if (k < 0) return false;
      h.uraIndicators.push_back(Tile{k, false});
    }
  }
  return true;
}

bool Deal::Build(Hand& h) {
  {
    // Everything back to its default; the vectors keep their storage.
    Hand fresh;
    std::swap(fresh.concealed, h.concealed);
    std::swap(fresh.melds, h.melds);
    std::swap(fresh.doraIndicators, h.doraIndicators);
    std::swap(fresh.uraIndicators, h.uraIndicators);
    h = std::move(fresh);
  }
  seat_ = static_cast<Wind>(kSeats.Pick(r_));
  round_ = static_cast<Wind>(kRounds.Pick(r_));

  Theme theme = Theme::Plain;
  bool ok = false;
  if (r_.Chance(Raised(kTuning.limitHands, b_.limitHands))) {
    limitHand = true;
    theme = static_cast<Theme>(static_cast<int>(Theme::Daisangen) + kYakuman.Pick(r_));
    if (theme == Theme::Kokushi || theme == Theme::Chuuren) {
      ok = Special(theme);
    } else {
      const bool open = (theme == Theme::Daisangen || theme == Theme::Tsuuiisou || theme == Theme::Shousuushii ||
                         theme == Theme::Daisuushii || theme == Theme::Ryuuiisou || theme == Theme::Chinroutou ||
                         theme == Theme::Suukantsu) &&
                        r_.Chance(kTuning.limitOpen);
      ok = Standard(theme, open);
    }
  } else if (r_.Chance(Raised(kTuning.sevenPairs, b_.sevenPairs))) {
    ok = SevenPairs();
  } else {
    const bool open = r_.Chance(Raised(kTuning.open, b_.openHands));
    if (open) {
      theme = kOpen[kOpenThemes.Pick(r_, kOpenYakuhai, b_.honourTriplets)];
    } else {
      theme = kClosed[kClosedThemes.Pick(r_, kClosedYakuhai, b_.honourTriplets)];
    }
    ok = Standard(theme, open);
  }
  if (!ok) return false;
  Tiles(h);
  if (!Situation(h, theme)) return false;
  if (!Indicators(h)) return false;
  h.honba = kHonba.Pick(r_);
  return true;
}

// The chance that a hand of `base` base points is kept.
double Keep(int base) {
  if (base <= kTuning.keepAllBelow) return 1;
  return std::pow(static_cast<double>(kTuning.keepAllBelow) / base, kTuning.keepPower);
}

// The least base points the engine can give the hand, from what every reading of it
// shares: its dora, ura-dora and red fives, the yaku of its situation and its honour
// triplets of value (at least one yaku in all), and the least fu of its kind (20 for a
// closed tsumo, 25 for a closed ron, 30 when open). Limit hands score more.
int LeastBase(const Hand& h) {
  std::array<int, 34> held{};
  int bonus = 0;
  auto hold = [&](const Tile& t) {
    ++held[static_cast<std::size_t>(t.kind)];
    bonus += t.red;
  };
  for (const Tile& t : h.concealed) hold(t);
  for (const Meld& m : h.melds) {
    for (const Tile& t : m.tiles) hold(t);
  }
  for (const auto* list : {&h.doraIndicators, &h.uraIndicators}) {
    for (const Tile& t : *list) bonus += held[static_cast<std::size_t>(mahjong::DoraFromIndicator(t.kind))];
  }
  const bool closed = h.closed();
  int yaku = h.doubleRiichi ? 2 : h.riichi ? 1 : 0;
  yaku += h.ippatsu + (closed && h.tsumo) + h.haitei + h.houtei + h.rinshan + h.chankan;
  // Honours form no sequence: three of one are a triplet in every reading.
  for (int k = mahjong::kHaku; k <= mahjong::kChun; ++k) yaku += held[static_cast<std::size_t>(k)] >= 3;
  yaku += held[static_cast<std::size_t>(mahjong::WindKind(h.seat))] >= 3;
  yaku += held[static_cast<std::size_t>(mahjong::WindKind(h.round))] >= 3;
  const int han = bonus + std::max(yaku, 1);
  const int fu = !closed ? 30 : h.tsumo ? 20 : 25;
  return han >= 5 ? 2000 : std::min(2000, fu << (han + 2));
}

void AppendTiles(std::string& out, const std::vector<Tile>& tiles) { out += mahjong::ToString(tiles); }

}  // namespace

Generator::Generator(std::uint64_t seed, mahjong::Rules rules) : random_(seed), rules_(rules) {}

Dealt Generator::Next(const Bias& bias) {
  Dealt d;
  for (;;) {
    Deal deal(random_, bias);
    if (!deal.Build(d.hand)) continue;
    // Independent draws stack yaku and dora more than real hands do: dear hands are kept
    // less often, with Keep(base points), so that the points come out as in real games.
    // The limit hands dealt on purpose have a weight of their own. A hand is first kept
    // with the chance of the least base points it can have, before it is scored, and then
    // with the rest of its chance: the same in all, with fewer hands scored in vain.
    double kept = 1;
    if (!deal.limitHand) {
      kept = Keep(LeastBase(d.hand));
      if (kept < 1 && !random_.Chance(kept)) continue;
    }
    d.score = mahjong::Calculate(d.hand, rules_);
    if (!d.score.winning) continue;
    if (deal.limitHand) break;
    const double keep = Keep(d.score.basePoints);
    if (keep >= kept || random_.Chance(keep / kept)) break;
  }
  d.batchLine = BatchLine(d.hand);
  return d;
}

std::string BatchLine(const Hand& h) {
  std::string out;
  out.reserve(96);
  AppendTiles(out, h.concealed);
  out += " --win ";
  AppendTiles(out, {h.win});
  for (const Meld& m : h.melds) {
    switch (m.type) {
      case MeldType::Chi: out += " --chi "; break;
      case MeldType::Pon: out += " --pon "; break;
      case MeldType::OpenKan:
      case MeldType::AddedKan: out += " --kan "; break;
      case MeldType::ClosedKan: out += " --ankan "; break;
    }
    AppendTiles(out, m.tiles);
  }
  auto flag = [&](bool on, const char* name) {
    if (on) out += name;
  };
  flag(h.tsumo, " --tsumo");
  flag(h.riichi, " --riichi");
  flag(h.doubleRiichi, " --double-riichi");
  flag(h.ippatsu, " --ippatsu");
  flag(h.haitei, " --haitei");
  flag(h.houtei, " --houtei");
  flag(h.rinshan, " --rinshan");
  flag(h.chankan, " --chankan");
  flag(h.tenhou, " --tenhou");
  flag(h.chiihou, " --chiihou");
  constexpr const char* kWinds[] = {"E", "S", "W", "N"};
  out += " --seat ";
  out += kWinds[static_cast<int>(h.seat)];
  out += " --round ";
  out += kWinds[static_cast<int>(h.round)];
  for (const Tile& t : h.doraIndicators) {
    out += " --dora ";
    AppendTiles(out, {t});
  }
  for (const Tile& t : h.uraIndicators) {
    out += " --ura ";
    AppendTiles(out, {t});
  }
  if (h.honba > 0) out += " --honba " + std::to_string(h.honba);
  return out;
}

}  // namespace generator
