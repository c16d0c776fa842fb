#!/usr/bin/env bash
# The game reads no command line: started with Qt's own options, which would
# mirror the window (-reverse) and restyle it (-style), it looks exactly as
# it does when started plainly.
# Usage: reads_no_command_line.sh GAME_EXECUTABLE WINDOW_LAYOUT_TOOL [SCREENSHOT_DIR]
set -euo pipefail

game=$1
shots=${3:-}

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
load_window_layout "$2"
start_display_test

window_sum=
window_sum_is_steady() {
  local previous=$window_sum
  import -window "$window" "$shots/$1.png"
  window_sum=$(convert "$shots/$1.png" -format '%#' info:)
  [[ "$window_sum" == "$previous" ]]
}

# Starts the game with ARGUMENTS..., waits until its whole window, menu bar
# included, shows the same twice in a row (screenshot NAME) and sets
# window_sum to a checksum of it; then ends the game.
window_of_game_started_with() {
  local name=$1
  shift
  start_game "$shots/$name.log" env SDL_AUDIODRIVER=dummy "$game" "$@"
  wait_for_game_window
  window_sum=
  wait_until "$wait_limit" window_sum_is_steady "$name" || fail "the window of $name kept changing for $wait_limit s"
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
}

window_of_game_started_with plain
plain=$window_sum
window_of_game_started_with qt-options -reverse -style windows
[[ "$window_sum" == "$plain" ]] ||
  fail "with -reverse -style windows the window looks otherwise (compare plain.png and qt-options.png)"
echo "ok: Qt's options on the command line change nothing"
