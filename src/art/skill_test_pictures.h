#pragma once

#include <string>
#include <vector>

#include "art/picture.h"

// The hands that skill-test pictures show, with the situation of the win and what the
// hand scores, so that a test can score them with the hand calculator. The pictures of
// these questions are drawn from these records.
namespace art {

/// What a hand question asks of its hand.
enum class TestAsk {
  Han,     ///< the han of the hand
  Fu,      ///< the fu of the hand, rounded
  Wait,    ///< the shape of the wait
  Points,  ///< the points the winner receives
};

/// One hand shown by a test picture.
struct TestHand {
  int question = 0;                           ///< the test picture, "test/N"
  TileRow row{};                              ///< concealed tiles (winning tile apart), melds, winning tile
  bool tsumo = false;                         ///< won on a self-drawn tile; otherwise on a discard
  bool riichi = false;                        ///< declared riichi
  char seat = 'S';                            ///< seat wind, 'E', 'S', 'W' or 'N'; 'E' is the dealer
  char round = 'E';                           ///< round wind, 'E' or 'S'
  std::vector<std::string> doraIndicators{};  ///< dora indicators in tile notation
  int han = 0;                                ///< han of the hand, dora included
  int fu = 0;                                 ///< fu, rounded up to ten (seven pairs 25)
  int points = 0;                             ///< what the winner receives from the others, no counters
  std::string wait{};                         ///< the wait shape, e.g. "辺張"; only for Wait questions
  TestAsk asked = TestAsk::Han;               ///< what the question asks
  std::string answer{};                       ///< the text of the right answer, e.g. "４翻", "30符", "2,600"
};

/// The hands of the skill-test pictures, by question number.
std::vector<TestHand> TestHands();

}  // namespace art
