#!/usr/bin/env bash
# first_frame.sh BUILD RUNS: from the start of a process to its first frame shown, the
# app's window (its frame log's line) and the window floor program (bench/baseline) taking
# turns at the same window size, on the display in $DISPLAY (Xvfb, say). Prints one line
# a start: who, the CPU of every thread until then, and the wall time since the launch.
set -euo pipefail
build=$1
runs=${2:-20}
size=${SIZE:-540x960}
log=$(mktemp)
# The app keeps its progress in a folder of the run's own, never the user's.
data=$(mktemp -d)
export XDG_DATA_HOME=$data
trap 'rm -f "$log"; rm -rf "$data"' EXIT
now() { date +%s%N | awk '{printf "%.3f", $1 / 1e6}'; }
since() { awk -v a="$1" '{printf "%s %s ms CPU %.1f ms wall\n", who, $5, $10 - a}' who="$2"; }
for ((i = 0; i < runs; i++)); do
  start=$(now)
  "$build/window_floor" "${size%x*}" "${size#*x}" | since "$start" floor
  rm -f "$log"
  start=$(now)
  TALLYMORA_FRAME_LOG=$log "$build/tallymora" --window "$size" --ads-fail &
  pid=$!
  until grep -q '^# first frame shown' "$log" 2>/dev/null; do sleep 0.02; done
  kill "$pid"
  wait "$pid" || true
  grep '^# first frame shown' "$log" | since "$start" app
done
