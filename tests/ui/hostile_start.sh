#!/usr/bin/env bash
# Starts the real game in hostile surroundings, bad sound files among them,
# and checks that it still opens its window, plays and ends on END (or, where
# no display can be opened, says why in one line and exits 1). Whatever is
# missing, the game's own lines are all it writes on standard error: no
# library adds lines of its own, and no two lines run together.
# Usage: hostile_start.sh GAME_EXECUTABLE WINDOW_LAYOUT_TOOL QT_PLATFORM_PLUGIN_FOLDER
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail
game=$1
layout_tool=$2
qt_platforms=$3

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
# The same without its engine: neither sound nor controllers, each said by its own thread.
mkdir "$work/bare"
cp "$game" "$work/bare/"
bare_game="$work/bare/$(basename "$game")"
# A font configuration that finds no font at all.
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s/fc</cachedir></fontconfig>\n' "$work" >"$work/fonts.conf"
# An ALSA with no sound card: its default device cannot be opened, whatever
# cards this machine has.
: >"$work/asound.conf"
# A session's own runtime folder, as a desktop gives its programs (Qt says
# so in a line of its own without one); no sound server listens in it.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
unset PULSE_SERVER PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR

# Qt's platform plugins without its Wayland ones, laid over Qt's own folder
# in a mount namespace of the game's: a desktop without qt6-wayland. Only
# where this machine lets the test make one (as root, or in a user namespace).
mkdir "$work/platforms"
find "$qt_platforms" -maxdepth 1 -type f ! -name '*wayland*' -exec cp {} "$work/platforms/" \;
without_wayland_plugin=
for namespace in "unshare --mount" "unshare --mount --map-root-user"; do
  # shellcheck disable=SC2086 # the command is a list of words
  if $namespace mount --bind "$work/platforms" "$qt_platforms" 2>/dev/null; then
    without_wayland_plugin=$work/without-wayland-plugin
    # shellcheck disable=SC2016 # expanded when the script runs
    printf '#!/bin/sh\nexec %s sh -c %q %q %q %q\n' "$namespace" \
      'mount --bind "$0" "$1" && exec "$2"' "$work/platforms" "$qt_platforms" "$game" >"$without_wayland_plugin"
    chmod +x "$without_wayland_plugin"
    break
  fi
done


# Under the sanitizers: see qt_accessibility_bridge.supp.
ignore_library_leaks "$(cd "$(dirname "$0")" && pwd)/qt_accessibility_bridge.supp"

# name | program | environment for it | what it must say on standard error,
# each part between ";" in a line of its own
cases=(
  "no sound files|$lonely_game|SDL_AUDIODRIVER=dummy|kou1.wav"
  "no audio device|$game|SDL_AUDIODRIVER=no-such-driver|no audio driver would start"
  "no fonts|$game|SDL_AUDIODRIVER=dummy FONTCONFIG_FILE=$work/fonts.conf|"
  "all at once|$lonely_game|SDL_AUDIODRIVER=no-such-driver FONTCONFIG_FILE=$work/fonts.conf|no audio driver would start"
  "no sound server|$game|-u SDL_AUDIODRIVER ALSA_CONFIG_PATH=$work/asound.conf|no sound server is running"
  "ALSA alone without a sound card|$game|SDL_AUDIODRIVER=alsa ALSA_CONFIG_PATH=$work/asound.conf|ALSA would not open a stream (ALSA: "
  "no engine|$bare_game|SDL_AUDIODRIVER=dummy|Nolu: no sound: the game's engine;Nolu: no controllers: the game's engine"
)
# Copies of the game with one bad sound file each: name | what damages it (run
# in the copy's folder) | what the game must say, "<dir>" for the copy's folder.
empty() { : >"$1"; }
not_a_wave() { head -c 4096 /dev/zero | tr '\0' 'Z' >"$1"; }
cut_at() { truncate -s "$2" "$1"; }
tune_of_a_hit() { cp kou1.wav play1.wav; }
damaged=(
  "empty tune|empty play1.wav|Nolu: no sound from play1.wav: <dir>/play1.wav is empty"
  "empty hit sound|empty kou4.wav|Nolu: no sound from kou4.wav: <dir>/kou4.wav is empty"
  "hit sound that is not a WAVE file|not_a_wave kou1.wav|Nolu: no sound from kou1.wav: <dir>/kou1.wav is not a WAVE file"
  "tune that is not a WAVE file|not_a_wave play1.wav|Nolu: no sound from play1.wav: <dir>/play1.wav is not a WAVE file"
  "tune of another format|tune_of_a_hit|Nolu: no sound from play1.wav: <dir>/play1.wav is a WAVE sound of 48000 Hz 16-bit mono, not 48000 Hz 16-bit stereo"
  "tune cut short after 1 MB|cut_at play1.wav 1M|Nolu: play1.wav stops early: <dir>/play1.wav is cut short after 5.5 of "
  "hit sound cut short|cut_at kou2.wav 10000|Nolu: kou2.wav stops early: <dir>/kou2.wav is cut short after "
  "hit sound cut in its header|cut_at kou3.wav 30|Nolu: no sound from kou3.wav: <dir>/kou3.wav is cut short before its sound begins"
)
for entry in "${damaged[@]}"; do
  IFS='|' read -r name damage expect <<<"$entry"
  dir=$work/damaged-${#cases[@]}
  mkdir "$dir"
  cp "$game" "$(dirname "$game")"/*nolu_engine* "$(dirname "$game")"/*.wav "$dir/"
  # shellcheck disable=SC2086 # the damage is a command and its words
  (cd "$dir" && $damage)
  cases+=("$name|$dir/$(basename "$game")|SDL_AUDIODRIVER=dummy|${expect//<dir>/$dir}")
done
if [[ -n $without_wayland_plugin ]]; then
  cases+=("Xwayland without Qt's Wayland plugin|$without_wayland_plugin|SDL_AUDIODRIVER=dummy WAYLAND_DISPLAY=wayland-nolu-none XDG_SESSION_TYPE=wayland|")
else
  echo "skipped: Xwayland without Qt's Wayland plugin (this machine lets the test make no mount namespace)"
fi
said() { grep -qF -- "$1" "$work/log"; }
for entry in "${cases[@]}"; do
  IFS='|' read -r name program environment expect <<<"$entry"
  IFS=';' read -ra expected <<<"$expect"
  # shellcheck disable=SC2086 # the environment is a list of words
  start_game "$work/log" env $environment "$program"
  wait_for_game_window
  xdotool windowfocus --sync "$window" key F2
  wait_for_colour "$name: START shows lane A's red guide" started "${guide_x[0]}" "$field_middle_y" 1 1 "255,0,0"
  xdotool key a s d f F2 a s d f
  for line in "${expected[@]}"; do
    wait_until "$wait_limit" said "$line" ||
      fail_with_game_log "$name: standard error does not mention \"$line\" within $wait_limit s"
  done
  # END, after every key before it, closes the game normally.
  end_game_with_f3 "$name"
  expect_only_game_lines "$work/log" "$name"
  echo "ok: $name"
done
