#pragma once

#include <string>

#include "draw/renderer.h"
#include "engine/scene.h"
#include "host/headless.h"

// Screenshots of the scene drawn with Cairo, as PNG files.
namespace host {

/// Renders the scene at the screen's pixel size into a PNG file. Returns false with a
/// one-line reason when it cannot be drawn or the file cannot be written.
bool WriteScreenshot(draw::Renderer& renderer, engine::Scene& scene, const std::string& file, std::string& error);

/// The headless driver's `screenshot`: the driver's scene drawn with Cairo.
HeadlessDriver::Screenshot CairoScreenshot(HeadlessDriver& driver);

}  // namespace host
