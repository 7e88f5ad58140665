#pragma once

#include "scene/about_parts.h"
#include "scene/ads_links_parts.h"
#include "scene/context.h"
#include "scene/drill_parts.h"
#include "scene/framework_parts.h"
#include "scene/lesson_menu_parts.h"
#include "scene/lesson_parts.h"
#include "scene/quiz_parts.h"
#include "scene/score_view_parts.h"
#include "scene/stats_parts.h"
#include "scene/title_parts.h"

namespace scene {

/// Every component of the scene that another one, a test or the driver refers to,
/// grouped by screen.
struct Wiring {
  FrameworkParts framework;
  AdsLinksParts adsLinks;
  TitleParts title;
  LessonMenuParts lessonMenus;
  LessonParts lessons;
  QuizParts quiz;
  ScoreViewParts scoreView;
  AboutParts about;
  DrillParts drill;
  StatsParts stats;

  /// The position state of every mode, for the driver's state command.
  ValueList State() const;
  /// The settings tests need, for the driver's config command.
  ValueList Config() const;
};

}  // namespace scene
