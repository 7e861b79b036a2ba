"""Every screen that writes at the foot of the session's rows reaches an ANSI
caller as the sysop sees it: one walk through the tips and myths pages, the
personality test and its results, an interview answered, a resume entered
and previewed, the resume browse with its protocol menu and a resume read,
the business menu with its answers read and its protocol menu, and the
sysop's chat, comparing the caller's rows 1 to 23 with the sysop's after
every step, for a caller's terminal of 24 and of 25 rows."""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, THANKS, Door, copy_of_sample, to_main_menu  # noqa: E402

BROWSE = "[D]ownload Resume  [R]ead Resume  [Q]uit  or [N]ext :"
INTERVIEW = "[I]nterview for This Company  [Q]uit  or [N]ext :"
BUSINESS_MENU = "[5] Quit to Main Menu"
PROTOCOLS = " [A]bort"
PAUSE = b"to Continue"


def crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp437")


class CallerRows(unittest.TestCase):
    def setUp(self):
        self.folder = copy_of_sample("jobix-e2e-rows-")
        # Jane Smith of the sample DOOR.SYS represents a business (no
        # password), may read resumes, and finds one resume of 30 lines.
        with open(os.path.join(self.folder, "client.dat"), "wb") as f:
            f.write(b"Jane Smith".ljust(45) + b"Acme Tools".ljust(50) + b"We make tools.".ljust(80) +
                    b"ACME    " + b" " * 8)
        with open(os.path.join(self.folder, "ACME.INV"), "wb") as f:
            f.write(crlf(["ACME    ", "Acme Tools", "We make tools."] +
                         ["Question %d: why?" % n for n in range(1, 5)]))
        with open(os.path.join(self.folder, "resume.ctl"), "wb") as f:
            f.write(b"Jane Smith\r\n")
        with open(os.path.join(self.folder, "12.RES"), "wb") as f:
            f.write(crlf(["Joe Caller", "Engineering", "-" * 77] +
                         ["Experience line %d" % n for n in range(1, 28)]))

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    # --- comparing the screens
    @staticmethod
    def first_difference(door):
        """None when the caller's rows 1 to 23 show the sysop's cell for cell
        (a blank shows only its background); else the first cell that differs."""
        def seen(cell):
            return (cell.ch, cell.bg) if cell.ch == " " else (cell.ch, cell.attr)
        console, caller = door.console, door.caller
        for row in range(1, 24):
            if console.row(row) != caller.row(row):
                for col in range(1, 81):
                    if console.row(row)[col - 1] != caller.row(row)[col - 1]:
                        return "row %d column %d: %r on the console, %r at the caller" % (
                            row, col, console.row(row)[col - 1], caller.row(row)[col - 1])
            for col in range(1, 81):
                a, b = seen(console.cell(row, col)), seen(caller.cell(row, col))
                if a != b:
                    return "cell %d,%d: %r on the console, %r at the caller" % (row, col, a, b)
        return None

    def same(self, door, step):
        """Waits until both screens have settled alike; fails with the first
        difference."""
        try:
            door.wait_until(lambda: self.first_difference(door) is None, "the same rows 1 to 23")
        except AssertionError:
            self.fail("%s, %d-row caller: %s\n%s" % (step, door.caller_rows, self.first_difference(door),
                                                     door.dump()))

    def shows(self, door, text, step=None):
        """Waits for text on both screens, then compares them."""
        door.wait_for(text, "caller")
        door.wait_for(text, "console")
        self.same(door, step or text)

    def through_pauses(self, door, until):
        """Presses Enter at every "to Continue" pause, comparing each page,
        until `until` shows."""
        caller = door.caller
        while True:
            caller.wait_for(lambda s: until in s.text() or "to Continue" in s.text())
            door.console.wait_for(lambda s: until in s.text() or "to Continue" in s.text())
            self.same(door, "a page before %r" % until)
            if until in caller.text():
                return
            seen = caller.raw.count(PAUSE)
            caller.key("Enter")
            door.wait_until(lambda: caller.raw.count(PAUSE) > seen or until in caller.text() or None,
                            "the next page")

    def pages(self, door, key, heading):
        """Tips or myths from the main menu: two pages, then back."""
        door.caller.type(key)
        self.shows(door, heading + "1")
        self.shows(door, "More - [Y]es or [N]o :")
        door.caller.type("y")
        self.shows(door, heading + " 2")
        self.shows(door, "More - [Y]es or [N]o :", heading + " 2")
        door.caller.type("n")
        self.shows(door, MAIN_MENU)

    # --- the walk
    def walk(self, rows):
        with Door(["door.cfg"], folder=self.folder, line="listen", caller_rows=rows) as door:
            caller = to_main_menu(door)
            self.same(door, "main menu")

            self.pages(door, "3", "Interview Tip #")
            self.pages(door, "4", "Interview Myth #")

            caller.type("6")
            self.shows(door, "Take the Test - [Y]es or [N]o :")
            caller.type("y")
            for q in range(1, 29):
                self.shows(door, "Question  %d of 28" % q)
                door.wait_for("Points Assigned to A :", "both")
                caller.type("2")
                door.wait_for("Points Assigned to B :", "both")
                caller.type("3")
            self.through_pauses(door, MAIN_MENU)

            caller.type("5")
            self.shows(door, INTERVIEW)
            caller.type("i")
            for q in range(1, 5):
                self.shows(door, "Question %d: why?" % q)
                for n in range(1, 6):
                    caller.line("Answer %d.%d" % (q, n))
                    if (q, n) != (4, 5):  # the last answer ends the interview
                        self.shows(door, "Answer %d.%d" % (q, n))
            self.through_pauses(door, MAIN_MENU)

            caller.type("1")
            self.shows(door, "Enter Your Resume to the Database - [Y]es or [N]o :")
            caller.type("y")
            self.shows(door, "Enter type job you're seeking")
            caller.line("Engineering")
            self.shows(door, "/Q on Blank line to Quit")
            for n in range(1, 26):
                caller.line("Resume line %d" % n)
                self.shows(door, "Resume line %d" % n)
            caller.line("/Q")
            self.through_pauses(door, "Save Your Resume to the Database")
            caller.type("y")
            self.shows(door, "Resume Saved.")
            self.through_pauses(door, MAIN_MENU)

            # The caller's own resume first: its protocol menu, aborted; then
            # the long one read page by page.
            caller.type("2")
            self.shows(door, BROWSE)
            caller.type("d")
            self.shows(door, PROTOCOLS, "protocol menu of the resume browse")
            caller.line("a")
            self.shows(door, "Joe Caller")
            self.shows(door, BROWSE)
            caller.type("r")
            self.through_pauses(door, MAIN_MENU)

            caller.type("i")
            self.shows(door, BUSINESS_MENU)
            caller.type("3")
            door.wait_for("Question 1: why?", "both")
            self.through_pauses(door, BUSINESS_MENU)
            caller.type("4")
            self.shows(door, PROTOCOLS, "protocol menu of the business menu")
            caller.line("a")
            self.shows(door, BUSINESS_MENU)
            caller.type("5")
            self.shows(door, MAIN_MENU)

            # Chat lines from both ends, past the foot of the session's rows.
            door.console.key("F10")
            self.shows(door, "Sysop CHAT active at")
            for n in range(1, 25):
                side = caller if n % 2 else door.console
                side.line("Chat line %d" % n)
                self.shows(door, "Chat line %d" % n)
            door.console.key("Esc")
            self.shows(door, "Sysop CHAT ended at")
            self.through_pauses(door, MAIN_MENU)

            caller.type("q")
            door.wait_for(THANKS, "caller")
            door.assert_exit(0)
            # The caller's terminal has its whole screen back.
            raw = bytes(caller.raw)
            self.assertGreater(raw.rindex(b"\x1b[r"), raw.index(b"\x1b[1;23r"))

    def test_caller_with_24_rows(self):
        self.walk(24)

    def test_caller_with_25_rows(self):
        self.walk(25)


if __name__ == "__main__":
    unittest.main()
