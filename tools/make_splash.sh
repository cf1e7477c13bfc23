#!/usr/bin/env bash
# Draws the splash picture (forms/splash.jpg): an evening sky over an open book with a
# cross of light. Needs ImageMagick; the result is committed, so builds do not need it.
set -euo pipefail
out="$(dirname "$0")/../forms/splash.jpg"
convert -size 344x490 gradient:'#14213d'-'#e9b872' \
  \( -size 420x420 radial-gradient:'#fff3c8'-black \) \
  -geometry -38-55 -compose screen -composite -compose over \
  -fill '#f7e7b4' -draw "rectangle 166,70 178,240" -draw "rectangle 126,112 218,124" \
  -fill '#fbf4e2' -stroke '#6b3a1f' -strokewidth 3 \
  -draw "path 'M 172,330 C 140,300 80,296 30,308 L 30,440 C 80,428 140,432 172,462 Z'" \
  -draw "path 'M 172,330 C 204,300 264,296 314,308 L 314,440 C 264,428 204,432 172,462 Z'" \
  -stroke '#b7a57c' -strokewidth 2 \
  -draw "line 54,336 146,344" -draw "line 54,356 146,364" -draw "line 54,376 146,384" -draw "line 54,396 146,404" \
  -draw "line 198,344 290,336" -draw "line 198,364 290,356" -draw "line 198,384 290,376" -draw "line 198,404 290,396" \
  -quality 88 "$out"
echo "wrote $out"
