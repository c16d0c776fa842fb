#!/usr/bin/env bash
# A game started before its sound server is there picks the server up once it
# appears: a START after that plays the tune and the hits, and the game says
# once that the sound is back.
# Usage: late_server.sh KIND GAME LAYOUT_TOOL TOOLS_DIR SOUNDS_DIR OUT_DIR
set -euo pipefail
source "$(dirname "$0")/game_on_server.sh"

sound_server_prepare "$kind"
start_the_game
said_something() { [[ -s "$out/game.log" ]]; }
wait_until "$wait_limit" said_something || fail "the game said nothing about the missing server"
echo "ok: the game said: $(head -n 1 "$out/game.log")"

sound_server_start
# The game looks for the server again within 2 s.
sleep 2
probe played --start --seconds 8 --record "$out/played.wav"
[[ -n "$(value_of played start_to_sound_ms)" ]] || fail_with_game_log "START played no sound on the late server"
heard=$(value_of played hits_heard)
scored=$(value_of played presses_scored)
((scored > 0 && heard == scored)) || fail "$heard of $scored scoring presses were heard on the late server"
echo "ok: the tune and all $scored hits played on the server that came late"

game_running || fail_with_game_log "the game ended"
found=$(log_lines "Nolu: sound back")
((found == 1)) || fail_with_game_log "the game said 'sound back' $found times, not once"
echo "ok: one line for the sound back"
