/*
 * Draws mahjong tiles as paths and font glyphs, and turns the notation of a tile row into placed
 * tiles. LayoutTileRow parses the row with ParseTiles and places its tiles in units of one tile
 * width; DrawTileRow scales those places and has DrawTile paint the tiles. DrawTile paints shadow,
 * body and face from back to front, then hands a face box to DrawFace, which picks a pattern by
 * suit letter. The patterns change the painter's colour and line settings, which DrawTile's Save
 * and Restore keep to the one tile.
 */
#include "draw/tiles.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "draw/shapes.h"
#include "mahjong/tile.h"

namespace draw {

namespace {

// Tile colours, picked to read well on a warm white card.
constexpr Rgb kFaceTop{1.000, 0.992, 0.960};
constexpr Rgb kFaceBottom{0.945, 0.914, 0.840};
constexpr Rgb kFaceEdge{0.690, 0.640, 0.540};
constexpr Rgb kBack{0.184, 0.541, 0.420};
constexpr Rgb kBackDark{0.118, 0.400, 0.306};
constexpr Rgb kInk{0.102, 0.102, 0.180};
constexpr Rgb kRed{0.784, 0.145, 0.173};
constexpr Rgb kDarkRed{0.620, 0.090, 0.110};
constexpr Rgb kGreen{0.118, 0.478, 0.235};
constexpr Rgb kBlue{0.122, 0.306, 0.612};
constexpr Rgb kFrameBlue{0.184, 0.365, 0.667};

// Draws a glyph of the tile font with its ink centred on (cx, cy). With fit set, the
// glyph is scaled so that its ink fills maxW × maxH; otherwise it is drawn at `size`.
void DrawGlyph(Painter& p, const char* text, double size, double cx, double cy, const Rgb& color, double maxW = 0.0,
               double maxH = 0.0) {
  constexpr double kReference = 100.0;
  const Font font{kReference, true, Typeface::Serif};
  const TextExtents ink = p.Measure(text, font);
  const double inkW = ink.inkRight - ink.inkLeft, inkH = ink.inkBottom - ink.inkTop;
  if (inkW <= 0.0 || inkH <= 0.0) return;
  double scale = size / kReference;
  // The smaller ratio keeps the glyph's proportions and both sides inside the box: ink of 80 × 90
  // in a box of 67 × 47 gives min(0.84, 0.52) = 0.52. `size` plays no part then, so callers pass
  // 0.
  if (maxW > 0.0 && maxH > 0.0) scale = std::min(maxW / inkW, maxH / inkH);
  p.Save();
  p.Translate(cx, cy);
  p.Scale(scale, scale);
  // The steps apply to the glyph in reverse order: its ink centre moves to the origin, is scaled
  // there, and then lands on (cx, cy).
  p.Translate(-(ink.inkLeft + inkW / 2.0), -(ink.inkTop + inkH / 2.0));
  SetRgb(p, color);
  p.FillText(text, font, 0.0, 0.0);
  p.Restore();
}

// --- pinzu -------------------------------------------------------------------------

struct Dot {
  double x, y;  // fractions of the face box
  Rgb color;
};

// Discs are painted from the largest to the smallest, each covering the middle of the one before.
// That leaves a coloured rim from 1 to 0.76 r, a ring from 0.60 to 0.36 r and a dot of 0.2 r.
void DrawCircle(Painter& p, double cx, double cy, double r, const Rgb& color) {
  SetRgb(p, color);
  p.Arc(cx, cy, r, 0.0, 2.0 * kPi);
  FillPath(p);
  SetRgb(p, kFaceTop);
  p.Arc(cx, cy, r * 0.76, 0.0, 2.0 * kPi);
  FillPath(p);
  SetRgb(p, color);
  p.Arc(cx, cy, r * 0.60, 0.0, 2.0 * kPi);
  FillPath(p);
  SetRgb(p, kFaceTop);
  p.Arc(cx, cy, r * 0.36, 0.0, 2.0 * kPi);
  FillPath(p);
  SetRgb(p, color);
  p.Arc(cx, cy, r * 0.2, 0.0, 2.0 * kPi);
  FillPath(p);
}

void DrawOnePin(Painter& p, double bx, double by, double bw, double bh, bool red) {
  const double cx = bx + bw / 2.0, cy = by + bh / 2.0;
  const double r = std::min(bw, bh) * 0.47;
  const Rgb outer = red ? kRed : kGreen;
  SetRgb(p, outer);
  p.Arc(cx, cy, r, 0.0, 2.0 * kPi);
  FillPath(p);
  SetRgb(p, kFaceTop);
  p.Arc(cx, cy, r * 0.86, 0.0, 2.0 * kPi);
  FillPath(p);
  // A ring of small beads between the rims, as on the real tile.
  SetRgb(p, red ? kRed : kBlue);
  for (int i = 0; i < 12; ++i) {
    const double a = i * 2.0 * kPi / 12.0;
    p.Arc(cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72, r * 0.09, 0.0, 2.0 * kPi);
    FillPath(p);
  }
  SetRgb(p, kRed);
  p.Arc(cx, cy, r * 0.55, 0.0, 2.0 * kPi);
  FillPath(p);
  SetRgb(p, kFaceTop);
  p.Arc(cx, cy, r * 0.40, 0.0, 2.0 * kPi);
  FillPath(p);
  SetRgb(p, kRed);
  for (int i = 0; i < 8; ++i) {
    const double a = i * 2.0 * kPi / 8.0 + kPi / 8.0;
    p.MoveTo(cx, cy);
    p.Arc(cx, cy, r * 0.36, a - 0.18, a + 0.18);
    p.ClosePath();
    FillPath(p);
  }
  SetRgb(p, red ? kRed : kGreen);
  p.Arc(cx, cy, r * 0.14, 0.0, 2.0 * kPi);
  FillPath(p);
}

void DrawPinzu(Painter& p, double bx, double by, double bw, double bh, const Tile& tile) {
  const int n = tile.rank();
  if (n == 1) {
    // Rank 1 is never a red five, since red() needs number 0 and rank() turns that into 5.
    DrawOnePin(p, bx, by, bw, bh, false);
    return;
  }
  std::vector<Dot> dots;
  double r = 0.2;  // radius as a fraction of the box width
  const Rgb B = kBlue, G = kGreen, R = kRed;
  switch (n) {
    case 2:
      dots = {{0.5, 0.25, G}, {0.5, 0.75, B}};
      r = 0.27;
      break;
    case 3:
      dots = {{0.23, 0.17, B}, {0.5, 0.5, R}, {0.77, 0.83, G}};
      r = 0.21;
      break;
    case 4:
      dots = {{0.27, 0.25, B}, {0.73, 0.25, G}, {0.27, 0.75, G}, {0.73, 0.75, B}};
      r = 0.22;
      break;
    case 5:
      dots = {{0.24, 0.18, B}, {0.76, 0.18, G}, {0.5, 0.5, R}, {0.24, 0.82, G}, {0.76, 0.82, B}};
      r = 0.2;
      break;
    case 6:
      dots = {{0.28, 0.14, G}, {0.72, 0.14, G}, {0.28, 0.55, R}, {0.72, 0.55, R}, {0.28, 0.86, R}, {0.72, 0.86, R}};
      r = 0.18;
      break;
    case 7:
      dots = {{0.2, 0.11, G}, {0.5, 0.21, G},  {0.8, 0.31, G}, {0.28, 0.6, R},
              {0.72, 0.6, R}, {0.28, 0.87, R}, {0.72, 0.87, R}};
      r = 0.16;
      break;
    case 8:
      for (double y : {0.11, 0.37, 0.63, 0.89}) {
        dots.push_back({0.28, y, B});
        dots.push_back({0.72, y, B});
      }
      r = 0.155;
      break;
    default:
      for (int row = 0; row < 3; ++row) {
        const Rgb c = row == 0 ? B : row == 1 ? R : G;
        for (double x : {0.19, 0.5, 0.81}) dots.push_back({x, 0.15 + row * 0.35, c});
      }
      r = 0.155;
      break;
  }
  for (const Dot& d : dots) {
    // The radius scales with the width alone, so dots stay round though their centres scale with
    // both sides. A red five overrides the colours of the whole pattern.
    DrawCircle(p, bx + d.x * bw, by + d.y * bh, r * bw, tile.red() ? kRed : d.color);
  }
}

// --- souzu -------------------------------------------------------------------------

struct Stick {
  double x, y;   // centre, fractions of the face box
  double angle;  // degrees, clockwise
  // Marks a stick that is red on an ordinary tile; a red five colours them all regardless.
  bool red;
};

void DrawStick(Painter& p, double cx, double cy, double length, double thick, double angleDeg, const Rgb& color) {
  p.Save();
  p.Translate(cx, cy);
  // Turning about the stick's own centre lets the rest be drawn upright. Positive degrees turn
  // clockwise because y points down.
  p.Rotate(angleDeg * kPi / 180.0);
  const double x = -thick / 2.0, y = -length / 2.0;
  SetRgb(p, color);
  RoundedRect(p, x, y, thick, length, thick * 0.45);
  FillPath(p);
  // A light line down the middle, and the joints at the ends and the middle.
  SetRgb(p, kFaceTop, 0.85);
  p.SetLineWidth(thick * 0.16);
  p.MoveTo(0.0, y + length * 0.12);
  p.LineTo(0.0, y + length * 0.42);
  p.MoveTo(0.0, y + length * 0.58);
  p.LineTo(0.0, y + length * 0.88);
  StrokePath(p);
  SetRgb(p, color);
  // The joints go on last to cover the body. The end ones are centred on the ends, so they stick
  // out by 0.16 of the thickness.
  for (double f : {0.0, 0.5, 1.0}) {
    const double jy = y + length * f;
    RoundedRect(p, x - thick * 0.12, jy - thick * 0.16, thick * 1.24, thick * 0.32, thick * 0.14);
    FillPath(p);
  }
  p.Restore();
}

// Layered from back to front: a later shape hides the edges of an earlier one, so the order of the
// blocks matters.
void DrawBird(Painter& p, double bx, double by, double bw, double bh, bool red) {
  auto X = [&](double f) { return bx + f * bw; };
  auto Y = [&](double f) { return by + f * bh; };
  const double u = bw;  // lengths scale with the box width
  const Rgb body = red ? kRed : kGreen;
  // Tail feathers fanned up and to the left, each with an eye at its tip.
  const double baseX = X(0.44), baseY = Y(0.64);
  // Each feather is drawn along the x axis and turned into place: with y pointing down, -90
  // degrees points straight up and -135 up and to the left.
  const double angles[] = {-135.0, -112.0, -90.0};
  const Rgb tips[] = {kBlue, kRed, kBlue};
  for (int i = 0; i < 3; ++i) {
    p.Save();
    p.Translate(baseX, baseY);
    p.Rotate(angles[i] * kPi / 180.0);
    SetRgb(p, body);
    // A unit circle under an uneven scale gives an ellipse. The scale is undone before the fill,
    // which relies on the path outlasting Restore; body and wing are made the same way.
    p.Save();
    p.Translate(u * 0.26, 0.0);
    p.Scale(u * 0.27, u * 0.085);
    p.Arc(0.0, 0.0, 1.0, 0.0, 2.0 * kPi);
    p.Restore();
    FillPath(p);
    SetRgb(p, tips[i]);
    p.Arc(u * 0.46, 0.0, u * 0.065, 0.0, 2.0 * kPi);
    FillPath(p);
    p.Restore();
  }
  // Body and wing.
  SetRgb(p, body);
  p.Save();
  p.Translate(X(0.56), Y(0.64));
  p.Rotate(-0.35);
  p.Scale(u * 0.27, u * 0.2);
  p.Arc(0.0, 0.0, 1.0, 0.0, 2.0 * kPi);
  p.Restore();
  FillPath(p);
  SetRgb(p, red ? kDarkRed : kBackDark);
  p.Save();
  p.Translate(X(0.52), Y(0.64));
  p.Rotate(-0.55);
  p.Scale(u * 0.17, u * 0.09);
  p.Arc(0.0, 0.0, 1.0, 0.0, 2.0 * kPi);
  p.Restore();
  FillPath(p);
  // Head with a red crest, an eye and a beak pointing right.
  SetRgb(p, kRed);
  p.MoveTo(X(0.70), Y(0.33));
  p.LineTo(X(0.74), Y(0.21));
  p.LineTo(X(0.80), Y(0.32));
  p.ClosePath();
  FillPath(p);
  SetRgb(p, body);
  p.Arc(X(0.74), Y(0.40), u * 0.13, 0.0, 2.0 * kPi);
  FillPath(p);
  SetRgb(p, kDarkRed);
  p.MoveTo(X(0.84), Y(0.37));
  p.LineTo(X(0.98), Y(0.41));
  p.LineTo(X(0.84), Y(0.45));
  p.ClosePath();
  FillPath(p);
  SetRgb(p, kFaceTop);
  p.Arc(X(0.77), Y(0.385), u * 0.045, 0.0, 2.0 * kPi);
  FillPath(p);
  SetRgb(p, kInk);
  p.Arc(X(0.775), Y(0.385), u * 0.022, 0.0, 2.0 * kPi);
  FillPath(p);
  // Legs.
  SetRgb(p, kDarkRed);
  p.SetLineWidth(u * 0.035);
  p.SetLineCap(LineCap::Round);
  p.MoveTo(X(0.52), Y(0.78));
  p.LineTo(X(0.48), Y(0.93));
  p.MoveTo(X(0.62), Y(0.77));
  p.LineTo(X(0.62), Y(0.93));
  StrokePath(p);
}

void DrawSouzu(Painter& p, double bx, double by, double bw, double bh, const Tile& tile) {
  const int n = tile.rank();
  if (n == 1) {
    DrawBird(p, bx, by, bw, bh, tile.red());
    return;
  }
  std::vector<Stick> sticks;
  // Made for two rows: sticks 0.4 long centred at 0.26 and 0.74 cover 0.06 to 0.46 and 0.54 to
  // 0.94 of the height.
  double length = 0.4;  // fraction of the box height
  double thick = 0.16;  // fraction of the box width
  switch (n) {
    case 2: sticks = {{0.5, 0.26, 0, false}, {0.5, 0.74, 0, false}}; break;
    case 3: sticks = {{0.5, 0.26, 0, false}, {0.28, 0.74, 0, false}, {0.72, 0.74, 0, false}}; break;
    case 4:
      sticks = {{0.28, 0.26, 0, false}, {0.72, 0.26, 0, false}, {0.28, 0.74, 0, false}, {0.72, 0.74, 0, false}};
      break;
    case 5:
      sticks = {{0.2, 0.26, 0, false},
                {0.8, 0.26, 0, false},
                {0.5, 0.5, 0, true},
                {0.2, 0.74, 0, false},
                {0.8, 0.74, 0, false}};
      break;
    case 6:
      for (double y : {0.26, 0.74}) {
        for (double x : {0.2, 0.5, 0.8}) sticks.push_back({x, y, 0, false});
      }
      break;
    case 7:
      sticks.push_back({0.5, 0.16, 0, true});
      for (double y : {0.5, 0.83}) {
        for (double x : {0.2, 0.5, 0.8}) sticks.push_back({x, y, 0, false});
      }
      length = 0.28;
      break;
    case 8:
      // The inner sticks tilt in opposite ways above and below, so the upper pair leans together
      // at the top and the lower pair at the bottom. Four columns need thinner sticks.
      sticks = {{0.13, 0.26, 0, false}, {0.37, 0.26, 22, false},  {0.63, 0.26, -22, false}, {0.87, 0.26, 0, false},
                {0.13, 0.74, 0, false}, {0.37, 0.74, -22, false}, {0.63, 0.74, 22, false},  {0.87, 0.74, 0, false}};
      thick = 0.12;
      break;
    default:
      for (double y : {0.17, 0.5, 0.83}) {
        // The comparison is exact because x is taken straight from the list; it makes the middle
        // column red.
        for (double x : {0.2, 0.5, 0.8}) sticks.push_back({x, y, 0, x == 0.5});
      }
      length = 0.28;
      thick = 0.13;
      break;
  }
  for (const Stick& s : sticks) {
    const Rgb color = tile.red() || s.red ? kRed : kGreen;
    DrawStick(p, bx + s.x * bw, by + s.y * bh, length * bh, thick * bw, s.angle, color);
  }
}

// --- manzu and honours ---------------------------------------------------------------

void DrawManzu(Painter& p, double bx, double by, double bw, double bh, const Tile& tile) {
  static const char* const kNumerals[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  const double cx = bx + bw / 2.0;
  // The numerals share one size, small enough that the tallest (五, 九) keeps clear of 萬.
  DrawGlyph(p, kNumerals[tile.rank()], std::min(bw * 0.72, bh * 0.5), cx, by + bh * 0.22, tile.red() ? kRed : kInk);
  DrawGlyph(p, "萬", 0.0, cx, by + bh * 0.72, tile.red() ? kRed : kDarkRed, bw * 0.84, bh * 0.46);
}

void DrawHonour(Painter& p, double bx, double by, double bw, double bh, const Tile& tile) {
  const double cx = bx + bw / 2.0, cy = by + bh / 2.0;
  switch (tile.number) {
    case 5: {  // 白: an empty blue frame
      // Insets are taken from the width on all four sides, so the frame is even. The outer stroke
      // covers 0.085 to 0.155 of the width.
      const double inset = bw * 0.12;
      SetRgb(p, kFrameBlue);
      p.SetLineWidth(bw * 0.07);
      RoundedRect(p, bx + inset, by + inset, bw - 2 * inset, bh - 2 * inset, bw * 0.06);
      StrokePath(p);
      p.SetLineWidth(bw * 0.025);
      const double inner = inset + bw * 0.09;
      RoundedRect(p, bx + inner, by + inner, bw - 2 * inner, bh - 2 * inner, bw * 0.03);
      StrokePath(p);
      return;
    }
    case 6: DrawGlyph(p, "發", 0.0, cx, cy, kGreen, bw * 0.9, bh * 0.72); return;
    case 7: DrawGlyph(p, "中", 0.0, cx, cy, kRed, bw * 0.9, bh * 0.8); return;
    default: {
      // Numbers other than 5, 6 and 7 index this table, so an honour's number must be 1 to 4 here.
      static const char* const kWinds[] = {"", "東", "南", "西", "北"};
      DrawGlyph(p, kWinds[tile.number], 0.0, cx, cy, kInk, bw * 0.88, bh * 0.7);
      return;
    }
  }
}

// A red five says so by a shape as well as by its colour: a small star in the face's
// corner, ringed in ivory so that it stands clear of the face's pattern.
void DrawRedFiveStar(Painter& p, double cx, double cy, double radius) {
  // Ten points 36 degrees apart, starting straight up, alternate between the tip radius r and 0.45
  // r.
  auto starPath = [&](double r) {
    p.BeginPath();
    for (int i = 0; i < 10; ++i) {
      const double a = -kPi / 2.0 + i * kPi / 5.0;
      const double d = i % 2 == 0 ? r : r * 0.45;
      if (i == 0) {
        p.MoveTo(cx + d * std::cos(a), cy + d * std::sin(a));
      } else {
        p.LineTo(cx + d * std::cos(a), cy + d * std::sin(a));
      }
    }
    p.ClosePath();
  };
  CirclePath(p, cx, cy, radius * 1.1);
  SetRgb(p, kFaceTop);
  FillPath(p);
  starPath(radius);
  SetRgb(p, kDarkRed);
  FillPath(p);
}

void DrawFace(Painter& p, double bx, double by, double bw, double bh, const Tile& tile) {
  switch (tile.suit) {
    case 'm': DrawManzu(p, bx, by, bw, bh, tile); break;
    case 'p': DrawPinzu(p, bx, by, bw, bh, tile); break;
    case 's': DrawSouzu(p, bx, by, bw, bh, tile); break;
    default: DrawHonour(p, bx, by, bw, bh, tile); break;
  }
}

}  // namespace

// On failure `out` keeps its old content and only `error` is written. Just the engine's ParseError
// becomes a message; other exceptions pass through.
bool ParseTiles(std::string_view notation, std::vector<Tile>& out, std::string& error) {
  if (notation.empty()) {
    out.clear();
    return true;
  }
  std::vector<mahjong::Tile> parsed;
  try {
    parsed = mahjong::ParseTiles(notation);
  } catch (const mahjong::ParseError& e) {
    // The engine's message names the string too; keep only its reason after the quote.
    std::string_view reason = e.what();
    // For "12x" the text up to and including '12x': is cut off; a message without that part is
    // kept whole. `reason` points into the exception, so it is copied before the handler ends.
    const std::string quoted = "'" + std::string(notation) + "': ";
    if (const std::size_t at = reason.find(quoted); at != std::string_view::npos) {
      reason.remove_prefix(at + quoted.size());
    }
    error = "bad tile notation \"" + std::string(notation) + "\": " + std::string(reason);
    return false;
  }
  // Indexed by the value of the engine's suit, so the letters must keep the order of its
  // enumerators.
  static constexpr char kSuits[] = {'m', 'p', 's', 'z'};
  out.clear();
  for (const mahjong::Tile& t : parsed) {
    // Number 0 is the only mark of a red five from here on; the engine's separate flag is dropped.
    out.push_back(Tile{kSuits[static_cast<int>(mahjong::SuitOf(t.kind))], t.red ? 0 : mahjong::NumberOf(t.kind)});
  }
  return true;
}

void DrawTile(Painter& p, double x, double y, double width, const Tile& tile, TilePose pose) {
  const bool sideways = pose == TilePose::Sideways;
  // At width 100 an upright tile is 100 × 136 and a sideways one 136 × 100. Radii and line widths
  // come from `width` in both.
  const double w = sideways ? width * kTileAspect : width;
  const double h = sideways ? width : width * kTileAspect;
  const double radius = width * 0.12;
  const double thickness = width * 0.13;  // the back showing under the face

  p.Save();
  // Soft shadow: a few widening, faint layers down and to the right.
  for (int i = 3; i >= 1; --i) {
    const double spread = width * 0.02 * i;
    p.SetColor({0.0, 0.0, 0.0, 0.07});
    RoundedRect(p, x + width * 0.04 - spread / 2, y + width * 0.06 - spread / 2, w + spread, h + spread,
                radius + spread / 2);
    FillPath(p);
  }

  const bool down = pose == TilePose::FaceDown;
  // The body: the back's colour for an upright tile, ivory under a face-down one.
  if (down) {
    SetRgb(p, kFaceBottom);
  } else {
    SetRgb(p, kBack);
  }
  RoundedRect(p, x, y, w, h, radius);
  FillPath(p);

  // The face stops short of the body's lower edge in either pose, leaving a strip of the other
  // colour: it takes 123 of 136 at width 100 upright, 87 of 100 sideways.
  const double fh = h - thickness;
  const Rgb top = down ? Rgb{0.247, 0.639, 0.502} : kFaceTop;
  const Rgb bottom = down ? kBack : kFaceBottom;
  RoundedRect(p, x, y, w, fh, radius);
  p.SetLinearGradient(0.0, y, 0.0, y + fh, {{0.0, WithAlpha(top)}, {1.0, WithAlpha(bottom)}});
  // Fill and not FillPath: the edge stroke below adds no path of its own and needs this one to be
  // still there.
  p.Fill();
  SetRgb(p, down ? kBackDark : kFaceEdge, 0.9);
  p.SetLineWidth(width * 0.025);
  StrokePath(p);
  // Outline of the whole tile, so that neighbours stay apart.
  SetRgb(p, down ? kFaceEdge : kBackDark, 0.8);
  p.SetLineWidth(width * 0.02);
  RoundedRect(p, x, y, w, h, radius);
  StrokePath(p);

  if (!down) {
    // The face's content, drawn upright in its own frame and turned for a sideways tile.
    const double margin = width * 0.1;
    // Width and height swap for a sideways tile because the frame is turned below. At width 100
    // the box is 80 × 103 upright and 67 × 116 sideways.
    const double cw = (sideways ? fh : w) - 2 * margin;
    const double ch = (sideways ? w : fh) - 2 * margin;
    // The origin goes to the centre of the face, not of the whole tile, so the quarter turn to the
    // left keeps the content on the face.
    p.Translate(x + w / 2.0, y + fh / 2.0);
    if (sideways) p.Rotate(-kPi / 2.0);
    DrawFace(p, -cw / 2.0, -ch / 2.0, cw, ch, tile);
    if (tile.red()) DrawRedFiveStar(p, cw / 2.0 - width * 0.02, -ch / 2.0 + width * 0.02, width * 0.13);
  }
  p.Restore();
}

// Builds the row in a local layout and moves it to `out` at the very end, so a failure on the way
// leaves `out` as it was.
bool LayoutTileRow(const art::TileRow& row, TileRowLayout& out, std::string& error) {
  TileRowLayout layout;
  // Tiles are placed standing on one baseline (y = 0 is the baseline, up is negative),
  // then shifted so that the row's top is at 0.
  double x = 0.0;
  // `bottom` is where the tile stands. The function does not advance `x`, which lets two tiles
  // share one place in an added kan.
  auto place = [&](const Tile& tile, TilePose pose, double bottom) {
    const double h = pose == TilePose::Sideways ? 1.0 : kTileAspect;
    layout.tiles.push_back({tile, pose, x, bottom - h});
  };
  constexpr double kMeldGap = 0.3;
  constexpr double kWinningGap = 0.45;

  std::vector<Tile> concealed;
  if (!ParseTiles(row.concealed, concealed, error)) return false;
  for (const Tile& t : concealed) {
    place(t, TilePose::Upright, 0.0);
    x += 1.0;
  }
  for (const art::Meld& meld : row.melds) {
    std::vector<Tile> tiles;
    if (!ParseTiles(meld.tiles, tiles, error)) return false;
    const bool kan = meld.kind == art::MeldKind::OpenKan || meld.kind == art::MeldKind::AddedKan ||
                     meld.kind == art::MeldKind::ClosedKan;
    const std::size_t want = kan ? 4 : 3;
    if (tiles.size() != want) {
      error =
          "meld \"" + meld.tiles + "\" has " + std::to_string(tiles.size()) + " tiles, needs " + std::to_string(want);
      return false;
    }
    // In an added kan the tile after the called one is the added one, so the called index ends at
    // 2; with 3 the step to the next tile would run past the fourth. An open kan allows 0 to 3.
    const int lastCalled = meld.kind == art::MeldKind::AddedKan ? 2 : static_cast<int>(want) - 1;
    if (meld.kind != art::MeldKind::ClosedKan && (meld.calledIndex < 0 || meld.calledIndex > lastCalled)) {
      error = "meld \"" + meld.tiles + "\": called index " + std::to_string(meld.calledIndex) + " outside 0.." +
              std::to_string(lastCalled);
      return false;
    }
    if (!layout.tiles.empty()) x += kMeldGap;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
      const int index = static_cast<int>(i);
      if (meld.kind == art::MeldKind::ClosedKan) {
        place(tiles[i], i == 0 || i == 3 ? TilePose::FaceDown : TilePose::Upright, 0.0);
        x += 1.0;
      } else if (index == meld.calledIndex) {
        place(tiles[i], TilePose::Sideways, 0.0);
        if (meld.kind == art::MeldKind::AddedKan) {
          // The added tile lies on top of the called one.
          ++i;
          // Stands on the called tile, which lying down is 1 high, at the same `x`. Its top is at
          // -2, and the row grows by one sideways width for the pair.
          place(tiles[i], TilePose::Sideways, -1.0);
        }
        x += kTileAspect;
      } else {
        place(tiles[i], TilePose::Upright, 0.0);
        x += 1.0;
      }
    }
  }
  if (!row.winning.empty()) {
    std::vector<Tile> winning;
    if (!ParseTiles(row.winning, winning, error)) return false;
    if (winning.size() != 1) {
      error = "winning tile \"" + row.winning + "\" must be exactly one tile";
      return false;
    }
    if (!layout.tiles.empty()) x += kWinningGap;
    place(winning[0], TilePose::Upright, 0.0);
    x += 1.0;
  }
  // Upright tiles have their top at -1.36 and an added kan reaches -2. With such a kan everything
  // moves down by 2, so upright tiles start at 0.64 and the row is 2 high.
  double top = 0.0;
  for (const auto& p : layout.tiles) top = std::min(top, p.y);
  for (auto& p : layout.tiles) p.y -= top;
  layout.width = x;
  // Tiles stand on 0, so the distance up to the highest top is the height. For an empty row -top
  // would be minus zero.
  layout.height = layout.tiles.empty() ? 0.0 : -top;
  out = std::move(layout);
  return true;
}

// List order matters: a tile's shadow reaches 0.07 of a width past its right edge, and the next
// tile covers it where they touch.
void DrawTileRow(Painter& p, double x, double y, double tileWidth, const TileRowLayout& layout) {
  for (const auto& t : layout.tiles) {
    DrawTile(p, x + t.x * tileWidth, y + t.y * tileWidth, tileWidth, t.tile, t.pose);
  }
}

}  // namespace draw
