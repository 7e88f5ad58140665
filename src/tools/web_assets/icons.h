#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "draw/app_icon.h"

// The app icons the web build ships, rendered from draw::DrawAppIcon at the sizes that
// browsers and phones ask for, and the colours the manifest gives the installed app.
namespace web_assets {

/// One icon file.
struct IconSpec {
  std::string file;          ///< its name in the site's icons/ folder
  int size = 0;              ///< width and height in pixels
  draw::AppIconShape shape;  ///< how it is drawn
};

/// Every icon: 192 and 512 for the manifest, a maskable 512 with the safe padding, the
/// 180 home-screen icon of iPhones and iPads, the 32 favicon.
const std::vector<IconSpec>& Icons();

/// Renders every icon into `dir` as PNG. Returns false with a one-line reason when an
/// icon cannot be drawn or written.
bool WriteIcons(const std::filesystem::path& dir, std::string& error);

/// "#rrggbb" for a colour's channels (alpha is left out).
std::string HexColor(const draw::Color& color);

/// The facts the site's assembly fills into the page and the manifest, as JSON:
/// themeColor and backgroundColor (the app's table green) and the icon files.
std::string AppJson();

}  // namespace web_assets
