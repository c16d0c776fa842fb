#!/usr/bin/env bash
# The game on real sound servers, PipeWire (with WirePlumber and
# pipewire-pulse) and PulseAudio, each started here with a null sink whose
# monitor is recorded (tests/support/shell/sound_server.sh); the game runs on a
# virtual X display and is played with real key presses through XTEST
# (tests/support/listening/sound_probe). Prints Markdown rows for bench.sh; a
# figure that could not be measured shows as "not measured" with the reason.
#
# Usage: bench/sound_servers.sh BUILD_DIR      (a build with -DNOLU_BENCH=ON)
#
# First the game's window and rules alone, with no sound module loaded
# (bench/subject_silent_game.cpp), played as below (1 min): the game's CPU
# without any sound. Then per server, about 6 minutes (PipeWire 7):
#   - at the title: the game's and the server's CPU over 10 s, once the game
#     holds no stream and the sink is suspended (or 30 s have passed);
#   - START, then 30 s of play, one press per bar as it enters the judgement
#     window: key press to the hit's onset in the monitor (median, p90), START
#     to the tune's onset, the game's CPU over 20 s of it; first, 8 clicks of
#     the probe's own stream, write to onset: what a libpulse client pays there;
#   - the server's own player (pw-play, paplay) playing the tune at the game's
#     latency, its CPU over 20 s: with the game without sound, the floor of
#     the game's CPU in a game;
#   - START, then 60 s of A, S, D, F pressed in turn, each every 40 ms, with
#     every other core busy: dropouts while the tune plays, the game's CPU;
#   - on PipeWire, its own player plays the tune at the game's quantum under
#     the same load: the dropouts any client has there;
#   - 3 games of 60 s, every bar hit, beside stress-ng on every core: presses
#     heard of presses scored, dropouts, key press to onset; in the first, the
#     scheduling class of the game's and the server's sound threads;
#   - on PulseAudio, its own player plays the tune at the game's 18 ms latency
#     beside the same load: the dropouts any client has there;
#   - after GAME OVER: the game's and the server's CPU over 10 s, as above;
#     then START once more after idling, to the tune's onset, as above.
#
# Recordings, reports and the game's log stay in BUILD_DIR/sound_servers/.
# shellcheck source-path=SCRIPTDIR/..
# shellcheck disable=SC2034,SC2154 # shared with the sourced scripts
set -uo pipefail
build=$(realpath "$1")
cd "$(dirname "$0")/.." || exit 1
game=$build/app/nolu
tools=$build/tests/support/listening
layout_tool=$build/tests/support/window_layout_for_shell
busy=$build/bench/bench_busy_cores
silent_game=$build/bench/subject_silent_game
sounds=assets/sounds
tune=$build/assets/sounds/play1.wav
tune_length=$("$tools/sound_report" "$tune" | sed -n 's/^length_s=//p')
evidence=$build/sound_servers

# One server's measurements, as key=value lines on standard output; the
# reason of a failure on standard error. Runs in a subshell of its own, whose
# exit ends the display, the server and the game.
measure_on() {
  local kind=$1 out=$2
  start_desktop "$kind" "$out"
  start_game "$out/game.log" "$game"
  wait_for_game_window >/dev/null
  xdotool windowfocus --sync "$window"

  idle_cpu title
  probe_in_background latency --calibrate --start --seconds 30
  sleep 6
  echo "game_cpu_tune=$(cpu_percent 20 "$game_pid")"
  wait "$probe_pid" || fail "the probe failed: $(tail -n 1 "$out/latency.err")"
  cat "$out/latency.txt"
  server_player_cpu "$kind"

  with_busy_cores hammer 60
  tune_dropouts "$out/hammer.wav" hammer
  if [[ $kind == pipewire ]]; then
    with_busy_cores server_player
    tune_dropouts "$out/pw-play.wav" pw_play
  fi
  sound_thread_classes "$kind" &
  local run
  for run in 1 2 3; do
    with_every_core_busy every_bar "stress$run"
  done
  [[ $kind != pulseaudio ]] || with_every_core_busy paplay_beside_load

  idle_cpu over
  # START once more after idling, as the first time: a second sample of a
  # figure that moves with how soon the server links a new stream.
  probe_in_background start_again --calibrate --start --seconds 2
  wait "$probe_pid" || fail "the probe failed: $(tail -n 1 "$out/start_again.err")"
  sed -n 's/^start_to_sound_ms=/start_again_to_sound_ms=/p' "$out/start_again.txt"
}

