#include "web/query.h"

#include "app_core/cli.h"
#include "text/table.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace web {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// application/x-www-form-urlencoded, as URLSearchParams reads it: '+' is a space, %XX a
// byte, and a '%' that starts no escape stays as it is.
std::string Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

const std::set<std::string, std::less<>> kFlags = {"automation", "ads-fail", "direct-draw"};
const std::set<std::string, std::less<>> kValued = {"screen", "safe-area", "seed", "now", "ad-load-seconds", "lang"};

// The table's languages, "ja|en", for the messages.
std::string LanguageList() {
  std::string list;
  for (std::string_view code : text::Languages()) {
    if (!list.empty()) list += '|';
    list += code;
  }
  return list;
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(sep); at != std::string::npos; at = text.find(sep, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool Digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A whole number written in decimal digits only (no sign, no 0x), up to `most`.
bool Whole(const std::string& text, unsigned long long most, unsigned long long& out) {
  if (!Digits(text) || text.size() > 20) return false;
  errno = 0;
  out = std::strtoull(text.c_str(), nullptr, 10);
  return errno == 0 && out <= most;
}

// One line, whatever the address held.
app_core::OptionsError Refuse(std::string message) {
  for (char& c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return app_core::OptionsError{std::move(message)};
}

}  // namespace

std::variant<PageOptions, app_core::OptionsError> ParseQuery(std::string_view search) {
  if (!search.empty() && search.front() == '?') search.remove_prefix(1);
  PageOptions page;
  app_core::Options& options = page.options;
  std::set<std::string> seen;
  std::optional<std::string> safeArea;
  // A script that drives the page must hear of a misspelt option; an ordinary visit
  // starts whatever else its address carries (shared links pick up tracking parameters).
  bool strict = false;
  for (std::string_view rest = search; !rest.empty();) {
    const std::size_t amp = rest.find('&');
    if (Decode(rest.substr(0, std::min(amp, rest.find('=')))) == "automation") strict = true;
    rest = amp == std::string_view::npos ? std::string_view{} : rest.substr(amp + 1);
  }
  while (!search.empty()) {
    const std::size_t amp = search.find('&');
    const std::string_view part = search.substr(0, amp);
    search = amp == std::string_view::npos ? std::string_view{} : search.substr(amp + 1);
    if (part.empty()) continue;
    const std::size_t eq = part.find('=');
    const std::string name = Decode(part.substr(0, eq));
    const bool hasValue = eq != std::string_view::npos;
    const std::string value = hasValue ? Decode(part.substr(eq + 1)) : std::string{};
    if (!kFlags.contains(name) && !kValued.contains(name)) {
      if (!strict) {
        page.ignored.push_back(name);
        continue;
      }
      return Refuse("unknown option '" + name +
                    "' in the address; the options are automation, screen=WxH, "
                    "safe-area=X,Y,W,H, seed=N, now=YYYY-MM-DDTHH:MM:SS, ads-fail, ad-load-seconds=S, lang=" +
                    LanguageList() + ", direct-draw");
    }
    if (!seen.insert(name).second) return Refuse(name + ": given twice in the address");
    if (kFlags.contains(name)) {
      if (hasValue) return Refuse(name + ": takes no value, got '" + value + "'");
      if (name == "automation") {
        page.automation = true;
      } else if (name == "direct-draw") {
        page.directDraw = true;
      } else {
        options.adsFail = true;
      }
      continue;
    }
    if (value.empty()) return Refuse(name + ": needs a value, as in " + name + "=...");
    // The command line's words end at a NUL, so "7%00junk" would be read as 7.
    if (value.find('\0') != std::string::npos) {
      return Refuse(name + ": a value cannot hold %00 (a NUL character), got '" + value + "'");
    }
    auto expected = [&](const char* what) { return Refuse(name + ": expected " + what + ", got '" + value + "'"); };
    if (name == "screen") {
      const auto parts = Split(value, 'x');
      unsigned long long w = 0, h = 0;
      if (parts.size() != 2 || !Whole(parts[0], 16384, w) || !Whole(parts[1], 16384, h) || w == 0 || h == 0) {
        return expected("WxH with positive whole numbers");
      }
      options.screen.width = static_cast<int>(w);
      options.screen.height = static_cast<int>(h);
      page.screenGiven = true;
    } else if (name == "safe-area") {
      safeArea = value;  // checked against the screen, wherever screen stands
    } else if (name == "seed") {
      unsigned long long seed = 0;
      if (!Whole(value, INT64_MAX, seed)) return expected("a non-negative whole number");
      options.seed = seed;
    } else if (name == "now") {
      engine::LocalTime now;
      if (!app_core::ParseLocalTime(value, now)) return expected("a date YYYY-MM-DDTHH:MM:SS");
      options.now = now;
    } else if (name == "lang") {
      const auto languages = text::Languages();
      if (std::find(languages.begin(), languages.end(), value) == languages.end()) {
        return expected(("one of " + LanguageList()).c_str());
      }
      options.language = value;
    } else {
      double seconds = 0.0;
      if (!app_core::ParseDecimal(value, seconds) || seconds < 0.0) return expected("a non-negative number");
      options.adLoadSeconds = seconds;
    }
  }
  const engine::Screen& screen = options.screen;
  options.screen.safeArea =
      engine::Rect{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  if (safeArea) {
    const auto parts = Split(*safeArea, ',');
    double v[4] = {};
    bool numbers = parts.size() == 4;
    for (std::size_t i = 0; numbers && i < 4; ++i) numbers = app_core::ParseDecimal(parts[i], v[i]);
    if (!numbers) return Refuse("safe-area: expected X,Y,W,H numbers, got '" + *safeArea + "'");
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0 || v[0] + v[2] > screen.width || v[1] + v[3] > screen.height) {
      return Refuse("safe-area: " + *safeArea + " lies outside the " + std::to_string(screen.width) + "x" +
                    std::to_string(screen.height) + " screen");
    }
    options.screen.safeArea = engine::Rect{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                                           static_cast<float>(v[3])};
    page.safeAreaGiven = true;
  }
  page.options.headless = page.automation;
  return page;
}

}  // namespace web
