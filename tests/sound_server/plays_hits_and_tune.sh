#!/usr/bin/env bash
# The game on a real sound server, played for 20 s with one press per bar as
# it enters the judgement window: every press is heard as its lane's hit, the
# tune starts with START and plays on without crackle, the mixers show the
# stream as "Nolu" with the game's icon, nothing is said on standard error,
# and the game's account of its hits, as it quits, has every one played.
# Usage: plays_hits_and_tune.sh KIND GAME LAYOUT_TOOL TOOLS_DIR SOUNDS_DIR OUT_DIR
# With NOLU_STREAM_ICON set empty, no icon name is looked for: the Windows
# game under Wine names its stream from its version record, and Windows'
# mixers show the executable's own icon.
set -euo pipefail
source "$(dirname "$0")/game_on_server.sh"
icon=${NOLU_STREAM_ICON-nolu}

sound_server_up "$kind"
start_the_game

stream_shows_as_nolu() {
  local properties
  properties=$(pactl list sink-inputs)
  grep -q 'application.name = "Nolu"' <<<"$properties" &&
    { [[ -z $icon ]] || grep -q "application.icon_name = \"$icon\"" <<<"$properties"; }
}

probe played --start --seconds 20 --record "$out/played.wav" &
probe_pid=$!
named=yes
wait_until "$wait_limit" stream_shows_as_nolu || named=$(pactl list sink-inputs | grep -E 'application.(name|icon_name)' | tr -s ' \t\n' ' ')
# Failing only once the probe is done leaves it to end by itself.
wait "$probe_pid"
[[ $named == yes ]] || fail "the mixer shows no stream \"Nolu\"${icon:+ with the icon $icon}, but:$named"
with_icon=
[[ -z $icon ]] || with_icon=" with the game's icon"
echo "ok: the mixer shows the stream as Nolu$with_icon"

presses=$(value_of played presses)
((presses >= 10)) || fail_with_game_log "only $presses bars were pressed in 20 s (see $out/played.txt)"
all_hits_heard played "on $kind"

# The recording holds the tune from its first seconds on, and the hits.
report music "$out/played.wav" "$(value_of played start_at_s)"
sounding=$(value_of music sounding_percent)
awk -v s="$sounding" 'BEGIN { exit !(s >= 95) }' || fail "the tune sounded in only $sounding % of the game (see $out/played.wav)"
echo "ok: the tune played all through"
# Crackle is a stream whose buffer is too short for the server: it drops out
# once a second or more, whatever else runs (PulseAudio with one 5.8 ms
# buffer: twice a second). Fewer dropouts come from whatever else shares a
# loaded test machine's cores (two test runs side by side on two cores: 14
# in 20 s on PipeWire); ./bench.sh counts those against zero.
crackles() {
  local name=$1
  awk -v d="$(value_of "$name" dropouts)" -v s="$(value_of "$name" length_s)" 'BEGIN { exit !(d >= s) }'
}
dropouts_of() { echo "$(value_of "$1" dropouts) dropouts in $(value_of "$1" length_s) s"; }
if [[ -n ${NOLU_DROPOUTS_UNCOUNTED:-} ]]; then
  echo "ok: $(value_of music dropouts) dropouts, not counted in this build"
else
  # A machine that stalls for a while (a virtual one whose host is busy: 69
  # dropouts in 21.8 s once, in bursts, the same test passing before and
  # after) drops out as often: a second game tells the two apart, as a buffer
  # too short crackles in every game.
  if crackles music; then
    first="$(dropouts_of music), $(sed -n 's/^dropout=//p' "$out/music.txt" | head -n 5 | tr '\n' ' ')"
    probe replayed --start --seconds 20 --record "$out/replayed.wav"
    report replayed_music "$out/replayed.wav" "$(value_of replayed start_at_s)"
    if crackles replayed_music; then
      fail "the tune dropped out on $kind in two games: $first; then $(dropouts_of replayed_music)"
    fi
    echo "ok: a second game played without crackle on $kind ($(dropouts_of replayed_music); the first: $first)"
  else
    echo "ok: the tune and hits played without crackle on $kind ($(dropouts_of music))"
  fi
fi

game_running || fail_with_game_log "the game ended"
[[ ! -s "$out/game.log" ]] || fail_with_game_log "the game said something on a working server"
echo "ok: the game said nothing"
quit_the_game
probes=(played)
[[ ! -s $out/replayed.txt ]] || probes+=(replayed)
every_hit_played "${probes[@]}"
[[ $(grep -vc '^Nolu: hits: ' "$out/game.log") == 0 ]] || fail_with_game_log "the game said more than its hits as it quit"
