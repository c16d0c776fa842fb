#!/usr/bin/env bash
# Outside a game the game holds no playing stream, so the server suspends its
# sink: at the title and after GAME OVER. START and the hits after idling still
# sound.
# Usage: idle_holds_no_stream.sh KIND GAME LAYOUT_TOOL TOOLS_DIR SOUNDS_DIR OUT_DIR
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail
source "$(dirname "$0")/game_on_server.sh"

sound_server_up "$kind"
start_the_game

idle() { [[ "$(playing_streams_of "$game_pid")" == 0 && "$(sink_state "$sound_sink")" == SUSPENDED ]]; }
describe() { echo "the game plays $(playing_streams_of "$game_pid") streams and the sink is $(sink_state)"; }
wait_until "$wait_limit" idle || fail_with_game_log "at the title, $(describe)"
# The sound loads behind the window, the tune's file mapped last: idle still once it has.
tune_mapped() { grep -q '/play1\.wav$' "/proc/$game_pid/maps"; }
wait_until "$wait_limit" tune_mapped || fail_with_game_log "the game did not load its sound within $wait_limit s"
idle || fail_with_game_log "at the title, with the sound loaded, $(describe)"
echo "ok: at the title the game plays no stream and the sink is suspended"

probe first --start --seconds 6
# "unplaced": it sounded, but the recording's stamps put its onset before START.
[[ -n "$(value_of first start_to_sound_ms)" || "$(value_of first start_to_sound)" == unplaced ]] ||
  fail_with_game_log "START after idling played no sound"
echo "ok: START after idling played the tune"

# Nobody presses now: ten misses end the game.
game_over_shot() {
  shoot over
  game_over_shows over
}
wait_until "$wait_limit" game_over_shot || fail_with_game_log "GAME OVER did not show"
wait_until "$wait_limit" idle || fail_with_game_log "after GAME OVER, $(describe)"
echo "ok: after GAME OVER the game plays no stream and the sink is suspended"

probe again --start --seconds 6
all_hits_heard again "in a new game after idling"
game_running || fail_with_game_log "the game ended"
