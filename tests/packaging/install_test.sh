#!/usr/bin/env bash
# Installs the build into a temporary prefix as "cmake --install" does for a user, checks what
# landed there (every file, the desktop entry and the metainfo under their validators, the
# manual pages, the icon sizes), then runs the installed programs: tessaly-batch --summary
# without a display, and tessaly under a virtual X server, which must keep its settings in
# the user's configuration folder and write nothing beside itself. Last, a copy of tessaly in
# a read-only folder must keep its settings in the user's configuration folder too. With
# PYTHON, the build's Python package must be installed whole and import from the prefix with
# the installed batch tool's PSTH.
# Usage: install_test.sh BUILD_DIR RUN_AND_CLOSE_SCRIPT [PYTHON]
set -euo pipefail

build=${1:?usage: install_test.sh BUILD_DIR RUN_AND_CLOSE_SCRIPT [PYTHON]}
run_and_close=${2:?usage: install_test.sh BUILD_DIR RUN_AND_CLOSE_SCRIPT [PYTHON]}
python=${3:-}
for tool in desktop-file-validate appstreamcli groff xmllint; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
cleanup() {
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
  echo "$*" >&2
  exit 1
}

id=org.orlavine.Tessaly
expected_files="bin/tessaly
bin/tessaly-batch
lib/tessaly/tessaly-batch-pictures.so
share/applications/$id.desktop
share/doc/tessaly/lecturer-notes.html
share/doc/tessaly/worksheet.html
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/man1/tessaly-batch.1.gz
share/man/man1/tessaly.1.gz
share/metainfo/$id.metainfo.xml
share/mime/packages/$id.xml
share/tessaly/installed"
# The class pages come too in each language they are translated into.
guide_source=$(cd "$(dirname "$0")/../../src/guide" && pwd)
translated_pages=$(cd "$guide_source" && find . -maxdepth 1 -type f \
  \( -name 'lecturer-notes.*.html' -o -name 'worksheet.*.html' \) -printf 'share/doc/tessaly/%P\n')
if [ -n "$translated_pages" ]; then
  expected_files=$( (echo "$expected_files"; echo "$translated_pages") | LC_ALL=C sort)
fi
python_packages=lib/python3/dist-packages
if [ -n "$python" ]; then
  expected_files=$( (echo "$expected_files"; cd "$build/python" \
    && find tessaly -type f -not -path '*/__pycache__/*' -printf "$python_packages/%p\n") | LC_ALL=C sort)
fi
files=$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)
[ "$files" = "$expected_files" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$expected_files") <(echo "$files") || true)"

# Hints are advice, not faults: the categories Education and Science are both main ones.
desktop_report=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) \
  || fail "desktop-file-validate failed: $desktop_report"
if grep -E '(error|warning):' <<<"$desktop_report"; then
  fail "the desktop entry is not clean"
fi
# Session files are a type of their own, and the desktop entry opens them.
xmllint --noout "$prefix/share/mime/packages/$id.xml" || fail "the MIME type file is no XML"
grep -q '<glob pattern="\*.tessaly"/>' "$prefix/share/mime/packages/$id.xml" \
  || fail "the MIME type file does not claim *.tessaly"
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/$id.xml")
grep -qx "MimeType=$mime_type;" "$prefix/share/applications/$id.desktop" \
  || fail "the desktop entry does not declare $mime_type"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null \
  || { appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >&2; fail "the metainfo is not valid"; }

# Whole texts in variables: "grep -q" at the end of a pipe may end it early, which pipefail
# would take for a failure.
for page in tessaly tessaly-batch; do
  source_text=$(gzip -dc "$prefix/share/man/man1/$page.1.gz")
  warnings=$(groff -man -ww -z 2>&1 <<<"$source_text")
  [ -z "$warnings" ] || fail "$page.1 has formatting warnings: $warnings"
  grep -q '^\.SH OPTIONS' <<<"$source_text" || fail "$page.1 has no options"
done
# The batch tool's page names every option its help names.
batch_page=$(gzip -dc "$prefix/share/man/man1/tessaly-batch.1.gz" | sed 's/\\-/-/g')
batch_help=$("$prefix/bin/tessaly-batch" --help)
for option in $(grep -oE -- '--[a-z-]+' <<<"$batch_help" | sort -u); do
  grep -q -- "$option" <<<"$batch_page" || fail "tessaly-batch.1 does not document $option"
done

for size in 48 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  # The width and height stand in the PNG header, big-endian, from byte 16.
  read -r w3 w2 w1 w0 h3 h2 h1 h0 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(( (w3 << 24) | (w2 << 16) | (w1 << 8) | w0 ))
  height=$(( (h3 << 24) | (h2 << 16) | (h1 << 8) | h0 ))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x$height"
done

