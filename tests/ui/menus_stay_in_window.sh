#!/usr/bin/env bash
# The game's menus stay in its window on a desktop with a global menu bar:
# with a stand-in for such a menu bar on the session bus, the window still
# shows its own menu bar above the client area, and hands no menus over.
# Usage: menus_stay_in_window.sh GAME_EXECUTABLE WINDOW_LAYOUT_TOOL GLOBAL_MENU_REGISTRAR [SCREENSHOT_DIR]
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail

game=$1
registrar=$3
shots=${4:-}

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
load_window_layout "$2"
start_display_test
[[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || fail "the virtual display brought no session bus"

# A log left by an earlier run would say "ready" before this stand-in writes its own.
rm -f "$shots/registrar.log"
"$registrar" >"$shots/registrar.log" 2>&1 &
registrar_pid=$!
on_exit end_process "$registrar_pid"
registrar_ready() { grep -q '^ready$' "$shots/registrar.log" || ! kill -0 "$registrar_pid" 2>/dev/null; }
wait_until "$wait_limit" registrar_ready || fail "the global menu bar's stand-in was not ready within $wait_limit s"
grep -q '^ready$' "$shots/registrar.log" || fail "the global menu bar's stand-in failed: $(cat "$shots/registrar.log")"

start_game_on_display

# The menu bar is the strip of the window above the client area: there is
# one, and it shows the menus' titles, so it holds more than one colour.
eval "$(xdotool getwindowgeometry --shell "$window")"
# shellcheck disable=SC2153 # HEIGHT comes from xdotool
menu_bar_height=$((HEIGHT - client_height))
((menu_bar_height > 0)) || fail "the window has no menu bar: it is exactly as high as its client area"
shoot menu-bar
[[ "$(box_colour menu-bar 0 "-$menu_bar_height" "$client_width" "$menu_bar_height")" == mixed ]] ||
  fail "the menu bar of the window shows no titles (see menu-bar.png)"
! grep -q 'handed over' "$shots/registrar.log" ||
  fail "the game handed its menus to the global menu bar: $(cat "$shots/registrar.log")"
echo "ok: the menus stay in the window, ${menu_bar_height} px above the client area"
