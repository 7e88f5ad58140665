#pragma once

#include <string>
#include <vector>

#include "art/picture.h"
#include "mahjong/hand.h"

// The thirty quiz hands as data: the tiles as they lie on the table and the situation
// of the win. The quiz pictures draw them and the fu pictures explain the engine's
// score of them, so a picture can never show another hand than the one scored.
namespace art {

/// One quiz hand: what the player sees on the table.
struct QuizHand {
  mahjong::Wind round = mahjong::Wind::East;  ///< the round wind
  mahjong::Wind seat = mahjong::Wind::East;   ///< the winner's seat; East is the dealer
  bool tsumo = false;                         ///< won on a self-drawn tile; otherwise ron
  bool riichi = false;                        ///< the winner declared riichi
  std::string concealed;                      ///< concealed tiles, the winning tile not included
  std::vector<Meld> melds;                    ///< called melds and closed kans, in call order
  std::string winning;                        ///< the winning tile
  std::string dora;                           ///< dora indicators in the order turned, e.g. "2s1z"
};

/// The thirty hands; hand k is quiz k.
const std::vector<QuizHand>& QuizHands();

/// The hand as the scoring engine takes it: the winning tile joins the concealed tiles
/// and each meld becomes an engine meld. Throws mahjong::Error for data that is no hand.
mahjong::Hand ToEngineHand(const QuizHand& hand);

/// The situation of a win in the words of the table, two lines: round, seat (the dealer
/// marked), riichi and ron or tsumo; then the dora indicators in tile notation, or
/// "ドラなし". What a learner could otherwise assume is said: a riichi without ippatsu
/// and ura-dora, a closed hand without riichi. For example
/// "東場・南家・立直（一発なし）・ロン\nドラ表示牌：３萬　裏ドラなし".
std::string SituationText(mahjong::Wind round, mahjong::Wind seat, bool riichi, bool closed, bool tsumo,
                          const std::string& doraIndicators);
/// The situation of a quiz hand.
std::string SituationText(const QuizHand& hand);

/// The Japanese name of a tile for running text: "３萬", "７筒", "東", "赤５筒".
std::string TileName(const mahjong::Tile& tile);

}  // namespace art
