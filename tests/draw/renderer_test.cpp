#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "draw/renderer.h"
#include "scene/app.h"
#include "scene/assets.h"
#include "support/frame.h"

namespace {

using test_support::Pixel;

// The scene drawn at its screen size.
test_support::Frame Frame(draw::Renderer& renderer, engine::Scene& scene) {
  return test_support::Frame(scene.screen().width, scene.screen().height,
                             [&](draw::Painter& p) { renderer.Draw(p, scene); });
}

// A small scene: one panel, one full-size object below it.
struct TinyScene {
  TinyScene() : scene(engine::Screen{240, 120, {0.0f, 0.0f, 240.0f, 120.0f}}) {
    panel = &scene.AddPanel("P");
    object = &panel->AddChild("O");
    object->AddComponent<engine::LayoutRect>();
  }
  engine::Scene scene;
  engine::GameObject* panel;
  engine::GameObject* object;
};

// The pressed look of a title button (black to red) differs clearly from its resting
// look (a soft white glow), and the release brings the resting pixels back exactly.
TEST(Renderer, PressedButtonLooksDifferentFromResting) {
  scene::App app;
  app.Boot();
  engine::Scene& scene = app.scene();
  draw::Renderer renderer(app.assets());
  engine::GameObject* button = scene.FindPath("TITLE/LESSON_MODE");
  ASSERT_NE(button, nullptr);
  const engine::Rect r = scene.PlacementOf(*button).rect;
  const int x = static_cast<int>(r.x + r.width * 0.1f);
  const int top = static_cast<int>(scene.screen().height - (r.y + r.height * 0.85f));
  const int bottom = static_cast<int>(scene.screen().height - (r.y + r.height * 0.1f));

  const test_support::Frame resting = Frame(renderer, scene);
  auto* trigger = button->GetComponent<engine::PointerTrigger>();
  ASSERT_TRUE(trigger->PointerDown());
  const test_support::Frame pressed = Frame(renderer, scene);
  trigger->PointerUp(false);
  const test_support::Frame released = Frame(renderer, scene);

  // Resting: the bottom glows lighter than the top, without a red cast.
  const Pixel restTop = resting.At(x, top), restBottom = resting.At(x, bottom);
  EXPECT_GT(restBottom.g, restTop.g + 15);
  EXPECT_LT(restBottom.r, restBottom.g);
  // Pressed: dark at the top, red at the bottom.
  const Pixel downTop = pressed.At(x, top), downBottom = pressed.At(x, bottom);
  EXPECT_LT(downTop.r + downTop.g + downTop.b, 150);
  EXPECT_GT(downBottom.r, 180);
  EXPECT_GT(downBottom.r, downBottom.g + 80);
  EXPECT_TRUE(released.SameAs(resting));
}

TEST(Renderer, TextIsNeverSmallerThanTheMinimum) {
  TinyScene tiny;
  auto& label = tiny.object->AddComponent<engine::TextLabel>();
  label.text = "翻符";
  scene::Assets assets;
  draw::Renderer renderer(assets);
  label.fontSize = 12.0f;
  const test_support::Frame tiny12 = Frame(renderer, tiny.scene);
  label.fontSize = draw::kMinTextSize;
  const test_support::Frame tiny36 = Frame(renderer, tiny.scene);
  label.fontSize = 60.0f;
  const test_support::Frame tiny60 = Frame(renderer, tiny.scene);
  EXPECT_TRUE(tiny12.SameAs(tiny36));
  EXPECT_FALSE(tiny60.SameAs(tiny36));
}

// A label ending in a line break, as a score-table cell without a name does, is drawn
// where the same text without the break is, not raised by an empty last line; a break
// inside the text still counts.
TEST(Renderer, TrailingLineBreakDoesNotRaiseALabel) {
  TinyScene tiny;
  auto& label = tiny.object->AddComponent<engine::TextLabel>();
  scene::Assets assets;
  draw::Renderer renderer(assets);
  label.text = "子：3,600/3,600\r\n(親1,800　子900)";
  const test_support::Frame plain = Frame(renderer, tiny.scene);
  for (const char* ending : {"\r\n", "\n", "\r\n\r\n"}) {
    label.text = std::string("子：3,600/3,600\r\n(親1,800　子900)") + ending;
    EXPECT_TRUE(Frame(renderer, tiny.scene).SameAs(plain)) << "ending " << ending;
  }
  label.text = "子：3,600/3,600\r\n\r\n(親1,800　子900)";
  EXPECT_FALSE(Frame(renderer, tiny.scene).SameAs(plain));
  label.text = "\r\n";
  TinyScene empty;
  EXPECT_TRUE(Frame(renderer, tiny.scene).SameAs(Frame(renderer, empty.scene)));
}

// A safe area too short for a panel scales its units down, but not its text below the
// smallest size at the screen's width.
TEST(Renderer, ScaledDownPanelsKeepTheSmallestTextSize) {
  engine::Scene scene(engine::Screen{1080, 600, {0.0f, 0.0f, 1080.0f, 600.0f}});
  engine::GameObject& area = scene.AddPanel("P").AddChild("SafeArea");
  auto& design = area.AddComponent<engine::LayoutRect>();
  design.designWidth = 1080.0f;
  design.designHeight = 1200.0f;  // units of half a pixel
  engine::GameObject& object = area.AddChild("O");
  object.AddComponent<engine::LayoutRect>();
  auto& label = object.AddComponent<engine::TextLabel>();
  label.text = "翻符";
  scene::Assets assets;
  draw::Renderer renderer(assets);
  ASSERT_FLOAT_EQ(scene.PlacementOf(object).unitScale, 0.5f);
  label.fontSize = 44.0f;  // 22 px as laid out
  const test_support::Frame small = Frame(renderer, scene);
  label.fontSize = 72.0f;  // 36 px
  const test_support::Frame floor = Frame(renderer, scene);
  label.fontSize = 100.0f;  // 50 px
  const test_support::Frame large = Frame(renderer, scene);
  EXPECT_TRUE(small.SameAs(floor));
  EXPECT_FALSE(large.SameAs(floor));
}

TEST(Renderer, PanelOpacityAndTintApply) {
  TinyScene tiny;
  scene::Assets assets;
  draw::Renderer renderer(assets);
  const test_support::Frame empty = Frame(renderer, tiny.scene);
  auto& picture = tiny.object->AddComponent<engine::Picture>();  // no asset: a filled shape
  picture.tint = {1.0f, 1.0f, 1.0f, 1.0f};
  const Pixel bg = empty.At(120, 60);

  EXPECT_EQ(Frame(renderer, tiny.scene).At(120, 60), (Pixel{255, 255, 255}));
  tiny.panel->GetComponent<engine::ScreenPanel>()->opacity = 0.5f;
  const Pixel half = Frame(renderer, tiny.scene).At(120, 60);
  EXPECT_NEAR(half.g, (bg.g + 255) / 2.0, 2.0);
  tiny.panel->GetComponent<engine::ScreenPanel>()->opacity = 0.0f;
  EXPECT_TRUE(Frame(renderer, tiny.scene).SameAs(empty));
  tiny.panel->GetComponent<engine::ScreenPanel>()->opacity = 1.0f;

  // A tint multiplies an asset's colours: red keeps only the red of the warm white card.
  picture.asset = assets.Find("quiz/0");
  ASSERT_NE(picture.asset, nullptr);
  const Pixel card = Frame(renderer, tiny.scene).At(120, 10);
  EXPECT_GT(card.g, 230);
  picture.tint = {1.0f, 0.0f, 0.0f, 1.0f};
  const Pixel red = Frame(renderer, tiny.scene).At(120, 10);
  EXPECT_NEAR(red.r, card.r, 2);
  EXPECT_LT(red.g, 3);
  EXPECT_LT(red.b, 3);
  // The picture was rasterised once and kept.
  EXPECT_EQ(renderer.pictures().size(), 1u);
}

}  // namespace

