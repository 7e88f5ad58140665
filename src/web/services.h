#pragma once

#include <optional>
#include <string>

#include "engine/platform.h"

// The platform services of the engine as the browser gives them.
namespace web {

/// The app's synthesised clips through Web Audio. Browsers let a page sound only after a
/// touch, a click or a key: until then (or without Web Audio) nothing plays.
class WebAudio : public engine::AudioOut {
 public:
  /// Plays the clip; the first call synthesises every clip and hands them to the page.
  void Play(const engine::SoundPlayer& player) override;

 private:
  bool synthesized_ = false;
};

/// The browser's share sheet (navigator.share) where there is one; elsewhere the text
/// and the address go to the clipboard, and once they are there the page calls
/// `tm_copied`, which shows the copy notice.
class WebShare : public engine::ShareSheet {
 public:
  void Share(const std::string& text, const std::string& url, const std::optional<std::string>& imageUrl) override;
};

/// Opens web addresses in a new tab; anything but http and https is refused with one
/// line on the console.
class WebOpener : public engine::UrlOpener {
 public:
  void Open(const std::string& url) override;
};

}  // namespace web
