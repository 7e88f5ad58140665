#include "host/window.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <map>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>
#include <cairo.h>

#include "app_core/core.h"
#include "app_core/letterbox.h"
#include "app_core/pointer.h"
#include "draw/layers.h"
#include "draw/renderer.h"
#include "host/cairo_painter.h"
#include "host/desktop.h"
#include "host/export.h"
#include "host/icon_theme.h"
#include "host/keyboard.h"
#include "host/layer_compositor.h"
#include "host/picture_worker.h"
#include "host/progress_file.h"
#include "host/quit_signals.h"
#include "host/screenshot.h"
#include "host/shipped.h"
#include "host/sound.h"
#include "host/window_output.h"
#include "host/window_size.h"
#include "scene/app.h"
#include "scene/keys.h"
#include "scene/routes.h"
#include "scene/wiring.h"

namespace host {

namespace {

// Pixels a side of the window's icon; desktops scale it to their own sizes.
constexpr int kWindowIconSize = 128;

void SetIcon(SDL_Window* window) {
  // The app's own icon, drawn by the shared painter.
  if (const std::unique_ptr<CairoImage> icon = RenderAppIcon(kWindowIconSize)) {
    std::vector<std::uint32_t> pixels = StraightArgb(*icon);
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWindowIconSize, kWindowIconSize, 32,
                                                                  kWindowIconSize * 4, SDL_PIXELFORMAT_ARGB8888)) {
      SDL_SetWindowIcon(window, surface);
      SDL_FreeSurface(surface);
    }
  }
}

double Seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

bool HaveDisplayVariable() {
#if defined(__APPLE__) || defined(_WIN32)
  return true;
#else
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
#endif
}

// The frame as Cairo draws it and the SDL texture it is uploaded to, both at the
// window's drawable size.
class FrameBuffer {
 public:
  ~FrameBuffer() { Release(); }

  bool Fit(SDL_Renderer* renderer, int width, int height) {
    if (texture_ != nullptr && width == width_ && height == height_) return true;
    Release();
    if (width <= 0 || height <= 0) return false;
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture_ == nullptr) return false;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    // Cairo's ARGB32 is premultiplied 0xAARRGGBB in native order: SDL's ARGB8888. The
    // frame is opaque, so premultiplication does not matter.
    surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(surface_.get()) != CAIRO_STATUS_SUCCESS) {
      Release();
      return false;
    }
    width_ = width;
    height_ = height;
    return true;
  }

  /// Lets go of the texture, whose contents the renderer lost (a device reset); the next
  /// Fit makes a new one.
  void Drop() { Release(); }

  cairo_surface_t* surface() const { return surface_.get(); }
  SDL_Texture* texture() const { return texture_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void Upload() {
    cairo_surface_flush(surface_.get());
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_.get()),
                      cairo_image_surface_get_stride(surface_.get()));
  }

 private:
  void Release() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    surface_.reset();
    width_ = height_ = 0;
  }

  SDL_Texture* texture_ = nullptr;
  SurfacePtr surface_;
  int width_ = 0;
  int height_ = 0;
};

// The frame's layers as textures, so that the GPU composites them: each layer is
// uploaded when it was drawn again and then shown with its opacity as the texture's
// colour and alpha modulation. Cairo's pixels are premultiplied, so the layers blend
// with a premultiplied blend mode; a renderer without custom blend modes (SDL's software
// renderer) cannot, and the window then composites on the CPU instead.
class LayerTextures {
 public:
  ~LayerTextures() { Release(); }

  /// Whether the renderer can blend premultiplied textures.
  bool Supported(SDL_Renderer* renderer) {
    if (!probed_) {
      probed_ = true;
      SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
      supported_ = probe != nullptr && SDL_SetTextureBlendMode(probe, Premultiplied()) == 0;
      if (probe != nullptr) SDL_DestroyTexture(probe);
    }
    return supported_;
  }

