#include "scene/ads_links_parts.h"

#include "scene/framework_parts.h"
#include "scene/wiring.h"

namespace scene {

using Util::GameEnum;

void AdsLinksParts::Build(BuildContext& context, FrameworkParts& framework) {
  (void)context;
  (void)framework;
}

void AdsLinksParts::Wire(Wiring&) {}

void AdsLinksParts::State(ValueList&) const {}

void AdsLinksParts::Config(ValueList&) const {}

}  // namespace scene
