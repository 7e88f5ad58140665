#include "mahjong/fu.h"

namespace mahjong {

namespace {

std::string SetReason(const Block& b) {
  const char* head = nullptr;
  if (b.type == BlockType::Quad) {
    head = b.open ? "明槓" : "暗槓";
  } else {
    head = b.open ? "明刻" : "暗刻";
  }
  return std::string(head) + (IsTerminalOrHonor(b.kind) ? "（么九牌）" : "（中張牌）");
}

int SetFu(const Block& b) {
  int fu = b.type == BlockType::Quad ? 8 : 2;
  if (!b.open) fu *= 2;
  if (IsTerminalOrHonor(b.kind)) fu *= 2;
  return fu;
}

}  // namespace

FuResult CountFu(const Hand& hand, const Rules& rules, const Reading& reading, bool pinfu) {
  FuResult r;
  auto add = [&](int fu, std::string reason) {
    r.items.push_back(FuItem{fu, std::move(reason)});
    r.total += fu;
  };
  if (reading.shape == Shape::ThirteenOrphans) return r;
  if (reading.shape == Shape::SevenPairs) {
    add(25, "七対子");
    r.rounded = 25;
    return r;
  }

  const bool closed = hand.closed();
  add(20, "副底");
  if (closed && !hand.tsumo) add(10, "門前加符");
  if (hand.tsumo && !pinfu) add(2, "ツモ符");
  for (const Block& b : reading.blocks) {
    if (b.triplet_or_quad()) add(SetFu(b), SetReason(b));
  }
  for (const Block& b : reading.blocks) {
    if (b.type != BlockType::Pair) continue;
    const bool seat = b.kind == WindKind(hand.seat);
    const bool round = b.kind == WindKind(hand.round);
    if (seat && round) {
      add(rules.double_wind_pair_fu, "連風牌の雀頭");
    } else if (seat || round || IsDragon(b.kind)) {
      add(2, "役牌の雀頭");
    }
  }
  switch (reading.wait) {
    case Wait::Kanchan: add(2, "嵌張待ち"); break;
    case Wait::Penchan: add(2, "辺張待ち"); break;
    case Wait::Tanki: add(2, "単騎待ち"); break;
    default: break;
  }
  // An open hand with nothing but the base is scored as 30 fu.
  if (!closed && r.total == 20) add(10, "副露の平和形");
  r.rounded = (r.total + 9) / 10 * 10;
  return r;
}

}  // namespace mahjong
