#include "draw/renderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <vector>

#include "draw/shapes.h"
#include "draw/text.h"
#include "scene/assets.h"
#include "scene/ui_kit.h"

namespace draw {

namespace {

// Rectangle in screen pixels with a top-left origin.
struct Box {
  double x, y, w, h;
};

Box ScreenBox(const engine::Scene& scene, const engine::Rect& r) {
  return Box{r.x, scene.screen().height - (r.y + r.height), r.width, r.height};
}

Color ToColor(const engine::Color& c) { return Color{c.r, c.g, c.b, c.a}; }

void PaintBackground(Painter& p, const engine::Screen& screen) {
  // A dark table green, a little lighter at the top.
  RectPath(p, 0.0, 0.0, screen.width, screen.height);
  p.SetLinearGradient(0.0, 0.0, 0.0, screen.height,
                      {{0.0, Color{0.063, 0.235, 0.176, 1.0}}, {1.0, Color{0.035, 0.149, 0.110, 1.0}}});
  FillPath(p);
}

// The corner radius that a layer shares with the plate it lies on: its own picture's,
// else the nearest parent picture's.
double LayerCornerRadius(const engine::GameObject& object) {
  for (const engine::GameObject* o = &object; o != nullptr; o = o->parent()) {
    if (const auto* p = o->GetComponent<engine::Picture>(); p != nullptr && p->cornerRadius > 0.0f) {
      return p->cornerRadius;
    }
  }
  return 0.0;
}

void DrawGradient(Painter& p, const Box& box, double radius, const engine::GradientEffect& g) {
  if (box.w <= 0.0 || box.h <= 0.0) return;
  // A vertical blend from color1 (top) to color2 (bottom) as tall as the layer, starting
  // `offset` of the height down (its midpoint moves with the offset): at 0.0 it fills
  // the layer (black to red when pressed); at 0.7 the first colour covers the upper
  // part and the second rises to 30% along the bottom, a soft glow.
  const double offset = std::clamp(static_cast<double>(g.offset), 0.0, 1.0);
  const double y0 = box.y + offset * box.h;
  engine::Color c1 = g.color1, c2 = g.color2;
  // A transparent end takes the other end's hue, so the blend fades without greying.
  if (c1.a <= 0.0f) c1 = {c2.r, c2.g, c2.b, 0.0f};
  if (c2.a <= 0.0f) c2 = {c1.r, c1.g, c1.b, 0.0f};
  if (c1.a <= 0.0f && c2.a <= 0.0f) return;
  RoundedRect(p, box.x, box.y, box.w, box.h, radius);
  p.SetLinearGradient(0.0, y0, 0.0, y0 + box.h, {{0.0, ToColor(c1)}, {1.0, ToColor(c2)}});
  FillPath(p);
}

// A label whose phrases are set apart by ideographic spaces (the quiz's answer lines:
// "5,200点　親：2,600点　子：1,300点　（基本点　1,280）") breaks between its phrases,
// not inside a word: its lines are filled phrase by phrase, and a bracketed group stays
// whole. A phrase wider than the line is left to the ordinary line breaking.
std::string BreakAtPhrases(Painter& p, const std::string& text, const Font& font, double width) {
  static constexpr std::string_view kSpace = "\u3000", kOpen = "\uff08", kClose = "\uff09";
  if (width <= 0.0 || text.find(kSpace) == std::string::npos || text.find('\n') != std::string::npos ||
      text.find('\r') != std::string::npos || p.Measure(text, font).advance <= width) {
    return text;
  }
  // Phrases: split at ideographic spaces outside full-width brackets.
  std::vector<std::string> phrases(1);
  int depth = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::string_view rest = std::string_view(text).substr(i);
    if (rest.starts_with(kSpace) && depth == 0) {
      phrases.emplace_back();
      i += kSpace.size();
      continue;
    }
    if (rest.starts_with(kOpen)) ++depth;
    if (rest.starts_with(kClose) && depth > 0) --depth;
    phrases.back() += text[i];
    ++i;
  }
  std::string out, line;
  for (const std::string& phrase : phrases) {
    std::string longer = line.empty() ? phrase : line + std::string(kSpace) + phrase;
    if (!line.empty() && p.Measure(longer, font).advance > width) {
      out += line + "\n";
      longer = phrase;
    }
    line = std::move(longer);
  }
  return out + line;
}

// `designPixel` is one design pixel at the screen's width: the smallest size holds in it
// even where a short safe area scales a panel's units below it.
void DrawLabel(Painter& p, const Box& box, float unitScale, double designPixel, const engine::TextLabel& label) {
  // A text that ends in a line break (a score-table cell without a name) is laid out
  // without it, so it sits where the same text without the break would.
  const std::string text(WithoutTrailingBreaks(label.text));
  if (!label.drawn || text.empty() || label.color.a <= 0.0f) return;
  const Align align = label.align == engine::TextAlign::Left    ? Align::Left
                      : label.align == engine::TextAlign::Right ? Align::Right
                                                                : Align::Center;
  const double minSize = kMinTextSize * std::max(static_cast<double>(unitScale), designPixel);
  double size = std::max(static_cast<double>(label.fontSize) * unitScale, minSize);
  const double width = box.w > 0.0 ? box.w : -1.0;
  auto layOut = [&] {
    return LayOutText(p, BreakAtPhrases(p, text, Font{size, label.bold}, width),
                      TextStyle{size, label.bold, align, width});
  };
  TextLayout layout = layOut();
  // Text taller than its box shrinks, but never below the smallest size. One line fits
  // when its ink does: the font's line height has room above and below the glyphs.
  auto fits = [&]() {
    if (layout.height <= box.h) return true;
    if (layout.lines.size() != 1) return false;
    const TextExtents ink = p.Measure(layout.lines[0].text, layout.font);
    return ink.inkBottom - ink.inkTop <= box.h;
  };
  while (!fits() && size > minSize) {
    size = std::max(minSize, size * 0.92);
    layout = layOut();
  }
  const double y = label.verticalCenter ? box.y + (box.h - layout.height) / 2.0 : box.y;
  p.SetColor(ToColor(label.color));
  DrawText(p, layout, box.x, y);
}

// An answer mark: the ring of a right answer and the cross of a wrong one, drawn as
// shapes of one stroke weight (a font's ○ is much lighter than its ×), in the label's
// colour, as large as fits the button's height.
void DrawMark(Painter& p, const Box& box, bool correct, const engine::TextLabel& label) {
  if (!label.drawn || label.color.a <= 0.0f) return;
  const double size = std::min(box.w, box.h) * 0.78;
  const double stroke = size * 0.13;
  const double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
  p.Save();
  p.SetColor(ToColor(label.color));
  p.SetLineWidth(stroke);
  if (correct) {
    CirclePath(p, cx, cy, (size - stroke) / 2.0);
  } else {
    const double d = (size - stroke) / 2.0 * 0.92;
    p.SetLineCap(LineCap::Round);
    p.BeginPath();
    p.MoveTo(cx - d, cy - d);
    p.LineTo(cx + d, cy + d);
    p.MoveTo(cx + d, cy - d);
    p.LineTo(cx - d, cy + d);
  }
  StrokePath(p);
  p.Restore();
}

// Where a picture of natural size aw × ah sits in its box: as large as fits, centred.
Box FitBox(const Box& box, double aw, double ah) {
  if (aw <= 0.0 || ah <= 0.0) return box;
  const double scale = std::min(box.w / aw, box.h / ah);
  const double w = aw * scale, h = ah * scale;
  return Box{box.x + (box.w - w) / 2.0, box.y + (box.h - h) / 2.0, w, h};
}

// The pixel size a picture of `asset` is rasterised at in `box` on the painter's
// transform: the output's, so that the picture is sharp at any window size.
void PixelSize(Painter& p, const Box& box, const engine::ImageAsset& asset, int& width, int& height) {
  const Box fit = FitBox(box, asset.width, asset.height);
  double pw = fit.w, ph = fit.h;
  p.UserToDeviceDistance(pw, ph);
  width = std::max(1, static_cast<int>(std::lround(std::fabs(pw))));
  height = std::max(1, static_cast<int>(std::lround(std::fabs(ph))));
}

// A button showing an answer's mark: a shown child labelled as a mark.
bool IsMarking(const engine::GameObject& button) {
  for (const auto& child : button.children()) {
    if (!child->activeSelf()) continue;
    const auto* label = child->GetComponent<engine::TextLabel>();
    if (label != nullptr && label->mark != engine::LabelMark::None) return true;
  }
  return false;
}

// A button with nothing to say (the answers and show-answer once a quiz is answered, the
// han step below 1翻, the last page's following): its plate would be an empty shape that
// offers nothing, so it is not drawn. It keeps its place and its trigger.
bool IsBlank(const engine::GameObject& object) {
  const auto* trigger = object.GetComponent<engine::PointerTrigger>();
  if (trigger == nullptr || trigger->caption == nullptr) return false;
  return trigger->caption->text.empty() && !IsMarking(object);
}

// Grows `ink` by the boxes of the object's shown descendants.
void InkBounds(const engine::Scene& scene, const engine::GameObject& object, Box& ink) {
  for (const auto& child : object.children()) {
    if (!child->activeSelf()) continue;
    const Box b = ScreenBox(scene, scene.PlacementOf(*child).rect);
    const double right = std::max(ink.x + ink.w, b.x + b.w), bottom = std::max(ink.y + ink.h, b.y + b.h);
    ink.x = std::min(ink.x, b.x);
    ink.y = std::min(ink.y, b.y);
    ink.w = right - ink.x;
    ink.h = bottom - ink.y;
    InkBounds(scene, *child, ink);
  }
}

}  // namespace

