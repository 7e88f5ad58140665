/*
 * Turns text commands into operations on the app's scene and answers them as single lines of JSON.
 * The stream loop reads a line, passes it to the executor, which splits it, finds its row in a
 * command table, checks the argument count and calls the handler. Handlers reach the app through
 * the driver and throw on a bad request; the executor turns that into an error answer, and the
 * loop folds the success flags into an exit status. Simulated time moves when a command asks for
 * frames. Sounds, shares and opened addresses collect in a recorder until a command drains them.
 */
#include "driver/headless.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "drill/drill.h"
#include "driver/shortest.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "scene/keys.h"
#include "scene/reading.h"
#include "scene/routes.h"
#include "scene/wiring.h"
#include "text/table.h"

namespace driver {

using Json = nlohmann::ordered_json;

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// A float as its shortest decimal form, so 0.25098041f reads 0.2509804 and not
/// 0.250980406999588.
double Short(float value) { return ShortestDecimal(value); }

/// One line of JSON; bytes that are not UTF-8 (echoed from a bad command line) become
/// U+FFFD, so every answer is valid UTF-8.
std::string Dump(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Error(const std::string& message) {
  Json j;
  j["error"] = message;
  return Dump(j);
}

/// A record's answer: its entries, and how many older ones were dropped when any were.
std::string RecordAnswer(const char* key, Json entries, std::size_t dropped) {
  Json j;
  j[key] = std::move(entries);
  if (dropped > 0) j["dropped"] = dropped;
  return Dump(j);
}

/// A command that cannot run: its message becomes the error answer.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What separates words: the white space of the C locale, as `>>` reads it.
constexpr const char* kBlank = " \t\n\v\f\r";

// There is no quoting, so an argument cannot hold white space: a path with a space in it becomes
// two words and is refused by Arity as an extra argument. A blank line would give an empty vector,
// which Execute rules out before it reads words[0].
std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Needs the command itself in words[0], because size() - 1 would wrap round on an empty vector.
// For `tap 5`, n is 1 and min is 2, so the message is "tap: missing argument; usage: tap X Y".
void Arity(const std::vector<std::string>& words, std::size_t min, std::size_t max, const char* usage) {
  const std::size_t n = words.size() - 1;
  if (n < min || n > max) {
    throw CommandError(words[0] + ": " + (n < min ? "missing argument" : "extra argument") + "; usage: " + usage);
  }
}

double NonNegativeNumber(const std::string& command, const std::string& text) {
  double value = 0;
  std::istringstream in(text);
  // The classic locale keeps the point as the decimal mark whatever the global locale is.
  in.imbue(std::locale::classic());
  in >> value;
  // The whole word has to be the number: "2s" stops at the s, so peek does not find the end and
  // the word is refused. A value beyond double's range, such as 1e999, sets the fail bit and gets
  // the same message. The stream state is tested before peek, as peek at the end of the text can
  // itself set the fail bit.
  if (!in || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value)) {
    throw CommandError(command + ": not a number: " + text);
  }
  if (value < 0) throw CommandError(command + ": must not be negative: " + text);
  return value;
}

// The seconds are a whole-number division: the default limit of 5184000 frames reads as 86400
// seconds, and a limit of 100 frames as 1.
[[noreturn]] void TooManyFrames(const std::string& command, const std::string& text, long long maxFrames) {
  throw CommandError(command + ": more than " + std::to_string(maxFrames) + " frames (" +
                     std::to_string(maxFrames / 60) + " seconds): " + text);
}

/// A count of frames, refused above maxFrames (a count too large for any integer too).
long long FrameCount(const std::string& command, const std::string& text, long long maxFrames) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // All digits but too large for long long, such as 99999999999999999999: the number is well
  // formed, so it gets the message about the limit and not "not a whole number". With a minus sign
  // it falls through to the negative message below.
  if (ptr == end && ec == std::errc::result_out_of_range && text[0] != '-') TooManyFrames(command, text, maxFrames);
  // Catches text that is no number at all and text with a tail, such as "12x" or "1.5". A leading
  // plus sign ends here too, since from_chars does not accept one.
  if (ec != std::errc() || ptr != end) {
    if (!text.empty() && text[0] == '-') throw CommandError(command + ": must not be negative: " + text);
    throw CommandError(command + ": not a whole number: " + text);
  }
  // Reached by a well-formed negative such as -5, which from_chars parses without an error.
  if (value < 0) throw CommandError(command + ": must not be negative: " + text);
  if (value > maxFrames) TooManyFrames(command, text, maxFrames);
  return value;
}

