#include "draw/picture_layout.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "draw/shapes.h"
#include "draw/text.h"
#include "draw/tiles.h"
#include "text/numbers.h"
#include "text/table.h"

namespace draw {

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

// A callout's tone: its fill, its bar and the badge that names it (white text on the
// badge, at least 5 : 1).
struct Tone {
  Rgb fill, bar, badge;
};
constexpr Tone kInfoTone{{0.910, 0.945, 0.980}, {0.416, 0.608, 0.820}, {0.160, 0.360, 0.620}};
constexpr Tone kPointTone{{1.000, 0.957, 0.839}, {0.878, 0.627, 0.188}, {0.600, 0.380, 0.000}};
constexpr Tone kWarningTone{{0.992, 0.910, 0.902}, {0.851, 0.325, 0.310}, {0.700, 0.160, 0.150}};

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
constexpr double kFuTileWidth = 56.0;        // wide enough to count the sticks of a 9 of bamboo
constexpr double kMaxFillTileWidth = 110.0;  // a filling row's largest tile
constexpr double kTileLineGap = 0.25;        // between the two lines of a filling row, in tile widths
constexpr double kTileShadow = 0.12;         // below a line of tiles, in tile widths
constexpr double kBadgeSize = 36.0;
constexpr double kBadgeHeight = 46.0;  // a callout's badge: its word's ink and a little room
constexpr double kNoteGap = 28.0;      // least room between a fu note and the total beside it
// The smallest text in a picture as drawn: a picture shrunk to fit its card sets its
// smaller texts larger, so that none falls below it.
constexpr double kMinPictureText = 36.0;
// The smallest scale a picture is shrunk to when its blocks run past its card.
constexpr double kMinPictureScale = 0.8;

// Measures one block at a width and, when `draw` is set, draws it with its top-left at
// the origin. Each call returns the block's height.
class BlockPainter {
 public:
  /// `scale` is the one the picture is drawn at: text sizes keep kMinPictureText at it.
  BlockPainter(Painter& painter, double width, bool draw, double scale = 1.0)
      : p(painter), width_(width), draw_(draw), minSize_(kMinPictureText / scale) {}

  std::string error;                            ///< the first bad content met
  std::vector<std::string>* wrapped = nullptr;  ///< where texts broken by the width go, if set
  double room = 0.0;                            ///< the height left from this block to the bottom

  double operator()(const art::Heading& b) {
    TextStyle style{Size(kHeadingSize), true, Align::Left, width_};
    const TextLayout layout = Lay(b.text, style);
    const double h = layout.height;
    if (draw_) {
      SetRgb(p, kHeadingInk);
      DrawText(p, layout, 0.0, 0.0);
      SetRgb(p, kAccent);
      RoundedRect(p, 0.0, h + 8.0, 140.0, 7.0, 3.5);
      FillPath(p);
    }
    return h + 15.0;
  }

  double operator()(const art::Paragraph& b) {
    return Text(b.text, TextStyle{Size(kBodySize), false, Align::Left, width_}, kInk, 0.0, 0.0);
  }

  double operator()(const art::TileRow& b) {
    if (b.fill) return FillingRow(b);
    TileRowLayout row;
    if (!LayoutTileRow(b, row, error)) return 0.0;
    double height = 0.0;
    if (!row.tiles.empty()) {
      const double tileWidth = std::min(kMaxTileWidth, width_ / row.width);
      if (draw_) DrawTileRow(p, (width_ - row.width * tileWidth) / 2.0, 0.0, tileWidth, row);
      height = row.height * tileWidth + tileWidth * kTileShadow;
    }
    if (!b.caption.empty()) {
      if (height > 0.0) height += 12.0;
      height += Text(b.caption, TextStyle{Size(kCaptionSize), false, Align::Center, width_}, kMuted, 0.0, height);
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
        const TextLayout cell = LayOutText(p, b.rows[r][c], CellStyle(r, b.header, -1.0));
        widths[c] = std::max(widths[c], cell.width + 2 * kPadX);
      }
    }
    double natural = 0.0;
    for (double w : widths) natural += w;
    for (double& w : widths) w *= width_ / natural;

