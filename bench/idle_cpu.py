"""Idle CPU of a door waiting for a key with a caller connected.

Starts the binary with a listen: line, connects as a telnet client, waits for
the prompt, then reads the door's CPU time (utime + stime from
/proc/<pid>/stat) over a window of about ten seconds and prints it as a
percentage of one core. Fails when that is not well under 1 %.

    idle_cpu.py [BINARY] [--seconds N] [--wait TEXT] [--demo]

By default the door runs a DOOR.SYS session in a copy of sample/ and idles
at its main menu, where the prompt's timers (status refresh, time limit,
inactivity, line refresh) are all live. --demo measures the test screen.
"""

import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "tests", "e2e"))

LIMIT_PERCENT = 0.5  # "well under 1 %"


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        # The command name may hold blanks: the fields that follow it start
        # after its closing parenthesis; utime and stime are fields 14 and 15.
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def run_seconds(pid):
    """The scheduler's own count of time on a CPU (nanoseconds), finer than
    the clock ticks of /proc/<pid>/stat; None where the kernel lacks it."""
    try:
        with open("/proc/%d/schedstat" % pid) as f:
            return int(f.read().split()[0]) / 1e9
    except (OSError, ValueError, IndexError):
        return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("binary", nargs="?", default=None)
    ap.add_argument("--seconds", type=float, default=10.0)
    ap.add_argument("--wait", default=None, help="text of the prompt the door idles at")
    ap.add_argument("--demo", action="store_true", help="measure the test screen instead")
    opts = ap.parse_args()
    if opts.binary:
        os.environ["JOBIX_BIN"] = os.path.abspath(opts.binary)

    from harness import Door  # after JOBIX_BIN is set

    sample = os.path.join(os.path.dirname(HERE), "sample")
    if opts.demo:
        args, folder, wait, keys = ["--demo"], None, opts.wait or "Press a key", []
    else:
        args, folder, wait, keys = ["door.cfg"], sample, opts.wait or "Your choice", ["Enter"]
    with Door(args, folder=folder, line="listen") as door:
        caller = door.connect()
        for key in keys:  # past the start-up screen's pause
            caller.wait_for("ENTER")
            caller.key(key)
        caller.wait_for(wait)
        pid = door.child.pid
        start_cpu, start_run, start = cpu_seconds(pid), run_seconds(pid), time.monotonic()
        # The window: keep reading both screens (the door must never block
        # on output) until the time is up.
        end = start + opts.seconds
        while time.monotonic() < end:
            door.pump(end - time.monotonic())
        used, elapsed = cpu_seconds(pid) - start_cpu, time.monotonic() - start
        end_run = run_seconds(pid)
        if door.console.closed or caller.closed:
            print("the door ended during the measurement", file=sys.stderr)
            return 1
    percent = 100.0 * used / elapsed
    print("idle CPU: %.2f %% of one core (%.3f s of CPU in %.1f s, limit %.1f %%)"
          % (percent, used, elapsed, LIMIT_PERCENT))
    if start_run is not None and end_run is not None:
        print("scheduler's count: %.4f %% (%.1f ms on a CPU)"
              % (100.0 * (end_run - start_run) / elapsed, 1000.0 * (end_run - start_run)))
    return 0 if percent < LIMIT_PERCENT else 1


if __name__ == "__main__":
    sys.exit(main())
