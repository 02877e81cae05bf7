#!/usr/bin/env python3
"""Measures three cost figures of a build of the program on this machine.

  idle    CPU of the real window under Xvfb while it waits for a key in the main bar,
          in % of one core, and its wake-ups per second (context switches), over
          --idle-seconds, from /proc
  start   exec of the real program to the first frame of its about window, in ms
  keys    headless keys per second of a walk through the main bar and the data menu
          through vel-mira-run
  present ms from a key (sent with XTest) to the first and to the last change of the
          real window it brings under Xvfb (the window's XDamage reports): medians of
          --present-keys keys along the main bar in each run

Each figure is the median of --runs runs. Needs Xvfb and libX11 for idle, start and
present, xdotool for idle and present, libXtst and libXdamage for present.

    tools/perf_figures.py --build build/rel [--runs 5] [--idle-seconds 20] [--only keys]
"""
import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(HERE)


class XDisplay:
    """The least of Xlib needed to watch windows appear and read their pixels."""

    MAP_NOTIFY = 19
    SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
    Z_PIXMAP = 2

    def __init__(self, name):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetPixel.restype = ctypes.c_ulong
        self.x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.x.XSetErrorHandler.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.dpy = self.x.XOpenDisplay(name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + name)
        # Windows that vanish between the event and the read are no error here.
        self._handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        self.x.XSetErrorHandler(self._handler)
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.x.XSelectInput(self.dpy, self.root, self.SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XSync(self.dpy, 0)

    def mapped_windows(self):
        """The windows mapped since the last call."""
        windows = []
        event = (ctypes.c_long * 24)()
        while self.x.XPending(self.dpy) > 0:
            self.x.XNextEvent(self.dpy, event)
            if event[0] & 0xFFFFFFFF == self.MAP_NOTIFY:
                windows.append(event[5])  # XMapEvent.window
        return windows

    def pixel(self, window, px, py):
        image = self.x.XGetImage(self.dpy, window, px, py, 1, 1, 0xFFFFFFFF, self.Z_PIXMAP)
        if not image:
            return None
        value = self.x.XGetPixel(image, 0, 0)
        self.x.XDestroyImage(image)
        return value & 0xFFFFFF


def start_xvfb():
    for number in range(140, 200):
        if os.path.exists("/tmp/.X11-unix/X%d" % number):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.exists("/tmp/.X11-unix/X%d" % number):
                return server, ":%d" % number
            time.sleep(0.01)
        server.kill()
    raise RuntimeError("Xvfb did not start")


def work_dir():
    d = tempfile.mkdtemp(prefix="vel-mira-perf-")
    with open(os.path.join(d, "vel-mira.bat"), "w") as f:
        f.write("@echo off\n%s/data/vel-mira.exe\n" % SOURCE)
    return d


def program_env(display):
    env = dict(os.environ)
    env["DISPLAY"] = display
    for name in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY"):
        env.pop(name, None)
    return env


def measure_start(build, display):
    """ms from exec to the first frame of the about window (its picture painted)."""
    x = XDisplay(display)
    d = work_dir()
    t0 = time.perf_counter()
    program = subprocess.Popen([os.path.join(build, "vel-mira")], cwd=d, env=program_env(display),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = []
    first = None
    deadline = t0 + 20
    while first is None and time.perf_counter() < deadline:
        shown += x.mapped_windows()
        for w in shown:
            # The about window's picture is drawn on a cyan ground: a painted frame has
            # something other than black at its middle.
            p = x.pixel(w, 150, 100)
            if p not in (None, 0):
                first = (time.perf_counter() - t0) * 1000
                break
        if first is None:
            time.sleep(0.0005)
    program.kill()
    program.wait()
    shutil.rmtree(d, ignore_errors=True)
    if first is None:
        raise RuntimeError("no frame of the about window appeared")
    return first


def proc_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def proc_switches(pid):
    total = 0
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                total += int(line.split()[1])
    return total


def start_main_window(build, display):
    """The real program under display, past its about window: (process, working folder,
    the main window) once the main window is shown and the start-up work is done."""
    d = work_dir()
    program = subprocess.Popen([os.path.join(build, "vel-mira")], cwd=d, env=program_env(display),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        x = XDisplay(display)
        deadline = time.monotonic() + 20
        windows = []
        while len(windows) < 1 and time.monotonic() < deadline:
            windows += x.mapped_windows()
            time.sleep(0.01)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "Return"], env=program_env(display), timeout=10)  # the about window's OK
        while len(windows) < 2 and time.monotonic() < deadline:
            windows += x.mapped_windows()
            time.sleep(0.01)
        if len(windows) < 2:
            raise RuntimeError("the main window did not appear")
        time.sleep(4)  # past the start-up work and the closing of a beep's audio device
        return program, d, windows[-1]
    except BaseException:
        stop_program(program, d)
        raise


def stop_program(program, d):
    program.kill()
    program.wait()
    shutil.rmtree(d, ignore_errors=True)


def measure_idle(build, display, seconds):
    """(% of one core, wake-ups per second) of the program waiting in the main bar."""
    program, d, _ = start_main_window(build, display)
    try:
        hz = os.sysconf("SC_CLK_TCK")
        t0, c0, s0 = time.monotonic(), proc_ticks(program.pid), proc_switches(program.pid)
        time.sleep(seconds)
        t1, c1, s1 = time.monotonic(), proc_ticks(program.pid), proc_switches(program.pid)
        return 100.0 * (c1 - c0) / hz / (t1 - t0), (s1 - s0) / (t1 - t0)
    finally:
        stop_program(program, d)


class KeyProbe:
    """Keys sent through XTest and the window's damage reports (XDamage, raw rectangles)
    on a connection of its own: the time from a key press to the last change of the
    window it brings (the next 20 ms without one end it)."""

    DAMAGE_REPORT_RAW_RECTANGLES = 0

    def __init__(self, name, window):
        self.x = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.tst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.damage = ctypes.CDLL(ctypes.util.find_library("Xdamage"))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.tst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.dpy = self.x.XOpenDisplay(name.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + name)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.dpy, ctypes.byref(event_base), ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value  # XDamageNotify is the extension's event 0
        self.damage.XDamageCreate(self.dpy, window, self.DAMAGE_REPORT_RAW_RECTANGLES)
        self.x.XSync(self.dpy, 0)
        self.fd = self.x.XConnectionNumber(self.dpy)
        self.event = (ctypes.c_long * 24)()

    def keycode(self, name):
        return self.x.XKeysymToKeycode(self.dpy, self.x.XStringToKeysym(name.encode()))

    def next_damage(self, seconds):
        """Waits up to seconds for a damage report; True when one came."""
        deadline = time.perf_counter() + seconds
        while True:
            while self.x.XPending(self.dpy) > 0:
                self.x.XNextEvent(self.dpy, self.event)
                if self.event[0] & 0xFFFFFFFF == self.damage_notify:
                    return True
            left = deadline - time.perf_counter()
            if left <= 0:
                return False
            select.select([self.fd], [], [], left)

    def press(self, code):
        """ms from sending the key (press and release) to its first and to its last
        damage report."""
        t0 = time.perf_counter()
        self.tst.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        self.tst.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        self.x.XFlush(self.dpy)
        if not self.next_damage(2.0):
            raise RuntimeError("a key showed nothing")
        first = last = time.perf_counter()
        while self.next_damage(0.02):
            last = time.perf_counter()
        return (first - t0) * 1000, (last - t0) * 1000


def measure_present(build, display, count):
    """Median ms from a key to the first change of the real window it brings and to
    its last (the whole picture): Right and Left in turn, moving the main bar between
    its first two items."""
    program, d, window = start_main_window(build, display)
    try:
        probe = KeyProbe(display, window)
        codes = [probe.keycode("Right"), probe.keycode("Left")]
        times = [probe.press(codes[i % 2]) for i in range(count)]
        return statistics.median(t[0] for t in times), statistics.median(t[1] for t in times)
    finally:
        stop_program(program, d)


def key_walk(count):
    """A walk of count keys through the main bar and the data menu; it ends in the bar."""
    lines = []
    # From "DANE" along the bar to its end and back, into the data menu and out again.
    cycle = ["key Right"] * 5 + ["key Left"] * 5 + ["key Enter"] + ["key Down"] * 3 + ["key Up"] * 3 + ["key Esc"]
    while len(lines) + len(cycle) <= count:
        lines += cycle
    lines += ["key Right", "key Left"] * ((count - len(lines)) // 2)
    return "\n".join(lines) + "\n"


def measure_keys(build, count):
    d = work_dir()
    out = tempfile.mkdtemp(prefix="vel-mira-perf-out-")
    script = os.path.join(out, "walk.keys")
    with open(script, "w") as f:
        f.write(key_walk(count))
    t0 = time.perf_counter()
    subprocess.run([os.path.join(build, "vel-mira-run"), "--workdir", d, "--keys", script, "--out", out],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = time.perf_counter() - t0
    shutil.rmtree(d, ignore_errors=True)
    shutil.rmtree(out, ignore_errors=True)
    return count / seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(SOURCE, "build", "rel"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--idle-seconds", type=float, default=20)
    parser.add_argument("--keys", type=int, default=20000)
    parser.add_argument("--present-keys", type=int, default=1000)
    parser.add_argument("--only", choices=["idle", "start", "keys", "present"])
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    if args.only in (None, "keys"):
        rates = [measure_keys(build, args.keys) for _ in range(args.runs)]
        print("keys: %.0f keys/s (median of %d; %s)" % (statistics.median(rates), args.runs,
                                                       ", ".join("%.0f" % r for r in rates)))
    if args.only in ("idle", "start", "present", None):
        server, display = start_xvfb()
        try:
            if args.only in (None, "start"):
                times = [measure_start(build, display) for _ in range(args.runs)]
                print("start: %.0f ms exec to the about window's first frame (median of %d; %s)" %
                      (statistics.median(times), args.runs, ", ".join("%.0f" % t for t in times)))
            if args.only in (None, "idle"):
                runs = [measure_idle(build, display, args.idle_seconds) for _ in range(max(1, args.runs // 2))]
                print("idle: %.2f %% of a core, %.1f wake-ups/s (median of %d; %s)" %
                      (statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs), len(runs),
                       ", ".join("%.2f %%/%.1f" % r for r in runs)))
            if args.only in (None, "present"):
                runs = [measure_present(build, display, args.present_keys) for _ in range(args.runs)]
                print("present: %.3f ms from a key to its first change of the window, %.3f ms to its last "
                      "(medians of %d runs of %d keys; %s)" %
                      (statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs), args.runs,
                       args.present_keys, ", ".join("%.3f/%.3f" % r for r in runs)))
        finally:
            server.kill()
            server.wait()
    return 0


if __name__ == "__main__":
    sys.exit(main())