    double y = 0.0;
    std::vector<double> rowTops, rowHeights;
    std::vector<std::vector<TextLayout>> cells(b.rows.size());
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
      double rowHeight = 0.0;
      for (std::size_t c = 0; c < b.rows[r].size(); ++c) {
        cells[r].push_back(Lay(b.rows[r][c], CellStyle(r, b.header, widths[c] - 2 * kPadX)));
        rowHeight = std::max(rowHeight, cells[r].back().height);
      }
      rowTops.push_back(y);
      rowHeights.push_back(rowHeight + 2 * kPadY);
      y += rowHeight + 2 * kPadY;
    }
    if (!draw_) return y;

    p.Save();
    RoundedRect(p, 0.0, 0.0, width_, y, 14.0);
    ClipPath(p);
    for (std::size_t r = 0; r < b.rows.size(); ++r) {
      const bool header = b.header && r == 0;
      if (header || r % 2 == 0) {
        SetRgb(p, header ? kHeaderFill : kStripe);
        p.Rect(0.0, rowTops[r], width_, rowHeights[r]);
        FillPath(p);
      }
      double x = 0.0;
      for (std::size_t c = 0; c < cells[r].size(); ++c) {
        SetRgb(p, header ? kHeadingInk : kInk);
        DrawText(p, cells[r][c], x + kPadX, rowTops[r] + (rowHeights[r] - cells[r][c].height) / 2.0);
        x += widths[c];
      }
    }
    p.Restore();
    // Grid: row rules, column rules and the outline.
    SetRgb(p, kRule);
    p.SetLineWidth(2.0);
    for (std::size_t r = 1; r < rowTops.size(); ++r) {
      p.MoveTo(0.0, rowTops[r]);
      p.LineTo(width_, rowTops[r]);
    }
    double x = 0.0;
    for (std::size_t c = 0; c + 1 < columns; ++c) {
      x += widths[c];
      p.MoveTo(x, 0.0);
      p.LineTo(x, y);
    }
    StrokePath(p);
    RoundedRect(p, 1.0, 1.0, width_ - 2.0, y - 2.0, 14.0);
    StrokePath(p);
    return y;
  }

  // A callout: a tinted panel with a bar on its left edge and a badge with its kind's
  // word on its top edge, so the kind is told by a word and not by the fill alone. The
  // badge's upper half stands above the panel inside the callout's own block, so the gap
  // to the block above is measured from the badge.
  double operator()(const art::Callout& b) {
    const Tone& tone = b.tone == art::Callout::Tone::Info    ? kInfoTone
                       : b.tone == art::Callout::Tone::Point ? kPointTone
                                                             : kWarningTone;
    constexpr double kInner = 26.0, kBar = 10.0;
    const TextLayout word = LayOutText(p, art::ToneWord(b.tone), TextStyle{Size(kBadgeSize), true, Align::Left});
    const double badgeH = std::min(word.height, kBadgeHeight);
    const double overhang = badgeH / 2.0;
    const double textWidth = width_ - kBar - 2 * kInner;
    const TextLayout layout = Lay(b.text, TextStyle{Size(kBodySize - 2.0), false, Align::Left, textWidth});
    const double height = layout.height + 2 * kInner;
    if (draw_) {
      p.Save();
      p.Translate(0.0, overhang);
      SetRgb(p, tone.fill);
      RoundedRect(p, 0.0, 0.0, width_, height, 16.0);
      FillPath(p);
      p.Save();
      RoundedRect(p, 0.0, 0.0, width_, height, 16.0);
      ClipPath(p);
      SetRgb(p, tone.bar);
      p.Rect(0.0, 0.0, kBar, height);
      FillPath(p);
      p.Restore();
      SetRgb(p, kInk);
      DrawText(p, layout, kBar + kInner, kInner);
      constexpr double kBadgePadX = 14.0;
      RoundedRect(p, kInner, -overhang, word.width + 2 * kBadgePadX, badgeH, badgeH / 2.0);
      SetRgb(p, tone.badge);
      FillPath(p);
      SetRgb(p, kCard);
      DrawText(p, word, kInner + kBadgePadX, -overhang + (badgeH - word.height) / 2.0);
      p.Restore();
    }
    return overhang + height;
  }

  double operator()(const art::FuBreakdown& b) {
    if (b.lines.empty()) {
      // A limit hand: the note says why the fu does not count.
      return Text(b.note, TextStyle{Size(kBodySize + 2.0), true, Align::Left, width_}, kHeadingInk, 0.0, 0.0);
    }
    double y = 0.0;
    for (const art::FuLine& line : b.lines) {
      std::vector<Tile> tiles;
      if (!ParseTiles(line.tiles, tiles, error)) return 0.0;
      const TextLayout fu = LayOutText(p, text::FuText(line.fu), TextStyle{Size(kBodySize), false, Align::Left});
      const double fuW = fu.width, fuH = fu.height;
      const double tilesW = tiles.empty() ? 0.0 : tiles.size() * kFuTileWidth + 16.0;
      const double labelWidth = std::max(width_ * 0.3, width_ - fuW - tilesW - 40.0);
      const TextLayout label = Lay(line.label, TextStyle{Size(kBodySize), false, Align::Left, labelWidth});
      const double labelW = label.width, labelH = label.height;
      const double tilesH = tiles.empty() ? 0.0 : kFuTileWidth * kTileAspect;
      const double rowH = std::max({labelH, tilesH, fuH});
      if (draw_) {
        SetRgb(p, kInk);
        DrawText(p, label, 0.0, y + (rowH - labelH) / 2.0);
        double x = labelW + 16.0;
        for (const Tile& t : tiles) {
          DrawTile(p, x, y + (rowH - tilesH) / 2.0, kFuTileWidth, t, TilePose::Upright);
          x += kFuTileWidth;
        }
        // A dotted leader from the label to the fu.
        const double from = x + 12.0, to = width_ - fuW - 12.0;
        if (to > from) {
          SetRgb(p, kRule);
          p.SetLineWidth(3.0);
          p.SetLineCap(LineCap::Round);
          p.SetDash({0.1, 12.0}, 0.0);
          p.MoveTo(from, y + rowH * 0.62);
          p.LineTo(to, y + rowH * 0.62);
          StrokePath(p);
          p.SetDash({}, 0.0);
          p.SetLineCap(LineCap::Butt);
        }
        SetRgb(p, kInk);
        DrawText(p, fu, width_ - fuW, y + (rowH - fuH) / 2.0);
      }
      y += rowH + 14.0;
    }
    y += 6.0;
    if (draw_) {
      SetRgb(p, kInk);
      p.SetLineWidth(3.0);
      p.MoveTo(0.0, y);
      p.LineTo(width_, y);
      StrokePath(p);
    }
    y += 14.0;
    std::string total = text::Format("picture.fu_total", {{"fu", text::FuText(b.total)}});
    if (b.rounded != 0 && b.rounded != b.total)
      total +=
          text::Format("picture.fu_rounded", {{"fu", text::FuText(b.rounded)}});  // as the course writes its arrows
    const TextLayout sum = Lay(total, TextStyle{Size(kTotalSize), true, Align::Right, width_});
    if (draw_) {
      SetRgb(p, kHeadingInk);
      DrawText(p, sum, 0.0, y);
    }
    if (b.note.empty()) return y + sum.height;
    // The note stands on the total's line, left of it and on its baseline, when one line
    // holds both; otherwise below it.
    const TextLayout note = Lay(b.note, TextStyle{Size(kCaptionSize), false, Align::Left, width_});
    const double sumW = sum.lines.empty() ? 0.0 : sum.lines.back().width;
    const bool beside = note.lines.size() == 1 && sum.lines.size() == 1 && note.width + kNoteGap + sumW <= width_;
    const double noteTop = beside ? y + sum.lines[0].baseline - note.lines[0].baseline : y + sum.height + 10.0;
    if (draw_) {
      SetRgb(p, kMuted);
      DrawText(p, note, 0.0, noteTop);
    }
    y = std::max(y + sum.height, noteTop + note.height);
    return y;
  }

  // A bar chart: the line at the largest value with its text on the right, the bars
  // standing on the base line, and under it the labels that are given, each centred on
  // its bar and kept inside the block.
  double operator()(const art::BarChart& b) {
    constexpr double kBarsHeight = 190.0, kLabelGap = 10.0;
    const TextStyle small{Size(kCaptionSize), false, Align::Left};
    const TextLayout caption = LayOutText(p, b.caption, TextStyle{Size(kBodySize), true, Align::Left});
    const TextLayout scale = LayOutText(p, b.scale, small);
    const double headHeight = std::max(b.caption.empty() ? 0.0 : caption.height, b.scale.empty() ? 0.0 : scale.height);
    const double top = headHeight > 0.0 ? headHeight + 8.0 : 0.0;
    const double base = top + kBarsHeight;
    double labelsHeight = 0.0;
    std::vector<TextLayout> labels;
    for (const std::string& label : b.labels) {
      labels.push_back(LayOutText(p, label, small));
      if (!label.empty()) labelsHeight = std::max(labelsHeight, labels.back().height);
    }
    const double height = base + 3.0 + (labelsHeight > 0.0 ? kLabelGap + labelsHeight : 0.0);
    if (!draw_ || b.values.empty()) return height;

    int largest = 0;
    for (int v : b.values) largest = std::max(largest, v);
    const double pitch = width_ / static_cast<double>(b.values.size());
    const double barWidth = std::max(2.0, pitch * 0.7);
    if (!b.caption.empty()) {
      SetRgb(p, kHeadingInk);
      DrawText(p, caption, 0.0, headHeight - caption.height);
    }
    if (!b.scale.empty()) {
      SetRgb(p, kMuted);
      DrawText(p, scale, width_ - scale.width, headHeight - scale.height);
      SetRgb(p, kRule);
      p.SetLineWidth(2.0);
      p.SetDash({8.0, 8.0}, 0.0);
      p.MoveTo(0.0, top);
      p.LineTo(width_, top);
      StrokePath(p);
      p.SetDash({}, 0.0);
    }
    SetRgb(p, kAccent);
    for (std::size_t i = 0; i < b.values.size(); ++i) {
      if (largest <= 0 || b.values[i] <= 0) continue;
      // A bar of one answer stays visible beside a day of hundreds.
      const double h = std::max(4.0, kBarsHeight * b.values[i] / largest);
      RoundedRect(p, pitch * static_cast<double>(i) + (pitch - barWidth) / 2.0, base - h, barWidth, h,
                  std::min(6.0, barWidth / 2.0));
      FillPath(p);
    }
    SetRgb(p, kInk);
    p.SetLineWidth(3.0);
    p.MoveTo(0.0, base + 1.5);
    p.LineTo(width_, base + 1.5);
    StrokePath(p);
    SetRgb(p, kMuted);
    for (std::size_t i = 0; i < labels.size() && i < b.values.size(); ++i) {
      if (b.labels[i].empty()) continue;
      const double centre = pitch * (static_cast<double>(i) + 0.5);
      const double x = std::clamp(centre - labels[i].width / 2.0, 0.0, std::max(0.0, width_ - labels[i].width));
      DrawText(p, labels[i], x, base + 3.0 + kLabelGap);
    }
    return height;
  }

 private:
  // A row whose tiles fill the room left: of one line and of each way to break it in two
  // (between two suits of the concealed tiles, or before the melds), the one with the
  // largest tiles. A second line must make them larger by a twentieth to be worth it.
  double FillingRow(const art::TileRow& b) {
    const double captionHeight =
        b.caption.empty()
            ? 0.0
            : 12.0 + LayOutText(p, b.caption, TextStyle{Size(kCaptionSize), false, Align::Center, width_}).height;
    const double tileRoom = room - captionHeight;
    std::vector<std::vector<art::TileRow>> ways{{art::TileRow{b.concealed, b.melds, b.winning, ""}}};
    // The concealed tiles by suit: "234m2279p" is "234m" and "2279p".
    std::vector<std::string> suits;
    std::size_t from = 0;
    for (std::size_t i = 0; i < b.concealed.size(); ++i) {
      if (b.concealed[i] < '0' || b.concealed[i] > '9') {
        suits.push_back(b.concealed.substr(from, i + 1 - from));
        from = i + 1;
      }
    }
    for (std::size_t k = 1; k <= suits.size(); ++k) {
      std::string first, second;
      for (std::size_t i = 0; i < suits.size(); ++i) (i < k ? first : second) += suits[i];
      if (k == suits.size() && b.melds.empty()) continue;  // nothing but the winning tile below
      ways.push_back({art::TileRow{first, {}, "", ""}, art::TileRow{second, b.melds, b.winning, ""}});
    }
    // The one line, then the best break: the largest tiles, and of equal ones the
    // evener lines.
    struct Way {
      std::vector<TileRowLayout> lines;
      double tile = 0.0, widest = 0.0;
    };
    Way single, broken;
    for (std::size_t k = 0; k < ways.size(); ++k) {
      Way way;
      double tall = 0.0;
      for (const art::TileRow& line : ways[k]) {
        way.lines.emplace_back();
        if (!LayoutTileRow(line, way.lines.back(), error)) return 0.0;
        way.widest = std::max(way.widest, way.lines.back().width);
        tall += way.lines.back().height + kTileShadow;
      }
      if (way.widest <= 0.0) return 0.0;
      tall += kTileLineGap * static_cast<double>(way.lines.size() - 1);
      way.tile = std::min(kMaxFillTileWidth, width_ / way.widest);
      if (tileRoom > 0.0) way.tile = std::min(way.tile, tileRoom / tall);
      if (k == 0) {
        single = std::move(way);
      } else if (broken.lines.empty() || way.tile > broken.tile * 1.001 ||
                 (way.tile > broken.tile * 0.999 && way.widest < broken.widest)) {
        broken = std::move(way);
      }
    }
    const Way& chosen = !broken.lines.empty() && broken.tile > single.tile * 1.05 ? broken : single;
    // In steps of 4 design px: the hands drawn at run time (the drill's) then share a dozen
    // tile sizes, whose glyphs the painter has drawn before, rather than a new size (and a
    // new scaled font, upright and sideways) for almost every hand; drawing a new hand's
    // picture costs half as much at the slowest hundredth.
    const double best = std::max(4.0, 4.0 * std::floor(chosen.tile / 4.0)), widest = chosen.widest;
    const double left = (width_ - widest * best) / 2.0;
    double height = 0.0;
    for (const TileRowLayout& line : chosen.lines) {
      if (height > 0.0) height += kTileLineGap * best;
      if (draw_) DrawTileRow(p, left, height, best, line);
      height += (line.height + kTileShadow) * best;
    }
    if (!b.caption.empty()) {
      height += 12.0;
      height += Text(b.caption, TextStyle{Size(kCaptionSize), false, Align::Center, width_}, kMuted, 0.0, height);
    }
    return height;
  }

  // Lays a text out and notes it when the width broke it into more lines than its own.
  TextLayout Lay(const std::string& text, const TextStyle& style) {
    TextLayout layout = LayOutText(p, text, style);
    const std::string normal = NormalizeLineBreaks(text);
    const auto ownLines = static_cast<std::size_t>(std::count(normal.begin(), normal.end(), '\n')) + 1;
    if (wrapped != nullptr && layout.lines.size() > ownLines) wrapped->push_back(text);
    return layout;
  }

  double Text(const std::string& text, const TextStyle& style, const Rgb& color, double x, double y) {
    const TextLayout layout = Lay(text, style);
    if (draw_) {
      SetRgb(p, color);
      DrawText(p, layout, x, y);
    }
    return layout.height;
  }

  TextStyle CellStyle(std::size_t row, bool header, double width) const {
    return TextStyle{Size(kTableSize), header && row == 0, Align::Center, width};
  }
  double Size(double size) const { return std::max(size, minSize_); }

  Painter& p;
  double width_;
  bool draw_;
  double minSize_;
};