namespace {

// A button as the scene's kit builds one, under names the renderer has never heard of:
// a plate, a caption, a mark and a trigger.
struct OddButton {
  OddButton() : scene(engine::Screen{240, 120, {0.0f, 0.0f, 240.0f, 120.0f}}) {
    engine::GameObject& panel = scene.AddPanel("P");
    button = &panel.AddChild("Q");
    button->AddComponent<engine::LayoutRect>().offsetMin = {20.0f, 20.0f};
    plate = &button->AddComponent<engine::Picture>();
    plate->tint = engine::Color{0.8f, 0.7f, 0.3f, 1.0f};
    plate->cornerRadius = 10.0f;
    engine::GameObject& text = button->AddChild("Words");
    text.AddComponent<engine::LayoutRect>();
    caption = &text.AddComponent<engine::TextLabel>();
    caption->text = "翻";
    caption->color = engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
    mark = &button->AddChild("Sign");
    mark->AddComponent<engine::LayoutRect>();
    markLabel = &mark->AddComponent<engine::TextLabel>();
    markLabel->text = "○";
    markLabel->fontSize = 100.0f;
    markLabel->color = engine::Color{0.9f, 0.1f, 0.1f, 1.0f};
    mark->SetActive(false);
    trigger = &button->AddComponent<engine::PointerTrigger>();
    trigger->caption = caption;
  }
  engine::Scene scene;
  engine::GameObject* button;
  engine::Picture* plate;
  engine::TextLabel* caption;
  engine::GameObject* mark;
  engine::TextLabel* markLabel;
  engine::PointerTrigger* trigger;
};

// How a button is drawn follows what its components say, whatever its objects are
// called: a held trigger is not dimmed, an empty caption blanks the button unless a mark
// shows, a mark label is drawn as a mark, a bordered plate is outlined.
TEST(Renderer, AButtonsLookFollowsItsComponentsNotItsNames) {
  scene::Assets assets;
  draw::Renderer renderer(assets);
  auto draw = [&](OddButton& b) { return Frame(renderer, b.scene); };
  OddButton reference;
  const test_support::Frame resting = draw(reference);
  OddButton bare;
  bare.button->SetActive(false);
  const test_support::Frame background = draw(bare);
  ASSERT_FALSE(resting.SameAs(background));

  struct Case {
    const char* name;
    std::function<void(OddButton&)> change;
    enum { Same, Blank, Differs } expect;
  };
  const std::vector<Case> cases = {
      {"held by a switch", [](OddButton& b) { b.trigger->enabled = false, b.trigger->held = true; }, Case::Same},
      {"disabled", [](OddButton& b) { b.trigger->enabled = false; }, Case::Differs},
      {"empty caption", [](OddButton& b) { b.caption->text.clear(); }, Case::Blank},
      {"empty caption, mark shown",
       [](OddButton& b) {
         b.caption->text.clear();
         b.markLabel->mark = engine::LabelMark::Correct;
         b.mark->SetActive(true);
       },
       Case::Differs},
      {"bordered plate", [](OddButton& b) { b.plate->bordered = true; }, Case::Differs},
  };
  for (const Case& c : cases) {
    OddButton b;
    c.change(b);
    const test_support::Frame frame = draw(b);
    EXPECT_EQ(frame.SameAs(resting), c.expect == Case::Same) << c.name;
    EXPECT_EQ(frame.SameAs(background), c.expect == Case::Blank) << c.name;
  }

  // A label marked as an answer's mark is drawn as the mark, not as its character; a
  // disabled button showing a mark keeps its full look.
  OddButton asText, asMark;
  asText.mark->SetActive(true);
  asMark.mark->SetActive(true);
  asMark.markLabel->mark = engine::LabelMark::Correct;
  EXPECT_FALSE(draw(asText).SameAs(draw(asMark)));
  OddButton marked;
  marked.mark->SetActive(true);
  marked.markLabel->mark = engine::LabelMark::Correct;
  marked.trigger->enabled = false;
  EXPECT_TRUE(draw(marked).SameAs(draw(asMark)));
}

// Every button the scene builds names its caption to its trigger, so the renderer can
// blank a button with nothing to say.
TEST(Renderer, EverySceneButtonNamesItsCaption) {
  scene::App app;
  int buttons = 0;
  for (engine::PointerTrigger* trigger : app.scene().FindAllComponents<engine::PointerTrigger>()) {
    const engine::GameObject* text = trigger->gameObject()->Find("Text");
    if (text == nullptr) continue;
    ++buttons;
    EXPECT_EQ(trigger->caption, text->GetComponent<engine::TextLabel>()) << trigger->gameObject()->Path();
  }
  EXPECT_GT(buttons, 0);
}

}  // namespace
