#!/usr/bin/env bash
# The game window's pictures are drawn for the screen's pixel ratio. Shot on a
# virtual display at 1x and 2x (QT_SCALE_FACTOR): a fresh bar is one exact
# colour with hard edges, the magenta judgement line runs whole up to the HIT
# badge on both sides, and at 2x the badge's letters are the 1x letters with
# each pixel a 2 x 2 block. At 2x and 1.5x the badge and the backdrop are drawn
# anew, not their 1x pictures enlarged, and at 1.5x no pixel blends a letter's
# yellow with its dark rim, as a 1x picture smoothed to that size would.
# Usage: pictures_are_sharp.sh POSED_GAME WINDOW_LAYOUT_TOOL [SCREENSHOT_DIR]
# shellcheck disable=SC2154 # the layout comes from load_window_layout
set -euo pipefail

posed_game=$1
shots=${3:-}

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
# shellcheck source=../support/shell/scaled_screen.sh
source "$(dirname "$0")/../support/shell/scaled_screen.sh"
load_window_layout "$2"
start_display_test

cyan=0,255,255
black=0,0,0
lane_a=0 lane_s=1
client_height_1x=$client_height

# Poses the game at SCALE (see posed_game.cpp) and finds its client area;
# sets bar_x, bar_y, bar_width and bar_height, in pixels of the client area.
bar_x=() bar_y=() bar_width=() bar_height=()
posed() { grep -qs '^posed$' "$game_log"; }
pose_game_at() {
  local scale=$1
  # A log left by an earlier run would show "posed" before this game writes its own.
  rm -f "$shots/posed-$scale.log"
  start_game "$shots/posed-$scale.log" env QT_SCALE_FACTOR="$scale" SDL_AUDIODRIVER=dummy "$posed_game"
  wait_until "$wait_limit" posed || fail_with_game_log "the game was not posed at ${scale}x within $wait_limit s"
  eval "$(grep '^bar_' "$game_log")"
  wait_until "$wait_limit" game_window_shown || fail_with_game_log "the posed game showed no window"
  client_height=$(device_pixels "$scale" "$client_height_1x")
  find_client_area
  shoot "at-$scale"
}

# The box of BAR (x y width height), in device pixels at SCALE.
bar_box() {
  local scale=$1 bar=$2
  echo "$(device_pixels "$scale" "${bar_x[bar]}") $(device_pixels "$scale" "${bar_y[bar]}")" \
    "$(device_pixels "$scale" "${bar_width[bar]}") $(device_pixels "$scale" "${bar_height[bar]}")"
}

# At SCALE, lane S's fresh bar is all cyan, and the device pixels beside it are the field's black.
check_fresh_bar() {
  local scale=$1 x y width height colour
  read -r x y width height <<<"$(bar_box "$scale" "$lane_s")"
  colour=$(box_colour "at-$scale" "$x" "$y" "$width" "$height")
  [[ $colour == "$cyan" ]] || fail "at ${scale}x lane S's fresh bar is $colour, not all $cyan (see at-$scale.png)"
  for column in $((x - 1)) $((x + width)); do
    colour=$(box_colour "at-$scale" "$column" "$y" 1 "$height")
    [[ $colour == "$black" ]] || fail "at ${scale}x the column beside lane S's bar at x=$column is $colour, not $black"
  done
  echo "ok: at ${scale}x lane S's fresh bar is all cyan with hard edges"
}