// Visits whichever alternative the value holds and lets Json's own conversion choose the JSON
// type, so a new alternative must be convertible to Json.
Json ValueJson(const scene::Value& value) {
  return std::visit([](const auto& v) -> Json { return Json(v); }, value);
}

// Finds the UTC instant at which this process's time zone shows the given wall clock. With a zone
// two hours ahead of UTC, 12:00:00.25 local is split into fields as 12:00:00, mktime reads those
// as local time and gives 10:00:00 UTC, and the quarter second is added back.
engine::UtcTime UtcOfLocal(engine::LocalTime local) {
  using namespace std::chrono;
  // Floor, not truncation, so that the remainder added at the end is not negative before 1970
  // either: -0.25 s becomes -1 s plus 0.75 s.
  const auto secs = floor<seconds>(local.time_since_epoch());
  const std::time_t t = static_cast<std::time_t>(secs.count());
  std::tm tm{};
  gmtime_r(&t, &tm);  // the local wall clock's fields
  // Makes mktime work out whether summer time applies on that date. gmtime_r leaves 0 here, which
  // would declare standard time and shift summer dates by the daylight offset.
  tm.tm_isdst = -1;
  const std::time_t utc = std::mktime(&tm);
  return engine::UtcTime{seconds{utc} + (local.time_since_epoch() - secs)};
}

}  // namespace

// Stores the path as text and not a pointer to the player, so an entry can still be read after its
// object has gone.
void RecordingPlatform::Play(const engine::SoundPlayer& player) {
  sounds_.Add(Sound{player.gameObject()->Path(), player.clip});
}

// Shares and opened addresses go into one record, told apart by isShare, so that a single drain
// hands over both.
void RecordingPlatform::Share(const std::string& text, const std::string& url,
                              const std::optional<std::string>& imageUrl) {
  calls_.Add(Call{true, text, url, imageUrl});
}

void RecordingPlatform::Open(const std::string& url) { calls_.Add(Call{false, {}, url, std::nullopt}); }

// The order matters: the virtual clocks are built on the scene's clock, so the core has to exist
// first, and Boot comes last because it is handed the clocks and the recorder. The core is
// declared after both in the class and so is destroyed before them, while the services it was
// given still exist.
HeadlessDriver::HeadlessDriver(const app_core::Options& options, const scene::ShippedFiles& shipped,
                               std::unique_ptr<progress::Backend> progress) {
  app_core::Settings settings;
  settings.screen = options.screen;
  settings.shipped = shipped;
  settings.seed = options.seed;
  settings.ads.loadSeconds = options.adLoadSeconds;
  settings.ads.fail = options.adsFail;
  core_ = std::make_unique<app_core::Core>(settings, std::move(progress));
  engine::SystemClocks real;
  // With a set start time both clocks derive from that one moment, so a run depends on the option
  // and the process's time zone, not on when it is started. Without it the system's clocks supply
  // both.
  const engine::LocalTime localStart = options.now ? *options.now : real.LocalNow();
  const engine::UtcTime utcStart = options.now ? UtcOfLocal(*options.now) : real.UtcNow();
  clocks_ = std::make_unique<engine::VirtualClocks>(core_->scene().clock(), localStart, utcStart);
  engine::Platform platform;
  platform.audio = &recording_;
  platform.clocks = clocks_.get();
  platform.share = &recording_;
  platform.opener = &recording_;
  core_->Boot(platform);
}

HeadlessDriver::~HeadlessDriver() = default;

namespace {

// The dump's JSON written straight into its line, byte for byte what nlohmann's dump
// writes for the same tree (the numbers by its own formatting), without building the
// tree: a dump of every screen holds thousands of objects.
class JsonWriter {
 public:
  // Keeps a reference, so the string must outlive the writer. The caller must pair each Begin with
  // its End and follow each Key with exactly one value; the two flags below are the whole state.
  explicit JsonWriter(std::string& out) : out_(out) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginArray() { Open('['); }
  void EndArray() { Close(']'); }

  // The flag tells the next Separate that a value follows its colon. Key "a", number 1, key "b"
  // and null inside an object give {"a":1.0,"b":null}: the first key takes no comma, the values
  // take none, and the second key does.
  void Key(std::string_view key) {
    Separate();
    Text(key);
    out_ += ':';
    afterKey_ = true;
  }

  void String(std::string_view text) {
    Separate();
    Text(text);
  }
  void Number(double value) {
    Separate();
    // JSON has no NaN or infinity, and nlohmann's dump writes null for them. The test must come
    // first, as its to_chars expects a finite value.
    if (!std::isfinite(value)) {
      out_ += "null";
      return;
    }
    char text[64];
    // to_chars returns the end of what it wrote and adds no terminator, so the range is appended
    // and not a C string.
    out_.append(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
  }
  void Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
  }
  void Null() {
    Separate();
    out_ += "null";
  }

