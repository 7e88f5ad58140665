#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/picture_checks.h"

namespace {

TEST(AboutPictures, AreTheFiveAboutPicturesInOrder) {
  const std::vector<art::Picture> pictures = art::AboutPictures();
  ASSERT_EQ(pictures.size(), 5u);
  for (size_t k = 0; k < pictures.size(); ++k) {
    EXPECT_EQ(pictures[k].name, "about/" + std::to_string(k));
    EXPECT_EQ(pictures[k].width, art::kAboutWidth);
    EXPECT_EQ(pictures[k].height, art::kAboutHeight);
    ASSERT_FALSE(pictures[k].blocks.empty()) << pictures[k].name;
    EXPECT_TRUE(std::holds_alternative<art::Heading>(pictures[k].blocks.front())) << pictures[k].name;
  }
}

TEST(AboutPictures, FitTheirLayoutBudgetAndShowValidHands) {
  for (const art::Picture& picture : art::AboutPictures()) {
    for (const std::string& problem : picture_checks::LayoutProblems(picture, picture_checks::kLessonBudget)) {
      ADD_FAILURE() << problem;
    }
  }
}

// The score table page quotes the non-dealer's 1 han 30 fu cell: base 240 points,
// ron 960 → 1,000, tsumo 480 → 500 from the dealer and 240 → 300 from each other player.
TEST(AboutPictures, ScoreTableExampleIsOneHanThirtyFu) {
  const std::vector<art::Picture> pictures = art::AboutPictures();
  const art::Picture& picture = pictures[3];
  const art::Table* table = nullptr;
  for (const art::Block& block : picture.blocks) {
    if (const auto* t = std::get_if<art::Table>(&block)) table = t;
  }
  ASSERT_NE(table, nullptr);
  ASSERT_GE(table->rows.size(), 4u);
  EXPECT_EQ(table->rows[1][0], "子：1,000/1,100");
  EXPECT_EQ(table->rows[2][0], "(親500　子300)");
  EXPECT_EQ(table->rows[3][0], "【セン】");
}

}  // namespace