  /// Uploads what changed and copies the layers to the renderer, bottom first. The
  /// layers' pixels are let go once uploaded. False when a texture cannot be made.
  bool Show(SDL_Renderer* renderer, draw::FrameLayers& layers) {
    std::vector<std::uint64_t> shown;
    for (const draw::FrameLayers::View& view : layers.views()) {
      Entry& entry = entries_[view.id];
      if (entry.version != view.version) {
        if (view.image == nullptr) return false;  // nothing to upload: draw again
        const auto& image = static_cast<const CairoImage&>(*view.image);
        if (entry.texture == nullptr || entry.width != image.width() || entry.height != image.height()) {
          if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
          entry.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width(),
                                            image.height());
          if (entry.texture == nullptr) return false;
          entry.width = image.width();
          entry.height = image.height();
        }
        SDL_UpdateTexture(entry.texture, nullptr, cairo_image_surface_get_data(image.surface()),
                          cairo_image_surface_get_stride(image.surface()));
        entry.version = view.version;
        layers.DropPixels(view.id);
      }
      const Uint8 mod = static_cast<Uint8>(std::lround(std::clamp(view.opacity, 0.0, 1.0) * 255.0));
      SDL_SetTextureBlendMode(entry.texture, view.opaque ? SDL_BLENDMODE_NONE : Premultiplied());
      SDL_SetTextureColorMod(entry.texture, mod, mod, mod);
      SDL_SetTextureAlphaMod(entry.texture, mod);
      const SDL_Rect where{view.x, view.y, view.width, view.height};
      SDL_RenderCopy(renderer, entry.texture, nullptr, &where);
      shown.push_back(view.id);
    }
    // Layers no longer kept give their textures back (one shown at opacity 0 keeps its).
    std::erase_if(entries_, [&](auto& e) {
      if (std::find(shown.begin(), shown.end(), e.first) != shown.end() || layers.holds(e.first)) return false;
      if (e.second.texture != nullptr) SDL_DestroyTexture(e.second.texture);
      return true;
    });
    return true;
  }

  /// Lets go of every texture (the renderer lost them, or the window closes).
  void Release() {
    for (auto& [id, entry] : entries_) {
      if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
    entries_.clear();
  }

  /// Bytes of texture pixels held.
  std::size_t bytes() const {
    std::size_t n = 0;
    for (const auto& [id, e] : entries_) n += static_cast<std::size_t>(e.width) * e.height * 4;
    return n;
  }

 private:
  static SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  }

  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
  };
  std::map<std::uint64_t, Entry> entries_;
  bool probed_ = false;
  bool supported_ = false;
};

// Composites the layers onto a Cairo image surface of the drawable's size.
void CompositeInto(cairo_surface_t* surface, const draw::FrameLayers& layers) {
  cairo_t* cr = cairo_create(surface);
  {
    CairoPainter painter(cr);
    layers.Composite(painter);
  }
  cairo_destroy(cr);
}

// Reads back what the renderer shows and writes it as a PNG (TALLYMORA_WINDOW_SHOT).
bool WriteRendererPng(SDL_Renderer* renderer, int width, int height, const std::string& file) {
  SurfacePtr shot(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
  if (cairo_surface_status(shot.get()) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(shot.get());
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(shot.get()),
                           cairo_image_surface_get_stride(shot.get())) != 0) {
    return false;
  }
  cairo_surface_mark_dirty(shot.get());
  std::string error;
  return WritePng(shot.get(), file, error);  // whole or not at all
}

// What an output did with a frame.
enum class Shown {
  Ok,
  Retry,   // a layer could not be put on the display: draw everything again next frame
  Failed,  // the output is gone: the window closes with an error
};

// Where the window's frames go (see WindowOutput).
class Output {
 public:
  virtual ~Output() = default;
  /// The drawable size in pixels; the letterbox and the pointer are mapped in it.
  virtual void Size(int& width, int& height) = 0;
  /// Puts the layers of the last FrameLayers::Update on the display's back buffer.
  virtual Shown Show(draw::FrameLayers& layers) = 0;
  /// Writes what Show put there as a PNG.
  virtual bool Shot(const std::string& file) = 0;
  /// Shows the back buffer.
  virtual void Present() = 0;
  /// The renderer lost what it held (a device reset).
  virtual void Lost() {}
  /// The window changed size: what the output kept of the last frame is gone.
  virtual void Resized() {}
  /// What puts the frames on the display, for the frame log.
  virtual std::string Name() const = 0;
};

// The layers as textures of an accelerated renderer (or, without premultiplied blending,
// composited on the CPU into one streamed texture).
class TextureOutput final : public Output {
 public:
  explicit TextureOutput(SDL_Renderer* renderer) : sdl_(renderer) {}
  ~TextureOutput() override {
    textures_.Release();
    frame_.Drop();
    SDL_DestroyRenderer(sdl_);
  }

  void Size(int& width, int& height) override { SDL_GetRendererOutputSize(sdl_, &width, &height); }

  Shown Show(draw::FrameLayers& layers) override {
    SDL_RenderClear(sdl_);
    if (textures_.Supported(sdl_)) {
      if (textures_.Show(sdl_, layers)) return Shown::Ok;
      layers.Clear();
      textures_.Release();
      return Shown::Retry;
    }
    int width = 0, height = 0;
    Size(width, height);
    if (!frame_.Fit(sdl_, width, height)) return Shown::Failed;
    CompositeInto(frame_.surface(), layers);
    frame_.Upload();
    SDL_RenderCopy(sdl_, frame_.texture(), nullptr, nullptr);
    return Shown::Ok;
  }

  bool Shot(const std::string& file) override {
    int width = 0, height = 0;
    Size(width, height);
    return WriteRendererPng(sdl_, width, height, file);
  }

  void Present() override { SDL_RenderPresent(sdl_); }

  void Lost() override {
    frame_.Drop();
    textures_.Release();
  }

  std::string Name() const override {
    SDL_RendererInfo info{};
    const std::string renderer = SDL_GetRendererInfo(sdl_, &info) == 0 ? info.name : "?";
    return "textures, " + renderer + " renderer";
  }

