// A seeded random player: it taps, presses, releases away and waits at random over many
// screen sizes, and after every step checks what must always hold. A failure names the
// seed and the step; the same seed replays the same run.
//
//   TALLYMORA_RANDOM_EVENTS=10000000 TALLYMORA_RANDOM_SEED=7 build/tallymora_tests --gtest_filter=RandomPlayer.*
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ads_links/interstitial_ad_mob_script.h"
#include "app_core/core.h"
#include "driver/headless.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "framework/canvas.h"
#include "host/shipped.h"
#include "host/window.h"
#include "scene/routes.h"
#include "scene/wiring.h"

namespace {

std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 10) : fallback;
}

struct ScreenShape {
  int width, height;
  float safeY, safeHeight;  // the safe area spans the whole width
};

class Player {
 public:
  Player(std::uint64_t seed, std::uint64_t events) : seed_(seed), events_(events) { random_.Seed(seed); }

  /// Plays every event; an empty string when every invariant held.
  std::string Play() {
    // Phone shapes of the usual kinds, then random ones, each for a stretch of events.
    const std::vector<ScreenShape> shapes = {
        {1080, 1920, 0, 1920},   {1080, 2340, 0, 2240}, {720, 1280, 0, 1280},  {1440, 3200, 80, 3040},
        {1242, 2688, 102, 2450}, {750, 1334, 0, 1334},  {1080, 1080, 0, 1080}, {2160, 1620, 0, 1620},
    };
    for (step_ = 0; step_ < events_;) {
      ScreenShape shape;
      if (random_.Range(0, 3) > 0) {
        shape = shapes[static_cast<std::size_t>(random_.Range(0, static_cast<int>(shapes.size())))];
      } else {
        shape.width = random_.Range(240, 2400);
        shape.height = random_.Range(240, 4000);
        shape.safeY = static_cast<float>(random_.Range(0, shape.height / 8));
        shape.safeHeight =
            static_cast<float>(shape.height) - shape.safeY - static_cast<float>(random_.Range(0, shape.height / 8));
      }
      const std::uint64_t stretch =
          std::min<std::uint64_t>(events_ - step_, static_cast<std::uint64_t>(random_.Range(2000, 8000)));
      if (std::string failure = PlayOn(shape, stretch); !failure.empty()) return failure;
    }
    return "";
  }

 private:
  std::string PlayOn(const ScreenShape& shape, std::uint64_t stretch) {
    app_core::Options options;
    options.headless = true;
    options.seed = static_cast<std::uint64_t>(random_.Range(0, 1 << 30));
    options.screen = engine::Screen{
        shape.width, shape.height, {0.0f, shape.safeY, static_cast<float>(shape.width), shape.safeHeight}};
    options.adsFail = random_.Range(0, 8) == 0;
    options.adLoadSeconds = random_.Range(0, 4) * 0.5;
    driver::HeadlessDriver driver(options, scene::ShippedFiles{host::ShippedPrivacyPolicyUrl(), {}, {}});
    driver_ = &driver;
    shape_ = shape;
    lastCount_ = 0;
    lastShow_ = -1e9;
    shows_ = 0;
    for (const auto& t : driver.app().scene().FindAllComponents<engine::PointerTrigger>()) triggers_.push_back(t);
    std::string failure = Check();
    for (std::uint64_t i = 0; i < stretch && failure.empty(); ++i) {
      failure = Step();
      if (failure.empty()) failure = Check();
      if (failure.empty()) ++step_;
    }
    triggers_.clear();
    driver_ = nullptr;
    return failure;
  }

  engine::Scene& scene() { return driver_->app().scene(); }

  // Runs one command; its answer must be one line of JSON, and an error only where
  // `mayFail`.
  std::string Run(const std::string& line, nlohmann::json* answer = nullptr, bool mayFail = false) {
    recent_.push_back(line);
    if (recent_.size() > 12) recent_.pop_front();
    const auto result = driver_->Execute(line);
    if (!result) return "no answer to `" + line + "`";
    if (!nlohmann::json::accept(result->json)) return "not JSON: " + result->json;
    if (!mayFail && !result->ok) return "`" + line + "` failed: " + result->json;
    if (answer != nullptr) *answer = nlohmann::json::parse(result->json);
    return "";
  }

