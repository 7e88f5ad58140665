#include "web/query.h"

#include <algorithm>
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
const std::set<std::string, std::less<>> kValued = {"screen", "safe-area", "seed", "now", "ad-load-seconds"};

// One line, whatever the address held.
host::OptionsError Refuse(std::string message) {
  for (char& c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return host::OptionsError{std::move(message)};
}

}  // namespace

std::variant<PageOptions, host::OptionsError> ParseQuery(std::string_view search) {
  if (!search.empty() && search.front() == '?') search.remove_prefix(1);
  PageOptions page;
  std::vector<std::string> args = {"tallymora"};
  std::set<std::string> seen;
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
                    "safe-area=X,Y,W,H, seed=N, now=YYYY-MM-DDTHH:MM:SS, ads-fail, ad-load-seconds=S, direct-draw");
    }
    if (!seen.insert(name).second) return Refuse(name + ": given twice in the address");
    if (kFlags.contains(name)) {
      if (hasValue) return Refuse(name + ": takes no value, got '" + value + "'");
      if (name == "automation") {
        page.automation = true;
      } else if (name == "direct-draw") {
        page.directDraw = true;
      } else {
        args.push_back("--" + name);
      }
      continue;
    }
    if (value.empty()) return Refuse(name + ": needs a value, as in " + name + "=...");
    // The command line's words end at a NUL, so "7%00junk" would be read as 7.
    if (value.find('\0') != std::string::npos) {
      return Refuse(name + ": a value cannot hold %00 (a NUL character), got '" + value + "'");
    }
    if (name == "safe-area") page.safeAreaGiven = true;
    if (name == "screen") page.screenGiven = true;
    args.push_back("--" + name + "=" + value);  // one word, so "-1" is read as a value
  }
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  host::ParsedOptions parsed = host::ParseOptions(static_cast<int>(argv.size()), argv.data());
  if (auto* error = std::get_if<host::OptionsError>(&parsed.result)) {
    // The command line's messages name the option with its dashes; the address has none.
    std::string message = error->message;
    if (message.rfind("--", 0) == 0) message.erase(0, 2);
    return Refuse(message);
  }
  page.options = std::get<host::Options>(parsed.result);
  page.options.headless = page.automation;
  return page;
}

}  // namespace web
