#include "web/reading_layer.h"

#include <nlohmann/json.hpp>

#include "draw/ad_overlay.h"
#include "scene/reading.h"

extern "C" {
// src/web/reading_layer.js
void tm_reading_update(const char* json);
void tm_reading_announce(const char* text);
}

namespace web {

namespace {

nlohmann::json Item(const char* role, const std::string& name, const std::string& path, bool enabled, double x,
                    double y, double w, double h, const host::Letterbox& box) {
  return {{"role", role},
          {"name", name},
          {"path", path},
          {"enabled", enabled},
          {"x", box.x + x * box.scale},
          {"y", box.y + y * box.scale},
          {"w", w * box.scale},
          {"h", h * box.scale}};
}

}  // namespace

std::string ReadingList(const engine::Scene& scene, const scene::Assets& assets, const host::Letterbox& box,
                        bool interstitial) {
  nlohmann::json items = nlohmann::json::array();
  if (interstitial) {
    const draw::InterstitialLayout ad = draw::LayOutInterstitial(scene.screen());
    items.push_back(
        Item("text", "広告", "interstitial", true, ad.card.x, ad.card.y, ad.card.width, ad.card.height, box));
    items.push_back(Item("button", "閉じる", "interstitial/close", true, ad.close.x, ad.close.y, ad.close.width,
                         ad.close.height, box));
  } else {
    for (const scene::ReadingItem& item : scene::ReadScreen(scene, assets)) {
      const char* role = item.role == scene::ReadingItem::Role::Button    ? "button"
                         : item.role == scene::ReadingItem::Role::Picture ? "img"
                                                                          : "text";
      items.push_back(Item(role, item.name, item.path, item.enabled, item.rect.x, item.rect.y, item.rect.width,
                           item.rect.height, box));
    }
  }
  return nlohmann::json{{"items", std::move(items)}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ReadingLayer::Update(const engine::Scene& scene, const scene::Assets& assets, const engine::LocalAds& ads,
                          const host::Letterbox& box) {
  std::string list = ReadingList(scene, assets, box, ads.InterstitialShown());
  if (list != last_) {
    last_ = std::move(list);
    tm_reading_update(last_.c_str());
  }
  std::string announcement = scene::MarkAnnouncement(scene);
  if (announcement != lastAnnouncement_) {
    if (!announcement.empty()) tm_reading_announce(announcement.c_str());
    lastAnnouncement_ = std::move(announcement);
  }
}

}  // namespace web
