#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "web/query.h"

namespace {

web::PageOptions Good(const std::string& query) {
  auto parsed = web::ParseQuery(query);
  if (auto* error = std::get_if<app_core::OptionsError>(&parsed)) {
    ADD_FAILURE() << query << ": " << error->message;
    return {};
  }
  return std::get<web::PageOptions>(parsed);
}

TEST(PageQuery, ReadsTheDriversOptionsWithoutTheirDashes) {
  const web::PageOptions all = Good(
      "?automation&screen=720x1280&safe-area=0,40,720,1200&seed=7&now=2026-01-01T09%3A00%3A00&ads-fail"
      "&ad-load-seconds=2&lang=en&direct-draw");
  EXPECT_TRUE(all.automation);
  EXPECT_TRUE(all.directDraw);
  EXPECT_TRUE(all.options.headless);
  EXPECT_EQ(all.options.screen.width, 720);
  EXPECT_EQ(all.options.screen.height, 1280);
  EXPECT_FLOAT_EQ(all.options.screen.safeArea.y, 40.0f);
  EXPECT_FLOAT_EQ(all.options.screen.safeArea.height, 1200.0f);
  EXPECT_TRUE(all.safeAreaGiven);
  EXPECT_TRUE(all.screenGiven);
  EXPECT_EQ(all.options.seed, 7u);
  ASSERT_TRUE(all.options.now.has_value());
  EXPECT_TRUE(all.options.adsFail);
  EXPECT_DOUBLE_EQ(all.options.adLoadSeconds, 2.0);
  EXPECT_EQ(all.options.language, "en");
  EXPECT_EQ(Good("?automation").options.language, "ja");  // whatever the browser prefers

  // Nothing given: the real clock, the design's screen, its whole safe area.
  for (const char* empty : {"", "?", "?&&"}) {
    const web::PageOptions none = Good(empty);
    EXPECT_FALSE(none.automation) << empty;
    EXPECT_FALSE(none.directDraw) << empty;
    EXPECT_EQ(none.options.screen.width, 1080) << empty;
    EXPECT_FLOAT_EQ(none.options.screen.safeArea.height, 1920.0f) << empty;
    EXPECT_FALSE(none.safeAreaGiven) << empty;
    EXPECT_FALSE(none.screenGiven) << empty;
    EXPECT_FALSE(none.options.seed.has_value()) << empty;
    EXPECT_DOUBLE_EQ(none.options.adLoadSeconds, 0.5) << empty;
  }
  // Without the leading '?'.
  EXPECT_EQ(Good("seed=12").options.seed, 12u);
  // Decimal numbers in their usual forms; leading zeros are decimal too.
  EXPECT_EQ(Good("?seed=010").options.seed, 10u);
  EXPECT_EQ(Good("?seed=9223372036854775807").options.seed, 9223372036854775807u);
  EXPECT_DOUBLE_EQ(Good("?ad-load-seconds=1.25e1").options.adLoadSeconds, 12.5);
  EXPECT_DOUBLE_EQ(Good("?ad-load-seconds=0").options.adLoadSeconds, 0.0);
  EXPECT_DOUBLE_EQ(Good("?ad-load-seconds=.5").options.adLoadSeconds, 0.5);
  EXPECT_DOUBLE_EQ(Good("?ad-load-seconds=2.").options.adLoadSeconds, 2.0);
  const web::PageOptions area = Good("?safe-area=0.5,40,539.5,900&screen=540x960");
  EXPECT_FLOAT_EQ(area.options.screen.safeArea.x, 0.5f);
  EXPECT_FLOAT_EQ(area.options.screen.safeArea.width, 539.5f);
  EXPECT_EQ(area.options.screen.width, 540);
}

TEST(PageQuery, AnOrdinaryVisitPassesOverNamesThatAreNotTheApps) {
  // A shared link as messengers rewrite it still starts the app.
  const web::PageOptions shared = Good("?fbclid=IwAR0x&seed=3&utm_source=line");
  EXPECT_FALSE(shared.automation);
  EXPECT_EQ(shared.options.seed, 3u);
  EXPECT_EQ(shared.ignored, (std::vector<std::string>{"fbclid", "utm_source"}));
  // A bad value of the app's own options is still refused.
  EXPECT_TRUE(std::holds_alternative<app_core::OptionsError>(web::ParseQuery("?utm_source=x&seed=-1")));
  // With automation nothing is passed over, wherever automation stands.
  EXPECT_TRUE(std::holds_alternative<app_core::OptionsError>(web::ParseQuery("?bogus&automation")));
  EXPECT_TRUE(Good("?automation").ignored.empty());
}

TEST(PageQuery, RefusesBadAddressesWithOneLineNamingTheOption) {
  struct Case {
    const char* query;
    const char* message;
  };
  const Case cases[] = {
      {"?screen=0x5", "screen: expected WxH"},
      {"?screen=1080x1920&safe-area=0,0,2000,10", "safe-area: 0,0,2000,10 lies outside the 1080x1920 screen"},
      {"?seed=-1", "seed: expected a non-negative whole number, got '-1'"},
      {"?seed=+7", "seed: expected a non-negative whole number, got ' 7'"},
      {"?now=2026-02-30T09:00:00", "now: expected a date"},
      {"?ad-load-seconds=soon", "ad-load-seconds: expected a non-negative number"},
      {"?lang=EN", "lang: expected one of ja|en, got 'EN'"},
      {"?lang=", "lang: needs a value"},
      {"?lang=en&lang=ja", "lang: given twice"},
      {"?automation&window=540x960", "unknown option 'window' in the address"},
      {"?headless&automation", "unknown option 'headless'"},
      {"?automation=1", "automation: takes no value, got '1'"},
      {"?ads-fail=", "ads-fail: takes no value"},
      {"?direct-draw=on", "direct-draw: takes no value, got 'on'"},
      {"?screen", "screen: needs a value"},
      {"?seed=", "seed: needs a value"},
      {"?seed=1&seed=2", "seed: given twice"},
      {"?now=x%0Ay", "now: expected a date YYYY-MM-DDTHH:MM:SS, got 'x y'"},
      // A NUL would end the value early for the option checks, which then see a good one.
      {"?automation&seed=7%00junk", "seed: a value cannot hold %00 (a NUL character), got '7 junk'"},
      {"?screen=540x960%00", "screen: a value cannot hold %00"},
      // Numbers are decimal, and whole where whole ones are wanted, as on the command line.
      {"?seed=0x10", "seed: expected a non-negative whole number, got '0x10'"},
      {"?seed=1.5", "seed: expected a non-negative whole number"},
      {"?seed=9223372036854775808", "seed: expected a non-negative whole number"},
      {"?seed=99999999999999999999999", "seed: expected a non-negative whole number"},
      {"?screen=0x10x5", "screen: expected WxH with positive whole numbers, got '0x10x5'"},
      {"?screen=540x16385", "screen: expected WxH"},
      {"?screen=540x-960", "screen: expected WxH"},
      {"?ad-load-seconds=0x10", "ad-load-seconds: expected a non-negative number, got '0x10'"},
      {"?ad-load-seconds=-1", "ad-load-seconds: expected a non-negative number"},
      {"?ad-load-seconds=nan", "ad-load-seconds: expected a non-negative number"},
      {"?ad-load-seconds=1e999", "ad-load-seconds: expected a non-negative number"},
      {"?ad-load-seconds=.", "ad-load-seconds: expected a non-negative number"},
      {"?ad-load-seconds=1e", "ad-load-seconds: expected a non-negative number"},
      {"?ad-load-seconds=1.5.2", "ad-load-seconds: expected a non-negative number"},
      {"?safe-area=0,0,1,1,1", "safe-area: expected X,Y,W,H numbers, got '0,0,1,1,1'"},
      {"?safe-area=0x0,0,1,1", "safe-area: expected X,Y,W,H numbers"},
      {"?safe-area=-1,0,10,10", "safe-area: -1,0,10,10 lies outside the 1080x1920 screen"},
      // The safe area is checked against the screen wherever the screen stands.
      {"?safe-area=0,0,720,1280&screen=540x960", "safe-area: 0,0,720,1280 lies outside the 540x960 screen"},
      {"?now=2026-01-01T09:00:00%00", "now: a value cannot hold %00"},
  };
  for (const Case& c : cases) {
    auto parsed = web::ParseQuery(c.query);
    const auto* error = std::get_if<app_core::OptionsError>(&parsed);
    ASSERT_NE(error, nullptr) << c.query;
    EXPECT_NE(error->message.find(c.message), std::string::npos) << c.query << " gave: " << error->message;
    EXPECT_EQ(error->message.find('\n'), std::string::npos) << c.query;
    EXPECT_NE(error->message.rfind("--", 0), 0u) << c.query << " names the option with dashes";
  }
}

}  // namespace
