#include "app_core/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "text/table.h"

namespace app_core {

namespace {

bool ParseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// A finite decimal number: an optional minus, digits with an optional point and
// fraction, an optional exponent. No hexadecimal, no "inf" or "nan", no spaces.
bool ParseDecimal(const std::string& text, double& out) {
  std::string_view rest = text;
  if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
  const std::size_t e = rest.find_first_of("eE");
  std::string_view mantissa = rest.substr(0, e);
  const std::size_t dot = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, dot);
  const std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : mantissa.substr(dot + 1);
  // Digits before or after the point, or both: "2", "2.5", ".5", "2.".
  if ((!whole.empty() && !AllDigits(whole)) || (!fraction.empty() && !AllDigits(fraction)) ||
      (whole.empty() && fraction.empty())) {
    return false;
  }
  if (e != std::string_view::npos) {
    std::string_view exponent = rest.substr(e + 1);
    if (!exponent.empty() && (exponent.front() == '+' || exponent.front() == '-')) exponent.remove_prefix(1);
    if (!AllDigits(exponent)) return false;
  }
  out = std::strtod(text.c_str(), nullptr);
  return std::isfinite(out);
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

namespace {

// Plain decimal numbers only, as the driver reads them: CLI11's own conversion also
// takes 0x10, 0o17 and 0b11, and its range checks let NaN through.
const CLI::Validator kFinite(
    [](std::string& text) {
      double value = 0.0;
      return ParseDecimal(text, value) ? std::string() : "not a finite number: " + text;
    },
    "FINITE");

const CLI::Validator kWhole(
    [](std::string& text) {
      long long value = 0;
      return ParseInt(text, value) ? std::string() : "not a whole number: " + text;
    },
    "WHOLE");

// CLI11 saturates an integer that does not fit; such a seed is refused instead.
const CLI::Validator kFitsInteger(
    [](std::string& text) {
      long long value = 0;
      return ParseInt(text, value) ? std::string() : "not a 64-bit whole number: " + text;
    },
    "INT64");

// A language of the text table: "ja" or "en".
const CLI::Validator kLanguage(
    [](std::string& text) {
      for (std::string_view code : text::Languages()) {
        if (code == text) return std::string();
      }
      return "not a language of the app: " + text;
    },
    "LANG");

const CLI::Validator kLocalTime(
    [](std::string& text) {
      engine::LocalTime t;
      return ParseLocalTime(text, t) ? std::string() : "not a date: " + text;
    },
    "DATE");

// What each option expects, in the one-line message for a value CLI11 refused.
struct Expectation {
  CLI::Option* option;
  const char* expected;
  char separator;  // joins a list's values again for the message
};

// The table's languages as the help writes them: "ja|en".
std::string LanguageList() {
  std::string list;
  for (std::string_view code : text::Languages()) {
    if (!list.empty()) list += '|';
    list += code;
  }
  return list;
}

std::string Given(const CLI::Option& option, char separator) {
  std::string text;
  for (const std::string& part : option.results()) {
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  CLI::App app{"Tallymora: a trainer for riichi mahjong score calculation.", "tallymora"};
  Options options;
  std::array<int, 2> screen{options.screen.width, options.screen.height};
  std::array<double, 4> safeArea{};
  std::array<int, 2> window{options.windowWidth, options.windowHeight};
  std::int64_t seed = 0;
  std::string now;
  const CLI::Range side(1, 16384);
  const std::string languages = "one of " + LanguageList();
  app.add_flag("--headless", options.headless, "Run without a window, reading driver commands");
  app.add_option("--script", options.script, "Read driver commands from FILE ('-' for standard input)")
      ->option_text("FILE");
  auto* screenOption = app.add_option("--screen", screen, "Screen size in pixels (default 1080x1920)")
                           ->delimiter('x')
                           ->check(kWhole & side)
                           ->option_text("WxH");
  auto* safeAreaOption =
      app.add_option("--safe-area", safeArea, "Safe area in pixels, lower-left origin (default the whole screen)")
          ->delimiter(',')
          ->check(kFinite)
          ->option_text("X,Y,W,H");
  auto* seedOption = app.add_option("--seed", seed, "Seed of the shared pseudo-random generator")
                         ->check(kFitsInteger & CLI::NonNegativeNumber)
                         ->option_text("N");
  auto* nowOption = app.add_option("--now", now, "Local date and time at start")
                        ->check(kLocalTime)
                        ->option_text("YYYY-MM-DDTHH:MM:SS");
  app.add_flag("--ads-fail", options.adsFail, "Every ad load fails");
  auto* adLoadOption =
      app.add_option("--ad-load-seconds", options.adLoadSeconds, "Seconds an ad load takes (default 0.5)")
          ->check(CLI::NonNegativeNumber & kFinite)
          ->option_text("S");
  auto* langOption = app.add_option("--lang", options.language, "Language of every text (default ja)")
                         ->check(kLanguage)
                         ->option_text(LanguageList());
  app.add_option("--export-pictures", options.exportPictures, "Write every image asset as a PNG into DIR")
      ->option_text("DIR");
  app.add_option("--data-dir", options.dataDir,
                 "Keep progress and settings in DIR, made if missing (default: the window keeps them in "
                 "$XDG_DATA_HOME/tallymora, headless keeps them in memory)")
      ->option_text("DIR");
  auto* exportOption =
      app.add_option("--export-progress", options.exportProgress, "Write the kept progress as one JSON file and exit")
          ->option_text("FILE");
  app.add_option("--import-progress", options.importProgress,
                 "Merge a progress file written by --export-progress into the kept progress and exit")
      ->option_text("FILE")
      ->excludes(exportOption);
  auto* windowOption =
      app.add_option("--window", window, "First window size (default: 90% of the display's usable height)")
          ->delimiter('x')
          ->check(kWhole & side)
          ->option_text("WxH");
  const Expectation expectations[] = {
      {screenOption, "WxH with positive whole numbers", 'x'},
      {safeAreaOption, "X,Y,W,H numbers", ','},
      {seedOption, "a non-negative whole number", ' '},
      {nowOption, "a date YYYY-MM-DDTHH:MM:SS", ' '},
      {adLoadOption, "a non-negative number", ' '},
      {windowOption, "WxH with positive whole numbers", 'x'},
      {langOption, languages.c_str(), ' '},
  };

  ParsedOptions parsed;
  auto fail = [&](std::string message) {
    parsed.result = OptionsError{std::move(message)};
    return parsed;
  };
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    parsed.help = true;
    return fail(app.help());
  } catch (const CLI::ParseError& e) {
    std::string message = e.what();
    if (const auto nl = message.find('\n'); nl != std::string::npos) message.resize(nl);
    // A value that CLI11 refused is named in our words, with the value as given.
    for (const Expectation& x : expectations) {
      const std::string name = x.option->get_name();
      const bool named = message.rfind(name + ":", 0) == 0 || message.find(" " + name + " =") != std::string::npos;
      if (named && !x.option->results().empty()) {
        return fail(name + ": expected " + x.expected + ", got '" + Given(*x.option, x.separator) + "'");
      }
    }
    // An option given without its value: say which value it takes, in its own words.
    if (const auto missing = message.find(" required ");
        missing != std::string::npos && message.size() > 8 && message.compare(message.size() - 8, 8, " missing") == 0) {
      const std::string name = message.substr(0, message.find(':'));
      if (const CLI::Option* option = app.get_option_no_throw(name)) {
        return fail(name + ": needs a value, " + option->get_option_text());
      }
    }
    return fail(message);
  }

  options.screen.width = screen[0];
  options.screen.height = screen[1];
  options.screen.safeArea =
      engine::Rect{0.0f, 0.0f, static_cast<float>(options.screen.width), static_cast<float>(options.screen.height)};
  if (safeAreaOption->count() > 0) {
    const auto& v = safeArea;
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0 || v[0] + v[2] > options.screen.width ||
        v[1] + v[3] > options.screen.height) {
      return fail("--safe-area: " + Given(*safeAreaOption, ',') + " lies outside the " +
                  std::to_string(options.screen.width) + "x" + std::to_string(options.screen.height) + " screen");
    }
    options.screen.safeArea = engine::Rect{static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                                           static_cast<float>(v[3])};
  }
  const std::pair<const char*, const std::optional<std::string>*> paths[] = {
      {"--data-dir", &options.dataDir},
      {"--export-progress", &options.exportProgress},
      {"--import-progress", &options.importProgress}};
  for (const auto& [name, path] : paths) {
    if (path->has_value() && (*path)->empty()) return fail(std::string(name) + ": needs a path, not an empty word");
  }
  if (seedOption->count() > 0) options.seed = static_cast<std::uint64_t>(seed);
  if (nowOption->count() > 0) {
    engine::LocalTime t;
    ParseLocalTime(now, t);  // checked by kLocalTime
    options.now = t;
  }
  options.windowWidth = window[0];
  options.windowHeight = window[1];
  parsed.result = options;
  return parsed;
}

}  // namespace app_core
