#!/usr/bin/env bash
# Builds Tessavon on Debian, installing what the machine lacks.
#   ./build.sh test    build with sanitizers and run every test
#   ./build.sh run     build the program and start it
#   ./build.sh bench   build optimised and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev libgl-dev libjpeg-dev
          # the end-to-end tests: an X server with a window manager, real input, screenshots,
          # window properties, and their script
          xvfb openbox xdotool x11-apps x11-utils python3)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

jobs=$(nproc 2>/dev/null || echo 4)

case "${1:-}" in
  test)
    install_missing
    cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DTESSAVON_SANITIZE=ON
    cmake --build build/debug -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    # A leak fails the test that leaves it; each test names tests/lsan.supp, the only libraries
    # whose caches may outlive the process.
    export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
    export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"
    ctest --test-dir build/debug --output-on-failure -j "$jobs"
    ;;
  run)
    install_missing
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTESSAVON_BUILD_TESTS=OFF
    cmake --build build/release -j "$jobs" --target tessavon
    exec build/release/bin/tessavon
    ;;
  bench)
    # The build talks on stderr, so that the benchmark's own output (JSON, say) stands alone.
    install_missing >&2
    cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTESSAVON_BUILD_TESTS=OFF >&2
    cmake --build build/release -j "$jobs" --target tessavon_bench >&2
    shift
    exec build/release/bin/tessavon_bench "$@"
    ;;
  *)
    echo "usage: $0 test | run | bench [benchmark flags]" >&2
    exit 2
    ;;
esac