 private:
  SDL_Renderer* sdl_;
  FrameBuffer frame_;
  LayerTextures textures_;
};

// The layers composited on the CPU straight into the window's own pixels, which SDL
// hands to the display server without a renderer (with no GPU, a renderer would be a
// software OpenGL doing the same work with its own copies and libraries).
class SurfaceOutput final : public Output {
 public:
  explicit SurfaceOutput(SDL_Window* window) : window_(window) {}

  void Size(int& width, int& height) override {
    SDL_Surface* surface = WindowSurface();
    width = surface == nullptr ? 0 : surface->w;
    height = surface == nullptr ? 0 : surface->h;
  }

  Shown Show(draw::FrameLayers& layers) override {
    SDL_Surface* surface = WindowSurface();
    if (surface == nullptr) return Shown::Failed;
    const bool locked = SDL_MUSTLOCK(surface);
    if (locked && SDL_LockSurface(surface) != 0) return Shown::Retry;
    bool ok = true;
    // The pixels hold the last frame unless SDL made the surface anew.
    if (surface != surface_ || surface->pixels != pixels_ || surface->w != width_ || surface->h != height_ ||
        surface->pitch != pitch_) {
      compositor_.Forget();
      surface_ = surface;
      pixels_ = surface->pixels;
      width_ = surface->w;
      height_ = surface->h;
      pitch_ = surface->pitch;
    }
    if (SurfacePtr direct = Wrap(surface)) {
      // 32-bit xRGB in native order, as Cairo keeps RGB24: composite in place.
      compositor_.Composite(direct.get(), layers);
    } else {
      // Another pixel format: composite aside and convert.
      if (!own_ || cairo_image_surface_get_width(own_.get()) != surface->w ||
          cairo_image_surface_get_height(own_.get()) != surface->h) {
        own_.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, surface->w, surface->h));
        compositor_.Forget();
      }
      ok = cairo_surface_status(own_.get()) == CAIRO_STATUS_SUCCESS;
      if (ok) {
        compositor_.Composite(own_.get(), layers);
        ok = SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, cairo_image_surface_get_data(own_.get()),
                               cairo_image_surface_get_stride(own_.get()), surface->format->format, surface->pixels,
                               surface->pitch) == 0;
      }
    }
    if (locked) SDL_UnlockSurface(surface);
    return ok ? Shown::Ok : Shown::Failed;
  }

  bool Shot(const std::string& file) override {
    SDL_Surface* surface = WindowSurface();
    if (surface == nullptr) return false;
    std::string error;
    if (SurfacePtr direct = Wrap(surface)) return WritePng(direct.get(), file, error);
    return own_ != nullptr && WritePng(own_.get(), file, error);
  }

  std::string Name() const override { return "the window's surface"; }

  // SDL makes the surface anew after a resize, possibly at the same address.
  void Resized() override { compositor_.Forget(); }

  void Present() override {
    if (SDL_UpdateWindowSurface(window_) != 0 && !reported_) {
      reported_ = true;
      std::cerr << "tallymora: cannot show the window's frame: " << SDL_GetError() << "\n";
    }
  }

 private:
  // The window's surface, made again by SDL after a resize.
  SDL_Surface* WindowSurface() {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr && !reported_) {
      reported_ = true;
      std::cerr << "tallymora: the window has no pixels to draw in: " << SDL_GetError() << "\n";
    }
    return surface;
  }

  // A Cairo surface over the window's pixels, when their format is Cairo's RGB24.
  static SurfacePtr Wrap(SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) return nullptr;
    if (surface->pitch < cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, surface->w) || surface->pitch % 4 != 0) {
      return nullptr;
    }
    SurfacePtr wrapped(cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface->pixels),
                                                           CAIRO_FORMAT_RGB24, surface->w, surface->h, surface->pitch));
    if (cairo_surface_status(wrapped.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    return wrapped;
  }

  SDL_Window* window_;
  SurfacePtr own_;
  LayerCompositor compositor_;  // keeps the frame in the pixels, compositing what changed
  // The surface the compositor's last frame is in.
  SDL_Surface* surface_ = nullptr;
  void* pixels_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  int pitch_ = 0;
  bool reported_ = false;
};

app_core::Settings CoreSettings(const app_core::Options& options, const std::string& privacyPolicyUrl) {
  app_core::Settings settings;
  settings.screen = options.screen;
  settings.shipped = scene::ShippedFiles{privacyPolicyUrl, {}, {}};
  settings.seed = options.seed;
  settings.ads.loadSeconds = options.adLoadSeconds;
  settings.ads.fail = options.adsFail;
  return settings;
}

