#!/usr/bin/env python3
"""plan_tour.py BINARY [OPTIONS...]: plans a tour of every screen with the headless driver,
walking the app's route table (the driver's `routes`), and prints the tap points (x y wait, screen pixels and seconds), one a line, that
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
# The panels and how each is opened and left come from the app's route table; what is
# done inside a panel, below. The tour walks the table's tree from the title, depth first.
routes = run("routes")["routes"]
back = {r["panel"]: r["back"] for r in routes}
children = {}
for r in routes:
    if r["from"]: children.setdefault(r["from"], []).append(r)
step = {r["panel"]: r for r in routes}
def chain(panel):  # the panels from the title down to `panel`
    return (chain(step[panel]["from"]) if step[panel]["from"] else []) + [panel]
def go_to(panel):
    # Back up to a panel on the way to `panel`, then down the route's steps.
    for _ in range(10):
        if active() in chain(panel) or not tap(back[active()]): break
    path = chain(panel)
    if active() in path:
        for below in path[path.index(active()) + 1:]: tap(step[below]["button"])
def page_lesson():
    # The last page's following opens the chapter's test.
    for _ in range(20):
        if active() != "LESSON_CONTENT" or not tap("LESSON_CONTENT/FOLLOWING", 0.6): break
def answer_test():
    for _ in range(20):
        if active() != "LESSON_TEST": break
        if tap("LESSON_TEST/FOLLOWING", 0.6): continue
        tap("LESSON_TEST/ANSWER1", 3.0)
        if not tap("LESSON_TEST/FOLLOWING", 0.6): break
def every_paragraph(panel):
    # Each chapter's pages and test; the route table's own steps are walked as its children.
    steps = {r["button"] for r in children.get(panel, [])}
    for para in range(1, 12):
        button = f"{panel}/SELECT_PARAGRAPH{para}"
        if button in steps: continue
        if not tap(button): break
        page_lesson(); go_to(panel)
    if f"{panel}/SELECT_TEST" not in steps and tap(f"{panel}/SELECT_TEST"):
        answer_test()  # the children, if any, are reached from wherever it ends
def quiz():
    for _ in range(3):
        for a in ("ANSWER1", "ANSWER2", "ANSWER3", "SHOW_ANSWER"): tap("QUIZ_CONTENT/" + a, 3.0)
        tap("QUIZ_CONTENT/NEXT_QUIZ")
INSIDE = {
    "LESSON_CONTENT": page_lesson,
    "LESSON_TEST": answer_test,
    "QUIZ_CONTENT": quiz,
    "SCORE_VIEW": lambda: [tap("SCORE_VIEW/" + b) for b in ["FAN_UP"] * 3 + ["FU_UP"] * 3],
    "ABOUT_APP": lambda: [tap("ABOUT_APP/FOLLOWING") for _ in range(4)],
}
def visit(panel):
    if panel.endswith("_PARAGRAPH"): every_paragraph(panel)
    elif panel in INSIDE: INSIDE[panel]()
    for child in children.get(panel, []):
        go_to(panel)
        if tap(child["button"]): visit(child["panel"])
        else: sys.stderr.write(f"no way into {child['panel']}\n")
run("wait 1")
visit("TITLE")
go_to("TITLE")
sys.stderr.write(f"{len(taps)} taps, visited ends at {active()}\n")
for x, y, w in taps: print(x, y, w)
