#include "host/picture_renderer.h"

#include "art/numbers.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "host/shapes.h"
#include "host/text.h"
#include "host/tiles.h"
#include "scene/assets.h"

namespace host {

namespace {

// The card and its text.
constexpr Rgb kCard{1.000, 0.984, 0.945};
constexpr Rgb kCardEdge{0.878, 0.843, 0.765};
constexpr Rgb kInk{0.169, 0.153, 0.141};
constexpr Rgb kMuted{0.420, 0.384, 0.353};
constexpr Rgb kHeadingInk{0.114, 0.290, 0.227};
constexpr Rgb kAccent{0.184, 0.541, 0.420};
constexpr Rgb kRule{0.820, 0.780, 0.700};
constexpr Rgb kHeaderFill{0.890, 0.937, 0.910};
constexpr Rgb kStripe{0.980, 0.957, 0.910};

struct Tone {
  Rgb fill, bar;
};
constexpr Tone kInfoTone{{0.910, 0.945, 0.980}, {0.416, 0.608, 0.820}};
constexpr Tone kPointTone{{1.000, 0.957, 0.839}, {0.878, 0.627, 0.188}};
constexpr Tone kWarningTone{{0.992, 0.910, 0.902}, {0.851, 0.325, 0.310}};

// Sizes in design pixels.
constexpr double kPad = 44.0;
constexpr double kBlockGap = 30.0;
constexpr double kCardRadius = 36.0;
constexpr double kHeadingSize = 58.0;
constexpr double kBodySize = 42.0;
constexpr double kTableSize = 38.0;
constexpr double kCaptionSize = 36.0;
constexpr double kTotalSize = 46.0;
constexpr double kMaxTileWidth = 76.0;
constexpr double kFuTileWidth = 40.0;

// Single-digit fu in full-width digits (「２符」), like every other text.
std::string FuText(int fu) { return art::FuText(fu); }

// Measures one block at a width and, when `draw` is set, draws it with its top-left at
// the origin. Each call returns the block's height.
class BlockPainter {
 public:
  BlockPainter(cairo_t* cr, double width, bool draw) : cr_(cr), width_(width), draw_(draw) {}

  std::string error;  ///< the first bad content met

  double operator()(const art::Heading& b) {
    TextStyle style{kHeadingSize, true, PANGO_ALIGN_LEFT, width_};
    LayoutPtr layout = MakeTextLayout(cr_, NormalizeLineBreaks(b.text), style);
    double w = 0.0, h = 0.0;
    LayoutSize(layout.get(), w, h);
    if (draw_) {
      SetRgb(cr_, kHeadingInk);
      ShowLayout(cr_, layout.get(), 0.0, 0.0);
      SetRgb(cr_, kAccent);
      RoundedRect(cr_, 0.0, h + 8.0, 140.0, 7.0, 3.5);
      cairo_fill(cr_);
    }
    return h + 15.0;
  }

  double operator()(const art::Paragraph& b) {
    return Text(b.text, TextStyle{kBodySize, false, PANGO_ALIGN_LEFT, width_}, kInk, 0.0, 0.0);
  }

  double operator()(const art::TileRow& b) {
    TileRowLayout row;
    if (!LayoutTileRow(b, row, error)) return 0.0;
    double height = 0.0;
    if (!row.tiles.empty()) {
      const double tileWidth = std::min(kMaxTileWidth, width_ / row.width);
      if (draw_) DrawTileRow(cr_, (width_ - row.width * tileWidth) / 2.0, 0.0, tileWidth, row);
      height = row.height * tileWidth + tileWidth * 0.12;  // room for the shadow
    }
    if (!b.caption.empty()) {
      if (height > 0.0) height += 12.0;
      height += Text(b.caption, TextStyle{kCaptionSize, false, PANGO_ALIGN_CENTER, width_}, kMuted, 0.0, height);
    }
    return height;
  }

  double operator()(const art::Table& b) {
    std::size_t columns = 0;
    for (const auto& row : b.rows) columns = std::max(columns, row.size());
    if (columns == 0) return 0.0;
    constexpr double kPadX = 18.0, kPadY = 12.0;
    // Natural column widths, then stretched or shrunk to the block's width.
    std::vector<double> widths(columns, 2 * kPadX);
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
      for (std::size_t c = 0; c < b.rows[r].size(); ++c) {
        LayoutPtr cell = MakeTextLayout(cr_, NormalizeLineBreaks(b.rows[r][c]), CellStyle(r, b.header, -1.0));
        double w = 0.0, h = 0.0;
        LayoutSize(cell.get(), w, h);
        widths[c] = std::max(widths[c], w + 2 * kPadX);
      }
    }
    double natural = 0.0;
    for (double w : widths) natural += w;
    for (double& w : widths) w *= width_ / natural;

