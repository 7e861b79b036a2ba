"""Start-up failures of the real binary, set up as a BBS starts a door with
no console at all (standard input from nowhere, output and error captured):
each ends with exit code 1, names the file and the system's reason on
standard error and in jobix.log, and leaves the BBS's drop file exactly as it
was. The nodes fail at once in one door folder."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import pexpect

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import BIN, SAMPLE, TIMEOUT  # noqa: E402

NOBODY = 65534
LOG_LINE = re.compile(r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d node \d+: (.*)$")


def door_sys(name="Jane Smith", time_left="49"):
    """The sample DOOR.SYS with another caller's name (line 10) or time left (line 19)."""
    with open(os.path.join(SAMPLE, "DOOR.SYS"), "rb") as f:
        lines = f.read().split(b"\r\n")
    lines[9], lines[18] = name.encode(), time_left.encode()
    return b"\r\n".join(lines)


# Node, what is at nodes/N/DOOR.SYS (bytes, "folder", or None for nothing,
# "no folder" for not even its folder), extra environment, what is said.
CASES = [
    (1, None, {}, "error 53 (File not found) in line 30: cannot read nodes/1/DOOR.SYS: no such file or directory"),
    (2, "no folder", {}, "error 76 (Path not found) in line 30: cannot read nodes/2/DOOR.SYS: no such folder nodes/2"),
    (3, "folder", {}, "error 75 (Path/File access error) in line 30: cannot read nodes/3/DOOR.SYS: is a directory"),
    (4, door_sys(), {"LINTEL_COM1": "/nonexistent/ttyJ0"},
     "cannot open the caller's line (port 1): cannot open /nonexistent/ttyJ0: No such file or directory"),
    (5, b"", {}, "cannot use nodes/5/DOOR.SYS: it is empty"),
    (6, door_sys(name=""), {}, "cannot use nodes/6/DOOR.SYS: it names no caller"),
    (7, door_sys(time_left="plenty"), {}, 'cannot use nodes/7/DOOR.SYS: the time left ("plenty") is not a number'),
    # Not readable: run under another user, since root reads any file.
    (8, door_sys(), {}, "error 70 (Permission denied) in line 30: cannot read nodes/8/DOOR.SYS: permission denied"),
]
MISSING_CONFIGURATION = "error 53 (File not found) in line 10: cannot read NOSUCH.CFG: no such file or directory"


class StartFailures(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="jobix-e2e-fail-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        shutil.copytree(SAMPLE, self.folder, dirs_exist_ok=True)
        self.as_nobody = os.geteuid() == 0
        if self.as_nobody and not shutil.which("setpriv"):
            self.skipTest("no setpriv to run a node as another user")

    def path(self, *rel):
        return os.path.join(self.folder, *rel)

    def set_up_node(self, n, drop):
        with open(self.path("node%d.cfg" % n), "w") as f:
            f.write("nodes/%d/door.sys\r\nHarbour Light BBS\r\nAlex\r\nMorgan\r\n" % n)
        if drop == "no folder":
            return
        os.makedirs(self.path("nodes", str(n)))
        if drop == "folder":
            os.makedirs(self.path("nodes", str(n), "DOOR.SYS"))
        elif drop is not None:
            with open(self.path("nodes", str(n), "DOOR.SYS"), "wb") as f:
                f.write(drop)

    def start(self, args, env, user=None):
        full_env = {k: v for k, v in os.environ.items() if not k.startswith("LINTEL_COM")}
        full_env.update(env)
        command = [BIN] + args
        if user is not None:
            command = ["setpriv", "--reuid=%d" % user, "--regid=%d" % user, "--clear-groups"] + command
        return subprocess.Popen(command, cwd=self.folder, env=full_env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def test_each_failure_is_told_and_leaves_the_drop_file_alone(self):
        for n, drop, _, _ in CASES:
            self.set_up_node(n, drop)
        os.chmod(self.path("nodes", "8", "DOOR.SYS"), 0)
        if self.as_nobody:
            # The other user may enter the folder and append to the shared logs.
            os.chmod(self.folder, 0o777)
            for log in ("jobix.log", "LINTEL.ERR"):
                open(self.path(log), "a").close()
                os.chmod(self.path(log), 0o666)
        drops = {n: drop for n, drop, _, _ in CASES if isinstance(drop, bytes)}

        runs = [(MISSING_CONFIGURATION, self.start(["nosuch.cfg"], {}))]
        for n, _, env, said in CASES:
            runs.append((said, self.start(["node%d.cfg" % n], env, NOBODY if n == 8 and self.as_nobody else None)))
        for said, proc in runs:
            with self.subTest(said):
                try:
                    _, err = proc.communicate(timeout=TIMEOUT * 6)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.communicate()
                    self.fail("the door did not end")
                self.assertEqual(proc.returncode, 1)
                self.assertIn("jobix: " + said + "\n", err.decode())

        for n, drop in drops.items():
            with self.subTest(node=n):
                with open(self.path("nodes", str(n), "DOOR.SYS"), "rb") as f:
                    self.assertEqual(f.read(), drop, "the drop file was changed")
                self.assertEqual(os.listdir(self.path("nodes", str(n))), ["DOOR.SYS"], "something was left beside it")

        with open(self.path("jobix.log"), encoding="cp437") as f:
            lines = f.read().split("\n")
        self.assertEqual(lines[-1], "", "the last line is whole")
        events = [LOG_LINE.match(line).group(1) for line in lines[:-1]]
        self.assertCountEqual(events, ["start-up failed: " + said for said, _ in runs])

    def test_nothing_reaches_a_caller_whose_line_is_standard_error_too(self):
        """A BBS that gives a stdio door one pty as its standard input, output
        and error: the failure goes to jobix.log only."""
        self.set_up_node(1, None)
        env = {k: v for k, v in os.environ.items() if not k.startswith("LINTEL_COM")}
        env["LINTEL_COM1"] = "stdio"
        child = pexpect.spawn(BIN, ["node1.cfg"], cwd=self.folder, env=env, timeout=TIMEOUT * 3)
        child.expect(pexpect.EOF)
        child.close()
        self.assertEqual(child.exitstatus, 1)
        self.assertNotIn(b"jobix:", child.before)
        self.assertNotIn(b"DOOR.SYS", child.before)
        with open(self.path("jobix.log")) as f:
            self.assertIn("start-up failed: " + CASES[0][3] + "\n", f.read())


if __name__ == "__main__":
    unittest.main()
