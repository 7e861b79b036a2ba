"""A door that waits for a call can be given up, and one that would run
blind does not start: a listen: line shows the sysop where it waits, and Esc
or Ctrl-C on the console ends the door with exit code 1 and nothing written;
LOCAL and ADD, where the sysop is the caller, refuse to start without a
terminal of at least 80 x 25."""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

import pexpect

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import BIN, SAMPLE, TIMEOUT, Door, assert_same_file  # noqa: E402


class WaitingForACall(unittest.TestCase):
    def test_esc_or_ctrl_c_gives_up(self):
        for key in ("\x1b", "\x03"):
            with self.subTest(key=repr(key)), Door(["door.cfg"], folder=SAMPLE, line="listen") as door:
                address = "127.0.0.1:%d" % door.tcp_port
                door.wait_for("Waiting for a call on " + address)
                self.assertIn("Waiting for a call on %s \u2500 Esc to give up" % address, door.console.text())
                door.console.send(key.encode())
                door.assert_exit(1)
                assert_same_file(door.path("DOOR.SYS"), os.path.join(SAMPLE, "DOOR.SYS"))
                with open(door.path("jobix.log")) as f:
                    self.assertRegex(f.read(), r"^\S+ \S+ node 1: start-up failed: cannot open the caller's line "
                                     r"\(port 1\): the sysop gave up waiting for a call on %s\n$" % re.escape(address))
                with self.assertRaises(OSError, msg="still listening"):
                    socket.create_connection(("127.0.0.1", door.tcp_port), timeout=1).close()

    def test_other_keys_keep_it_waiting_for_the_caller(self):
        with Door(["door.cfg"], folder=SAMPLE, line="listen") as door:
            door.wait_for("Esc to give up")
            door.console.send(b"x")
            door.console.key("F1")
            caller = door.connect()
            caller.wait_for("Press (ENTER) to Continue")
            self.assertNotIn("Esc to give up", door.console.text())


class SysopAsCaller(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="jobix-e2e-blind-")
        self.addCleanup(shutil.rmtree, self.folder, True)

    def test_no_terminal_or_a_small_one_is_refused(self):
        for args in (["LOCAL"], ["ADD"]):
            with self.subTest(args=args, terminal=None):
                run = subprocess.run([BIN] + args, cwd=self.folder, stdin=subprocess.DEVNULL,
                                     capture_output=True, timeout=TIMEOUT * 3)
                self.assertEqual(run.returncode, 1)
                self.assertEqual(run.stderr.decode(), "jobix: LOCAL and ADD need the sysop at a terminal of at "
                                 "least 80 x 25; standard input and output are not a terminal.\n")
            for rows, cols in ((24, 80), (25, 79)):
                with self.subTest(args=args, terminal=(cols, rows)):
                    child = pexpect.spawn(BIN, args, cwd=self.folder, dimensions=(rows, cols),
                                          env=dict(os.environ, TERM="xterm"), timeout=TIMEOUT * 3)
                    child.expect(pexpect.EOF)
                    child.close()
                    self.assertEqual(child.exitstatus, 1)
                    self.assertIn(b"this terminal is %d x %d." % (cols, rows), child.before)
        self.assertEqual(os.listdir(self.folder), [], "nothing is written")


if __name__ == "__main__":
    unittest.main()
