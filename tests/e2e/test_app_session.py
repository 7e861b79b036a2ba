"""The interview door from start-up to goodbye, through the real binary on a
copy of sample/: a local session through help to "q"; a DOOR.SYS caller on
a listen: line with and without ANSI; a menu screen that is missing."""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (  # noqa: E402
    MAIN_MENU, PRESS_ENTER, THANKS, Door, connect_without_ansi, copy_of_sample)

RULE = "=" * 77
TITLE = "M A R L W I C K ' S   O N L I N E   I N T E R V I E W E R"
HELP_TITLE = "How this board works"


class AppSession(unittest.TestCase):
    def setUp(self):
        self.folder = copy_of_sample("jobix-app-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def edit_drop_line(self, number, text):
        path = os.path.join(self.folder, "DOOR.SYS")
        with open(path, newline="") as f:
            lines = f.read().split("\r\n")
        lines[number - 1] = text
        with open(path, "w", newline="") as f:
            f.write("\r\n".join(lines))

    def check_start_up_screen(self, side):
        self.assertEqual(side.row(1)[:77], RULE)
        self.assertIn(TITLE, side.row(2))
        self.assertEqual(side.row(4)[:77], RULE)
        self.assertEqual((side.row(7)[9], side.row(7)[69], side.row(17)[9], side.row(17)[69]),
                         ("┌", "┐", "└", "┘"))
        self.assertEqual(side.cell(7, 10).fg, 9)
        self.assertEqual(side.cell(2, 20).fg, 11)

    def assert_same_session_rows(self, console, caller):
        # The sysop sees exactly what an ANSI caller sees, cell for cell and
        # colour for colour, in the session's rows 1 to 23 (a blank shows
        # only its background).
        def seen(cell):
            return (cell.ch, cell.bg) if cell.ch == " " else (cell.ch, cell.attr)
        for row in range(1, 24):
            for col in range(1, 81):
                self.assertEqual(seen(console.cell(row, col)), seen(caller.cell(row, col)),
                                 "cell %d,%d" % (row, col))

    def test_local_session_through_help_to_quit(self):
        with Door(["LOCAL"], folder=self.folder) as door:
            console = door.console
            console.wait_for(PRESS_ENTER)
            self.check_start_up_screen(console)
            self.assertIn("Welcome, SysOp", console.row(9))
            console.key("Enter")
            console.wait_for(MAIN_MENU)
            console.type("h")
            console.wait_for(HELP_TITLE)
            console.wait_for(PRESS_ENTER)
            # The help's own pause, then one more.
            console.key("Enter")
            console.key("Enter")
            console.wait_for(MAIN_MENU)
            console.type("q")
            console.wait_for("Returning you to DOS")
            door.assert_exit(0)
            with open(door.path("jobix.dat"), "rb") as f:
                self.assertEqual(f.read(), b"SYSOP".ljust(45) + bytes(6))

    def test_door_sys_caller_with_ansi_to_goodbye(self):
        with open(os.path.join(self.folder, "DOOR.SYS"), "rb") as f:
            before = f.read()
        with Door(["door.cfg"], folder=self.folder, line="listen") as door:
            caller = door.connect()
            door.wait_for(PRESS_ENTER, "both")
            self.check_start_up_screen(caller)
            self.assertIn("Welcome, Jane Smith", caller.row(9))
            self.assertEqual(caller.cell(1, 1).fg, 8)
            self.assert_same_session_rows(door.console, caller)
            caller.key("Enter")
            door.wait_for(MAIN_MENU, "both")
            self.assertIn("╔", caller.row(1))  # the ANSI menu screen
            self.assert_same_session_rows(door.console, caller)
            caller.type("Q")
            door.wait_for(THANKS, "caller")
            door.assert_exit(0)
            self.assertIn("Checking our records...", caller.raw.decode("cp437"))
            with open(door.path("DOOR.SYS"), "rb") as f:
                after = f.read()
            self.assertNotEqual(after, before)
            self.assertEqual(after.split(b"\r\n")[9], b"Jane Smith")
            with open(door.path("jobix.dat"), "rb") as f:
                self.assertEqual(f.read(), b"JANE SMITH".ljust(45) + bytes(6))

    def test_caller_without_ansi_gets_the_plain_screens(self):
        self.edit_drop_line(20, "NG")
        with Door(["door.cfg"], folder=self.folder, line="listen") as door:
            caller = connect_without_ansi(door)
            caller.wait_for(PRESS_ENTER, timeout=20)
            raw = bytes(caller.raw)
            self.assertIn(b"\xfeDetecting Graphics..", raw)
            # After the probe's requests: a form feed, the rules and titles plain.
            shown = raw[raw.index(b"\x0c" + RULE.encode()):]
            self.assertIn(TITLE.encode(), shown)
            self.assertNotIn(b"\x1b[", shown)
            caller.key("Enter")
            caller.wait_for(MAIN_MENU)
            menu = bytes(caller.raw)[len(raw):]
            self.assertIn(b"+=====", menu)  # the .asc screen
            self.assertNotIn(b"\x1b[", menu)
            caller.type("q")
            caller.wait_for(THANKS)
            door.assert_exit(0)

    def test_missing_menu_screen_still_answers(self):
        os.remove(os.path.join(self.folder, "imain.ans"))
        with Door(["LOCAL"], folder=self.folder) as door:
            console = door.console
            console.wait_for(PRESS_ENTER)
            console.key("Enter")
            console.wait_for("File not found!")
            console.type("h")
            console.wait_for(HELP_TITLE)
            console.key("Enter")
            console.key("Enter")
            console.wait_for("File not found!")
            console.type("q")
            console.wait_for("Returning you to DOS")
            door.assert_exit(0)


if __name__ == "__main__":
    unittest.main()
