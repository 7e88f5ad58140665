#!/usr/bin/env python3
"""frame_log.py FILE...: sums up a window's frame log (TALLYMORA_FRAME_LOG): the frames
drawn, their median, 99th percentile and worst cost, and how many took longer than a
60 Hz frame, in all and by the screen shown. A frame's cost is the layers' update, the
compositing and the present; the first frame (which loads the fonts) is counted apart."""
import collections
import sys

FRAME_MS = 1000.0 / 60.0

for name in sys.argv[1:]:
    with open(name) as f:
        header = f.readline().strip()
        rows = [line.split() for line in f if len(line.split()) >= 6 and not line.startswith("#")]
    cost = lambda r: float(r[1]) + float(r[2]) + float(r[3])
    costs = sorted(cost(r) for r in rows[1:])
    n = len(costs)
    print(name, header)
    print(f"  {n} frames after the first ({cost(rows[0]):.1f} ms): median {costs[n // 2]:.2f} ms, "
          f"99th percentile {costs[int(n * 0.99)]:.2f} ms, worst {costs[-1]:.2f} ms, "
          f"over {FRAME_MS:.1f} ms: {sum(c > FRAME_MS for c in costs)}")
    by = collections.defaultdict(list)
    for r in rows[1:]:
        by[r[5]].append(cost(r))
    for screen, v in sorted(by.items()):
        v.sort()
        print(f"    {screen:28s} {len(v):5d} frames, median {v[len(v) // 2]:5.2f} ms, worst {v[-1]:5.2f} ms, "
              f"over {FRAME_MS:.1f} ms: {sum(c > FRAME_MS for c in v)}")
