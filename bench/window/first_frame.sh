#!/usr/bin/env bash
# first_frame.sh BUILD RUNS: CPU of the process from its start to its first frame shown,
# the app's window (its frame log's line) and the window floor program (bench/baseline)
# taking turns, at the same window size, on the display in $DISPLAY (Xvfb, say).
set -euo pipefail
build=$1
runs=${2:-20}
size=${SIZE:-540x960}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for ((i = 0; i < runs; i++)); do
  "$build/window_floor" "${size%x*}" "${size#*x}" | sed 's/^/floor /'
  rm -f "$log"
  TALLYMORA_FRAME_LOG=$log "$build/tallymora" --window "$size" --ads-fail &
  pid=$!
  until grep -q '^# first frame shown' "$log" 2>/dev/null; do sleep 0.02; done
  kill "$pid"
  wait "$pid" || true
  grep '^# first frame shown' "$log" | sed 's/^/app /'
done