Renderer::Renderer(const scene::Assets& assets) : pictures_(assets) {}

bool Renderer::LooksDisabled(const engine::GameObject& object) const {
  const auto* trigger = object.GetComponent<engine::PointerTrigger>();
  if (trigger == nullptr || trigger->enabled) return false;
  // A switch holds the fading panel's buttons for its fade-out only; the whole panel is
  // fading then, and dimming its buttons at the tap would flash.
  if (trigger->held) return false;
  // The answer that shows a mark stays bright: the mark is read against its plate.
  return !IsMarking(object);
}

void Renderer::Draw(Painter& p, engine::Scene& scene) {
  p.Save();
  PaintBackground(p, scene.screen());
  for (const auto& root : scene.roots()) DrawObject(p, scene, *root, false);
  p.Restore();
}

void Renderer::DrawBackground(Painter& p, const engine::Scene& scene) {
  p.Save();
  PaintBackground(p, scene.screen());
  p.Restore();
}

void Renderer::DrawRoot(Painter& p, engine::Scene& scene, const engine::GameObject& root) {
  p.Save();
  DrawObject(p, scene, root, false, false);
  p.Restore();
}

void Renderer::DrawObject(Painter& p, engine::Scene& scene, const engine::GameObject& object, bool dimmed,
                          bool ownOpacity) {
  if (!object.activeSelf() || IsBlank(object)) return;
  const auto* panel = ownOpacity ? object.GetComponent<engine::ScreenPanel>() : nullptr;
  double opacity = panel == nullptr ? 1.0 : std::clamp(static_cast<double>(panel->opacity), 0.0, 1.0);
  // A button that cannot act is drawn faint and without its glow.
  bool bounded = false;
  if (!dimmed && LooksDisabled(object)) {
    dimmed = true;
    opacity *= kDisabledOpacity;
    bounded = true;
  }
  if (opacity <= 0.0) return;
  const bool group = opacity < 1.0;
  if (group) {
    p.Save();
    if (bounded) {
      // The group's image covers only where the button draws (its objects' boxes, with
      // a margin of its height for a caption that overflows), not the whole target: a
      // screen of dimmed buttons (an answer's mark shown) costs that much less to draw.
      Box ink = ScreenBox(scene, scene.PlacementOf(object).rect);
      const double margin = ink.h;
      InkBounds(scene, object, ink);
      RectPath(p, ink.x - margin, ink.y - margin, ink.w + 2.0 * margin, ink.h + 2.0 * margin);
      ClipPath(p);
    }
    p.BeginGroup();
  }

  const engine::Placement placement = scene.PlacementOf(object);
  const Box box = ScreenBox(scene, placement.rect);
  for (const auto& component : object.components()) {
    if (component->destroyed()) continue;
    if (const auto* picture = dynamic_cast<const engine::Picture*>(component.get())) {
      DrawPicture(p, scene, object, *picture);
    } else if (const auto* gradient = dynamic_cast<const engine::GradientEffect*>(component.get())) {
      if (!dimmed) DrawGradient(p, box, LayerCornerRadius(object) * placement.unitScale, *gradient);
    } else if (const auto* label = dynamic_cast<const engine::TextLabel*>(component.get())) {
      if (label->mark != engine::LabelMark::None) {
        DrawMark(p, box, label->mark == engine::LabelMark::Correct, *label);
      } else {
        DrawLabel(p, box, placement.unitScale, scene.screen().width / static_cast<double>(scene::kDesignWidth), *label);
      }
    }
  }
  for (const auto& child : object.children()) DrawObject(p, scene, *child, dimmed, true);

  if (group) {
    p.EndGroup(opacity);
    p.Restore();
  }
}

