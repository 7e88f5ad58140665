#pragma once

#include <string>
#include <vector>

#include "draw/overlay.h"
#include "draw/renderer.h"
#include "driver/headless.h"
#include "engine/scene.h"

// Screenshots of the scene drawn with Cairo, as PNG files.
namespace host {

/// Renders the scene at the screen's pixel size, with the overlays over it in order,
/// into a PNG file. Returns false with a one-line reason when it cannot be drawn or the
/// file cannot be written.
bool WriteScreenshot(draw::Renderer& renderer, engine::Scene& scene, const std::vector<draw::Overlay*>& overlays,
                     const std::string& file, std::string& error);

/// The headless driver's `screenshot`: what the window would show, drawn with Cairo: the
/// scene and the app core's overlays (the banner in its band once loaded, the focus ring,
/// the enlarged hand, a shown interstitial's card).
driver::HeadlessDriver::Screenshot CairoScreenshot(driver::HeadlessDriver& driver);

}  // namespace host