# The same play with no sound module loaded: what drawing on the X server
# and the rules cost, which the CPU figures above include.
measure_without_sound() {
  local out=$1
  start_desktop pulseaudio "$out"
  start_game "$out/game.log" "$silent_game"
  wait_for_game_window >/dev/null
  xdotool windowfocus --sync "$window"
  probe_in_background latency --start --seconds 26
  sleep 4
  echo "game_cpu_tune=$(cpu_percent 20 "$game_pid")"
  wait "$probe_pid" || fail "the probe failed: $(tail -n 1 "$out/latency.err")"
  with_busy_cores hammer 25
}

# A virtual display and the sound server KIND, for a game to start.
start_desktop() {
  local kind=$1
  shots=$2
  source tests/support/shell/virtual_display.sh
  source tests/support/shell/sound_server.sh
  wait_limit=30
  load_window_layout "$layout_tool"
  start_display_test
  sound_server_up "$kind"
  unset SDL_AUDIODRIVER
}

# Runs COMMAND... with every other core kept busy.
with_busy_cores() {
  "$busy" &
  local busy_pid=$!
  on_exit end_process "$busy_pid"
  "$@"
  end_process "$busy_pid"
}

# Runs COMMAND... beside stress-ng on every core, at normal priority, as a
# build would run beside the game.
with_every_core_busy() {
  stress-ng --cpu "$(nproc)" --quiet &
  local stress_pid=$!
  on_exit end_process "$stress_pid"
  "$@"
  end_process "$stress_pid"
}

# START, then a game of 60 s with every bar hit as it enters the judgement
# window, recorded to $out/NAME.wav: the probe's figures and the tune's
# dropouts, each line prefixed NAME_.
every_bar() {
  local name=$1
  probe_in_background "$name" --start --seconds 60 --record "$out/$name.wav"
  wait "$probe_pid" || fail "the probe failed: $(tail -n 1 "$out/$name.err")"
  sed "s/^/${name}_/" "$out/$name.txt"
  tune_dropouts "$out/$name.wav" "$name"
}

# The server's own player playing the tune at the game's latency (PipeWire:
# its 256-frame quantum; PulseAudio: its 18 ms buffer), its CPU over 20 s:
# what any client pays for playing the tune that way.
server_player_cpu() {
  local player
  case $1 in
    pipewire) pw-play --latency=256 "$tune" 2>"$out/player.err" & ;;
    pulseaudio) paplay --latency-msec=18 "$tune" 2>"$out/player.err" & ;;
  esac
  player=$!
  sleep 3
  echo "player_cpu=$(cpu_percent 20 "$player")"
  end_process "$player"
}

# The yardstick for dropouts beside stress-ng on every core: PulseAudio's own
# player plays the tune at the game's latency, recorded to $out/paplay.wav.
paplay_beside_load() {
  record_monitor "$out/paplay.wav"
  paplay --latency-msec=18 "$tune" 2>"$out/paplay.err" || fail "paplay failed: $(tail -n 1 "$out/paplay.err")"
  stop_recording
  tune_dropouts "$out/paplay.wav" paplay
}

# 20 s into the first game beside stress-ng: the scheduling class of the
# game's sound thread and of the server's thread that mixes for the sink, as
# "TS nice -20" or "RR 5". Which of the two is late when the tune breaks
# follows from these. PipeWire's data threads bear their process's name, and
# are found by their realtime class instead.
sound_thread_classes() {
  local game_thread server_thread
  case $1 in
    pipewire) game_thread='^(FF|RR) ' server_thread='^(FF|RR) ' ;;
    pulseaudio) game_thread=' SDLAudio' server_thread=' null-sink' ;;
  esac
  sleep 20
  echo "game_sound_thread=$(thread_class "$game_pid" "$game_thread")"
  echo "server_sound_thread=$(thread_class "${sound_server_pids[0]}" "$server_thread")"
}
# The class of the first thread of PID whose "CLASS RTPRIO NICE NAME" line
# matches PATTERN.
thread_class() {
  ps -L -o cls=,rtprio=,ni=,comm= -p "$1" | awk -v want="$2" '
    { line = $1; for (i = 2; i <= NF; i++) line = line " " $i }
    line ~ want { found = ($1 == "TS" ? $1 " nice " $3 : $1 " " $2); exit }
    END { print (found == "" ? "no thread matching \"" want "\"" : found) }'
}

