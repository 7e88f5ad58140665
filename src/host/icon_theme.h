#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "host/cairo_painter.h"

// The app's icon as the desktop shows it: the window's icon and the icon theme's files
// that the menu entry names ("tallymora"), all drawn by the shared painter.
namespace host {

/// The icon theme sizes written for the menu entry, in pixels.
inline constexpr std::array<int, 9> kIconThemeSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

/// The app's icon at size × size pixels, with transparent rounded corners; nullptr when
/// Cairo cannot make the image.
std::unique_ptr<CairoImage> RenderAppIcon(int size);

/// The image's pixels as 0xAARRGGBB with straight alpha, row by row without padding, as
/// SDL takes a window icon (Cairo keeps its pixels premultiplied).
std::vector<std::uint32_t> StraightArgb(const CairoImage& image);

/// Writes DIR/hicolor/<n>x<n>/apps/tallymora.png for every size of kIconThemeSizes.
/// Returns false with a one-line reason at the first file that cannot be written.
bool WriteIconTheme(const std::filesystem::path& dir, std::string& error);

}  // namespace host