class Window {
 public:
  Window(const app_core::Options& options, SDL_Window* window, Output& output)
      : options_(options),
        window_(window),
        output_(output),
        privacyPolicyUrl_(ShippedPrivacyPolicyUrl()),
        core_(CoreSettings(options, privacyPolicyUrl_), ProgressBackendFor(options, true)),
        app_(core_.app()),
        share_(core_.notice(), &Seconds) {
    opener_.AllowFile(privacyPolicyUrl_);
    // The watcher of an opener wakes the sleeping loop when the opener exits.
    const Uint32 wake = SDL_RegisterEvents(1);
    if (wake != static_cast<Uint32>(-1)) {
      opener_.onExit = [wake] {
        SDL_Event event{};
        event.type = wake;
        SDL_PushEvent(&event);
      };
    }
    engine::Platform platform;
    platform.audio = &audio_;
    platform.clocks = &clocks_;
    platform.share = &share_;
    platform.opener = &opener_;
    core_.Boot(platform);
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0) {
      frameSeconds_ = 1.0 / mode.refresh_rate;
    }
    if (const char* shot = std::getenv("TALLYMORA_WINDOW_SHOT"); shot != nullptr && *shot != '\0') shotFile_ = shot;
    if (const char* log = std::getenv("TALLYMORA_FRAME_LOG"); log != nullptr && *log != '\0') {
      frameLog_.open(log, std::ios::trunc);
      if (!frameLog_) std::cerr << "tallymora: cannot write the frame log " << log << "\n";
      frameLog_ << "# seconds update_ms show_ms present_ms layers_drawn screen (output: " << output_.Name() << ")\n";
    }
  }

  int Run() {
    double last = Seconds();
    bool redraw = true;
    bool moving = false;  // the last frame drawn was part of an animation
    for (;;) {
      std::vector<SDL_Event> events;
      if (!redraw && !moving && !Busy()) {
        if (core_.renderer().prefetchPending()) {
          // Time to spare: draw ahead a page next to the one shown, one per turn, so
          // that an event waits for one picture at most.
          core_.renderer().Prefetch(*scratch_);
        } else if (started_ && WarmNextMenu()) {
          // Then the menus' texts, one menu a turn.
        } else {
          // Idle: nothing moves and nothing is due (a fade, a timed sequence, an ad load
          // and the notice all count as busy), so sleep until the next event. An opener
          // that exits wakes the loop with its own event.
          SDL_Event event;
          if (SDL_WaitEvent(&event) != 0) events.push_back(event);
        }
      }
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0) events.push_back(event);

      // The frame clock first, then the input: a tap that starts a fade gets its first
      // step in the next frame with a frame's delta, never the idle time before it.
      const double now = Seconds();
      core_.Advance(now - last);
      last = now;
      for (const SDL_Event& e : events) {
        if (!Handle(e)) return 0;
        // Pointer motion changes nothing on screen, nor a picture the worker finished;
        // presses, releases and the window's own events (exposed, resized, shown) do.
        if (e.type != SDL_MOUSEMOTION && e.type != SDL_FINGERMOTION && e.type != pictureDrawn_) redraw = true;
      }
      if (ReportFailedOpens()) redraw = true;
      if (started_) {
        TakeWorkersPicture();
        FeedWorker();
      }
      DrainLog();
      // An animation that just ended still gets its last frame drawn.
      const bool busy = Busy();
      if (redraw || busy || moving) {
        // TALLYMORA_WINDOW_SHOT: the first frame at rest (the start-up loads done) is
        // written, and the window closes.
        const bool shoot = !shotFile_.empty() && !busy;
        if (!Draw(shoot)) return 1;
        if (!started_) {
          // What the first frame does not need waits until it is shown.
          started_ = true;
          SetIcon(window_);
          audio_.Start();
          WantFirstLessonPages();
        }
        redraw = false;
        moving = busy;
        if (shoot) return 0;
        Pace();
      }
    }
  }

 private:
  bool Busy() { return retry_ || core_.Busy(Seconds()); }

  // The lessons' first pages are drawn ahead while the window is idle: they are the
  // likeliest to be opened first, and the first page drawn in the process also loads the
  // tiles' font and sets the pages' text sizes for the first time, which no frame then
  // waits for.
  void WantFirstLessonPages() {
    for (const engine::ImageAsset* picture : app_.FirstLessonPictures()) WantLessonPicture(*picture, false);
  }

  // The lesson menus' texts are set once ahead, while the window is idle, into the
  // one-pixel scratch image at the output's scale: the fonts and text measures they load
  // are then kept, and the frame that first shows a menu draws its layer without
  // loading them. Returns false once every menu is warmed.
  bool WarmNextMenu() {
    int dw = 0, dh = 0;
    output_.Size(dw, dh);
    if (dw <= 0 || dh <= 0) return false;
    const auto& roots = app_.scene().roots();
    while (warmed_ < roots.size()) {
      const engine::GameObject& panel = *roots[warmed_++];
      const std::string& name = panel.name();
      const bool menu =
          name == "SELECT_LESSON_CHAPTER" || (name.starts_with("SELECT_CHAPTER") && name.ends_with("_PARAGRAPH"));
      if (!menu || panel.activeSelf()) continue;  // one shown is drawn already
      const app_core::Letterbox box = Box();
      scratch_->Save();
      scratch_->Translate(box.x, box.y);
      scratch_->Scale(box.scale, box.scale);
      for (const auto& child : panel.children()) core_.renderer().DrawRoot(*scratch_, app_.scene(), *child);
      scratch_->Restore();
      return true;
    }
    return false;
  }

  // The picture objects whose pictures the worker draws ahead.
  static constexpr std::array<const char*, 4> kAheadPictures{"LESSON_CONTENT/lessonImage", "ABOUT_APP/aboutAppImage",
                                                             "QUIZ_CONTENT/quizImage", "QUIZ_CONTENT/fuAnswerImage"};

  // A tap that opens a lesson page (a paragraph from its menu, a chapter from its start),
  // an about page or a quiz sets the page's picture at once, while the menu fades out and
  // before the page fades in. The picture is drawn on the picture worker's thread
  // meanwhile, so that the frame that shows the page draws only its layer; with the
  // worker still at another picture, it is drawn in the fade's next frame, which
  // composites little. With nothing opened, the worker draws the pictures the screen is
  // likely to show next (the quiz's fu picture, the next quiz's), one at a time.
  void FeedWorker() {
    for (std::size_t i = 0; i < kAheadPictures.size(); ++i) {
      const engine::GameObject* object = app_.scene().FindPath(kAheadPictures[i]);
      const auto* picture = object == nullptr ? nullptr : object->GetComponent<engine::Picture>();
      const engine::ImageAsset* asset = picture == nullptr || !picture->drawn ? nullptr : picture->asset;
      if (asset == aheadSeen_[i]) continue;
      aheadSeen_[i] = asset;
      if (asset == nullptr || asset == worker_.drawing()) continue;
      int width = 0, height = 0;
      if (!PictureSizeOf(*object, *asset, width, height)) continue;
      draw::PictureCache& pictures = core_.renderer().pictures();
      if (!worker_.busy()) {
        StartWorker(*asset, width, height);
      } else if (pictures.Want(*asset, width, height, true)) {
        aheadInFade_ = true;
      }
    }
    if (worker_.busy()) return;
    for (const scene::App::UpcomingPicture& next : app_.UpcomingPictures()) {
      int width = 0, height = 0;
      if (PictureSizeOf(*next.object, *next.asset, width, height) && StartWorker(*next.asset, width, height)) return;
    }
  }

  // Starts the worker at the asset's picture unless it is kept at that size (or failed).
  bool StartWorker(const engine::ImageAsset& asset, int width, int height) {
    draw::PictureCache& pictures = core_.renderer().pictures();
    const art::Picture* description = pictures.ToDraw(asset, width, height);
    if (description == nullptr) return false;
    pictures.MakeRoom(asset, width, height);
    return worker_.Start(asset, *description, width, height);
  }

  // Keeps the picture the worker drew, once it is done, or waits for it when a picture
  // object about to be drawn shows it (which, for a page opened, it does not in practice
  // before the fade ends).
  void TakeWorkersPicture() {
    if (!worker_.busy()) return;
    bool needed = false;
    for (const char* path : kAheadPictures) {
      const engine::GameObject* object = app_.scene().FindPath(path);
      const auto* picture = object == nullptr ? nullptr : object->GetComponent<engine::Picture>();
      needed = needed ||
               (picture != nullptr && picture->drawn && picture->asset == worker_.drawing() && object->IsVisible());
    }
    if (std::optional<PictureWorker::Drawn> drawn = worker_.Take(needed)) {
      core_.renderer().pictures().Keep(*drawn->asset, drawn->revision, drawn->width, drawn->height,
                                       std::move(drawn->image), drawn->error);
    }
  }

  // The pixel size the object shows the asset's picture at in the output, as the frame
  // will draw it.
  bool PictureSizeOf(const engine::GameObject& object, const engine::ImageAsset& picture, int& width, int& height) {
    int dw = 0, dh = 0;
    output_.Size(dw, dh);
    if (dw <= 0 || dh <= 0) return false;
    const app_core::Letterbox box = app_core::ComputeLetterbox(dw, dh, options_.screen.width, options_.screen.height);
    scratch_->Save();
    scratch_->Scale(box.scale, box.scale);
    const bool sized = core_.renderer().PictureSize(*scratch_, app_.scene(), object, picture, width, height);
    scratch_->Restore();
    return sized;
  }

  bool LessonPictureSize(const engine::ImageAsset& picture, int& width, int& height) {
    const engine::GameObject* page = app_.scene().FindPath("LESSON_CONTENT/lessonImage");
    return page != nullptr && PictureSizeOf(*page, picture, width, height);
  }

  bool WantLessonPicture(const engine::ImageAsset& picture, bool soon) {
    int width = 0, height = 0;
    return LessonPictureSize(picture, width, height) && core_.renderer().pictures().Want(picture, width, height, soon);
  }

  std::string ActiveScreenName() {
    const engine::GameObject* active = core_.ActivePanel();
    return active == nullptr ? "-" : active->name();
  }

  // An address that could not be opened is copied to the clipboard and the notice says
  // so, so that the player can paste it into a browser. Returns whether there was one.
  bool ReportFailedOpens() {
    const std::vector<std::string> failed = opener_.TakeFailures();
    if (failed.empty()) return false;
    const bool copied = SDL_SetClipboardText(failed.back().c_str()) == 0;
    core_.ShowNotice(copied ? OpenFailedNotice() : OpenFailedUncopiedNotice(), Seconds());
    return true;
  }

  // The engine's log is read by nobody in the window: error lines go to standard error
  // (never to the player), and draining keeps the log from growing over a long session.
  void DrainLog() {
    for (const engine::Log::Line& line : app_.scene().log().Drain()) {
      if (line.level == engine::Log::Level::Error) std::cerr << "tallymora: " << line.text << "\n";
    }
  }

  // Keeps to the display's rate when presenting does not wait for it.
  void Pace() {
    const double elapsed = Seconds() - lastPresent_;
    if (elapsed < frameSeconds_) SDL_Delay(static_cast<Uint32>((frameSeconds_ - elapsed) * 1000.0));
    lastPresent_ = Seconds();
  }

  // Output pixels of a point given in window coordinates.
  void ToOutput(double wx, double wy, double& ox, double& oy) const {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    output_.Size(dw, dh);
    ox = ww > 0 ? wx * dw / ww : wx;
    oy = wh > 0 ? wy * dh / wh : wy;
  }

  void Press(double ox, double oy) {
    double x = 0.0, y = 0.0;
    if (!app_core::OutputToScreen(Box(), options_.screen.width, options_.screen.height, ox, oy, x, y)) return;
    core_.PointerDown(x, y);
  }

  void Release(double ox, double oy) {
    double x = 0.0, y = 0.0;
    const bool onScreen = app_core::OutputToScreen(Box(), options_.screen.width, options_.screen.height, ox, oy, x, y);
    core_.PointerUp(x, y, onScreen);
  }

  app_core::Letterbox Box() const {
    int dw = 0, dh = 0;
    output_.Size(dw, dh);
    return app_core::ComputeLetterbox(dw, dh, options_.screen.width, options_.screen.height);
  }

  // The keys of the window: Ctrl+Q quits (returns false), F11 toggles full screen, and
  // the app's keys press the active panel's buttons.
  bool KeyDown(const SDL_KeyboardEvent& e) {
    if (e.keysym.sym == SDLK_q && (e.keysym.mod & KMOD_CTRL) != 0) return false;
    if (e.repeat != 0) return true;  // a held key presses its button once
    if (e.keysym.sym == SDLK_F11) {
      const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      return true;
    }
    const auto key = KeyOfSdl(e.keysym.sym, e.keysym.mod);
    if (key) core_.KeyDown(*key);
    return true;
  }

  // Returns false when the window is to close.
  bool Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: return false;
      case SDL_KEYDOWN: return KeyDown(e.key);
      case SDL_KEYUP:
        if (const auto key = KeyOfSdl(e.key.keysym.sym, e.key.keysym.mod)) core_.KeyUp(*key);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          core_.PointerCancel();
          core_.KeyCancel();
        }
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) output_.Resized();
        break;
      case SDL_RENDER_DEVICE_RESET:
      case SDL_RENDER_TARGETS_RESET:
        // The renderer lost its textures: every layer is drawn and uploaded again.
        output_.Lost();
        core_.layers().Clear();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Touch arrives as finger events; SDL's mouse copies of them are left out.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        double ox = 0.0, oy = 0.0;
        ToOutput(e.button.x, e.button.y, ox, oy);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          Press(ox, oy);
        } else {
          Release(ox, oy);
        }
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP: {
        int dw = 0, dh = 0;
        output_.Size(dw, dh);
        const double ox = e.tfinger.x * dw, oy = e.tfinger.y * dh;
        if (e.type == SDL_FINGERDOWN) {
          if (finger_) break;  // one finger at a time, as a single pointer
          finger_ = true;
          fingerId_ = e.tfinger.fingerId;
          Press(ox, oy);
        } else if (finger_ && e.tfinger.fingerId == fingerId_) {
          finger_ = false;
          Release(ox, oy);
        }
        break;
      }
      default: break;
    }
    return true;
  }

  bool Draw(bool shoot) {
    retry_ = false;
    int dw = 0, dh = 0;
    output_.Size(dw, dh);
    if (dw <= 0 || dh <= 0) return true;  // minimised: nothing to draw
    if (dw != outputWidth_ || dh != outputHeight_) {
      // A new size: the pictures and the text caches kept for the old one fit no more.
      core_.renderer().ReleasePictures();
      ReleaseTextCaches();
#if defined(__GLIBC__)
      malloc_trim(0);
#endif
      outputWidth_ = dw;
      outputHeight_ = dh;
      warmed_ = 0;  // the menus' texts at the new scale
    }
    const app_core::Letterbox box = app_core::ComputeLetterbox(dw, dh, options_.screen.width, options_.screen.height);
    const draw::FrameTarget target{dw, dh, static_cast<double>(box.x), static_cast<double>(box.y), box.scale};
    const double start = Seconds();
    TakeWorkersPicture();
    if (aheadInFade_) {
      // The page a tap opened, drawn ahead in the fade's frame; counted in its update.
      aheadInFade_ = false;
      if (core_.renderer().prefetchPending()) core_.renderer().Prefetch(*scratch_);
    }
    draw::FrameLayers& layers = core_.layers();
    const std::size_t redraws = layers.redraws();
    core_.UpdateLayers(*scratch_, target, start);
    const double updated = Seconds();
    switch (output_.Show(layers)) {
      case Shown::Ok: break;
      case Shown::Retry: retry_ = true; return true;
      case Shown::Failed: return false;
    }
    if (shoot && !output_.Shot(shotFile_)) {
      std::cerr << "tallymora: cannot write the window's frame to " << shotFile_ << "\n";
    }
    const double shown = Seconds();
    output_.Present();
    if (frameLog_.is_open()) {
      const double presented = Seconds();
      frameLog_ << std::fixed << std::setprecision(4) << (start - startedAt_) << ' ' << (updated - start) * 1e3 << ' '
                << (shown - updated) * 1e3 << ' ' << (presented - shown) * 1e3 << ' ' << layers.redraws() - redraws
                << ' ' << ActiveScreenName() << '\n';
      if (!started_) {
        // What the process spent to get here, every thread, and when (the clock's time,
        // to compare with when it was started).
        timespec cpu{}, wall{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        clock_gettime(CLOCK_REALTIME, &wall);
        frameLog_ << std::setprecision(1) << "# first frame shown: " << cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6
                  << " ms of CPU, at " << std::setprecision(3) << wall.tv_sec * 1e3 + wall.tv_nsec / 1e6 << " ms\n"
                  << std::flush;
      }
    }
    return true;
  }

  const app_core::Options& options_;
  SDL_Window* window_;
  Output& output_;
  SdlAudio audio_;
  engine::SystemClocks clocks_;
  std::string privacyPolicyUrl_;  // the shipped page, the one file address opened
  app_core::Core core_;           // the app, its ads, overlays and input rules
  scene::App& app_;
  ClipboardShare share_;
  DesktopOpener opener_;
  std::unique_ptr<CairoImage> scratchImage_ = CairoImage::Create(1, 1);
  std::unique_ptr<CairoPainter> scratch_ = CairoPainter::For(*scratchImage_);  // makes the layers' images
  bool retry_ = false;        // the last frame could not be shown: draw another
  bool started_ = false;      // the first frame was shown
  bool aheadInFade_ = false;  // the next frame draws ahead the page a tap opened
  std::size_t warmed_ = 0;    // the scene's roots looked at by WarmNextMenu
  // The asset each of kAheadPictures showed when last looked at (nullptr: none, or not drawn).
  std::array<const engine::ImageAsset*, kAheadPictures.size()> aheadSeen_{};
  // The event the worker wakes the loop with when a picture is drawn.
  const Uint32 pictureDrawn_ = SDL_RegisterEvents(1);
  // Draws the page a tap opened and the pictures likely next; joined before the app goes.
  PictureWorker worker_{[wake = pictureDrawn_] {
    if (wake == static_cast<Uint32>(-1)) return;
    SDL_Event event{};
    event.type = wake;
    SDL_PushEvent(&event);
  }};
  int outputWidth_ = 0;  // the drawable size of the last frame
  int outputHeight_ = 0;
  bool finger_ = false;
  SDL_FingerID fingerId_ = 0;
  double frameSeconds_ = 1.0 / 60.0;
  double lastPresent_ = 0.0;
  std::string shotFile_;
  std::ofstream frameLog_;  // TALLYMORA_FRAME_LOG: what each drawn frame cost
  double startedAt_ = Seconds();
};

