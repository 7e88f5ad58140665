#include "draw/layers.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "draw/shapes.h"

namespace draw {

namespace {

template <typename T>
void Append(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// What every layer's pixels depend on besides its content: the output and where the
// screen lies in it, and the screen itself.
std::string TargetSignature(const FrameTarget& t, const engine::Screen& screen) {
  std::string out;
  Append(out, t.width);
  Append(out, t.height);
  Append(out, t.x);
  Append(out, t.y);
  Append(out, t.scale);
  Append(out, screen.width);
  Append(out, screen.height);
  Append(out, screen.safeArea);
  return out;
}

// Places the screen in the target and clips to it.
void PlaceScreen(Painter& p, const FrameTarget& t, const engine::Screen& screen) {
  p.Translate(t.x, t.y);
  p.Scale(t.scale, t.scale);
  RectPath(p, 0.0, 0.0, screen.width, screen.height);
  ClipPath(p);
}

}  // namespace

template <typename DrawFn>
FrameLayers::Layer& FrameLayers::Ensure(Painter& host, std::uint64_t id, std::string signature, const PixelBox& box,
                                        DrawFn&& draw) {
  Layer& layer = layers_[id];
  if (layer.version != 0 && layer.signature == signature) return layer;
  // The image already held is cleared and drawn again when it has the size (a press, a
  // page turned); a new one is made otherwise.
  const bool reuse = layer.image != nullptr && layer.box.width == box.width && layer.box.height == box.height;
  if (!reuse) layer.image = host.NewImage(box.width, box.height);
  layer.box = box;
  layer.signature = std::move(signature);
  layer.version = ++versions_;
  ++redraws_;
  if (layer.image) {
    std::unique_ptr<Painter> p = host.PainterFor(*layer.image);
    if (p == nullptr) {
      // No way to draw into it: the layer has no pixels, and the host draws directly.
      layer.image.reset();
      return layer;
    }
    if (reuse) p->Clear();
    // Whole-pixel offsets, so the pixels are those of a target-sized layer.
    p->Translate(-box.x, -box.y);
    draw(*p);
  }
  return layer;
}

void FrameLayers::Update(Painter& host, engine::Scene& scene, const FrameTarget& target,
                         const std::vector<Overlay*>& overlays, double now) {
  views_.clear();
  target_ = target;
  if (target.width <= 0 || target.height <= 0) {
    Clear();
    return;
  }
  const engine::Screen& screen = scene.screen();
  const std::string where = TargetSignature(target, screen);
  const PixelBox whole{0, 0, target.width, target.height};
  std::set<std::uint64_t> live;
  auto view = [&](std::uint64_t id, const Layer& layer, double opacity, bool opaque) {
    live.insert(id);
    views_.push_back(View{id, layer.version, layer.image.get(), layer.box.x, layer.box.y, layer.box.width,
                          layer.box.height, false, opacity, opaque});
  };

  // Every row of the background is one colour (Renderer::DrawBackground), so one column
  // of it, from the middle of the screen, is all there is to keep: a full-height column
  // (black above and below the screen) stretched over the screen's width.
  const int screenLeft = std::clamp(static_cast<int>(std::lround(target.x)), 0, target.width);
  const int screenRight =
      std::clamp(static_cast<int>(std::lround(target.x + screen.width * target.scale)), screenLeft, target.width);
  const PixelBox column{std::min((screenLeft + screenRight) / 2, target.width - 1), 0, 1, target.height};
  const Layer& background = Ensure(host, kBackground, where, column, [&](Painter& p) {
    p.SetColor(Color{0.0, 0.0, 0.0, 1.0});
    p.Paint();
    PlaceScreen(p, target, screen);
    renderer_.DrawBackground(p, scene);
  });
  if (screenRight > screenLeft) {
    live.insert(kBackground);
    views_.push_back(View{kBackground, background.version, background.image.get(), screenLeft, 0,
                          screenRight - screenLeft, target.height, true, 1.0, true});
  }

  const auto& roots = scene.roots();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    const engine::GameObject& root = *roots[i];
    if (!root.activeSelf()) continue;
    const auto* panel = root.GetComponent<engine::ScreenPanel>();
    const double opacity = panel == nullptr ? 1.0 : std::clamp(static_cast<double>(panel->opacity), 0.0, 1.0);
    const std::uint64_t id = kOverlays + 1 + i;
    if (opacity <= 0.0) {
      // Shown but transparent (a fade about to begin): keep what was drawn.
      if (layers_.count(id) != 0) live.insert(id);
      continue;
    }
    std::string signature = renderer_.Signature(scene, root);
    if (signature.empty()) continue;
    const Layer& layer = Ensure(host, id, where + signature, whole, [&](Painter& p) {
      PlaceScreen(p, target, screen);
      renderer_.DrawRoot(p, scene, root);
    });
    view(id, layer, opacity, false);
  }

