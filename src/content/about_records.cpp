#include "content/records.h"

namespace content {

std::span<const AboutRecord> AboutRecords() {
  using P = GameEnum::AboutAppContent;
  static constexpr AboutRecord kPages[] = {
      {P::ABOUT_APP1, "このアプリについて(1/5)", 0, P::NOTHING, P::ABOUT_APP2},
      {P::ABOUT_APP2, "このアプリについて(2/5)", 1, P::ABOUT_APP1, P::ABOUT_APP3},
      {P::ABOUT_APP3, "このアプリについて(3/5)", 2, P::ABOUT_APP2, P::ABOUT_APP4},
      {P::ABOUT_APP4, "このアプリについて(4/5)", 3, P::ABOUT_APP3, P::ABOUT_APP5},
      {P::ABOUT_APP5, "このアプリについて(5/5)", 4, P::ABOUT_APP4, P::NOTHING},
  };
  return kPages;
}

}  // namespace content
