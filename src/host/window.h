#pragma once

#include <string>

#include "app_core/options.h"
#include "engine/scene.h"

namespace host {

/// Exit status of RunWindow when no display can be opened (no DISPLAY or
/// WAYLAND_DISPLAY, or SDL cannot start its video): nothing was shown, and the reason
/// was written to `noDisplayReason`. The caller says so and may render the tour instead.
inline constexpr int kNoDisplay = 3;

/// The app in a desktop window: a portrait, phone-shaped window (sized by FirstWindowRect
/// from the display's usable area or --window, centred, resizable, the screen letterboxed
/// with its aspect kept, sharp on HiDPI) showing options.screen. The mouse and the first finger act as the player's
/// finger. Returns 0 when the window is closed, kNoDisplay without a display, 1 when the
/// window or its renderer cannot be created. SIGHUP, SIGINT and SIGTERM close the window
/// at once, also while it sleeps, with status 0.
int RunWindow(const app_core::Options& options, std::string* noDisplayReason = nullptr);

/// Renders every screen panel into dir/<PANEL>.png at options.screen, each reached from a
/// freshly started app by the buttons a player would press (and shown directly where no
/// button leads there). Returns 0, or 1 after one line on standard error.
int RenderTour(const app_core::Options& options, const std::string& dir);

}  // namespace host
