#!/usr/bin/env bash
# Plays the real game on a virtual X display with real X input: START with F2,
# a drag held on the F target, the letter keys; checks the screen's pixels.
# Usage: play_under_xvfb.sh GAME_EXECUTABLE [SCREENSHOT_DIR]
set -euo pipefail

game=$1
shots=${2:-$(mktemp -d)}
mkdir -p "$shots"

source "$(dirname "$0")/../virtual_display.sh"
require_tools import convert
start_virtual_display

unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
"$game" >"$shots/game.log" 2>&1 &
game_pid=$!

window=$(find_game_window "$game_pid")
[[ -n "$window" ]] || { echo "the game window never appeared" >&2; cat "$shots/game.log" >&2; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"

# The client area is the window's bottom 387 px; the menu bar sits above it.
eval "$(xdotool getwindowgeometry --shell "$window")"
top=$((Y + HEIGHT - 387))
left=$X

shot() { import -window root "$shots/$1.png"; }
# Prints "r,g,b" of the pixel at client-area coordinates (x, y) of a screenshot.
pixel() {
  convert "$shots/$1.png" -format "%[fx:int(255*p{$((left + $2)),$((top + $3))}.r)],%[fx:int(255*p{$((left + $2)),$((top + $3))}.g)],%[fx:int(255*p{$((left + $2)),$((top + $3))}.b)]" info:
}
expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  if [[ "$got" != "$4" ]]; then
    echo "FAIL: $5: pixel ($2, $3) of $1 is $got, expected $4" >&2
    exit 1
  fi
  echo "ok: $5"
}
# The crop of a client-area box, as a checksum, to tell whether it changed.
box_sum() { convert "$shots/$1.png" -crop "$4x$5+$((left + $2))+$((top + $3))" +repage -format '%#' info:; }

shot opened
# The field's inner area starts at (10, 58) in the client area.
expect_pixel opened 100 120 "0,0,0" "the field is black before START"
points_at_open=$(box_sum opened 8 24 129 25)

xdotool key F2
sleep 0.3
shot started
expect_pixel started $((10 + 31)) 150 "255,0,0" "lane A's guide is red"
expect_pixel started $((10 + 71)) 150 "255,255,0" "lane S's guide is yellow"
expect_pixel started 60 $((58 + 199)) "255,0,255" "the judgement line is magenta"

# Wait for a fresh cyan bar to come down into the field.
found_bar=
for attempt in $(seq 40); do
  shot falling
  if convert "$shots/falling.png" -crop "181x245+$((left + 10))+$((top + 58))" +repage -fill black +opaque '#00FFFF' -format '%[fx:maxima.g]' info: | grep -q '^1'; then
    found_bar=yes
    break
  fi
  sleep 0.1
done
[[ -n "$found_bar" ]] || { echo "FAIL: no cyan bar ever showed in the field" >&2; exit 1; }
echo "ok: a cyan bar falls in the field"

# Hold a drag on the F target and keep moving over it while lane F's bar passes.
fx=$((left + 172)); fy=$((top + 348))
xdotool mousemove --sync "$fx" "$fy" mousedown 1
for step in $(seq 120); do
  xdotool mousemove "$((fx + step % 2 * 4))" "$fy"
  sleep 0.05
done
xdotool mouseup 1
sleep 0.1
shot dragged
points_after_drag=$(box_sum dragged 8 24 129 25)
[[ "$points_after_drag" != "$points_at_open" ]] || { echo "FAIL: the drag on the F target scored nothing" >&2; exit 1; }
echo "ok: the drag on the F target scored"

# A fresh game, then hammer the letter keys while the bars of every lane pass the window.
xdotool key F2
for _ in $(seq 200); do
  xdotool key a s d
  sleep 0.01
done
shot keyed
points_after_keys=$(box_sum keyed 8 24 129 25)
[[ "$points_after_keys" != "$points_at_open" ]] || { echo "FAIL: the letter keys scored nothing" >&2; exit 1; }
echo "ok: the letter keys scored"

kill -0 "$game_pid" || { echo "FAIL: the game died" >&2; cat "$shots/game.log" >&2; exit 1; }
echo "screenshots in $shots"