  engine::PointerTrigger& AnyTrigger(bool visibleOnly) {
    std::vector<engine::PointerTrigger*> pool;
    for (auto* t : triggers_) {
      if (!visibleOnly || t->gameObject()->IsVisible()) pool.push_back(t);
    }
    if (pool.empty()) pool = triggers_;
    return *pool[static_cast<std::size_t>(random_.Range(0, static_cast<int>(pool.size())))];
  }

  std::string Step() {
    const int kind = random_.Range(0, 100);
    nlohmann::json answer;
    if (kind < 45) {
      // A click on a trigger, mostly a visible one; a hidden one must receive nothing.
      engine::PointerTrigger& t = AnyTrigger(kind < 38);
      const bool couldReceive = t.gameObject()->IsVisible() && t.enabled && !driver_->ads().InterstitialShown();
      if (auto e = Run("click " + t.gameObject()->Path(), &answer); !e.empty()) return e;
      if (answer["delivered"] == true && !couldReceive) {
        return "a click reached " + t.gameObject()->Path() + ", which was hidden, disabled or covered";
      }
    } else if (kind < 52) {
      // Pressed, then released away from the button (or over it, now and then later).
      engine::PointerTrigger& t = AnyTrigger(true);
      const std::string path = t.gameObject()->Path();
      if (auto e = Run("press " + path); !e.empty()) return e;
      if (random_.Range(0, 2) == 0) {
        if (auto e = Run("frames " + std::to_string(random_.Range(0, 30))); !e.empty()) return e;
      }
      if (auto e = Run((random_.Range(0, 3) == 0 ? "release " : "release-outside ") + path); !e.empty()) return e;
    } else if (kind < 62) {
      const int x = random_.Range(0, shape_.width), y = random_.Range(0, shape_.height);
      if (auto e = Run("tap " + std::to_string(x) + " " + std::to_string(y), &answer); !e.empty()) return e;
      if (!answer["hit"].is_null()) {
        engine::GameObject* hit = scene().FindPath(answer["hit"].get<std::string>());
        if (hit == nullptr || !hit->IsVisible()) return "a tap hit a hidden object: " + answer["hit"].dump();
      }
    } else if (kind < 82) {
      // Short waits land inside fades (0.25 s) and answer marks (1 s).
      if (auto e = Run("frames " + std::to_string(random_.Range(1, 80))); !e.empty()) return e;
    } else if (kind < 90) {
      // A key, as the window's keyboard gives it: it acts only through a usable button.
      static const char* kKeys[] = {"escape", "backspace", "left", "right", "return", "space", "1", "2", "3", "4"};
      const std::string key = kKeys[random_.Range(0, 10)];
      const bool covered = driver_->ads().InterstitialShown();
      if (auto e = Run("key " + key, &answer); !e.empty()) return e;
      if (answer["delivered"] == true) {
        engine::GameObject* target = scene().FindPath(answer["target"].get<std::string>());
        if (covered || target == nullptr || !target->IsVisible())
          return "key " + key + " reached a covered or hidden button";
      }
    } else if (kind < 92) {
      // Long enough for the interstitial's interval.
      if (auto e = Run("wait " + std::to_string(random_.Range(30, 150))); !e.empty()) return e;
    } else if (kind < 96) {
      if (driver_->ads().InterstitialShown()) {
        if (auto e = Run("close-ad"); !e.empty()) return e;
      } else if (auto e = Run("close-ad", &answer, true); !e.empty()) {
        return e;
      } else if (!answer.contains("error")) {
        return "close-ad answered ok with no interstitial shown";
      }
    } else {
      // The reads; a dump mostly of one panel, since a whole dump costs a hundred steps.
      static const char* kReads[] = {"state", "sounds", "platform", "ads", "log", "dump PANEL", "config"};
      std::string read = kReads[random_.Range(0, 7)];
      if (read == "dump PANEL") {
        const auto& roots = scene().roots();
        const auto& root = roots[static_cast<std::size_t>(random_.Range(0, static_cast<int>(roots.size())))];
        read = random_.Range(0, 10) == 0 ? "dump" : "dump " + root->name();
      }
      if (auto e = Run(read); !e.empty()) return e;
    }
    return "";
  }