# The installed programs, with a home of their own and no display.
home=$work/home
mkdir -p "$home"
run_clean() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/config" "$@"
}
summary=$(cd "$work" && run_clean "$prefix/bin/tessaly-batch" --summary)
grep -qx 'RadiusOfReceptiveField: 106' <<<"$summary" || fail "installed tessaly-batch --summary gave: $summary"
# Pictures come from the module installed beside the programs' libraries.
(cd "$work" && run_clean "$prefix/bin/tessaly-batch" --images "$work/plots") \
  || fail "installed tessaly-batch --images failed"
[ -s "$work/plots/psth.png" ] || fail "installed tessaly-batch --images wrote no psth.png"
(cd "$work" && run_clean "$prefix/bin/tessaly-batch" --images "$work/vector" --format svg) \
  || fail "installed tessaly-batch --format svg failed"
[ -s "$work/vector/psth.svg" ] || fail "installed tessaly-batch --format svg wrote no psth.svg"
if [ -n "$python" ]; then
  (cd "$work" && run_clean "$prefix/bin/tessaly-batch" --psth "$work/psth.txt")
  (cd "$work" && run_clean env PYTHONPATH="$prefix/$python_packages" PYTHONDONTWRITEBYTECODE=1 \
    "$python" -c 'import sys, tessaly
written = [float(line.split(", ")[1]) for line in open(sys.argv[1])]
computed = [float("%.15g" % value) for value in tessaly.psth(tessaly.Parameters())]
# The pictures come from the picture module installed in lib/tessaly.
assert tessaly.pictures(tessaly.Parameters())["psth"].shape == (500, 500, 3)
sys.exit(written != computed)' "$work/psth.txt") || fail "the installed module's PSTH or pictures differ from tessaly-batch's"
  # The installed stub parses and declares the installed module's functions and version.
  (cd "$work" && run_clean env PYTHONPATH="$prefix/$python_packages" PYTHONDONTWRITEBYTECODE=1 \
    TESSALY_BATCH="$prefix/bin/tessaly-batch" "$python" -m pytest -q -p no:cacheprovider \
    "$(dirname "$run_and_close")/../../python/test_stub.py") || fail "the installed stub does not match the module"
fi
version=$(run_clean "$prefix/bin/tessaly" --version)
[ "$version" = "Tessaly $(run_clean "$prefix/bin/tessaly-batch" --version | awk '{print $NF}')" ] \
  || fail "installed tessaly --version gave: $version"

HOME="$home" XDG_CONFIG_HOME="$home/config" bash "$run_and_close" "$prefix/bin/tessaly"
[ -f "$home/config/tessaly/tessaly.ini" ] || fail "the installed tessaly kept no settings in the user's configuration folder"
grep -qx 'RadiusOfReceptiveField=106' "$home/config/tessaly/tessaly.ini" || fail "the settings written are incomplete"
[ -z "$(find "$prefix" -name '*.ini')" ] || fail "the installed tessaly wrote settings into its prefix"

# A copy on its own in a folder it may not write. Root may write any folder chmod protects, so
# for root the folder is made read-only by a read-only bind mount in a mount namespace. unshare
# makes every mount private first, which fails where / is no mount point (a chroot); there the
# namespace keeps the mounts' propagation and the bind mount is made private before it turns
# read-only, and unmounted again so that no copy of it stays behind outside. Where no mount
# namespace can be had at all (an unprivileged container), this one case is skipped.
portable=$work/portable
mkdir -p "$portable" "$work/home2"
cp "$prefix/bin/tessaly" "$portable/tessaly"
chmod a-w "$portable"
start_read_only() {
  HOME="$work/home2" XDG_CONFIG_HOME="$work/home2/config" bash "$run_and_close" "$portable/tessaly"
}
# Runs the command given in a mount namespace with the folder $1 read-only.
read_only_run() {
  local folder=$1
  shift
  local script='mount --bind "$0" "$0" && mount --make-private "$0" &&
    mount -o remount,bind,ro "$0" || exit 125
    "$@"; status=$?; umount "$0"; exit $status'
  if unshare --mount true 2>/dev/null; then
    unshare --mount bash -c "$script" "$folder" "$@"
  else
    unshare --mount --propagation unchanged bash -c "$script" "$folder" "$@"
  fi
}
read_only_skip=""
if [ "$(id -u)" -eq 0 ]; then
  mkdir "$work/probe"
  if ! probe_error=$(read_only_run "$work/probe" bash -c '! touch "$0/file" 2>/dev/null' "$work/probe" 2>&1); then
    read_only_skip="no read-only bind mount in a mount namespace here (${probe_error:-refused})"
  fi
fi
if [ -n "$read_only_skip" ]; then
  echo "skipped the copy in a read-only folder: root writes any folder, and $read_only_skip" >&2
else
  if [ "$(id -u)" -eq 0 ]; then
    export -f start_read_only
    export work portable run_and_close
    read_only_run "$portable" bash -c start_read_only
  else
    start_read_only
  fi
  [ -f "$work/home2/config/tessaly/tessaly.ini" ] || fail "a copy in a read-only folder lost its settings"
  [ -z "$(find "$portable" -name '*.ini')" ] || fail "a copy wrote into its read-only folder"
fi

echo "installed files validated; installed programs ran and kept their settings in the user's configuration"
