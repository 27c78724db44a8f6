#!/usr/bin/env bash
# Makes the README's screenshots with the headless mode: the welcome menu, a game in flight
# (the autoplay player), and the game-over menu after a jump into the water.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
tandrel="$ROOT/build/tandrel"
out="$ROOT/docs/screenshots"
mkdir -p "$out"
script=$(mktemp)
trap 'rm -f "$script"' EXIT
# Play is pressed at frame 100; the early release at 112 drops the toy into the water.
printf '100 press 530 385\n102 release 530 385\n106 press 400 200\n112 release 400 200\n' >"$script"
"$tandrel" --headless --seed 1 --frames 140 --screenshot "$out/welcome.png"
"$tandrel" --headless --seed 1 --autoplay --frames 620 --screenshot "$out/flight.png"
"$tandrel" --headless --seed 1 --frames 240 --input "$script" --screenshot "$out/game-over.png"
echo "screenshots in $out"
