#include "host/cli.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace host {

namespace {

bool ParseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool ParseFloat(const std::string& text, double& out) {
  if (text.empty()) return false;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> out;
  return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : text) {
    if (c == sep) {
      parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  parts.push_back(current);
  return parts;
}

}  // namespace

bool ParseSize(const std::string& text, int& width, int& height) {
  const auto parts = Split(text, 'x');
  long long w = 0, h = 0;
  if (parts.size() != 2 || !ParseInt(parts[0], w) || !ParseInt(parts[1], h)) return false;
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool ParseLocalTime(const std::string& text, engine::LocalTime& out) {
  using namespace std::chrono;
  int y = 0, mo = 0, d = 0, hh = 0, mm = 0, ss = 0;
  char tail = 0;
  if (text.size() != 19 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &hh, &mm, &ss, &tail) != 6) {
    return false;
  }
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') return false;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  if (!date.ok() || hh > 23 || mm > 59 || ss > 59 || hh < 0 || mm < 0 || ss < 0) return false;
  out = engine::LocalTime{local_days{date}.time_since_epoch() + hours{hh} + minutes{mm} + seconds{ss}};
  return true;
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  CLI::App app{"Tallymora: a trainer for riichi mahjong score calculation.", "tallymora"};
  Options options;
  std::string screen, safeArea, seed, now, adLoadSeconds, window;
  app.add_flag("--headless", options.headless, "Run without a window, reading driver commands");
  app.add_option("--script", options.script, "Read driver commands from FILE ('-' for standard input)");
  app.add_option("--screen", screen, "Screen size in pixels, WxH (default 1080x1920)");
  app.add_option("--safe-area", safeArea, "Safe area X,Y,W,H in pixels, lower-left origin");
  app.add_option("--seed", seed, "Seed of the shared pseudo-random generator");
  app.add_option("--now", now, "Local date and time at start, YYYY-MM-DDTHH:MM:SS");
  app.add_flag("--ads-fail", options.adsFail, "Every ad load fails");
  app.add_option("--ad-load-seconds", adLoadSeconds, "Seconds an ad load takes (default 0.5)");
  app.add_option("--export-pictures", options.exportPictures, "Write every image asset as a PNG into DIR");
  app.add_option("--window", window, "First window size WxH (default: 90% of the display's usable height)");

  ParsedOptions parsed;
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    parsed.help = true;
    parsed.result = OptionsError{app.help()};
    return parsed;
  } catch (const CLI::ParseError& e) {
    std::string message = e.what();
    if (const auto nl = message.find('\n'); nl != std::string::npos) message.resize(nl);
    parsed.result = OptionsError{message};
    return parsed;
  }

  auto fail = [&](std::string message) {
    parsed.result = OptionsError{std::move(message)};
    return parsed;
  };
  if (!screen.empty() && !ParseSize(screen, options.screen.width, options.screen.height)) {
    return fail("--screen: expected WxH with positive whole numbers, got '" + screen + "'");
  }
  options.screen.safeArea = engine::Rect{0.0f, 0.0f, static_cast<float>(options.screen.width),
                                         static_cast<float>(options.screen.height)};
  if (!safeArea.empty()) {
    const auto parts = Split(safeArea, ',');
    double v[4] = {0, 0, 0, 0};
    bool ok = parts.size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i) ok = ParseFloat(parts[i], v[i]);
    if (!ok) return fail("--safe-area: expected X,Y,W,H numbers, got '" + safeArea + "'");
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0 || v[0] + v[2] > options.screen.width ||
        v[1] + v[3] > options.screen.height) {
      return fail("--safe-area: " + safeArea + " lies outside the " + std::to_string(options.screen.width) + "x" +
                  std::to_string(options.screen.height) + " screen");
    }
    options.screen.safeArea = engine::Rect{static_cast<float>(v[0]), static_cast<float>(v[1]),
                                           static_cast<float>(v[2]), static_cast<float>(v[3])};
  }
  if (!seed.empty()) {
    long long s = 0;
    if (!ParseInt(seed, s) || s < 0) return fail("--seed: expected a non-negative whole number, got '" + seed + "'");
    options.seed = static_cast<std::uint64_t>(s);
  }
  if (!now.empty()) {
    engine::LocalTime t;
    if (!ParseLocalTime(now, t)) return fail("--now: expected a date YYYY-MM-DDTHH:MM:SS, got '" + now + "'");
    options.now = t;
  }
  if (!adLoadSeconds.empty()) {
    double s = 0;
    if (!ParseFloat(adLoadSeconds, s) || s < 0) {
      return fail("--ad-load-seconds: expected a non-negative number, got '" + adLoadSeconds + "'");
    }
    options.adLoadSeconds = s;
  }
  if (!window.empty() && !ParseSize(window, options.windowWidth, options.windowHeight)) {
    return fail("--window: expected WxH with positive whole numbers, got '" + window + "'");
  }
  parsed.result = options;
  return parsed;
}

}  // namespace host
