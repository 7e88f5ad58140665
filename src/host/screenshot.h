#pragma once

#include <string>
#include <vector>

#include "draw/overlay.h"
#include "draw/renderer.h"
#include "engine/scene.h"
#include "host/headless.h"

// Screenshots of the scene drawn with Cairo, as PNG files.
namespace host {

/// Renders the scene at the screen's pixel size, with the overlays over it in order,
/// into a PNG file. Returns false with a one-line reason when it cannot be drawn or the
/// file cannot be written.
bool WriteScreenshot(draw::Renderer& renderer, engine::Scene& scene, const std::vector<draw::Overlay*>& overlays,
                     const std::string& file, std::string& error);

/// The headless driver's `screenshot`: what the window would show, drawn with Cairo: the
/// scene, the banner in its band once loaded, and a shown interstitial's card.
HeadlessDriver::Screenshot CairoScreenshot(HeadlessDriver& driver);

}  // namespace host
