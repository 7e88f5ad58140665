#include "host/layer_compositor.h"

#include <algorithm>
#include <memory>

#include "host/cairo_painter.h"

namespace host {

namespace {

// The side of the square tiles a layer's coverage is kept in.
constexpr int kTile = 32;

using RegionPtr = std::unique_ptr<cairo_region_t, decltype(&cairo_region_destroy)>;

bool SamePlace(const draw::FrameLayers::View& a, const draw::FrameLayers::View& b) {
  return a.version == b.version && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
         a.stretched == b.stretched && (a.image == nullptr) == (b.image == nullptr);
}

std::uint32_t* Row(cairo_surface_t* s, int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
}

// Whether the background can be written row by row: one opaque column of the target's
// height, the pixels stretched from it being its own.
bool WritableColumn(const draw::FrameLayers::View& v, int height) {
  if (v.image == nullptr || v.y != 0 || v.height != height) return false;
  cairo_surface_t* column = static_cast<const CairoImage&>(*v.image).surface();
  if (cairo_image_surface_get_width(column) != 1 || cairo_image_surface_get_height(column) != height ||
      cairo_image_surface_get_format(column) != CAIRO_FORMAT_ARGB32) {
    return false;
  }
  cairo_surface_flush(column);
  for (int y = 0; y < height; ++y) {
    if ((Row(column, y)[0] >> 24) != 0xFF) return false;
  }
  return true;
}

}  // namespace

void LayerCompositor::Forget() { valid_ = false; }

const LayerCompositor::Coverage& LayerCompositor::CoverageOf(const draw::FrameLayers::View& view) {
  Coverage& c = coverage_[view.id];
  if (c.version == view.version && !c.tiles.empty()) return c;
  cairo_surface_t* s = static_cast<const CairoImage&>(*view.image).surface();
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  c.version = view.version;
  c.columns = (w + kTile - 1) / kTile;
  c.rows = (h + kTile - 1) / kTile;
  c.tiles.assign(static_cast<std::size_t>(c.columns) * c.rows, false);
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = Row(s, y);
    const std::size_t tileRow = static_cast<std::size_t>(y / kTile) * c.columns;
    for (int tx = 0; tx < c.columns; ++tx) {
      if (c.tiles[tileRow + tx]) continue;
      const int x0 = tx * kTile, x1 = std::min(x0 + kTile, w);
      std::uint32_t any = 0;
      for (int x = x0; x < x1; ++x) any |= row[x];  // premultiplied: transparent is 0
      if (any != 0) c.tiles[tileRow + tx] = true;
    }
  }
  return c;
}

void LayerCompositor::AddCoverage(cairo_region_t* region, const draw::FrameLayers::View& view) {
  AddTiles(region, CoverageOf(view), view.x, view.y);
}

void LayerCompositor::AddTiles(cairo_region_t* region, const Coverage& c, int x, int y) {
  for (int ty = 0; ty < c.rows; ++ty) {
    for (int tx = 0; tx < c.columns;) {
      if (!c.tiles[static_cast<std::size_t>(ty) * c.columns + tx]) {
        ++tx;
        continue;
      }
      const int start = tx;
      while (tx < c.columns && c.tiles[static_cast<std::size_t>(ty) * c.columns + tx]) ++tx;
      const cairo_rectangle_int_t r{x + start * kTile, y + ty * kTile, (tx - start) * kTile, kTile};
      cairo_region_union_rectangle(region, &r);
    }
  }
}