# The judgement line's band at SCALE: every device pixel of its rows across
# the field is magenta, except under the bars that cross it and under lane 3's
# guide, which lies above it.
check_judgement_line() {
  local scale=$1 covered=() bar x y width height
  for bar in "${!bar_x[@]}"; do
    read -r x y width height <<<"$(bar_box "$scale" "$bar")"
        if ((y < scale * (judgement_line_y + 2) && y + height > scale * judgement_line_y)); then
      covered+=("$x:$((x + width))")
    fi
  done
  covered+=("$((scale * guide_x[3])):$((scale * (guide_x[3] + 2)))")
  local wrong
  wrong=$(convert "$shots/at-$scale.png" \
    -crop "$((scale * field_width))x$((2 * scale))+$((left + scale * field_x))+$((top + scale * judgement_line_y))" \
    +repage -depth 8 txt:- |
    awk -v covered="${covered[*]}" -v x0="$((scale * field_x))" '
      BEGIN { n = split(covered, spans, " ") }
      NR > 1 {
        split($1, at, "[,:]"); x = at[1] + x0
        for (i = 1; i <= n; i++) { split(spans[i], s, ":"); if (x >= s[1] && x < s[2]) next }
        if ($3 != "#FF00FF") { print "x=" x " y=" at[2] " " $3; exit }
      }')
  [[ -z $wrong ]] || fail "at ${scale}x the judgement line is notched: $wrong in its band (see at-$scale.png)"
  echo "ok: at ${scale}x the judgement line is whole beside the HIT badge"
}

# The exact-yellow pixels of lane A's HIT badge at SCALE, as a black and white picture.
letters_of_badge() {
  local scale=$1 x y width height
  read -r x y width height <<<"$(bar_box "$scale" "$lane_a")"
  convert "$shots/at-$scale.png" -crop "${width}x${height}+$((left + x))+$((top + y))" +repage \
    -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' "$shots/letters-$scale.png"
}

# The badge of lane A at SCALE holds no pixel between a letter's yellow and its
# rim: no blue, and green neither none nor full.
check_letters_unblended() {
  local scale=$1 x y width height blended
  read -r x y width height <<<"$(bar_box "$scale" "$lane_a")"
  blended=$(convert "$shots/at-$scale.png" -crop "${width}x${height}+$((left + x))+$((top + y))" +repage \
    -depth 8 txt:- | awk 'NR > 1 { split($2, c, "[(),]"); if (c[4] == 0 && c[3] > 0 && c[3] < 255) n++ } END { print n + 0 }')
  ((blended == 0)) || fail "at ${scale}x $blended pixels of the HIT badge blend its letters with their rim (see at-$scale.png)"
  echo "ok: at ${scale}x the HIT badge's letters are not blended with their rim"
}

# Lane A's HIT badge and the backdrop left of the field, at SCALE, are drawn
# for it, not their 1x pictures enlarged.
check_drawn_anew() {
  local scale=$1 x y width height rows columns
  read -r x y width height <<<"$(bar_box "$scale" "$lane_a")"
  read -r rows columns <<<"$(repeated_lines "$shots/at-$scale.png" "${width}x${height}+$((left + x))+$((top + y))")"
  ((rows + columns <= 2)) ||
    fail "at ${scale}x the HIT badge repeats $rows rows and $columns columns: an enlarged 1x picture (see at-$scale.png)"
  x=$(device_pixels "$scale" 1) y=$(device_pixels "$scale" "$field_y")
  width=$(device_pixels "$scale" $((field_x - 4))) height=$(device_pixels "$scale" "$field_height")
  read -r rows columns <<<"$(repeated_lines "$shots/at-$scale.png" "${width}x${height}+$((left + x))+$((top + y))")"
  ((rows <= 2)) || fail "at ${scale}x the backdrop repeats $rows rows: an enlarged 1x picture (see at-$scale.png)"
  echo "ok: at ${scale}x the HIT badge and the backdrop are drawn for ${scale}x, not enlarged"
}

pose_game_at 1
((bar_width[lane_a] == badge_width)) || fail "lane A shows no HIT badge (see at-1.png)"
check_fresh_bar 1
check_judgement_line 1
letters_of_badge 1
end_game


pose_game_at 2
check_fresh_bar 2
check_judgement_line 2
letters_of_badge 2
convert "$shots/letters-1.png" -sample 200% "$shots/letters-1-doubled.png"
differing=$(compare -metric AE "$shots/letters-1-doubled.png" "$shots/letters-2.png" null: 2>&1 || true)
[[ $differing == 0 ]] ||
  fail "at 2x $differing pixels of the HIT badge's letters are not the 1x letters doubled (see letters-2.png)"
echo "ok: at 2x the HIT badge's letters are the 1x letters, each pixel a 2 x 2 block"
check_drawn_anew 2
end_game

pose_game_at 1.5
check_drawn_anew 1.5
check_letters_unblended 1.5
echo "screenshots in $shots"
