#include <iterator>
#include <vector>

#include "content/records.h"
#include "text/table.h"

namespace content {

std::span<const AboutRecord> AboutRecords() {
  using P = GameEnum::AboutAppContent;
  // The titles' keys; the records take the texts when first asked for.
  static constexpr AboutRecord kRows[] = {
      {P::ABOUT_APP1, text::Key("about.about_app1.title"), 0, P::NOTHING, P::ABOUT_APP2},
      {P::ABOUT_APP2, text::Key("about.about_app2.title"), 1, P::ABOUT_APP1, P::ABOUT_APP3},
      {P::ABOUT_APP3, text::Key("about.about_app3.title"), 2, P::ABOUT_APP2, P::ABOUT_APP4},
      {P::ABOUT_APP4, text::Key("about.about_app4.title"), 3, P::ABOUT_APP3, P::ABOUT_APP5},
      {P::ABOUT_APP5, text::Key("about.about_app5.title"), 4, P::ABOUT_APP4, P::NOTHING},
  };
  static const std::vector<AboutRecord> pages = [] {
    std::vector<AboutRecord> out(std::begin(kRows), std::end(kRows));
    for (AboutRecord& page : out) page.title = text::Get(page.title);
    return out;
  }();
  return pages;
}

}  // namespace content
