#!/usr/bin/env bash
# The Windows game under Wine and a window manager: neither window is in the
# task bar; the registry names the System Information tool (Wine's Notepad
# stands in for it), and the version window's button starts it; the tune and
# the hits reach SDL's disk driver; F3 ends the game with exit code 0.
# Usage: launcher_sound_and_exit.sh WINE_GAME WINDOW_LAYOUT_TOOL [SCREENSHOT_DIR]
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail

game=$1
shots=${3:-}

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
load_window_layout "$2"
start_display_test wine
start_window_manager

# Where Windows records the System Information tool; Wine has none of its own.
tool_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
registry() { WINEDEBUG=-all wine reg "$@" >/dev/null 2>&1; }
registry delete "$tool_key" /f || true

# SDL's disk driver writes what the game mixes, in real time, to a file.
played=$shots/played.raw
rm -f "$played"
start_game "$shots/game.log" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="Z:${played//\//\\}" "$game"
wait_for_game_window
game_window=$window
echo "ok: the window shows at ${client_width} px wide" \
  "($(xdotool getwindowgeometry "$game_window" | sed -n 's/^ *Geometry: //p'))"
x_width=$(xdotool getwindowgeometry --shell "$game_window" | sed -n 's/^WIDTH=//p')
((x_width == client_width)) || fail "the window's client area is $x_width px wide, not $client_width"

# Wine shows a window in the task bar as Windows does, and tells the window
# manager to leave the others out of it.
not_in_task_bar() {
  [[ $(xprop -id "$2" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail_with_game_log "the $1 is in the task bar"
  echo "ok: the $1 is not in the task bar"
}
not_in_task_bar "game window" "$game_window"

activate_game_window

# START: the tune plays, and the keys' hit sounds with it.
xdotool key F2
wait_for_colour "START shows lane A's red guide" started "${guide_x[0]}" "$field_middle_y" 1 1 "255,0,0"
xdotool key --delay 50 a s d f a s d f a s d f
# Three seconds of sound, 48000 stereo 16-bit frames a second.
bytes_for_three_seconds=$((3 * 48000 * 4))
three_seconds_played() { [[ -s $played && $(stat -c %s "$played") -ge $bytes_for_three_seconds ]]; }
wait_until "$wait_limit" three_seconds_played || fail_with_game_log "the game played no sound to SDL's disk driver"
! cmp -s -n "$bytes_for_three_seconds" "$played" /dev/zero || fail_with_game_log "the game's sound was silent"
echo "ok: the game's sound reached SDL's disk driver, not silent"

# HELP > VERSION, then the version window's ｼｽﾃﾑ情報(&S)... button by its key.
open_version_window
shoot version
echo "ok: the version window opened"
not_in_task_bar "version window" "$version_window"

# With no tool in the registry, the button says so in a message box.
xdotool key alt+s
wait_until "$wait_limit" other_window_shown Nolu || fail_with_game_log "no message box said the tool is missing"
shoot no-tool
echo "ok: with no tool in the registry, the version window said so"
xdotool key Return
version_window_has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$version_window" ]]; }
wait_until "$wait_limit" version_window_has_focus ||
  fail_with_game_log "the version window did not get the keyboard back from the message box"

registry add "$tool_key" /v PATH /t REG_SZ /d 'C:\windows\notepad.exe' /f || fail "wine reg could not name the tool"
xdotool key alt+s
notepad_shown() { xdotool search --all --onlyvisible --name 'メモ帳|Notepad' >/dev/null 2>&1; }
wait_until "$wait_limit" notepad_shown || fail_with_game_log "the registry's tool did not start within $wait_limit s"
shoot tool-started
echo "ok: the version window started the program the registry names"
# The tool goes again: Windows would give it the keyboard back once the
# version window closes, ahead of the game window.
xdotool windowkill "$(xdotool search --all --onlyvisible --name 'メモ帳|Notepad' | head -n 1)"
notepad_gone() { ! notepad_shown; }
wait_until "$wait_limit" notepad_gone || fail "the registry's tool did not end"

# OK closes the version window; F3 ends the game, with exit code 0. Each key
# waits for its window to hold the keyboard: the tool's window took it, and
# while the version window is open the game window hands it on to it.
xdotool windowactivate --sync "$version_window" 2>/dev/null || true
wait_until "$wait_limit" version_window_has_focus ||
  fail_with_game_log "the version window did not get the keyboard back from the tool"
xdotool key Return
version_window_gone() { ! xwininfo -id "$version_window" 2>/dev/null | grep -q IsViewable; }
wait_until "$wait_limit" version_window_gone || fail_with_game_log "Return did not close the version window"
activate_game_window
xdotool key F3
if ! wait_until "$wait_limit" process_gone "$game_pid"; then
  shoot f3-kept-the-game
  fail_with_game_log "F3 did not end the game within $wait_limit s (the keyboard on" \
    "\"$(xdotool getwindowfocus getwindowname 2>/dev/null)\", see $shots/f3-kept-the-game.png)"
fi
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail_with_game_log "the game ended with exit code $status after F3, not 0"
echo "ok: F3 ended the game with exit code 0"
