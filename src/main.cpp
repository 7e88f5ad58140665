#include <iostream>
#include <string>
#include <variant>

#include "app_core/cli.h"
#include "host/export.h"
#include "host/headless_stdio.h"
#include "host/progress_file.h"
#include "host/screenshot.h"
#include "host/window.h"
#include "scene/app.h"
#include "scene/assets.h"
#include "text/table.h"

namespace {

int Run(int argc, char** argv) {
  const app_core::ParsedOptions parsed = app_core::ParseOptions(argc, argv);
  if (const auto* error = std::get_if<app_core::OptionsError>(&parsed.result)) {
    if (parsed.help) {
      std::cout << error->message << std::flush;
      if (!std::cout) {
        std::cerr << "tallymora: cannot write the help to standard output\n";
        return 2;
      }
      return 0;
    }
    std::cerr << "tallymora: " << error->message << "\n";
    return 2;
  }
  const app_core::Options& options = std::get<app_core::Options>(parsed.result);
  text::UseLanguage(options.language);  // a language of the table: the option checked it
  if (options.exportPictures) {
    const scene::Assets assets;
    return host::ExportPictures(assets, *options.exportPictures);
  }
  if (options.dataDir) {
    std::string error;
    if (!host::MakeDataDir(*options.dataDir, error)) {
      std::cerr << "tallymora: --data-dir: " << error << "\n";
      return 2;
    }
  }
  if (options.exportProgress || options.importProgress) return host::TransferProgress(options);
  if (options.headless) return host::RunHeadless(options, host::CairoScreenshot);
  std::string noDisplay;
  const int status = host::RunWindow(options, &noDisplay);
  if (status != host::kNoDisplay) return status;
  std::cerr << "tallymora: no display (" << noDisplay
            << "); rendering a tour of every screen into screenshots/ instead\n";
  return host::RenderTour(options, "screenshots");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const scene::BootError& e) {
    std::cerr << "tallymora: " << e.what() << "\n";
    return 1;
  }
}
