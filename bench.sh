#!/usr/bin/env bash
# Builds the benchmarks (Release, build-bench/) and prints one table of the
# game's figures beside their targets. Benchmarks report; they never fail.
# Takes about eleven minutes: two 30 s tick-cadence runs, a 57 s game for the mixing
# callback, two 30 s footprint runs, and the game on PipeWire and on PulseAudio
# (bench/sound_servers.sh, about 6 min). A benchmark that fails or cannot
# run shows its rows as "not measured", with the reason.
set -euo pipefail
cd "$(dirname "$0")"
build="build-bench"
bench=$build/bench

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNOLU_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
targets=(bench_cadence bench_key_latency bench_controller_latency bench_sound_latency bench_mix_callback bench_startup bench_footprint
         bench_tick_cost nolu window_layout_for_shell sound_probe sound_report bench_busy_cores)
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

echo "running: tick cadence (2 x 30 s), key latency, controller latency (15 s), sound latency, mixing callback (57 s), start-up, footprint (2 x 30 s), tick cost, sound servers (6 min)" >&2
collect "Tick cadence" "$bench/bench_cadence"
collect "Tick cadence, other cores busy" "$bench/bench_cadence" --busy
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

collect "Start-up" "$bench/bench_startup"
collect "Footprint" "$bench/bench_footprint"

# Time per tick: median of five Google Benchmark repetitions.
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

# The game on real sound servers, on a virtual X display.
collect "Sound servers" bench/sound_servers.sh "$build"

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
memory=$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
qt=$(awk -F'"' '/define QT_VERSION_STR/ { print $2 }' /usr/include/*/qt6/QtCore/qconfig.h 2>/dev/null | head -n 1 || true)
echo
echo "Machine: $cpu, $(nproc) cores, $memory; $(uname -sr); Qt ${qt:-6}; offscreen platform (Xvfb for the sound servers); $(date -u +%Y-%m-%d)"
echo
echo "| Figure | Measured | Target | |"
echo "|---|---|---|---|"
printf '%s\n' "${rows[@]}"
