#!/usr/bin/env bash
# Builds everything from nothing and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-debian.sh

# Every build here makes warnings errors, tools/fuzz.sh's too: the project's
# code stays clean of them.
export TAVORIN_WARNINGS_AS_ERRORS=ON

start=$SECONDS
phase() { echo "== $1: $((SECONDS - start)) s"; start=$SECONDS; }

cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVORIN_WARNINGS_AS_ERRORS=ON
cmake --build build-tests
ctest --test-dir build-tests --output-on-failure -j "$(nproc)"
phase "build and tests"

# The same tests built with AddressSanitizer and UBSan: any report, a leak
# included, fails. Only third-party leaks are suppressed (tests/lsan.supp).
# Exported before the build too, since test discovery runs the binaries.
export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVORIN_SANITIZE=ON \
  -DTAVORIN_WARNINGS_AS_ERRORS=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
phase "sanitizer build and tests"

# Every reader of outside bytes, fuzzed for a bounded time (FUZZ_SECONDS each).
tools/fuzz.sh
phase "fuzzing"