# START, then A, S, D, F pressed in turn, each every 40 ms, for SECONDS,
# recorded to $out/hammer.wav; the game's CPU from the 5th second to 5 s
# before the end.
hammer() {
  local seconds=$1
  probe_in_background hammer --start --hammer 40 --seconds "$seconds" --record "$out/hammer.wav"
  sleep 5
  echo "game_cpu_hammer=$(cpu_percent $((seconds - 10)) "$game_pid")"
  wait "$probe_pid" || fail "the probe failed: $(tail -n 1 "$out/hammer.err")"
}

# The yardstick for dropouts and CPU: PipeWire's own player plays the tune
# at the game's quantum (256 frames), recorded to $out/pw-play.wav. What it
# loses under the game's load, this machine loses at that quantum whatever
# the client; what it costs, any client pays for waking that often.
server_player() {
  record_monitor "$out/pw-play.wav"
  pw-play --latency=256 "$tune" 2>"$out/pw-play.err" &
  local player=$!
  sleep 5
  echo "pw_play_cpu=$(cpu_percent 20 "$player")"
  wait "$player" || fail "pw-play failed: $(tail -n 1 "$out/pw-play.err")"
  stop_recording
}

# Dropouts in the tune's span of recording FILE, less its fading end, as
# NAME_dropouts and NAME_longest_silence_ms.
tune_dropouts() {
  local file=$1 name=$2 from
  from=$("$tools/sound_report" "$file" | sed -n 's/^sound_from_s=//p')
  [[ -n $tune_length ]] || fail "the tune's length could not be read from $tune"
  [[ -n $from ]] || fail "no tune in the recording $file"
  "$tools/sound_report" "$file" "$from" "$(awk -v f="$from" -v l="$tune_length" 'BEGIN { print f + l - 3 }')" |
    tee "${file%.wav}-report.txt" | sed -n "s/^\(dropouts\|longest_silence_ms\)=/${name}_&/p"
}

probe_in_background() {
  local name=$1
  shift
  "$tools/sound_probe" --left "$left" --top "$top" --sounds "$sounds" "$@" >"$out/$name.txt" 2>"$out/$name.err" &
  probe_pid=$!
}

# User and system CPU of the processes PIDS over SECONDS, in % of one core.
cpu_percent() {
  local seconds=$1
  shift
  local before after
  before=$(cpu_ticks "$@")
  sleep "$seconds"
  after=$(cpu_ticks "$@")
  awk -v b="$before" -v a="$after" -v s="$seconds" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.2f", 100 * (a - b) / hz / s }'
}
cpu_ticks() {
  local pid total=0 fields
  for pid in "$@"; do
    # The fields after the command's name, which may hold spaces: utime, stime are 12th and 13th.
    fields=$(sed 's/^.*) //' "/proc/$pid/stat") || fail "process $pid is gone"
    total=$((total + $(awk '{ print $12 + $13 }' <<<"$fields")))
  done
  echo "$total"
}

idle() { [[ "$(playing_streams_of "$game_pid")" == 0 && "$(sink_state "$sound_sink")" == SUSPENDED ]]; }

# The game's and the server's CPU once the game holds no stream and the sink
# is suspended; after 30 s without that, measured all the same and said so.
idle_cpu() {
  local when=$1
  if wait_until 30 idle; then echo "idle_${when}_state=suspended"; else echo "idle_${when}_state=$(sink_state "$sound_sink")"; fi
  local before_game before_server after_game after_server
  before_game=$(cpu_ticks "$game_pid")
  before_server=$(cpu_ticks "${sound_server_pids[@]}")
  sleep 10
  after_game=$(cpu_ticks "$game_pid")
  after_server=$(cpu_ticks "${sound_server_pids[@]}")
  awk -v g=$((after_game - before_game)) -v s=$((after_server - before_server)) -v hz="$(getconf CLK_TCK)" -v w="$when" \
    'BEGIN { printf "idle_%s_game=%.2f\nidle_%s_server=%.2f\n", w, 100 * g / hz / 10, w, 100 * s / hz / 10 }'
}

