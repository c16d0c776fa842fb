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

# Runs the game long enough for its sound to load, then ends it; prints its standard error.
run_game() {
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout -s INT 6 "$game" 2>&1 || true)
}

said=$(run_game)
if grep -q "no sound" <<<"$said"; then
  echo "FAIL: the installed game did not find its sounds:" >&2
  echo "$said" >&2
  exit 1
fi
echo "ok: found in $data"

mv "$data" "$work/hidden"
said=$(run_game)
missing=$(grep -c "no sound from kou1.wav, kou2.wav, kou3.wav, kou4.wav, play1.wav: not found in .*$data" <<<"$said" || true)
if [[ $missing -ne 1 ]]; then
  echo "FAIL: with its sounds gone the game should say so once, naming $data; it said:" >&2
  echo "$said" >&2
  exit 1
fi
echo "ok: one line names the missing files and $data"
