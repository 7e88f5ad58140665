/*
 * Holds the skill test's question cards, the catalogue's right answers and a set of recorded hands
 * to one another. RightAnswers runs the real catalogue over stand-alone image assets, and Answers
 * caches the result, so the tests index pictures and answers by the same question number. The
 * recorded hands are then followed through three stages: they must match the tiles drawn on their
 * card, their points must follow from plain payment arithmetic in Received, and the hand
 * calculator must reach the same han, fu and points. Received does not call the calculator, so the
 * recorded points are confirmed in two independent ways.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "art/catalog.h"
#include "art/picture_checks.h"
#include "art/skill_test_pictures.h"
#include "engine/ui.h"
#include "lesson_tests/skill_test_content.h"
#include "mahjong/score.h"
#include "mahjong/tile.h"
#include "text/mahjong_names.h"

namespace {

using picture_checks::LayoutProblems;
using picture_checks::Texts;

// The text of the right answer of each question, in question order, from the catalogue
// of test questions.
std::vector<std::string> RightAnswers() {
  const std::vector<art::Picture> pictures = art::SkillTestPictures();
  std::vector<engine::ImageAsset> assets;
  for (const art::Picture& p : pictures) assets.push_back({p.name, p.width, p.height});
  LessonTest::TestSpritesManager sprites;
  // Pointers are taken in a second loop, once assets has its final size; taking them while it
  // still grew would leave them dangling after a reallocation. The vector must also stay alive and
  // unchanged while the catalogue uses the sprites.
  for (const engine::ImageAsset& asset : assets) sprites.sprites.push_back(&asset);
  LessonTest::TestContentsManager catalogue;
  catalogue.testSpritesManager = &sprites;
  catalogue.Start();
  std::vector<std::string> answers;
  for (int v = 0; v < static_cast<int>(catalogue.size()); ++v) {
    const auto& question = catalogue.GetTestContent(static_cast<Util::GameEnum::TestContent>(v));
    // The right answer's enum value is raised by one to form the number GetAnswerText is asked
    // for, so value 0 asks for text 1.
    answers.push_back(question.GetAnswerText(static_cast<int>(question.GetCorrectAnswer()) + 1));
  }
  return answers;
}

// The catalogue is built on the first call only. The returned reference stays valid for later
// calls, so callers can index it directly in loops.
const std::vector<std::string>& Answers() {
  static const std::vector<std::string> answers = RightAnswers();
  return answers;
}

// Everything a picture shows, tiles included, as one string.
std::string Fingerprint(const art::Picture& picture) {
  // Separators keep neighbouring pieces apart, and the meld kind is added as a number, so two
  // melds with the same tiles but different kinds still give different strings.
  std::string all;
  for (const std::string& text : Texts(picture)) all += text + "|";
  for (const art::Block& block : picture.blocks) {
    if (const auto* row = std::get_if<art::TileRow>(&block)) {
      all += row->concealed + "/" + row->winning;
      for (const art::Meld& meld : row->melds) {
        all += '/';
        all += std::to_string(static_cast<int>(meld.kind));
        all += meld.tiles;
      }
    }
  }
  return all;
}

TEST(SkillTestPictures, AreFortyOneQuestionCardsInOrder) {
  const std::vector<art::Picture> pictures = art::SkillTestPictures();
  // The sizes are asserted, not just expected, because a wrong count would make the indexing below
  // meaningless.
  ASSERT_EQ(pictures.size(), 41u);
  ASSERT_EQ(Answers().size(), 41u);
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    EXPECT_EQ(pictures[k].name, "test/" + std::to_string(k));
    EXPECT_EQ(pictures[k].width, art::kTestWidth);
    EXPECT_EQ(pictures[k].height, art::kTestHeight);
  }
}

TEST(SkillTestPictures, FitTheirCardWithValidTiles) {
  for (const art::Picture& picture : art::SkillTestPictures()) {
    for (const std::string& problem : LayoutProblems(picture, picture_checks::kSkillTestPictureLimits)) {
      ADD_FAILURE() << problem;
    }
  }
}

// A heading first, the question last; the title shown above the picture and the right
// answer shown on its button never appear in it.
TEST(SkillTestPictures, PoseTheirQuestionWithoutGivingItAway) {
  const std::vector<art::Picture> pictures = art::SkillTestPictures();
  ASSERT_EQ(pictures.size(), Answers().size());
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    const art::Picture& picture = pictures[k];
    ASSERT_FALSE(picture.blocks.empty()) << picture.name;
    EXPECT_TRUE(std::holds_alternative<art::Heading>(picture.blocks.front())) << picture.name;
    const auto* question = std::get_if<art::Paragraph>(&picture.blocks.back());
    ASSERT_NE(question, nullptr) << picture.name << " does not end with a question";
    const std::string mark = "？";
    // The length is compared first because the subtraction is unsigned and would wrap around for a
    // text shorter than the mark. Both lengths are in bytes, and the full-width mark takes
    // several.
    EXPECT_TRUE(question->text.size() >= mark.size() &&
                question->text.compare(question->text.size() - mark.size(), mark.size(), mark) == 0)
        << picture.name << ": " << question->text;
    for (const std::string& text : Texts(picture)) {
      EXPECT_EQ(text.find("実力テスト"), std::string::npos) << picture.name << ": " << text;
      // This is a substring search, so an answer embedded in a longer text counts as well. An
      // empty answer would be found in any text and fails here too.
      EXPECT_EQ(text.find(Answers()[k]), std::string::npos)
          << picture.name << " prints its answer " << Answers()[k] << ": " << text;
    }
  }
}

// These questions offer the same four answers with different right ones.
TEST(SkillTestPictures, QuestionsSharingAnswersShowDifferentThings) {
  const std::vector<art::Picture> pictures = art::SkillTestPictures();
  ASSERT_EQ(pictures.size(), 41u);
  // Only the first pair spells out its type; the element type is deduced from it and the bare
  // braces convert to it.
  for (auto [a, b] : {std::pair{9, 11}, {16, 17}, {20, 21}, {22, 23}, {28, 29}}) {
    EXPECT_NE(Fingerprint(pictures[a]), Fingerprint(pictures[b])) << a << " and " << b;
    EXPECT_NE(Answers()[a], Answers()[b]);
  }
}

// Each recorded hand is a full hand, is drawn in its picture as recorded, and names the
// right answer of its question.
TEST(TestHands, AreDrawnAsRecordedAndAnswerTheirQuestion) {
  const std::vector<art::Picture> pictures = art::SkillTestPictures();
  const std::vector<art::TestHand> hands = art::TestHands();
  ASSERT_FALSE(hands.empty());
  std::set<int> seen;
  for (const art::TestHand& hand : hands) {
    // The question number is used as an index just below, so a value out of range ends the test
    // here.
    ASSERT_GE(hand.question, 0);
    ASSERT_LT(hand.question, static_cast<int>(pictures.size()));
    EXPECT_TRUE(seen.insert(hand.question).second) << "test/" << hand.question << " twice";
    const art::Picture& picture = pictures[hand.question];

    int rows = 0;
    for (const art::Block& block : picture.blocks) {
      const auto* row = std::get_if<art::TileRow>(&block);
      if (row == nullptr) continue;
      ++rows;
      EXPECT_EQ(row->concealed, hand.row.concealed) << picture.name;
      EXPECT_EQ(row->winning, hand.row.winning) << picture.name;
      // The loop below indexes both lists by the same m, so their sizes must agree first.
      ASSERT_EQ(row->melds.size(), hand.row.melds.size()) << picture.name;
      for (std::size_t m = 0; m < row->melds.size(); ++m) {
        EXPECT_EQ(row->melds[m].tiles, hand.row.melds[m].tiles) << picture.name;
        EXPECT_EQ(row->melds[m].kind, hand.row.melds[m].kind) << picture.name;
      }
    }
    EXPECT_EQ(rows, 1) << picture.name;

    EXPECT_EQ(picture_checks::TileRowError(hand.row), "") << picture.name;
    std::vector<mahjong::Tile> concealed;
    picture_checks::ParseTiles(hand.row.concealed, concealed);
    // A meld counts as three tiles even when it is a kan of four, which keeps the total at 14. One
    // meld, for example, needs 10 concealed tiles: 10 + 1 + 3 = 14.
    EXPECT_EQ(concealed.size() + 1 + 3 * hand.row.melds.size(), 14u) << picture.name;
    EXPECT_FALSE(hand.row.winning.empty()) << picture.name;
    for (const std::string& dora : hand.doraIndicators) {
      std::vector<mahjong::Tile> tiles;
      EXPECT_EQ(picture_checks::ParseTiles(dora, tiles), "") << picture.name;
      EXPECT_EQ(tiles.size(), 1u) << picture.name;
    }
    EXPECT_NE(std::string("ESWN").find(hand.seat), std::string::npos) << picture.name;
    EXPECT_NE(std::string("ES").find(hand.round), std::string::npos) << picture.name;

    EXPECT_EQ(hand.answer, Answers()[hand.question]) << picture.name;
    // Works in both directions: a wait question must record its wait, and other questions must
    // leave it empty.
    EXPECT_EQ(hand.asked == art::TestAsk::Wait, !hand.wait.empty()) << picture.name;
  }
}

// One digit becomes full-width and larger numbers stay ASCII, so 3 gives "３" but 11 gives "11".
// The number must not be negative, since it indexes the table.
std::string FullWidthNumber(int n) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  if (n >= 10) return std::to_string(n);
  return kDigits[n];
}

std::string WithCommas(int n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t k = 0; k < digits.size(); ++k) {
    // A comma goes in wherever the digits left are a multiple of three, except at the front: 12000
    // gets its comma at k = 2, giving "12,000", while 800 gets none.
    if (k > 0 && (digits.size() - k) % 3 == 0) out += ',';
    out += digits[k];
  }
  return out;
}

// Integer division drops the remainder after 99 is added, so 1920 becomes 2000 and an exact 2000
// stays as it is.
int RoundUp100(int points) { return (points + 99) / 100 * 100; }

// What the winner receives, from han and fu by the payment rules.
int Received(int han, int fu, bool dealer, bool tsumo) {
  // The shift doubles fu han + 2 times: 3 han 30 fu gives 30 << 5 = 960. The tiers below replace
  // this value and are tested from the highest down. Under five han the cap depends on the base
  // itself, so 4 han 40 fu gives 2560 and is cut to 2000.
  int base = fu << (han + 2);
  if (han >= 13)
    base = 8000;
  else if (han >= 11)
    base = 6000;
  else if (han >= 8)
    base = 4000;
  else if (han >= 6)
    base = 3000;
  else if (han >= 5 || base > 2000)
    base = 2000;
  // Each payment is rounded on its own before adding. With a base of 960, a non-dealer ron gives
  // 3840, rounded to 3900, while a tsumo gives 2000 + 2 * 1000 = 4000.
  if (!tsumo) return RoundUp100(base * (dealer ? 6 : 4));
  if (dealer) return 3 * RoundUp100(base * 2);
  return RoundUp100(base * 2) + 2 * RoundUp100(base);
}

TEST(TestHands, RecordedScoresAgree) {
  for (const art::TestHand& hand : art::TestHands()) {
    const std::string name = "test/" + std::to_string(hand.question);
    EXPECT_GE(hand.han, 1) << name;
    // Seven pairs has a fixed 25 fu; other hands are rounded to tens and start at 20.
    EXPECT_TRUE(hand.fu == 25 || (hand.fu >= 20 && hand.fu % 10 == 0)) << name;
    EXPECT_EQ(hand.points, Received(hand.han, hand.fu, hand.seat == 'E', hand.tsumo)) << name;
    switch (hand.asked) {
      case art::TestAsk::Han: EXPECT_EQ(hand.answer, FullWidthNumber(hand.han) + "翻") << name; break;
      case art::TestAsk::Fu: EXPECT_EQ(hand.answer, std::to_string(hand.fu) + "符") << name; break;
      case art::TestAsk::Points: EXPECT_EQ(hand.answer, WithCommas(hand.points)) << name; break;
      case art::TestAsk::Wait: EXPECT_EQ(hand.answer, hand.wait + "待ち") << name; break;
    }
  }
}

// Letters other than S, W and N fall through to East, so a mistyped wind is not noticed here;
// AreDrawnAsRecordedAndAnswerTheirQuestion checks the letters.
mahjong::Wind WindOf(char wind) {
  switch (wind) {
    case 'S': return mahjong::Wind::South;
    case 'W': return mahjong::Wind::West;
    case 'N': return mahjong::Wind::North;
    default: return mahjong::Wind::East;
  }
}

// The hand calculator agrees with every recorded hand: it wins, with the recorded
// han, fu and points, and a wait question's hand has the fu item of its wait.
TEST(TestHands, ScoreAsRecorded) {
  for (const art::TestHand& recorded : art::TestHands()) {
    const std::string name = "test/" + std::to_string(recorded.question);
    mahjong::Hand hand;
    // The winning tile is joined to the concealed tiles and also set as hand.win below, so the
    // engine's concealed list includes it, unlike the recorded row.
    hand.concealed = mahjong::ParseTiles(recorded.row.concealed + recorded.row.winning);
    for (const art::Meld& meld : recorded.row.melds) {
      hand.melds.push_back(mahjong::MakeMeld(picture_checks::MeldTypeOf(meld.kind), meld.tiles));
    }
    hand.win = mahjong::ParseTile(recorded.row.winning);
    hand.tsumo = recorded.tsumo;
    hand.riichi = recorded.riichi;
    hand.seat = WindOf(recorded.seat);
    hand.round = WindOf(recorded.round);
    for (const std::string& dora : recorded.doraIndicators) {
      hand.doraIndicators.push_back(mahjong::ParseTile(dora));
    }

    const mahjong::Score score = mahjong::Calculate(hand);
    ASSERT_TRUE(score.winning) << name << ": " << text::NotWinningReason(score.why);
    EXPECT_EQ(score.han, recorded.han) << name;
    EXPECT_EQ(score.fu, recorded.fu) << name;
    EXPECT_EQ(score.payments.total, recorded.points) << name;
    if (recorded.asked == art::TestAsk::Wait) {
      bool named = false;
      // One matching item is enough, since a hand can earn fu from several sources besides its
      // wait.
      for (const mahjong::FuItem& item : score.fuItems) named |= text::FuReason(item.kind) == recorded.answer;
      EXPECT_TRUE(named) << name << " has no fu item " << recorded.answer;
    }
  }
}

}  // namespace
