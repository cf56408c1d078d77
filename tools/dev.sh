#!/usr/bin/env bash
# Set up, build and run Vorad Dade Tiko, or its tests, on Debian.
#   tools/dev.sh run    install what is missing, build, start the program
#   tools/dev.sh test   install what is missing, build, run every test (offscreen)
#   tools/dev.sh test-asan   the same under the address and undefined-behaviour
#                            sanitizers, in its own build folder build-asan
#   tools/dev.sh fuzz-smoke  build the libFuzzer targets with clang (build-fuzz)
#                            and run each for a few seconds
#   tools/dev.sh windows     cross-build the Windows program with MinGW-w64
#                            (build-windows) and lay it out, ready to copy to a
#                            Windows PC, in build-windows/deploy
#   tools/dev.sh windows-test  the same build with its tests, run under Wine
#   tools/dev.sh windows-qt  build the Windows Qt and SQLite from Debian's
#                            sources, where their archives are not at hand
# A second run only rebuilds what changed.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${TIKO_BUILD_DIR:-$ROOT/build}"
JOBS="$(nproc 2>/dev/null || echo 2)"
CMAKE_OPTIONS=()
BUILD_TARGETS=()

PACKAGES=(
  cmake g++ make
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-speech-dev qt6-declarative-dev
  qt6-speech-flite-plugin qt6-speech-speechd-plugin
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  pulseaudio pulseaudio-utils
  libsqlite3-dev fonts-noto-color-emoji qt6-translations-l10n
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  xvfb xauth libxcb1-dev libxcb-xtest0-dev strace
  poppler-utils
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    local generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    cmake -S "$ROOT" -B "$BUILD" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CMAKE_OPTIONS[@]}"
  fi
  local targets=()
  for t in "${BUILD_TARGETS[@]}"; do targets+=(--target "$t"); done
  cmake --build "$BUILD" --parallel "$JOBS" "${targets[@]}"
}

run_program() {
  local exe="$BUILD/bin/VaredWithTiko"
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting under Xvfb"
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$exe" "$@"
  fi
  exec "$exe" "$@"
}

# Runs the tests, then lists every test function that skipped itself, with
# its reason (CTest counts a program with skips as passed and says nothing).
run_tests() {
  cd "$BUILD"
  local status=0
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$JOBS" "$@" || status=$?
  local log="$BUILD/Testing/Temporary/LastTest.log"
  if [ -f "$log" ] && grep -q '^SKIP ' "$log"; then
    echo "Skipped, with their reasons:"
    grep '^SKIP ' "$log" | sed 's/^SKIP *: */  /' | sort -u
  fi
  return $status
}

# The sanitizer build: any report fails the test that caused it. Leaks in
# the system libraries below Qt are not ours to fix and are left out; so is
# the check of strstr, which makes the speech library's reading of its voice
# list take minutes.
use_sanitizer_build() {
  BUILD="${TIKO_ASAN_BUILD_DIR:-$ROOT/build-asan}"
  CMAKE_OPTIONS=(-DTIKO_SANITIZE=ON -DTIKO_BUILD_BENCHMARKS=OFF)
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:detect_stack_use_after_return=1:intercept_strstr=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/tools/lsan.supp:print_suppressions=0}"
}

# The fuzz targets: clang with libFuzzer, only the loading code and the
# targets themselves (no screens, no tests beyond the smoke runs).
use_fuzz_build() {
  PACKAGES+=(clang libclang-rt-14-dev)
  BUILD="${TIKO_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
  CMAKE_OPTIONS=(-DTIKO_FUZZ=ON -DTIKO_BUILD_TESTS=OFF -DTIKO_BUILD_BENCHMARKS=OFF -DTIKO_BUILD_TOOLS=OFF
                 -DCMAKE_CXX_COMPILER=clang++)
  BUILD_TARGETS=(fuzz_content fuzz_questions fuzz_stored fuzz_clip_names)
}

# The Windows build: Qt and SQLite for Windows come as archives beside the
# checkout (../shared/windows, or TIKO_WINDOWS_SHARED) and are unpacked once
# into a cache folder outside it.
use_windows_build() {
  PACKAGES+=(g++-mingw-w64-x86-64-posix wine64 wine nsis imagemagick x11-utils)
  BUILD="${TIKO_WINDOWS_BUILD_DIR:-$ROOT/build-windows}"
  local shared="${TIKO_WINDOWS_SHARED:-$ROOT/../shared/windows}"
  export TIKO_WINDOWS_DEPS="${TIKO_WINDOWS_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/vared-with-tiko/windows-qt-6.4.2}"
  if [ ! -f "$TIKO_WINDOWS_DEPS/qt6-win/lib/cmake/Qt6/Qt6Config.cmake" ] ||
     [ ! -f "$TIKO_WINDOWS_DEPS/sqlite-win/bin/sqlite3.dll" ]; then
    local qt="$shared/qt6-win-6.4.2-mingw64.tar.xz" sqlite="$shared/sqlite-win-3.40.1.tar.xz"
    if [ ! -f "$qt" ] || [ ! -f "$sqlite" ]; then
      echo "The Windows Qt and SQLite archives are not in $shared (set TIKO_WINDOWS_SHARED)," >&2
      echo "and not unpacked in $TIKO_WINDOWS_DEPS: tools/dev.sh windows-qt builds them from" >&2
      echo "Debian's sources (about 95 CPU-minutes: an hour on 2 cores)." >&2
      exit 1
    fi
    echo "Unpacking the Windows Qt and SQLite into $TIKO_WINDOWS_DEPS"
    mkdir -p "$TIKO_WINDOWS_DEPS"
    tar -xJf "$qt" -C "$TIKO_WINDOWS_DEPS"
    tar -xJf "$sqlite" -C "$TIKO_WINDOWS_DEPS"
  fi
  CMAKE_OPTIONS=(-DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/windows/mingw-w64-x86_64.cmake"
                 -DTIKO_WINDOWS_DEPS="$TIKO_WINDOWS_DEPS" -DCMAKE_BUILD_TYPE=Release
                 -DTIKO_BUILD_BENCHMARKS=OFF)
}

deploy_windows() {
  rm -rf "$BUILD/deploy"
  cmake --install "$BUILD" --prefix "$BUILD/deploy" --component program
  echo "The Windows program is in $BUILD/deploy"
  local version
  version="$(sed -n 's/^!define VERSION "\(.*\)"/\1/p' "$BUILD/host/installer.nsi")"
  makensis -V2 -DDEPLOY_DIR="$BUILD/deploy" -DOUT_FILE="$BUILD/VaredWithTiko-$version-setup.exe" \
    "$BUILD/host/installer.nsi"
  echo "Its installer: $BUILD/VaredWithTiko-$version-setup.exe"
}

cmd="${1:-}"
[ $# -gt 0 ] && shift
case "$cmd" in
  run) install_missing; build; run_program "$@" ;;
  test) install_missing; build; run_tests "$@" ;;
  test-asan) install_missing; use_sanitizer_build; build; run_tests "$@" ;;
  fuzz-smoke) use_fuzz_build; install_missing; build; run_tests -L fuzz "$@" ;;
  windows) use_windows_build; install_missing; BUILD_TARGETS=(VaredWithTiko); build; deploy_windows ;;
  windows-test) use_windows_build; install_missing; build; deploy_windows; run_tests "$@" ;;
  windows-qt) exec "$ROOT/tools/build-windows-qt" ;;
  *) echo "usage: tools/dev.sh run|test|test-asan|fuzz-smoke|windows|windows-test|windows-qt" >&2; exit 2 ;;
esac
