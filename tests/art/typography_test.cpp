#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "art/catalog.h"
#include "art/picture_checks.h"

// One way to write each thing across every picture: the marks, the list numbers, the
// order of a count and the names of the course.
namespace {

std::vector<art::Picture> AllPictures() {
  std::vector<art::Picture> all = art::LessonPictures();
  for (auto family : {art::SkillTestPictures(), art::AboutPictures(), art::QuizPictures(), art::FuPictures()}) {
    for (art::Picture& p : family) all.push_back(std::move(p));
  }
  return all;
}

TEST(Typography, EveryPictureWritesEachThingOneWay) {
  struct Rule {
    const char* pattern;  // a regular expression over the UTF-8 bytes
    const char* why;
    const char* caught;  // a text the rule refuses
  };
  const std::vector<Rule> rules = {
      {"\xE3\x80\x9C", "the wave dash is ～ (U+FF5E), never 〜 (U+301C)", "満貫５翻・跳満６〜７翻"},
      {"( |\xE3\x80\x80)→|→( |\xE3\x80\x80)", "an arrow stands between its figures without spaces",
       "3,840　→　3,900点"},
      {"\xEF\xBC[\x90-\x99](\xEF\xBC\x8E|\\.)|[0-9]\\.[^0-9]", "a list is numbered ①, ②, ...",
       "１．満貫以上かを確認する"},
      {"\xE2\x91[\xA0-\xA8] ", "a list number is followed by an ideographic space", "① 副底"},
      {"[0-9]+符([0-9]|\xEF\xBC[\x90-\x99])", "a count names the han first: ２翻40符", "子の30符３翻"},
      {"食い", "喰い, as in 喰いタン and 喰い平和形", "食い下がり"},
      {"他家", "ほかの人: 他家 is never taught", "他家の捨て牌"},
  };
  for (const Rule& rule : rules) {
    EXPECT_TRUE(std::regex_search(rule.caught, std::regex(rule.pattern))) << rule.caught;
    EXPECT_FALSE(std::regex_search("960→1,000点、1.5倍、①　副底、２翻40符", std::regex(rule.pattern))) << rule.why;
  }
  for (const art::Picture& picture : AllPictures()) {
    for (const std::string& text : picture_checks::Texts(picture)) {
      for (const Rule& rule : rules) {
        EXPECT_FALSE(std::regex_search(text, std::regex(rule.pattern))) << picture.name << ": " << text << "\n"
                                                                        << rule.why;
      }
    }
  }
}

TEST(Typography, CalloutsEndAsSentences) {
  for (const art::Picture& picture : AllPictures()) {
    for (const art::Block& block : picture.blocks) {
      if (const auto* c = std::get_if<art::Callout>(&block)) {
        EXPECT_TRUE(c->text.ends_with("。")) << picture.name << ": " << c->text;
      }
    }
  }
}

TEST(Typography, TheCourseCallsTanyaoByOneName) {
  // タンヤオ throughout, with its other name taught once where the yaku first appears.
  int taught = 0;
  for (const art::Picture& picture : art::LessonPictures()) {
    for (const std::string& text : picture_checks::Texts(picture)) {
      for (std::size_t at = text.find("断幺九"); at != std::string::npos; at = text.find("断幺九", at + 1)) {
        EXPECT_EQ(picture.name, "lesson/2") << text;
        EXPECT_NE(text.find("タンヤオ（断幺九）"), std::string::npos) << text;
        ++taught;
      }
    }
  }
  EXPECT_EQ(taught, 1);
}

}  // namespace
