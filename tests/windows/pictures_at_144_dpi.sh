#!/usr/bin/env bash
# Nolu.exe under Wine set to 144 dpi, as a Windows at 150 %: the window shows
# 1.5 times its size, and its backdrop and button pictures are drawn for that
# scale, not enlarged from their 1x pixels (see scaled_screen.sh).
# Usage: pictures_at_144_dpi.sh GAME WINDOW_LAYOUT_TOOL OUT_DIR
# GAME runs the Windows game in $WINEPREFIX (wine_game.sh); this test sets up
# a prefix of its own under OUT_DIR.
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail

game=$1
shots=$3

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
# shellcheck source=../support/shell/scaled_screen.sh
source "$(dirname "$0")/../support/shell/scaled_screen.sh"
load_window_layout "$2"
start_display_test wine

scale=1.5
export WINEPREFIX=$shots/wine-prefix
on_exit env WINEPREFIX="$WINEPREFIX" wineserver -k
WINEDEBUG=-all wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 ||
  fail "could not set the Wine prefix to 144 dpi"

start_game "$shots/game.log" "$game"
wait_until "$wait_limit" game_window_shown || fail_with_game_log "the game window was not shown within $wait_limit s"
client_width_1x=$client_width
client_height=$(device_pixels "$scale" "$client_height")
find_client_area
shown_width=$(xwininfo -id "$window" | sed -n 's/^ *Width: *//p')
((shown_width == $(device_pixels "$scale" "$client_width_1x"))) ||
  fail_with_game_log "the window is $shown_width pixels wide at 144 dpi, not $(device_pixels "$scale" "$client_width_1x")"

# Painted once the points counter shows white inside its border.
wait_for_colour "the game window painted at 144 dpi" at-144-dpi \
  "$(device_pixels "$scale" $((points_counter_x + 4)))" "$(device_pixels "$scale" $((points_counter_y + 4)))" \
  "$(device_pixels "$scale" $((points_counter_width / 2)))" "$(device_pixels "$scale" $((points_counter_height / 2)))" \
  "255,255,255"

check_drawn_anew() {
  local what=$1 x=$2 y=$3 width=$4 height=$5 rows columns
  read -r rows columns <<<"$(repeated_lines "$shots/at-144-dpi.png" \
    "$(device_pixels "$scale" "$width")x$(device_pixels "$scale" "$height")+$((left + $(device_pixels "$scale" "$x")))+$((top + $(device_pixels "$scale" "$y")))")"
  ((rows + columns <= 2)) ||
    fail "at 144 dpi $what repeats $rows rows and $columns columns: its 1x picture enlarged (see at-144-dpi.png)"
  echo "ok: at 144 dpi $what is drawn for 150 %, not enlarged"
}
# The backdrop left of the field, and the left part of button A's picture inside its border.
check_drawn_anew "the backdrop" 1 "$field_y" $((field_x - 4)) "$field_height"
check_drawn_anew "button A's picture" $((button_a_x + 3)) $((button_a_y + 3)) 8 $((button_a_height - 6))
echo "screenshots in $shots"
