#include "scene/app.h"

#include "scene/wiring.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "menus/lesson_position.h"

namespace scene {

App::App(engine::Screen screen, const ShippedFiles& shipped, progress::Store* progress)
    : ownProgress_(progress == nullptr ? std::make_unique<progress::Store>() : nullptr),
      progress_(progress == nullptr ? ownProgress_.get() : progress),
      assets_(std::make_unique<Assets>()),
      scene_(std::make_unique<engine::Scene>(screen)),
      wiring_(std::make_unique<Wiring>()) {
  engine::GameObject& systems = scene_->AddRoot("Systems");
  BuildContext context{*scene_, *assets_, systems, {}};
  Wiring& w = *wiring_;
  // First wave: every object and component, with its defaults. Panels come in the
  // order of their enumeration.
  w.framework.Build(context);
  w.adsLinks.Build(context, w.framework);
  w.title.Build(context, w.framework);
  w.lessonMenus.Build(context, w.framework);
  w.lessons.Build(context, w.framework);
  w.quiz.Build(context, w.framework);
  w.scoreView.Build(context, w.framework);
  w.about.Build(context, w.framework);
  w.drill.Build(context, w.framework, *assets_);
  w.stats.Build(context, w.framework, *w.title.panel->Find("SafeArea"));
  // References between components of different screens.
  w.framework.Wire();
  w.adsLinks.Wire(w);
  w.title.Wire(w);
  w.lessonMenus.Wire(w);
  w.lessons.Wire(w);
  w.quiz.Wire(w);
  w.scoreView.Wire(w);
  w.about.Wire(w);
  w.drill.Wire(w, *progress_);
  w.stats.Wire(w);
  // The app as shipped leads to its own privacy policy, not to the default address.
  if (!shipped.privacyPolicyUrl.empty()) w.adsLinks.privacyPolicyEvent->privacyPolicyUrl = shipped.privacyPolicyUrl;
  if (!shipped.shareUrl.empty()) w.adsLinks.shareButtonEvent->shareUrl_Android = shipped.shareUrl;
  if (!shipped.otherAppUrl.empty()) w.adsLinks.appButtonEvent->appUrl_Android = shipped.otherAppUrl;
  // Every clip goes through the sound switch, which the learner can turn off.
  w.stats.soundSwitch.out = scene_->platform().audio;
  scene_->platform().audio = &w.stats.soundSwitch;
  w.stats.SetStore(*progress_, *assets_);
  keyFocus_ = std::make_unique<KeyFocus>(*scene_, *assets_, *w.framework.activeCanvasManager);
  magnifier_ = std::make_unique<Magnifier>(*scene_, *w.framework.activeCanvasManager);
  houseAds_ = std::make_unique<HouseAds>(*this);
}

App::~App() = default;

void App::SetPlatform(const engine::Platform& platform) {
  engine::Platform& p = scene_->platform();
  // The host's audio stands behind the sound switch.
  if (platform.audio != nullptr) wiring_->stats.soundSwitch.out = platform.audio;
  if (platform.clocks != nullptr) p.clocks = platform.clocks;
  if (platform.share != nullptr) p.share = platform.share;
  if (platform.opener != nullptr) p.opener = platform.opener;
  if (platform.ads != nullptr) p.ads = platform.ads;
}

void App::Boot() {
  std::vector<std::string> unwired = scene_->UnwiredReferences();
  for (std::string& binding : UnboundKeys(*scene_)) unwired.push_back(std::move(binding));
  if (!unwired.empty()) {
    std::string message = "the scene is not wired: " + unwired.front();
    if (unwired.size() > 1) message += " (and " + std::to_string(unwired.size() - 1) + " more)";
    throw BootError(message);
  }
  scene_->Awake();
  scene_->Start();
}

ValueList Wiring::State() const {
  ValueList out;
  framework.State(out);
  lessons.State(out);
  quiz.State(out);
  scoreView.State(out);
  about.State(out);
  adsLinks.State(out);
  return out;
}

ValueList Wiring::Config() const {
  ValueList out;
  framework.Config(out);
  adsLinks.Config(out);
  return out;
}

std::vector<const engine::ImageAsset*> App::FirstLessonPictures() const {
  // Lesson picture k belongs to lesson page k.
  const engine::ImageAssetList& pictures = assets_->List("lesson");
  std::vector<const engine::ImageAsset*> out;
  for (const std::int32_t paragraph : {0, 1}) {
    const auto page = Util::ParagraphFirstLesson(Util::GameEnum::LessonChapter::CHAPTER1, paragraph);
    const auto index = page ? static_cast<std::size_t>(*page) : pictures.size();
    if (index < pictures.size()) out.push_back(pictures[index]);
  }
  return out;
}

std::vector<App::UpcomingPicture> App::UpcomingPictures() const {
  const QuizParts& quiz = wiring_->quiz;
  std::vector<UpcomingPicture> out;
  if (quiz.quizPanel == nullptr || !quiz.quizPanel->activeSelf()) return out;
  const QuizContentScene::QuizDisplayer& shown = *quiz.quizDisplayer;
  const QuizContentScene::QuizContentsManager& contents = *quiz.quizContentsManager;
  const CurrentQuizManager& current = *quiz.currentQuizManager;
  const auto add = [&](const engine::Picture* picture, const engine::ImageAsset* asset) {
    if (picture != nullptr && asset != nullptr) out.push_back({picture->gameObject(), asset});
  };
  const std::int32_t number = current.getCurrentQuizNumber();
  if (number >= 0 && number < contents.GetQuizSum() && !shown.fuAnswerImage->drawn) {
    add(shown.fuAnswerImage, contents.GetQuizContent(number).GetAnswerSprite());
  }
  const std::int32_t next = current.PeekNextQuiz();
  if (next >= 0) {
    const QuizContentScene::QuizContent& quizContent = contents.GetQuizContent(next);
    add(shown.quizImage, quizContent.GetQuizSprite());
    if (QuizContentScene::QuizFacade::FirstStage(quiz.quizTypeManager->GetQuizType()) ==
        Util::GameEnum::QuizProgress::SCORE) {
      add(shown.fuAnswerImage, quizContent.GetAnswerSprite());
    }
  }
  return out;
}

}  // namespace scene
