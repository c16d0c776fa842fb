#!/usr/bin/env bash
# Builds the benchmarks (Release, build-bench/), measures, and writes the
# figures beside their targets to docs/performance.md (a part run alone only
# prints its rows). Benchmarks report; they never fail. A benchmark that
# fails or cannot run shows its rows as "not measured", with the reason.
#
# Usage: ./bench.sh [PART...]   PART: cadence latency startup footprint ticks sound
# All of them take about 22 minutes: three 30 s tick-cadence runs, a 57 s
# game for the mixing callback, two 30 s footprint runs, and the game without
# sound, on PipeWire and on PulseAudio (bench/sound_servers.sh, 14 min).
set -euo pipefail
cd "$(dirname "$0")"
build="build-bench"
bench=$build/bench
all_parts=(cadence latency startup footprint ticks sound)
parts=("$@")
((${#parts[@]})) || parts=("${all_parts[@]}")
for part in "${parts[@]}"; do
  [[ " ${all_parts[*]} " == *" $part "* ]] || { echo "bench.sh: no part \"$part\"; the parts: ${all_parts[*]}" >&2; exit 2; }
done
wanted() { [[ " ${parts[*]} " == *" $1 "* ]]; }
source tools/packages.sh
tools/ensure-packages.sh "${NOLU_BUILD_PACKAGES[@]}" "${NOLU_TEST_PACKAGES[@]}" "${NOLU_BENCH_PACKAGES[@]}"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNOLU_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
targets=(bench_cadence bench_key_latency bench_controller_latency bench_sound_latency bench_mix_callback bench_startup bench_footprint
         bench_tick_cost nolu window_layout_for_shell sound_probe sound_report bench_busy_cores subject_silent_game)
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}" >/dev/null

export QT_QPA_PLATFORM=offscreen
# Rows of the table come from the programs themselves ("| ... |" lines);
# "key=value" lines carry figures that the table combines below.
rows=()
values=()
# collect WHAT COMMAND...: runs one benchmark. If it fails, or prints no row and
# no figure, WHAT shows as not measured with the reason: its exit status and the
# last line it wrote on standard error.
collect() {
  local what=$1 line status=0 output errors
  shift
  output=$(mktemp)
  errors=$(mktemp)
  "$@" >"$output" 2>"$errors" || status=$?
  local before=$((${#rows[@]} + ${#values[@]}))
  while IFS= read -r line; do
    case "$line" in
      "|"*) rows+=("$line") ;;
      *=*) values+=("$line") ;;
    esac
  done <"$output"
  if ((status != 0)); then
    not_measured "$what" "exit status $status$(last_words "$errors")"
  elif ((${#rows[@]} + ${#values[@]} == before)); then
    not_measured "$what" "it printed no figure$(last_words "$errors")"
  fi
  rm -f "$output" "$errors"
}
last_words() { [[ ! -s "$1" ]] || echo ": $(tail -n 1 "$1")"; }
not_measured() { row "$1" "not measured: $2"; }
value() {
  local entry
  for entry in "${values[@]}"; do
    if [[ "${entry%%=*}" == "$1" ]]; then echo "${entry#*=}"; fi
  done
}
row() { rows+=("| $1 | $2 | ${3:-} | ${4:-} |"); }

tick_cost() {
  # Time per tick: median of five Google Benchmark repetitions.
  local ticks scenario ns out total
  ticks=$("$bench/bench_tick_cost" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
            --benchmark_format=csv 2>/dev/null || true)
  for scenario in rules window; do
    ns=$(awk -F, -v want="\"runTicks/${scenario}_median\"" '$1 == want { print $4 }' <<<"$ticks")
    if [[ -n "$ns" ]]; then
      row "Time per tick, $scenario (median of 5 runs)" "$(awk -v t="$ns" 'BEGIN { printf "%.2f us", t / 1000 }')"
    else
      not_measured "Time per tick, $scenario" "bench_tick_cost gave no median"
    fi
  done
  # Instructions per tick: callgrind counts only the measured ticks.
  if command -v valgrind >/dev/null; then
    for scenario in rules window; do
      out=$(mktemp)
      valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out" \
        "$bench/bench_tick_cost" --instructions "$scenario" 2000 >/dev/null 2>&1 || true
      total=$(awk '/^summary:/ { print $2 }' "$out")
      rm -f "$out"
      if [[ -n "$total" ]]; then
        row "Instructions per tick, $scenario (callgrind, 2000 ticks)" "$((total / 2000))"
      else
        not_measured "Instructions per tick, $scenario" "callgrind wrote no summary"
      fi
    done
  else
    not_measured "Instructions per tick" "valgrind is not installed"
  fi
}

if wanted cadence; then
  echo "running: tick cadence (3 x 30 s)" >&2
  collect "Tick cadence" "$bench/bench_cadence"
  collect "Tick cadence, other cores busy" "$bench/bench_cadence" --busy
  collect "Tick cadence, other cores busy, priority as it was" "$bench/bench_cadence" --busy --keep-priority
fi

if wanted latency; then
  echo "running: key latency, controller latency (15 s), sound latency, mixing callback (57 s)" >&2
  collect "Key latency" "$bench/bench_key_latency"
  collect "Controller latency" "$bench/bench_controller_latency"
  collect "Sound latency" "$bench/bench_sound_latency"
  sound=$(value sound_restart_mean_ms)
  key=$(value key_to_restart_median_us)
  if [[ -n "$sound" && -n "$key" ]]; then
    row "Key-down to first mixed sound sample, mean" \
      "$(awk -v k="$key" -v s="$sound" 'BEGIN { printf "%.2f ms (key %.1f us + sound %.2f ms)", s + k / 1000, k, s }')"
  else
    not_measured "Key-down to first mixed sound sample, mean" "the key or the sound latency is missing"
  fi
  collect "Mixing callback" "$bench/bench_mix_callback"
fi

if wanted startup; then
  echo "running: start-up" >&2
  collect "Start-up" "$bench/bench_startup"
fi
if wanted footprint; then
  echo "running: footprint (2 x 30 s)" >&2
  collect "Footprint" "$bench/bench_footprint"
fi

if wanted ticks; then
  echo "running: tick cost" >&2
  tick_cost
fi

if wanted sound; then
  # The game on real sound servers, on a virtual X display.
  collect "Sound servers" bench/sound_servers.sh "$build"
  # The same press to sound through Wine, for the Windows game (about 3 min
  # where its libraries are built; bench/wine_sound.sh).
  collect "Wine" bench/wine_sound.sh "$build"
fi

# What would meet a missed figure, by the start of its name: the levers
# known today and what each would cost.
remedy() {
  case $1 in
    "Tick interval"* | "Ticks "*)
      echo "the window's thread granted its priority (RealtimeKit on the desktop, or RLIMIT_NICE); beyond nice -15 only a realtime class, which the event loop's locks and allocations rule out" ;;
    "Start-up ratio"*)
      echo "the font reader on a core of its own from its start: the scheduler at times puts it on the window thread's core, and the two then share it for a scheduler tick (about 4 ms; perf sched timehist shows it), which a program with no second thread never meets; on a busy machine the medians move by about the miss, so run it again first" ;;
    "Game CPU, a game"*)
      echo "fewer wake-ups for the game's stream (a larger quantum, which costs key-to-sound time) or fewer frames drawn (only what moved)" ;;
    "Key press (XTEST)"*)
      echo "a shorter buffer (PulseAudio) or quantum (PipeWire), which costs dropouts on a busy machine" ;;
    "START after idling"*)
      echo "a stream held open but silent at the title, as on PipeWire, which costs the server's CPU while idle" ;;
    "Dropouts"*)
      echo "a larger buffer or quantum, which costs key-to-sound time" ;;
    "Every core busy"*)
      echo "for a press not heard: the sound thread's own account of what it played and dropped; for a dropout on PulseAudio: the game's audio thread in a realtime class like the server's (SDL asks RealtimeKit for it when told to, which a desktop has and this lab lacks; docs/sound.md), else a larger buffer, which costs key-to-sound time" ;;
    "Idle CPU"*)
      echo "the stream closed sooner after GAME OVER, so the sink suspends" ;;
    *) echo "not worked out yet" ;;
  esac
}

