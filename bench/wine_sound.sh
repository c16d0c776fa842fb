#!/usr/bin/env bash
# Wine's figure beside the Linux game's: Nolu.exe, the Windows game, under
# Wine on PulseAudio and on PipeWire (pipewire-pulse), each started with a
# null sink whose monitor is recorded (tests/support/shell/sound_server.sh).
# SDL's WASAPI output reaches the server through Wine's PulseAudio driver.
# 30 s of play a server, one press per bar as it enters the judgement window
# (tests/support/listening/sound_probe): key press to the hit's onset in the
# monitor. Prints Markdown rows for bench.sh; a figure that could not be
# measured shows as "not measured" with the reason. About 2 min, and 1 min
# more to build the Windows game; nothing where the Windows libraries are not
# built (tools/windows/build-libraries.sh).
#
# Usage: bench/wine_sound.sh BUILD_DIR      (a build with -DNOLU_BENCH=ON)
#
# Recordings, reports and the game's log stay in BUILD_DIR/wine_sound/.
# shellcheck source-path=SCRIPTDIR/..
# shellcheck disable=SC2154 # the layout and the window come from the sourced scripts
set -uo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/.." || exit 1
evidence=$build/wine_sound
label="Key press (XTEST) to the hit's onset in the monitor, Nolu.exe under Wine (WASAPI through Wine's PulseAudio driver)"

source tools/windows/cache.sh
if [[ ! -e $windows_qt/.complete || ! -e $windows_sdl/.complete ]]; then
  echo "| $label | not measured: no Windows libraries in $windows_cache (tools/windows/build-libraries.sh, docs/windows.md) | | |"
  exit 0
fi
mkdir -p "$evidence"
if ! made=$(tools/windows/build-game.sh "$evidence/build" 2>"$evidence/build.log"); then
  echo "| $label | not measured: the Windows game did not build: $(tail -n 1 "$evidence/build.log") | | |"
  exit 0
fi
export NOLU_WINDOWS_GAME
NOLU_WINDOWS_GAME=$(sed -n 1p <<<"$made")/Nolu.exe

# One server's key=value figures, as the probe prints them; the reason of a
# failure on standard error. Runs in a subshell of its own, whose exit ends
# the display, the server, the game and its Wine session.
measure_on() {
  local kind=$1 out=$2
  export WINEPREFIX=$out/wine-prefix
  source tests/support/shell/virtual_display.sh
  source tests/support/shell/sound_server.sh
  on_exit wineserver -k
  require_tools
  load_window_layout "$build/tests/support/window_layout_for_shell"
  start_virtual_display
  sound_server_up "$kind"
  unset QT_QPA_PLATFORM SDL_AUDIODRIVER
  start_game "$out/game.log" tests/windows/wine_game.sh
  wait_for_game_window >/dev/null
  xdotool windowfocus --sync "$window"
  "$build/tests/support/listening/sound_probe" --left "$left" --top "$top" --sounds assets/sounds \
    --calibrate --start --seconds 30 2>"$out/probe.err" || fail "the probe failed: $(tail -n 1 "$out/probe.err")"
}

for kind in pulseaudio pipewire; do
  case $kind in
    pulseaudio) server=PulseAudio ;;
    pipewire) server=PipeWire ;;
  esac
  echo "Wine: $server (about 1 min)" >&2
  out=$evidence/$kind
  rm -rf "$out" && mkdir -p "$out"
  why=
  (measure_on "$kind" "$out") >"$out/values.txt" 2>"$out/errors.txt" ||
    why=$(grep -v '^ok:' "$out/errors.txt" | tail -n 1)
  median=$(sed -n 's/^key_to_sound_median_ms=//p' "$out/values.txt")
  p90=$(sed -n 's/^key_to_sound_p90_ms=//p' "$out/values.txt")
  hits=$(sed -n 's/^hits_heard=//p' "$out/values.txt")
  if [[ -n $median && -n $p90 ]]; then
    echo "| $label, $server, median / p90 of $hits hits | $median / $p90 ms | | |"
  else
    echo "| $label, $server | not measured: ${why:-the probe printed no figure} | | |"
  fi
done
