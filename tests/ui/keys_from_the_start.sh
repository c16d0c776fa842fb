#!/usr/bin/env bash
# Under window manager WM, the keyboard reaches the game window with no click:
# when the window appears, and again whenever the version window closes, by
# Esc, by a click on OK, by Enter and by its close box. Nothing here moves the
# focus; the test only reads where the window manager put it, then presses
# keys that only the game window answers. Both windows skip the task bar.
# Usage: keys_from_the_start.sh GAME_EXECUTABLE WINDOW_LAYOUT_TOOL WM [SCREENSHOT_DIR]
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail

game=$1
wm=$3
shots=${4:-}

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
load_window_layout "$2"
start_display_test wmctrl
start_window_manager "$wm"

skips_task_bar() {
  [[ $(xprop -id "$2" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "$wm: the $1 is shown in the task bar"
}
wait_for_keyboard() {
  wait_until "$wait_limit" game_window_has_focus ||
    fail_with_game_log "$wm: $1, the game window did not get the keyboard within $wait_limit s" \
      "(it went to $(xdotool getwindowfocus))"
}

start_game_on_display
skips_task_bar "game window" "$window"
wait_for_keyboard "when it appeared"
xdotool key F2
wait_for_colour "$wm: F2 right after the start shows lane A's red guide" started \
  "${guide_x[0]}" "$field_middle_y" 1 1 "255,0,0"

click_ok() {
  local info x y
  info=$(xwininfo -id "$version_window")
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    xdotool mousemove --sync $((x + about_ok_button_centre_x)) $((y + about_ok_button_centre_y)) click 1
}
version_window_gone() { ! other_window_shown "ﾊﾞｰｼﾞｮﾝ情報"; }
# way | what closes the version window; the close box is the window
# manager's, and wmctrl asks it to close the window as the box does.
ways=(
  "Esc|xdotool key Escape"
  "a click on OK|click_ok"
  "Enter|xdotool key Return"
  "the close box|wmctrl -i -c \$version_window"
)
for entry in "${ways[@]}"; do
  IFS='|' read -r way close <<<"$entry"
  # Alt+H and Return reach the game window only if it has the keyboard.
  open_version_window
  skips_task_bar "version window" "$version_window"
  eval "$close"
  wait_until "$wait_limit" version_window_gone || fail_with_game_log "$wm: $way did not close the version window"
  wait_for_keyboard "after $way closed the version window"
  echo "ok: $wm: the game window has the keyboard after $way"
done
shoot after-version-window

# The last close's keyboard reaches the game: END closes it.
end_game_with_f3 "$wm"
echo "ok: $wm: keys reach the game from the start and after the version window"
