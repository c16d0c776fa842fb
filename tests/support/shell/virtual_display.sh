# shellcheck shell=bash disable=SC2154 # the layout comes from load_window_layout
# Sourced by the tests that run the real game on a virtual desktop: an X
# server (Xvfb) and a D-Bus session bus of the test's own, as a desktop gives
# its programs. The game reaches for the session bus at start-up (Qt for its
# desktop integration, SDL for its audio thread's priority); without one,
# libdbus tries to autolaunch a bus through dbus-launch, which a fresh machine
# lacks, and leaks its error message when that fails.
#
# Nothing here sleeps for a fixed time standing in for "the game has started",
# "the window has drawn" or "the game reacted": every wait polls something the
# test can observe (the X server, the window's map state, a screenshot) and
# fails the test with one line when it does not come within its limit.
#
# Everything started here ends when the script exits, pass or fail; callers
# add their own clean-ups with on_exit instead of setting an EXIT trap.
#
#   on_exit COMMAND...                run COMMAND when the script exits (the
#                                     last registered runs first)
#   load_window_layout TOOL           where the window's controls lie, from TOOL
#   start_virtual_display             Xvfb on a free display and a session bus;
#                                     DISPLAY and DBUS_SESSION_BUS_ADDRESS exported
#   start_display_test [TOOL...]      the display's tools and each TOOL checked,
#                                     the display started, and Qt's platform
#                                     left to the display
#   start_game LOG COMMAND...         the game in the background; sets game_pid
#   start_game_on_display             the game ($game) on SDL's silent driver,
#                                     its log in $shots/game.log; waits for its
#                                     window (wait_for_game_window)
#   end_game                          ends the game if it still runs
#   end_game_with_f3 WHAT             END from the keyboard; the game must exit 0
#   ended_well CODE                   whether exit status CODE is a good end
#   expect_only_game_lines LOG WHAT   fails unless LOG holds only the game's
#                                     own lines, each whole
#   wait_for_game_window              the game's window shown and painted; sets window
#   shoot NAME                        a screenshot, $shots/NAME.png
#   wait_for_colour WHAT NAME X Y W H R,G,B
#                                     re-shoots NAME until the box is all that colour
#   box_sum NAME X Y W H              a checksum of a box of a screenshot
#   game_over_shows NAME              whether screenshot NAME shows GAME OVER
#   wait_until SECONDS COMMAND...     runs COMMAND until it succeeds
#   start_window_manager [NAME]       a window manager on the display (openbox
#                                     unless NAME says another), until the
#                                     script exits
#   activate_game_window              the game window ($window) activated, with
#                                     the keyboard focus
#   open_version_window               HELP > VERSION from the keyboard on the game
#                                     window; sets version_window
#   end_process PID                   ends a background process of the script
#   ignore_library_leaks SUPPRESSIONS under the sanitizers, leaks LeakSanitizer
#                                     is told to leave (a library's, not the
#                                     game's) are left, wherever they start
#
# Boxes are in the game window's client area (below the menu bar), in pixels.

# Clean-ups, run on exit; a signal that ends the script exits through them too.
# exit_status is the script's exit status then, for clean-ups that keep the
# evidence of a failure.
exit_commands=()
exit_status=0
on_exit() {
  local command
  printf -v command '%q ' "$@"
  exit_commands=("$command" "${exit_commands[@]}")
}
run_exit_commands() {
  # shellcheck disable=SC2034 # read by the clean-ups
  exit_status=$?
  local command
  for command in "${exit_commands[@]}"; do
    eval "$command" || true
  done
  exit_commands=()
}
trap run_exit_commands EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# How long a wait may take before the test fails, in seconds. Every wait ends
# as soon as what it waits for shows, so the limit only matters on failure; it
# is sized for the sanitized game on a busy machine, which starts many times
# slower than the plain one (and a cold machine builds its font cache first).
wait_limit=${NOLU_WAIT_LIMIT:-120}

