# shellcheck shell=bash
# Sourced by the server tests: the real game on a virtual display, its sound on
# a real server (sound_server.sh), played with real key presses and listened
# to on the sink's monitor (tools/sound_probe, tools/sound_report).
#
# The scripts take: KIND GAME LAYOUT_TOOL TOOLS_DIR SOUNDS_DIR OUT_DIR
#   KIND        pulseaudio or pipewire
#   TOOLS_DIR   where sound_probe and sound_report were built
#   SOUNDS_DIR  the folder of kou1.wav..kou4.wav, the hits listened for
#   OUT_DIR     recordings, reports, screenshots and the game's log
#
#   start_the_game                the game on the display, its window focused
#   probe NAME ARGS...            sound_probe playing the game; report in $out/NAME.txt
#   report NAME FILE [FROM [TO]]  sound_report on a recording; report in $out/NAME.txt
#   value_of NAME KEY             a key's value in report NAME
#   all_hits_heard NAME WHERE     fails unless probe NAME heard every scoring press
#   log_lines TEXT                how many lines of the game's log start with TEXT
#   tune_goes_on NAME WHAT        fails unless recording NAME.wav holds the tune
#                                 going on from its sound's return; WHAT says after what
#   quit_the_game                 END (F3), as a player quits; the game then says
#                                 what became of every hit it was asked for
#   every_hit_played PROBES...    fails unless that account has every hit played,
#                                 at least those the probes saw score, lane by lane