# One run of every_bar as a row: presses heard of those scored, dropouts, and
# key press to onset.
every_bar_row() {
  local name=stress$1 label goal
  label="Every core busy (stress-ng --cpu $(nproc)), game $1 of 3, every bar hit for 60 s: presses heard of scored; dropouts; key to onset median / p90 / worst"
  goal="all heard; 0; <= $target ms median"
  local scored heard unrecorded dropouts median
  scored=$(value "${name}_presses_scored")
  heard=$(value "${name}_hits_heard")
  unrecorded=$(value "${name}_presses_unrecorded")
  dropouts=$(value "${name}_dropouts")
  median=$(value "${name}_key_to_sound_median_ms")
  if [[ -z $scored || -z $heard || -z $dropouts || -z $median ]]; then
    row "$label" "$(missing)" "$goal" ""
    return
  fi
  # A press where the recording skipped can be neither heard nor missed.
  local counted=$((scored - ${unrecorded:-0})) skipped='' verdict=met
  ((${unrecorded:-0} == 0)) || skipped=" ($unrecorded more where the recording skipped)"
  if ((heard != counted || dropouts != 0)) || [[ $(at_most "$median" "$target") != met ]]; then verdict=MISSED; fi
  row "$label" \
    "$heard of $counted$skipped; $dropouts (longest silence $(value "${name}_longest_silence_ms") ms, $(value "${name}_recorded_s") s recorded); $median / $(value "${name}_key_to_sound_p90_ms") / $(value "${name}_key_to_sound_max_ms") ms" \
    "$goal" "$verdict"
}

# Markdown rows from one server's key=value lines; a missing figure shows as
# not measured, with the reason.
print_rows() {
  local server=$1 values=$2 why=$3 target=$4
  value() { sed -n "s/^$1=//p" "$values" | head -n 1; }
  row() { echo "| $1, $server | $2 | $3 | $4 |"; }
  missing() { echo "not measured: ${why:-the measurement printed no figure}"; }
  at_most() { awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "met" : "MISSED" }'; }
  # dropouts_row LABEL NAME TARGET: NAME_dropouts and its longest silence,
  # against TARGET if there is one.
  dropouts_row() {
    local count verdict=
    count=$(value "$2_dropouts")
    if [[ -z $count ]]; then
      row "$1" "$(missing)" "$3" ""
      return
    fi
    [[ -z $3 ]] || verdict=$(at_most "$count" "$3")
    row "$1" "$count (longest silence $(value "$2_longest_silence_ms") ms)" "$3" "$verdict"
  }

  local median p90
  median=$(value key_to_sound_median_ms)
  p90=$(value key_to_sound_p90_ms)
  if [[ -n $median ]]; then
    row "Key press (XTEST) to the hit's onset in the monitor, median / p90 of $(value hits_heard) hits" \
      "$median / $p90 ms" "<= $target ms median" "$(at_most "$median" "$target")"
  else
    row "Key press (XTEST) to the hit's onset in the monitor, median / p90" "$(missing)" "<= $target ms median" ""
  fi
  local start again first label
  start=$(value start_to_sound_ms)
  again=$(value start_again_to_sound_ms)
  # An onset the recording's stamps put before START (sound_probe.cpp) is no figure.
  [[ $(value start_to_sound) != unplaced ]] || start="not placed"
  [[ $(value start_again_to_sound) != unplaced ]] || again="not placed"
  first=$(value first_hit_ms)
  label="START after idling to the tune's onset, first / second time; first hit of the game"
  if [[ -n $start && -n $again && -n $first ]]; then
    row "$label" "$start / $again ms; $first ms" "<= $target ms" \
      "$(at_most "$(printf '%s\n' "$start" "$again" "$first" | grep -v 'not placed' | sort -g | tail -n 1)" "$target")"
  else
    row "$label" "$(missing)" "<= $target ms" ""
  fi
  local click yardstick stamps
  click=$(value click_to_sound_median_ms)
  yardstick="Yardstick: the probe's own clicks, a libpulse stream with a 10 ms buffer, write to onset, median of $(value clicks_heard)"
  # PipeWire's recorder is stamped by the graph's clock, which needs nothing
  # taken out; libpulse's by the latency its stream reports.
  if [[ $server == PipeWire ]]; then
    stamps="through pipewire-pulse; the recording stamped by PipeWire's graph clock"
  else
    stamps="the recorder stream's latency, $(value recorder_latency_median_ms) ms, taken out"
  fi
  if [[ -n $click ]]; then
    row "$yardstick" "$click ms ($stamps)" "" ""
  else
    row "$yardstick" "$(missing)" "" ""
  fi
  dropouts_row "Dropouts while the tune plays (54 s), keys every 40 ms, other core busy" hammer 0
  if [[ $server == PipeWire ]]; then
    dropouts_row "Yardstick: dropouts of PipeWire's own player (pw-play), the tune at the game's 256-frame quantum, other core busy" \
      pw_play ""
  fi
  local run
  for run in 1 2 3; do
    every_bar_row "$run"
  done
  if [[ $server == PulseAudio ]]; then
    dropouts_row "Yardstick: dropouts of PulseAudio's own player (paplay), the tune at the game's 18 ms latency, every core busy" \
      paplay ""
  fi
  local threads
  threads="$(value game_sound_thread) / $(value server_sound_thread)"
  [[ $threads != " / " ]] || threads=$(missing)
  row "Every core busy: scheduling of the game's sound thread / the server's sink thread (a desktop's RealtimeKit gives realtime where asked)" \
    "$threads" "" ""
  local cpu player floor label="Game CPU, a game with the tune, a hit per bar"
  cpu=$(value game_cpu_tune)
  player=$(value player_cpu)
  if [[ -n $cpu && -n $player && -n $silent_cpu ]]; then
    floor=$(awk -v a="$silent_cpu" -v b="$player" 'BEGIN { printf "%.2f", a + b }')
    row "$label" "$cpu % (the game without sound $silent_cpu % + the server's player $player %)" \
      "<= $floor % (the sum)" "$(at_most "$cpu" "$floor")"
  elif [[ -n $cpu ]]; then
    row "$label" "$cpu % (its floor not measured)" "<= the game without sound + the server's player" ""
  else
    row "$label" "$(missing)" "<= the game without sound + the server's player" ""
  fi
  local hammer
  hammer=$(value game_cpu_hammer)
  if [[ -n $hammer ]]; then
    row "Game CPU, keys every 40 ms, other core busy" "$hammer %" "" ""
  else
    row "Game CPU, keys every 40 ms, other core busy" "$(missing)" "" ""
  fi
  if [[ $server == PipeWire ]]; then
    local player_cpu label="Yardstick: CPU of PipeWire's own player (pw-play), the tune at the game's quantum, other core busy"
    player_cpu=$(value pw_play_cpu)
    if [[ -n $player_cpu ]]; then row "$label" "$player_cpu %" "" ""; else row "$label" "$(missing)" "" ""; fi
  fi
  local when
  for when in "title:at the title" "over:after GAME OVER"; do
    IFS=: read -r key what <<<"$when"
    local game daemon state
    game=$(value "idle_${key}_game")
    daemon=$(value "idle_${key}_server")
    state=$(value "idle_${key}_state")
    if [[ -n $game ]]; then
      row "Idle CPU $what, game / server (sink $state)" "$game / $daemon %" "about 0" \
        "$(at_most "$(awk -v a="$game" -v b="$daemon" 'BEGIN { print a + b }')" 0.5)"
    else
      row "Idle CPU $what, game / server" "$(missing)" "about 0" ""
    fi
  done
}

