// What the host ships beside the app takes the place of the configured outside addresses
// (the web app shares its own page and opens its own calculator page); what it leaves
// empty keeps the configured address, as the desktop does.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads_links/link_events.h"
#include "engine/platform.h"
#include "engine/ui.h"
#include "scene/app.h"
#include "scene/wiring.h"

namespace {

struct Recorder : engine::ShareSheet, engine::UrlOpener {
  std::vector<std::string> calls;
  void Share(const std::string& text, const std::string& url, const std::optional<std::string>& image) override {
    calls.push_back("share " + text + " " + url + (image ? " with a picture" : ""));
  }
  void Open(const std::string& url) override { calls.push_back("open " + url); }
};

void Click(engine::GameObject& button) {
  auto* trigger = button.GetComponent<engine::PointerTrigger>();
  ASSERT_NE(trigger, nullptr);
  ASSERT_TRUE(trigger->PointerDown());
  ASSERT_TRUE(trigger->PointerUp(true));
}

TEST(ShippedFiles, ShareAndTheOtherAppUseTheShippedAddressesOrKeepTheConfiguredOnes) {
  const std::string share = ShareButtonEvent().shareUrl_Android;
  const std::string other = AppButtonEvent().appUrl_Android;
  const struct {
    const char* what;
    scene::ShippedFiles shipped;
    std::string shared;
    std::string opened;
  } cases[] = {
      {"nothing shipped (the desktop)", {}, share, other},
      {"the web app's own pages",
       {"", "https://a.example/tallymora/index.html", "https://a.example/tallymora/calc.html"},
       "https://a.example/tallymora/index.html",
       "https://a.example/tallymora/calc.html"},
      {"only the calculator page", {"", "", "https://a.example/calc.html"}, share, "https://a.example/calc.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Recorder recorder;
    scene::App app({}, c.shipped);
    engine::Platform platform;
    platform.share = &recorder;
    platform.opener = &recorder;
    app.SetPlatform(platform);
    app.Boot();
    Click(*app.wiring().title.share);
    Click(*app.wiring().title.otherApp);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"share \u3010Tallymora\u3011 " + c.shared, "open " + c.opened}));
  }
}

}  // namespace
