"""Transfer batch files as a sysop writes them, through the real binary: one
saved on DOS (CR LF line ends, no "#!" line, no run bit) runs with the port
and the file as its two words; a missing one is told to both people, with
the reason, and goes to the error log and jobix.log; the session goes on."""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, PRESS_ENTER, Door, copy_of_sample, to_main_menu  # noqa: E402

BROWSE = "[D]ownload Resume  [R]ead Resume  [Q]uit  or [N]ext :"
DOS_BATCH = b"# saved by a DOS editor\r\nprintf '%s|%s\\n' \"$1\" \"$2\" > ran.txt\r\n"
NOT_STARTED = " The transfer did not start: ydown.bat is missing."


class TransferBatch(unittest.TestCase):
    def setUp(self):
        self.folder = copy_of_sample("jobix-e2e-batch-")
        # Jane Smith of the sample DOOR.SYS may download.
        with open(os.path.join(self.folder, "resume.ctl"), "wb") as f:
            f.write(b"Jane Smith\r\n")
        with open(os.path.join(self.folder, "12.RES"), "wb") as f:
            f.write(b"Joe Caller\r\nEngineering\r\n" + b"-" * 77 + b"\r\n")
        batch = os.path.join(self.folder, "xdown.bat")
        with open(batch, "wb") as f:
            f.write(DOS_BATCH)
        os.chmod(batch, 0o644)
        os.remove(os.path.join(self.folder, "ydown.bat"))

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def download(self, door, caller, protocol):
        caller.type("2")
        door.wait_for(BROWSE, "caller")
        caller.type("d")
        door.wait_for(" [A]bort", "caller")
        caller.type(protocol)
        caller.key("Enter")

    def test_a_dos_batch_file_runs_and_a_missing_one_is_reported(self):
        with Door(["door.cfg"], folder=self.folder, line="listen") as door:
            caller = to_main_menu(door)

            self.download(door, caller, "x")
            door.wait_for(MAIN_MENU, "both")
            with open(door.path("ran.txt"), "rb") as f:
                self.assertEqual(f.read(), b"1|12.RES\n")
            self.assertEqual(sorted(n for n in os.listdir(door.workdir) if n.startswith("ran")), ["ran.txt"])

            self.download(door, caller, "y")
            door.wait_for(NOT_STARTED, "both")
            door.wait_for(PRESS_ENTER, "caller")
            caller.key("Enter")
            door.wait_for(MAIN_MENU, "both")
            caller.type("q")
            door.assert_exit(0)

            with open(door.path("LINTEL.ERR"), "rb") as f:
                self.assertRegex(f.read(), rb"^Lintel: ERROR #  53  AT LINE  1830  ON \d\d-\d\d-\d{4} AT [0-9:]{8}\r\n$")
            with open(door.path("jobix.log"), "rb") as f:
                self.assertIn(b"transfer did not start: ydown.bat is missing\n", f.read())


if __name__ == "__main__":
    unittest.main()
