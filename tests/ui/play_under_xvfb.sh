#!/usr/bin/env bash
# Plays the real game on a virtual X display with real X input: START with F2,
# a drag held on the F target, the letter keys; checks the screen's pixels.
# Usage: play_under_xvfb.sh GAME_EXECUTABLE [SCREENSHOT_DIR]
set -euo pipefail

game=$1
shots=${2:-}

# shellcheck source-path=SCRIPTDIR/..
# shellcheck source=virtual_display.sh
source "$(dirname "$0")/../virtual_display.sh"
require_tools
start_virtual_display

unset QT_QPA_PLATFORM
start_game "$shots/game.log" env SDL_AUDIODRIVER=dummy "$game"
wait_for_game_window
xdotool windowfocus --sync "$window"

# The field's inner area starts at (10, 58) in the client area.
wait_for_colour "the field is black before START" opened 100 120 1 1 "0,0,0"
points_at_open=$(box_sum opened 8 24 129 25)

xdotool key F2
wait_for_colour "lane A's guide is red" started $((10 + 31)) 150 1 1 "255,0,0"
wait_for_colour "lane S's guide is yellow" started $((10 + 71)) 150 1 1 "255,255,0"
wait_for_colour "the judgement line is magenta" started 60 $((58 + 199)) 1 1 "255,0,255"

# A fresh cyan bar comes down into the field.
cyan_bar_shows() {
  shoot falling
  convert "$shots/falling.png" -crop "181x245+$((left + 10))+$((top + 58))" +repage \
    -fill black +opaque '#00FFFF' -format '%[fx:maxima.g]' info: | grep -q '^1'
}
wait_until "$wait_limit" cyan_bar_shows || fail "no cyan bar showed in the field within $wait_limit s"
echo "ok: a cyan bar falls in the field"

points_shown_differ_from_open() {
  shoot "$1"
  [[ "$(box_sum "$1" 8 24 129 25)" != "$points_at_open" ]]
}

# Hold a drag on the F target and keep moving over it until lane F's bar passes and scores.
fx=$((left + 172)); fy=$((top + 348))
drag_a_little() {
  local step
  for step in 1 2 3 4 5 6; do
    xdotool mousemove "$((fx + step % 2 * 4))" "$fy"
  done
  points_shown_differ_from_open dragged
}
xdotool mousemove --sync "$fx" "$fy" mousedown 1
wait_until "$wait_limit" drag_a_little || fail "the drag on the F target scored nothing in $wait_limit s"
xdotool mouseup 1
echo "ok: the drag on the F target scored"

# A fresh game shows no points again; then the letter keys, hammered while the
# bars of every lane pass the window, score.
xdotool key F2
points_shown_as_at_open() { ! points_shown_differ_from_open restarted; }
wait_until "$wait_limit" points_shown_as_at_open || fail "START did not clear the points within $wait_limit s"
hammer_the_letter_keys() {
  xdotool key --delay 10 a s d a s d a s d a s d
  points_shown_differ_from_open keyed
}
wait_until "$wait_limit" hammer_the_letter_keys || fail "the letter keys scored nothing in $wait_limit s"
echo "ok: the letter keys scored"

kill -0 "$game_pid" 2>/dev/null || fail_with_game_log "the game died"
echo "screenshots in $shots"