void Renderer::DrawPicture(Painter& p, engine::Scene& scene, const engine::GameObject& object,
                           const engine::Picture& picture) {
  if (!picture.drawn || picture.tint.a <= 0.0f) return;
  const engine::Placement placement = scene.PlacementOf(object);
  const Box box = ScreenBox(scene, placement.rect);
  if (box.w <= 0.0 || box.h <= 0.0) return;
  if (picture.asset == nullptr) {
    const double radius = picture.cornerRadius * placement.unitScale;
    RoundedRect(p, box.x, box.y, box.w, box.h, radius);
    p.SetColor(ToColor(picture.tint));
    FillPath(p);
    if (picture.bordered) {
      const double line = kPressedBorder * placement.unitScale;
      RoundedRect(p, box.x + line / 2.0, box.y + line / 2.0, box.w - line, box.h - line, radius - line / 2.0);
      p.SetColor(Color{picture.tint.r * 0.7, picture.tint.g * 0.7, picture.tint.b * 0.7, 1.0});
      p.SetLineWidth(line);
      StrokePath(p);
    }
    return;
  }
  const Box fit = FitBox(box, picture.asset->width, picture.asset->height);
  int width = 0, height = 0;
  PixelSize(p, box, *picture.asset, width, height);
  std::string error;
  const Image* image = pictures_.Get(p, *picture.asset, width, height, error);
  if (!error.empty()) scene.log().Error("picture " + error);
  pictures_.WantNeighbours(*picture.asset, width, height);
  if (image == nullptr) {
    // An empty card keeps the screen's layout whole.
    RoundedRect(p, fit.x, fit.y, fit.w, fit.h, 36.0 * fit.w / std::max(1, picture.asset->width));
    p.SetColor(Color{1.0, 0.984, 0.945, picture.tint.a});
    FillPath(p);
    return;
  }
  const engine::Color& tint = picture.tint;
  if (tint.r >= 1.0f && tint.g >= 1.0f && tint.b >= 1.0f) {
    p.DrawImage(*image, fit.x, fit.y, fit.w, fit.h, tint.a);
  } else {
    // The tint multiplies the picture's colours, inside the picture's own shape.
    p.DrawImageTinted(*image, fit.x, fit.y, fit.w, fit.h, ToColor(tint));
  }
}

