/*
 * Checks the title's links that lead out of the app: share, other app and privacy policy. A click
 * is followed through the driver's platform, which records each call in order instead of opening
 * anything, and the recorded address is compared with the one in the configuration. The last test
 * also opens the policy page itself and checks its content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "ads_links/link_events.h"

#include "support/driver.h"

namespace {

using testing_support::Driver;

// The dump taken before the click is compared with one a second later, so a fade or change that
// only starts with the click is noticed too. The missing picture has to be recorded as null.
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

// Length and beginning pin down each address without repeating it in full. rfind with position 0
// can match only at the start, so it works as a test for the prefix.
TEST(OutsideLinks, DefaultAddressesHaveTheirForms) {
  Driver d;
  const auto config = d.Run("config");
  const std::string android = "https://play.google.com/store/apps/details?id=";
  const std::string ios = "https://apps.apple.com/";
  // The prefix is a reference to one of the two strings above, which must stay alive as long as
  // the table.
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
  // The two Android addresses share their prefix, so this catches one being pasted over the other.
  EXPECT_NE(config["shareUrl_Android"], config["appUrl_Android"]);
  // The privacy button's own default is the other app's store page; the scene as shipped
  // points it at the app's own privacy policy instead.
  EXPECT_EQ(PrivacyPolicyEvent().privacyPolicyUrl, std::string(AppButtonEvent::kDefaultUrlAndroid));
  EXPECT_NE(config["privacyPolicyUrl"], config["appUrl_Android"]);
}

TEST(OutsideLinks, ThePrivacyButtonLeadsToTheShippedPolicyPage) {
  Driver d;
  const std::string url = d.Run("config")["privacyPolicyUrl"];
  ASSERT_EQ(url.rfind("file:///", 0), 0u) << url;
  ASSERT_TRUE(url.ends_with("/privacy.html")) << url;
  // The page is there, and it is the policy: Japanese first, with the English after.
  std::ifstream page(url.substr(std::string("file://").size()));
  ASSERT_TRUE(page) << url;
  // Reads the raw characters; a formatted read would drop the white space and break the searches
  // for phrases.
  const std::string html(std::istreambuf_iterator<char>(page), {});
  EXPECT_NE(html.find("プライバシーポリシー"), std::string::npos);
  EXPECT_NE(html.find("Tallymora privacy policy"), std::string::npos);
  EXPECT_LT(html.find("<main>"), html.find("集める情報"));
  EXPECT_LT(html.find("集める情報"), html.find("What the app collects"));
  // A page about collecting nothing loads nothing from anywhere.
  for (const char* remote : {"http://", "https://", "//fonts", "<script", "<link", "<img", "@import"}) {
    EXPECT_EQ(html.find(remote), std::string::npos) << remote;
  }
  EXPECT_TRUE(d.Click("TITLE/PRIVACY_POLICY"));
  EXPECT_EQ(d.Run("platform")["calls"][0]["open"], url);
}

}  // namespace