    double y = 0.0;
    std::vector<double> rowTops, rowHeights;
    std::vector<std::vector<LayoutPtr>> cells(b.rows.size());
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
      double rowHeight = 0.0;
      for (std::size_t c = 0; c < b.rows[r].size(); ++c) {
        cells[r].push_back(MakeTextLayout(cr_, NormalizeLineBreaks(b.rows[r][c]),
                                          CellStyle(r, b.header, widths[c] - 2 * kPadX)));
        double w = 0.0, h = 0.0;
        LayoutSize(cells[r].back().get(), w, h);
        rowHeight = std::max(rowHeight, h);
      }
      rowTops.push_back(y);
      rowHeights.push_back(rowHeight + 2 * kPadY);
      y += rowHeight + 2 * kPadY;
    }
    if (!draw_) return y;

    cairo_save(cr_);
    RoundedRect(cr_, 0.0, 0.0, width_, y, 14.0);
    cairo_clip(cr_);
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
      const bool header = b.header && r == 0;
      if (header || r % 2 == 0) {
        SetRgb(cr_, header ? kHeaderFill : kStripe);
        cairo_rectangle(cr_, 0.0, rowTops[r], width_, rowHeights[r]);
        cairo_fill(cr_);
      }
      double x = 0.0;
      for (std::size_t c = 0; c < cells[r].size(); ++c) {
        double w = 0.0, h = 0.0;
        LayoutSize(cells[r][c].get(), w, h);
        SetRgb(cr_, header ? kHeadingInk : kInk);
        ShowLayout(cr_, cells[r][c].get(), x + kPadX, rowTops[r] + (rowHeights[r] - h) / 2.0);
        x += widths[c];
      }
    }
    cairo_restore(cr_);
    // Grid: row rules, column rules and the outline.
    SetRgb(cr_, kRule);
    cairo_set_line_width(cr_, 2.0);
    for (std::size_t r = 1; r < rowTops.size(); ++r) {
      cairo_move_to(cr_, 0.0, rowTops[r]);
      cairo_line_to(cr_, width_, rowTops[r]);
    }
    double x = 0.0;
    for (std::size_t c = 0; c + 1 < columns; ++c) {
      x += widths[c];
      cairo_move_to(cr_, x, 0.0);
      cairo_line_to(cr_, x, y);
    }
    cairo_stroke(cr_);
    RoundedRect(cr_, 1.0, 1.0, width_ - 2.0, y - 2.0, 14.0);
    cairo_stroke(cr_);
    return y;
  }

  double operator()(const art::Callout& b) {
    const Tone& tone = b.tone == art::Callout::Tone::Info    ? kInfoTone
                       : b.tone == art::Callout::Tone::Point ? kPointTone
                                                             : kWarningTone;
    constexpr double kInner = 26.0, kBar = 10.0;
    const double textWidth = width_ - kBar - 2 * kInner;
    LayoutPtr layout = MakeTextLayout(cr_, NormalizeLineBreaks(b.text),
                                      TextStyle{kBodySize - 2.0, false, PANGO_ALIGN_LEFT, textWidth});
    double w = 0.0, h = 0.0;
    LayoutSize(layout.get(), w, h);
    const double height = h + 2 * kInner;
    if (draw_) {
      SetRgb(cr_, tone.fill);
      RoundedRect(cr_, 0.0, 0.0, width_, height, 16.0);
      cairo_fill(cr_);
      cairo_save(cr_);
      RoundedRect(cr_, 0.0, 0.0, width_, height, 16.0);
      cairo_clip(cr_);
      SetRgb(cr_, tone.bar);
      cairo_rectangle(cr_, 0.0, 0.0, kBar, height);
      cairo_fill(cr_);
      cairo_restore(cr_);
      SetRgb(cr_, kInk);
      ShowLayout(cr_, layout.get(), kBar + kInner, kInner);
    }
    return height;
  }

  double operator()(const art::FuBreakdown& b) {
    if (b.lines.empty()) {
      // A limit hand: the note says why the fu does not count.
      return Text(b.note, TextStyle{kBodySize + 2.0, true, PANGO_ALIGN_CENTER, width_}, kHeadingInk, 0.0, 0.0);
    }
    double y = 0.0;
    for (const art::FuLine& line : b.lines) {
      std::vector<Tile> tiles;
      if (!ParseTiles(line.tiles, tiles, error)) return 0.0;
      LayoutPtr fu = MakeTextLayout(cr_, FuText(line.fu), TextStyle{kBodySize, false, PANGO_ALIGN_LEFT});
      double fuW = 0.0, fuH = 0.0;
      LayoutSize(fu.get(), fuW, fuH);
      const double tilesW = tiles.empty() ? 0.0 : tiles.size() * kFuTileWidth + 16.0;
      const double labelWidth = std::max(width_ * 0.3, width_ - fuW - tilesW - 40.0);
      LayoutPtr label = MakeTextLayout(cr_, NormalizeLineBreaks(line.label),
                                       TextStyle{kBodySize, false, PANGO_ALIGN_LEFT, labelWidth});
      double labelW = 0.0, labelH = 0.0;
      LayoutSize(label.get(), labelW, labelH);
      const double tilesH = tiles.empty() ? 0.0 : kFuTileWidth * kTileAspect;
      const double rowH = std::max({labelH, tilesH, fuH});
      if (draw_) {
        SetRgb(cr_, kInk);
        ShowLayout(cr_, label.get(), 0.0, y + (rowH - labelH) / 2.0);
        double x = labelW + 16.0;
        for (const Tile& t : tiles) {
          DrawTile(cr_, x, y + (rowH - tilesH) / 2.0, kFuTileWidth, t, TilePose::Upright);
          x += kFuTileWidth;
        }
        // A dotted leader from the label to the fu.
        const double from = x + 12.0, to = width_ - fuW - 12.0;
        if (to > from) {
          SetRgb(cr_, kRule);
          cairo_set_line_width(cr_, 3.0);
          cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
          const double dash[] = {0.1, 12.0};
          cairo_set_dash(cr_, dash, 2, 0.0);
          cairo_move_to(cr_, from, y + rowH * 0.62);
          cairo_line_to(cr_, to, y + rowH * 0.62);
          cairo_stroke(cr_);
          cairo_set_dash(cr_, nullptr, 0, 0.0);
          cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
        }
        SetRgb(cr_, kInk);
        ShowLayout(cr_, fu.get(), width_ - fuW, y + (rowH - fuH) / 2.0);
      }
      y += rowH + 14.0;
    }
    y += 6.0;
    if (draw_) {
      SetRgb(cr_, kInk);
      cairo_set_line_width(cr_, 3.0);
      cairo_move_to(cr_, 0.0, y);
      cairo_line_to(cr_, width_, y);
      cairo_stroke(cr_);
    }
    y += 14.0;
    std::string total = "合計 " + FuText(b.total);
    if (b.rounded != 0 && b.rounded != b.total) total += " → " + FuText(b.rounded);
    y += Text(total, TextStyle{kTotalSize, true, PANGO_ALIGN_RIGHT, width_}, kHeadingInk, 0.0, y);
    if (!b.note.empty()) {
      y += 10.0;
      y += Text(b.note, TextStyle{kCaptionSize, false, PANGO_ALIGN_LEFT, width_}, kMuted, 0.0, y);
    }
    return y;
  }

 private:
  double Text(const std::string& text, const TextStyle& style, const Rgb& color, double x, double y) {
    LayoutPtr layout = MakeTextLayout(cr_, NormalizeLineBreaks(text), style);
    double w = 0.0, h = 0.0;
    LayoutSize(layout.get(), w, h);
    if (draw_) {
      SetRgb(cr_, color);
      ShowLayout(cr_, layout.get(), x, y);
    }
    return h;
  }

  static TextStyle CellStyle(std::size_t row, bool header, double width) {
    return TextStyle{kTableSize, header && row == 0, PANGO_ALIGN_CENTER, width};
  }

  cairo_t* cr_;
  double width_;
  bool draw_;
};