# Sets client_width, client_height, field_x, points_counter_x, f_target_centre_x,
# guide_x and the like (see window_layout_for_shell.cpp) from TOOL, which
# prints them from the table the window itself is built from.
load_window_layout() {
  local assignments
  assignments=$("$1") || fail "the layout tool $1 failed"
  eval "$assignments"
  # Where the checks look: halfway down the field every guide line shows, and
  # on the judgement line between lane A's and lane S's badges nothing covers it.
  # shellcheck disable=SC2034,SC2154 # read by the scripts that source this
  field_middle_y=$((field_y + field_height / 2))
  # shellcheck disable=SC2034,SC2154
  between_badges_x=$(((badge_x[0] + badge_width + badge_x[1]) / 2))
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Fails unless the display's tools, and each TOOL given, are installed.
require_tools() {
  local tool
  for tool in Xvfb dbus-daemon xdpyinfo xwininfo xdotool import convert "$@"; do
    command -v "$tool" >/dev/null || fail "missing tool: $tool"
  done
}

# shellcheck source=wait_until.sh
source "$(dirname "${BASH_SOURCE[0]}")/wait_until.sh"

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# Ends background process PID of this script: asks it to end, forces it after
# ten seconds, and collects it.
end_process() {
  local pid=$1
  [[ -n $pid ]] || return 0
  kill "$pid" 2>/dev/null || true
  wait_until 10 process_gone "$pid" || kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# The game under test, once started; ended on exit.
game_pid=
game_log=
# Screenshots go here unless the caller chose a folder.
shots=${shots:-}

x_server_answers() { xdpyinfo >/dev/null 2>&1; }

# Qt and the system's libraries are built without frame pointers, so only
# the slow unwinder reaches the library frame a suppression names.
ignore_library_leaks() {
  [[ -n ${ASAN_OPTIONS:-} ]] || return 0
  export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
  export LSAN_OPTIONS="suppressions=$1:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

# Starts Xvfb on a display number it picks itself and a session bus, exports
# DISPLAY and DBUS_SESSION_BUS_ADDRESS, and ends both, and the game, when the
# script exits.
start_virtual_display() {
  if [[ -z "$shots" ]]; then
    shots=$(mktemp -d)
    on_exit rm -rf "$shots"
  fi
  mkdir -p "$shots"
  on_exit end_game_and_display
  start_x_server
  start_session_bus
}

# -noreset: by default the server resets whenever its last client leaves, and
# refuses the next game that connects during the reset. The screen holds the
# game window at 2x.
start_x_server() {
  local number_file=$shots/.display-number
  Xvfb -displayfd 3 -noreset -screen 0 1024x900x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
  virtual_display_pid=$!
  # Xvfb writes its display number once it accepts connections.
  wait_until "$wait_limit" test -s "$number_file" || fail "Xvfb gave no display number within $wait_limit s"
  DISPLAY=":$(head -n 1 "$number_file")"
  export DISPLAY
  rm -f "$number_file"
  wait_until "$wait_limit" x_server_answers || fail "the X server on $DISPLAY did not answer within $wait_limit s"
  # On a desktop the keyboard is in use before any game starts. Keys from a
  # keyboard other than the last one used make X tell every client to read
  # the keymap again (a few milliseconds): the tests' keys come from XTEST's
  # keyboard, so one is pressed now rather than at the game's first key.
  xdotool key shift
}

# A dbus-daemon with the desktop's usual session configuration. --nofork keeps
# it a child of this script, so that it ends with the test even when ctest
# ends the test for running too long.
start_session_bus() {
  local address_file=$shots/.bus-address
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$address_file" >/dev/null 2>&1 &
  session_bus_pid=$!
  # dbus-daemon prints its address once it listens there.
  wait_until "$wait_limit" test -s "$address_file" || fail "dbus-daemon gave no address within $wait_limit s"
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
  export DBUS_SESSION_BUS_ADDRESS
  rm -f "$address_file"
}

virtual_display_pid=
session_bus_pid=

# What the desktop started for itself on the test's bus and left behind
# (KWin has kglobalaccel5 started, which outlives it): every process that
# carries this test's bus address but is no descendant of the script.
end_bus_services() {
  [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] || return 0
  local environ pid
  while IFS= read -r environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    descends_from_script "$pid" || end_process "$pid"
  done < <(grep -lsxzF "DBUS_SESSION_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS" /proc/[0-9]*/environ)
}
descends_from_script() {
  local pid=$1 line
  while ((pid > 1)); do
    ((pid == $$)) && return 0
    line=$(cat "/proc/$pid/stat" 2>/dev/null) || return 1
    read -r _ pid _ <<<"${line##*) }"
  done
  return 1
}

end_game() {
  end_process "$game_pid"
  game_pid=
}

# The game first, while its display and bus are still there to leave from.
end_game_and_display() {
  end_game
  end_process "$session_bus_pid"
  end_process "$virtual_display_pid"
  end_bus_services
  session_bus_pid=
  virtual_display_pid=
}

# Starts COMMAND... in the background with its output in LOG.
start_game() {
  game_log=$1
  shift
  "$@" >"$game_log" 2>&1 &
  game_pid=$!
}

# What every test of the game on the display does first. The tests run with
# Qt's offscreen platform set; the game here talks to the X server.
start_display_test() {
  require_tools "$@"
  start_virtual_display
  unset QT_QPA_PLATFORM
}

start_game_on_display() {
  start_game "$shots/game.log" env SDL_AUDIODRIVER=dummy "$game"
  wait_for_game_window
}

# F3 (END) on the game, which must end with exit code 0; WHAT begins the
# failure's line.
end_game_with_f3() {
  xdotool key F3
  wait_until "$wait_limit" process_gone "$game_pid" || fail_with_game_log "$1: F3 did not end the game"
  local code=0
  wait "$game_pid" || code=$?
  game_pid=
  ended_well "$code" || fail_with_game_log "$1: the game ended with exit code $code"
}

# Whether the game's exit status CODE says it ended well. Under the
# sanitizers, LeakSanitizer's own tracer, which stops every thread to look for
# leaks as the game exits, now and then crashes on a busy machine (a fault of
# LeakSanitizer that other projects meet too, not a leak report): the status
# is then LeakSanitizer's, and that this run had no leak check is said.
ended_well() {
  (($1 == 0)) && return 0
  if [[ -n $game_log ]] && grep -q '^Tracer caught signal' "$game_log" &&
    grep -q 'LeakSanitizer has encountered a fatal error' "$game_log"; then
    echo "note: LeakSanitizer's tracer crashed as the game exited: no leak check this time (see $game_log)"
    return 0
  fi
  return 1
}

# Fails with one line, then what the game said.
fail_with_game_log() {
  echo "FAIL: $*" >&2
  [[ -z "$game_log" ]] || cat "$game_log" >&2
  exit 1
}

# Fails unless every line of LOG is one of the game's own, whole: each
# begins with "Nolu: " (or "nolu: ") and holds it once. A library's own line,
# or two of the game's run together, fails it.
expect_only_game_lines() {
  local log=$1 what=$2 line
  while IFS= read -r line || [[ -n $line ]]; do
    if [[ ! $line =~ ^[Nn]olu:\  || $line =~ .[Nn]olu:\  ]]; then
      fail_with_game_log "$what: a line on standard error that is not one of the game's own: $line"
    fi
  done <"$log"
}

# Sets window to the game's window if X shows it now: mapped and viewable
# (--onlyvisible), owned by the game, titled exactly "Nolu". Qt also makes a
# hidden 1x1 window named "nolu", and xdotool's name match ignores case, so
# the title is compared here; focusing a window that is not viewable is an X
# error that ends xdotool.
game_window_shown() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$game_pid" --name '^Nolu$' 2>/dev/null); do
    if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "Nolu" ]]; then
      window=$id
      return 0
    fi
  done
  return 1
}

