// The weights the generator deals by, tuned until the shares of yaku, dora and points
// match those of real games (docs/generator.md has the table and the command that
// measures it).
#pragma once

#include <array>

namespace generator {

struct Tuning {
  // The winner's seat (East = the dealer) and the round wind.
  std::array<double, 4> seats{0.29, 0.2367, 0.2367, 0.2366};
  std::array<double, 4> rounds{0.52, 0.46, 0.02, 0.0};
  // The shapes: limit hands, seven pairs, then open or closed standard hands.
  double limitHands = 0.0009;
  double sevenPairs = 0.028;
  double open = 0.40;
  // Open themes: yakuhai, tanyao, honitsu, toitoi, sanshoku, ittsu, chanta, junchan, chinitsu.
  std::array<double, 9> openThemes{0.62, 0.22, 0.07, 0.035, 0.012, 0.015, 0.012, 0.002, 0.008};
  // Closed themes: plain, pinfu, tanyao, yakuhai, iipeikou, sanshoku, ittsu, honitsu, chinitsu,
  // chanta, junchan, sanankou.
  std::array<double, 12> closedThemes{0.50, 0.22, 0.10, 0.07, 0.03, 0.03, 0.015, 0.02, 0.004, 0.006, 0.003, 0.004};
  // Limit hands: daisangen, suuankou, tsuuiisou, shousuushii, daisuushii, ryuuiisou,
  // chinroutou, suukantsu, first turn (tenhou, chiihou), kokushi, chuuren.
  std::array<double, 11> yakuman{0.28, 0.30, 0.05, 0.05, 0.01, 0.02, 0.01, 0.005, 0.02, 0.22, 0.02};
  double limitOpen = 0.5;
  // Seven pairs: all simples, one suit.
  double pairsTanyao = 0.15, pairsHonitsu = 0.08;
  // Sets: how often a set is a sequence and a triplet an honour one; the pair's honour share.
  double closedSeqChance = 0.80, openSeqChance = 0.62;
  double closedHonourTriplet = 0.12, openHonourTriplet = 0.2, pairHonour = 0.2;
  double honitsuHonourTriplet = 0.4, honitsuPairHonour = 0.4, chantaHonourTriplet = 0.4;
  // Waits: ryanmen, kanchan, penchan, shanpon, tanki.
  std::array<double, 5> waits{0.55, 0.13, 0.07, 0.14, 0.11};
  // Calls of an open hand: one, two, three, four.
  std::array<double, 4> calls{0.32, 0.38, 0.23, 0.07};
  double openKan = 0.06, closedKan = 0.04, addedKanShare = 0.5;
  // The situation.
  double closedTsumo = 0.42, openTsumo = 0.33;
  double riichi = 0.72, doubleRiichi = 0.005, ippatsu = 0.19;
  double rinshan = 0.15, haitei = 0.012, houtei = 0.0075, chankan = 0.003;
  double doraAim = 0.35, uraAim = 0.15, redFive = 0.55;
  std::array<double, 6> honba{0.62, 0.24, 0.09, 0.03, 0.015, 0.005};
};

inline constexpr Tuning kTuning{};

}  // namespace generator
