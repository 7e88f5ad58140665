#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app_core/cli.h"

namespace {

app_core::ParsedOptions Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "tallymora");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return app_core::ParseOptions(static_cast<int>(argv.size()), argv.data());
}

std::string ErrorOf(const std::vector<std::string>& args) {
  const auto parsed = Parse(args);
  const auto* error = std::get_if<app_core::OptionsError>(&parsed.result);
  return error == nullptr ? "" : error->message;
}

TEST(CommandLine, ValuesReachTheOptions) {
  const auto parsed =
      Parse({"--headless", "--screen", "720x1280", "--safe-area", "0,40.5,720,1200", "--seed", "9223372036854775807",
             "--ad-load-seconds", "2.25", "--window", "360x640", "--script", "-", "--lang", "en"});
  ASSERT_TRUE(std::holds_alternative<app_core::Options>(parsed.result)) << ErrorOf({});
  const auto& o = std::get<app_core::Options>(parsed.result);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.screen.width, 720);
  EXPECT_EQ(o.screen.height, 1280);
  EXPECT_FLOAT_EQ(o.screen.safeArea.y, 40.5f);
  EXPECT_FLOAT_EQ(o.screen.safeArea.height, 1200.0f);
  EXPECT_EQ(o.seed, 9223372036854775807ULL);
  EXPECT_DOUBLE_EQ(o.adLoadSeconds, 2.25);
  EXPECT_EQ(o.windowWidth, 360);
  EXPECT_EQ(o.windowHeight, 640);
  EXPECT_EQ(o.script, "-");
  EXPECT_EQ(o.language, "en");

  const auto defaults = std::get<app_core::Options>(Parse({}).result);
  EXPECT_EQ(defaults.screen.width, 1080);
  EXPECT_FLOAT_EQ(defaults.screen.safeArea.height, 1920.0f);
  EXPECT_FALSE(defaults.seed.has_value());
  EXPECT_EQ(defaults.language, "ja");  // whatever LANG says
}

TEST(CommandLine, RefusedValuesAreNamedWithTheValueAsGiven) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--screen", "0x5"}, "--screen: expected WxH with positive whole numbers, got '0x5'"},
      {{"--screen", "1080"}, "--screen: expected WxH with positive whole numbers, got '1080'"},
      {{"--screen", "16385x10"}, "--screen: expected WxH with positive whole numbers, got '16385x10'"},
      {{"--window", "axb"}, "--window: expected WxH with positive whole numbers, got 'axb'"},
      {{"--safe-area", "1,2,3"}, "--safe-area: expected X,Y,W,H numbers, got '1,2,3'"},
      {{"--safe-area", "nan,0,1,1"}, "--safe-area: expected X,Y,W,H numbers, got 'nan,0,1,1'"},
      {{"--safe-area", "10,0,1080,1920"}, "--safe-area: 10,0,1080,1920 lies outside the 1080x1920 screen"},
      {{"--seed", "-3"}, "--seed: expected a non-negative whole number, got '-3'"},
      {{"--seed", "99999999999999999999"}, "--seed: expected a non-negative whole number, got '99999999999999999999'"},
      {{"--ad-load-seconds", "inf"}, "--ad-load-seconds: expected a non-negative number, got 'inf'"},
      // Numbers are plain decimals, as the driver's: no hexadecimal, octal or binary forms.
      {{"--safe-area", "0x0,0,1,1"}, "--safe-area: expected X,Y,W,H numbers, got '0x0,0,1,1'"},
      {{"--ad-load-seconds", "0x10"}, "--ad-load-seconds: expected a non-negative number, got '0x10'"},
      {{"--screen", "0b11x10"}, "--screen: expected WxH with positive whole numbers, got '0b11x10'"},
      {{"--window", "360x0o17"}, "--window: expected WxH with positive whole numbers, got '360x0o17'"},
      {{"--seed", "0x10"}, "--seed: expected a non-negative whole number, got '0x10'"},
      {{"--now", "2026-13-01T00:00:00"}, "--now: expected a date YYYY-MM-DDTHH:MM:SS, got '2026-13-01T00:00:00'"},
      {{"--data-dir", ""}, "--data-dir: needs a path, not an empty word"},
      {{"--import-progress", ""}, "--import-progress: needs a path, not an empty word"},
      {{"--lang", "fr"}, "--lang: expected one of ja|en, got 'fr'"},
  };
  for (const auto& [args, message] : cases) EXPECT_EQ(ErrorOf(args), message) << args[0] << " " << args[1];
}

TEST(CommandLine, AnOptionWithoutItsValueSaysWhichValueItTakes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--screen", "--screen: needs a value, WxH"},
      {"--safe-area", "--safe-area: needs a value, X,Y,W,H"},
      {"--seed", "--seed: needs a value, N"},
      {"--script", "--script: needs a value, FILE"},
      {"--now", "--now: needs a value, YYYY-MM-DDTHH:MM:SS"},
  };
  for (const auto& [option, message] : cases) EXPECT_EQ(ErrorOf({option}), message) << option;
}

TEST(CommandLine, TheProgressOptionsReachTheOptionsAndExportAndImportExcludeEachOther) {
  const auto o = std::get<app_core::Options>(Parse({"--data-dir", "d", "--import-progress", "p.json"}).result);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.importProgress, "p.json");
  EXPECT_FALSE(o.exportProgress);
  EXPECT_NE(ErrorOf({"--export-progress", "a.json", "--import-progress", "b.json"}).find("excludes"),
            std::string::npos);
}

TEST(CommandLine, HelpNamesThePlaceholders) {
  const auto parsed = Parse({"--help"});
  ASSERT_TRUE(parsed.help);
  const std::string help = std::get<app_core::OptionsError>(parsed.result).message;
  for (const char* shown : {"--script FILE", "--screen WxH", "--safe-area X,Y,W,H", "--seed N",
                            "--now YYYY-MM-DDTHH:MM:SS", "--ad-load-seconds S", "--export-pictures DIR", "--window WxH",
                            "--data-dir DIR", "--export-progress FILE", "--import-progress FILE", "--lang ja|en"}) {
    EXPECT_NE(help.find(shown), std::string::npos) << shown;
  }
}

}  // namespace
