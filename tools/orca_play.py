#!/usr/bin/python3
"""Plays a whole game in the real window at a person's pace while Orca
listens, and checks Orca's SPEECH OUTPUT lines step by step against what the
game means to say (the told tool's lines).  Run by tools/orca_check.sh, on
its desktop: orca_play.py GAME TOLD_TSV ORCA_LOG OUT_DIR [LANGUAGE]"""
import re
import subprocess
import sys
import time

game, told_file, log_file, out_dir = sys.argv[1:5]
language = sys.argv[5] if len(sys.argv) > 5 else "ja"
DEFAULT, LOOK_110, WIFE = {
    "ja": ("それは、できません。", "ドア(door)，カレンダー(calender)があります。", "妻の声"),
    "en": ("You can't do that.", "There's a door (door) and a calendar (calender).", "Wife's voice"),
}[language]


def sh(*args):
    return subprocess.run(args, capture_output=True, text=True).stdout


def key(k):
    sh("xdotool", "key", k)
    time.sleep(0.15)


def chord(modifier, k):
    # Modifier down, key, modifier up, each a moment apart, as a person types.
    sh("xdotool", "keydown", modifier)
    time.sleep(0.08)
    sh("xdotool", "key", k)
    time.sleep(0.08)
    sh("xdotool", "keyup", modifier)
    time.sleep(0.3)


def said_lines():
    """Everything Orca has said so far, in order."""
    lines = []
    with open(log_file, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.search(r"SPEECH OUTPUT: '(.*)'\s*\{'established'", line)
            if m:
                lines.append(m.group(1))
    return lines


def plain(text):
    # Blanks of any width as one; Orca ends an utterance with a full stop
    # where it has none.
    text = " ".join(text.split())
    return text[:-1] if text.endswith(".") else text


def notices(lines):
    return [plain(l[len("notification "):]) for l in lines if l.startswith("notification ")]


def wait_notices(start, count=1, timeout=6.0):
    t = time.time()
    while time.time() - t < timeout:
        got = notices(said_lines()[start:])
        if len(got) >= count:
            time.sleep(0.4)  # anything that follows at once
            return notices(said_lines()[start:])
        time.sleep(0.1)
    return notices(said_lines()[start:])


def windows(pid):
    return sh("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split()


told = []
with open(told_file, encoding="utf-8") as f:
    for row in f.read().split("\n"):
        if row:
            step, message, said, view = (row.split("\t") + ["", "", ""])[:4]
            told.append((step, message, said, view))

proc = subprocess.Popen([game, "--language", language], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    win = None
    t = time.time()
    while time.time() - t < 15 and not win:
        for w in windows(proc.pid):
            if sh("xdotool", "getwindowname", w).strip() == "Divudovud":
                win = w
        time.sleep(0.2)
    if not win:
        sys.exit("the game's window did not appear")
    sh("xdotool", "windowactivate", "--sync", win)
    time.sleep(2.0)

    transcript = []
    steps = spoken = 0
    failures = []
    before_box = None
    clue_checks = []
    for step, message, said, view in told:
        if step == "title":
            continue
        if step == "(before the box)":
            before_box = said
            continue
        start = len(said_lines())
        expect = 1
        if step == "new":
            chord("alt", "f")
            key("s")
        elif step.startswith("cmd ") or step.startswith("code "):
            sh("xdotool", "type", "--delay", "60", step.split(" ", 1)[1])
            time.sleep(0.2)
            key("Return")
        elif step.startswith("key "):
            key({"left": "Left", "right": "Right", "up": "Up", "down": "Down"}[step[4:]])
        if step == "cmd take money":
            # Her box: closed with Enter once it is up, as a player would.
            expect = 2
            t = time.time()
            box = None
            while time.time() - t < 8 and not box:
                for w in windows(proc.pid):
                    if sh("xdotool", "getwindowname", w).strip() == WIFE:
                        box = w
                time.sleep(0.2)
            time.sleep(1.5)
            if box:
                sh("xdotool", "windowactivate", "--sync", box)
                time.sleep(0.3)
                key("Return")
        got = wait_notices(start, expect)
        steps += 1
        ok = bool(got) and (not message or got[-1].startswith(plain(message)))
        if not message and got:
            ok = got[-1] == plain(said)
        early = [g for g in got if g.startswith(DEFAULT) and message != DEFAULT]
        if early:
            ok = False
        if step == "cmd take money" and before_box and plain(before_box) not in got:
            ok = False
        spoken += ok
        if not ok:
            failures.append(step)
        transcript.append("%-22s %s  %s" % (step, "ok  " if ok else "FAIL", " | ".join(got) if got else "(nothing)"))
        # The clues, read again with F3 where they are drawn.
        if step in ("cmd open strongbox", "cmd look letter"):
            start = len(said_lines())
            key("F3")
            again = wait_notices(start)
            found = bool(again) and again[-1] == plain(view)
            clue_checks.append((step, found, again[-1] if again else "(nothing)"))
            transcript.append("%-22s %s  %s" % ("  F3", "ok  " if found else "FAIL", again[-1] if again else "(nothing)"))
            if not found:
                failures.append(step + " F3")
        if step == "new":
            # Back to the message line to hear it, then typing on: the
            # letters go on in the input line and Enter sends them.
            start = len(said_lines())
            chord("shift", "Tab")
            heard_line = said_lines()[start:]
            sh("xdotool", "type", "--delay", "60", "look")
            time.sleep(0.2)
            key("Return")
            again = wait_notices(start)
            found = bool(again) and again[-1] == plain(LOOK_110)
            transcript.append("%-22s %s  %s" % ("  shift+Tab, look", "ok  " if found else "FAIL",
                                                " | ".join(heard_line + again[-1:])))
            if not found:
                failures.append("typing in the message line")
        if step == "cmd look strongbox":
            start = len(said_lines())
            key("F2")
            again = wait_notices(start)
            found = bool(again) and again[-1] == plain(said)
            transcript.append("%-22s %s  %s" % ("  F2", "ok  " if found else "FAIL", again[-1] if again else "(nothing)"))
            if not found:
                failures.append(step + " F2")
finally:
    proc.kill()
    proc.wait()

memo = any("814-9002" in text for step, found, text in clue_checks if step == "cmd open strongbox" and found)
mirror = any(found for step, found, text in clue_checks if step == "cmd look letter")
summary = [
    "steps whose message Orca spoke: %d/%d" % (spoken, steps),
    "memo number read with F3 in the open strongbox: %s" % ("yes" if memo else "NO"),
    "mirror lettering read with F3 in its close-up: %s" % ("yes" if mirror else "NO"),
]
with open(out_dir + "/transcript.txt", "w", encoding="utf-8") as f:
    f.write("\n".join(transcript + [""] + summary) + "\n")
with open(out_dir + "/speech.txt", "w", encoding="utf-8") as f:
    f.write("\n".join(said_lines()) + "\n")
print("\n".join(transcript + [""] + summary))
print("transcript and all of Orca's speech: %s" % out_dir)
if failures or not memo or not mirror:
    sys.exit("failed: " + ", ".join(failures))