// Delivers a whole click to the object at path, as a finger would.
bool ClickPath(engine::Scene& scene, const std::string& path) {
  engine::GameObject* object = scene.FindPath(path);
  auto* trigger = object == nullptr ? nullptr : object->GetComponent<engine::PointerTrigger>();
  if (trigger == nullptr) return false;
  const bool down = trigger->PointerDown();
  return trigger->PointerUp(true) && down;
}

void RunFor(engine::Scene& scene, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) scene.Frame(1.0 / 60.0);
}

std::vector<engine::GameObject*> Panels(engine::Scene& scene) {
  std::vector<engine::GameObject*> panels;
  for (const auto& root : scene.roots()) {
    if (root->GetComponent<engine::ScreenPanel>() != nullptr) panels.push_back(root.get());
  }
  return panels;
}

bool ShownAlone(engine::Scene& scene, const std::string& name) {
  for (engine::GameObject* panel : Panels(scene)) {
    const bool target = panel->name() == name;
    if (panel->activeSelf() != target) return false;
    if (target && panel->GetComponent<engine::ScreenPanel>()->opacity < 0.999f) return false;
  }
  return true;
}

void ShowAlone(engine::Scene& scene, const std::string& name) {
  for (engine::GameObject* panel : Panels(scene)) {
    panel->SetActive(panel->name() == name);
    if (panel->name() == name) panel->GetComponent<engine::ScreenPanel>()->opacity = 1.0f;
  }
}

}  // namespace

