#!/usr/bin/env bash
# Plays the real game on a virtual X display with real X input: START with F2,
# a drag held on the F target, the letter keys; checks the screen's pixels.
# Usage: play_under_xvfb.sh GAME_EXECUTABLE WINDOW_LAYOUT_TOOL [SCREENSHOT_DIR]
set -euo pipefail

game=$1
shots=${3:-}

# shellcheck source-path=SCRIPTDIR/..
# shellcheck source=virtual_display.sh
source "$(dirname "$0")/../virtual_display.sh"
require_tools
load_window_layout "$2"
start_virtual_display

unset QT_QPA_PLATFORM
start_game "$shots/game.log" env SDL_AUDIODRIVER=dummy "$game"
wait_for_game_window
xdotool windowfocus --sync "$window"

wait_for_colour "the field is black before START" opened $((field_x + 90)) $((field_y + 62)) 1 1 "0,0,0"
points_sum() { box_sum "$1" "$points_counter_x" "$points_counter_y" "$points_counter_width" "$points_counter_height"; }
points_at_open=$(points_sum opened)

xdotool key F2
wait_for_colour "lane A's guide is red" started "${guide_x[0]}" 150 1 1 "255,0,0"
wait_for_colour "lane S's guide is yellow" started "${guide_x[1]}" 150 1 1 "255,255,0"
wait_for_colour "the judgement line is magenta" started 60 "$judgement_line_y" 1 1 "255,0,255"

# A fresh cyan bar comes down into the field.
cyan_bar_shows() {
  shoot falling
  convert "$shots/falling.png" -crop "${field_width}x${field_height}+$((left + field_x))+$((top + field_y))" +repage \
    -fill black +opaque '#00FFFF' -format '%[fx:maxima.g]' info: | grep -q '^1'
}
wait_until "$wait_limit" cyan_bar_shows || fail "no cyan bar showed in the field within $wait_limit s"
echo "ok: a cyan bar falls in the field"

points_shown_differ_from_open() {
  shoot "$1"
  [[ "$(points_sum "$1")" != "$points_at_open" ]]
}

# Hold a drag on the F target and keep moving over it until lane F's bar passes and scores.
fx=$((left + f_target_centre_x)); fy=$((top + f_target_centre_y))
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
