#include "web/services.h"

#include <cstdio>

#include "app_core/address.h"
#include "app_core/clips.h"
#include "engine/ui.h"
#include "web/js.h"

namespace web {

void WebAudio::Play(const engine::SoundPlayer& player) {
  // Synthesised at the first sound, not before the first frame: a page can sound only
  // after a tap anyway.
  if (!synthesized_) {
    synthesized_ = true;
    for (const auto& [name, clip] : app_core::SynthesizeClips()) {
      tm_audio_clip(name.c_str(), clip.samples.data(), static_cast<int>(clip.samples.size()), app_core::kSampleRate);
    }
  }
  tm_audio_play(player.clip.c_str());
}

void WebShare::Share(const std::string& text, const std::string& url, const std::optional<std::string>&) {
  if (tm_share(text.c_str(), url.c_str()) != 0) return;
  // As on the desktop: "text url" on the clipboard, and a notice once it is there.
  const std::string line = url.empty() ? text : text + " " + url;
  tm_copy_text(line.c_str());
}

void WebOpener::Open(const std::string& url) {
  if (!app_core::IsWebAddress(url)) {
    std::fprintf(stderr, "tallymora: not opening \"%s\": only http and https addresses are opened\n", url.c_str());
    return;
  }
  tm_open(url.c_str());
}

}  // namespace web
