#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/picture_checks.h"
#include "support/driver.h"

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
    for (const std::string& problem : picture_checks::LayoutProblems(picture)) {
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

// The about pages name the app's buttons as the buttons read: every 「…」 they quote,
// the modes of the title and the types of the quiz menu are captions on some screen.
TEST(AboutPictures, NameButtonsByTheirCaptions) {
  testing_support::Driver driver;
  std::set<std::string> captions;
  const nlohmann::json dump = driver.Run("dump");
  for (const auto& object : dump["objects"]) {
    if (object.contains("text")) captions.insert(object["text"].get<std::string>());
  }
  const std::vector<art::Picture> pictures = art::AboutPictures();
  std::vector<std::string> named;
  for (const art::Picture& picture : pictures) {
    for (const std::string& text : picture_checks::Texts(picture)) {
      for (std::size_t open = text.find("「"); open != std::string::npos; open = text.find("「", open + 1)) {
        const std::size_t start = open + std::string("「").size();
        const std::size_t close = text.find("」", start);
        ASSERT_NE(close, std::string::npos) << picture.name << ": " << text;
        named.push_back(text.substr(start, close - start));
      }
    }
  }
  // The first column of the tables of modes (about/0) and quiz types (about/2).
  for (int page : {0, 2}) {
    for (const art::Block& block : pictures[static_cast<std::size_t>(page)].blocks) {
      const auto* table = std::get_if<art::Table>(&block);
      if (table == nullptr) continue;
      for (std::size_t r = 1; r < table->rows.size(); ++r) named.push_back(table->rows[r][0]);
    }
  }
  ASSERT_GE(named.size(), 10u);
  for (const std::string& name : named) EXPECT_EQ(captions.count(name), 1u) << "no caption reads " << name;
}

}  // namespace
