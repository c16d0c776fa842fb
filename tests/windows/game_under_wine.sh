#!/usr/bin/env bash
# Nolu.exe, the game built for Windows, under Wine on a virtual display: it
# builds the game with tools/windows/build-game.sh, installs and uninstalls it
# silently, plays it through the display test the Linux game passes (the field,
# the keys, the F target's drag), then through the Windows checks (the task
# bar, the version window's launcher, the sound, F3's exit code), at 144 dpi
# (its pictures drawn for 150 %), and checks its texts fit their boxes at 96
# and 144 dpi. The game runs as a Japanese player's Windows has it
# (wine_game.sh): code page 932, Wine's own fonts.
# Skips in one line where the Windows libraries are not built on this machine.
# Usage: game_under_wine.sh WINDOW_LAYOUT_TOOL OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
layout_tool=$1
out=$2

# shellcheck source-path=SCRIPTDIR source=windows_game.sh
source "$here/windows_game.sh"
windows_game_built "$out"
installer=$(sed -n '/-setup\.exe$/p' <<<"$windows_build")
game=$here/wine_game.sh

# The installer, silently: the game and its uninstaller land in Program
# Files; the silent uninstall leaves nothing of them.
[[ -n $installer ]] || { echo "FAIL: the build made no installer" >&2; exit 1; }
installed="$WINEPREFIX/drive_c/Program Files/Nolu"
WINEDEBUG=-all wine "$installer" /S </dev/null >/dev/null 2>&1 || { echo "FAIL: the installer failed" >&2; exit 1; }
[[ -f $installed/Nolu.exe && -f $installed/platforms/qwindows.dll && -f $installed/Uninstall.exe ]] ||
  { echo "FAIL: the silent install left no game in $installed" >&2; exit 1; }
echo "ok: the installer put the game in Program Files"
# The uninstaller runs from a copy of itself and returns at once: wait for the session to end.
WINEDEBUG=-all wine "$installed/Uninstall.exe" /S </dev/null >/dev/null 2>&1 || { echo "FAIL: the uninstaller failed" >&2; exit 1; }
wineserver -w
[[ ! -e $installed ]] || { echo "FAIL: the silent uninstall left $(find "$installed" -mindepth 1 -maxdepth 1 -printf '%f ')in $installed" >&2; exit 1; }
echo "ok: the uninstaller removed it"

"$repo/tests/ui/play_under_xvfb.sh" "$game" "$layout_tool" "$out/play"
# The play test ends its game by a signal, as a player's Windows never does;
# the next game starts in a Wine session of its own.
end_wine_session
"$here/launcher_sound_and_exit.sh" "$game" "$layout_tool" "$out/launcher"
"$here/pictures_at_144_dpi.sh" "$game" "$layout_tool" "$out/pictures"
# The texts in the faces the game carries, at 100 and 150 %.
for dpi in 96 144; do
  NOLU_WINE_DPI=$dpi "$repo/tests/ui/texts_fit.sh" "$game" "$layout_tool" "$out/texts-$dpi-dpi" $((dpi * 100 / 96))
done
echo "ok: Nolu.exe plays under Wine (screenshots in $out)"
