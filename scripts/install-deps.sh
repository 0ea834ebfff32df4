#!/usr/bin/env bash
# Installs the Debian packages Tessaly needs, only those missing.
#
#   bash scripts/install-deps.sh --run    what building and running the desktop program needs
#   bash scripts/install-deps.sh --package  that, and what making its Debian package needs
#   bash scripts/install-deps.sh          everything: that, and what every test needs
#
# Building and running: the compiler, CMake and Ninja, Qt (with lrelease from qt6-l10n-tools,
# which compiles the translations into the program, and qt6-translations-l10n for the standard
# dialogs' texts), the lab's fitting library, rsvg-convert for the icons and gzip for the
# manual pages. Packaging adds dpkg-dev (dpkg-shlibdeps). The tests add GoogleTest and Google
# Benchmark; xvfb, xdotool and imagemagick to drive the real window; clang for the fuzzers;
# emscripten and node for the browser's build of the core; desktop-file-validate, appstreamcli,
# groff and xmllint for the install test and debootstrap for scripts/check-package.sh; pybind11,
# NumPy and pytest for the Python module, nbclient, ipykernel and matplotlib for its notebook,
# distributed for its Dask sweep; AT-SPI (at-spi2-core, python3-pyatspi) on a session bus of its
# own (dbus, dbus-x11) for the accessibility test; Chromium, its driver, Selenium and Pillow for
# the web edition's tests.
run_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libgl-dev
  qt6-l10n-tools qt6-translations-l10n
  fonts-dejavu-core
  libgsl-dev
  librsvg2-bin gzip
)
package_packages=(dpkg-dev)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick libx11-dev
  clang libclang-rt-14-dev
  emscripten nodejs
  groff-base desktop-file-utils appstream libxml2-utils
  debootstrap
  python3-dev pybind11-dev python3-pybind11 python3-numpy python3-pytest
  python3-nbclient python3-nbformat python3-ipykernel python3-matplotlib python3-distributed
  at-spi2-core python3-pyatspi dbus dbus-x11
  chromium chromium-driver python3-selenium python3-pil
)

case "${1:-}" in
  --run) packages=("${run_packages[@]}") ;;
  --package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  "") packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: install-deps.sh [--run | --package]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
    || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