  // What must hold after every step.
  std::string Check() {
    engine::Scene& s = scene();
    const scene::Wiring& w = driver_->app().wiring();
    for (const auto& line : s.log().Drain()) {
      if (line.level == engine::Log::Level::Error) return "error in the log: " + line.text;
    }
    for (const auto& [name, value] : w.State()) {
      if (const auto* text = std::get_if<std::string>(&value)) {
        if (text->empty() || *text == "NOTHING") return "position " + name + " is outside its table";
      }
    }
    const int quiz = w.quiz.currentQuizManager->getCurrentQuizNumber();
    if (quiz < 0 || quiz >= 30) return "quiz " + std::to_string(quiz) + " is outside the catalogue";

    // The interstitial's pace: shown only on the fifth finished quiz of each ten, never
    // two within ShowAdInterval seconds.
    const int count = w.adsLinks.interstitialAdMobScript->GetAnswerQuizCount();
    if (count < lastCount_) return "the finished-quiz count went down";
    const double now = static_cast<double>(s.clock().frame) / 60.0;
    if (driver_->ads().shows() != shows_) {
      if (driver_->ads().shows() != shows_ + 1) return "two interstitials shown in one step";
      if (count % 10 != 5 || count == lastCount_) {
        return "an interstitial shown at finished-quiz count " + std::to_string(count);
      }
      if (now - lastShow_ < w.adsLinks.gameConfig->ShowAdInterval) {
        return "an interstitial shown " + std::to_string(now - lastShow_) + " s after the last one";
      }
      lastShow_ = now;
      shows_ = driver_->ads().shows();
      ++totalShows_;
    }
    lastCount_ = count;

    visited_.insert(w.framework.activeCanvasManager->GetActiveCanvas()->name());
    if (app_core::NeedsFrames(s)) return "";
    // At rest: exactly one panel shown, fully opaque, the active one; every button on it
    // usable unless it is blanked.
    const engine::GameObject* active = w.framework.activeCanvasManager->GetActiveCanvas();
    int shown = 0;
    for (const auto& root : s.roots()) {
      const auto* panel = root->GetComponent<engine::ScreenPanel>();
      if (panel == nullptr || !root->activeSelf()) continue;
      ++shown;
      if (root.get() != active) return "panel " + root->name() + " is shown but not active";
      if (panel->opacity < 0.999f)
        return "panel " + root->name() + " rests at opacity " + std::to_string(panel->opacity);
    }
    if (shown != 1) return std::to_string(shown) + " panels shown at rest";
    for (auto* t : triggers_) {
      if (t->enabled || !t->gameObject()->IsVisible()) continue;
      const engine::GameObject* caption = t->gameObject()->Find("Text");
      const auto* label = caption == nullptr ? nullptr : caption->GetComponent<engine::TextLabel>();
      if (label == nullptr || !label->text.empty()) return t->gameObject()->Path() + " is left disabled at rest";
    }
    return "";
  }

 public:
  /// The panels that were active at some step, and the interstitials shown: a player
  /// that got stuck somewhere would prove little.
  const std::set<std::string>& visited() const { return visited_; }
  int totalShows() const { return totalShows_; }

  std::string Where() const {
    std::ostringstream out;
    out << "seed " << seed_ << ", step " << step_ << " (screen " << shape_.width << "x" << shape_.height
        << "); replay with TALLYMORA_RANDOM_SEED=" << seed_ << " TALLYMORA_RANDOM_EVENTS=" << step_ + 1
        << "\nlast commands:";
    for (const auto& line : recent_) out << "\n  " << line;
    return out.str();
  }

 private:
  std::uint64_t seed_, events_, step_ = 0;
  engine::Random random_;
  driver::HeadlessDriver* driver_ = nullptr;
  ScreenShape shape_{};
  std::vector<engine::PointerTrigger*> triggers_;
  std::deque<std::string> recent_;
  int lastCount_ = 0;
  int shows_ = 0;
  double lastShow_ = -1e9;
  std::set<std::string> visited_;
  int totalShows_ = 0;
};

TEST(RandomPlayer, EveryInvariantHoldsAfterEveryStep) {
  const std::uint64_t seed = FromEnvironment("TALLYMORA_RANDOM_SEED", 20260101);
  // Enough events to reach every screen, the drill's three among them, and to see an
  // interstitial paced by the finished quizzes.
  const std::uint64_t events = FromEnvironment("TALLYMORA_RANDOM_EVENTS", 40000);
  Player player(seed, events);
  const std::string failure = player.Play();
  EXPECT_EQ(failure, "") << player.Where();
  if (events >= 40000) {
    std::set<std::string> panels;
    for (const scene::RouteStep& step : scene::Routes()) panels.insert(step.name);
    EXPECT_EQ(player.visited(), panels) << "the player did not reach every screen";
    EXPECT_GT(player.totalShows(), 0) << "the player never saw an interstitial";
  }
}

}  // namespace
