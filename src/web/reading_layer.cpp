#include "web/reading_layer.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "draw/ad_overlay.h"
#include "engine/ui.h"
#include "scene/reading.h"
#include "text/table.h"

extern "C" {
// src/web/reading_layer.js
void tm_reading_update(const char* json);
void tm_reading_announce(const char* text);
}

namespace web {

namespace {

nlohmann::json Item(const char* role, const std::string& name, const std::string& path, bool enabled, double x,
                    double y, double w, double h, const app_core::Letterbox& box) {
  return {{"role", role},
          {"name", name},
          {"path", path},
          {"enabled", enabled},
          {"x", box.x + x * box.scale},
          {"y", box.y + y * box.scale},
          {"w", w * box.scale},
          {"h", h * box.scale}};
}

// The score table's steppers are drawn as "＋" and "－"; they are read as what they do.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSpokenButtons = {{
    {"SCORE_VIEW/SafeArea/FAN_UP", text::Key("reading.fan_up")},
    {"SCORE_VIEW/SafeArea/FAN_DOWN", text::Key("reading.fan_down")},
    {"SCORE_VIEW/SafeArea/FU_UP", text::Key("reading.fu_up")},
    {"SCORE_VIEW/SafeArea/FU_DOWN", text::Key("reading.fu_down")},
}};

std::string SpokenName(const scene::ReadingItem& item) {
  if (item.role == scene::ReadingItem::Role::Button) {
    for (const auto& [path, key] : kSpokenButtons) {
      if (item.path == path) return text::Text(key);
    }
  }
  return item.name;
}

// The hint that the test screen shows after a wrong answer, or empty.
std::string ShownHint(const engine::Scene& scene) {
  const engine::GameObject* panel = scene.FindPanel("LESSON_TEST");
  if (panel == nullptr || !panel->activeSelf()) return {};
  const engine::GameObject* hint = panel->FindDeep("hintText");
  if (hint == nullptr || !hint->IsVisible()) return {};
  const auto* label = hint->GetComponent<engine::TextLabel>();
  return label != nullptr && label->drawn ? label->text : std::string{};
}

}  // namespace

std::string ReadingList(const engine::Scene& scene, const scene::Assets& assets, const app_core::Letterbox& box,
                        bool interstitial) {
  nlohmann::json items = nlohmann::json::array();
  if (interstitial) {
    const draw::InterstitialLayout ad = draw::LayOutInterstitial(scene.screen());
    items.push_back(Item("text", text::Text("reading.ad"), "interstitial", true, ad.card.x, ad.card.y, ad.card.width,
                         ad.card.height, box));
    items.push_back(Item("button", text::Text("reading.ad_close"), "interstitial/close", true, ad.close.x, ad.close.y,
                         ad.close.width, ad.close.height, box));
  } else {
    for (const scene::ReadingItem& item : scene::ReadScreen(scene, assets)) {
      const char* role = item.role == scene::ReadingItem::Role::Button    ? "button"
                         : item.role == scene::ReadingItem::Role::Picture ? "img"
                                                                          : "text";
      items.push_back(Item(role, SpokenName(item), item.path, item.enabled, item.rect.x, item.rect.y, item.rect.width,
                           item.rect.height, box));
    }
  }
  return nlohmann::json{{"items", std::move(items)}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ReadingLayer::Update(const engine::Scene& scene, const scene::Assets& assets, const engine::LocalAds& ads,
                          const app_core::Letterbox& box) {
  std::string list = ReadingList(scene, assets, box, ads.InterstitialShown());
  if (list != last_) {
    last_ = std::move(list);
    tm_reading_update(last_.c_str());
  }
  // A new mark is said, and so is a new hint; a hint that comes with a wrong answer's
  // mark is said after it, in one announcement.
  std::string mark = scene::MarkAnnouncement(scene);
  std::string hint = ShownHint(scene);
  const bool newMark = !mark.empty() && mark != lastAnnouncement_;
  const bool newHint = !hint.empty() && hint != lastHint_;
  if (newMark || newHint) {
    const std::string said = mark.empty()   ? hint
                             : hint.empty() ? mark
                                            : text::Format("reading.mark_and_hint", {{"mark", mark}, {"hint", hint}});
    tm_reading_announce(said.c_str());
  }
  lastAnnouncement_ = std::move(mark);
  lastHint_ = std::move(hint);
}

}  // namespace web