void LayerCompositor::Composite(cairo_surface_t* out, const draw::FrameLayers& layers) {
  const std::vector<draw::FrameLayers::View>& views = layers.views();
  const int width = cairo_image_surface_get_width(out), height = cairo_image_surface_get_height(out);
  const cairo_rectangle_int_t whole{0, 0, width, height};
  RegionPtr region(cairo_region_create(), &cairo_region_destroy);
  bool all = !valid_ || width != width_ || height != height_;

  // The layers kept from the last frame must keep their place and their order; each may
  // have changed its opacity only. One that came or went is composited where it draws.
  auto shownNow = [&](std::uint64_t id) {
    return std::any_of(views.begin(), views.end(), [&](const auto& v) { return v.id == id; });
  };
  std::size_t next = 0;  // in last_, past the layers matched so far
  for (const draw::FrameLayers::View& v : views) {
    if (all) break;
    const auto kept = std::find_if(last_.begin(), last_.end(), [&](const auto& l) { return l.id == v.id; });
    if (kept == last_.end()) {
      if (v.stretched)
        all = true;
      else if (v.image != nullptr)
        AddCoverage(region.get(), v);
      continue;
    }
    const auto at = static_cast<std::size_t>(kept - last_.begin());
    if (at < next || !SamePlace(*kept, v)) all = true;
    next = at + 1;
    if (kept->opacity != v.opacity && v.image != nullptr) AddCoverage(region.get(), v);
  }
  for (const draw::FrameLayers::View& l : last_) {
    if (all) break;
    if (shownNow(l.id) || l.image == nullptr) continue;
    // Gone: where its pixels were, when that is known (it faded out).
    const auto gone = coverage_.find(l.id);
    if (l.stretched || gone == coverage_.end() || gone->second.version != l.version) {
      all = true;
      break;
    }
    AddTiles(region.get(), gone->second, l.x, l.y);
  }
  if (all) {
    cairo_region_destroy(region.release());
    region.reset(cairo_region_create_rectangle(&whole));
  } else {
    cairo_region_intersect_rectangle(region.get(), &whole);
  }

  written_.clear();
  for (int i = 0, n = cairo_region_num_rectangles(region.get()); i < n; ++i) {
    cairo_rectangle_int_t r;
    cairo_region_get_rectangle(region.get(), i, &r);
    written_.push_back(r);
  }
  if (!written_.empty()) CompositeIn(out, layers);

  valid_ = true;
  width_ = width;
  height_ = height;
  last_ = views;
  std::erase_if(coverage_, [&](const auto& entry) {
    return std::none_of(views.begin(), views.end(), [&](const auto& v) { return v.id == entry.first; });
  });
}

void LayerCompositor::CompositeIn(cairo_surface_t* out, const draw::FrameLayers& layers) {
  const std::vector<draw::FrameLayers::View>& views = layers.views();
  const int height = cairo_image_surface_get_height(out);
  const auto background = std::find_if(views.begin(), views.end(), [](const auto& v) { return v.stretched; });
  const bool rows = background == views.end() || WritableColumn(*background, height);

  if (rows) {
    // Black beside the background's column, and each row of it in its colour.
    const int left = background == views.end() ? cairo_image_surface_get_width(out) : background->x;
    const int right = background == views.end() ? left : background->x + background->width;
    cairo_surface_t* column =
        background == views.end() ? nullptr : static_cast<const CairoImage&>(*background->image).surface();
    cairo_surface_flush(out);
    for (const cairo_rectangle_int_t& r : written_) {
      for (int y = r.y; y < r.y + r.height; ++y) {
        std::uint32_t* row = Row(out, y);
        const std::uint32_t colour = column == nullptr ? 0xFF000000u : Row(column, y)[0];
        const int a = std::clamp(left, r.x, r.x + r.width), b = std::clamp(right, r.x, r.x + r.width);
        std::fill(row + r.x, row + a, 0xFF000000u);
        std::fill(row + a, row + b, colour);
        std::fill(row + b, row + r.x + r.width, 0xFF000000u);
      }
      cairo_surface_mark_dirty_rectangle(out, r.x, r.y, r.width, r.height);
    }
  }

  cairo_t* cr = cairo_create(out);
  for (const cairo_rectangle_int_t& r : written_) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
  cairo_clip(cr);
  {
    CairoPainter painter(cr);
    if (rows) {
      for (const draw::FrameLayers::View& v : views) {
        if (v.image == nullptr || v.stretched) continue;
        painter.DrawImage(*v.image, v.x, v.y, v.width, v.height, v.opacity);
      }
    } else {
      layers.Composite(painter);  // a background that is not one opaque column
    }
  }
  cairo_destroy(cr);
  cairo_surface_flush(out);
}

}  // namespace host
