#!/usr/bin/env bash
# The game's texts as a player sees them, from screenshots: each text shows
# all its letters inside its box, none cut at the box's right or bottom edge
# (a label cuts its text there), and the F target's "F" sits on its red
# disc's centre. The window, its field after START and GAME OVER, and the
# version window.
# Usage: texts_fit.sh GAME LAYOUT_TOOL SCREENSHOT_DIR PERCENT
#   PERCENT  the scale the game shows its window at (100 at 96 dpi, 150 at
#            144 dpi); the caller sets the game's scale itself (NOLU_WINE_DPI
#            for the Windows game under tests/windows/wine_game.sh)
# shellcheck disable=SC2154 # the layout comes from load_window_layout, the window from virtual_display.sh
set -euo pipefail

game=$1
shots=$3
percent=$4

# shellcheck source=../support/shell/virtual_display.sh
source "$(dirname "$0")/../support/shell/virtual_display.sh"
load_window_layout "$2"
start_display_test
start_window_manager

# Boxes stay in window pixels at 100 %: at PERCENT, a length of N is
# scaled N screen pixels, and window pixel N lies under scaled_at N.
scaled() { echo $(($1 * percent / 100)); }
scaled_at() { echo $(((2 * $1 + 1) * percent / 200)); }
# The display helpers' boxes are in screen pixels.
client_height=$(scaled "$client_height")
start_game "$shots/game.log" env SDL_AUDIODRIVER=dummy "$game"
wait_until "$wait_limit" game_window_shown || fail_with_game_log "the game window was not shown within $wait_limit s"
find_client_area
shown_width=$(xwininfo -id "$window" | sed -n 's/^ *Width: *//p')
expected_width=$(((client_width * percent + 50) / 100))
((shown_width == expected_width)) ||
  fail_with_game_log "the window is $shown_width px wide on the screen, not $expected_width ($percent % of $client_width)"
wait_for_colour "the game window painted" first-paint "$(scaled_at $((points_counter_x + 4)))" \
  "$(scaled_at $((points_counter_y + 4)))" "$(scaled $((points_counter_width / 2)))" \
  "$(scaled $((points_counter_height / 2)))" "255,255,255"
# Scaled, the client area's height rounds either way: its top is the first
# row below the light menu bar that shows the dark background picture.
screen_grey() { convert "$shots/$1.png" -format "%[fx:int(255*p{$2,$3}.intensity)]" info:; }
rows=0
while ((rows++ < 2)) && (($(screen_grey first-paint $((left + shown_width / 2)) "$top") > 160)); do top=$((top + 1)); done
echo "ok: the window shows at $percent %, $shown_width px wide"

# The pixels of screenshot NAME's box X Y W H (window pixels from ORIGIN_X
# ORIGIN_Y on the screen) that are within a quarter of the colour space of
# COLOUR: "first last top bottom letters width height" in screen pixels of
# the box, letters being the groups of columns that hold some of them, line
# by line (lines are parted by rows that hold none); "none" if no pixel is.
ink_of() {
  local name=$1 origin_x=$2 origin_y=$3 x=$4 y=$5 width height colour=$8
  width=$(scaled "$6")
  height=$(scaled "$7")
  convert "$shots/$name.png" -crop "${width}x${height}+$((origin_x + $(scaled "$x")))+$((origin_y + $(scaled "$y")))" \
    +repage -fuzz 25% -fill black +opaque "$colour" -fill white -opaque "$colour" -depth 8 txt:- |
    awk -F'[,: ]+' -v width="$width" -v height="$height" '
      NR > 1 && /#FFFFFF/ {
        if (!count++) { first = last = $1; top = bottom = $2 }
        if ($1 < first) first = $1
        if ($1 > last) last = $1
        if ($2 < top) top = $2
        if ($2 > bottom) bottom = $2
        inked[$1, $2] = 1
        inked_row[$2] = 1
      }
      END {
        if (!count) { print "none"; exit }
        for (row = top; row <= bottom; row = line_end + 1) {
          if (!inked_row[row]) { line_end = row; continue }
          line_end = row
          while (inked_row[line_end + 1]) line_end++
          previous = 0
          for (column = 0; column < width; column++) {
            in_line = 0
            for (r = row; r <= line_end && !in_line; r++) in_line = inked[column, r]
            if (in_line && !previous) letters++
            previous = in_line
          }
        }
        print first, last, top, bottom, letters, width, height
      }'
}

# WHAT, set in COLOUR in the box X Y W H of screenshot NAME from ORIGIN_X
# ORIGIN_Y, shows LETTERS separate letters at least, and nothing of it
# reaches the box's right or bottom edge.
text_fits() {
  local what=$1 name=$2 origin_x=$3 origin_y=$4 x=$5 y=$6 width=$7 height=$8 colour=$9 letters=${10}
  local ink first last top bottom shown box_width box_height
  ink=$(ink_of "$name" "$origin_x" "$origin_y" "$x" "$y" "$width" "$height" "$colour")
  [[ $ink != none ]] || fail_with_game_log "$what shows nothing in its box (see $shots/$name.png)"
  read -r first last top bottom shown box_width box_height <<<"$ink"
  ((last < box_width - 1)) ||
    fail_with_game_log "$what is cut at its box's right edge: its text reaches x $last of $box_width px (see $shots/$name.png)"
  ((bottom < box_height - 1)) ||
    fail_with_game_log "$what is cut at its box's bottom edge: its text reaches y $bottom of $box_height px (see $shots/$name.png)"
  ((shown >= letters)) ||
    fail_with_game_log "$what shows $shown of its $letters letters in its box (see $shots/$name.png)"
  echo "ok: $what fits its box: $shown letters, x $first to $last of $box_width px, y $top to $bottom of $box_height"
}

