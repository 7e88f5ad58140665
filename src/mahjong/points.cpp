/*
 * Turns han and fu, or a number of yakuman, into base points and then into what each payer owes.
 * LimitFor picks the limit, BasePoints maps it to points, and the payment functions multiply by
 * the payer's share, round up to a hundred and only then add honba.
 */
#include "mahjong/points.h"

namespace mahjong {

std::string_view LimitKey(Limit limit) {
  switch (limit) {
    case Limit::None: return "";
    case Limit::Mangan: return "mangan";
    case Limit::Haneman: return "haneman";
    case Limit::Baiman: return "baiman";
    case Limit::Sanbaiman: return "sanbaiman";
    case Limit::KazoeYakuman: return "kazoe_yakuman";
    case Limit::Yakuman: return "yakuman";
  }
  return "";
}

Limit LimitFor(int han, int fu, const Rules& rules) {
  if (han >= 13) return rules.kazoeYakuman ? Limit::KazoeYakuman : Limit::Sanbaiman;
  if (han >= 11) return Limit::Sanbaiman;
  if (han >= 8) return Limit::Baiman;
  if (han >= 6) return Limit::Haneman;
  if (han == 5) return Limit::Mangan;
  // The shift multiplies fu by 2^(han+2). 4 han 30 fu gives 30 << 6 = 1920, mangan only with
  // kiriage; 4 han 40 fu gives 2560, mangan either way.
  const int base = fu << (han + 2);
  if (base > 2000 || (rules.kiriage && base >= 1920)) return Limit::Mangan;
  return Limit::None;
}

int BasePoints(int han, int fu, const Rules& rules) {
  switch (LimitFor(han, fu, rules)) {
    case Limit::None: return fu << (han + 2);
    case Limit::Mangan: return 2000;
    case Limit::Haneman: return 3000;
    case Limit::Baiman: return 4000;
    case Limit::Sanbaiman: return 6000;
    case Limit::KazoeYakuman:
    case Limit::Yakuman: return 8000;
  }
  return 0;
}

int YakumanBasePoints(int times) { return 8000 * times; }

int RoundUp100(int x) { return (x + 99) / 100 * 100; }

int RonPayment(int base, bool dealer, int honba) { return RoundUp100(base * (dealer ? 6 : 4)) + 300 * honba; }

Payments MakePayments(int base, bool dealer, bool tsumo, int honba) {
  Payments p;
  p.tsumo = tsumo;
  p.dealer = dealer;
  if (!tsumo) {
    p.ron = RonPayment(base, dealer, honba);
    p.total = p.ron;
  } else if (dealer) {
    p.all = RoundUp100(2 * base) + 100 * honba;
    p.total = 3 * p.all;
  } else {
    // Each share is rounded by itself: base 1920 without honba gives 3900 and 2000, in total 7900,
    // where a ron would pay 7700.
    p.fromDealer = RoundUp100(2 * base) + 100 * honba;
    p.fromNonDealer = RoundUp100(base) + 100 * honba;
    p.total = p.fromDealer + 2 * p.fromNonDealer;
  }
  return p;
}

}  // namespace mahjong
