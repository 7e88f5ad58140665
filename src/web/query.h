#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app_core/cli.h"
#include "app_core/options.h"

namespace web {

/// The options of the page, read from its address.
struct PageOptions {
  app_core::Options options;         ///< as the desktop's command line gives them
  bool automation = false;           ///< the virtual clock and window.tallymora.run
  bool screenGiven = false;          ///< screen was in the address (else the viewport's shape counts)
  bool safeAreaGiven = false;        ///< safe-area was in the address (else the browser's insets count)
  std::vector<std::string> ignored;  ///< names not of the app's that an ordinary visit passed over
  /// Every frame drawn straight onto the screen canvas instead of composited from the
  /// cached layers: the drawing the layers must equal, for comparing and measuring.
  bool directDraw = false;
};

/// Reads the query string of the page's address (`location.search`, with or without its
/// leading '?'): the headless driver's options without their leading dashes, as in
/// `?automation&screen=1080x1920&seed=7&ads-fail`, decoded as a form is (`%XX`, `+`), and
/// the page's own `direct-draw`.
/// The values are checked as the command line checks them, with the same messages, by
/// the page's own reader (the web build carries no command-line parser): numbers in
/// decimal only, whole where whole ones are wanted; a `%00` in a value, a value given to
/// a flag, a missing value or a name given twice is refused, and so is an unknown name
/// with `automation`.
/// Without it an unknown name (`fbclid`, `utm_source`, ...) is passed over and listed in
/// `ignored`. The message names the option
/// as the address writes it.
std::variant<PageOptions, app_core::OptionsError> ParseQuery(std::string_view search);

}  // namespace web
