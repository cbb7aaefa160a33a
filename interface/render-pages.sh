#!/usr/bin/env bash
# Renders every page of the main window, the first-use window and the About box to PNG files
# with the offscreen platform, to look at them (not part of the tests).
#   interface/render-pages.sh [output folder]     (default: build/render/pages)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/render/pages}"
cmake -S interface/render -B build/render -DCMAKE_BUILD_TYPE=Release \
      -DTESSAVON_BUILD_TESTS=OFF -DTESSAVON_BUILD_BENCH=OFF -DTESSAVON_BUILD_GUI=ON >/dev/null
cmake --build build/render -j "$(nproc 2>/dev/null || echo 4)" --target render_pages
# A desktop-sized screen: the offscreen platform's own is smaller than the main window.
QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/support/offscreen-screen.json" \
  build/render/bin/render_pages "$out"
