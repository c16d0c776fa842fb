#!/usr/bin/env bash
# Plays the lanes of the real game on a virtual X display under other keyboard
# layouts, with real key events: where the layout has no Latin letters
# (Russian, Greek) the keys at the places of A, S, D and F play the lanes;
# where it has them (French AZERTY) the key labelled A plays lane 1, though it
# lies where US keyboards have Q; AltGr with a lane's letter plays the lane
# where it gives another letter (French, Polish, German).
# Usage: keyboard_layouts.sh GAME_EXECUTABLE WINDOW_LAYOUT_TOOL [SCREENSHOT_DIR]
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail

game=$1
shots=${3:-}

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
load_window_layout "$2"
start_display_test setxkbmap
start_game_on_display
xdotool windowfocus --sync "$window"

points_sum() { box_sum "$1" "$points_counter_x" "$points_counter_y" "$points_counter_width" "$points_counter_height"; }
shoot opened
points_at_open=$(points_sum opened)

# The points counter's checksum that the key under test has to change.
points_before=
start_a_game() {
  xdotool key F2
  wait_until "$wait_limit" points_shown_as_at_open || fail "START did not clear the points within $wait_limit s"
  points_before=$points_at_open
}
points_shown_as_at_open() {
  shoot restarted
  [[ "$(points_sum restarted)" == "$points_at_open" ]]
}
# The counter may still take in the last presses of the key checked before:
# it is read until two screenshots in a row show the same.
points_steady() {
  shoot steady
  local now
  now=$(points_sum steady)
  [[ "$now" == "$points_before" ]] || { points_before=$now && return 1; }
}

# Switches the X server to LAYOUT and presses each KEYSYM, the symbol LAYOUT
# has on the key, until the points counter changes. A bar stays three ticks
# (60 ms) in the judgement window and comes round every 1.3 to 1.9 s, so a
# round presses the key every 15 ms for over two seconds, then reads the
# counter. A lost game is started again.
lanes_play_under() {
  local layout=$1 keysym deadline presses
  shift
  setxkbmap "$layout"
  for keysym in "$@"; do
    deadline=$((SECONDS + 2 * wait_limit))
    presses=()
    while ((${#presses[@]} < 150)); do presses+=("$keysym"); done
    wait_until "$wait_limit" points_steady || fail "the points kept changing for $wait_limit s"
    until
      xdotool key --clearmodifiers --delay 15 "${presses[@]}"
      shoot "$layout-$keysym"
      [[ "$(points_sum "$layout-$keysym")" != "$points_before" ]]
    do
      ((SECONDS < deadline)) || fail "under the $layout layout, the key $keysym scored nothing in $((2 * wait_limit)) s"
      if game_over_shows "$layout-$keysym"; then start_a_game; fi
    done
    echo "ok: under the $layout layout, the key $keysym scored"
  done
}

start_a_game
# Russian: the keys at the places of A, S, D and F.
lanes_play_under ru Cyrillic_ef Cyrillic_yeru Cyrillic_ve Cyrillic_a
# Greek: the key at the place of A.
lanes_play_under gr Greek_alpha
# French: the key labelled A, at the place of US Q, alone and with AltGr ("æ").
lanes_play_under fr a ISO_Level3_Shift+a
# Polish and German: AltGr with the lanes' letters gives other letters
# (Polish "ą", "ś", "ð", "æ"; German "æ", "ſ", "ð", "đ"), which count as the letters.
altgr_lanes=(ISO_Level3_Shift+a ISO_Level3_Shift+s ISO_Level3_Shift+d ISO_Level3_Shift+f)
lanes_play_under pl a "${altgr_lanes[@]}"
lanes_play_under de "${altgr_lanes[@]}"

kill -0 "$game_pid" 2>/dev/null || fail_with_game_log "the game died"
echo "screenshots in $shots"
