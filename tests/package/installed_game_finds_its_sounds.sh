#!/usr/bin/env bash
# Installs the built game under a temporary prefix and starts it from another
# folder: it must find its sounds in the installation around it, and, with
# them gone, say in one line which files it missed and that it looked there.
# Usage: installed_game_finds_its_sounds.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
game=$(find "$work/prefix" -type f -name nolu -perm -u+x | head -n 1)
data=$(dirname "$(find "$work/prefix" -type f -name kou1.wav | head -n 1)")
[[ -x "$game" && -d "$data" ]] || { echo "FAIL: the installation holds no game or no sounds" >&2; exit 1; }

data=$(realpath "$data")

# shellcheck source=../support/shell/wait_until.sh
source "$(dirname "$0")/../support/shell/wait_until.sh"

# Starts the game from another folder and ends it once CONDITION holds (given
# the game's PID) or 30 s have passed; its standard error is then in $said.
said=$work/said
run_game_until() {
  local condition=$1 pid held=0
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && exec env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$game") >/dev/null 2>"$said" &
  pid=$!
  wait_until 30 "$condition" "$pid" || held=1
  kill -TERM "$pid"
  wait "$pid" || true
  return "$held"
}
# The game plays its tune from where it found it, mapped into memory.
tune_mapped_from_data() { grep -q " $data/play1.wav\$" "/proc/$1/maps"; }
said_no_sound() { grep -q "no sound" "$said"; }

if ! run_game_until tune_mapped_from_data || said_no_sound; then
  echo "FAIL: the installed game did not find its sounds in $data; it said:" >&2
  cat "$said" >&2
  exit 1
fi
echo "ok: found in $data"

mv "$data" "$work/hidden"
run_game_until said_no_sound || true
missing=$(grep -c "no sound from kou1.wav, kou2.wav, kou3.wav, kou4.wav, play1.wav: not found in .*$data" "$said" || true)
if [[ $missing -ne 1 ]]; then
  echo "FAIL: with its sounds gone the game should say so once, naming $data; it said:" >&2
  cat "$said" >&2
  exit 1
fi
echo "ok: one line names the missing files and $data"