// Height of the blocks laid out at a width, with the gaps between them; false on bad
// content.
bool MeasureBlocks(cairo_t* cr, const art::Picture& picture, double width, double& height, std::string& error) {
  BlockPainter painter(cr, width, false);
  height = 0.0;
  for (std::size_t i = 0; i < picture.blocks.size(); ++i) {
    if (i > 0) height += kBlockGap;
    height += std::visit(painter, picture.blocks[i]);
    if (!painter.error.empty()) {
      error = painter.error;
      return false;
    }
  }
  return true;
}

}  // namespace

bool DrawPicture(cairo_t* cr, const art::Picture& picture, std::string& error) {
  if (picture.width <= 0 || picture.height <= 0) {
    error = picture.name + ": picture size " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
            " is empty";
    return false;
  }
  const double width = picture.width - 2 * kPad;
  const double available = picture.height - 2 * kPad;

  // Scale the block layout down until it fits. A smaller scale lays the blocks out at a
  // wider logical width, where text wraps into fewer lines, so the largest scale that
  // fits is searched for: available / height fits for certain, 1.0 did not.
  double scale = 1.0, height = 0.0;
  std::string reason;
  auto measure = [&](double s, double& h) {
    if (MeasureBlocks(cr, picture, width / s, h, reason)) return true;
    error = picture.name + ": " + reason;
    return false;
  };
  if (!measure(1.0, height)) return false;
  if (height > available) {
    double fits = available / height, tooBig = 1.0;
    if (!measure(fits, height)) return false;
    for (int step = 0; step < 10; ++step) {
      const double mid = (fits + tooBig) / 2.0;
      double h = 0.0;
      if (!measure(mid, h)) return false;
      if (h * mid <= available) {
        fits = mid;
        height = h;
      } else {
        tooBig = mid;
      }
    }
    scale = fits;
  }

  cairo_save(cr);
  RoundedRect(cr, 1.0, 1.0, picture.width - 2.0, picture.height - 2.0, kCardRadius);
  SetRgb(cr, kCard);
  cairo_fill_preserve(cr);
  SetRgb(cr, kCardEdge);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);

  // The blocks sit in the middle of the card's height.
  cairo_translate(cr, kPad, kPad + std::max(0.0, (available - height * scale) / 2.0));
  cairo_scale(cr, scale, scale);
  BlockPainter painter(cr, width / scale, true);
  for (std::size_t i = 0; i < picture.blocks.size(); ++i) {
    const double h = std::visit(painter, picture.blocks[i]);
    cairo_translate(cr, 0.0, h + kBlockGap);
  }
  cairo_restore(cr);
  return true;
}

