#!/usr/bin/env python3
"""Random-key ("monkey") test of the whole program through the scenario runner.

Each run writes a key script drawn from a seeded generator biased toward real use
(menu hot letters, arrows, Enter, Esc, typed numbers and names of every shape, clicks,
the close box with both answers, and a few ready sequences such as choosing IPE 300
and opening the connection kinds), runs it in a fresh working directory and checks:
exit code 0, no sanitizer report, konfig.prn still ten sensible lines, no half-written
file left, nothing written outside the working and output folders, log.txt present.

Half of the runs begin with a whole calculation of one connection kind, in turn: element
I from the library, its steel and forces, the kind's data menu with values a user would
give (varied by the seed), "OBLICZENIE", a few keys in the after-calculation menu and
"DOPIS."; the random keys go on from there. Every report left (wyniki1.rob, wyniki2.rob,
*.wyn) must hold no "nan" or "inf", and no report, snap text or log line may hold
Polish letters garbled (UTF-8 bytes shown as Windows-1250, such as "Ĺ‚" for "ł").
Some runs start with the Polish letters of Windows-1250 in the reports (konfig.prn).

    tools/monkey.py --runner build/test/vel-mira-run [--seed 1] [--runs 40] [--keys 1500] [--jobs 4]

A failing run keeps its folder and prints its script's path; exit code 1 then. The
summary counts, for each kind, the runs whose report of that kind was written.
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)

# "W" (leave) and Esc end the program from the main bar: they come rarely, Esc only
# right after a choice, so that a run goes deep before it ends.
HOT_LETTERS = "KDOPSRIEMNTLAGZCBFHUJXY"
NAMED_KEYS = ["Enter", "Up", "Down", "Left", "Right", "PgUp", "PgDn", "Backspace", "Space", "Home", "End",
              "Delete", "Insert", "F1", "F2"]
NUMBERS = ["0", "1", "2", "3", "5", "8", "10", "12", "20", "30", "45", "60", "90", "100", "150", "200", "300",
           "1000", "99999", "-1", "-5", "0.5", "2.5", "12.7", "0.00002", "1e3", "1.5.2", "..", "-", "7"]
NAMES = ["ABC", "WYNIK1", "A/B", "..", "X*Y", "NAZWA DLUGA ZBYT BARDZO", "P 1"]

# Sequences a user types on the way to the connection kinds.
SEQUENCES = [
    # Element I: IPE 300 from the rolled-section library, then its steel and forces.
    "key D\nkey K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\n",
    "key D\nkey S\nkey Enter\n",
    "key D\nkey W\ntype 100\nkey Enter\ntype 20\nkey Enter\ntype 30\nkey Enter\n",
    # The connection kind menu, each kind, and the calculation.
    "key D\nkey R\nkey Enter\n",
    "key D\nkey R\nkey Down\nkey Enter\n",
    "key D\nkey R\nkey Down 2\nkey Enter\n",
    "key D\nkey R\nkey Down 3\nkey Enter\n",
    "key D\nkey R\nkey Down 4\nkey Enter\n",
    "key D\nkey R\nkey Down 5\nkey Enter\n",
    "key O\n",
]

KEY_ITEM = re.compile(r"^key (\S+)(?: (\d+))?$")


def typed(*values):
    return "".join("type %s\nkey Enter\n" % v for v in values)


def steel(rng):
    """Element I's grade: St3 or one of the next two of the grade menu."""
    return "key G\n" + rng.choice(["", "", "key Down\n", "key Down 2\n"]) + "key Enter\n"


def ipe(row_down):
    """From the main bar: the data menu, element I an IPE, row_down rows below row 5."""
    return "key D\nkey K\nkey Down\nkey Enter\nkey Down %d\nkey Enter\n" % row_down


def kind1(rng):
    # An IPE on an end plate of St3, fillet welds from the throat menu.
    return (ipe(rng.choice([5, 6, 7])) + steel(rng) + "key S\n" +
            typed(rng.choice([0, 50, 100, 200, 400]), rng.choice([0, 20, 50, 100]), rng.choice([0, 40, 80, 150])) +
            "key Enter\nkey Enter\nkey R\nkey P\nkey B\nkey B\n" + typed(rng.choice([20, 25])) +
            "key G\nkey Enter\nkey O\nkey P\nkey Down 4\nkey Enter\nkey Down 15\nkey Enter\nkey Down 13\nkey Enter\n"
            "key Space\nkey L\n")


