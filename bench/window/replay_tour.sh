#!/bin/bash
# replay_tour.sh BINARY TAPS OUT [ENV=VALUE...]: replays the planned taps (plan_tour.py) in
# a 1080 x 1920 window on an Xvfb display of its own, then writes the window's memory to
# OUT: VmRSS and VmHWM, and the resident memory by mapping from /proc/PID/smaps. The
# ENV=VALUE pairs are set for the app (SDL_RENDER_DRIVER=opengl, TALLYMORA_FRAME_LOG=FILE).
# TOUR_PROGRESS=LOG in the script's own environment starts the app on a copy of that
# progress log (a folder's progress.log: the answers a long-used app keeps).
# Needs Xvfb and xdotool.
set -euo pipefail
BIN=$1; TAPS=$2; OUT=$3; shift 3
FIFO=$(mktemp -u)
# The app keeps its progress in a folder of the run's own, never the user's.
DATA=$(mktemp -d)
export XDG_DATA_HOME=$DATA
if [ -n "${TOUR_PROGRESS:-}" ]; then
  mkdir -m 700 "$DATA/tallymora"
  cp "$TOUR_PROGRESS" "$DATA/tallymora/progress.log"
fi
mkfifo "$FIFO"
Xvfb -displayfd 3 -screen 0 1200x2000x24 -nolisten tcp 3>"$FIFO" 2>/dev/null &
XPID=$!
read -r DISPLAY_NUMBER < "$FIFO"
rm -f "$FIFO"
export DISPLAY=:$DISPLAY_NUMBER
env "$@" "$BIN" --window 1080x1920 --seed 7 --ads-fail &
APID=$!
trap 'kill $APID $XPID 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$DATA"' EXIT
sleep 3
WID=$(xdotool search --sync --name Tallymora | head -1)
while read -r x y w; do
  xdotool mousemove --window "$WID" "$x" "$y" click 1
  sleep "$w"
done < "$TAPS"
sleep 2
grep -E "VmRSS|VmHWM" /proc/$APID/status > "$OUT"
python3 - $APID >> "$OUT" <<'PY'
import collections, re, sys
pid = sys.argv[1]; cur = None; tot = collections.Counter()
for line in open(f"/proc/{pid}/smaps"):
    if re.match(r'^[0-9a-f]+-[0-9a-f]+ ', line):
        parts = line.split(); cur = parts[5] if len(parts) > 5 else "[anon]"
    elif line.startswith("Rss:"):
        tot[cur] += int(line.split()[1])
for k, v in tot.most_common(8): print(f"{v/1024:8.1f} MB {k}")
mesa = sum(v for k, v in tot.items() if 'LLVM' in k or 'dri' in k)
print(f"{sum(tot.values())/1024:8.1f} MB total, {mesa/1024:.1f} MB of it the software OpenGL driver")
PY
kill $APID; wait $APID 2>/dev/null || true
cat "$OUT"