# shellcheck disable=SC2034 # read by the scripts that source this
kind=$1
game=$2
layout_tool=$3
tools=$4
sounds=$5
out=$6
mkdir -p "$out"
rm -rf "$out"/*.txt "$out"/*.wav "$out"/*.png "$out"/game.log "$out/server"
shots=$out

here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=../support/shell/virtual_display.sh
source "$here/../support/shell/virtual_display.sh"
# shellcheck source=../support/shell/sound_server.sh
source "$here/../support/shell/sound_server.sh"
# shellcheck disable=SC2034 # read by sound_server.sh
sound_server_evidence_dir=$out/server

load_window_layout "$layout_tool"

start_display_test

start_the_game() {
  unset SDL_AUDIODRIVER
  # The game quits with END here, so the sanitizers look for leaks: see sdl_pulse_hotplug.supp.
  ignore_library_leaks "$(cd "$here" && pwd)/sdl_pulse_hotplug.supp"
  NOLU_HIT_ACCOUNT=1 start_game "$out/game.log" "$game"
  wait_for_game_window
  xdotool windowfocus --sync "$window"
}

probe() {
  local name=$1
  shift
  "$tools/sound_probe" --left "$left" --top "$top" --sounds "$sounds" "$@" >"$out/$name.txt" ||
    fail_with_game_log "sound_probe failed: $(cat "$out/$name.txt")"
}

report() {
  local name=$1
  shift
  "$tools/sound_report" "$@" >"$out/$name.txt" || fail "sound_report could not read $1"
}

value_of() { sed -n "s/^$2=//p" "$out/$1.txt" | head -n 1; }

# Every scoring press of probe report NAME was heard as its lane's hit, of
# those whose moment the recording holds; it must hold half of them at least.
all_hits_heard() {
  local name=$1 where=$2 scored heard unrecorded
  scored=$(value_of "$name" presses_scored)
  heard=$(value_of "$name" hits_heard)
  unrecorded=$(value_of "$name" presses_unrecorded)
  ((scored > 0 && 2 * unrecorded <= scored)) ||
    fail "$where: of $scored scoring presses, the recording skipped $unrecorded (see $out/$name.txt)"
  # Under the sanitizers one press a probe may go unheard: the game lags its
  # screen and its sound there, and leaves out a hit pressed while no stream
  # was open once it is 40 ms late (its account says so: every_hit_played).
  local may_miss=0
  [[ -z ${NOLU_LATE_HITS_UNCOUNTED:-} ]] || may_miss=1
  if ((heard + may_miss < scored - unrecorded)); then
    # What the game says it played tells a hit not played from one not found.
    game_running && quit_the_game
    fail_with_game_log "$where: $heard of $((scored - unrecorded)) recorded scoring presses were heard;" \
      "not heard, lane@second of the recording: $(value_of "$name" unheard) ($(value_of "$name" unheard_why));" \
      "scored by lane $(value_of "$name" presses_scored_by_lane), heard $(value_of "$name" hits_heard_by_lane)" \
      "(see $out/$name.txt)"
  fi
  echo "ok: $where, $heard of $((scored - unrecorded)) hits heard (and $unrecorded where the recording skipped)"
}

# The script's background sound_probe, once it starts one.
probe_pid=

# Records the sink's monitor for SECONDS into $out/after.wav while the probe
# plays on, and reports on the recording once the probe has ended. Sets back
# to when the sound starts in it; fails saying NO_SOUND when it holds none.
record_after() {
  local seconds=$1 no_sound=$2
  record_monitor "$out/after.wav"
  sleep "$seconds"
  stop_recording
  wait "$probe_pid"
  report after "$out/after.wav"
  back=$(value_of after sound_from_s)
  [[ -n "$back" ]] || fail_with_game_log "$no_sound (see $out/after.wav)"
}

log_lines() { grep -c "^$1" "$out/game.log" || true; }

quit_the_game() { end_game_with_f3 "quitting with END"; }

# A word of the game's account of its hits: asked, played (by lane), waiting,
# and those left out for each reason (sound/hit_account.h). The Windows game
# ends its lines with CR LF.
hit_account_value() {
  sed -n 's/^Nolu: hits: //p' "$out/game.log" | tr -d '\r' | tr ' ' '\n' | sed -n "s/^$1=//p"
}

every_hit_played() {
  local asked played waiting reason lane scored
  asked=$(hit_account_value asked)
  [[ -n $asked ]] || fail_with_game_log "the game gave no account of its hits as it quit"
  played=$(hit_account_value played)
  waiting=$(hit_account_value waiting)
  # The sanitized game may leave one out as too late, as it may go unheard (all_hits_heard).
  local may_be_late=0
  [[ -z ${NOLU_LATE_HITS_UNCOUNTED:-} ]] || may_be_late=1
  for reason in before_loading too_late no_stream queue_full no_sound; do
    local allowed=0
    [[ $reason != too_late ]] || allowed=$may_be_late
    (($(hit_account_value "$reason") <= allowed)) ||
      fail_with_game_log "the game left hits out ($reason): $(sed -n 's/^Nolu: hits: //p' "$out/game.log")"
  done
  ((waiting == 0)) || fail_with_game_log "$waiting hits were still on their way to the mix as the game quit"
  local -a by_lane
  IFS=, read -r -a by_lane <<<"$played"
  for lane in 0 1 2 3; do
    scored=0
    local name
    for name in "$@"; do
      scored=$((scored + $(value_of "$name" presses_scored_by_lane | cut -d, -f$((lane + 1)))))
    done
    ((by_lane[lane] + $(hit_account_value too_late) >= scored)) ||
      fail_with_game_log "the game played lane $((lane + 1))'s hit ${by_lane[lane]} times, where $scored presses scored"
  done
  echo "ok: the game played all $asked hits it was asked for (by lane: $played)"
}

game_running() { kill -0 "$game_pid" 2>/dev/null; }

# The tune sounds all the time, dropouts (which plays_hits_and_tune counts)
# aside; hits alone would sound only now and then.
tune_goes_on() {
  local name=$1 what=$2 back lasted sounding
  back=$(value_of "$name" sound_from_s)
  report "${name}_tune" "$out/$name.wav" "$back"
  lasted=$(awk -v from="$back" -v to="$(value_of "$name" sound_to_s)" 'BEGIN { printf "%.1f", to - from }')
  sounding=$(value_of "${name}_tune" sounding_percent)
  if awk -v t="$lasted" -v s="$sounding" 'BEGIN { exit (t >= 5 && s >= 95) }'; then
    fail "$what the sound lasted $lasted s and sounded in $sounding % of it, not the tune going on (see $out/$name.wav)"
  fi
  echo "ok: $what the tune went on ($(value_of "${name}_tune" dropouts) dropouts in it)"
}
