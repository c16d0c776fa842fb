# shellcheck shell=bash
# Sourced by the tests and benchmarks that play the game on a real sound server.
#
# Each server runs in a runtime folder of its own (XDG_RUNTIME_DIR) with a D-Bus
# session of its own, and plays into a null sink named $sound_sink whose monitor
# can be recorded; a player's desktop has the same pieces with a card instead of
# the null sink. Everything started here is stopped when the script exits, pass
# or fail, after whatever EXIT trap the script had already set. On a failure the
# server's state and the end of its logs are printed, and kept with the whole
# logs in $sound_server_evidence_dir where the script sets one.
#
#   sound_server_prepare KIND     pulseaudio or pipewire: the runtime folder, the
#                                 D-Bus session and the server's configuration,
#                                 with no server yet; exports what a game needs
#                                 (XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS,
#                                 PULSE_CLIENTCONFIG)
#   sound_server_start            starts the server (again) and waits until its
#                                 sink answers; sets sound_server_pids
#   sound_server_up KIND          both of the above
#   sound_server_kill             SIGKILL to every server process, by PID
#   record_monitor FILE           records the sink's monitor to a WAV file in the
#                                 background, from when it returns; sets recorder_pid
#   stop_recording                ends the recording and closes its file
#   streams_of PID                how many streams the process PID holds
#   sink_state [SINK]             RUNNING, IDLE or SUSPENDED
#   add_sink NAME                 a second null sink, e.g. a headset
#   remove_sink NAME              unplugs it again
#   move_streams_of PID SINK      moves the process's streams to SINK
#   wait_until SECONDS COMMAND... runs COMMAND until it succeeds; 1 after SECONDS
#
# Example:
#   source tests/support/shell/sound_server.sh
#   sound_server_up pipewire
#   record_monitor "$out/played.wav"
#   nolu & ... ; sound_server_kill; sleep 3; sound_server_start; ...

sound_sink=nolu_test
sound_server_kind=
sound_server_dir=
sound_server_pids=()
sound_server_names=()
sound_server_dbus_pid=
recorder_pid=
# Where sound_server_keep_evidence copies the server's logs; none by default.
sound_server_evidence_dir=
# How long the server may take to come up, in seconds: a sanitized game beside
# it on a cold 2-core machine slows everything down.
sound_server_limit=${NOLU_WAIT_LIMIT:-30}

# The server's state and logs follow on exit (sound_server_keep_evidence).
sound_server_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# shellcheck source=wait_until.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"

# Stops everything on exit: through on_exit where virtual_display.sh was
# sourced first, otherwise ahead of whatever EXIT trap the script had set.
sound_server_chain_exit_trap() {
  if declare -F on_exit >/dev/null; then
    on_exit sound_server_stop_everything
    return
  fi
  local previous words
  # trap -p quotes the command as the shell reads it back.
  eval "words=($(trap -p EXIT))"
  previous=${words[2]:-}
  # shellcheck disable=SC2064 # the previous trap is expanded now, on purpose
  trap "exit_status=\$?; sound_server_stop_everything; $previous" EXIT
}

sound_server_stop_everything() {
  stop_recording
  [[ ${exit_status:-0} == 0 ]] || sound_server_keep_evidence
  sound_server_kill
  if [[ -n "$sound_server_dbus_pid" ]]; then kill "$sound_server_dbus_pid" 2>/dev/null || true; fi
  sound_server_dbus_pid=
  if [[ -n "$sound_server_dir" && -z "${NOLU_KEEP_SOUND_SERVER_DIR:-}" ]]; then rm -rf "$sound_server_dir"; fi
}

