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
  double limitHands = 0.00016;
  double sevenPairs = 0.076;
  double open = 0.2;
  // Open themes: yakuhai, tanyao, honitsu, toitoi, sanshoku, ittsu, chanta, junchan, chinitsu.
  std::array<double, 9> openThemes{1.25, 0.42, 0.285, 0.26, 0.07, 0.036, 0.03, 0.002, 0.09};
  // Closed themes: plain, pinfu, tanyao, yakuhai, iipeikou, sanshoku, ittsu, honitsu, chinitsu,
  // chanta, junchan, sanankou.
  std::array<double, 12> closedThemes{0.50, 0.28, 0.34, 0.25, 0.055, 0.13, 0.036, 0.074, 0.05, 0.015, 0.003, 0.002};
  // Limit hands: daisangen, suuankou, tsuuiisou, shousuushii, daisuushii, ryuuiisou,
  // chinroutou, suukantsu, first turn (tenhou, chiihou), kokushi, chuuren.
  std::array<double, 11> yakuman{0.28, 0.30, 0.05, 0.05, 0.01, 0.02, 0.01, 0.005, 0.02, 0.22, 0.02};
  double limitOpen = 0.5;
  // Seven pairs: all simples, one suit.
  double pairsTanyao = 0.15, pairsHonitsu = 0.08;
  // Sets: how often a set is a sequence and a triplet an honour one; the pair's honour share.
  double closedSeqChance = 0.83, openSeqChance = 0.68;
  // How often a sequence already in the hand is dealt again (an iipeikou).
  double repeatSeq = 0.25;
  double closedHonourTriplet = 0.12, openHonourTriplet = 0.2, pairHonour = 0.2;
  double honitsuHonourTriplet = 0.3, honitsuHonourPair = 0.5, chantaHonourTriplet = 0.4;
  // Waits: ryanmen, kanchan, penchan, shanpon, tanki.
  std::array<double, 5> waits{0.55, 0.13, 0.07, 0.14, 0.11};
  // Calls of an open hand: one, two, three, four.
  std::array<double, 4> calls{0.32, 0.38, 0.23, 0.07};
  double openKan = 0.06, closedKan = 0.04, addedKanShare = 0.5;
  // The situation.
  double closedTsumo = 0.5, openTsumo = 0.33;
  double riichi = 0.97, riichiWithYaku = 0.75, doubleRiichi = 0.009, ippatsu = 0.31;
  double rinshan = 0.6, haitei = 0.024, houtei = 0.013, chankan = 0.003;
  double doraAim = 0.65, uraAim = 0.45, redFive = 0.75;
  // Hands of more base points than keepAllBelow are kept with (keepAllBelow / base)^keepPower.
  int keepAllBelow = 700;
  double keepPower = 2.0;
  std::array<double, 6> honba{0.62, 0.24, 0.09, 0.03, 0.015, 0.005};
};

inline constexpr Tuning kTuning{};

}  // namespace generator
