#!/usr/bin/env bash
# Checks the Debian package as a user meets it. A fresh, minimal Debian bookworm is
# bootstrapped into a folder, the package is installed there with apt, which has to pull in
# Qt and everything else from Debian (without recommended packages, so that its dependencies
# alone must do), and both installed programs run inside it: tessaly-batch prints the same
# summary and draws the same plots as on the build machine, "import tessaly" in the system's
# Python gives the batch tool's PSTH, and tessaly shows its window on a
# virtual X server, closes through "File", "Exit" and keeps its settings in the user's
# configuration folder.
# Needs root (debootstrap, chroot, mounts) and Debian's package servers; takes a few minutes.
# Usage: scripts/check-package.sh [PACKAGE.deb]
#   without PACKAGE.deb, scripts/package.sh makes build/release/tessaly_*.deb first.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
  echo "check-package.sh needs root for debootstrap, chroot and mounts (run it with sudo)" >&2
  exit 1
fi
deb=${1:-}
if [ -z "$deb" ]; then
  bash scripts/package.sh
  deb=$(ls build/release/tessaly_*.deb)
fi
deb=$(realpath "$deb")
for tool in debootstrap xvfb-run xdotool dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
mirror=${TESSALY_DEBIAN_MIRROR:-http://deb.debian.org/debian}

root=$(mktemp -d /var/tmp/tessaly-bookworm.XXXXXX)
host_out=$(mktemp -d)
cleanup() {
  for mount in tmp dev proc; do
    if mountpoint -q "$root/$mount"; then umount -R -l "$root/$mount"; fi
  done
  rm -rf "$root" "$host_out"
}
trap cleanup EXIT
fail() {
  echo "check-package.sh: $*" >&2
  exit 1
}
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}

started=$(date +%s)
echo "Bootstrapping a minimal Debian bookworm into $root ..."
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 \
  || { cat "$root.log" >&2; rm -f "$root.log"; fail "debootstrap failed"; }
rm -f "$root.log"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"

echo "Installing $(basename "$deb") with apt ..."
cp "$deb" "$root/tmp/"
apt_log=$(mktemp)
in_root env DEBIAN_FRONTEND=noninteractive sh -c "apt-get update && apt-get install -y \
  --no-install-recommends /tmp/$(basename "$deb")" >"$apt_log" 2>&1 \
  || { cat "$apt_log" >&2; rm -f "$apt_log"; fail "apt could not install the package"; }
echo "apt set up $(grep -c '^Setting up ' "$apt_log") packages"
rm -f "$apt_log"
in_root dpkg-query -W tessaly

echo "Running tessaly-batch inside ..."
# The same program run on this machine gives what the fresh system must give.
dpkg-deb -x "$deb" "$host_out/package"
program=$host_out/package/usr/bin/tessaly-batch
expected=$(cd "$host_out" && env -u DISPLAY -u QT_QPA_PLATFORM "$program" --summary)
summary=$(in_root tessaly-batch --summary)
[ "$summary" = "$expected" ] || fail "tessaly-batch --summary inside gave:
$summary
instead of:
$expected"
echo "$summary"
# The plots draw text: without a font the labels would be missing and Qt would say so.
errors=$(in_root sh -c 'cd /tmp && tessaly-batch --images plots 2>&1 >/dev/null')
[ -z "$errors" ] || fail "tessaly-batch --images wrote to standard error: $errors"
(cd "$host_out" && env -u DISPLAY -u QT_QPA_PLATFORM "$program" --images plots)
for plot in receptive-field stimulus psth; do
  cmp -s "$root/tmp/plots/$plot.png" "$host_out/plots/$plot.png" \
    || fail "$plot.png inside differs from the one drawn on this machine"
done
# The Python module from the same package, on the system's Python, with the same PSTH.
in_root sh -c 'cd /tmp && tessaly-batch --psth psth.txt && python3 -c "import sys, tessaly
written = [float(line.split(\", \")[1]) for line in open(\"psth.txt\")]
computed = [float(\"%.15g\" % value) for value in tessaly.psth(tessaly.Parameters())]
sys.exit(written != computed)"' || fail "import tessaly inside failed or gave another PSTH than tessaly-batch"
echo "import tessaly: the same PSTH as tessaly-batch"
[ "$(in_root tessaly --version)" = "Tessaly $(in_root tessaly-batch --version | awk '{print $NF}')" ] \
  || fail "tessaly --version gave: $(in_root tessaly --version)"

echo "Showing the tessaly window from inside on a virtual X server ..."
# The host's /tmp holds the X server's socket and its authority file.
mount --bind /tmp "$root/tmp"
bash tests/app/desktop/run_and_close.sh chroot "$root" env -u XDG_RUNTIME_DIR -u XDG_CONFIG_HOME \
  -u QT_QPA_PLATFORM HOME=/root tessaly
umount "$root/tmp"
[ -f "$root/root/.config/tessaly/tessaly.ini" ] || fail "tessaly kept no settings in /root/.config/tessaly"
[ ! -e "$root/usr/bin/tessaly.ini" ] || fail "tessaly wrote settings beside itself"

echo "The package installs and runs on a fresh Debian bookworm ($(( $(date +%s) - started )) s)."
