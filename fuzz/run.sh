#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for a while.
#   fuzz/run.sh [seconds per target, default 30] [target ...]
# New inputs go to build/fuzz/corpus/<target>; the seeds in fuzz/corpus/<target> are only read.
# A crash, a sanitizer report (a leak included) or an input that takes over 2 seconds stops the
# run with an error.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true

missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSAVON_FUZZ=ON -DTESSAVON_BUILD_GUI=OFF -DTESSAVON_BUILD_TESTS=OFF \
  -DTESSAVON_BUILD_BENCH=OFF > /dev/null
cmake --build build/fuzz -j "$(nproc)" --target fuzzers

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(sed -n 's/^tessavon_add_fuzzer(\([A-Za-z]*\).*/\1/p' fuzz/CMakeLists.txt)
fi

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
for target in "${targets[@]}"; do
  work="build/fuzz/corpus/$target"
  mkdir -p "$work" "build/fuzz/artifacts/$target"
  echo "== $target: ${seconds}s"
  log="build/fuzz/$target.log"
  set +e
  "build/fuzz/bin/$target" "$work" "fuzz/corpus/$target" -max_total_time="$seconds" \
    -timeout=2 -rss_limit_mb=2560 -detect_leaks=1 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/artifacts/$target/" > "$log" 2>&1
  status=$?
  set -e
  grep -E '^#[0-9]+' "$log" | tail -n 1 || true
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    grep -E -A 30 'ERROR|runtime error|timeout' "$log" | head -n 60 >&2 || true
    echo "$target failed (exit $status); the input is in build/fuzz/artifacts/$target/" >&2
    exit 1
  fi
done
echo "all fuzz targets ran clean"
