#pragma once

#include <string>
#include <vector>

namespace host {

/// How the window puts its frames on the display.
enum class WindowOutput {
  /// Each cached layer is a texture of an accelerated renderer and the GPU composites
  /// them with their opacities: next to no CPU a frame.
  Textures,
  /// The layers are composited on the CPU straight into the window's own pixels (the X
  /// server's shared-memory image), with no renderer in between.
  Surface,
};

/// The output for a display: Textures when the system's OpenGL has a GPU to run on (a
/// DRM render node opens), Surface when it would be a software rasteriser anyway (no
/// render node, or LIBGL_ALWAYS_SOFTWARE): compositing into the window's pixels costs
/// the same CPU without the driver's memory and copies. SDL_RENDER_DRIVER overrides
/// it: "software" asks for Surface, any other driver for Textures. The arguments are the
/// two variables' values (null when unset) and whether a render node opens.
WindowOutput ChooseWindowOutput(const char* renderDriver, const char* alwaysSoftware, bool renderNodeOpens);

/// Whether one of `paths` (DRM render nodes, /dev/dri/renderD*) opens for reading and
/// writing, as a GPU driver must open it.
bool AnyOpensReadWrite(const std::vector<std::string>& paths);

/// The render nodes of this machine: /dev/dri/renderD*, sorted.
std::vector<std::string> RenderNodes();

/// The output for this process: ChooseWindowOutput from the environment and RenderNodes.
WindowOutput ChooseWindowOutputHere();

}  // namespace host
