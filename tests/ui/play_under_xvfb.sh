#!/usr/bin/env bash
# Plays the real game on a virtual X display with real X input: START with F2,
# a drag held on the F target while keys are pressed, a still press on it, the
# letter keys; checks the screen's pixels.
# Usage: play_under_xvfb.sh GAME_EXECUTABLE WINDOW_LAYOUT_TOOL [SCREENSHOT_DIR]
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail

game=$1
shots=${3:-}

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
load_window_layout "$2"
start_display_test
start_game_on_display
xdotool windowfocus --sync "$window"

wait_for_colour "the field is black before START" opened $((field_x + 90)) $((field_y + 62)) 1 1 "0,0,0"
points_sum() { box_sum "$1" "$points_counter_x" "$points_counter_y" "$points_counter_width" "$points_counter_height"; }
points_at_open=$(points_sum opened)

xdotool key F2
wait_for_colour "lane A's guide is red" started "${guide_x[0]}" "$field_middle_y" 1 1 "255,0,0"
wait_for_colour "lane S's guide is yellow" started "${guide_x[1]}" "$field_middle_y" 1 1 "255,255,0"
wait_for_colour "the judgement line is magenta" started "$between_badges_x" "$judgement_line_y" 1 1 "255,0,255"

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

points_shown_as_at_open() { ! points_shown_differ_from_open restarted; }
start_a_game() {
  xdotool key F2
  wait_until "$wait_limit" points_shown_as_at_open || fail "START did not clear the points within $wait_limit s"
}

# Screenshots are taken one after another, and each takes longer than a tick
# (20 ms) and longer than a bar stays in the judgement window (3 ticks): the
# second of two shows every press made before the first, and one press per
# screenshot can find a given bar in the window only once, while the game
# keeps up with real time.

# Presses the primary button on the F target and holds it; sets held_points
# to the points counter once the press itself has been judged.
# (No --sync: xdotool waits its full timeout for a move to where the pointer
# already is. The server handles the move before the press in any case.)
hold_f() {
  xdotool mousemove "$fx" "$fy" mousedown 1
  shoot held
  shoot held
  held_points=$(points_sum held)
}

# With F held, runs PRESS... once a screenshot until the points change; a lost
# game is started again and F pressed anew. Fails after twice the wait limit.
scores_while_f_is_held() {
  local deadline=$((SECONDS + 2 * wait_limit))
  start_a_game
  hold_f
  while ((SECONDS < deadline)); do
    "$@"
    shoot held
    if [[ "$(points_sum held)" != "$held_points" ]]; then
      xdotool mouseup 1
      return 0
    fi
    if game_over_shows held; then
      xdotool mouseup 1
      start_a_game
      hold_f
    fi
  done
  xdotool mouseup 1
  fail "with F held, $* scored nothing in $((2 * wait_limit)) s"
}

# Holding a drag on the F target holds up neither the drag's own moves nor
# the keys of the other lanes.
fx=$((left + f_target_centre_x)); fy=$((top + f_target_centre_y))
# Three one-pixel steps 15 ms apart, as the keys below are pressed, to the
# right of the target's centre and back on alternate calls. Every call ends
# where the pointer was not: Wine and Qt on X11 merge moves that reach them
# together, and a move there and back can merge into none.
small_moves_on_f() {
  local x step=1
  x=$(xdotool getmouselocation --shell | sed -n 's/^X=//p')
  ((x == fx)) || step=-1
  xdotool mousemove "$((x + step))" "$fy" sleep 0.015 mousemove "$((x + 2 * step))" "$fy" sleep 0.015 \
    mousemove "$((x + 3 * step))" "$fy"
}
scores_while_f_is_held small_moves_on_f
echo "ok: small moves of a drag held on F scored"
scores_while_f_is_held xdotool key --delay 15 a a a a
echo "ok: key A scored while F was held"
scores_while_f_is_held xdotool key --delay 15 d d d d
echo "ok: key D scored while F was held"

# The first score of a fresh game, as the checksum of the points counter:
# runs PRESS... once a screenshot until the counter leaves 0. A lost game is
# started again.
first_score_of_a_game() {
  local deadline=$((SECONDS + 2 * wait_limit))
  start_a_game
  while ((SECONDS < deadline)); do
    "$@"
    if points_shown_differ_from_open first-score; then
      points_sum first-score
      return 0
    fi
    if game_over_shows first-score; then start_a_game; fi
  done
  fail "no press of $* scored in $((2 * wait_limit)) s"
}
still_press_on_f() { xdotool mousedown 1 mouseup 1; }

# One press of key F scores 100; a still press on the F target must score the
# same. A game held up (a sanitizer build) can take two presses made a
# screenshot apart at one moment, on one bar, and score both: a difference is
# measured once more before it counts.
still_press_scores_as_key_f() {
  xdotool mousemove --sync 1 1
  # (Run as a condition, where set -e stops nothing: a failure ends the script here.)
  after_key_f=$(first_score_of_a_game xdotool key f) || exit 1
  xdotool mousemove --sync "$fx" "$fy"
  after_still_press=$(first_score_of_a_game still_press_on_f) || exit 1
  [[ "$after_still_press" == "$after_key_f" ]]
}
still_press_scores_as_key_f || still_press_scores_as_key_f ||
  fail "a still press on F showed other points than one key F, twice (see first-score.png)"
echo "ok: a still press on the F target scored as one key F"

# A fresh game shows no points again; then the letter keys, hammered while the
# bars of every lane pass the window, score. Ten misses can end a game first
# on a slow machine: a lost game is started again.
first_score_of_a_game xdotool key --delay 10 a s d a s d a s d a s d >/dev/null
echo "ok: the letter keys scored"

kill -0 "$game_pid" 2>/dev/null || fail_with_game_log "the game died"
echo "screenshots in $shots"
