#!/usr/bin/env bash
# The real game on a Wayland compositor (weston) with Qt's Wayland plugin and
# no X display to fall back on: START, a scoring key, GAME OVER and END, from
# real key presses. weston runs in a window of a virtual X display (its X11
# back end), which is how the test reaches it with real input: the keys go
# to weston as a keyboard's keys, and weston hands them to the game as to any
# Wayland client. Its kiosk shell centres the game's window on its screen.
# Usage: play_under_wayland.sh GAME_EXECUTABLE WINDOW_LAYOUT_TOOL [SCREENSHOT_DIR]
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail

game=$1
shots=${3:-}

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
load_window_layout "$2"
start_display_test weston
# Under the sanitizers: see qt_wayland_client.supp.
ignore_library_leaks "$(cd "$(dirname "$0")" && pwd)/qt_wayland_client.supp"

runtime=$(mktemp -d)
on_exit rm -rf "$runtime"
chmod 700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width=400 --height=460 \
  --shell=kiosk-shell.so --idle-time=0 --socket=wayland-nolu >"$shots/weston.log" 2>&1 &
on_exit end_process "$!"
wait_until "$wait_limit" test -S "$runtime/wayland-nolu" || fail "weston made no socket within $wait_limit s"
# No window manager: the X keyboard goes to the window under the pointer,
# here weston's, over its own background.
xdotool mousemove 2 2

start_game "$shots/game.log" env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-nolu \
  SDL_AUDIODRIVER=dummy "$game"

# Once the game runs its field shows the magenta judgement line; where it
# lies on the screen says where the client area lies.
left=0
top=0
judgement_line_shown() {
  shoot started
  local box
  box=$(convert "$shots/started.png" -fill black +opaque '#FF00FF' -trim -format '%X %Y %w' info: 2>/dev/null)
  read -r x y width <<<"${box//+/}"
  ((width == field_width)) || return 1
  left=$((x - field_x))
  top=$((y - judgement_line_y))
}
# The window may take its first keys before weston has given it the keyboard.
start_a_game() {
  xdotool key F2
  judgement_line_shown
}
wait_until "$wait_limit" start_a_game || fail_with_game_log "F2 did not start a game within $wait_limit s"
echo "ok: START from the keyboard, the window's client area at ($left, $top)"

points_sum() { box_sum "$1" "$points_counter_x" "$points_counter_y" "$points_counter_width" "$points_counter_height"; }
points_at_start=$(points_sum started)
# A bar stays 60 ms in the judgement window and comes round every 1.3 to
# 1.9 s: A every 15 ms for over two seconds, then a look at the counter.
presses=()
while ((${#presses[@]} < 150)); do presses+=(a); done
a_scored() {
  xdotool key --delay 15 "${presses[@]}"
  shoot scored
  [[ "$(points_sum scored)" != "$points_at_start" ]] && return 0
  if game_over_shows scored; then start_a_game || true; points_at_start=$(points_sum started); fi
  return 1
}
wait_until "$wait_limit" a_scored || fail_with_game_log "A scored nothing within $wait_limit s"
echo "ok: A scored"

# With no more keys, ten misses end the game.
game_over_now() { shoot game-over && game_over_shows game-over; }
wait_until "$wait_limit" game_over_now || fail_with_game_log "GAME OVER did not show within $wait_limit s"
echo "ok: GAME OVER"

end_game_with_f3 "Wayland"
echo "ok: the game played on Wayland and ended on F3"
