# shellcheck shell=bash
# Sourced by the server tests: the real game on a virtual display, its sound on
# a real server (sound_server.sh), played with real key presses and listened
# to on the sink's monitor (tools/sound_probe, tools/sound_report).
#
# The scripts take: KIND GAME LAYOUT_TOOL TOOLS_DIR SOUNDS_DIR OUT_DIR
#   KIND        pulseaudio or pipewire
#   TOOLS_DIR   where sound_probe and sound_report were built
#   SOUNDS_DIR  the folder of kou1.wav..kou4.wav, the hits listened for
#   OUT_DIR     recordings, reports, screenshots and the game's log
#
#   start_the_game                the game on the display, its window focused
#   probe NAME ARGS...            sound_probe playing the game; report in $out/NAME.txt
#   report NAME FILE [FROM [TO]]  sound_report on a recording; report in $out/NAME.txt
#   value_of NAME KEY             a key's value in report NAME
#   log_lines TEXT                how many lines of the game's log start with TEXT

# shellcheck disable=SC2034 # read by the scripts that source this
kind=$1
game=$2
layout_tool=$3
tools=$4
sounds=$5
out=$6
mkdir -p "$out"
rm -f "$out"/*.txt "$out"/*.wav "$out"/*.png "$out"/game.log
shots=$out

here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../virtual_display.sh
source "$here/../virtual_display.sh"
# shellcheck source=sound_server.sh
source "$here/sound_server.sh"

require_tools
load_window_layout "$layout_tool"
start_virtual_display

start_the_game() {
  unset QT_QPA_PLATFORM SDL_AUDIODRIVER
  start_game "$out/game.log" "$game"
  wait_for_game_window
  xdotool windowfocus --sync "$window"
}

probe() {
  local name=$1
  shift
  "$tools/sound_probe" --left "$left" --top "$top" --sounds "$sounds" "$@" >"$out/$name.txt" ||
    fail_with_game_log "sound_probe failed: $(cat "$out/$name.txt")"
}

report() {
  local name=$1
  shift
  "$tools/sound_report" "$@" >"$out/$name.txt" || fail "sound_report could not read $1"
}

value_of() { sed -n "s/^$2=//p" "$out/$1.txt" | head -n 1; }

log_lines() { grep -c "^$1" "$out/game.log" || true; }

game_running() { kill -0 "$game_pid" 2>/dev/null; }