namespace {

// Appends the bytes of values to a signature.
class Bytes {
 public:
  explicit Bytes(std::string& out) : out_(out) {}
  template <typename T>
  Bytes& operator<<(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    out_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
  Bytes& operator<<(const std::string& text) {
    *this << text.size();
    out_.append(text);
    return *this;
  }
  Bytes& operator<<(const engine::Color& c) { return *this << c.r << c.g << c.b << c.a; }

 private:
  std::string& out_;
};

}  // namespace

// Mirrors DrawObject: what it reads of `object` and below, and whether anything draws.
void Renderer::SignObject(engine::Scene& scene, const engine::GameObject& object, bool dimmed, bool ownOpacity,
                          std::string& signature, bool& draws) const {
  Bytes out(signature);
  out << object.name();
  if (!object.activeSelf()) {
    out << '-';
    return;
  }
  if (IsBlank(object)) {
    out << 'B';
    return;
  }
  const auto* panel = ownOpacity ? object.GetComponent<engine::ScreenPanel>() : nullptr;
  float opacity = panel == nullptr ? 1.0f : std::clamp(panel->opacity, 0.0f, 1.0f);
  // The dimming of a button that cannot act: its trigger, a switch holding it, its marks.
  const bool dims = !dimmed && LooksDisabled(object);
  if (dims) {
    dimmed = true;
    opacity *= static_cast<float>(kDisabledOpacity);
  }
  out << 'O' << opacity << dims;
  if (opacity <= 0.0f) return;
  const engine::Placement placement = scene.PlacementOf(object);
  out << 'P' << placement.rect.x << placement.rect.y << placement.rect.width << placement.rect.height
      << placement.unitScale;
  for (const auto& component : object.components()) {
    if (component->destroyed()) continue;
    if (const auto* picture = dynamic_cast<const engine::Picture*>(component.get())) {
      // Its corner radius is read by gradients below it too, so it counts even when the
      // picture itself is not drawn.
      out << 'I' << picture->drawn << picture->tint << (picture->asset != nullptr) << picture->cornerRadius
          << picture->bordered;
      if (picture->asset != nullptr) {
        out << picture->asset->name << picture->asset->revision << picture->asset->width << picture->asset->height;
      }
      draws = draws || (picture->drawn && picture->tint.a > 0.0f);
    } else if (const auto* gradient = dynamic_cast<const engine::GradientEffect*>(component.get())) {
      out << 'G' << gradient->color1 << gradient->color2 << gradient->offset;
      draws = draws || !dimmed;
    } else if (const auto* label = dynamic_cast<const engine::TextLabel*>(component.get())) {
      out << 'T' << label->drawn << label->text << label->color << label->fontSize << label->bold << label->align
          << label->verticalCenter << label->mark;
      draws = draws || (label->drawn && !label->text.empty() && label->color.a > 0.0f);
    }
  }
  out << 'C' << object.children().size();
  for (const auto& child : object.children()) SignObject(scene, *child, dimmed, true, signature, draws);
  out << 'E';
}

std::string Renderer::Signature(engine::Scene& scene, const engine::GameObject& root) {
  std::string signature;
  Bytes(signature) << scene.screen().width << scene.screen().height;
  bool draws = false;
  SignObject(scene, root, false, false, signature, draws);
  return draws ? signature : std::string();
}

namespace {

struct NoticeLayout {
  TextLayout text;
  ScreenRect box;
  double padX = 0.0;
  double padY = 0.0;
};

NoticeLayout LayOutNotice(Painter& p, const engine::Screen& screen, const std::string& text) {
  const double unit = screen.width / 1080.0;
  NoticeLayout out;
  out.text = LayOutText(p, text, TextStyle{40.0 * unit, false, Align::Center});
  out.padX = 44.0 * unit;
  out.padY = 26.0 * unit;
  const double bw = out.text.width + 2 * out.padX, bh = out.text.height + 2 * out.padY;
  out.box = ScreenRect{(screen.width - bw) / 2.0, screen.height - bh - 320.0 * unit, bw, bh};
  return out;
}

}  // namespace

ScreenRect Renderer::NoticeBox(Painter& p, const engine::Screen& screen, const std::string& text) {
  return LayOutNotice(p, screen, text).box;
}

void Renderer::DrawNotice(Painter& p, const engine::Screen& screen, const std::string& text, double alpha) {
  if (alpha <= 0.0) return;
  const NoticeLayout notice = LayOutNotice(p, screen, text);
  const TextLayout& layout = notice.text;
  const double padX = notice.padX, padY = notice.padY;
  const double x = notice.box.x, y = notice.box.y, bw = notice.box.width, bh = notice.box.height;
  p.Save();
  RoundedRect(p, x, y, bw, bh, bh / 2.0);
  p.SetColor(Color{0.08, 0.08, 0.08, 0.88 * alpha});
  FillPath(p);
  p.SetColor(Color{1.0, 1.0, 1.0, alpha});
  DrawText(p, layout, x + padX, y + padY);
  p.Restore();
}

bool Renderer::PictureSize(Painter& painter, engine::Scene& scene, const engine::GameObject& object,
                           const engine::ImageAsset& asset, int& width, int& height) {
  if (object.GetComponent<engine::Picture>() == nullptr) return false;
  const Box box = ScreenBox(scene, scene.PlacementOf(object).rect);
  if (box.w <= 0.0 || box.h <= 0.0) return false;
  PixelSize(painter, box, asset, width, height);
  return true;
}

bool Renderer::WantAhead(Painter& painter, engine::Scene& scene, const engine::GameObject& object,
                         const engine::ImageAsset& asset, bool soon) {
  int width = 0, height = 0;
  return PictureSize(painter, scene, object, asset, width, height) && pictures_.Want(asset, width, height, soon);
}

}  // namespace draw