game_window_shown_or_game_gone() {
  game_window_shown || ! kill -0 "$game_pid" 2>/dev/null
}

# Client-area origin on the screen of the game's window.
left=
top=
find_client_area() {
  # xwininfo's absolute corner holds under a window manager's frame too, where
  # xdotool's reported position adds the frame twice.
  local info height
  info=$(xwininfo -id "$window")
  left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  height=$(sed -n 's/^ *Height: *//p' <<<"$info")
  # The client area is the window's bottom part; the menu bar sits above it.
  top=$(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") + height - client_height))
}

# Waits until the game (started with start_game) shows its window and has
# painted it, then sets window, left and top. Fails with one line if the game
# ends first or the window does not come within the limit.
wait_for_game_window() {
  window=
  wait_until "$wait_limit" game_window_shown_or_game_gone ||
    fail_with_game_log "the game window was not shown within $wait_limit s"
  [[ -n "$window" ]] || fail_with_game_log "the game ended before it showed its window"
  # A window that is mapped but not yet painted shows whatever lay under it;
  # once painted, the left part inside the points counter's border is white.
  # Some window managers (KWin) place the window only after it shows, so
  # each look finds it again.
  wait_until "$wait_limit" game_window_painted ||
    fail_with_game_log "the game window painted: the points counter's left part is" \
      "$(box_colour first-paint "${first_paint_box[@]}"), not white, after $wait_limit s"
  echo "ok: the game window painted"
}
game_window_painted() {
  find_client_area
  first_paint_box=($((points_counter_x + 4)) $((points_counter_y + 4)) $((points_counter_width / 2))
    $((points_counter_height / 2)))
  box_shows first-paint "${first_paint_box[@]}" "255,255,255"
}

shoot() { import -window root "$shots/$1.png"; }

# The colour of every pixel of a box of screenshot NAME as "r,g,b", or
# "mixed" when the box holds more than one colour.
box_colour() {
  local name=$1 x=$2 y=$3 width=$4 height=$5
  convert "$shots/$name.png" -crop "${width}x${height}+$((left + x))+$((top + y))" +repage \
    -format '%k %[fx:int(255*p{0,0}.r)],%[fx:int(255*p{0,0}.g)],%[fx:int(255*p{0,0}.b)]' info: |
    { read -r count colour; [[ $count == 1 ]] && echo "$colour" || echo mixed; }
}

box_shows() {
  shoot "$1"
  [[ "$(box_colour "$1" "$2" "$3" "$4" "$5")" == "$6" ]]
}

# Re-shoots NAME until the box X Y W H is all of colour R,G,B and says
# "ok: WHAT"; fails the test if the colour does not show within the limit.
wait_for_colour() {
  local what=$1 name=$2 x=$3 y=$4 width=$5 height=$6 colour=$7
  if ! wait_until "$wait_limit" box_shows "$name" "$x" "$y" "$width" "$height" "$colour"; then
    fail_with_game_log "$what: the box ${width}x${height} at ($x, $y) of $name is" \
      "$(box_colour "$name" "$x" "$y" "$width" "$height"), not $colour, after $wait_limit s"
  fi
  echo "ok: $what"
}

# A checksum of a box of screenshot NAME, to tell whether it changed.
box_sum() {
  convert "$shots/$1.png" -crop "$4x$5+$((left + $2))+$((top + $3))" +repage -format '%#' info:
}

# Whether screenshot NAME shows GAME OVER: any of its green in the label's box.
game_over_shows() {
  convert "$shots/$1.png" -crop "${game_over_width}x${game_over_height}+$((left + game_over_x))+$((top + game_over_y))" +repage \
    -fill black +opaque '#00FF00' -format '%[fx:maxima.g]' info: | grep -q '^1'
}

# A viewable window of the game other than its game window ($window) whose
# title ends in TITLE_END, or any such window when TITLE_END is empty; sets
# other_window.
other_window_shown() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$game_pid" --name '' 2>/dev/null); do
    [[ $id != "$window" && "$(xdotool getwindowname "$id" 2>/dev/null)" == *"$1" ]] || continue
    other_window=$id
    return 0
  done
  return 1
}

