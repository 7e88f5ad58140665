#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "art/picture.h"
#include "engine/scene.h"
#include "scene/assets.h"

// What a screen reader finds on the screen: the shown panel's texts, buttons and
// pictures in screen order, each with a name to read. The browser mirrors this list in
// an accessible layer over its canvas; it knows no platform and is tested natively.
namespace scene {

/// One thing to read.
struct ReadingItem {
  enum class Role {
    Heading,  ///< a screen's heading or a page's title (a label named Heading or titleText)
    Text,     ///< a label outside any button
    Button,   ///< an object with a pointer trigger and a caption
    Picture,  ///< an image asset, read through its text alternative
  };
  Role role = Role::Text;
  std::string name;     ///< what is read: the text, the button's caption, the picture's alternative
  engine::Rect rect;    ///< where it is drawn, in screen pixels with a top-left origin
  std::string path;     ///< the object's full path (for a button, the path a click goes to)
  bool enabled = true;  ///< a button's trigger delivers a click now; always true otherwise
};

/// The shown panels' items in screen order: top to bottom, and left to right within a
/// row. Hidden, undrawn, transparent and empty labels are left out, and so are buttons
/// with an empty caption (blanked buttons have nothing to offer); the marks and captions
/// inside a button are part of the button.
std::vector<ReadingItem> ReadScreen(const engine::Scene& scene, const Assets& assets);

/// What an answer mark says while one is shown on a shown panel: "正解" for the right
/// answer's mark, "不正解" for the wrong one's, else the empty string. The browser puts
/// it into a live region.
std::string MarkAnnouncement(const engine::Scene& scene);

/// A picture's text alternative, one line per block (a block's own line breaks, set for
/// the eye at phrase ends, are dropped): headings and paragraphs as written, table rows cell by cell (under their
/// header's names), a callout opened by its tone's word, tiles read as words, a fu breakdown line by line with its
/// total.
std::string PictureText(const art::Picture& picture);

/// Tiles in notation (`123m0p77z`) read as words, one after another with a space:
/// "一萬 二萬 三萬 赤五筒 中 中"; no tiles read as the empty string. Throws mahjong::ParseError for bad notation.
std::string TileWords(std::string_view notation);

}  // namespace scene