# What the server was doing when the script failed, for the one who reads the
# failure: its streams, sinks and links and the end of its logs on standard
# error, and all of it with the whole logs in $sound_server_evidence_dir when
# the script set one.
sound_server_keep_evidence() {
  [[ -n "$sound_server_dir" ]] || return 0
  local state=$sound_server_dir/state-at-failure.txt
  {
    local i
    for i in "${!sound_server_pids[@]}"; do
      kill -0 "${sound_server_pids[i]}" 2>/dev/null || echo "== ${sound_server_names[i]} had ended"
    done
    echo "== pactl list short sinks"
    pactl list short sinks 2>&1
    echo "== pactl list short sink-inputs"
    pactl list short sink-inputs 2>&1
    if [[ $sound_server_kind == pipewire ]]; then
      echo "== pw-link --links"
      pw-link --links 2>&1
    fi
  } >"$state"
  {
    echo "--- the sound server at the failure"
    cat "$state"
    local log
    for log in "$sound_server_dir"/*.log; do
      [[ -s $log ]] || continue
      echo "--- the last lines of $(basename "$log")"
      tail -n 15 "$log"
    done
  } >&2
  if [[ -n ${sound_server_evidence_dir:-} ]]; then
    mkdir -p "$sound_server_evidence_dir"
    cp "$state" "$sound_server_dir"/*.log "$sound_server_evidence_dir"/ 2>/dev/null || true
  fi
}

# PulseAudio's configuration: the native protocol on the runtime folder's
# socket, anyone on it allowed (the tests run as root or as a user alike), the
# null sink as the default, and suspension after a second of idling so the
# tests see it soon.
sound_server_write_pulseaudio_config() {
  cat >"$sound_server_dir/pulseaudio.pa" <<EOF
load-module module-native-protocol-unix auth-anonymous=1
load-module module-null-sink sink_name=$sound_sink sink_properties=device.description=Nolu_test_sink
load-module module-suspend-on-idle timeout=1
set-default-sink $sound_sink
EOF
}

# PipeWire's: the null sink as a fragment read at every start, so a restarted
# server has it again under the same name. It drives the graph itself, as a card
# would. WirePlumber suspends idle nodes after 5 s by its own default.
sound_server_write_pipewire_config() {
  mkdir -p "$sound_server_dir/config/pipewire/pipewire.conf.d"
  cat >"$sound_server_dir/config/pipewire/pipewire.conf.d/nolu-null-sink.conf" <<EOF
context.objects = [
  { factory = adapter
    args = {
      factory.name     = support.null-audio-sink
      node.name        = "$sound_sink"
      node.description = "Nolu test sink"
      media.class      = Audio/Sink
      object.linger    = true
      audio.position   = [ FL FR ]
      priority.session = 2000
      priority.driver  = 2000
    }
  }
]
EOF
  # WirePlumber quits at start where logind has no seats folder (a container, a
  # fresh root), because its Bluetooth part asks logind; the tests need no
  # Bluetooth.
  mkdir -p "$sound_server_dir/config/wireplumber/bluetooth.lua.d"
  echo 'bluez_monitor.enabled = false' >"$sound_server_dir/config/wireplumber/bluetooth.lua.d/80-no-bluetooth.lua"
}

sound_server_prepare() {
  sound_server_kind=$1
  case "$sound_server_kind" in
    pulseaudio | pipewire) ;;
    *) sound_server_fail "unknown sound server '$sound_server_kind' (pulseaudio or pipewire)" ;;
  esac
  local tool
  for tool in dbus-daemon pactl "$sound_server_kind"; do
    command -v "$tool" >/dev/null || sound_server_fail "missing tool: $tool"
  done
  sound_server_dir=$(mktemp -d)
  sound_server_chain_exit_trap
  mkdir -p "$sound_server_dir/config" "$sound_server_dir/state"
  # The PulseAudio protocol's folder exists before any server or client runs, as
  # on a desktop: pipewire-pulse gives up when a client (pactl asking for the
  # sink) makes it between its own look and its own mkdir.
  mkdir -m 700 "$sound_server_dir/pulse"
  "sound_server_write_${sound_server_kind}_config"

  # Clients never start a server of their own: a desktop's server is started by
  # the session, and a test decides itself when the server is there.
  cat >"$sound_server_dir/client.conf" <<EOF
autospawn = no
cookie-file = $sound_server_dir/cookie
EOF
  export PULSE_CLIENTCONFIG=$sound_server_dir/client.conf
  export XDG_RUNTIME_DIR=$sound_server_dir
  unset PULSE_SERVER PULSE_SINK PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR

  local bus
  bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) ||
    sound_server_fail "dbus-daemon did not start a session bus"
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
  sound_server_dbus_pid=$(sed -n 2p <<<"$bus")
  export DBUS_SESSION_BUS_ADDRESS
}

# Starts one server process with its log in the runtime folder; its settings and
# state stay in the runtime folder, away from the user's own.
sound_server_spawn() {
  local log=$sound_server_dir/$1.log
  env XDG_CONFIG_HOME="$sound_server_dir/config" XDG_STATE_HOME="$sound_server_dir/state" "$@" >>"$log" 2>&1 &
  sound_server_pids+=($!)
  sound_server_names+=("$1")
}

sink_answers() { sink_named "$sound_sink"; }
default_sink_is_ours() { [[ "$(pactl get-default-sink 2>/dev/null)" == "$sound_sink" ]]; }

sound_server_start() {
  [[ -n "$sound_server_dir" ]] || sound_server_fail "sound_server_start before sound_server_prepare"
  sound_server_pids=()
  sound_server_names=()
  if [[ "$sound_server_kind" == pulseaudio ]]; then
    # -n: none of the system's default.pa; -F: ours instead.
    sound_server_spawn pulseaudio -n -F "$sound_server_dir/pulseaudio.pa" --daemonize=no \
      --exit-idle-time=-1 --log-target=stderr
  else
    # A killed server leaves its socket behind: waiting on that one, the
    # session manager would start before the new server listens, fail to
    # connect and quit, and nothing would be linked.
    rm -f "$sound_server_dir/pipewire-0" "$sound_server_dir/pipewire-0.lock"
    sound_server_spawn pipewire
    wait_until "$sound_server_limit" test -S "$sound_server_dir/pipewire-0" ||
      sound_server_fail "pipewire made no socket within $sound_server_limit s"
    sound_server_spawn wireplumber
    sound_server_spawn pipewire-pulse
  fi
  wait_until "$sound_server_limit" sink_answers ||
    sound_server_fail "$sound_server_kind showed no sink $sound_sink within $sound_server_limit s"
  wait_until "$sound_server_limit" default_sink_is_ours ||
    sound_server_fail "$sound_server_kind did not make $sound_sink the default sink within $sound_server_limit s"
}

sound_server_up() {
  sound_server_prepare "$1"
  sound_server_start
}

sound_server_kill() {
  local pid
  for pid in "${sound_server_pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  for pid in "${sound_server_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  sound_server_pids=()
  sound_server_names=()
}

# s16 stereo at 48 kHz, the rate PipeWire runs at; PulseAudio resamples its
# 44.1 kHz for the recorder only. 10 ms fragments, so little is lost when the
# recording ends. Returns once the server lists the recording. A server that
# has just started may refuse it (pipewire-pulse answers a record stream made
# within its first moments with an input/output error), so a refused
# recording is started again.
record_monitor() {
  local try
  for try in 1 2 3; do
    parec --device="$sound_sink.monitor" --file-format=wav --format=s16le --rate=48000 --channels=2 \
      --latency-msec=10 "$1" 2>>"$sound_server_dir/recorder.log" &
    recorder_pid=$!
    wait_until "$sound_server_limit" recording_listed_or_refused
    kill -0 "$recorder_pid" 2>/dev/null && return 0
    wait "$recorder_pid" 2>/dev/null || true
  done
  recorder_pid=
  sound_server_fail "the server refused to record its monitor $try times"
}
recording_listed_or_refused() {
  ! kill -0 "$recorder_pid" 2>/dev/null ||
    pactl list source-outputs 2>/dev/null | grep -q "application.process.id = \"$recorder_pid\""
}

# SIGINT lets parec write the WAV header's final lengths.
stop_recording() {
  if [[ -n "$recorder_pid" ]]; then
    kill -INT "$recorder_pid" 2>/dev/null || true
    wait "$recorder_pid" 2>/dev/null || true
  fi
  recorder_pid=
}

# The sink inputs of process PID, counted from pactl's listing: both servers
# tag each stream with the process that made it.
streams_of() {
  pactl list sink-inputs 2>/dev/null | grep -c "application.process.id = \"$1\"" || true
}

# Those of them that play: a stream held connected but inactive is corked.
playing_streams_of() {
  pactl list sink-inputs 2>/dev/null | awk -v pid="$1" '
    /^Sink Input #/ { corked = "" }
    /^[[:space:]]*Corked:/ { corked = $2 }
    index($0, "application.process.id = \"" pid "\"") && corked == "no" { count++ }
    END { print count + 0 }'
}

sink_state() {
  pactl list short sinks 2>/dev/null | awk -v sink="${1:-$sound_sink}" '$2 == sink { print $NF }'
}

add_sink() {
  pactl load-module module-null-sink "sink_name=$1" >/dev/null ||
    sound_server_fail "$sound_server_kind did not add the sink $1"
  wait_until "$sound_server_limit" sink_named "$1" || sound_server_fail "the sink $1 did not show"
}
sink_named() { pactl list short sinks 2>/dev/null | awk -v sink="$1" '$2 == sink { found = 1 } END { exit !found }'; }

remove_sink() {
  local module
  module=$(pactl list short modules | awk -v arg="sink_name=$1" '$2 == "module-null-sink" && index($0, arg) { print $1 }')
  [[ -n "$module" ]] || sound_server_fail "no module holds the sink $1"
  pactl unload-module "$module" || sound_server_fail "$sound_server_kind did not remove the sink $1"
}

# The sink-input numbers of process PID.
stream_ids_of() {
  pactl list sink-inputs 2>/dev/null | awk -v pid="\"$1\"" '
    /^Sink Input #/ { id = substr($3, 2) }
    $1 == "application.process.id" && $3 == pid { print id }'
}

move_streams_of() {
  local id
  for id in $(stream_ids_of "$1"); do pactl move-sink-input "$id" "$2" || return 1; done
}
