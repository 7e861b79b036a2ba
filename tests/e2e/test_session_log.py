"""jobix.log with eight nodes of one door folder ending at once in different
ways: a caller quits, one hangs up, one's time is used up, the sysop drops
one, one's write-back fails, one node's drop file is missing, one's names no
caller, and one more quits on a pty line. Every line is whole and dated;
every session has one start and one end line, saying how it ended."""

import os
import re
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, SAMPLE, Door, copy_of_sample  # noqa: E402

LOG_LINE = re.compile(r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d node (\d+): (.*)$")


def door_sys(node, name, time_left="49"):
    """The sample DOOR.SYS for node `node` (line 4), caller `name` (line 10)
    with `time_left` minutes (line 19)."""
    with open(os.path.join(SAMPLE, "DOOR.SYS"), "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[3], lines[9], lines[18] = str(node).encode(), name.encode(), time_left.encode()
    return b"\r\n".join(lines)


def to_main_menu(door, caller):
    """Through the start-up screen's Enter pauses to the main menu."""
    for _ in range(5):
        caller.wait_for(lambda s: MAIN_MENU in s.text() or "to Continue" in s.text(), door.timeout * 3)
        if MAIN_MENU in caller.text():
            return
        caller.key("Enter")
        caller.wait_gone("to Continue", door.timeout * 3)
    raise AssertionError("no main menu\n" + door.dump())


class EightNodes(unittest.TestCase):
    def setUp(self):
        self.folder = copy_of_sample("jobix-e2e-log-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        with open(os.path.join(self.folder, "door.cfg"), "w") as f:
            f.write("nodes/%PCBNODE%/door.sys\r\nHarbour Light BBS\r\nAlex\r\nMorgan\r\n")
        self.doors = {}

    def node(self, n, drop, line="listen"):
        if drop is not None:
            os.makedirs(os.path.join(self.folder, "nodes", str(n)))
            with open(os.path.join(self.folder, "nodes", str(n), "DOOR.SYS"), "wb") as f:
                f.write(drop)
        door = Door(["door.cfg"], line=line, env={"PCBNODE": str(n)}, shared=self.folder, timeout=30)
        self.addCleanup(door.close)
        self.doors[n] = door
        return door

    def drain(self):
        """Reads whatever every door has written, so that none is held up
        writing to a screen nobody reads."""
        for door in self.doors.values():
            while door.pump(0):
                pass

    def test_eight_endings_at_once(self):
        for n in (1, 2, 4, 5):
            self.node(n, door_sys(n, "Caller %d" % n))
        self.node(3, door_sys(3, "Caller 3", time_left="1"))
        self.node(6, None)  # no drop file, not even its folder
        self.node(7, door_sys(7, ""))
        pty_door = self.node(8, door_sys(8, "Caller 8"), line="pty")

        callers = {}
        for n in (1, 2, 4, 5):
            callers[n] = self.doors[n].connect()
            to_main_menu(self.doors[n], callers[n])
            self.drain()
        to_main_menu(pty_door, pty_door.caller)
        callers[8] = pty_door.caller
        self.drain()
        callers[3] = self.doors[3].connect()  # its time is up at the first prompt

        # Now the endings, one right after another; node 5's folder is gone
        # by the time its drop file is written back.
        os.rename(os.path.join(self.folder, "nodes", "5"), os.path.join(self.folder, "nodes", "5.gone"))
        callers[1].type("Q")
        callers[2].hang_up()
        self.doors[4].console.key("F8")
        callers[5].type("Q")
        callers[8].type("Q")

        expected_codes = {1: 0, 2: 0, 3: 0, 4: 0, 5: 1, 6: 1, 7: 1, 8: 0}
        for n, code in expected_codes.items():
            with self.subTest(node=n):
                self.drain()
                self.assertEqual(self.doors[n].wait_exit(), code, self.doors[n].dump())

        with open(os.path.join(self.folder, "jobix.log"), encoding="cp437") as f:
            text = f.read()
        self.assertTrue(text.endswith("\n"))
        by_node = {}
        for line in text.split("\n")[:-1]:
            m = LOG_LINE.match(line)
            self.assertIsNotNone(m, "not a whole log line: %r" % line)
            by_node.setdefault(int(m.group(1)), []).append(m.group(2))

        pty_line = pty_door.env["LINTEL_COM1"]
        endings = {
            1: "quit",
            2: "carrier lost",
            3: "time used up",
            4: "sysop drop",
            5: "error 76 (Path not found) in line 30: cannot write nodes/5/DOOR.SYS: no such folder nodes/5",
            8: "quit",
        }
        for n, how in endings.items():
            with self.subTest(node=n):
                line = pty_line if n == 8 else self.doors[n].env["LINTEL_COM1"]
                events = by_node.pop(n, [])
                self.assertEqual(len(events), 2, events)
                self.assertEqual(events[0], "start: Caller %d, DOOR.SYS, line %s (port 1), CP437, ANSI" % (n, line))
                self.assertRegex(events[1], "^end: " + re.escape(how) + r", \d+ minutes? used$")
        # The two nodes that never had a session: one line each.
        failures = sorted(e for events in by_node.values() for e in events)
        self.assertEqual(failures, [
            "start-up failed: cannot use nodes/7/DOOR.SYS: it names no caller",
            "start-up failed: error 76 (Path not found) in line 30: cannot read nodes/6/DOOR.SYS: "
            "no such folder nodes/6",
        ])


if __name__ == "__main__":
    unittest.main()
