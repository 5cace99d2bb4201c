#!/usr/bin/env bash
# Builds the program and opens its window on the demo program folder build/:
# the executable with daten/ beside it. Settings saved there stay.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup-debian.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target tavorin_einstellungen
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/tavorin_einstellungen
fi
# No display: open it on a virtual one and keep a picture of it.
echo "No display found: opening the window under Xvfb; a screenshot goes to build/demo.png"
# On a first start the missing-language message comes first: close it.
first_start=0
[ -e build/daten/settings.game ] || first_start=1
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  build/tavorin_einstellungen & sleep 3
  if [ "$1" = 1 ]; then xdotool key Return; sleep 1; fi
  import -window root build/demo.png; kill $!' demo "$first_start"
