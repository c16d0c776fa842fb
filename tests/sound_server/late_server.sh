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
# The game looks for the server again every second, and says when it answers.
sound_back() { (($(log_lines "Nolu: sound back") > 0)); }
wait_until "$wait_limit" sound_back || fail_with_game_log "the game did not find the server within $wait_limit s"
probe played --start --seconds 8 --record "$out/played.wav"
report music "$out/played.wav"
[[ "$(value_of music sound)" != none ]] || fail_with_game_log "the game played no sound on the late server"
all_hits_heard played "on the server that came late"

game_running || fail_with_game_log "the game ended"
found=$(log_lines "Nolu: sound back")
((found == 1)) || fail_with_game_log "the game said 'sound back' $found times, not once"
echo "ok: one line for the sound back"
