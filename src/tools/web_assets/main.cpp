// tallymora-web-assets: writes what the web build needs from the native program: the
// character lists its fonts are cut to and the app icons at the sizes browsers ask for.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/web_assets/characters.h"
#include "tools/web_assets/icons.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) {
    std::cerr << "tallymora-web-assets: cannot write " << path.string() << "\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Writes the web build's font character lists and app icons.", "tallymora-web-assets"};
  std::filesystem::path sources;
  std::filesystem::path out;
  app.add_option("--sources", sources, "the program's source folder (src/), scanned for its texts")->required();
  app.add_option("--out", out, "the folder to write into (created if missing)")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) {
      std::cout << app.help();
      return 0;
    }
    std::cerr << "tallymora-web-assets: " << e.what() << "\n";
    return 2;
  }

  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::cerr << "tallymora-web-assets: cannot create " << out.string() << ": " << ec.message() << "\n";
    return 1;
  }
  web_assets::CharacterSet sans;
  try {
    sans = web_assets::SansCharacters(sources);
  } catch (const std::exception& e) {
    std::cerr << "tallymora-web-assets: " << e.what() << "\n";
    return 1;
  }
  if (!WriteFile(out / "sans.unicodes", web_assets::UnicodesFile(sans)) ||
      !WriteFile(out / "serif.unicodes", web_assets::UnicodesFile(web_assets::SerifCharacters())) ||
      !WriteFile(out / "app.json", web_assets::AppJson())) {
    return 1;
  }
  std::string error;
  if (!web_assets::WriteIcons(out, error)) {
    std::cerr << "tallymora-web-assets: " << error << "\n";
    return 1;
  }
  std::cout << "characters: " << sans.size() << " sans, " << web_assets::SerifCharacters().size() << " serif; "
            << web_assets::Icons().size() << " icons\n";
  return 0;
}
