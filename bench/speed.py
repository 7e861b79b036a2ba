"""Speed of the door against a floor program, measured side by side.

    speed.py BINARY FLOOR [--rounds N] [--keys N] [--idle SECONDS] [--only NAME ...]

BINARY is the door, FLOOR the C program built from bench/floor.c (blocking
reads, the least a door can do). Both run the same way: a pty of 80 x 25 as
the console (read and thrown away by a thread, as fast as it comes), one end
of a socket pair as the caller's line (the door's LINTEL_COM1=fd:N), and this
script as the caller, answering the cursor-position probe. Runs of the two
alternate, so that the load of a shared machine falls on both alike; each
figure is the median of its runs, CPU is the scheduler's count
(/proc/PID/schedstat), wake-ups are voluntary context switches (/proc/PID/status).

Figures: start-up to the first screen; Enter to the main menu with a user
file of 32,000 callers (against one of one caller: the difference is the
lookup); key-to-echo p50/p95 and CPU per key; a 1 MiB raw display with the
local display on and off; CPU and wake-ups idling at the menu. Each is
printed with the floor's figure and the ratio. Nothing here fails on a
figure: it is a measurement, not a test.
"""

import argparse
import os
import pty
import select
import shutil
import signal
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import fcntl
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(os.path.dirname(HERE), "sample")
RECORD = 51
CALLER = "BENCH CALLER"
PROBE = b"\x1b[6n"
MENU = b"Your choice"
TIMEOUT = 60.0


def cpu_seconds(pid):
    with open("/proc/%d/schedstat" % pid) as f:
        return int(f.read().split()[0]) / 1e9


def wakeups(pid):
    n = 0
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            # Each sleep ends in one wake-up; preemptions while running
            # (the involuntary switches) are no wake-ups.
            if line.startswith("voluntary_ctxt_switches"):
                n += int(line.split()[1])
    return n


def own_threads():
    return [int(tid) for tid in os.listdir("/proc/self/task")]


def set_affinity(tids, cpus):
    for tid in tids:
        try:
            os.sched_setaffinity(tid, cpus)
        except OSError:
            pass  # a thread that has ended


def pin_to_one_cpu(pids):
    """Puts `pids` and this script's threads on one CPU, and returns the CPUs
    they had. A wake-up that crosses to another CPU costs more than a key
    itself, and where the scheduler puts each program changes from run to
    run (it swung the per-key figures threefold); on one CPU both programs
    pay the same for theirs."""
    everyone = os.sched_getaffinity(0)
    set_affinity(own_threads() + pids, {min(everyone)})
    return everyone


def user_record(name):
    return name.upper().encode("ascii").ljust(45, b" ") + b"\0" * 6


def raw_picture(size):
    """About `size` bytes of a coloured ANSI picture, ending with the prompt
    (and one byte more: the raw display keeps the last byte back)."""
    rows, n = [], 0
    while n < size:
        row = ("\x1b[1;3%dm" % (len(rows) % 8) + "%-70s" % ("row %d of the picture" % len(rows))
               + "\x1b[0m\r\n").encode()
        rows.append(row)
        n += len(row)
    return b"".join(rows) + MENU + b"\r\n"