// Height of the blocks laid out at a width for drawing at `scale`, with the gaps between
// them, and of each block; false on bad content. Texts broken by the width go to
// `wrapped`, if set.
bool MeasureBlocks(Painter& p, const art::Picture& picture, double width, double scale, double available,
                   double& height, std::vector<double>& heights, std::string& error,
                   std::vector<std::string>* wrapped = nullptr) {
  BlockPainter painter(p, width, false, scale);
  painter.wrapped = wrapped;
  height = 0.0;
  heights.clear();
  for (std::size_t i = 0; i < picture.blocks.size(); ++i) {
    if (i > 0) height += kBlockGap;
    painter.room = available - height;
    heights.push_back(std::visit(painter, picture.blocks[i]));
    height += heights.back();
    if (!painter.error.empty()) {
      error = painter.error;
      return false;
    }
  }
  return true;
}

}  // namespace

bool LayOutPicture(Painter& p, const art::Picture& picture, PictureLayout& layout, std::string& error) {
  if (picture.width <= 0 || picture.height <= 0) {
    error = picture.name + ": picture size " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
            " is empty";
    return false;
  }
  layout = PictureLayout{};
  layout.padding = kPad;
  const double width = picture.width - 2 * kPad;
  const double available = picture.height - 2 * kPad;
  layout.available = available;

  // Scale the block layout down until it fits. A smaller scale lays the blocks out at a
  // wider logical width, where text wraps into fewer lines, and sets the smaller texts
  // larger to keep them legible, so the largest scale that fits is searched for between
  // kMinPictureScale and 1.0. Blocks that do not fit even at the smallest scale run past
  // the card's padding.
  double scale = 1.0, height = 0.0;
  std::vector<double> heights;
  std::string reason;
  auto measure = [&](double s, double& h, std::vector<std::string>* wrapped = nullptr) {
    if (MeasureBlocks(p, picture, width / s, s, available / s, h, heights, reason, wrapped)) return true;
    error = picture.name + ": " + reason;
    return false;
  };
  if (!measure(1.0, height, &layout.wrapped)) return false;
  layout.contentHeight = height;
  if (height > available) {
    double fits = kMinPictureScale, tooBig = 1.0;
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
    if (!measure(scale, height)) return false;
  }
  layout.scale = scale;
  double top = 0.0;
  for (double h : heights) {
    layout.blockTops.push_back(top * scale);
    layout.blockHeights.push_back(h * scale);
    top += h + kBlockGap;
  }
  return true;
}