 private:
  // Copies plain text directly and leaves the rest to nlohmann, at the price of a temporary string
  // and value. Plain must therefore accept only text that Dump would merely put in quotes, or the
  // two ways would differ.
  void Text(std::string_view text) {
    if (Plain(text)) {
      out_ += '"';
      out_ += text;
      out_ += '"';
    } else {
      out_ += Dump(Json(std::string(text)));  // escapes, and U+FFFD for bytes that are not UTF-8
    }
  }
  void Open(char c) {
    Separate();
    out_ += c;
    first_ = true;
  }
  // Whatever was just closed is itself a value of the container around it, so the next sibling
  // needs a comma. That is why one flag is enough and no stack of open containers is kept, even
  // after an empty array.
  void Close(char c) {
    out_ += c;
    first_ = false;
  }
  // A comma before every value but the first of its object or array, and none after a key.
  void Separate() {
    if (afterKey_) {
      afterKey_ = false;
    } else if (!first_) {
      out_ += ',';
    }
    first_ = false;
  }
  // Whether the text is written as it is: valid UTF-8 with nothing to escape.
  static bool Plain(std::string_view text) {
    // Read as unsigned bytes: where char is signed, a byte from 0x80 up would be negative and pass
    // for ASCII.
    const auto* c = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = c + text.size();
    while (c < end) {
      const unsigned char b = *c;
      if (b < 0x80) {
        if (b < 0x20 || b == '"' || b == '\\') return false;
        ++c;
        continue;
      }
      int length = 0;
      // The narrowed ranges rule out sequences that have the right shape but are not UTF-8: E0 80
      // and F0 80 start overlong forms, ED A0 a surrogate, and F4 90 a code point above U+10FFFF.
      // The lead bytes C0, C1 and F5 upward match no branch and are refused below.
      unsigned char low = 0x80, high = 0xBF;  // the second byte's range
      if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
      } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        if (b == 0xE0) low = 0xA0;
        if (b == 0xED) high = 0x9F;
      } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;
      } else {
        return false;
      }
      // The length is compared first, so a sequence cut off by the end of the text is refused
      // before c[1] is read.
      if (end - c < length || c[1] < low || c[1] > high) return false;
      for (int i = 2; i < length; ++i) {
        if (c[i] < 0x80 || c[i] > 0xBF) return false;
      }
      c += length;
    }
    return true;
  }

  std::string& out_;
  bool first_ = true;
  bool afterKey_ = false;
};

void WriteColor(JsonWriter& w, const engine::Color& c) {
  w.BeginArray();
  for (const float v : {c.r, c.g, c.b, c.a}) w.Number(Short(v));
  w.EndArray();
}

void WritePair(JsonWriter& w, float a, float b) {
  w.BeginArray();
  w.Number(Short(a));
  w.Number(Short(b));
  w.EndArray();
}

// Writes path, shown and visible for any object and the other fields where the component behind
// them is present, so a missing field means that the object has no such component.
void DumpObject(engine::Scene& scene, const engine::GameObject& object, JsonWriter& w) {
  w.BeginObject();
  w.Key("path");
  w.String(object.Path());
  w.Key("shown");
  w.Bool(object.activeSelf());
  w.Key("visible");
  w.Bool(object.IsVisible());
  if (auto* panel = object.GetComponent<engine::ScreenPanel>()) {
    w.Key("opacity");
    w.Number(Short(panel->opacity));
  }
  // A later field of the same name replaces an earlier one in its place, as in a tree.
  const auto* label = object.GetComponent<engine::TextLabel>();
  const auto* picture = object.GetComponent<engine::Picture>();
  if (label != nullptr) {
    w.Key("text");
    w.String(label->text);
    w.Key("alpha");
    w.Number(Short(label->color.a));
    w.Key("drawn");
    // With both a label and a picture the picture's flag wins, yet it stands here among the
    // label's fields; the picture part below then leaves it out, so the key is not written twice.
    w.Bool(picture != nullptr ? picture->drawn : label->drawn);
  }
  if (picture != nullptr) {
    w.Key("picture");
    if (picture->asset == nullptr) {
      w.Null();
    } else {
      w.String(picture->asset->name);
    }
    w.Key("tint");
    WriteColor(w, picture->tint);
    if (label == nullptr) {
      w.Key("drawn");
      w.Bool(picture->drawn);
    }
  }
  if (auto* trigger = object.GetComponent<engine::PointerTrigger>()) {
    w.Key("trigger");
    w.String(trigger->enabled ? "enabled" : "disabled");
  }
  if (auto* layout = object.GetComponent<engine::LayoutRect>()) {
    const engine::Rect r = scene.PlacementOf(object).rect;
    // The placement's y counts up from the bottom of the screen, while the answer counts down from
    // the top. On a screen 1000 high, a rectangle at y 100 with height 50 has its top at 1000 -
    // 150 = 850.
    const float top = static_cast<float>(scene.screen().height) - (r.y + r.height);
    w.Key("screenRect");
    w.BeginArray();
    for (const float v : {r.x, top, r.width, r.height}) w.Number(Short(v));
    w.EndArray();
    // Matched by name: the raw offsets are reported for this object alone, next to the placement
    // computed from the layout.
    if (object.name() == "SafeArea") {
      w.Key("rect");
      w.BeginObject();
      w.Key("offsetMin");
      WritePair(w, layout->offsetMin.x, layout->offsetMin.y);
      w.Key("offsetMax");
      WritePair(w, layout->offsetMax.x, layout->offsetMax.y);
      w.EndObject();
    }
  }
  if (auto* gradient = object.GetComponent<engine::GradientEffect>()) {
    w.Key("gradient");
    w.BeginObject();
    w.Key("color1");
    WriteColor(w, gradient->color1);
    w.Key("color2");
    WriteColor(w, gradient->color2);
    w.Key("offset");
    w.Number(Short(gradient->offset));
    w.EndObject();
  }
  w.EndObject();
}