class Program:
    """The door or the floor, with its console pty and the caller's line."""

    def __init__(self, argv, cwd=None, env=None, door=True):
        master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
        ours, theirs = socket.socketpair()
        fd = theirs.fileno()
        full_env = {k: v for k, v in os.environ.items() if not k.startswith("LINTEL_")}
        full_env.update(TERM="xterm", LANG="C.UTF-8")
        full_env.update(env or {})
        if door:
            full_env["LINTEL_COM1"] = "fd:%d" % fd
        else:
            argv = [argv[0], str(fd)] + argv[1:]
        self.start = time.monotonic()
        self.proc = subprocess.Popen(argv, cwd=cwd, env=full_env, stdin=slave, stdout=slave, stderr=slave,
                                     pass_fds=[fd], start_new_session=True)
        os.close(slave)
        theirs.close()
        self.master = master
        self.sock = ours
        self.buf = bytearray()
        self.probed = 0
        self.console_bytes = 0
        self.drainer = threading.Thread(target=self._drain, daemon=True)
        self.drainer.start()

    def _drain(self):
        while True:
            try:
                data = os.read(self.master, 1 << 16)
            except OSError:
                return
            if not data:
                return
            self.console_bytes += len(data)

    @property
    def pid(self):
        return self.proc.pid

    def _receive(self, timeout):
        r, _, _ = select.select([self.sock], [], [], timeout)
        if not r:
            return False
        data = self.sock.recv(1 << 20)
        if not data:
            raise RuntimeError("the caller's line closed")
        self.buf += data
        # Answer the cursor-position probe as a terminal would.
        at = self.buf.find(PROBE, self.probed)
        while at >= 0:
            self.sock.sendall(b"\x1b[1;1R")
            self.probed = at + len(PROBE)
            at = self.buf.find(PROBE, self.probed)
        return True

    def mark(self):
        """Forgets what came so far; returns the position searches start from."""
        self.probed = max(0, self.probed - len(self.buf))
        del self.buf[:]
        return 0

    def wait_for(self, text, start=0):
        end = time.monotonic() + TIMEOUT
        while True:
            at = self.buf.find(text, start)
            if at >= 0:
                return at + len(text)
            left = end - time.monotonic()
            if left <= 0 or self.proc.poll() is not None:
                raise RuntimeError("no %r from %s" % (text, self.proc.args[0]))
            self._receive(left)

    def drain(self):
        while self._receive(0):
            pass

    def send(self, data):
        self.sock.sendall(data)

    def close(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.sock.close()
        try:
            os.close(self.master)
        except OSError:
            pass


class Bench:
    def __init__(self, opts):
        self.opts = opts
        self.binary = os.path.abspath(opts.binary)
        self.floor = os.path.abspath(opts.floor)
        self.scratch = tempfile.mkdtemp(prefix="jobix-bench-")
        self.made = 0

    def folder(self, display=True, users=1, picture=None):
        """A door folder from sample/: the caller in DOOR.SYS, the local
        display on or off, a user file of `users` records with the caller
        last, and the main menu's screen."""
        self.made += 1
        path = os.path.join(self.scratch, "door%d" % self.made)
        shutil.copytree(SAMPLE, path)
        with open(os.path.join(path, "DOOR.SYS"), "rb") as f:
            lines = f.read().split(b"\r\n")
        lines[5] = b"Y" if display else b"N"
        lines[9] = CALLER.encode()
        with open(os.path.join(path, "DOOR.SYS"), "wb") as f:
            f.write(b"\r\n".join(lines))
        with open(os.path.join(path, "jobix.dat"), "wb") as f:
            f.write(b"".join(user_record("CALLER %d" % n) for n in range(1, users)) + user_record(CALLER))
        for name in ("imain.ans", "imain.asc"):
            with open(os.path.join(path, name), "wb") as f:
                f.write(picture if picture is not None else b"\x1b[2J" + MENU + b"\r\n")
        return path

    def door(self, folder):
        return Program([self.binary, "door.cfg"], cwd=folder)

    def door_at_menu(self, display):
        """A door past its first screen, showing the main menu."""
        door = self.door(self.folder(display=display))
        try:
            door.wait_for(b"ENTER")
            door.send(b"\r")
            door.wait_for(MENU)
        except BaseException:
            door.close()
            raise
        return door

    def floor_program(self, *args):
        return Program([self.floor] + list(args), door=False)

    # --- the figures --------------------------------------------------------

    def start_up(self):
        """Start-up to the first screen, and Enter to the main menu with
        1 and with 32,000 callers in the user file."""
        small, large = self.folder(users=1), self.folder(users=32000)
        users_small = os.path.join(small, "jobix.dat")
        users_large = os.path.join(large, "jobix.dat")
        first = {"door": [], "floor": []}
        menu = {(w, n): [] for w in ("door", "floor") for n in (1, 32000)}
        menu_cpu = {(w, n): [] for w in ("door", "floor") for n in (1, 32000)}
        for _ in range(self.opts.rounds):
            for who, n in (("door", 1), ("floor", 1), ("door", 32000), ("floor", 32000)):
                if who == "door":
                    p = self.door(small if n == 1 else large)
                else:
                    p = self.floor_program("--users", users_small if n == 1 else users_large, CALLER)
                try:
                    p.wait_for(b"ENTER")
                    first[who].append(time.monotonic() - p.start)
                    p.drain()
                    start = p.mark()
                    cpu, t = cpu_seconds(p.pid), time.monotonic()
                    p.send(b"\r")
                    p.wait_for(MENU, start)
                    menu[(who, n)].append(time.monotonic() - t)
                    menu_cpu[(who, n)].append(cpu_seconds(p.pid) - cpu)
                finally:
                    p.close()
        report("start-up to the first screen", ms(first["door"]), ms(first["floor"]), "ms", "<= 3")
        for n in (1, 32000):
            report("Enter to the main menu, %d callers" % n, ms(menu[("door", n)]), ms(menu[("floor", n)]), "ms")
        lookup = [ms(menu[(w, 32000)]) - ms(menu[(w, 1)]) for w in ("door", "floor")]
        lookup_cpu = [ms(menu_cpu[(w, 32000)]) - ms(menu_cpu[(w, 1)]) for w in ("door", "floor")]
        # The CPU difference is the steadier figure: the wall-clock one also
        # holds whatever else the machine did in those milliseconds.
        report("lookup among 32,000 callers, CPU", lookup_cpu[0], lookup_cpu[1], "ms", "door <= 2 ms")
        report("lookup among 32,000 callers, wall clock", lookup[0], lookup[1], "ms")

    def keys(self):
        """Key to echo at a prompt that echoes (the resume's job type), the
        local display off: latency percentiles and CPU per key, both programs
        and this script on one CPU."""
        door = self.door_at_menu(display=False)
        floor = self.floor_program()
        try:
            door.send(b"1")
            door.wait_for(b"to the Database")
            door.drain()
            door.send(b"Y")
            door.wait_for(b"Enter type job")
            floor.wait_for(b"ENTER")
            latency = {"door": [], "floor": []}
            cpu = {"door": [], "floor": []}
            batch = 50
            everyone = pin_to_one_cpu([door.pid, floor.pid])
            for _ in range(max(1, self.opts.keys // batch)):
                for who, p in (("door", door), ("floor", floor)):
                    p.drain()
                    before = cpu_seconds(p.pid)
                    for i in range(batch):
                        key, echo = (b"a", b"a") if i % 2 == 0 else (b"\b", b"\b \b")
                        start = p.mark()
                        t = time.perf_counter()
                        p.send(key)
                        p.wait_for(echo, start)
                        latency[who].append(time.perf_counter() - t)
                    cpu[who].append((cpu_seconds(p.pid) - before) / batch)
            set_affinity(own_threads(), everyone)
        finally:
            door.close()
            floor.close()
        for q, name in ((50, "p50"), (95, "p95")):
            report("key to echo, %s" % name, us(pct(latency["door"], q)), us(pct(latency["floor"], q)), "us",
                   "p50 within 10 %" if q == 50 else "")
        report("CPU per key", us(statistics.median(cpu["door"])), us(statistics.median(cpu["floor"])), "us",
               "<= 1.5")

    def raw_display(self):
        """A 1 MiB picture through the raw display, Z at the menu to the
        prompt at its end, with the local display on and off."""
        picture = raw_picture(1 << 20)
        screen = os.path.join(self.scratch, "picture.ans")
        with open(screen, "wb") as f:
            f.write(picture)
        programs = {
            ("door", "on"): self.door(self.folder(display=True, picture=picture)),
            ("door", "off"): self.door(self.folder(display=False, picture=picture)),
            ("floor", "on"): self.floor_program("--screen", screen, "--console"),
            ("floor", "off"): self.floor_program("--screen", screen),
        }
        wall = {k: [] for k in programs}
        cpu = {k: [] for k in programs}
        try:
            for p in programs.values():
                p.wait_for(b"ENTER")
                start = p.mark()
                p.send(b"\r")
                p.wait_for(MENU, start)
            for _ in range(self.opts.rounds):
                for key, p in programs.items():
                    p.drain()
                    start = p.mark()
                    before, t = cpu_seconds(p.pid), time.monotonic()
                    p.send(b"Z")
                    p.wait_for(MENU, start)
                    wall[key].append(time.monotonic() - t)
                    cpu[key].append(cpu_seconds(p.pid) - before)
        finally:
            for p in programs.values():
                p.close()
        for mode, target in (("on", "<= 10"), ("off", "<= 3")):
            report("1 MiB raw display, local display %s" % mode, ms(wall[("door", mode)]),
                   ms(wall[("floor", mode)]), "ms", target)
            report("1 MiB raw display, local display %s, CPU" % mode, ms(cpu[("door", mode)]),
                   ms(cpu[("floor", mode)]), "ms", target)

    def idle(self):
        """Idling at the main menu (the door) and in a read (the floor)."""
        door = self.door_at_menu(display=True)
        floor = self.floor_program()
        try:
            floor.wait_for(b"ENTER")
            time.sleep(0.5)  # let the menu's last output settle; this is a measurement, not a test
            before = {p: (cpu_seconds(p.pid), wakeups(p.pid)) for p in (door, floor)}
            t = time.monotonic()
            time.sleep(self.opts.idle)
            elapsed = time.monotonic() - t
            after = {p: (cpu_seconds(p.pid), wakeups(p.pid)) for p in (door, floor)}
        finally:
            door.close()
            floor.close()
        share = [100.0 * (after[p][0] - before[p][0]) / elapsed for p in (door, floor)]
        wakes = [(after[p][1] - before[p][1]) / elapsed for p in (door, floor)]
        report("idle at the menu, share of a core", share[0], share[1], "%", "0.00 %", digits=4)
        report("idle at the menu, wake-ups a second", wakes[0], wakes[1], "/s", "<= 0.1", digits=3)


def pct(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(q / 100.0 * (len(values) - 1))))]


def ms(values):
    return 1000.0 * statistics.median(values) if isinstance(values, list) else values


def us(seconds):
    return 1e6 * seconds


def report(what, door, floor, unit, target="", digits=2):
    ratio = "%.2f x" % (door / floor) if floor > 0 else "floor 0"
    line = "%-45s door %10.*f %-2s  floor %10.*f %-2s  ratio %s" % (what, digits, door, unit, digits, floor,
                                                                      unit, ratio)
    if target:
        line += "   (target %s)" % target
    print(line, flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("binary")
    ap.add_argument("floor")
    ap.add_argument("--rounds", type=int, default=7)
    ap.add_argument("--keys", type=int, default=400)
    # The door wakes about twice a half-minute, so a short window counts in
    # steps too coarse for 0.1 a second; at 50 s of idleness its line
    # refresh begins (a few wake-ups on purpose), which 45 s stays before.
    ap.add_argument("--idle", type=float, default=45.0)
    ap.add_argument("--only", nargs="*", default=None, help="start_up keys raw_display idle")
    opts = ap.parse_args()
    bench = Bench(opts)
    try:
        for name in ("start_up", "keys", "raw_display", "idle"):
            if opts.only is None or name in opts.only:
                getattr(bench, name)()
    finally:
        shutil.rmtree(bench.scratch, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