int RunWindow(const app_core::Options& options, std::string* noDisplayReason) {
#if defined(__GLIBC__)
  // The frame's layers and the pictures are images of megabytes that come and go (a page
  // turned, a size changed). glibc raises its mmap threshold after the first such image
  // is freed and serves the next ones from the heap, where the freed ones stay resident;
  // a fixed threshold keeps them mapped, and their memory goes back when they are freed.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  if (!HaveDisplayVariable()) {
    if (noDisplayReason != nullptr) *noDisplayReason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return kNoDisplay;
  }
  // A hangup, an interrupt or a termination closes the window as its close button does,
  // also while the loop sleeps: SDL's own handlers would only note them for a loop that
  // is awake, so the signals go to a thread that pushes the quit event, which wakes it.
  // They are blocked from here on, before SDL starts threads of its own.
  QuitSignals signals;
  // Fontconfig's configuration (some milliseconds of reading files) is loaded beside
  // SDL's set-up, which mostly waits for the display server, rather than after it by the
  // first frame's text. Its thread has the signals blocked, as every thread from here on.
  std::jthread fonts(LoadFontConfiguration);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  bool initialised = false;
  {
    // The app takes no typed text, so Xlib's input method, which SDL opens with the
    // display, has nothing to compose: it is given an empty compose table rather than
    // reading the locale's large one. Programs started later get the variable as it was.
    const char* compose = std::getenv("XCOMPOSEFILE");
    const std::optional<std::string> saved = compose == nullptr ? std::nullopt : std::optional<std::string>(compose);
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    initialised = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (saved) {
      setenv("XCOMPOSEFILE", saved->c_str(), 1);
    } else {
      unsetenv("XCOMPOSEFILE");
    }
  }
  if (!initialised) {
    if (noDisplayReason != nullptr) *noDisplayReason = SDL_GetError();
    return kNoDisplay;
  }
  signals.Start([] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The first size from the display the window opens on (the primary one), so that the
  // whole screen, bottom row included, fits above the desktop's panels.
  WindowRect usable;
  SDL_Rect bounds;
  if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) usable = WindowRect{bounds.x, bounds.y, bounds.w, bounds.h};
  const WindowRect first =
      FirstWindowRect(usable, options.screen.width, options.screen.height, options.windowWidth, options.windowHeight);
  const bool placed = usable.width > 0 && usable.height > 0;
  SDL_Window* window = SDL_CreateWindow("Tallymora", placed ? first.x : SDL_WINDOWPOS_CENTERED,
                                        placed ? first.y : SDL_WINDOWPOS_CENTERED, first.width, first.height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    std::cerr << "tallymora: cannot open a window: " << SDL_GetError() << "\n";
    signals.Stop();
    SDL_Quit();
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 180, 320);
  // The app takes no typed text: without this an input method (a Japanese one, say)
  // would take the digit and Enter keys for its own composing.
  SDL_StopTextInput();
  std::unique_ptr<Output> output;
  if (ChooseWindowOutputHere() == WindowOutput::Textures) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer != nullptr) output = std::make_unique<TextureOutput>(renderer);
  } else {
    // The window's pixels go to the display server as they are (shared memory under X),
    // not through a texture of a renderer SDL would otherwise make for them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    output = std::make_unique<SurfaceOutput>(window);
  }
  if (output == nullptr) {
    std::cerr << "tallymora: cannot draw in the window: " << SDL_GetError() << "\n";
    SDL_DestroyWindow(window);
    signals.Stop();
    SDL_Quit();
    return 1;
  }
  int status = 0;
  fonts.join();
  {
    Window app(options, window, *output);
    status = app.Run();
  }
  output.reset();
  SDL_DestroyWindow(window);
  signals.Stop();
  SDL_Quit();
  return status;
}

int RenderTour(const app_core::Options& options, const std::string& dir) {
  if (!MakeOutputDirectory(dir)) return 1;
  for (const scene::RouteStep& stop : scene::Routes()) {
    const char* panel = stop.name.c_str();
    scene::App app(options.screen);
    if (options.seed) app.scene().random().Seed(*options.seed);
    app.Boot();
    engine::Scene& scene = app.scene();
    for (const std::string& path : scene::ClicksTo(stop.panel)) {
      ClickPath(scene, path);
      RunFor(scene, 1.0);
    }
    if (scene.FindPanel(panel) == nullptr) {
      std::cerr << "tallymora: tour: the scene has no panel " << panel << "\n";
      return 1;
    }
    if (!ShownAlone(scene, panel)) {
      std::cerr << "tallymora: tour: no button led to " << panel << "; showing it directly\n";
      ShowAlone(scene, panel);
    }
    draw::Renderer renderer(app.assets());
    std::string error;
    const std::string file = (std::filesystem::path(dir) / (std::string(panel) + ".png")).string();
    if (!WriteScreenshot(renderer, scene, {}, file, error)) {
      std::cerr << "tallymora: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace host
