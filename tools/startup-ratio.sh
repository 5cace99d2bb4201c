#!/usr/bin/env bash
# Times the settings program from its start until its window is shown,
# alternating with a bare QDialog program of the same size (742x493), and
# prints both medians and their ratio. QApplication's start-up counts in both.
#
#   tools/startup-ratio.sh [build folder, default build-bench] [runs, default 41]
#
# Both programs are copied into a temporary program folder whose daten holds
# the shipped language files and a settings.game naming german.lng, so that no
# message box comes before the window. The program is its probe build (its own
# start, runProgram, in bench/startup_probe.cpp); it and the bare dialog end right
# after their window is exposed and painted (bench/exit_when_shown.h). A run is
# the whole life of the process, timed here the same way for both. The display is a private Xvfb server when xvfb-run is
# there and no DISPLAY is set; STARTUP_PLATFORM=offscreen uses Qt's offscreen
# platform instead.
set -euo pipefail
self=$(readlink -f "$0")
build=$(readlink -f "${1:-$(dirname "$self")/../build-bench}")
runs=${2:-41}
cd "$(dirname "$self")/.."
program="$build/bench/tavorin_startup_probe"
bare="$build/bench/bare_dialog"
for f in "$program" "$bare"; do
  [ -x "$f" ] || { echo "missing $f: build it first (tools/benchmark.sh)" >&2; exit 1; }
done

if [ "${STARTUP_PLATFORM:-xcb}" = xcb ] && [ -z "${DISPLAY:-}" ] && [ -z "${STARTUP_UNDER_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "no DISPLAY and no xvfb-run" >&2; exit 1; }
  STARTUP_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$self" "$build" "$runs"
fi
export QT_QPA_PLATFORM=${STARTUP_PLATFORM:-xcb}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$bare" "$folder/"
mkdir "$folder/daten"
cp daten/*.lng "$folder/daten/"
printf '%s\r\n' 7 3 12 1 30 32 2 203 205 1 4 2 0 1 55 0 german.lng 1 65280 \
  'C:\Bilder\feld.bmp' >"$folder/daten/settings.game"
printf '%s\r\n' 2 'C:\Musik\eins.mp3' 'C:\Musik\zwei.mp3' >"$folder/daten/musik.txt"

# Microseconds from the start of the process to its end; fails when the
# program did not end by itself (a message box would hold it).
time_one() {
  local start end
  start=$EPOCHREALTIME
  if ! timeout 30 "$1" >/dev/null 2>&1; then
    echo "$1 did not end after showing its window" >&2
    return 1
  fi
  end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

export LC_ALL=C  # EPOCHREALTIME with a decimal point
# Once each unmeasured: libraries and fonts in the cache for both alike.
time_one "$folder/tavorin_startup_probe" >/dev/null
time_one "$folder/bare_dialog" >/dev/null
program_times=() bare_times=()
for ((i = 0; i < runs; i++)); do
  program_times+=("$(time_one "$folder/tavorin_startup_probe")")
  bare_times+=("$(time_one "$folder/bare_dialog")")
done
p=$(printf '%s\n' "${program_times[@]}" | median)
b=$(printf '%s\n' "${bare_times[@]}" | median)
awk -v p="$p" -v b="$b" -v n="$runs" -v platform="$QT_QPA_PLATFORM" 'BEGIN {
  printf "start until shown (%s, median of %d runs each)\n", platform, n
  printf "  settings program: %7.1f ms\n", p / 1000
  printf "  bare QDialog:     %7.1f ms\n", b / 1000
  printf "  ratio:            %7.2f (target below 1.50)\n", p / b
}'
