#!/usr/bin/env bash
# Under a window manager (openbox), neither the game window nor the version
# window is in the task bar: both carry the skip-taskbar state, and each keeps
# its own kind (a normal window, a dialog).
# Usage: stays_out_of_task_bar.sh GAME_EXECUTABLE [SCREENSHOT_DIR]
set -euo pipefail

game=$1
shots=${2:-}

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
start_display_test
start_window_manager

start_game "$shots/game.log" env SDL_AUDIODRIVER=dummy "$game"
# Framed by the window manager, the window lies elsewhere than the helpers
# expect; only its X properties matter here.
window=
wait_until "$wait_limit" game_window_shown_or_game_gone || fail_with_game_log "the game window was not shown within $wait_limit s"
[[ -n "$window" ]] || fail_with_game_log "the game ended before it showed its window"
game_window=$window

# Prints what X holds of property PROPERTY of window ID.
property() { xprop -id "$1" "$2"; }
check_window() {
  local what=$1 id=$2 kind=$3 state type
  state=$(property "$id" _NET_WM_STATE)
  type=$(property "$id" _NET_WM_WINDOW_TYPE)
  echo "$what: $state"
  echo "$what: $type"
  [[ $state == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "the $what is shown in the task bar"
  [[ $type == *"= $kind"* ]] || fail "the $what is not a window of type $kind"
}
check_window "game window" "$game_window" _NET_WM_WINDOW_TYPE_NORMAL

activate_game_window
open_version_window
shoot version
check_window "version window" "$version_window" _NET_WM_WINDOW_TYPE_DIALOG

xdotool key Escape
kill -0 "$game_pid" 2>/dev/null || fail_with_game_log "the game died"
echo "ok: neither window is in the task bar"
