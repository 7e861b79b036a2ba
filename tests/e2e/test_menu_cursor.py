"""The main menu's cursor through the real binary: after the menu's picture
the cursor stands after its prompt on both screens, so the key the caller
types is echoed there, not over the picture's first row."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, sample_at_main_menu  # noqa: E402


class MenuCursor(unittest.TestCase):
    def test_the_cursor_waits_after_the_prompt_on_both_screens(self):
        with sample_at_main_menu() as door:
            row = door.caller.wait_for(MAIN_MENU)
            after = door.caller.row(row).index(MAIN_MENU) + len(MAIN_MENU) + 1
            for side in (door.caller, door.console):
                door.wait_until(lambda: side.cursor()[0] == row and side.cursor()[1] >= after or None,
                                "the %s's cursor after the prompt" % side.name)
            self.assertEqual(door.console.cursor(), door.caller.cursor())
            door.caller.type("Q")
            door.assert_exit(0)


if __name__ == "__main__":
    unittest.main()
