# shellcheck shell=bash
# Sourced by the display tests that check a picture is drawn for the screen's
# pixel ratio rather than enlarged from its 1x pixels: an enlargement repeats
# rows and columns of device pixels (every other one at 2x, every third at
# 1.5x), a drawing with grain or gradients repeats none but by chance.
#
#   repeated_lines IMAGE WIDTHxHEIGHT+X+Y   prints how many rows, then how many
#                                           columns, of that box of IMAGE repeat
#                                           the one before them

repeated_lines() {
  local image=$1 box=$2 turn
  for turn in 0 90; do
    convert "$image" -crop "$box" +repage -rotate "$turn" -depth 8 txt:- |
      awk -F'[ :]+' 'NR > 1 { split($1, at, ","); line[at[2]] = line[at[2]] " " $3 }
        END { for (y = 1; y in line; y++) if (line[y] == line[y - 1]) n++; print n + 0 }'
  done | paste -sd ' '
}
