#!/usr/bin/env bash
# The game's own PipeWire stream (sound/pipewire/pipewire_stream.h) on a real PipeWire
# server, driven by pipewire_stream_probe: desktop mixers show it as Nolu; built
# but inactive it lets the sink suspend; active it plays the mixer's sound into
# the sink; a killed server, or none, shows as lost and the stream then goes
# cleanly. Prints what it measured on the way as "measured:" lines.
# Usage: pipewire_stream.sh PROBE
set -euo pipefail
probe=$1

probe_pid=
stop_probe() {
  if [[ -n "$probe_pid" ]]; then kill "$probe_pid" 2>/dev/null || true; fi
}
trap stop_probe EXIT
# shellcheck source=../support/shell/sound_server.sh
source "$(dirname "$0")/../support/shell/sound_server.sh"
fail() { sound_server_fail "$@"; }

# The probe's last answer, up to its "done", read into $answers.
answers=
read_answer() {
  local line
  answers=
  while read -r -t "$sound_server_limit" -u "${PROBE[0]}" line; do
    [[ "$line" == "done" ]] && return
    answers+="$line"$'\n'
  done
  fail "the probe gave no answer within $sound_server_limit s (answered so far: $answers)"
}
ask() {
  echo "$*" >&"$to_probe"
  read_answer
}
answer_of() { sed -n "s/^$1=//p" <<<"$answers"; }
# Stops the stream, until the server has stopped running it.
deactivate() {
  ask deactivate
  awk -v ms="$(answer_of stopped_ms)" 'BEGIN { exit !(ms < 10000) }' ||
    fail "the server still ran the stream 10 s after it was stopped"
  echo "measured: the stop reached the server in $(answer_of stopped_ms) ms"
}

# The PipeWire node of the probe's stream, found through its sink input.
node_of_probe() {
  pactl list sink-inputs 2>/dev/null | awk -v pid="\"$probe_pid\"" '
    /^Sink Input #/ { id = ""; ours = 0 }
    $1 == "object.id" { id = $3 }
    $1 == "application.process.id" && $3 == pid { ours = 1 }
    ours && id != "" { gsub(/"/, "", id); print id; exit }'
}
node_shows() { [[ -n "$(node_of_probe)" ]]; }
node_info() { pw-cli info "$node"; }
node_state() { node_info | sed -n 's/^\*\?\s*state: "\(.*\)".*/\1/p'; }

resting() { [[ "$(sink_state "$sound_sink")" == SUSPENDED && "$(node_state)" != running ]]; }
check_resting() {
  wait_until "$sound_server_limit" resting ||
    fail "$1: the sink is $(sink_state "$sound_sink") and the stream's node $(node_state)"
  echo "ok: $1, the sink suspends and the stream's node is $(node_state)"
}
sink_running() { [[ "$(sink_state "$sound_sink")" == RUNNING ]]; }
activate() {
  ask activate
  [[ "$(answer_of mixed_while_inactive)" == 0 ]] || fail "$1: the stream asked for sound while inactive"
  [[ "$(answer_of first_mix_ms)" != -1 ]] || fail "$1: the active stream asked the mixer for nothing"
  wait_until "$sound_server_limit" sink_running || fail "$1: the sink is $(sink_state "$sound_sink") with the stream active"
  echo "measured: $1, the first mix $(answer_of first_mix_ms) ms after setActive(true)"
}

sound_server_up pipewire

answers=$(PIPEWIRE_REMOTE=nolu-no-such-server "$probe" </dev/null) || fail "the probe failed without a server: $answers"
[[ -n "$(answer_of failure)" ]] || fail "the stream did not say that no server answers: $answers"
echo "ok: without its server the stream says: $(answer_of failure)"

coproc PROBE { exec "$probe"; }
# shellcheck disable=SC2153 # set by coproc
probe_pid=$PROBE_PID
to_probe=${PROBE[1]}
read_answer
[[ "$(answer_of connected)" == 1 ]] || fail "no stream: $(answer_of failure)"
echo "measured: built in $(answer_of built_ms) ms"
wait_until "$sound_server_limit" node_shows || fail "the stream showed no node"
node=$(node_of_probe)

# Desktop mixers name and sort streams by these.
declare -A wanted=(
  [media.type]=Audio [media.category]=Playback [media.role]=Game [media.name]=Nolu
  [application.name]=Nolu [application.icon-name]=nolu [application.process.id]=$probe_pid
  [node.latency]=256/48000
)
for key in "${!wanted[@]}"; do
  grep -qF "$key = \"${wanted[$key]}\"" <<<"$(node_info)" ||
    fail "the stream's $key is not \"${wanted[$key]}\": $(node_info)"
done
echo "ok: the stream shows as Nolu, a game's playback"

check_resting "built, inactive"
activate "first start"
deactivate
# The server suspends a sink after 5 s of idling: as at the title.
check_resting "stopped"
activate "start after idling"
ask data_thread 3
echo "measured: the data thread wakes $(answer_of wake_ups_per_quantum) times and runs" \
  "$(answer_of cpu_us_per_quantum) us a quantum"
deactivate

ask listen
(($(answer_of peak) > 0)) || fail "the active stream played nothing into the sink"
echo "ok: the active stream plays the mixer's sound into the sink"
echo "measured: the sound in the sink $(answer_of sound_after_ms) ms after setActive(true), the sink running"

echo await_lost >&"$to_probe"
killed=$EPOCHREALTIME
sound_server_kill
read_answer
[[ -n "$(answer_of lost)" ]] || fail "the stream did not say it was lost with its server"
echo "ok: with the server killed the stream says: $(answer_of lost)"
echo "measured: lost() said so $(awk -v at="$(answer_of lost_at_epoch_s)" -v killed="$killed" \
  'BEGIN { printf "%.1f", (at - killed) * 1000 }') ms after the kill"

ask close
exec {to_probe}>&-
wait "$probe_pid" || fail "the probe failed after the stream was lost"
probe_pid=
echo "ok: the stream lost with its server goes cleanly, in $(answer_of closed_ms) ms"
