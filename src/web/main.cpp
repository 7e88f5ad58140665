// The app in a browser page: reads the page's options from its address, starts the
// scene on the canvas with the id "screen", and settles createTallymora's promise.

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <variant>

#include <emscripten.h>
#include <emscripten/console.h>

#include "text/table.h"
#include "web/js.h"
#include "web/progress_idb.h"
#include "web/query.h"
#include "web/web_app.h"

namespace {

std::unique_ptr<web::WebApp> app;

void Fail(const std::string& message) { tm_failed(message.c_str()); }

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int tm_frame(double milliseconds) { return app && app->OnFrame(milliseconds) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void tm_pointer(int kind, double x, double y) {
  if (app) app->OnPointer(kind, x, y);
}

EMSCRIPTEN_KEEPALIVE void tm_key(int kind, int key) {
  if (app) app->OnKey(kind, key);
}

EMSCRIPTEN_KEEPALIVE void tm_resize() {
  if (app) app->OnResize();
}

EMSCRIPTEN_KEEPALIVE void tm_fonts_changed() {
  if (app) app->OnFontsChanged();
}

EMSCRIPTEN_KEEPALIVE void tm_copied() {
  if (app) app->OnCopied();
}

EMSCRIPTEN_KEEPALIVE void tm_back() {
  if (app) app->OnBack();
}

// The file the learner chose for a progress import (progress_idb.js).
EMSCRIPTEN_KEEPALIVE void tm_progress_chosen(int id, const char* text, std::size_t length) {
  web::BrowserTransfer::Chosen(id, text == nullptr ? std::string() : std::string(text, length));
  // The import's outcome came with no input: it is drawn in a frame of its own.
  tm_request_frame();
}

EMSCRIPTEN_KEEPALIVE const char* tm_run(const char* line, std::size_t length) {
  if (!app) return nullptr;
  return app->Run(line == nullptr ? std::string_view{} : std::string_view(line, length), length);
}

}  // extern "C"

int main() {
  char* query = tm_query();
  const std::string search = query == nullptr ? std::string{} : std::string(query);
  std::free(query);
  auto parsed = web::ParseQuery(search);
  if (const auto* error = std::get_if<app_core::OptionsError>(&parsed)) {
    Fail(error->message);
    return 0;
  }
  // The language before anything reads a text: the records keep theirs from the start.
  const std::string& language = std::get<web::PageOptions>(parsed).options.language;
  text::UseLanguage(language);
  tm_set_page_language(language.c_str());
  for (const std::string& name : std::get<web::PageOptions>(parsed).ignored) {
    emscripten_console_warnf("tallymora: '%s' in the address is not an option of the app; passed over", name.c_str());
  }
  const int target = tm_screen_target();
  if (target == 0) {
    Fail("the page has no canvas with the id \"screen\" that can draw in 2D");
    return 0;
  }
  try {
    app = std::make_unique<web::WebApp>(std::get<web::PageOptions>(parsed), target);
    app->Start();
  } catch (const std::exception& e) {
    app.reset();
    Fail(std::string("the app cannot start: ") + e.what());
  }
  return 0;
}
