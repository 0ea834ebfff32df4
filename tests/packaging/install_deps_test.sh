#!/usr/bin/env bash
# What the set-up scripts ask apt for on a machine that has nothing installed, with dpkg-query
# and apt-get stood in for: the run command (scripts/run.sh, through build-release.sh) asks only
# for what building and running the desktop program needs, never for a test's tools, and the
# test command asks for everything the run command does and more.
# Usage: install_deps_test.sh SOURCE_DIR
set -euo pipefail
source_dir=${1:?usage: install_deps_test.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "$1" >&2; exit 1; }

mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$work/bin/apt-get" <<'STUB'
#!/bin/sh
[ "$1" = install ] && for word in "$@"; do echo "$word"; done | grep -v '^-' | grep -vx install >>"$REQUESTED"
exit 0
STUB
cat >"$work/bin/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
chmod +x "$work/bin/"*

# The packages one command asks for: the scripts' own install step, run on a fresh machine.
requested() {
  : >"$work/requested"
  REQUESTED="$work/requested" PATH="$work/bin:$PATH" bash "$source_dir/scripts/install-deps.sh" "$@" >/dev/null
  sort -u "$work/requested"
}

# build-release.sh, which run.sh and package.sh call, installs with the run list.
grep -qx 'bash scripts/build-release.sh' "$source_dir/scripts/run.sh" || fail "run.sh no longer builds through build-release.sh"
grep -qx 'bash scripts/install-deps.sh --run' "$source_dir/scripts/build-release.sh" \
  || fail "build-release.sh does not install with --run"

run=$(requested --run)
everything=$(requested)
for package in qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-l10n-tools cmake ninja-build; do
  grep -qx "$package" <<<"$run" || fail "the run command does not install $package"
done
for package in chromium chromium-driver emscripten clang python3-nbclient python3-distributed \
               python3-selenium libgtest-dev xvfb; do
  ! grep -qx "$package" <<<"$run" || fail "the run command installs $package, which only the tests need"
  grep -qx "$package" <<<"$everything" || fail "the test command does not install $package"
done
[ -z "$(comm -23 <(echo "$run") <(echo "$everything"))" ] \
  || fail "the test command lacks packages the run command installs"
echo "run: $(wc -l <<<"$run") packages, test: $(wc -l <<<"$everything") packages"
