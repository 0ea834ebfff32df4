#!/usr/bin/env bash
# Installs every Debian package that building, testing, packaging and running Tessaly needs:
# the icons are rendered with rsvg-convert, the install test validates with
# desktop-file-validate, appstreamcli, groff and xmllint, the Debian package takes its
# dependencies from dpkg-shlibdeps (dpkg-dev), scripts/check-package.sh bootstraps a fresh
# system, the simulation core is built for the browser with emscripten and run with node, and
# lupdate and lrelease (qt6-l10n-tools) collect the window's texts for translators and compile
# their translations; Qt's own texts of the standard dialogs come translated from
# qt6-translations-l10n. The Python module is
# bound with pybind11 on NumPy and tested with pytest; the lab's fits use Eigen (headers only)
# and are checked against SciPy's least squares; the tests also run its notebook
# (nbclient, ipykernel, matplotlib) and a sweep on a local Dask cluster (distributed). The
# desktop accessibility test reads the window's accessibility tree over AT-SPI (at-spi2-core,
# python3-pyatspi) on a session bus of its own (dbus, dbus-x11). The web edition is tested in
# headless Chromium driven by Selenium, its pictures read with Pillow.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libgl-dev
  qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  xvfb xauth xdotool imagemagick libx11-dev
  clang libclang-rt-14-dev
  emscripten nodejs
  libeigen3-dev python3-scipy
  librsvg2-bin gzip groff-base desktop-file-utils appstream libxml2-utils
  dpkg-dev debootstrap
  python3-dev pybind11-dev python3-pybind11 python3-numpy python3-pytest
  python3-nbclient python3-nbformat python3-ipykernel python3-matplotlib python3-distributed
  at-spi2-core python3-pyatspi dbus dbus-x11
  chromium chromium-driver python3-selenium python3-pil
)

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
