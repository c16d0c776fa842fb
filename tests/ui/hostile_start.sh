#!/usr/bin/env bash
# Starts the real game in hostile surroundings and checks that it still opens
# its window, plays and ends on END (or, where no display can be opened, says
# why in one line and exits 1).
# Usage: hostile_start.sh GAME_EXECUTABLE WINDOW_LAYOUT_TOOL
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail
game=$1
layout_tool=$2

# A display that cannot be opened: one line naming it and what is missing,
# and exit code 1, instead of Qt's abort.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An X display number no server holds (no socket, no lock).
free_display=900
while [[ -e /tmp/.X11-unix/X$free_display || -e /tmp/.X$free_display-lock ]]; do ((free_display += 1)); done
mkdir "$work/runtime" "$work/no-plugins"
said_cannot="nolu: cannot open the game window:"
# name | environment | what the game must say
displays=(
  "no display||$said_cannot no display (DISPLAY is not set)"
  "an X display with nothing there|DISPLAY=:$free_display|$said_cannot no X display answers at DISPLAY=:$free_display"
  "a Wayland socket missing|WAYLAND_DISPLAY=nolu-none XDG_RUNTIME_DIR=$work/runtime|$said_cannot no Wayland compositor at $work/runtime/nolu-none; DISPLAY is not set"
  "no Wayland plugin|WAYLAND_DISPLAY=nolu-none XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM_PLUGIN_PATH=$work/no-plugins|$said_cannot Qt's Wayland plugin is not installed (package qt6-wayland) for WAYLAND_DISPLAY=nolu-none; DISPLAY is not set"
  "Wayland and X both gone|XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$work/runtime DISPLAY=:$free_display|$said_cannot no Wayland compositor at $work/runtime/wayland-0; no X display answers at DISPLAY=:$free_display"
)
for entry in "${displays[@]}"; do
  IFS='|' read -r name environment expected <<<"$entry"
  set +e
  # shellcheck disable=SC2086 # the environment is a list of words
  said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE $environment "$game" 2>&1)
  code=$?
  set -e
  if [[ $code -ne 1 || "$said" != "$expected" ]]; then
    echo "FAIL: $name: exit $code, said: $said" >&2
    exit 1
  fi
  echo "ok: $name"
done
rm -rf "$work"
trap - EXIT

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
work=$(mktemp -d)
on_exit rm -rf "$work"
shots=$work/shots
load_window_layout "$layout_tool"
start_display_test

# A copy of the game in a folder with its engine but none of its sound
# files beside it.
mkdir "$work/alone"
cp "$game" "$(dirname "$game")"/*nolu_engine* "$work/alone/"
lonely_game="$work/alone/$(basename "$game")"
# A font configuration that finds no font at all.
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s/fc</cachedir></fontconfig>\n' "$work" >"$work/fonts.conf"

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

# Under the sanitizers: see qt_accessibility_bridge.supp.
ignore_library_leaks "$(cd "$(dirname "$0")" && pwd)/qt_accessibility_bridge.supp"

# name | program | environment for it | what it must say on standard error
cases=(
  "no sound files|$lonely_game|SDL_AUDIODRIVER=dummy|kou1.wav"
  "no audio device|$game|SDL_AUDIODRIVER=no-such-driver|no audio driver would start"
  "no fonts|$game|SDL_AUDIODRIVER=dummy FONTCONFIG_FILE=$work/fonts.conf|"
  "all at once|$lonely_game|SDL_AUDIODRIVER=no-such-driver FONTCONFIG_FILE=$work/fonts.conf|no audio driver would start"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name program environment expect <<<"$entry"
  # shellcheck disable=SC2086 # the environment is a list of words
  start_game "$work/log" env $environment "$program"
  wait_for_game_window
  xdotool windowfocus --sync "$window" key F2
  wait_for_colour "$name: START shows lane A's red guide" started "${guide_x[0]}" "$field_middle_y" 1 1 "255,0,0"
  # END, after every key before it, closes the game normally.
  xdotool key a s d f F2 a s d f F3
  wait_until "$wait_limit" game_ended || fail_with_game_log "$name: END did not close the game within $wait_limit s"
  code=0
  wait "$game_pid" || code=$?
  game_pid=
  [[ $code -eq 0 ]] || fail_with_game_log "$name: the game ended with exit code $code"
  if [[ -n "$expect" ]] && ! grep -q -- "$expect" "$work/log"; then
    fail_with_game_log "$name: standard error does not mention \"$expect\""
  fi
  echo "ok: $name"
done