# The F's pixels (those neither red nor black) inside the red disc, against
# the disc's own red pixels: their centres at most 2 window pixels apart.
f_sits_on_its_disc() {
  local name=$1 margin x y size offsets
  margin=$(scaled 4)
  x=$((left + $(scaled "$f_disc_x") - margin))
  y=$((top + $(scaled "$f_disc_y") - margin))
  size=$(($(scaled "$f_disc_width") + 2 * margin))
  offsets=$(convert "$shots/$name.png" -crop "${size}x${size}+${x}+${y}" +repage -depth 8 txt:- |
    awk -F'[,: ()]+' '
      NR > 1 {
        red = ($3 > 200 && $4 < 70 && $5 < 70); black = ($3 < 40 && $4 < 40 && $5 < 40)
        kind[$1, $2] = red ? "red" : black ? "black" : "ink"
        if (red) {
          if (!reds++) { x0 = x1 = $1; y0 = y1 = $2 }
          if ($1 < x0) x0 = $1
          if ($1 > x1) x1 = $1
          if ($2 < y0) y0 = $2
          if ($2 > y1) y1 = $2
        }
      }
      END {
        # Inside the disc, clear of its anti-aliased rim.
        cx = (x0 + x1) / 2; cy = (y0 + y1) / 2; r = (x1 - x0 + 1) / 2 - 1.5
        for (key in kind) {
          split(key, at, SUBSEP)
          if (kind[key] != "ink" || (at[1] - cx) ^ 2 + (at[2] - cy) ^ 2 > r * r) continue
          if (!inks++) { f0 = f1 = at[1]; g0 = g1 = at[2] }
          if (at[1] < f0) f0 = at[1]
          if (at[1] > f1) f1 = at[1]
          if (at[2] < g0) g0 = at[2]
          if (at[2] > g1) g1 = at[2]
        }
        if (!reds || !inks) { print "none"; exit }
        print (f0 + f1) / 2 - cx, (g0 + g1) / 2 - cy
      }')
  [[ $offsets != none ]] || fail_with_game_log "no F on a red disc at the F target (see $shots/$name.png)"
  local dx dy limit
  read -r dx dy <<<"$offsets"
  limit=$(scaled 2)
  awk -v dx="$dx" -v dy="$dy" -v limit="$limit" 'BEGIN { exit !(dx * dx <= limit * limit && dy * dy <= limit * limit) }' ||
    fail_with_game_log "the F sits ($dx, $dy) px off its disc's centre, more than $limit (see $shots/$name.png)"
  echo "ok: the F sits on its disc's centre, ($dx, $dy) px off"
}

# The window as it opens: captions, title, credit, the F. (The counters'
# digits end at their border by design: game_window_test checks them.)
shoot opened
text_fits '"POINTS"' opened "$left" "$top" "$points_caption_x" "$points_caption_y" "$points_caption_width" \
  "$points_caption_height" white 6
text_fits '"MISS"' opened "$left" "$top" "$miss_caption_x" "$miss_caption_y" "$miss_caption_width" \
  "$miss_caption_height" red 4
text_fits 'the title "Nolu"' opened "$left" "$top" "$title_x" "$title_y" "$title_width" "$title_height" lime 4
text_fits "the credit line" opened "$left" "$top" "$credit_x" "$credit_y" "$credit_width" "$credit_height" red 1
f_sits_on_its_disc opened

# GAME OVER, once a game left alone has missed ten bars. (START hides the
# title, which lies behind GAME OVER in the same green.)
activate_game_window
xdotool key F2
wait_for_colour "START shows lane A's red guide" started "$(scaled_at "${guide_x[0]}")" "$(scaled_at "$field_middle_y")" 1 1 \
  "255,0,0"
game_over_shows() {
  shoot over
  [[ $(ink_of over "$left" "$top" "$game_over_x" "$game_over_y" "$game_over_width" "$game_over_height" lime) != none ]]
}
wait_until "$wait_limit" game_over_shows || fail_with_game_log "no GAME OVER within $wait_limit s of START"
text_fits '"GAME OVER"' over "$left" "$top" "$game_over_x" "$game_over_y" "$game_over_width" "$game_over_height" \
  lime 8
f_sits_on_its_disc over

# The version window's texts, in its client area: the window's bottom part.
open_version_window
version_shows() {
  shoot version
  [[ $(ink_of version "$about_left" "$about_top" "$about_title_x" "$about_title_y" "$about_title_width" \
    "$about_title_height" magenta) != none ]]
}
info=$(xwininfo -id "$version_window")
about_left=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
about_top=$(($(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") + $(sed -n 's/^ *Height: *//p' <<<"$info") - \
  $(scaled "$about_client_height")))
wait_until "$wait_limit" version_shows || fail_with_game_log "the version window showed no title within $wait_limit s"
text_fits 'the version window'"'"'s title "Nolu"' version "$about_left" "$about_top" "$about_title_x" "$about_title_y" \
  "$about_title_width" "$about_title_height" magenta 4
text_fits 'the version window'"'"'s version' version "$about_left" "$about_top" "$about_version_x" "$about_version_y" \
  "$about_version_width" "$about_version_height" magenta 5
text_fits 'the version window'"'"'s credit line' version "$about_left" "$about_top" "$about_credit_x" \
  "$about_credit_y" "$about_credit_width" "$about_credit_height" magenta 1
echo "screenshots in $shots"