SurfacePtr RenderPicture(const art::Picture& picture, int width, int height, std::string& error) {
  constexpr int kMaxSide = 8192;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    error = picture.name + ": cannot render at " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
    return nullptr;
  }
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    error = picture.name + ": " + cairo_status_to_string(cairo_surface_status(surface.get()));
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface.get());
  if (picture.width > 0 && picture.height > 0) {
    cairo_scale(cr, static_cast<double>(width) / picture.width, static_cast<double>(height) / picture.height);
  }
  const bool ok = DrawPicture(cr, picture, error);
  cairo_destroy(cr);
  if (!ok) return nullptr;
  cairo_surface_flush(surface.get());
  return surface;
}

namespace {

std::size_t SurfaceBytes(cairo_surface_t* surface) {
  if (surface == nullptr) return 0;
  return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
         static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

}  // namespace

cairo_surface_t* PictureCache::Get(const engine::ImageAsset& asset, int width, int height, std::string& error) {
  auto it = entries_.find(&asset);
  if (it != entries_.end()) {
    it->second.lastUse = ++clock_;
    if (!it->second.error.empty()) return nullptr;  // reported when it first failed
    if (it->second.width == width && it->second.height == height) return it->second.surface.get();
    bytes_ -= SurfaceBytes(it->second.surface.get());
    entries_.erase(it);
  }
  Entry entry;
  entry.width = width;
  entry.height = height;
  entry.lastUse = ++clock_;
  const art::Picture* picture = assets_.Description(asset);
  if (picture == nullptr) {
    entry.error = asset.name + ": no picture description for this image asset";
  } else {
    entry.surface = RenderPicture(*picture, width, height, entry.error);
    ++renders_;
  }
  if (!entry.error.empty()) error = entry.error;
  cairo_surface_t* out = entry.surface.get();
  bytes_ += SurfaceBytes(out);
  entries_[&asset] = std::move(entry);
  Trim(&asset);
  return out;
}

void PictureCache::Trim(const engine::ImageAsset* keep) {
  while (bytes_ > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == keep || !it->second.surface) continue;
      if (oldest == entries_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    if (oldest == entries_.end()) return;  // only the picture just drawn is left
    bytes_ -= SurfaceBytes(oldest->second.surface.get());
    entries_.erase(oldest);
  }
}

std::size_t PictureCache::size() const {
  std::size_t n = 0;
  for (const auto& [asset, entry] : entries_) n += entry.surface ? 1 : 0;
  return n;
}

}  // namespace host
