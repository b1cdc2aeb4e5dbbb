#!/usr/bin/env bash
# The package build on a bare Debian: a minimal bookworm made by debootstrap in ROOT, only the build
# dependencies README.md lists (no GoogleTest, no Google Benchmark), this commit's tree built with
# the tests and benchmarks off, installed to /opt/tindalo and run headless from / for 240 frames;
# then GLFW's dev package removed: the configure step must stop with one message, and the build
# with -DTINDALO_WINDOW=OFF (a program that runs only headless) must build and reach its board.
#
# usage (as root, with Debian's mirror reachable): packaging/clean_room.sh ROOT [MIRROR]
# ROOT is made if missing and kept afterwards (run again to rebuild in it); the tree is copied in
# with `git archive HEAD`, so commit first. TINDALO_JOBS caps the parallel compile jobs.
set -euo pipefail
root=${1:?usage: packaging/clean_room.sh ROOT [MIRROR]}
mirror=${2:-http://deb.debian.org/debian}
source=$(cd "$(dirname "$0")/.." && pwd)
jobs=${TINDALO_JOBS:-$(nproc)}  # parallel compile jobs, as ./run takes them
# README.md's Debian row, plus the compiler it names.
packages=(g++ libglfw3-dev libgles-dev libegl-dev libopenal-dev libcurl4-openssl-dev nlohmann-json3-dev
  libcli11-dev libstb-dev librapidxml-dev fonts-quicksand fonts-manrope fonts-mplus cmake ninja-build
  pkg-config python3-fonttools)

log() { printf '[clean-room] %s\n' "$*" >&2; }
[ "$(id -u)" -eq 0 ] || { echo "clean_room.sh: run it as root (debootstrap and chroot need it)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "clean_room.sh: install debootstrap first" >&2; exit 2; }

if [ ! -x "$root/usr/bin/apt-get" ]; then
  log "debootstrap bookworm into $root"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >&2
fi
mounted=()
unmount() { for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done; }
trap unmount EXIT
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts")
cp /etc/resolv.conf "$root/etc/resolv.conf"

log "installing: ${packages[*]}"
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${packages[@]}" >&2
if chroot "$root" dpkg-query -W -f='${Package}\n' | grep -E '^(libgtest|libgmock|googletest|libbenchmark)'; then
  echo "clean_room.sh: a test library is installed in $root" >&2; exit 1
fi

log "copying $(git -C "$source" rev-parse --short HEAD) to $root/src"
rm -rf "$root/src" "$root/opt/tindalo"
mkdir -p "$root/src"
git -C "$source" archive HEAD | tar -x -C "$root/src"

chroot "$root" env JOBS="$jobs" /bin/bash -euo pipefail -c '
cd /src
cmake -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTINDALO_TESTS=OFF -DTINDALO_BENCH=OFF
cmake --build build/package -j "$JOBS"
cmake --install build/package --prefix /opt/tindalo >/dev/null
cd /
printf "step 240\nstate\nquit\n" | /opt/tindalo/bin/tindalo --headless --data-dir "$(mktemp -d)" > /tmp/answers
grep -q "\"scene\":\"Play\"" /tmp/answers || { echo "the installed game did not reach its board:"; cat /tmp/answers; exit 1; }
echo "[clean-room] the installed game ran 240 frames and reached its board"
'
log "without libglfw3-dev"
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq libglfw3-dev >&2
status=0
chroot "$root" cmake -S /src -B /src/build/no-glfw -G Ninja -DTINDALO_TESTS=OFF -DTINDALO_BENCH=OFF \
  > "$root/tmp/no-glfw.log" 2>&1 || status=$?
grep -A4 "CMake Error" "$root/tmp/no-glfw.log" >&2 || true
if [ "$status" -eq 0 ] || [ "$(grep -c 'CMake Error' "$root/tmp/no-glfw.log")" -ne 1 ] ||
   ! grep -q "Tindalo needs GLFW" "$root/tmp/no-glfw.log"; then
  echo "clean_room.sh: without GLFW the configure step did not stop with one message" >&2; exit 1
fi
log "without libglfw3-dev, the program that runs only headless (-DTINDALO_WINDOW=OFF)"
chroot "$root" env JOBS="$jobs" /bin/bash -euo pipefail -c '
cd /src
cmake -B build/headless -G Ninja -DCMAKE_BUILD_TYPE=Release -DTINDALO_TESTS=OFF -DTINDALO_BENCH=OFF -DTINDALO_WINDOW=OFF
cmake --build build/headless -j "$JOBS"
cd /
printf "step 240\nstate\nquit\n" | /src/build/headless/game/tindalo --headless --data-dir "$(mktemp -d)" > /tmp/answers
grep -q "\"scene\":\"Play\"" /tmp/answers || { echo "the headless-only game did not reach its board"; exit 1; }
echo "[clean-room] the headless-only game ran 240 frames and reached its board"
'
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends libglfw3-dev >&2
log "ok"