// Writes a parent before its children into the one array that the caller has opened. The list is
// flat, so the nesting shows in the paths alone.
void DumpTree(engine::Scene& scene, const engine::GameObject& object, JsonWriter& w) {
  DumpObject(scene, object, w);
  for (const auto& child : object.children()) DumpTree(scene, *child, w);
}

}  // namespace

namespace {

using Words = std::vector<std::string>;

// Turns a failed lookup into a CommandError, so callers get a reference and need no null test.
engine::GameObject& ObjectAt(engine::Scene& scene, const std::string& command, const std::string& path) {
  engine::GameObject* object = scene.FindPath(path);
  if (object == nullptr) throw CommandError(command + ": no object at " + path);
  return *object;
}

engine::PointerTrigger& TriggerAt(engine::Scene& scene, const std::string& command, const std::string& path) {
  engine::GameObject& object = ObjectAt(scene, command, path);
  auto* trigger = object.GetComponent<engine::PointerTrigger>();
  if (trigger == nullptr) throw CommandError(command + ": " + object.Path() + " has no pointer trigger");
  return *trigger;
}

// The time comes from the scene clock's frame counter, so it is the total and not the length of
// this call, and it gathers no rounding error from repeated additions of 1/60. A clock at frame 90
// reads 1.5.
std::string Advance(engine::Scene& scene, long long frames) {
  for (long long i = 0; i < frames; ++i) scene.Frame(kFrame);
  Json j;
  j["ok"] = true;
  j["time"] = static_cast<double>(scene.clock().frame) / 60.0;
  return Dump(j);
}

// The commands, each on the driver and the line's words (the command first), its
// arguments already counted; a command that cannot run throws CommandError.

// click, press, release and release-outside.
std::string PointerCommand(HeadlessDriver& d, const Words& words) {
  const std::string& command = words[0];
  app_core::Core& core = d.core();
  // Looked up before the blocking test, so a wrong path is an error even while input is blocked. A
  // blocked command on a good path still answers ok, with delivered false.
  engine::PointerTrigger& trigger = TriggerAt(core.scene(), command, words[1]);
  bool delivered = false;
  if (!core.InputBlocked()) {
    // A click addresses its trigger itself; an enlarged picture only closes.
    if (command == "click" || command == "release") core.app().magnifier().Close();
    if (command == "click") {
      delivered = trigger.PointerDown();
      // PointerUp stands on the left so that it runs whatever PointerDown returned; the other way
      // round, a delivered press would short-circuit the release away.
      delivered = trigger.PointerUp(true) || delivered;
    } else if (command == "press") {
      delivered = trigger.PointerDown();
    } else {
      // The argument tells the trigger whether the pointer is still over it: true for release,
      // false for release-outside.
      delivered = trigger.PointerUp(command == "release");
    }
  }
  // A brace list becomes a JSON object when each of its elements is a pair that starts with a
  // string, and an array otherwise. The answers below that are built this way rely on it.
  return Dump(Json{{"ok", true}, {"delivered", delivered}});
}

std::string TapCommand(HeadlessDriver& d, const Words& words) {
  // Far beyond any screen is still off it, and stays inside float's range.
  const double x = std::min(NonNegativeNumber(words[0], words[1]), 1e9);
  const double y = std::min(NonNegativeNumber(words[0], words[2]), 1e9);
  app_core::Core& core = d.core();
  engine::GameObject* hit = nullptr;
  if (!core.InputBlocked()) {
    // A tap on a hand's picture enlarges it, and the next tap closes it, as in the window.
    scene::Magnifier& magnifier = core.app().magnifier();
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    // A true result means that the magnifier took the press. It then gets the matching release as
    // well, and the scene is not searched, so hit stays null in the answer.
    if (magnifier.Pointer(true, fx, fy)) {
      magnifier.Pointer(false, fx, fy);
    } else {
      hit = core.scene().HitTest(fx, fy);
    }
  }
  bool delivered = false;
  if (hit != nullptr) {
    // HitTest must return objects that carry a PointerTrigger, as the pointer is used at once.
    auto* trigger = hit->GetComponent<engine::PointerTrigger>();
    delivered = trigger->PointerDown();
    delivered = trigger->PointerUp(true) || delivered;
  }
  return Dump(
      Json{{"ok", true}, {"hit", hit == nullptr ? Json(nullptr) : Json(hit->Path())}, {"delivered", delivered}});
}

std::string WaitCommand(HeadlessDriver& d, const Words& words) {
  const double seconds = NonNegativeNumber(words[0], words[1]);
  // Compared as a float first: a huge count must never reach the integer conversion.
  if (seconds * 60.0 >= static_cast<double>(d.maxFrames) + 0.5) TooManyFrames(words[0], words[1], d.maxFrames);
  // Rounds to the nearest frame, halves upward: 0.02 seconds is 1.2 and runs one frame, 0.005 is
  // 0.3 and runs none but still answers. The test above refuses from the limit plus 0.5 because
  // that is the first product to round past the limit: with 100 frames allowed, 100.4 runs 100 and
  // 100.5 is refused.
  return Advance(d.core().scene(), std::llround(seconds * 60.0));
}

std::string FramesCommand(HeadlessDriver& d, const Words& words) {
  return Advance(d.core().scene(), FrameCount(words[0], words[1], d.maxFrames));
}

std::string DumpCommand(HeadlessDriver& d, const Words& words) {
  engine::Scene& scene = d.core().scene();
  // Resolved before any output is written, so a bad path gives an error answer and no half-written
  // dump.
  const engine::GameObject* only = words.size() == 2 ? &ObjectAt(scene, words[0], words[1]) : nullptr;
  const engine::GameObject* active = d.core().ActivePanel();
  std::string out;
  JsonWriter w(out);
  w.BeginObject();
  w.Key("active");
  if (active == nullptr) {
    w.Null();
  } else {
    w.String(active->name());
  }
  w.Key("objects");
  w.BeginArray();
  if (only != nullptr) {
    DumpTree(scene, *only, w);
  } else {
    for (const auto& root : scene.roots()) {
      // Without a path, roots that are not screen panels are passed over; naming such an object as
      // the argument still dumps it.
      if (root->GetComponent<engine::ScreenPanel>() != nullptr) DumpTree(scene, *root, w);
    }
  }
  w.EndArray();
  w.EndObject();
  return out;
}

Json ValuesJson(const scene::ValueList& values) {
  Json j = Json::object();
  // The ordered Json keeps names in the order they are first set; a repeated name would overwrite
  // the earlier value in its place.
  for (const auto& [name, value] : values) j[name] = ValueJson(value);
  return j;
}

/// The drill's hand and round for `state`: null outside the drill.
Json DrillJson(const scene::DrillFacade& facade) {
  const drill::Session* session = facade.session();
  if (session == nullptr) return nullptr;
  const drill::Question& q = session->Current();
  Json choices = Json::array(), mistakes = Json::array();
  // The two arrays run in parallel: mistakes[i] belongs to choices[i] and is null where that
  // choice carries no mistake, so both must be pushed on each pass.
  for (const drill::Choice& c : q.choices) {
    choices.push_back(c.text);
    mistakes.push_back(c.mistake ? Json(*c.mistake) : Json(nullptr));
  }
  const drill::Session::Summary summary = session->RoundSummary();
  return Json{{"kind", drill::KindId(q.kind)},   {"hand", q.dealt ? Json(q.dealt->batchLine) : Json(nullptr)},
              {"choices", std::move(choices)},   {"correct", q.correct},
              {"mistakes", std::move(mistakes)}, {"answered", session->Answered()},
              {"roundAnswers", summary.answers}, {"roundRightFirstTime", summary.rightFirstTime}};
}

std::string StateCommand(HeadlessDriver& d, const Words&) {
  Json j = ValuesJson(d.app().wiring().State());
  j["drill"] = DrillJson(*d.app().wiring().drill.drillFacade);
  return Dump(j);
}
std::string ConfigCommand(HeadlessDriver& d, const Words&) { return Dump(ValuesJson(d.app().wiring().Config())); }

std::string DrillCommand(HeadlessDriver& d, const Words& words) {
  const std::optional<drill::Kind> kind = drill::KindFromId(words[1]);
  // The kinds in this message are written out by hand and must be kept in step with what
  // KindFromId accepts.
  if (!kind) throw CommandError("drill: unknown kind: " + words[1] + "; kinds: fu, han, points, table");
  d.app().wiring().drill.drillFacade->StartEndless(*kind);
  return Dump(Json{{"ok", true}});
}

// Reading empties the record: a second `sounds` with nothing played in between answers with an
// empty list. The log and platform commands drain in the same way.
std::string SoundsCommand(HeadlessDriver& d, const Words&) {
  Json list = Json::array();
  std::size_t dropped = 0;
  for (const auto& s : d.platform().DrainSounds(&dropped)) list.push_back(Json{{"player", s.player}, {"clip", s.clip}});
  return RecordAnswer("sounds", std::move(list), dropped);
}

std::string LogCommand(HeadlessDriver& d, const Words&) {
  Json list = Json::array();
  std::size_t dropped = 0;
  for (const auto& l : d.core().scene().log().Drain(&dropped)) {
    // Two names cover the levels: anything other than Info is reported as an error.
    list.push_back(Json{{"level", l.level == engine::Log::Level::Info ? "info" : "error"}, {"text", l.text}});
  }
  return RecordAnswer("log", std::move(list), dropped);
}

std::string PlatformCommand(HeadlessDriver& d, const Words&) {
  Json list = Json::array();
  std::size_t dropped = 0;
  // Each entry is an object with a single key, share or open, which tells the reader what kind of
  // call it was.
  for (const auto& c : d.platform().DrainCalls(&dropped)) {
    if (c.isShare) {
      list.push_back(
          Json{{"share", Json{{"text", c.text}, {"url", c.url}, {"image", c.image ? Json(*c.image) : Json(nullptr)}}}});
    } else {
      list.push_back(Json{{"open", c.url}});
    }
  }
  return RecordAnswer("calls", std::move(list), dropped);
}

// Reports the present state and drains nothing, so asking again without a change gives the same
// answer. The initialized field holds the app id, or null when there is none, and not a flag.
std::string AdsCommand(HeadlessDriver& d, const Words&) {
  engine::LocalAds& ads = d.ads();
  Json j;
  const auto& appId = ads.initializedAppId();
  j["initialized"] = appId ? Json(*appId) : Json(nullptr);
  if (const engine::LocalAds::BannerRecord* banner = ads.banner()) {
    j["banner"] = Json{{"unit", banner->unit},
                       {"size", engine::ToName(banner->size)},
                       {"position", engine::ToName(banner->position)},
                       {"testDevices", banner->testDevices},
                       {"loaded", banner->loaded}};
  } else {
    j["banner"] = nullptr;
  }
  Json list = Json::array();
  for (const engine::LocalAds::InterstitialRecord* ad : ads.interstitials()) {
    list.push_back(
        Json{{"unit", ad->unit}, {"testDevices", ad->testDevices}, {"state", engine::LocalAds::ToName(ad->state)}});
  }
  j["interstitials"] = std::move(list);
  j["shows"] = ads.shows();
  return Dump(j);
}

std::string CloseAdCommand(HeadlessDriver& d, const Words&) {
  if (!d.ads().CloseShown()) throw CommandError("close-ad: no interstitial is shown");
  return Dump(Json{{"ok", true}});
}

std::string ScreenshotCommand(HeadlessDriver& d, const Words& words) {
  // The hook is an empty std::function until the host program sets it, and calling an empty one
  // would throw bad_function_call.
  if (!d.screenshot) throw CommandError("screenshot: no renderer in this build");
  std::string error;
  if (!d.screenshot(d.core().scene(), words[1], error)) throw CommandError("screenshot: " + error);
  return Dump(Json{{"ok", true}, {"file", words[1]}});
}

std::string KeyCommand(HeadlessDriver& d, const Words& words) {
  const std::optional<scene::Key> key = scene::KeyFromName(words[1]);
  if (!key) throw CommandError("key: unknown key: " + words[1] + "; keys: " + scene::KeyNames());
  const scene::KeyPresser::Result result = d.core().KeyTap(*key);
  // The target's path is read after the key has taken effect, so the object must outlive whatever
  // the key did. A known key that reaches nothing is not an error: it answers ok with delivered
  // false.
  return Dump(Json{{"ok", true},
                   {"delivered", result.delivered},
                   {"target", result.target == nullptr ? Json(nullptr) : Json(result.target->Path())}});
}

std::string ReadingCommand(HeadlessDriver& d, const Words&) {
  Json items = Json::array();
  for (const scene::ReadingItem& item : d.core().Reading()) {
    Json e;
    // Without a default branch, a new role would leave the field out of the answer, so a case has
    // to be added here with it.
    switch (item.role) {
      case scene::ReadingItem::Role::Heading: e["role"] = "heading"; break;
      case scene::ReadingItem::Role::Text: e["role"] = "text"; break;
      case scene::ReadingItem::Role::Button: e["role"] = "button"; break;
      case scene::ReadingItem::Role::Picture: e["role"] = "picture"; break;
    }
    e["text"] = item.name;
    e["path"] = item.path.empty() ? Json(nullptr) : Json(item.path);
    if (item.role == scene::ReadingItem::Role::Button) e["enabled"] = item.enabled;
    items.push_back(std::move(e));
  }
  return Dump(Json{{"lang", std::string(text::CurrentLanguage())}, {"items", std::move(items)}});
}

std::string RoutesCommand(HeadlessDriver&, const Words&) {
  Json routes = Json::array();
  for (const scene::RouteStep& step : scene::Routes()) {
    // A step without a button is one that no click leads to, so from, button and back are all null
    // for it.
    const bool title = step.button.empty();
    routes.push_back(Json{{"panel", step.name},
                          {"from", title ? Json(nullptr) : Json(step.fromName)},
                          {"button", title ? Json(nullptr) : Json(step.button)},
                          {"back", title ? Json(nullptr) : Json(step.back)},
                          {"clicks", scene::ClicksTo(step.panel)}});
  }
  return Dump(Json{{"ok", true}, {"routes", std::move(routes)}});
}

// The kept progress, as the statistics screen counts it, on the virtual clock's today.
std::string StatsCommand(HeadlessDriver& d, const Words&) {
  using namespace std::chrono;
  // Both counts are whole seconds from the 1970 epoch, the local one on the wall clock: two hours
  // ahead of UTC, it is 7200 larger than the other at the same moment.
  const auto local = floor<seconds>(d.clocks().LocalNow().time_since_epoch()).count();
  const auto utc = floor<seconds>(d.clocks().UtcNow().time_since_epoch()).count();
  const progress::Stats s = d.core().progress().ComputeStatsAt(local, utc);
  // The pair holds the answers first and the right ones second. The map is sorted, so the ids come
  // out in a fixed order.
  auto counts = [](const std::map<std::string, std::pair<int, int>>& by) {
    Json j = Json::object();
    for (const auto& [id, n] : by) j[id] = Json{{"answers", n.first}, {"right", n.second}};
    return j;
  };
  Json days = Json::array();
  for (const auto& [date, n] : s.days) days.push_back(Json{{"date", date}, {"answers", n}});
  return Dump(Json{{"answers", s.answers},
                   {"right", s.right},
                   {"byKind", counts(s.byKind)},
                   {"byConcept", counts(s.byConcept)},
                   {"days", std::move(days)},
                   {"longestStreak", s.longestStreak}});
}

// Just answers; the run ends because this command's row in the table sets quits.
std::string QuitCommand(HeadlessDriver&, const Words&) { return Dump(Json{{"ok", true}}); }

/// One command of the driver: its name, how many arguments it takes, the usage its
/// errors quote, and what runs it.
struct Command {
  std::string_view name;
  std::size_t minArgs;
  std::size_t maxArgs;
  std::string_view usage;
  std::string (*run)(HeadlessDriver&, const Words&);
  bool quits = false;  ///< ends the run after its answer
};

// A row's minimum must cover the words its handler indexes without a test: TapCommand reads
// words[2], so its minimum has to stay 2. Four rows share PointerCommand, which branches on the
// name itself, and a name it does not know would be handled as a release outside, so renaming a
// row means changing the handler too.
constexpr Command kCommands[] = {
    {"click", 1, 1, "click PATH", PointerCommand},
    {"press", 1, 1, "press PATH", PointerCommand},
    {"release", 1, 1, "release PATH", PointerCommand},
    {"release-outside", 1, 1, "release-outside PATH", PointerCommand},
    {"tap", 2, 2, "tap X Y", TapCommand},
    {"wait", 1, 1, "wait SECONDS", WaitCommand},
    {"frames", 1, 1, "frames N", FramesCommand},
    {"dump", 0, 1, "dump [PATH]", DumpCommand},
    {"state", 0, 0, "state", StateCommand},
    {"config", 0, 0, "config", ConfigCommand},
    {"sounds", 0, 0, "sounds", SoundsCommand},
    {"log", 0, 0, "log", LogCommand},
    {"platform", 0, 0, "platform", PlatformCommand},
    {"ads", 0, 0, "ads", AdsCommand},
    {"close-ad", 0, 0, "close-ad", CloseAdCommand},
    {"screenshot", 1, 1, "screenshot FILE", ScreenshotCommand},
    {"key", 1, 1, "key NAME", KeyCommand},
    {"reading", 0, 0, "reading", ReadingCommand},
    {"routes", 0, 0, "routes", RoutesCommand},
    {"drill", 1, 1, "drill KIND", DrillCommand},
    {"stats", 0, 0, "stats", StatsCommand},
    {"quit", 0, 0, "quit", QuitCommand, true},
};

}  // namespace

