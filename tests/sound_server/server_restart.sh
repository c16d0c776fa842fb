#!/usr/bin/env bash
# The sound server killed mid-game and started again 3 s later: the game ticks
# on while it is away, says once that the sound is lost and once that it is
# back, and the sound returns within 2 s of the server with the tune going on.
# Usage: server_restart.sh KIND GAME LAYOUT_TOOL TOOLS_DIR SOUNDS_DIR OUT_DIR
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail
source "$(dirname "$0")/game_on_server.sh"

sound_server_up "$kind"
start_the_game

# The probe plays the whole time, so the game is not lost to misses.
probe played --start --seconds 25 --record "$out/before.wav" &
probe_pid=$!
game_streams() { (($(streams_of "$game_pid") > 0)); }
wait_until "$wait_limit" game_streams || fail_with_game_log "the game opened no stream after START"
# Some of the tune first, so that there is a tune to go on with.
sleep 4

field_sum() { box_sum "$1" "$field_x" "$field_y" "$field_width" "$field_height"; }
field_moved() {
  shoot server-down
  [[ "$(field_sum server-down)" != "$field_at_kill" ]]
}
sound_server_kill
killed=$SECONDS
shoot server-killed
field_at_kill=$(field_sum server-killed)
wait_until 3 field_moved || fail_with_game_log "the bars stood still while the server was away"
echo "ok: the game ticked on without its server"
sleep $((killed + 3 - SECONDS))

sound_server_start
record_after 8 "no sound came back after the server restarted"
awk -v t="$back" 'BEGIN { exit !(t <= 2.0) }' || fail "the sound came back ${back} s after the server, not within 2 s"
echo "ok: the sound came back ${back} s after the server did"
# From its return on, the tune plays on under the hits.
tune_goes_on after "after the server's return"

game_running || fail_with_game_log "the game ended"
lost=$(log_lines "Nolu: sound lost")
found=$(log_lines "Nolu: sound back")
((lost == 1 && found == 1)) ||
  fail_with_game_log "the game said 'sound lost' $lost times and 'sound back' $found times, not once each"
echo "ok: one line for the sound lost, one for it back"
