/*
 * Drives the about pages from both ends: through the whole app, with clicks, waits and the texts a
 * player would see, and through the bare page catalogue and current-page holder without any
 * screen. The click tests all start from the fixture, which opens the panel from the title, and
 * they check a page by its number alone, so title, picture, state and buttons must agree. The
 * catalogue tests build a small scene with a picture list of chosen length and look at how entries
 * are chained and when a bad index throws. In both groups the scene has to be started before its
 * pages can be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "about/about_app.h"
#include "engine/scene.h"
#include "scene/wiring.h"
#include "support/driver.h"

using testing_support::Driver;
using Util::GameEnum;
using Page = GameEnum::AboutAppContent;

namespace {

// Shared by two checks that must agree: the label of a middle page, and the label that has to come
// back after page 5 blanked it.
constexpr const char* kFollowing = "進む　＞＞";

// A driver that has opened the about pages from the title.
class AboutPages : public ::testing::Test {
 protected:
  // A fatal assertion in Open returns from Open only, so a test that calls it again runs on to its
  // next line even when the opening failed.
  void SetUp() override { Open(); }
  void Open() {
    // The wait gives the fade time to end: a click is refused while a panel fades, and the about
    // panel becomes the active one only afterwards.
    ASSERT_TRUE(d.Click("TITLE/ABOUT_APP_MODE"));
    d.Wait(0.6);
    ASSERT_EQ(d.Active(), "ABOUT_APP");
  }
  // Takes the page number counted from 1, while the pictures are counted from 0: page 3 shows
  // "about/2". On page 5 the following button is both blanked and switched off, and each page
  // before it must have the two restored, which is why the check runs after every step in both
  // directions.
  void ExpectPage(int k) {
    EXPECT_EQ(d.Text("ABOUT_APP/titleText"), "このアプリについて(" + std::to_string(k) + "/5)");
    EXPECT_EQ(d.Object("ABOUT_APP/aboutAppImage")["picture"], "about/" + std::to_string(k - 1));
    EXPECT_EQ(d.State()["aboutPage"], "ABOUT_APP" + std::to_string(k));
    const bool last = k == 5;
    EXPECT_EQ(d.Text("ABOUT_APP/FOLLOWING/Text"), last ? "" : kFollowing) << "page " << k;
    EXPECT_EQ(d.Enabled("ABOUT_APP/FOLLOWING"), !last) << "page " << k;
    // Previous and back never change.
    EXPECT_EQ(d.Text("ABOUT_APP/PREVIOUS/Text"), "＜＜　前へ");
    EXPECT_EQ(d.Text("ABOUT_APP/BACK_TITLE/Text"), "タイトルへ");
    EXPECT_TRUE(d.Enabled("ABOUT_APP/PREVIOUS"));
    EXPECT_TRUE(d.Enabled("ABOUT_APP/BACK_TITLE"));
  }
  // Works for either button that leads to the title, PREVIOUS on page 1 or BACK_TITLE on any page.
  // It checks where the app ends up but not the stored page, which the callers compare themselves.
  void BackToTitle(const std::string& button) {
    ASSERT_TRUE(d.Click("ABOUT_APP/" + button));
    EXPECT_FALSE(d.Click("ABOUT_APP/FOLLOWING"));  // blocked while the panel fades out
    d.Wait(0.6);
    ASSERT_EQ(d.Active(), "TITLE");
    EXPECT_FALSE(d.Visible("ABOUT_APP"));
  }

  Driver d;
};

}  // namespace

// Walks 1 to 5 and back to 1, checking every stop. The refused click at the end must leave page 5
// as it was, and the last step back must stop on page 1 without leaving the panel, since only one
// more PREVIOUS would do that.
TEST_F(AboutPages, PagesForwardToTheLastAndBackAgain) {
  ExpectPage(1);
  for (int k = 2; k <= 5; ++k) {
    ASSERT_TRUE(d.Click("ABOUT_APP/FOLLOWING"));
    ExpectPage(k);
  }
  EXPECT_FALSE(d.Click("ABOUT_APP/FOLLOWING"));
  ExpectPage(5);
  for (int k = 4; k >= 1; --k) {
    ASSERT_TRUE(d.Click("ABOUT_APP/PREVIOUS"));
    ExpectPage(k);
  }
  EXPECT_EQ(d.Active(), "ABOUT_APP");
}

// Page 1 has no previous entry, so the button leaves the panel and the stored page stays at 1
// instead of moving below it.
TEST_F(AboutPages, PreviousOnTheFirstPageReturnsToTheTitle) {
  BackToTitle("PREVIOUS");
  EXPECT_EQ(d.State()["aboutPage"], "ABOUT_APP1");
}

// Two clicks from page 1 lead to page 3. Leaving does not touch the stored page; it is the next
// opening that sets it back to 1, so code that reads the page while the title is shown still sees
// 3.
TEST_F(AboutPages, BackKeepsThePageButTheNextOpeningStartsOnPageOne) {
  d.Click("ABOUT_APP/FOLLOWING");
  d.Click("ABOUT_APP/FOLLOWING");
  BackToTitle("BACK_TITLE");
  EXPECT_EQ(d.State()["aboutPage"], "ABOUT_APP3");
  Open();
  ExpectPage(1);
}

// Page 5 leaves the following button blank and disabled, so a reopening that reset only the page
// number would show page 1 with a dead button.
TEST_F(AboutPages, LeavingFromTheLastPageReopensWithAnActiveFollowingButton) {
  for (int i = 0; i < 4; ++i) d.Click("ABOUT_APP/FOLLOWING");
  ExpectPage(5);
  BackToTitle("BACK_TITLE");
  // The about panel is written while it is still hidden, as the title fades out.
  ASSERT_TRUE(d.Click("TITLE/ABOUT_APP_MODE"));
  EXPECT_FALSE(d.Visible("ABOUT_APP"));
  EXPECT_EQ(d.Text("ABOUT_APP/titleText"), "このアプリについて(1/5)");
  EXPECT_EQ(d.Text("ABOUT_APP/FOLLOWING/Text"), kFollowing);
  d.Wait(0.6);
  ExpectPage(1);
  ASSERT_TRUE(d.Click("ABOUT_APP/FOLLOWING"));
  ExpectPage(2);
}

// Calls the facade directly to get past the disabled button. The lookup for the entry after page 5
// throws before the current page is changed, so the panel stays consistent. A button value outside
// the handled ones, here 3, is ignored without a throw.
TEST_F(AboutPages, AFollowingClickPastTheLastPageFailsAndKeepsThePage) {
  const scene::AboutParts& parts = d.app().wiring().about;
  for (int i = 0; i < 4; ++i) d.Click("ABOUT_APP/FOLLOWING");
  // The trigger is off on page 5; a direct call reaches the missing entry.
  EXPECT_THROW(parts.aboutAppFacade->OnPointerClick(GameEnum::AboutAppSneneButton::FOLLOWING), std::out_of_range);
  ExpectPage(5);
  parts.aboutAppFacade->OnPointerClick(static_cast<GameEnum::AboutAppSneneButton>(3));
  ExpectPage(5);
  d.Wait(0.6);
  EXPECT_EQ(d.Active(), "ABOUT_APP");
}

// The catalogue built from a picture list of its own.
class AboutCatalogue : public ::testing::Test {
 protected:
  // Must run once before scene.Start(), which reads the pictures. The scene gets raw pointers, so
  // the images are held by unique_ptr: growing the vector moves the owners but not the images.
  void Build(int pictures) {
    for (int k = 0; k < pictures; ++k) {
      assets.push_back(std::make_unique<engine::ImageAsset>(engine::ImageAsset{"page" + std::to_string(k), 10, 10}));
    }
    engine::GameObject& holder = scene.AddRoot("AboutApp");
    sprites = &holder.AddComponent<AboutApp::AboutAppSpritesManager>();
    for (const auto& a : assets) sprites->sprites.push_back(a.get());
    contents = &holder.AddComponent<AboutApp::AboutAppContentsManager>();
    contents->aboutAppSpritesManager = sprites;
  }

  // Declared before the scene so that it is destroyed after it, and the sprite pointers inside the
  // scene never outlive their images.
  std::vector<std::unique_ptr<engine::ImageAsset>> assets;
  engine::Scene scene;
  AboutApp::AboutAppSpritesManager* sprites = nullptr;
  AboutApp::AboutAppContentsManager* contents = nullptr;
};

// Each row names its neighbours, with NOTHING closing the chain at both ends. Pictures are matched
// by address, so an equal copy would not pass. Six pictures have the indices 0 to 5, which makes 6
// and -1 the nearest values outside the range.
TEST_F(AboutCatalogue, ChainsFivePagesOverTheirPictures) {
  Build(6);  // a longer list: only the first five pictures are used
  scene.Start();
  const struct {
    Page key;
    const char* title;
    int picture;
    Page previous;
    Page following;
  } pages[] = {
      {Page::ABOUT_APP1, "このアプリについて(1/5)", 0, Page::NOTHING, Page::ABOUT_APP2},
      {Page::ABOUT_APP2, "このアプリについて(2/5)", 1, Page::ABOUT_APP1, Page::ABOUT_APP3},
      {Page::ABOUT_APP3, "このアプリについて(3/5)", 2, Page::ABOUT_APP2, Page::ABOUT_APP4},
      {Page::ABOUT_APP4, "このアプリについて(4/5)", 3, Page::ABOUT_APP3, Page::ABOUT_APP5},
      {Page::ABOUT_APP5, "このアプリについて(5/5)", 4, Page::ABOUT_APP4, Page::NOTHING},
  };
  for (const auto& p : pages) {
    const AboutApp::AboutAppContent& entry = contents->GetAboutAppContent(p.key);
    EXPECT_EQ(entry.GetTitle(), p.title);
    EXPECT_EQ(entry.GetSprite(), assets[static_cast<std::size_t>(p.picture)].get());
    EXPECT_EQ(entry.GetPreviousAboutApp(), p.previous);
    EXPECT_EQ(entry.GetFollowingAboutApp(), p.following);
  }
  EXPECT_THROW(contents->GetAboutAppContent(Page::NOTHING), std::out_of_range);
  EXPECT_THROW(contents->GetAboutAppContent(static_cast<Page>(-1)), std::out_of_range);
  EXPECT_THROW(sprites->GetSprite(6), std::out_of_range);
  EXPECT_THROW(sprites->GetSprite(-1), std::out_of_range);
}

// Four pictures have the indices 0 to 3, but the fifth page asks for index 4. The error comes at
// the start of the scene, not when a player reaches that page.
TEST_F(AboutCatalogue, TooFewPicturesIsReportedWhenTheSceneStarts) {
  Build(4);
  EXPECT_THROW(scene.Start(), std::out_of_range);
}

// A fresh holder already stands on page 1, so it can be asked before anything is set. Page 3
// answers no to both questions, which shows that they are not each other's opposite.
TEST(CurrentAboutApp, FirstAndLastPages) {
  Util::CurrentAboutAppManager current;
  EXPECT_EQ(current.GetCurrentAboutAppEnum(), Page::ABOUT_APP1);
  EXPECT_TRUE(current.IsFirstContent());
  EXPECT_FALSE(current.IsLastContent());
  current.SetCurrentAboutAppEnum(Page::ABOUT_APP5);
  EXPECT_FALSE(current.IsFirstContent());
  EXPECT_TRUE(current.IsLastContent());
  current.SetCurrentAboutAppEnum(Page::ABOUT_APP3);
  EXPECT_FALSE(current.IsFirstContent() || current.IsLastContent());
  current.SetAboutAppFirst();
  EXPECT_EQ(current.GetCurrentAboutAppEnum(), Page::ABOUT_APP1);
}