bool DrawPicture(Painter& p, const art::Picture& picture, std::string& error) {
  PictureLayout layout;
  if (!LayOutPicture(p, picture, layout, error)) return false;
  const double scale = layout.scale;
  const double width = picture.width - 2 * kPad;

  p.Save();
  RoundedRect(p, 1.0, 1.0, picture.width - 2.0, picture.height - 2.0, kCardRadius);
  SetRgb(p, kCard);
  p.Fill();
  SetRgb(p, kCardEdge);
  p.SetLineWidth(2.0);
  StrokePath(p);

  // The blocks hang from the top of the card, so a heading stands in the same place on
  // every page.
  p.Translate(kPad, kPad);
  p.Scale(scale, scale);
  BlockPainter painter(p, width / scale, true, scale);
  double top = 0.0;
  for (std::size_t i = 0; i < picture.blocks.size(); ++i) {
    painter.room = layout.available / scale - top;
    const double h = std::visit(painter, picture.blocks[i]);
    p.Translate(0.0, h + kBlockGap);
    top += h + kBlockGap;
  }
  p.Restore();
  return true;
}

std::unique_ptr<Image> RenderPicture(Painter& host, const art::Picture& picture, int width, int height,
                                     std::string& error) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
    error = picture.name + ": cannot render at " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
    return nullptr;
  }
  std::unique_ptr<Image> image = host.NewImage(width, height);
  if (!image) {
    error =
        picture.name + ": cannot make an image of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
    return nullptr;
  }
  bool ok = false;
  {
    std::unique_ptr<Painter> p = host.PainterFor(*image);
    if (picture.width > 0 && picture.height > 0) {
      p->Scale(static_cast<double>(width) / picture.width, static_cast<double>(height) / picture.height);
    }
    ok = DrawPicture(*p, picture, error);
  }
  if (!ok) return nullptr;
  return image;
}

}  // namespace draw
