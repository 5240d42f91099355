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


ROLE_WORD = "notification "


def heard(start):
    """What Orca said from the start'th line on, plain, the role word of a
    notification taken off (it is counted apart)."""
    lines = []
    for line in said_lines()[start:]:
        if line.startswith(ROLE_WORD):
            line = line[len(ROLE_WORD):]
        lines.append(plain(line))
    return lines


def wait_heard(start, wanted, timeout=6.0):
    """Waits until every one of the wanted texts was said, whole, since the
    start'th line."""
    wanted = [plain(w) for w in wanted if w]
    t = time.time()
    while time.time() - t < timeout:
        got = heard(start)
        if wanted and all(w in got for w in wanted):
            time.sleep(0.4)  # anything that follows at once
            return heard(start)
        time.sleep(0.1)
    return heard(start)


def spoken_at(text):
    """The times (seconds of the day) at which Orca began to say the text, and
    began to say the next thing after it."""
    times = []
    with open(log_file, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = re.search(r"^(\d+):(\d+):([\d.]+) - SPEECH OUTPUT: '(.*)'\s*\{'established'", line)
            if m:
                times.append((int(m.group(1)) * 3600 + int(m.group(2)) * 60 + float(m.group(3)), m.group(4)))
    for i, (when, said) in enumerate(times):
        if plain(said) == plain(text) and i + 1 < len(times):
            return when, times[i + 1][0]
    return None


def windows(pid):
    return sh("xdotool", "search", "--onlyvisible", "--pid", str(pid)).split()


told = []
words = {}
with open(told_file, encoding="utf-8") as f:
    for row in f.read().split("\n"):
        if row:
            step, message, said, view, around = (row.split("\t") + ["", "", "", ""])[:5]
            if step in ("(no way)", "(no earlier)", "(no later)"):
                words[step] = said
            else:
                told.append((step, message, said, view, around))
title_view = next((view for step, message, said, view, around in told if step == "title"), "")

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
    checks = {"revisited wall told briefly": False}
    # The turns that said anything, in order, as the history keeps them.
    played = []

    def check(name, key_press, wanted, exact=True):
        """Presses a key of the screen reader's and checks what is said."""
        start = len(said_lines())
        key_press()
        got = wait_heard(start, [wanted])
        found = plain(wanted) in got if exact else any(g.endswith(plain(wanted)) for g in got)
        checks.setdefault(name, True)
        checks[name] = checks[name] and found
        transcript.append("%-22s %s  %s" % ("  " + name, "ok  " if found else "FAIL", " | ".join(got) or "(nothing)"))
        if not found:
            failures.append(name)

    # The title screen's texts, before the first turn.
    check("F2 on the title", lambda: key("F2"), title_view, exact=False)

    for step, message, said, view, around in told:
        if step == "title":
            continue
        if step == "(before the box)":
            before_box = said
            played.append(said)
            continue
        if said:
            played.append(said)
        start = len(said_lines())
        if step == "new":
            chord("alt", "f")
            key("s")
        elif step.startswith("cmd ") or step.startswith("code "):
            sh("xdotool", "type", "--delay", "60", step.split(" ", 1)[1])
            time.sleep(0.2)
            key("Return")
        elif step.startswith("key "):
            key({"left": "Left", "right": "Right", "up": "Up", "down": "Down"}[step[4:]])
        wanted = [said]
        if step == "cmd take money":
            # Her box: closed with Enter once it is up, as a player would.
            wanted = [before_box, said]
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
        got = wait_heard(start, wanted)
        steps += 1
        ok = all(plain(w) in got for w in wanted if w)
        early = [g for g in got if g.startswith(DEFAULT) and message != DEFAULT]
        if early:
            ok = False
        spoken += ok
        if not ok:
            failures.append(step)
        transcript.append("%-22s %s  %s" % (step, "ok  " if ok else "FAIL", " | ".join(got) if got else "(nothing)"))
        if step == "code 1234567":
            # A wrong number: the answer alone, the wall is as it was.
            checks["wrong number said alone"] = ok and plain(said) == plain(message)
        if step.startswith("key ") and message and plain(said) != plain(message + " " + view) and ok:
            # Back at a wall told in full before: told briefly.
            checks["revisited wall told briefly"] = True
        if step == "new":
            # No way forward through the shut door.
            check("blocked arrow", lambda: key("Up"), words["(no way)"])
            # Back to the message line to hear it, then typing on: the
            # letters go on in the input line and Enter sends them.
            start = len(said_lines())
            chord("shift", "Tab")
            heard_line = heard(start)
            sh("xdotool", "type", "--delay", "60", "look")
            time.sleep(0.2)
            key("Return")
            again = wait_heard(start, [LOOK_110])
            found = plain(LOOK_110) in again
            transcript.append("%-22s %s  %s" % ("  shift+Tab, look", "ok  " if found else "FAIL",
                                                " | ".join(heard_line + again[-1:])))
            if not found:
                failures.append("typing in the message line")
            played.append(LOOK_110)
        if step == "cmd open door" and "F5" not in checks:
            check("F5", lambda: key("F5"), around)
        # The clues, read again with F3 where they are drawn.
        if step in ("cmd open strongbox", "cmd look letter"):
            check("F3 " + step[4:], lambda: key("F3"), view)
        if step == "cmd look strongbox":
            check("F2", lambda: key("F2"), said)
            # Back through the turns before it and forward again.
            check("history", lambda: key("F4"), played[-2])
            check("history", lambda: key("F4"), played[-3])
            check("history", lambda: chord("shift", "F4"), played[-2])
            check("history", lambda: chord("shift", "F4"), played[-1])
            check("history", lambda: chord("shift", "F4"), words["(no later)"])
            check("F2", lambda: key("F2"), said)
finally:
    proc.kill()
    proc.wait()

speech = said_lines()
role_words = sum(1 for line in speech if line.startswith(ROLE_WORD))
box_gap = spoken_at(before_box) if before_box else None
memo = checks.get("F3 open strongbox", False)
mirror = checks.get("F3 look letter", False)
summary = [
    "steps whose news Orca spoke: %d/%d" % (spoken, steps),
    "utterances over the whole game: %d, characters: %d" % (len(speech), sum(len(line) for line in speech)),
    "utterances beginning with the role word %r: %d" % (ROLE_WORD.strip(), role_words),
    "memo number read with F3 in the open strongbox: %s" % ("yes" if memo else "NO"),
    "mirror lettering read with F3 in its close-up: %s" % ("yes" if mirror else "NO"),
    "before the box: %s said, %s" % (before_box,
                                     "%.2f s before the next words" % (box_gap[1] - box_gap[0]) if box_gap else "NOT said"),
] + ["%s: %s" % (name, "yes" if found else "NO") for name, found in sorted(checks.items())]
with open(out_dir + "/transcript.txt", "w", encoding="utf-8") as f:
    f.write("\n".join(transcript + [""] + summary) + "\n")
with open(out_dir + "/speech.txt", "w", encoding="utf-8") as f:
    f.write("\n".join(speech) + "\n")
print("\n".join(transcript + [""] + summary))
print("transcript and all of Orca's speech: %s" % out_dir)
failures += [name for name, found in checks.items() if not found and name not in failures]
if role_words:
    failures.append("the role word")
if failures:
    sys.exit("failed: " + ", ".join(failures))
