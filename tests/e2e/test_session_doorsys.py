"""A DOOR.SYS session through the real binary: the caller on a listen: line
answering the ANSI probe or not, the caller hanging up, and the error log
after a drop file that is not there."""

import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import Door, connect_without_ansi  # noqa: E402

PROBE = b"\x1b[6n"


def door_sys():
    lines = [""] * 52
    lines[0] = "COM1:"
    lines[1] = "38400"
    lines[5] = "Y"          # the session shown on the local screen
    lines[9] = "JOHN DOE"
    lines[16] = "01/15/95"  # written back as 01-15-95
    lines[18] = "60"
    lines[19] = "NG"        # colour off; DOOR.SYS says nothing of ANSI
    lines[43] = "11:30"
    return "".join(l + "\r\n" for l in lines)


class DoorSysSession(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="jobix-doorsys-")
        self.put("DOOR.CFG", "door.sys\r\n  Test BBS \r\nJane\r\nSysop\r\n")
        self.put("DOOR.SYS", door_sys())

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def put(self, name, text):
        with open(os.path.join(self.folder, name), "w", newline="") as f:
            f.write(text)

    def drop_lines(self, door):
        with open(door.path("DOOR.SYS"), newline="") as f:
            return f.read().split("\r\n")

    def start(self, answers=True):
        door = Door(["door.cfg"], folder=self.folder, line="listen")
        try:
            door.console.wait_for("(38400) JOHN DOE")
            door.console.wait_for("Marlwick's Online Interviewer 1.0")
            if answers:
                door.connect()
            else:
                connect_without_ansi(door)
        except BaseException:
            door.close()
            raise
        return door

    def after_probe(self, door, requests):
        """What the caller received after the last cursor request, once the
        door has gone on (at least a screen's first bytes, or its end)."""
        caller = door.caller

        def gone_on(_):
            raw = bytes(caller.raw)
            return raw.count(PROBE) == requests and len(raw.split(PROBE)[-1]) >= 16
        door.wait_for(gone_on, "caller")
        return bytes(caller.raw).split(PROBE)[-1]

    def end_by_hanging_up(self, door):
        # Whatever the door shows next, the caller leaving ends it with the
        # drop file handed back.
        door.caller.hang_up()
        door.assert_exit(0)
        self.assertEqual(self.drop_lines(door)[16], "01-15-95")

    def test_caller_answering_the_probe_gets_ansi(self):
        with self.start() as door:
            door.wait_for("Detecting Graphics..", "caller")
            self.assertIn(b"\x1b[", self.after_probe(door, 1)[:16])
            self.end_by_hanging_up(door)

    def test_caller_without_ansi_costs_four_seconds_and_gets_plain_text(self):
        with self.start(answers=False) as door:
            door.wait_for("Detecting Graphics..", "caller")
            start = time.monotonic()
            rest = self.after_probe(door, 2)
            self.assertGreater(time.monotonic() - start, 3.5)
            self.assertNotIn(b"\x1b", rest)  # DOOR.SYS left ANSI off
            self.end_by_hanging_up(door)

    def test_caller_hanging_up_ends_the_session_with_the_drop_file_back(self):
        with self.start(answers=False) as door:
            caller = door.caller
            door.wait_for("Detecting Graphics..", "caller")
            caller.hang_up()
            door.console.wait_for("Carrier lost ... Loading Test BBS")
            door.assert_exit(0)
            self.assertNotIn("Thank you for using", door.console.text())
            self.assertEqual(self.drop_lines(door)[16], "01-15-95")
            self.assertFalse(os.path.exists(door.path("LINTEL.ERR")))

    def test_missing_drop_file_ends_in_the_error_trap_and_its_log(self):
        os.remove(os.path.join(self.folder, "DOOR.SYS"))
        with Door(["door.cfg"], folder=self.folder) as door:
            door.console.wait_for("Error reading System File!!")
            door.console.key("Enter")  # a local key cuts the pause short
            door.console.wait_for("File not found  Aborting.......")
            self.assertEqual(door.console.row(8)[19:27], "####### ")
            door.console.key("Enter")
            door.assert_exit(1)
            with open(door.path("LINTEL.ERR"), newline="") as f:
                log = f.read()
            self.assertRegex(log, r"\ALintel: ERROR #  53  in Line 30  ON \d\d-\d\d-\d{4} AT \d\d:\d\d:\d\d\r\n\Z")
            self.assertFalse(os.path.exists(door.path("DOOR.SYS")))


if __name__ == "__main__":
    unittest.main()