std::optional<HeadlessDriver::Answer> HeadlessDriver::Execute(const std::string& rawLine) {
  std::string line = rawLine;
  // Drops the carriage return that a line with a CRLF ending still carries.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Blank lines and comments get no answer, whatever bytes a comment holds.
  const std::size_t lead = line.find_first_not_of(kBlank);
  if (lead == std::string::npos || line[lead] == '#') return std::nullopt;
  // A NUL would end the line early for anything that reads it as a C string, so that an
  // error could name an object that exists: such a line is refused whole.
  if (line.find('\0') != std::string::npos) {
    std::string shown;
    // Shows each NUL as the two characters \0, so the message tells where in the line they stood.
    for (char c : line) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return Answer{Error("the line holds a NUL byte: " + shown), false, false};
  }
  const auto words = SplitWords(line);
  const std::string& name = words[0];
  Answer answer;
  try {
    // A linear search for the exact whole name, so `release` and `release-outside` cannot be
    // confused whatever their order in the table.
    const auto* command =
        std::find_if(std::begin(kCommands), std::end(kCommands), [&](const Command& c) { return c.name == name; });
    if (command == std::end(kCommands)) throw CommandError("unknown command: " + name);
    // The temporary string gives the terminator that a string_view does not promise, and it lives
    // until Arity has returned or thrown with its own copy of the text.
    Arity(words, command->minArgs, command->maxArgs, std::string(command->usage).c_str());
    answer.json = command->run(*this, words);
    // Set after the handler has returned, so `quit now` fails in Arity, is answered as an error,
    // and leaves the run going.
    answer.quit = command->quits;
  } catch (const CommandError& e) {
    // CommandError has to be caught before its base class: its message is already complete, while
    // the handler below puts the command's name in front of what other exceptions say.
    answer.json = Error(e.what());
    answer.ok = false;
  } catch (const std::exception& e) {
    answer.json = Error(name + ": " + e.what());
    answer.ok = false;
  }
  return answer;
}

