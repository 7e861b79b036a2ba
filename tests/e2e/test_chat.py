"""The sysop's chat and shell through the real binary: F10 at the caller's
prompt, both people typing into the chat, Esc, the Enter pause, and the
prompt back on both screens as it was, still waiting for the caller's key;
F5, a real shell on the console, and the same way back."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, sample_at_main_menu  # noqa: E402


class SysopChat(unittest.TestCase):
    def session_rows(self, side):
        return side.rows()[:23]

    def test_chat_at_the_menu_and_back(self):
        with sample_at_main_menu() as door:
            console, caller = door.console, door.caller
            before = self.session_rows(console)
            cursor = console.cursor()
            self.assertEqual(caller.cursor(), cursor)

            console.key("F10")
            door.wait_for("Sysop CHAT active at", "both")
            caller.type("Hello sysop")
            caller.key("Enter")
            door.wait_for("Hello sysop", "both")
            console.type("Hi there")
            console.key("Enter")
            door.wait_for("Hi there", "both")
            # One chat line, typed into from both ends.
            caller.type("ab")
            door.wait_for("ab", "both")
            console.type("cd")
            door.wait_for("abcd", "both")
            self.assertEqual([s.wait_for("Hello sysop") for s in (console, caller)], [3, 3])
            self.assertEqual([s.wait_for("Hi there") for s in (console, caller)], [4, 4])
            self.assertEqual(caller.cell(3, 1).fg, 10)  # the chat's light green

            console.key("Esc")
            door.wait_for("Sysop CHAT ended at", "both")
            door.wait_for("to Continue", "both")
            caller.key("Enter")
            door.wait_for(MAIN_MENU, "both")
            for side in (console, caller):
                side.wait_gone("Sysop CHAT")
                self.assertEqual(self.session_rows(side), before, side.name)
                door.wait_until(lambda: side.cursor() == cursor or None, "the cursor back after the prompt")

            # The interrupted prompt still takes the caller's key.
            caller.type("Q")
            door.assert_exit(0)

    def test_shell_at_the_menu_and_back(self):
        with sample_at_main_menu(env={"SHELL": "/bin/sh", "PS1": "sysop-shell> "}) as door:
            console, caller = door.console, door.caller
            before = self.session_rows(console)

            console.key("F5")
            caller.wait_for("Sysop has exited to DOS ...")
            console.wait_for("sysop-shell> ")
            console.type("echo sum=$((6 * 7))")
            console.key("Enter")
            console.wait_for("sum=42")
            self.assertNotIn("sum=42", caller.text())
            console.type("exit")
            console.key("Enter")

            door.wait_for("I'm back. Thanks for waiting!", "both")
            door.wait_for("to Continue", "both")
            caller.key("Enter")
            door.wait_for(MAIN_MENU, "both")
            for side in (console, caller):
                side.wait_gone("I'm back")
                self.assertEqual(self.session_rows(side), before, side.name)
            caller.type("Q")
            door.assert_exit(0)


if __name__ == "__main__":
    unittest.main()
