#include <string>

#include "art/catalog.h"
#include "art/quiz_hands.h"

namespace art {

// Each quiz picture shows its hand as it lies on the table, under the situation of the
// win: the concealed tiles, the called melds and the winning tile apart, the tiles as
// large as the card allows.
std::vector<Picture> QuizPictures() {
  std::vector<Picture> out;
  const std::vector<QuizHand>& hands = QuizHands();
  for (std::size_t k = 0; k < hands.size(); ++k) {
    const QuizHand& hand = hands[k];
    out.push_back(Picture{"quiz/" + std::to_string(k), kQuizWidth, kQuizHeight,
                          {Paragraph{SituationText(hand)}, TileRow{hand.concealed, hand.melds, hand.winning, "", true}}});
  }
  return out;
}

}  // namespace art
