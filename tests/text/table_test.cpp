// The text table: every key the code names exists in every language with the source
// language's placeholders, the engine's names are all there, and placeholders fill in
// any order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "mahjong/fu.h"
#include "mahjong/points.h"
#include "mahjong/score.h"
#include "mahjong/tile.h"
#include "mahjong/yaku.h"
#include "text/mahjong_names.h"
#include "text/table.h"

namespace {

namespace fs = std::filesystem;

// The keys a source names as text::Get("key"), text::Text("key"), text::Key("key") or
// text::Format("key", ...): the code
// always names a key whole and qualified, so that this finds it.
std::set<std::string> KeysNamedIn(const std::string& source) {
  static const std::regex use(R"(text::(?:Get|Text|Format|Key)\(\s*"([^"]*)\")");
  std::set<std::string> keys;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), use); it != std::sregex_iterator(); ++it) {
    keys.insert((*it)[1].str());
  }
  return keys;
}

std::set<std::string> PlaceholdersOf(std::string_view text) {
  static const std::regex placeholder(R"(\{([a-z0-9_]+)\})");
  std::set<std::string> names;
  const std::string s(text);
  for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it) {
    names.insert((*it)[1].str());
  }
  return names;
}

// Every key in every language, with the placeholders of the source language.
void ExpectInEveryLanguage(const std::string& key, const std::string& where) {
  const std::string_view source = text::Languages().front();
  for (std::string_view language : text::Languages()) {
    EXPECT_TRUE(text::Has(language, key)) << where << " names " << key << ", which " << language << " lacks";
    if (text::Has(language, key) && text::Has(source, key)) {
      EXPECT_EQ(PlaceholdersOf(text::GetIn(language, key)), PlaceholdersOf(text::GetIn(source, key)))
          << key << " in " << language;
    }
  }
}

TEST(TextTable, ScannerFindsTheKeysACallNames) {
  const std::string code = R"(label = text::Get("quiz.title");
    x = text::Format( "score.points", {{"points", p}});
    caption = text::Text("button.back");
    constexpr Row rows[] = {{text::Key("quiz_menu.fan_fu")}};
    y = Get("not.qualified");)";
  EXPECT_EQ(KeysNamedIn(code),
            (std::set<std::string>{"quiz.title", "score.points", "button.back", "quiz_menu.fan_fu"}));
}

// Every key named in src/, with the file that names it.
std::map<std::string, std::string> KeysNamedInSources() {
  const fs::path src = fs::path(TALLYMORA_TESTS_DIR).parent_path() / "src";
  std::map<std::string, std::string> keys;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream body;
    body << in.rdbuf();
    for (const std::string& key : KeysNamedIn(body.str())) keys.emplace(key, fs::relative(entry.path(), src).string());
  }
  return keys;
}

TEST(TextTable, EveryKeyTheCodeNamesIsInEveryLanguage) {
  for (const auto& [key, file] : KeysNamedInSources()) ExpectInEveryLanguage(key, file);
}

// A text no code names is a text no player sees: a leftover, or a key mistyped in the
// code and so missing there too. The engine's names are found by id (text/mahjong_names).
TEST(TextTable, EveryTextIsNamedByTheCode) {
  const std::map<std::string, std::string> named = KeysNamedInSources();
  for (std::string_view key : text::Keys(text::Languages().front())) {
    const bool engineName = key.starts_with("yaku.") || key.starts_with("fu.") || key.starts_with("limit.") ||
                            key.starts_with("not_winning.") || key.starts_with("tile.");
    EXPECT_TRUE(engineName || named.count(std::string(key)) == 1) << key << " is in the table but no code names it";
  }
}

TEST(TextTable, TheEngineNamesEveryIdInEveryLanguage) {
  using mahjong::Wind;
  for (const mahjong::YakuDef& def : mahjong::YakuTable()) {
    ExpectInEveryLanguage(text::YakuNameKey(def.id), "yaku");
    if (!mahjong::YakuVariantKey(def.id).empty()) ExpectInEveryLanguage(text::YakuNameKey(def.id, true), "variant");
  }
  for (mahjong::YakuId id : {mahjong::YakuId::YakuhaiSeatWind, mahjong::YakuId::YakuhaiRoundWind}) {
    for (Wind w : {Wind::East, Wind::South, Wind::West, Wind::North}) {
      ExpectInEveryLanguage(text::YakuNameKey(id, false, w), "wind yaku");
    }
  }
  for (mahjong::YakuId id : {mahjong::YakuId::Dora, mahjong::YakuId::Uradora, mahjong::YakuId::Akadora}) {
    ExpectInEveryLanguage(text::YakuNameKey(id), "dora");
  }
  for (int k = 0; k < mahjong::kFuKindCount; ++k) {
    ExpectInEveryLanguage(text::FuReasonKey(static_cast<mahjong::FuKind>(k)), "fu");
  }
  for (mahjong::Limit l : {mahjong::Limit::Mangan, mahjong::Limit::Haneman, mahjong::Limit::Baiman,
                           mahjong::Limit::Sanbaiman, mahjong::Limit::KazoeYakuman, mahjong::Limit::Yakuman}) {
    ExpectInEveryLanguage(text::LimitNameKey(l), "limit");
  }
  for (mahjong::NotWinning w : {mahjong::NotWinning::Incomplete, mahjong::NotWinning::NoYaku}) {
    ExpectInEveryLanguage(text::NotWinningReasonKey(w), "not winning");
  }
  for (int kind = 0; kind < mahjong::kKinds; ++kind) ExpectInEveryLanguage(text::KindNameKey(kind), "tile");
}

TEST(TextTable, EngineNamesReadAsTheCalculatorWritesThem) {
  using mahjong::YakuId;
  EXPECT_EQ(text::YakuName(YakuId::Riichi), "立直");
  EXPECT_EQ(text::YakuName(YakuId::Kokushi, true), "国士無双十三面待ち");
  EXPECT_EQ(text::YakuName(YakuId::Tanyao, true), "断幺九");  // no special form: the plain name
  EXPECT_EQ(text::YakuName(YakuId::YakuhaiRoundWind, false, mahjong::Wind::North), "場風牌　北");
  EXPECT_EQ(text::LimitName(mahjong::Limit::None), "");
  EXPECT_EQ(text::NotWinningReason(mahjong::NotWinning::None), "");
}

TEST(TextTable, FillPutsEachValueWhereThePatternNamesIt) {
  struct Case {
    const char* pattern;
    const char* want;
  };
  const Case cases[] = {
      {"{han}翻{fu}符", "３翻40符"},
      {"{fu} fu, {han} han", "40 fu, ３ han"},  // another order of the same values
      {"{han}と{han}", "３と３"},
      {"{dealer} pays", "{dealer} pays"},  // no value: left as written, so the gap shows
      {"no placeholder", "no placeholder"},
      {"", ""},
      {"{unclosed", "{unclosed"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::Fill(c.pattern, {{"han", "３"}, {"fu", "40"}}), c.want) << c.pattern;
  }
}

TEST(TextTable, AnUnknownKeyShowsItselfAndAnUnknownLanguageChangesNothing) {
  EXPECT_EQ(text::Get("no.such.key"), "no.such.key");
  EXPECT_EQ(text::Format("no.such.key", {{"a", "b"}}), "no.such.key");
  EXPECT_FALSE(text::UseLanguage("xx"));
  EXPECT_EQ(text::CurrentLanguage(), "ja");
  EXPECT_EQ(text::Languages().front(), "ja");
  EXPECT_TRUE(text::UseLanguage("ja"));
}

}  // namespace
