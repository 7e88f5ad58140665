# Shared by scripts/run and scripts/test: install what is missing, configure, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# The Debian packages the build, the tests and the app need (python3 compiles the text
# table from po/*.po, gettext's msgfmt checks those files). The packaging test adds
# file (CPack's Debian generator asks it what each installed file is) and lintian.
PACKAGES=(
  build-essential cmake pkg-config ccache
  libsdl2-dev libcairo2-dev libpango1.0-dev libfontconfig-dev libpng-dev
  nlohmann-json3-dev libcli11-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  python3 gettext fonts-noto-cjk hyperfine desktop-file-utils xvfb file lintian
)

# What scripts/web adds for the browser build: the compiler, and fonttools with Brotli to
# cut the fonts into WOFF2 subsets. The browser tests add chromium (see .ci/run).
WEB_PACKAGES=(emscripten fonttools python3-brotli)

install_missing_packages() {
  local missing=()
  for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release "$@"
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}
