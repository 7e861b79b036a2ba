"""The sysop's keys at a prompt, typed on the console of the real binary: the
local display switched off and on, the caller's time changed on the status
line, and F8 ending the session with the farewell."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import sample_at_main_menu  # noqa: E402

BLANK = " " * 80


class SysopKeys(unittest.TestCase):
    @staticmethod
    def time_left(console):
        """The minutes left, at the end of the status line's second row."""
        return int(console.row(25)[69:73])

    def test_display_off_and_on(self):
        with sample_at_main_menu() as door:
            console, caller = door.console, door.caller
            caller_rows = caller.rows()

            console.key("F9")
            door.wait_until(lambda: all(r == BLANK for r in console.rows()), "the local screen cleared")
            self.assertEqual(caller.rows(), caller_rows)

            console.key("F9")
            console.wait_for("HOME=Help")
            self.assertTrue(all(r == BLANK for r in console.rows()[:23]), "the session is not redrawn")
            self.assertIn("Jane Smith", console.row(24))

            # The prompt still takes the caller's key.
            caller.type("Q")
            door.assert_exit(0)

    def test_time_keys_change_the_status_line(self):
        with sample_at_main_menu() as door:
            console = door.console
            console.wait_for("HOME=Help")
            before = self.time_left(console)
            console.key("Up")
            door.wait_until(lambda: self.time_left(console) == before + 5, "5 minutes more")
            console.key("Down")
            console.key("Down")
            door.wait_until(lambda: self.time_left(console) == before - 5, "10 minutes less")
            console.key("Home")
            console.wait_for("F10=Chat")
            door.caller.type("Q")
            door.assert_exit(0)

    def test_f8_ends_the_session_with_the_farewell(self):
        with sample_at_main_menu() as door:
            door.console.key("F8")
            door.wait_for("Thank you for using", "caller")
            door.assert_exit(0)


if __name__ == "__main__":
    unittest.main()
