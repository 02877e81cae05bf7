#!/usr/bin/env python3
"""Random-key ("monkey") test of the whole program through the scenario runner.

Each run writes a key script drawn from a seeded generator biased toward real use
(menu hot letters, arrows, Enter, Esc, typed numbers and names of every shape, clicks,
the close box with both answers, and a few ready sequences such as choosing IPE 300
and opening the connection kinds), runs it in a fresh working directory and checks:
exit code 0, no sanitizer report, konfig.prn still ten sensible lines, no half-written
file left, nothing written outside the working and output folders, log.txt present.

    tools/monkey.py --runner build/test/vel-mira-run [--seed 1] [--runs 40] [--keys 1500] [--jobs 4]

A failing run keeps its folder and prints its script's path; exit code 1 then.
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


def generate(rng, count):
    """A script of about count keys; the close box may end it early."""
    lines = []
    keys = 0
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


def run_one(runner, seed, keys, keep_dir):
    rng = random.Random(seed)
    sandbox = tempfile.mkdtemp(prefix="vel-mira-monkey-", dir=keep_dir)
    work, out = os.path.join(sandbox, "work"), os.path.join(sandbox, "out")
    os.makedirs(work)
    os.makedirs(out)
    for name in os.listdir(os.path.join(SOURCE, "data")):
        if name.endswith(".WAL"):
            shutil.copy(os.path.join(SOURCE, "data", name), work)
    script = os.path.join(sandbox, "keys.txt")
    with open(script, "w") as f:
        f.write(generate(rng, keys))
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
    taken = 0
    if os.path.exists(os.path.join(out, "log.txt")):
        with open(os.path.join(out, "log.txt"), encoding="utf-8", errors="replace") as f:
            for line in f:
                if line.startswith("snap: k"):
                    taken = int(line[7:])
    if faults:
        return sandbox, taken, faults
    shutil.rmtree(sandbox, ignore_errors=True)
    return None, taken, []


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
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(run_one, runner, args.seed * 100003 + i, args.keys, None) for i in range(args.runs)]
        for i, future in enumerate(futures):
            kept, keys, faults = future.result()
            total += keys
            if faults:
                failed += 1
                print("run %d (seed %d) FAILED, kept in %s:" % (i, args.seed * 100003 + i, kept))
                for fault in faults:
                    print("  " + fault)
    print("%d runs, %d keys taken by the program (counted to the last hundred), %d failed" % (args.runs, total, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
