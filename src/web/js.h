#pragma once

#include <cstddef>

// The browser functions of src/web/tallymora_web.js. A target is a Canvas 2D context
// by id (the screen's canvas, or an image's); 0 is none.
extern "C" {

int tm_screen_target();
void tm_target_size(int target, int* out);

void tm_save(int target);
void tm_restore(int target);
/// Identity transform and plain compositing; with `clear` also no clip, no saved states
/// and no pixels.
void tm_reset(int target, int clear);
void tm_translate(int target, double x, double y);
void tm_scale(int target, double x, double y);
void tm_rotate(int target, double radians);

void tm_begin_path(int target);
void tm_move_to(int target, double x, double y);
void tm_line_to(int target, double x, double y);
void tm_arc(int target, double cx, double cy, double r, double a0, double a1);
void tm_close_path(int target);
void tm_rect(int target, double x, double y, double w, double h);

void tm_set_color(int target, double r, double g, double b, double a);
/// `stops` holds n × (offset, r, g, b, a).
void tm_set_gradient(int target, double x0, double y0, double x1, double y1, const double* stops, int n);
void tm_set_line_width(int target, double width);
void tm_set_line_cap(int target, int cap);
void tm_set_dash(int target, const double* dashes, int n, double offset);

void tm_fill(int target);
void tm_stroke(int target);
void tm_clip(int target);
void tm_paint_quad(int target, double x0, double y0, double x1, double y1, double x2, double y2, double x3,
                   double y3);
void tm_begin_group(int target);
void tm_end_group(int target, double alpha);

int tm_new_image(int width, int height);
void tm_free_image(int image);
int tm_image_target(int image);
void tm_draw_image(int target, int image, double x, double y, double w, double h, double alpha);
void tm_draw_image_tinted(int target, int image, double x, double y, double w, double h, double r, double g,
                          double b, double a);

void tm_set_font(int target, double size, int bold, int face);
/// out: advance, ink left, top, right, bottom, font ascent, font descent.
void tm_measure(int target, const char* text, std::size_t length, double* out);
void tm_fill_text(int target, const char* text, std::size_t length, double x, double baseline);
}
