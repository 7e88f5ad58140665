// tallymora-desktop-icons DIR: writes the app's icon theme files (DIR/hicolor/<n>x<n>/apps/
// tallymora.png), drawn by the app's own painter, for the install step.
#include <iostream>
#include <string>

#include "host/icon_theme.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tallymora-desktop-icons DIR\n";
    return 2;
  }
  std::string error;
  if (!host::WriteIconTheme(argv[1], error)) {
    std::cerr << "tallymora-desktop-icons: " << error << "\n";
    return 1;
  }
  return 0;
}
