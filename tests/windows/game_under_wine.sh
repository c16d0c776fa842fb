#!/usr/bin/env bash
# Nolu.exe, the game built for Windows, under Wine on a virtual display: it
# builds the game with tools/windows/build-game.sh and then plays it through
# the display tests the Linux game passes (the field, the keys, the F target's
# drag, the task bar), then through the Windows-only checks (the version
# window's launcher, the sound, F3's exit code).
# Skips in one line where the Windows libraries are not built on this machine.
# Usage: game_under_wine.sh WINDOW_LAYOUT_TOOL OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
layout_tool=$1
out=$2

source "$repo/tools/windows/cache.sh"
for library in "$windows_qt" "$windows_sdl" "$windows_sdl_mixer"; do
  if [[ ! -e $library/.complete ]]; then
    echo "skipped: no Windows libraries in $windows_cache (tools/windows/build-libraries.sh builds them once, about 45 min)"
    exit 77
  fi
done
for tool in wine wineserver; do
  command -v "$tool" >/dev/null || { echo "FAIL: missing tool: $tool" >&2; exit 1; }
done

mkdir -p "$out"
folder=$("$repo/tools/windows/build-game.sh" "$out/build" | head -n 1)
export NOLU_WINDOWS_GAME=$folder/Nolu.exe
export WINEPREFIX=$out/wine-prefix
game=$here/wine_game.sh
# Each test's game starts the Wine session if none runs; it ends here.
trap 'WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true' EXIT

"$repo/tests/ui/play_under_xvfb.sh" "$game" "$layout_tool" "$out/play"
"$repo/tests/ui/stays_out_of_task_bar.sh" "$game" "$out/task_bar"
"$here/launcher_sound_and_exit.sh" "$game" "$layout_tool" "$out/launcher"
echo "ok: Nolu.exe plays under Wine (screenshots in $out)"
