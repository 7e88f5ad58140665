#include "web/reading_layer.h"

#include <nlohmann/json.hpp>

#include "scene/reading.h"

extern "C" {
// src/web/reading_layer.js
void tm_reading_update(const char* json);
void tm_reading_announce(const char* text);
}

namespace web {

std::string ReadingList(const engine::Scene& scene, const scene::Assets& assets, const host::Letterbox& box) {
  nlohmann::json items = nlohmann::json::array();
  for (const scene::ReadingItem& item : scene::ReadScreen(scene, assets)) {
    const char* role = item.role == scene::ReadingItem::Role::Button    ? "button"
                       : item.role == scene::ReadingItem::Role::Picture ? "img"
                                                                        : "text";
    items.push_back({{"role", role},
                     {"name", item.name},
                     {"path", item.path},
                     {"enabled", item.enabled},
                     {"x", box.x + item.rect.x * box.scale},
                     {"y", box.y + item.rect.y * box.scale},
                     {"w", item.rect.width * box.scale},
                     {"h", item.rect.height * box.scale}});
  }
  return nlohmann::json{{"items", std::move(items)}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ReadingLayer::Update(const engine::Scene& scene, const scene::Assets& assets, const host::Letterbox& box) {
  std::string list = ReadingList(scene, assets, box);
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
