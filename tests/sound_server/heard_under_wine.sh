#!/usr/bin/env bash
# Nolu.exe heard through a real sound stack: the game under Wine, whose
# Windows audio (WASAPI, through SDL) Wine's PulseAudio driver plays on the
# server, PulseAudio and then PipeWire with pipewire-pulse, each started with
# a null sink whose monitor is recorded. The Linux game's server test plays
# it (plays_hits_and_tune.sh): every scoring press heard
# as its lane's hit, the tune from START on without crackle, the stream shown
# as "Nolu", nothing on standard error.
# Skips in one line where the Windows libraries are not built on this machine.
# Usage: heard_under_wine.sh LAYOUT_TOOL TOOLS_DIR SOUNDS_DIR OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
layout_tool=$1
tools=$2
sounds=$3
out=$4

# shellcheck source-path=SCRIPTDIR source=../windows/windows_game.sh
source "$repo/tests/windows/windows_game.sh"
windows_game_built "$out"

# Each server's game starts a Wine session; it ends before the next server.
for kind in pulseaudio pipewire; do
  NOLU_STREAM_ICON='' "$here/plays_hits_and_tune.sh" "$kind" "$repo/tests/windows/wine_game.sh" "$layout_tool" \
    "$tools" "$sounds" "$out/$kind"
  end_wine_session
done
echo "ok: Nolu.exe is heard under Wine on PulseAudio and PipeWire (recordings in $out)"
