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
void tm_paint_quad(int target, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3);
void tm_begin_group(int target);
void tm_end_group(int target, double alpha);

int tm_new_image(int width, int height);
void tm_free_image(int image);
int tm_image_target(int image);
void tm_draw_image(int target, int image, double x, double y, double w, double h, double alpha);
void tm_draw_image_tinted(int target, int image, double x, double y, double w, double h, double r, double g, double b,
                          double a);

void tm_set_font(int target, double size, int bold, int face);
/// out: advance, ink left, top, right, bottom, font ascent, font descent.
void tm_measure(int target, const char* text, std::size_t length, double* out);
void tm_fill_text(int target, const char* text, std::size_t length, double x, double baseline);

/// Hands a mono clip to the page, which keeps it for playing by name.
void tm_audio_clip(const char* name, const float* samples, int count, int sampleRate);
/// Plays a clip from its start over whatever plays; nothing before the page may sound.
void tm_audio_play(const char* name);
/// Offers text and address to navigator.share; 0 when the browser has none.
int tm_share(const char* text, const char* url);
/// Puts text on the clipboard; tm_copied is called once it is there.
void tm_copy_text(const char* text);
/// Opens an address in a new tab.
void tm_open(const char* url);

/// Sizes the canvas to fill the viewport, its backing store at devicePixelRatio. Writes
/// the backing store's width and height, and the viewport's width, height and safe-area
/// insets (top, right, bottom, left) in CSS pixels.
void tm_fit_canvas(int* backing, double* viewport);
/// Starts listening to the pointer on the canvas, to the viewport's size, and to the
/// first gesture that lets the page sound.
void tm_listen();
/// Asks for one animation frame (tm_frame is called in it); one at a time.
void tm_request_frame();
/// Exposes window.tallymora = {run, ready} for automation.
void tm_expose_automation();
/// Settles createTallymora's promise: started, or refused with a one-line reason that
/// window.tallymora.error also holds.
void tm_started();
void tm_failed(const char* message);
/// The page's query string (location.search); the caller frees it.
char* tm_query();
/// Sets the page's language (`<html lang>`), which the reading layer's elements inherit.
void tm_set_page_language(const char* code);
/// The absolute address of a file beside the page (resolved against document.baseURI);
/// the caller frees it.
char* tm_page_file_url(const char* name);
/// The page's own address without its query and fragment (the app's options stay out of
/// what is shared); the caller frees it.
char* tm_page_address();
/// Milliseconds on the page's monotonic clock (performance.now).
double tm_now();

/// The browser's history as the app's way back. Start marks the page's entry as the
/// title's and listens for Back (tm_back is called); push adds an entry for a screen
/// that was moved to; home returns to the title's entry, so Back from the title leaves
/// the app; leave goes back past the title's entry, out of the app.
void tm_history_start();
void tm_history_push();
void tm_history_home();
void tm_history_leave();
}

// What the page calls in the app.
extern "C" {
/// An animation frame at `milliseconds` (performance.now); returns 1 when the scene
/// still moves and wants the next one.
int tm_frame(double milliseconds);
/// Pointer events: kind 0 press, 1 release, 2 cancel; x, y in backing-store pixels.
void tm_pointer(int kind, double x, double y);
/// Key events: kind 0 down, 1 up, 2 the page lost the keyboard; `key` is a scene::Key
/// by its value (Escape 0 … Digit4 9).
void tm_key(int kind, int key);
/// The viewport changed size or pixel ratio.
void tm_resize();
/// The clipboard took the shared text.
void tm_copied();
/// The browser's Back (or the phone's back gesture) went to the entry before.
void tm_back();
/// One driver command line of `length` bytes; returns the answer, or null for a line that
/// is skipped. The answer stays valid until the next call. `line` is null for a line
/// longer than the driver's limit, which the page does not copy.
const char* tm_run(const char* line, std::size_t length);
}
