"""The callers' and the door's files under pressure, end to end: a user file
that another program keeps locked, a resume that is only replaced when the
caller says yes, a company code taken twice, passwords guessed, and an
answer file that is a symbolic link. Every session that ends gives DOOR.SYS
back with the time used."""

import fcntl
import os
import shutil
import struct
import sys
import tempfile
import time
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402
from harness import MAIN_MENU, PRESS_ENTER, THANKS, Door, copy_of_sample, to_main_menu  # noqa: E402

LOCK_WAIT = 10  # seconds the door waits for a shared file's lock
CHECKING = "Checking our records..."
REFUSAL = "Sorry, but you are not a qualified Interviewer."
USER_RECORD = 51  # bytes of a caller's record in jobix.dat


def crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp437")


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


class FileSafety(unittest.TestCase):
    def setUp(self):
        self.folder = copy_of_sample("jobix-e2e-safety-")
        self.door_sys = read(os.path.join(self.folder, "DOOR.SYS"))
        # Jane Smith of the sample DOOR.SYS, record 1, her test taken.
        write(os.path.join(self.folder, "jobix.dat"), b"JANE SMITH".ljust(45) + struct.pack("<3h", 1, 2, 1))

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def assert_door_sys_back(self, door):
        """DOOR.SYS written back: the sample's lines with the last call date
        dashed and the seconds and minutes left agreeing (at most the 49
        minutes it came with)."""
        back = read(door.path("DOOR.SYS")).decode("cp437").split("\r\n")
        left = int(back[18])
        self.assertTrue(40 <= left <= 49, left)
        lines = self.door_sys.decode("cp437").split("\r\n")
        lines[16], lines[17], lines[18] = "05-14-24", str(left * 60), str(left)
        self.assertEqual(back, lines)

    def log(self, door):
        path = door.path("jobix.log")
        return read(path).decode("cp437") if os.path.exists(path) else ""

    # --- a lock another program holds on jobix.dat

    def locked_user_file(self, door):
        """The door's jobix.dat locked by this test as another program would
        (before the caller dials in); the lock goes when the file is closed,
        by the test's cleanup at the latest."""
        f = open(door.path("jobix.dat"), "r+b")
        self.addCleanup(f.close)
        fcntl.lockf(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return f

    def test_a_locked_user_file_is_busy_within_the_bound(self):
        with Door(["door.cfg"], folder=self.folder, line="listen") as door:
            held = self.locked_user_file(door)
            caller = door.connect()
            door.wait_for(PRESS_ENTER, "caller")
            caller.key("Enter")
            door.wait_for(CHECKING, "caller")
            start = time.monotonic()
            door.wait_for("Sorry, jobix.dat is busy", "both", timeout=LOCK_WAIT + 30)
            waited = time.monotonic() - start
            door.wait_for(THANKS, "caller")
            door.assert_exit(0)
            # The lock was held for the whole time (60 seconds would do);
            # the door gave up after its bound, not when the lock went.
            self.assertFalse(held.closed)
            self.assertGreater(waited, LOCK_WAIT - 1)
            self.assertLess(waited, 60)
            self.assert_door_sys_back(door)
            self.assertIn("jobix.dat busy: locked by another process", self.log(door))

    def test_a_hang_up_during_the_lock_wait_ends_the_session_at_once(self):
        with Door(["door.cfg"], folder=self.folder, line="listen") as door:
            self.locked_user_file(door)
            caller = door.connect()
            door.wait_for(PRESS_ENTER, "caller")
            caller.key("Enter")
            door.wait_for(CHECKING, "caller")
            caller.hang_up()
            start = time.monotonic()
            door.assert_exit(0, timeout=LOCK_WAIT + 30)
            self.assertLess(time.monotonic() - start, LOCK_WAIT / 2)
            self.assertIn("Carrier lost", door.console.text())
            self.assert_door_sys_back(door)

    # --- a full disk

    def door_on_a_full_disk(self):
        """The door run the way a BBS would run it under a file size limit
        of 512 bytes (SIGXFSZ ignored): a write past it fails as on a full
        disk, part of it written, every other file of the session fits."""
        limited = 'trap "" XFSZ; ulimit -f 1; exec "$0" "$@"'
        jobix = harness.BIN
        with mock.patch.object(harness, "BIN", "/bin/sh"):
            return Door(["-c", limited, jobix, "door.cfg"], folder=self.folder, line="listen")

    def assert_closed_on_a_full_disk(self, door, caller):
        door.wait_for("Please tell the sysop.", "caller")
        door.wait_for("Disk Full")
        door.assert_exit(1)
        self.assert_door_sys_back(door)

    def test_a_full_disk_leaves_whole_records_and_blocks(self):
        # Ten callers before Jane: her record would cross the limit.
        others = b"".join(("CALLER %d" % n).encode().ljust(45) + bytes(6) for n in range(10))
        write(os.path.join(self.folder, "jobix.dat"), others)
        with self.door_on_a_full_disk() as door:
            caller = door.connect()
            door.wait_for(PRESS_ENTER, "caller")
            caller.key("Enter")
            self.assert_closed_on_a_full_disk(door, caller)
            self.assertEqual(read(door.path("jobix.dat")), others)

        # Jane is known; the answer file is nearly at the limit.
        write(os.path.join(self.folder, "jobix.dat"), b"JANE SMITH".ljust(45) + struct.pack("<3h", 1, 2, 1))
        self.registry()
        write(os.path.join(self.folder, "ACME.INV"),
              crlf(["ACME    ", "Acme Tools", "We make tools.", "Why here?"]))
        earlier = crlf(["-" * 76, "an earlier caller's block"] + ["x" * 70] * 5)
        write(os.path.join(self.folder, "ACME.ASW"), earlier)
        with self.door_on_a_full_disk() as door:
            caller = to_main_menu(door)
            caller.type("5")
            door.wait_for("[I]nterview for This Company", "caller")
            caller.type("i")
            door.wait_for("Why here?", "caller")
            for text in ("Because", "", "", "", ""):
                caller.line(text)
            self.assert_closed_on_a_full_disk(door, caller)
            self.assertEqual(read(door.path("ACME.ASW")), earlier)

    # --- the resume: replaced only on yes

    def write_resume(self, door, caller, text):
        """Main menu "1" up to the preview of the resume `text`."""
        caller.type("1")
        door.wait_for("Enter Your Resume to the Database - [Y]es or [N]o :", "caller")
        caller.type("y")
        door.wait_for("Enter type job you're seeking", "caller")
        caller.line("Accounting")
        door.wait_for("/Q on Blank line to Quit", "caller")
        caller.line(text)
        caller.line("/q")
        door.wait_for("The following is how your resume appears", "caller")
        caller.key("Enter")
        door.wait_for(text, "caller")

    def test_a_resume_replaces_the_earlier_one_only_on_yes(self):
        earlier = crlf(["Jane Smith", "Bookkeeping", "-" * 77, "My earlier resume"])
        write(os.path.join(self.folder, "1.RES"), earlier)

        with Door(["door.cfg"], folder=self.folder, line="listen") as door:
            resume = door.path("1.RES")
            caller = to_main_menu(door)
            self.write_resume(door, caller, "Not to be kept")
            caller.key("Enter")
            door.wait_for("Save Your Resume to the Database - [Y]es or [N]o :", "caller")
            caller.type("n")
            door.wait_for(MAIN_MENU, "caller")
            self.assertEqual(read(resume), earlier)

            self.write_resume(door, caller, "The new resume")
            caller.key("Enter")
            door.wait_for("Save Your Resume to the Database - [Y]es or [N]o :", "caller")
            caller.type("y")
            door.wait_for("Resume Saved.", "caller")
            kept = crlf(["Jane Smith", "Accounting", "-" * 77, "The new resume"])
            self.assertEqual(read(resume), kept)
            caller.key("Enter")
            door.wait_for(MAIN_MENU, "caller")

            # Hung up while the next one is previewed: the saved one stays.
            self.write_resume(door, caller, "Never confirmed")
            caller.hang_up()
            door.assert_exit(0)
            self.assertEqual(read(resume), kept)
            self.assertEqual(sorted(n for n in os.listdir(door.workdir) if "RES" in n.upper()), ["1.RES"])
            self.assert_door_sys_back(door)

    # --- the company registry and the representative's password

    def registry(self, password=""):
        record = (b"Jane Smith".ljust(45) + b"Acme Tools".ljust(50) + b"We make tools.".ljust(80) +
                  b"ACME    " + password.encode().ljust(8))
        write(os.path.join(self.folder, "client.dat"), record)
        return record

    def test_a_code_already_registered_is_refused_in_any_case(self):
        registry = self.registry()
        with Door(["ADD"], folder=self.folder) as door:
            door.wait_for("Press Enter")
            for text in ("", "Bob Jones", "Other Tools", "Tools too"):
                door.console.line(text)
            door.wait_for("Enter a 1 - 8 CODE for this business:")
            door.console.line("acme")
            door.wait_for("That CODE is already registered for Acme Tools. Nothing saved.")
            door.assert_exit(1)
            self.assertEqual(read(door.path("client.dat")), registry)

    def test_three_wrong_passwords_end_the_visit_with_growing_pauses(self):
        self.registry("s3cret")
        with Door(["door.cfg"], folder=self.folder, line="listen") as door:
            caller = to_main_menu(door)
            pauses = []
            for attempt in range(3):
                caller.type("i")
                door.wait_for("Enter your Password :", "caller")
                caller.line("guess%d" % attempt)
                start = time.monotonic()
                if attempt == 2:
                    door.wait_for("Too many wrong passwords: this visit ends now.", "both")
                    break
                door.wait_for(REFUSAL, "caller", timeout=30)
                pauses.append(time.monotonic() - start)
                caller.key("Enter")
                door.wait_for(MAIN_MENU, "caller")
            door.wait_for(THANKS, "caller")
            door.assert_exit(0)
            self.assertGreater(pauses[0], 1.5)
            self.assertGreater(pauses[1], pauses[0] + 1.5)
            self.assert_door_sys_back(door)
            log = self.log(door)
            self.assertIn("wrong password for business ACME (3 of 3)", log)
            self.assertIn("visit ended after 3 wrong passwords", log)
            self.assertNotIn("guess", log)

    # --- an answer file that is a symbolic link

    def test_answers_never_go_through_a_symbolic_link(self):
        self.registry()
        write(os.path.join(self.folder, "ACME.INV"),
              crlf(["ACME    ", "Acme Tools", "We make tools.", "Why here?"]))
        elsewhere = tempfile.mkdtemp(prefix="jobix-e2e-elsewhere-")
        self.addCleanup(shutil.rmtree, elsewhere, True)
        target = os.path.join(elsewhere, "victim")
        write(target, b"not the door's\n")

        with Door(["door.cfg"], folder=self.folder, line="listen") as door:
            os.symlink(target, door.path("ACME.ASW"))
            caller = to_main_menu(door)
            caller.type("5")
            door.wait_for("[I]nterview for This Company", "caller")
            caller.type("i")
            door.wait_for("Why here?", "caller")
            for text in ("Because", "", "", "", ""):
                caller.line(text)
            door.wait_for("Please tell the sysop.", "caller")
            door.wait_for("Path/File access error")
            door.assert_exit(1)
            self.assertEqual(read(target), b"not the door's\n")
            self.assertTrue(os.path.islink(door.path("ACME.ASW")))
            self.assert_door_sys_back(door)
            self.assertIn("ERROR #  75", read(door.path("LINTEL.ERR")).decode("cp437"))
            self.assertIn("ACME.ASW: a symbolic link, not written through", self.log(door))


if __name__ == "__main__":
    unittest.main()
