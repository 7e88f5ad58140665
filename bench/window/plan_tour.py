#!/usr/bin/env python3
"""plan_tour.py BINARY [OPTIONS...]: plans a tour of every screen with the headless driver
and prints the tap points (x y wait, screen pixels and seconds), one a line, that
replay_tour.sh replays in a 1080 x 1920 window."""
import json, os, subprocess, sys
binary = sys.argv[1]
args = sys.argv[2:]
p = subprocess.Popen([binary, "--headless", "--seed", "7", "--now", "2026-01-01T09:00:00"] + args,
                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
# SCRIPT=FILE keeps the driver's commands: the headless tour, replayed with --script.
script = open(os.environ["SCRIPT"], "w") if os.environ.get("SCRIPT") else None
def run(line):
    if script: script.write(line + "\n")
    p.stdin.write(line + "\n"); p.stdin.flush()
    return json.loads(p.stdout.readline())
DEBUG = os.environ.get("DEBUG")
taps = []
CLOSE = (860, 130)  # the close button at 1080 x 1920 with the whole screen safe
def active(): return run("state")["activeCanvas"]
def tap(path, wait=1.2):
    d = run("dump " + path)
    if "error" in d or not d["objects"]: return False
    o = d["objects"][0]
    if not o.get("visible") or o.get("trigger") != "enabled": return False
    x, y, w, h = o["screenRect"]
    cx, cy = round(x + w / 2), round(y + h / 2)
    r = run(f"tap {cx} {cy}")
    if not r.get("delivered"):
        sys.stderr.write(f"not delivered: {path} {r}\n"); return False
    taps.append((cx, cy, wait)); run(f"wait {wait}")
    if DEBUG: sys.stderr.write(f"{path} -> {active()}\n")
    # A shown interstitial covers the screen: its close button is tapped as a player does.
    if any(i["state"] == "shown" for i in run("ads")["interstitials"]):
        taps.append(CLOSE + (1.2,)); run("close-ad"); run("wait 1.2")
    return True
run("wait 1")
tap("TITLE/LESSON_MODE")
for ch in range(1, 6):
    tap(f"SELECT_LESSON_CHAPTER/SELECT_CHAPTER{ch}")
    for para in range(1, 12):
        if not tap(f"SELECT_CHAPTER{ch}_PARAGRAPH/SELECT_PARAGRAPH{para}"): break
        for _ in range(20):
            if active() != "LESSON_CONTENT" or not tap("LESSON_CONTENT/FOLLOWING", 0.6): break
        for _ in range(3):
            if active() in ("LESSON_CONTENT", "LESSON_TEST"): tap(active() + "/BACK_SELECT_PARAGRAPH")
        if active() != f"SELECT_CHAPTER{ch}_PARAGRAPH": break
    if tap(f"SELECT_CHAPTER{ch}_PARAGRAPH/SELECT_TEST"):
        for _ in range(20):
            if active() != "LESSON_TEST": break
            if tap("LESSON_TEST/FOLLOWING", 0.6): continue
            tap("LESSON_TEST/ANSWER1", 3.0)
            if not tap("LESSON_TEST/FOLLOWING", 0.6): break
        if active() == "LESSON_TEST": tap("LESSON_TEST/BACK_SELECT_PARAGRAPH")
    tap(f"SELECT_CHAPTER{ch}_PARAGRAPH/BACK_SELECT_CHAPTER")
tap("SELECT_LESSON_CHAPTER/BACK_TITLE")
tap("TITLE/QUIZ_MODE")
tap("SELECT_QUIZ_TYPE/FAN_FU_SCORE")
for _ in range(3):
    for a in ("QUIZ_CONTENT/ANSWER1", "QUIZ_CONTENT/ANSWER2", "QUIZ_CONTENT/ANSWER3", "QUIZ_CONTENT/SHOW_ANSWER"):
        tap(a, 3.0)
    tap("QUIZ_CONTENT/NEXT_QUIZ")
tap("QUIZ_CONTENT/BACK_SELECT_QUIZ"); tap("SELECT_QUIZ_TYPE/BACK_TITLE")
tap("TITLE/SCORE_VIEW_MODE")
for b in ["FAN_UP"] * 3 + ["FU_UP"] * 3: tap("SCORE_VIEW/" + b)
tap("SCORE_VIEW/BACK_TITLE")
tap("TITLE/ABOUT_APP_MODE")
for _ in range(4): tap("ABOUT_APP/FOLLOWING")
tap("ABOUT_APP/BACK_TITLE")
sys.stderr.write(f"{len(taps)} taps, visited ends at {active()}\n")
for x, y, w in taps: print(x, y, w)
