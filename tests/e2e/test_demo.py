"""The demo that `make run` shows: the test screen on the console, the same
rows mirrored to a telnet caller, and a key from either side ending it."""

import os
import shutil
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, PRESS_ENTER, Door, copy_of_sample  # noqa: E402

LOCAL_PROMPT = "Press a key to end the demo."
CALLER_PROMPT = "Press a key here or at the caller's end."
LINE_CHARS = bytes(range(0xB0, 0xE0)).decode("cp437")  # ░▒▓│┤ ... ▌▐▀


class DemoTest(unittest.TestCase):
    def check_test_screen(self, side):
        rows = side.rows()
        self.assertEqual((rows[2][1], rows[2][78], rows[15][1], rows[15][78]), ("╔", "╗", "╚", "╝"))
        self.assertIn(LINE_CHARS, rows[12])
        # Every colour pair: the 'A' of foreground f on background b.
        for bg in range(8):
            for fg in range(16):
                c = side.cell(4 + bg, 10 + 3 * fg)
                self.assertEqual((c.ch, c.fg, c.bg, c.blink), ("A", fg, bg, False),
                                 "sample fg %d bg %d on the %s" % (fg, bg, side.name))
        blink = side.cell(19, 22)
        self.assertEqual((blink.ch, blink.fg, blink.bg, blink.blink), ("B", 14, 0, True))
        self.assertFalse(side.cell(19, 20).blink)

    def test_local_demo_ends_on_a_console_key(self):
        with Door(["--demo", "LOCAL"]) as door:
            door.console.wait_for(LOCAL_PROMPT)
            self.check_test_screen(door.console)
            door.console.key("F1")
            door.console.wait_for("Key from the console: F1.")
            door.assert_exit(0)

    def test_caller_sees_the_same_rows_and_ends_it_with_enter(self):
        with Door(["--demo"], line="listen") as door:
            caller = door.connect()
            door.wait_for(CALLER_PROMPT, "both")
            self.check_test_screen(caller)
            for row in range(1, 24):
                for col in range(1, 81):
                    local, remote = door.console.cell(row, col), caller.cell(row, col)
                    self.assertEqual((local.ch, local.attr), (remote.ch, remote.attr),
                                     "cell %d,%d" % (row, col))
            # Telnet sends Enter as CR NUL; the door sees one CR, and the
            # client's answers to its negotiation were no keys.
            caller.key("Enter")
            door.wait_for("Key from the caller: Enter (13).", "both")
            door.assert_exit(0)

    def test_console_key_ends_it_for_the_caller_too(self):
        with Door(["--demo"], line="listen") as door:
            caller = door.connect()
            door.wait_for(CALLER_PROMPT, "both")
            door.console.key("Alt-X")
            door.wait_for("Key from the console: Alt-X.", "both")
            door.assert_exit(0)
            door.wait_until(lambda: caller.closed, "the door to close the caller's connection")

    def test_caller_hanging_up_ends_it(self):
        with Door(["--demo"], line="listen") as door:
            caller = door.connect()
            door.wait_for(CALLER_PROMPT, "both")
            caller.hang_up()
            door.console.wait_for("The caller hung up.")
            door.assert_exit(0)

    def test_configuration_file_named_demo_is_a_session(self):
        # Only --demo asks for the test screen: DEMO is a file name again.
        folder = copy_of_sample("jobix-demo-")
        self.addCleanup(shutil.rmtree, folder, True)
        shutil.copy(os.path.join(folder, "door.cfg"), os.path.join(folder, "DEMO"))
        with Door(["DEMO"], folder=folder, line="listen") as door:
            caller = door.connect()
            caller.wait_for(PRESS_ENTER)
            caller.key("Enter")
            caller.wait_for(MAIN_MENU)
            self.assertNotIn(LOCAL_PROMPT, door.console.text())


if __name__ == "__main__":
    unittest.main()
