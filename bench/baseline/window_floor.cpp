// The least window program: an SDL window of the given size (540 × 960 unless told
// WIDTH HEIGHT) showing one line of Japanese set by Pango in Noto Sans CJK JP on a flat
// background, drawn with Cairo straight into the window's pixels, as the app's window
// does without a GPU. It prints the CPU time of the process (every thread) from its start
// to its first frame shown and the clock's time then, as the app writes them in its
// frame log, and exits.
#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 540;
  const int height = argc > 2 ? std::atoi(argv[2]) : 960;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  SDL_Surface* pixels = window == nullptr ? nullptr : SDL_GetWindowSurface(window);
  if (pixels == nullptr) {
    std::fprintf(stderr, "window_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_LockSurface(pixels);
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      static_cast<unsigned char*>(pixels->pixels), CAIRO_FORMAT_RGB24, pixels->w, pixels->h, pixels->pitch);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.04, 0.2, 0.15);
  cairo_paint(cr);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_from_string("Noto Sans CJK JP 40px");
  pango_layout_set_font_description(layout, font);
  pango_layout_set_text(layout, "麻雀の点数計算トレーナー", -1);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 40, height / 3.0);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  SDL_UnlockSurface(pixels);
  SDL_UpdateWindowSurface(window);
  timespec cpu{}, wall{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
  clock_gettime(CLOCK_REALTIME, &wall);
  std::printf("# first frame shown: %.1f ms of CPU, at %.3f ms\n", cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6,
              wall.tv_sec * 1e3 + wall.tv_nsec / 1e6);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