def kind2(rng):
    if rng.random() < 0.5:
        # Welded cover plates (TYP 2) on an IPE, at their offered sizes and lengths.
        return (ipe(rng.choice([5, 6, 7])) + steel(rng) + "key S\n" +
                typed(rng.choice([50, 150, 250]), rng.choice([0, 40, 80]), rng.choice([0, 50, 100])) +
                "key Esc\nkey R\nkey Down\nkey Enter\n"
                "key N\ntype 2\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey G\nkey Enter\n"
                "key O\nkey Enter\nkey Enter\nkey Enter\nkey " + rng.choice(["Enter", "N"]) + "\n"
                "key P\nkey Down 3\nkey Enter\nkey Down 18\nkey Enter\nkey Down 11\nkey Enter\nkey Enter\n"
                "key L\n")
    # An IPE 300 lapped two-sided on the IPE, c = 20 mm, no gusset, the four welds.
    angle = rng.choice(["90", "90", "60", "75"])
    return (ipe(2) + steel(rng) + "key S\n" + typed(rng.choice([50, 150, 300])) + "key Esc\nkey R\nkey Down\nkey Enter\n"
            "key K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\nkey G\nkey Enter\n"
            "key O\ntype 2\nkey Enter\nkey Backspace 5\ntype " + angle + "\nkey Enter\n" +
            ("" if angle == "90" else "key Enter\n") + "type 20\nkey Enter\nkey Backspace 5\ntype 0\nkey Enter\n"
            "key P\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Down 3\nkey Enter\nkey Down 12\nkey Enter\n"
            "key Enter\nkey L\n")


def kind3(rng):
    # IPE 300, M20 of a class from the menu, category D preloaded, the end plate and
    # layout -3 (or another) with its least distances.
    return ("key D\nkey K\nkey Down\nkey Enter\nkey Right\nkey PgUp\nkey Enter\n" + steel(rng) + "key S\n" +
            typed(rng.choice([0, 50, 150]), rng.choice([20, 60, 120]), rng.choice([40, 120, 250])) +
            "key Esc\nkey R\nkey D\nkey Space\n"
            "key L\nkey Down %d\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey A\nkey D\nkey S\n"
            "key U\n" % rng.choice([3, 4]) + typed(rng.choice([20, 25])) + "key G\nkey Enter\n"
            "key R\n" + typed(rng.choice([-3, -3, 1, 2, 3])) + "key Enter\nkey Enter\nkey Enter\nkey Space\n"
            "key O\n")


def small_i(rng, only_vy):
    """The first rolled I of the first family, St3, Vy (and now and then N, Mx)."""
    n, mx = (0, 0) if only_vy else (rng.choice([0, 0, 20]), rng.choice([0, 0, 2]))
    return ("key D\nkey K\nkey Enter\nkey Enter\nkey G\nkey Enter\nkey S\n" +
            typed(n, mx, rng.choice([10, 30, 60])) + "key Enter\nkey Enter\n")


# Bolts two across, rows and spacings as offered, approved; "OBLICZENIE", fitted holes.
LAP_BOLTS = "type 2\nkey Enter\nkey Enter\nkey Enter 4\nkey T\nkey B\nkey Enter\n"


def kind4(rng):
    # Two web cover plates 6 mm, the main bolt set for them, category A.
    return (small_i(rng, False) + "key R\nkey Z\nkey N\ntype 1\nkey Enter\n" + typed(rng.choice([6, 8, 10])) +
            "key Enter\nkey G\nkey Enter\n"
            "key L\nkey A\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey W\nkey A\nkey Enter\nkey Enter\n"
            "key O\nkey Enter\nkey Enter\n" + LAP_BOLTS)


def kind5(rng):
    # An IPE 300 girder under Vy, an IPE 200 beam, the notch, stiffener and layout offered.
    return (ipe(6) + steel(rng) + "key S\nkey Enter\nkey Enter\n" + typed(rng.choice([20, 40, 80, 160])) +
            "key Esc\nkey R\nkey O\n"
            "key K\nkey Down\nkey Enter\nkey Down 2\nkey Enter\nkey G\nkey Enter\n"
            "key O\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
            "key R\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
            "key B\nkey Enter\n")


def kind6(rng):
    # A stiffener plate of St3 with the main bolt set, l1 and t1 as offered; Vy alone.
    return (small_i(rng, True) + "key R\nkey E\nkey E\n" + typed(rng.choice([8, 10, 12])) + "key Enter\nkey G\nkey Enter\n"
            "key L\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey A\nkey Enter\nkey Enter\n"
            "key O\nkey Enter\nkey Enter\nkey Enter\n" + LAP_BOLTS)


