#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a bounded
# time on a copy of its seed corpus. Exits nonzero on any finding (crash,
# broken invariant, sanitizer report, leak, hang or memory blow-up); the input
# that caused it is kept under <build>/findings/.
#   FUZZ_SECONDS   time per target (default 60)
#   FUZZ_BUILD_DIR build folder (default build-fuzz)
#   FUZZ_TARGETS   targets to run (default: all)
#   TAVORIN_WARNINGS_AS_ERRORS  ON makes compiler warnings errors (./run-tests.sh sets it)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
seconds="${FUZZ_SECONDS:-60}"
build="${FUZZ_BUILD_DIR:-build-fuzz}"
targets="${FUZZ_TARGETS:-settings_record language_file language_binding music_list line_reader filter}"

# -O2: libFuzzer needs speed, and Debug keeps Qt's and the project's asserts on.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g -O2" -DTAVORIN_FUZZ=ON -DBUILD_TESTING=OFF \
  -DTAVORIN_WARNINGS_AS_ERRORS="${TAVORIN_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build "$build" --target fuzz_targets

export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
# The targets that read files write each input to a temporary folder: in
# memory, the disk's cost stays out of the inputs a second.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

# The binding of a language file starts from the same files as its reading.
seeds_of() {
  case "$1" in
    language_binding) echo language_file ;;
    *) echo "$1" ;;
  esac
}

failed=()
mkdir -p "$build/findings"
for target in $targets; do
  # A copy: what the run adds to the corpus stays out of the source tree.
  work="$build/corpus/$target"
  rm -rf "$work"
  mkdir -p "$work"
  cp fuzz/corpus/"$(seeds_of "$target")"/* "$work"/
  log="$build/findings/$target.log"
  status=0
  # Inputs up to 64 KiB, so that long lines and large files are tried too.
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 \
    -artifact_prefix="$build/findings/$target-" "$work" >"$log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    summary=$(sed -n -E 's/^Done ([0-9]+) runs in ([0-9]+) second.*/\1 \2/p' "$log")
    read -r n s <<<"${summary:-0 0}"
    echo "fuzz $target: $n inputs in $s s, $((n / (s > 0 ? s : 1))) a second, no finding"
  else
    echo "fuzz $target: FINDING (exit $status); log $log"
    grep -v -E '^#[0-9]+' "$log" | tail -n 60
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing found problems in: ${failed[*]}"
  exit 1
fi
