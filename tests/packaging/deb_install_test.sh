#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree, unpacks it into an empty
# root and starts the installed programs from there: the package holds everything the
# app needs beside the system's libraries, its dependencies can be met, lintian finds
# nothing to say (where it is installed), no path of the build machine is in a program,
# and the program finds the files shipped with it where the package puts them.
#
# usage: deb_install_test.sh BUILD_DIR [plain|sanitized]
set -euo pipefail

BUILD_DIR="$(cd "$1" && pwd)"
BUILD_KIND="${2:-plain}"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/tallymora-deb.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$WORK/out" > "$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; fail "cpack could not build the package"; }
deb="$(ls "$WORK"/out/tallymora_*.deb)"
[ -f "$deb" ] || fail "no package written"

# What the package holds.
contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for path in ./usr/bin/tallymora ./usr/bin/tallymora-score ./usr/share/applications/tallymora.desktop \
            ./usr/share/doc/tallymora/privacy.html ./usr/share/doc/tallymora/README.md \
            ./usr/share/icons/hicolor/48x48/apps/tallymora.png ./usr/share/icons/hicolor/256x256/apps/tallymora.png \
            ./usr/share/doc/tallymora/copyright ./usr/share/doc/tallymora/changelog.gz \
            ./usr/share/man/man1/tallymora.1.gz ./usr/share/man/man1/tallymora-score.1.gz; do
  grep -qx -- "$path" <<< "$contents" || fail "the package lacks $path"
done

# Its dependencies: the libraries found by dpkg-shlibdeps, the font named by hand, and
# all of them met by this machine's packages.
depends="$(dpkg-deb -f "$deb" Depends)"
for dep in libsdl2-2.0-0 libcairo2 libpango-1.0-0 fonts-noto-cjk; do
  grep -q "$dep" <<< "$depends" || fail "Depends lacks $dep: $depends"
done
if [ "$(id -u)" -eq 0 ]; then
  apt-get install --simulate "$deb" > "$WORK/apt.log" 2>&1 || { cat "$WORK/apt.log" >&2; fail "apt cannot install it"; }
fi

# Debian's own checks, pedantic ones included; informational notes do not fail it.
if command -v lintian > /dev/null; then
  lintian --pedantic --fail-on error,warning,pedantic "$deb" > "$WORK/lintian.log" 2>&1 ||
    { cat "$WORK/lintian.log" >&2; fail "lintian reports on the package"; }
else
  echo "note: lintian is not installed; the package was not checked by it"
fi

# The desktop entry as desktops read it.
dpkg-deb -x "$deb" "$WORK/root"
desktop-file-validate "$WORK/root/usr/share/applications/tallymora.desktop" ||
  fail "the desktop entry is not valid"

# The manual pages render without a warning from man (man-db comes with lintian).
for page in tallymora tallymora-score; do
  command -v man > /dev/null || break
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$WORK/root/usr/share/man/man1/$page.1.gz" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man $page warns: $warnings"
done

# Neither the build folder nor the sources are named inside a program: what the package
# needs is found relative to the installed program. (The sanitizers' source locations
# name the sources in full, so a sanitized build is not held to it.)
source_dir="$(sed -n 's/^Tallymora_SOURCE_DIR:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")"
[ -n "$source_dir" ] || fail "no source folder in $BUILD_DIR/CMakeCache.txt"
if [ "$BUILD_KIND" = plain ]; then
  for program in "$WORK/root/usr/bin/tallymora" "$WORK/root/usr/bin/tallymora-score" \
                 "$BUILD_DIR/tallymora" "$BUILD_DIR/tallymora-score"; do
    for path in "$source_dir" "$BUILD_DIR"; do
      if grep -a -q -F -- "$path" "$program"; then fail "$program holds the build machine's path $path"; fi
    done
  done
fi

# The installed app starts, takes keys and leads its privacy button to the installed page.
root="$(cd "$WORK/root" && pwd -P)"
answers="$(cd "$WORK" && printf '%s\n' config 'key 3' 'wait 1' state 'click TITLE/PRIVACY_POLICY' \
  'screenshot shot.png' quit | "$root/usr/bin/tallymora" --headless --seed 1)" ||
  fail "tallymora --headless failed: $answers"
grep -q "\"privacyPolicyUrl\":\"file://$root/usr/share/doc/tallymora/privacy.html\"" <<< "$answers" ||
  fail "the privacy button does not lead to the installed page: $(head -1 <<< "$answers")"
grep -q '"activeCanvas":"SCORE_VIEW"' <<< "$answers" || fail "key 3 did not open the score table: $answers"
[ -s "$WORK/shot.png" ] || fail "no screenshot written"
"$root/usr/bin/tallymora-score" 234567m34588p678s --win 8s --riichi --dora 1m > /dev/null ||
  fail "tallymora-score does not run"
echo "ok: $(basename "$deb") installs into a clean root and starts"