# Activation is the window manager's word; the keyboard focus follows once the
# game takes it (WM_TAKE_FOCUS), which a busy machine may delay past the key.
game_window_has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }
activate_game_window() {
  xdotool windowactivate --sync "$window" 2>/dev/null
  wait_until "$wait_limit" game_window_has_focus || fail_with_game_log "the game window never got the keyboard focus"
}

# HELP(&H) > VERSION from the keyboard, on the game window with the keyboard
# focus: Alt+H opens the menu on its only command, and Return chooses it once
# the menu shows. Sets version_window.
version_window=
open_version_window() {
  xdotool key alt+h
  wait_until "$wait_limit" other_window_shown '' || fail_with_game_log "Alt+H opened no menu within $wait_limit s"
  xdotool key Return
  wait_until "$wait_limit" other_window_shown "ﾊﾞｰｼﾞｮﾝ情報" ||
    fail_with_game_log "the version window did not open within $wait_limit s"
  # shellcheck disable=SC2034 # read by the scripts that source this
  version_window=$other_window
}

# A window manager on the display, openbox unless NAME says another, for the
# tests that need what a window manager does (frames, the task bar's states,
# activation), until the script exits. Each gets a home folder of its own for
# the settings it writes; each announces itself on the root window once it
# manages the screen.
window_manager_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_window_manager() {
  local name=${1:-openbox} tool home
  local -a command
  case $name in
    openbox) command=(openbox --sm-disable) ;;
    xfwm4) command=(xfwm4 --compositor=off --sm-client-disable) ;;
    metacity) command=(metacity) ;;
    mutter) command=(mutter --x11) ;;
    kwin_x11) command=(kwin_x11) ;;
    fluxbox) command=(fluxbox) ;;
    icewm) command=(icewm) ;;
    *) fail "no way known to start the window manager $name" ;;
  esac
  for tool in "${command[0]}" xprop; do
    command -v "$tool" >/dev/null || fail "missing tool: $tool"
  done
  home=$(mktemp -d)
  on_exit rm -rf "$home"
  # fluxbox sets a wallpaper through a helper that, failing on Xvfb, says so
  # in a window of its own, which takes the keyboard.
  mkdir "$home/.fluxbox"
  echo "background: none" >"$home/.fluxbox/overlay"
  # KWIN_COMPOSE=N: a compositing KWin draws the screen where Xvfb's
  # screenshots do not look.
  HOME=$home KWIN_COMPOSE=N XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache "${command[@]}" >"$home/log" 2>&1 &
  on_exit end_process "$!"
  wait_until "$wait_limit" window_manager_runs || fail "$name did not take the screen within $wait_limit s"
}
