# shellcheck shell=bash
# Sourced by the display tests that look at the game window at a scale above
# 100 %, where its pictures must be drawn for the screen's pixel ratio rather
# than enlarged from their 1x pixels: an enlargement repeats rows and columns
# of device pixels (every other one at 2x, every third at 1.5x), a drawing
# with grain or gradients repeats none but by chance.
#
#   device_pixels SCALE PIXELS              PIXELS of the design at SCALE, rounded
#   repeated_lines IMAGE WIDTHxHEIGHT+X+Y   prints how many rows, then how many
#                                           columns, of that box of IMAGE repeat
#                                           the one before them

device_pixels() { awk -v s="$1" -v v="$2" 'BEGIN { printf "%d", s * v + 0.5 }'; }

repeated_lines() {
  local image=$1 box=$2 turn
  for turn in 0 90; do
    convert "$image" -crop "$box" +repage -rotate "$turn" -depth 8 txt:- |
      awk -F'[ :]+' 'NR > 1 { split($1, at, ","); line[at[2]] = line[at[2]] " " $3 }
        END { for (y = 1; y in line; y++) if (line[y] == line[y - 1]) n++; print n + 0 }'
  done | paste -sd ' '
}