# The rows as the figures page has them: figure, target, measured, met or
# missed, and for a missed one what would meet it.
page_rows() {
  local line figure measured target verdict fix
  for line in "${rows[@]}"; do
    IFS='|' read -r _ figure measured target verdict _ <<<"$line"
    figure=${figure# } figure=${figure% } measured=${measured# } measured=${measured% }
    target=${target# } target=${target% } verdict=${verdict# } verdict=${verdict% }
    fix=
    [[ $verdict != MISSED ]] || fix=$(remedy "$figure")
    echo "| $figure | $target | $measured | $verdict | $fix |"
  done
}

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
memory=$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
qt=$(awk -F'"' '/define QT_VERSION_STR/ { print $2 }' /usr/include/*/qt6/QtCore/qconfig.h 2>/dev/null | head -n 1 || true)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
table() {
  echo "Machine: $cpu, $(nproc) cores, $memory; $(uname -sr); Qt ${qt:-6}; offscreen platform (Xvfb for the sound servers); $(date -u +%Y-%m-%d)."
  echo "Other work on the machine: load average $load_before before the run, $load_after after it (1, 5, 15 min)."
  echo
  echo "| Figure | Target | Measured | | What would meet it |"
  echo "|---|---|---|---|---|"
  page_rows
}
if [[ ${parts[*]} == "${all_parts[*]}" ]]; then
  {
    echo "# Performance"
    echo
    echo "Written by \`./bench.sh\` from its last full run; edit the benchmarks, not this page. Why each"
    echo "target is measured against the floor it names: [architecture.md](architecture.md#benchmarks-and-their-floors)."
    echo
    table
  } >docs/performance.md
  echo "bench.sh: wrote docs/performance.md" >&2
fi
echo
table
