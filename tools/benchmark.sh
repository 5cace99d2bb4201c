#!/usr/bin/env bash
# One command for the figures: builds Release into build-bench/, runs the
# benchmarks of loading, saving and switching the language, then times the
# program's start until its window is shown against a bare QDialog.
#
#   tools/benchmark.sh [runs of the start-up comparison, default 41]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup-debian.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target tavorin_benchmark bare_dialog tavorin_startup_probe
echo
build-bench/bench/tavorin_benchmark
echo
tools/startup-ratio.sh build-bench "${1:-41}"