int HeadlessDriver::Run(LineReader& in, std::ostream& out, std::ostream& err, const std::string& inputName) {
  bool allOk = true;
  for (std::string line;;) {
    std::optional<Answer> answer;
    // Inside this switch `continue` goes on to the next line without an answer, while `break`
    // leads to the writing below. A failed command does not stop the loop; it is remembered in
    // allOk and turns the final status into 1.
    switch (in.Next(line)) {
      case LineReader::Status::End: return allOk ? 0 : 1;
      case LineReader::Status::Error:
        err << "tallymora: cannot read " << inputName << ": " << in.error() << "\n";
        return 2;
      case LineReader::Status::TooLong:
        // Answered as soon as it is seen, unless it is blank or a comment, as a short one.
        if (!in.lead() || *in.lead() == '#') continue;
        answer = Answer{Error("line longer than " + std::to_string(in.maxLine()) + " bytes; skipped"), false, false};
        break;
      case LineReader::Status::Line: answer = Execute(line); break;
    }
    if (!answer) continue;
    // Flushed after each answer, so that a program on the other end of a pipe can wait for it
    // before sending the next command. It also brings a write failure to light in the test that
    // follows.
    out << answer->json << '\n' << std::flush;
    if (!out) {
      err << "tallymora: cannot write an answer to standard output\n";
      return 2;
    }
    allOk = allOk && answer->ok;
    // Leaves any remaining input unread. A clean quit still gives 1 if an earlier command failed.
    if (answer->quit) return allOk ? 0 : 1;
  }
}

// Drops the error text into a local stream, so the caller learns of a read or write failure from
// the status 2 alone.
int HeadlessDriver::Run(std::istream& in, std::ostream& out) {
  LineReader reader(StreamSource(in));
  std::ostringstream ignored;
  return Run(reader, out, ignored, "the input");
}

}  // namespace driver
