"""The personality test over the line: a caller of the sample installation
takes the whole test from the main menu, reads the three result screens,
and jobix.dat holds the results afterwards; a tip page on the way."""

import os
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, PRESS_ENTER, SAMPLE, Door, to_main_menu  # noqa: E402


class PersonalityOverTheLine(unittest.TestCase):
    def test_whole_test_stores_the_results(self):
        with Door(["door.cfg"], folder=SAMPLE, line="listen") as door:
            caller = to_main_menu(door)

            # The tips on the way: page 1, then "n" back to the menu.
            caller.type("3")
            door.wait_for("Interview Tip #1", "caller")
            door.wait_for("More - [Y]es or [N]o :", "caller")
            caller.type("n")
            door.wait_for(MAIN_MENU, "caller")

            caller.type("6")
            door.wait_for("Take the Test - [Y]es or [N]o :", "caller")
            caller.type("y")
            # B ahead everywhere: the second pole of every dichotomy.
            for q in range(1, 29):
                door.wait_for("Question  %d of 28" % q, "caller")
                door.wait_for("Points Assigned to A :", "caller")
                caller.type("23")
            for heading, bullet in (("--- ExtroVert", "* Like variety and action"),
                                    ("--- Sensitive", "* Good at precise work"),
                                    ("--- Feeler", "* Tend to be sympathetic/empathetic")):
                door.wait_for(heading, "caller")
                self.assertEqual(caller.row(1).rstrip(), heading)
                door.wait_for(bullet, "caller")
                door.wait_for(PRESS_ENTER, "caller")
                caller.key("Enter")
                door.wait_for(lambda s, h=heading: h not in s.text(), "caller")

            door.wait_for(MAIN_MENU, "caller")
            caller.type("q")
            door.assert_exit(0)

            with open(door.path("jobix.dat"), "rb") as f:
                data = f.read()
            self.assertEqual(len(data), 51)
            self.assertEqual(data[:45], b"JANE SMITH".ljust(45))
            self.assertEqual(struct.unpack("<3h", data[45:]), (2, 2, 2))


if __name__ == "__main__":
    unittest.main()
