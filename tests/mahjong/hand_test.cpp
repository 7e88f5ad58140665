// Hands that cannot exist or contradict themselves are refused.
#include <gtest/gtest.h>

#include "score_helpers.h"

namespace {

struct BadHand {
  const char* line;
  const char* message;
};

void PrintTo(const BadHand& c, std::ostream* os) { *os << c.line; }

class ImpossibleHands : public testing::TestWithParam<BadHand> {};

TEST_P(ImpossibleHands, Refused) {
  const BadHand& c = GetParam();
  try {
    mahjong_test::ScoreOf(c.line);
    ADD_FAILURE() << "accepted";
  } catch (const mahjong::HandError& e) {
    EXPECT_STREQ(e.what(), c.message);
  }
}

// clang-format off
const BadHand kCases[] = {
    {"11111m456p789s23s4s", "impossible hand: 5 copies of 1m"},
    {"1111m456p789s2s --pon 111m", "impossible hand: 7 copies of 1m"},
    {"123m456p789s234s55p --win 7p", "impossible hand: winning tile 7p is not among the concealed tiles"},
    {"123m456p789s234s55p --win 0p", "impossible hand: winning tile 0p is not among the concealed tiles"},
    {"123m456p789s234s5p", "impossible hand: 13 concealed tiles, expected 14 with 0 meld(s)"},
    {"123m456p789s234s55p --pon 111z", "impossible hand: 14 concealed tiles, expected 11 with 1 meld(s)"},
    {"456p789s234s55p --chi 357m", "bad meld: chi 357m is not three consecutive tiles of one suit"},
    {"456p789s234s55p --chi 123z", "bad meld: chi 123z is not three consecutive tiles of one suit"},
    {"456p789s234s55p --chi 891m", "bad meld: chi 189m is not three consecutive tiles of one suit"},
    {"456p789s234s55p --chi 9m1p2p", "bad meld: chi 9m12p is not three consecutive tiles of one suit"},
    {"456p789s234s55p --pon 667z", "bad meld: pon 667z is not 3 identical tiles"},
    {"456p789s234s55p --pon 1111m", "bad meld: pon 1111m has 4 tiles, a pon has 3"},
    {"456p789s234s55p --kan 111m", "bad meld: kan 111m has 3 tiles, a kan has 4"},
    {"456p789s234s55p --ankan 1112m", "bad meld: closed kan 1112m is not 4 identical tiles"},
    {"456p789s234s55p --chi 123m --riichi", "impossible hand: riichi with an open meld"},
    {"123m456p789s234s55p --ippatsu", "impossible hand: ippatsu without riichi"},
    {"123m456p789s234s55p --ura 1m", "impossible hand: ura-dora without riichi"},
    {"123m456p789s234s55p --haitei", "impossible hand: haitei is a win by tsumo"},
    {"123m456p789s234s55p --houtei --tsumo", "impossible hand: houtei is a win by ron"},
    {"123m456p789s234s55p --rinshan --tsumo", "impossible hand: rinshan without a kan"},
    {"456p789s234s55p --ankan 1111m --rinshan", "impossible hand: rinshan is a win by tsumo"},
    {"456p789s234s55p --ankan 1111m --rinshan --tsumo --haitei", "impossible hand: rinshan and haitei together"},
    {"123m456p789s234s55p --chankan --tsumo", "impossible hand: chankan is a win by ron"},
    {"123m456p789s234s55p --chankan --houtei", "impossible hand: chankan and houtei together"},
    {"123m456p789s234s55p --tenhou --tsumo --seat S", "impossible hand: tenhou is the dealer's win"},
    {"123m456p789s234s55p --tenhou --chankan", "impossible hand: chankan is a win by ron"},
    {"456p789s234s55p --ankan 1111m --tenhou --tsumo", "impossible hand: tenhou with a meld"},
    {"123m456p789s234s55p --tenhou --tsumo --riichi", "impossible hand: tenhou with riichi, haitei or rinshan"},
    {"123m456p789s234s55p --chiihou --tsumo", "impossible hand: chiihou is a non-dealer's win"},
    {"123m456p789s234s55p --chiihou --tsumo --seat S --haitei", "impossible hand: chiihou with riichi, haitei or rinshan"},
    {"123m456p789s234s55p --chiihou --tenhou --tsumo", "impossible hand: tenhou and chiihou together"},
    {"123m456p789s234s55p --dora 1m --dora 1m --dora 1m --dora 1m --dora 1m --dora 1m",
     "impossible hand: more than five dora indicators"},
    // Indicators are tiles of their own, counted with the hand's four copies.
    {"1111m23m456p789s55s --riichi --dora 1m",
     "impossible hand: 5 copies of 1m with the dora and ura-dora indicators"},
    {"1111m23m456p789s55s --riichi --dora 4m --ura 1m",
     "impossible hand: 5 copies of 1m with the dora and ura-dora indicators"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Hand, ImpossibleHands, testing::ValuesIn(kCases));

TEST(Hand, PossibleSituationsAreAccepted) {
  for (const char* line : {
           "123m456p789s234s55p --riichi --ippatsu --tsumo --haitei",
           "123m456p789s234s55p --double-riichi --ippatsu --houtei", "123m456p789s234s55p --riichi --ippatsu --chankan",
           "456p789s234s55p --ankan 1111m --riichi --tsumo --rinshan --ura 1z", "123m456p789s234s55p --tenhou --tsumo",
           "123m406p789s234s55p --riichi --win 5p", "123m406p789s234s55p --riichi --win 0p",
           "123m456p789s234s55p --chiihou --tsumo --seat N",
           "1111m23m456p789s55s --riichi",  // four copies are fine
       }) {
    EXPECT_NO_THROW(mahjong_test::ScoreOf(line)) << line;
  }
}

// The command line makes tenhou and chiihou tsumo wins; a Hand built otherwise is refused.
TEST(Hand, TenhouAndChiihouWonByRonAreRefused) {
  mahjong::Hand hand = mahjong_test::Request("123m456p789s234s55p").hand;
  hand.tenhou = true;
  try {
    mahjong::Validate(hand);
    ADD_FAILURE() << "accepted";
  } catch (const mahjong::HandError& e) {
    EXPECT_STREQ(e.what(), "impossible hand: tenhou is a win by tsumo");
  }
  hand.tenhou = false;
  hand.chiihou = true;
  hand.seat = mahjong::Wind::South;
  EXPECT_THROW(mahjong::Validate(hand), mahjong::HandError);
}

// A meld put together by hand rather than by MakeMeld is checked as it stands.
TEST(Hand, ValidateChecksMeldsBuiltWithoutMakeMeld) {
  mahjong::Hand hand = mahjong_test::Request("456p789s234s55p").hand;
  hand.melds.push_back(mahjong::Meld{mahjong::MeldType::Chi, mahjong::ParseTiles("312m")});
  EXPECT_NO_THROW(mahjong::Validate(hand));
  hand.melds.back().tiles = mahjong::ParseTiles("124m");
  try {
    mahjong::Validate(hand);
    ADD_FAILURE() << "accepted chi 124m";
  } catch (const mahjong::HandError& e) {
    EXPECT_STREQ(e.what(), "bad meld: chi 124m is not three consecutive tiles of one suit");
  }
}

TEST(Hand, MakeMeldSortsItsTiles) {
  const mahjong::Meld chi = mahjong::MakeMeld(mahjong::MeldType::Chi, "604p");
  EXPECT_EQ(mahjong::ToString(chi.tiles), "406p");
  EXPECT_EQ(chi.kind(), 12);
  EXPECT_TRUE(chi.open());
  EXPECT_FALSE(mahjong::MakeMeld(mahjong::MeldType::ClosedKan, "5505m").open());
  EXPECT_TRUE(mahjong::MakeMeld(mahjong::MeldType::AddedKan, "5505m").kan());
}

}  // namespace