KINDS = [kind1, kind2, kind3, kind4, kind5, kind6]


def whole_calculation(rng, kind):
    """A whole calculation of kind (0..5), snapped when its messages are answered (a
    Down answers a message and only moves the highlight of a menu), then either
    "WYJŚCIE" and "DOPIS." from the main bar, or a few keys in its drawings."""
    after = "key W\nkey S\n"
    if rng.random() < 0.6:
        after = rng.choice(["key R\n", "key S\n"])
        for _ in range(rng.randrange(1, 4)):
            after += rng.choice(["key Enter\n", "key Space\n", "key R\n", "answer cancel\n"])
    return KINDS[kind](rng) + "key Down\nkey Down\nsnap calculated\n" + after


def generate(rng, count, kind=None):
    """A script of about count keys, begun by a whole calculation of kind (0..5) when
    kind is not None; the close box may end it early."""
    lines = []
    keys = 0
    if kind is not None:
        lines = whole_calculation(rng, kind).rstrip("\n").split("\n")
        keys = len(lines)
    while keys < count:
        p = rng.random()
        if p < 0.27:
            item = "key " + rng.choice(HOT_LETTERS)
        elif p < 0.60:
            item = "key " + rng.choice(NAMED_KEYS[:9])
        elif p < 0.64:
            item = "key " + rng.choice(NAMED_KEYS[5:])
        elif p < 0.688:
            # Right after a choice the program is most likely inside a menu or a field,
            # which Esc leaves; in the main bar it would end the program.
            after_choice = lines and (lines[-1] == "key Enter" or lines[-1][4:] in HOT_LETTERS)
            item = "key Esc" if after_choice else "key Up"
        elif p < 0.690:
            item = "key W"
        elif p < 0.70:
            item = "type " + rng.choice(NUMBERS)
        elif p < 0.80:
            item = "type " + rng.choice(NUMBERS)
        elif p < 0.82:
            item = "type " + rng.choice(NAMES)
        elif p < 0.86:
            item = "click %d %d" % (rng.randrange(0, 640), rng.randrange(0, 481))
        elif p < 0.95:
            item = rng.choice(SEQUENCES).rstrip("\n")
        elif p < 0.98:
            item = "key %s %d" % (rng.choice(["Down", "Up", "Right", "Enter"]), rng.randrange(2, 8))
        elif p < 0.995:
            item = "close cancel"
        else:
            item = "answer cancel\nclose ok"  # the program ends here
            lines.append(item)
            break
        lines.append(item)
        before = keys
        keys += item.count("\n") + 1
        if keys // 100 > before // 100:
            # The last snap in the log tells how far the program took the script.
            lines.append("snap k%d" % keys)
    return "\n".join(lines) + "\n"


