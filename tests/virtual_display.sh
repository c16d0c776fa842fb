# Sourced by the tests that run the real game on a virtual X display.

# Needs these tools, besides those named by the caller.
require_tools() {
  local tool
  for tool in Xvfb xdpyinfo xdotool "$@"; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
  done
}

# The game under test, once started; ended together with the display.
game_pid=

# Starts Xvfb on a display number it picks itself and exports DISPLAY. The
# display and the game end when the script exits. -noreset: by default the
# server resets whenever its last client leaves, and refuses the next game
# that connects during the reset.
start_virtual_display() {
  local numbers
  numbers=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 640x480x24 -nolisten tcp 3>"$numbers" >/dev/null 2>&1 &
  virtual_display_pid=$!
  for _ in $(seq 100); do [[ -s "$numbers" ]] && break; sleep 0.05; done
  export DISPLAY=":$(head -n 1 "$numbers")"
  rm -f "$numbers"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  trap end_game_and_display EXIT
}

end_game_and_display() {
  [[ -n "$game_pid" ]] && kill "$game_pid" 2>/dev/null || true
  kill "$virtual_display_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}

# Prints the id of the game window once it is up; prints nothing if the game
# (process id $1) dies or no window comes within ten seconds.
find_game_window() {
  local window
  for _ in $(seq 100); do
    window=$(xdotool search --name '^Nolu$' 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && { echo "$window"; return; }
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
}
