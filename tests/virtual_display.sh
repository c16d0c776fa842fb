# shellcheck shell=bash
# Sourced by the tests that run the real game on a virtual X display.
#
# Nothing here sleeps for a fixed time standing in for "the game has started",
# "the window has drawn" or "the game reacted": every wait polls something the
# test can observe (the X server, the window's map state, a screenshot) and
# fails the test with one line when it does not come within its limit.
#
#   load_window_layout TOOL           where the window's controls lie, from TOOL
#   start_virtual_display             Xvfb on a free display; DISPLAY exported
#   start_game LOG COMMAND...         the game in the background; sets game_pid
#   wait_for_game_window              the game's window shown and painted; sets window
#   shoot NAME                        a screenshot, $shots/NAME.png
#   wait_for_colour WHAT NAME X Y W H R,G,B
#                                     re-shoots NAME until the box is all that colour
#   box_sum NAME X Y W H              a checksum of a box of a screenshot
#   wait_until SECONDS COMMAND...     runs COMMAND until it succeeds
#
# Boxes are in the game window's client area (below the menu bar), in pixels.

# How long a wait may take before the test fails, in seconds: generous, since a
# cold machine builds its font cache and a sanitized game starts several times
# slower.
wait_limit=${NOLU_WAIT_LIMIT:-30}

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

require_tools() {
  local tool
  for tool in Xvfb xdpyinfo xdotool import convert; do
    command -v "$tool" >/dev/null || fail "missing tool: $tool"
  done
}

# Runs COMMAND... until it succeeds, a twentieth of a second apart; returns 1
# once SECONDS have passed without success.
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# The game under test, once started; ended together with the display.
game_pid=
game_log=
# Screenshots go here unless the caller chose a folder.
shots=${shots:-}

x_server_answers() { xdpyinfo >/dev/null 2>&1; }

# Starts Xvfb on a display number it picks itself and exports DISPLAY. The
# display and the game end when the script exits. -noreset: by default the
# server resets whenever its last client leaves, and refuses the next game
# that connects during the reset.
start_virtual_display() {
  local numbers
  numbers=$(mktemp)
  [[ -n "$shots" ]] || shots=$(mktemp -d)
  mkdir -p "$shots"
  Xvfb -displayfd 3 -noreset -screen 0 640x480x24 -nolisten tcp 3>"$numbers" >/dev/null 2>&1 &
  virtual_display_pid=$!
  trap end_game_and_display EXIT
  # Xvfb writes its display number once it accepts connections.
  wait_until "$wait_limit" test -s "$numbers" || fail "Xvfb gave no display number within $wait_limit s"
  DISPLAY=":$(head -n 1 "$numbers")"
  export DISPLAY
  rm -f "$numbers"
  wait_until "$wait_limit" x_server_answers || fail "the X server on $DISPLAY did not answer within $wait_limit s"
}

end_game_and_display() {
  if [[ -n "$game_pid" ]]; then kill "$game_pid" 2>/dev/null || true; fi
  kill "$virtual_display_pid" 2>/dev/null || true
  wait 2>/dev/null || true
}

# Starts COMMAND... in the background with its output in LOG.
start_game() {
  game_log=$1
  shift
  "$@" >"$game_log" 2>&1 &
  game_pid=$!
}

# Fails with one line, then what the game said.
fail_with_game_log() {
  echo "FAIL: $*" >&2
  [[ -z "$game_log" ]] || cat "$game_log" >&2
  exit 1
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
  # shellcheck disable=SC2034 # getwindowgeometry sets all six
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X
  # The client area is the window's bottom part; the menu bar sits above it.
  top=$((Y + HEIGHT - client_height))
}

# Waits until the game (started with start_game) shows its window and has
# painted it, then sets window, left and top. Fails with one line if the game
# ends first or the window does not come within the limit.
wait_for_game_window() {
  window=
  wait_until "$wait_limit" game_window_shown_or_game_gone ||
    fail_with_game_log "the game window was not shown within $wait_limit s"
  [[ -n "$window" ]] || fail_with_game_log "the game ended before it showed its window"
  find_client_area
  # A window that is mapped but not yet painted shows whatever lay under it;
  # once painted, the left part inside the points counter's border is white.
  wait_for_colour "the game window painted" first-paint \
    $((points_counter_x + 4)) $((points_counter_y + 4)) $((points_counter_width / 2)) $((points_counter_height / 2)) \
    "255,255,255"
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
