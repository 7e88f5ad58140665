#include "draw/layers.h"

#include <algorithm>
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
FrameLayers::Layer& FrameLayers::Ensure(Painter& host, std::uint64_t id, std::string signature,
                                        const FrameTarget& target, DrawFn&& draw) {
  Layer& layer = layers_[id];
  if (layer.version != 0 && layer.signature == signature) return layer;
  layer.image = host.NewImage(target.width, target.height);
  layer.signature = std::move(signature);
  layer.version = ++versions_;
  ++redraws_;
  if (layer.image) {
    std::unique_ptr<Painter> p = host.PainterFor(*layer.image);
    draw(*p);
  }
  return layer;
}

void FrameLayers::Update(Painter& host, engine::Scene& scene, const FrameTarget& target,
                         const std::vector<Overlay*>& overlays, double now) {
  views_.clear();
  if (target.width <= 0 || target.height <= 0) {
    Clear();
    return;
  }
  const engine::Screen& screen = scene.screen();
  const std::string where = TargetSignature(target, screen);
  std::set<std::uint64_t> live;
  auto view = [&](std::uint64_t id, const Layer& layer, double opacity, bool opaque) {
    live.insert(id);
    views_.push_back(View{id, layer.version, layer.image.get(), opacity, opaque});
  };

  const Layer& background = Ensure(host, kBackground, where, target, [&](Painter& p) {
    p.SetColor(Color{0.0, 0.0, 0.0, 1.0});
    p.Paint();
    PlaceScreen(p, target, screen);
    renderer_.DrawBackground(p, scene);
  });
  view(kBackground, background, 1.0, true);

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
    const Layer& layer = Ensure(host, id, where + signature, target, [&](Painter& p) {
      PlaceScreen(p, target, screen);
      renderer_.DrawRoot(p, scene, root);
    });
    view(id, layer, opacity, false);
  }

  std::string signature;
  bool anyOverlay = false;
  for (const Overlay* overlay : overlays) {
    const std::string one = overlay->Signature(now);
    anyOverlay = anyOverlay || !one.empty();
    Append(signature, one.size());
    signature += one;
  }
  if (anyOverlay) {
    const Layer& layer = Ensure(host, kOverlays, where + signature, target, [&](Painter& p) {
      PlaceScreen(p, target, screen);
      for (Overlay* overlay : overlays) overlay->Draw(p, screen, now);
    });
    view(kOverlays, layer, 1.0, false);
  }

  std::erase_if(layers_, [&](const auto& entry) { return live.count(entry.first) == 0; });
}

void FrameLayers::Composite(Painter& out) const {
  for (const View& v : views_) {
    if (v.image == nullptr) continue;
    out.DrawImage(*v.image, 0.0, 0.0, v.image->width(), v.image->height(), v.opacity);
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
