#include <gtest/gtest.h>

#include <string>

#include "support/driver.h"

namespace {

using testing_support::Driver;

TEST(OutsideLinks, ShareOffersTheNameAndTheStoreAddressWithoutPicture) {
  Driver d;
  const auto config = d.Run("config");
  const auto before = d.Run("dump TITLE");
  EXPECT_TRUE(d.Click("TITLE/SHARE"));
  const auto calls = d.Run("platform")["calls"];
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0]["share"]["text"], "\u3010Tallymora\u3011");
  EXPECT_EQ(calls[0]["share"]["url"], config["shareUrl_Android"]);
  EXPECT_TRUE(calls[0]["share"]["image"].is_null());
  d.Wait(1.0);
  EXPECT_EQ(d.Active(), "TITLE");
  EXPECT_EQ(d.Run("dump TITLE"), before);  // the title stays as it was
}

TEST(OutsideLinks, TheStoreAndPrivacyButtonsOpenTheirAddresses) {
  Driver d;
  const auto config = d.Run("config");
  EXPECT_TRUE(d.Click("TITLE/OTHER_APP"));
  EXPECT_TRUE(d.Click("TITLE/PRIVACY_POLICY"));
  const auto calls = d.Run("platform")["calls"];
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0]["open"], config["appUrl_Android"]);
  EXPECT_EQ(calls[1]["open"], config["privacyPolicyUrl"]);
  EXPECT_EQ(d.Active(), "TITLE");
}

TEST(OutsideLinks, DefaultAddressesHaveTheirForms) {
  Driver d;
  const auto config = d.Run("config");
  const std::string android = "https://play.google.com/store/apps/details?id=";
  const std::string ios = "https://apps.apple.com/";
  const struct {
    const char* name;
    const std::string& prefix;
    std::size_t length;
  } cases[] = {{"shareUrl_Android", android, 65},
               {"shareUrl_IOS", ios, 121},
               {"appUrl_Android", android, 85},
               {"appUrl_IOS", ios, 121}};
  for (const auto& c : cases) {
    const std::string url = config[c.name];
    EXPECT_EQ(url.size(), c.length) << c.name;
    EXPECT_EQ(url.rfind(c.prefix, 0), 0u) << c.name;
  }
  EXPECT_EQ(config["privacyPolicyUrl"], config["appUrl_Android"]);
  EXPECT_NE(config["shareUrl_Android"], config["appUrl_Android"]);
}

}  // namespace