# run OUT COMMAND...: runs a measurement in a subshell, its figures into
# OUT/values.txt; sets why to the reason if it failed.
run() {
  local out=$1
  shift
  rm -rf "$out"
  mkdir -p "$out"
  why=
  if ! ("$@" "$out") >"$out/values.txt" 2>"$out/errors.txt"; then
    why=$(grep -v '^ok:' "$out/errors.txt" | tail -n 1)
    why=${why:-it ended with no message}
  fi
}

echo "sound servers: the game without sound (1 min)" >&2
run "$evidence/no-sound" measure_without_sound
values=$evidence/no-sound/values.txt
silent_cpu=$(sed -n 's/^game_cpu_tune=//p' "$values")
silent_hammer=$(sed -n 's/^game_cpu_hammer=//p' "$values")
without="Game CPU with no sound module loaded, same play under Xvfb: a hit per bar / keys every 40 ms"
if [[ -n $silent_cpu && -n $silent_hammer ]]; then
  echo "| $without | $silent_cpu / $silent_hammer % | | |"
else
  echo "| $without | not measured: ${why:-the measurement printed no figure} | | |"
fi

for kind in pipewire pulseaudio; do
  case $kind in
    pipewire) server=PipeWire target=12 minutes=7 ;;
    pulseaudio) server=PulseAudio target=20 minutes=6 ;;
  esac
  echo "sound servers: $server (about $minutes min)" >&2
  run "$evidence/$kind" measure_on "$kind"
  print_rows "$server" "$evidence/$kind/values.txt" "$why" "$target"
done