def check_config(path):
    """None when konfig.prn is ten sensible lines, else what is wrong."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp1250").splitlines()
    if len(lines) != 10:
        return "konfig.prn has %d lines" % len(lines)
    for i, line in enumerate(lines[:9]):
        if not re.fullmatch(r"\d{1,3}", line.strip()):
            return "konfig.prn line %d is %r" % (i + 1, line)
    if not re.fullmatch(r"\d+\.\d\d", lines[9].strip()):
        return "konfig.prn line 10 is %r" % lines[9]
    return None


# UTF-8 read as Windows-1250: the lead byte of a two- or three-byte sequence (Â Ă Ä Ĺ â,
# none of them a Polish letter) before a continuation byte, or before "?" where the
# byte has no character and the screen shows "?".
GARBLED = re.compile(rb"[\xC2-\xC5\xE2][\x80-\xBF?]")
# "nan" or "inf" as a word of its own (a letter of Windows-1250 counts as a letter).
NON_NUMBER = re.compile(r"(?<![^\W\d_])(nan|inf)(?![^\W\d_])", re.IGNORECASE)


def check_texts(work, out):
    """Faults of the reports left in work and of the snap texts and log in out."""
    faults = []
    for name in sorted(os.listdir(work)):
        if name.lower() in ("wyniki1.rob", "wyniki2.rob") or name.lower().endswith(".wyn"):
            with open(os.path.join(work, name), "rb") as f:
                data = f.read()
            for number, line in enumerate(data.split(b"\n"), 1):
                text = line.decode("cp1250", "replace")
                if GARBLED.search(line):
                    faults.append("garbled letters in %s line %d: %r" % (name, number, text))
                elif NON_NUMBER.search(text):
                    faults.append("no number in %s line %d: %r" % (name, number, text))
                if len(faults) > 5:
                    return faults
    for name in sorted(os.listdir(out)):
        if name.endswith(".txt"):
            with open(os.path.join(out, name), encoding="utf-8", errors="replace") as f:
                for line in f:
                    if GARBLED.search(line.encode("cp1250", "replace")):
                        faults.append("garbled letters in %s: %r" % (name, line.rstrip("\n")))
                        if len(faults) > 5:
                            return faults
    return faults


def reached_calculation(out):
    """True when the snap taken after the whole calculation shows a utilisation factor
    in the panel, the sign that the calculation ran to its end."""
    path = os.path.join(out, "calculated.txt")
    if not os.path.exists(path):
        return False
    with open(path, encoding="utf-8", errors="replace") as f:
        return any(re.fullmatch(r"500,408,\d+,(\d+\.\d\d|>10)", line.rstrip("\n")) for line in f)


def run_one(runner, seed, keys, keep_dir, kind):
    rng = random.Random(seed)
    sandbox = tempfile.mkdtemp(prefix="vel-mira-monkey-", dir=keep_dir)
    work, out = os.path.join(sandbox, "work"), os.path.join(sandbox, "out")
    os.makedirs(work)
    os.makedirs(out)
    for name in os.listdir(os.path.join(SOURCE, "data")):
        if name.endswith(".WAL"):
            shutil.copy(os.path.join(SOURCE, "data", name), work)
    if rng.random() < 0.5:
        # The Polish letters of Windows-1250 in the reports (line 5).
        with open(os.path.join(work, "konfig.prn"), "w") as f:
            f.write("1\n1\n1\n0\n1\n0\n63\n0\n0\n1.00\n")
    script = os.path.join(sandbox, "keys.txt")
    with open(script, "w") as f:
        f.write(generate(rng, keys, kind))
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = "detect_leaks=0:abort_on_error=0"
    proc = subprocess.run([runner, "--workdir", work, "--keys", script, "--out", out], cwd=sandbox, env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
    stderr = proc.stderr.decode("utf-8", "replace")
    faults = []
    if proc.returncode != 0:
        faults.append("exit code %d" % proc.returncode)
    if "Sanitizer" in stderr or "runtime error:" in stderr:
        faults.append("sanitizer report:\n" + stderr[-3000:])
    if not os.path.exists(os.path.join(out, "log.txt")):
        faults.append("no log.txt")
    config = os.path.join(work, "konfig.prn")
    if os.path.exists(config):
        bad = check_config(config)
        if bad:
            faults.append(bad)
    elif proc.returncode == 0:
        faults.append("no konfig.prn")
    for name in os.listdir(work):
        if name.endswith(".new"):
            faults.append("half-written file left: " + name)
    extra = sorted(set(os.listdir(sandbox)) - {"work", "out", "keys.txt"})
    if extra:
        faults.append("written outside the working directory: " + ", ".join(extra))
    faults += check_texts(work, out)
    reached = kind is not None and reached_calculation(out)
    taken = 0
    if os.path.exists(os.path.join(out, "log.txt")):
        with open(os.path.join(out, "log.txt"), encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("snap: k"):
                    taken = int(line[7:])
    if faults:
        return sandbox, taken, reached, faults
    shutil.rmtree(sandbox, ignore_errors=True)
    return None, taken, reached, []


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runner", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--keys", type=int, default=1500)
    parser.add_argument("--jobs", type=int, default=4)
    args = parser.parse_args()
    runner = os.path.abspath(args.runner)
    failed = 0
    total = 0
    started = [0] * len(KINDS)
    reached = [0] * len(KINDS)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = []
        for i in range(args.runs):
            # Every other run begins with a whole calculation, the kinds in turn.
            kind = (i // 2) % len(KINDS) if i % 2 == 0 else None
            futures.append(pool.submit(run_one, runner, args.seed * 100003 + i, args.keys, None, kind))
        for i, future in enumerate(futures):
            kept, keys, calculated, faults = future.result()
            total += keys
            if i % 2 == 0:
                started[(i // 2) % len(KINDS)] += 1
                reached[(i // 2) % len(KINDS)] += calculated
            if faults:
                failed += 1
                print("run %d (seed %d) FAILED, kept in %s:" % (i, args.seed * 100003 + i, kept))
                for fault in faults:
                    print("  " + fault)
    print("%d runs, %d keys taken by the program (counted to the last hundred), %d failed" % (args.runs, total, failed))
    print("whole calculations reached, by kind: " +
          ", ".join("%d: %d of %d" % (k + 1, reached[k], started[k]) for k in range(len(KINDS))))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