  std::string signature;
  // The target pixels the overlays draw in, from their bounds (a pixel of margin for
  // the antialiased edges), within the screen's place in the target.
  bool any = false;
  double left = target.width, top = target.height, right = 0.0, bottom = 0.0;
  for (const Overlay* overlay : overlays) {
    const std::string one = overlay->Signature(now);
    Append(signature, one.size());
    signature += one;
    if (one.empty()) continue;
    const ScreenRect b = overlay->Bounds(host, screen, now);
    if (b.width <= 0.0 || b.height <= 0.0) continue;
    any = true;
    left = std::min(left, target.x + std::max(0.0, b.x) * target.scale);
    top = std::min(top, target.y + std::max(0.0, b.y) * target.scale);
    right = std::max(right, target.x + std::min<double>(screen.width, b.x + b.width) * target.scale);
    bottom = std::max(bottom, target.y + std::min<double>(screen.height, b.y + b.height) * target.scale);
  }
  PixelBox band;
  band.x = std::clamp(static_cast<int>(std::floor(left)) - 1, 0, target.width);
  band.y = std::clamp(static_cast<int>(std::floor(top)) - 1, 0, target.height);
  band.width = std::clamp(static_cast<int>(std::ceil(right)) + 1, 0, target.width) - band.x;
  band.height = std::clamp(static_cast<int>(std::ceil(bottom)) + 1, 0, target.height) - band.y;
  if (any && band.width > 0 && band.height > 0) {
    Append(signature, band);
    const Layer& layer = Ensure(host, kOverlays, where + signature, band, [&](Painter& p) {
      PlaceScreen(p, target, screen);
      for (Overlay* overlay : overlays) overlay->Draw(p, screen, now);
    });
    view(kOverlays, layer, 1.0, false);
  }

  std::erase_if(layers_, [&](const auto& entry) { return live.count(entry.first) == 0; });
}

void FrameLayers::Composite(Painter& out) const {
  // Black beside the background's column, where the screen does not reach.
  const auto background = std::find_if(views_.begin(), views_.end(), [](const View& v) { return v.stretched; });
  const int left = background == views_.end() ? target_.width : background->x;
  const int right = background == views_.end() ? target_.width : background->x + background->width;
  out.Save();
  out.SetColor(Color{0.0, 0.0, 0.0, 1.0});
  out.BeginPath();
  out.Rect(0.0, 0.0, left, target_.height);
  out.Rect(right, 0.0, target_.width - right, target_.height);
  out.Fill();
  out.BeginPath();
  out.Restore();
  for (const View& v : views_) {
    if (v.image == nullptr) continue;
    out.DrawImage(*v.image, v.x, v.y, v.width, v.height, v.opacity);
  }
}

void FrameLayers::DropPixels(std::uint64_t id) {
  auto it = layers_.find(id);
  if (it != layers_.end()) it->second.image.reset();
  for (View& v : views_) {
    if (v.id == id) v.image = nullptr;
  }
}

void FrameLayers::Clear() {
  layers_.clear();
  views_.clear();
}

std::size_t FrameLayers::bytes() const {
  std::size_t n = 0;
  for (const auto& [id, layer] : layers_) n += layer.image ? layer.image->bytes() : 0;
  return n;
}

}  // namespace draw
