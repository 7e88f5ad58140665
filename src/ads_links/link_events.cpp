#include "ads_links/link_events.h"

#include <optional>
#include <string>

#include "engine/scene.h"
#include "text/table.h"

namespace {

// A platform without the service (a bare scene in a tool) gets a log line instead.
bool HasService(engine::Scene& scene, const void* service, const char* what) {
  if (service != nullptr) return true;
  scene.log().Error(std::string("no ") + what + " on this platform");
  return false;
}

}  // namespace

void ShareButtonEvent::OnClick() {
  engine::ShareSheet* share = scene()->platform().share;
  if (!HasService(*scene(), share, "share sheet")) return;
  share->Share(text::Text("share.text"), shareUrl_Android, std::nullopt);
}

void AppButtonEvent::OnClick() {
  engine::UrlOpener* opener = scene()->platform().opener;
  if (!HasService(*scene(), opener, "address opener")) return;
  opener->Open(appUrl_Android);
}

void PrivacyPolicyEvent::OnClick() {
  engine::UrlOpener* opener = scene()->platform().opener;
  if (!HasService(*scene(), opener, "address opener")) return;
  opener->Open(privacyPolicyUrl);
}
