#!/usr/bin/env bash
# The game's sink removed while it plays (a headset unplugged): the stream goes
# on to the other sink and the tune and hits keep playing there.
# Usage: sink_removed.sh KIND GAME LAYOUT_TOOL TOOLS_DIR SOUNDS_DIR OUT_DIR
set -euo pipefail
source "$(dirname "$0")/game_on_server.sh"

sound_server_up "$kind"
add_sink headset
start_the_game

probe played --start --seconds 14 &
probe_pid=$!
game_streams() { (($(streams_of "$game_pid") > 0)); }
wait_until "$wait_limit" game_streams || fail_with_game_log "the game opened no stream after START"
move_streams_of "$game_pid" headset || fail "the game's stream could not be moved to the headset"
sleep 2
remove_sink headset
record_after 6 "no sound on $sound_sink after the headset went"
tune_goes_on after "after the headset went"
game_running || fail_with_game_log "the game ended"
