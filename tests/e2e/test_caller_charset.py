"""Callers on CP437 and UTF-8 terminals: the door tells them apart at its
ANSI probe and each sees the sample's menu, boxes and blocks included, cell
for cell as the sysop does; a character set named on the line is kept
whatever the terminal answers."""

import os
import re
import shutil
import sys
import unittest
from unittest import mock

import pexpect

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import (MAIN_MENU, PRESS_ENTER, SAMPLE, Caller, Door, free_port,  # noqa: E402
                     to_main_menu)

BOX_CORNER_CP437 = b"\xc9"          # the menu frame's top-left corner
BOX_CORNER_UTF8 = "╔".encode()


def data_of(caller):
    """What the caller received, without the telnet negotiation."""
    return re.sub(rb"\xff[\xfb-\xfe].", b"", bytes(caller.raw), flags=re.S)


def seen(cell):
    # A blank shows only its background.
    return (cell.ch, cell.bg) if cell.ch == " " else (cell.ch, cell.attr)


class CallerCharset(unittest.TestCase):
    def test_each_terminal_sees_the_menu_as_the_sysop_does(self):
        for charset in ("utf-8", "cp437"):
            with self.subTest(charset=charset), Door(["door.cfg"], folder=SAMPLE, line="listen") as door:
                caller = to_main_menu(door, charset)
                door.wait_for(MAIN_MENU, "both")
                self.assertIn("╔", door.console.text())
                for row in range(1, 24):
                    for col in range(1, 81):
                        self.assertEqual(seen(door.console.cell(row, col)), seen(caller.cell(row, col)),
                                         "%s caller, cell %d,%d" % (charset, row, col))
                raw = data_of(caller)
                if charset == "utf-8":
                    self.assertIn(BOX_CORNER_UTF8, raw)
                    # Every byte after the probe is UTF-8 (before it, the
                    # terminal was not known yet).
                    raw.split(b"\x1b[6n\r   \r")[-1].decode("utf-8")
                else:
                    self.assertIn(BOX_CORNER_CP437, raw)
                    self.assertNotIn(BOX_CORNER_UTF8, raw)
                caller.type("q")
                door.assert_exit(0)

    def test_a_character_set_named_on_the_line_is_kept(self):
        # (suffix, the caller's terminal, whether it answers the probe, UTF-8 sent)
        cases = [
            (",utf8", "utf-8", False, True),
            (",cp437", "cp437", True, False),
        ]
        for suffix, charset, answers, utf8_sent in cases:
            with self.subTest(suffix=suffix):
                port = free_port()
                with Door(["door.cfg"], folder=SAMPLE, line="listen:127.0.0.1:%d%s" % (port, suffix)) as door:
                    door.tcp_port = port
                    if answers:
                        caller = door.connect(charset=charset)
                    else:
                        with mock.patch.object(Caller, "_answer", lambda self, text: None):
                            caller = door.connect(charset=charset)
                    door.wait_for(PRESS_ENTER, "caller")
                    raw = data_of(caller)
                    # The start-up screen's frame, in the line's character set.
                    self.assertIn("┌", caller.text())
                    self.assertEqual(b"\xda" in raw, not utf8_sent)
                    self.assertEqual("┌".encode() in raw, utf8_sent)
                    if utf8_sent:
                        raw.decode("utf-8")


    def test_a_utf8_caller_types_a_resume(self):
        # Backspace as DEL, an accented letter (one key above 127, which
        # answers ignore), an emoji (no CP437 form: dropped whole).
        with Door(["door.cfg"], folder=SAMPLE, line="listen") as door:
            caller = to_main_menu(door, "utf-8")
            caller.type("1")
            door.wait_for("Enter Your Resume to the Database", "caller")
            caller.type("y")
            door.wait_for("Enter type job you're seeking", "caller")
            caller.type("Engineerx")
            caller.send(b"\x7f")
            caller.line("ing")
            door.wait_for("Enter your Resume.", "caller")
            caller.line("Caf\u00e9s \U0001F600ok")
            caller.line("/Q")
            door.wait_for("The following is how your resume appears", "caller")
            caller.key("Enter")
            door.wait_for("Cafs ok", "both")
            caller.key("Enter")
            door.wait_for("Save Your Resume to the Database", "caller")
            caller.type("y")
            door.wait_for("Resume Saved.", "caller")
            caller.key("Enter")
            door.wait_for(MAIN_MENU, "both")
            caller.type("q")
            door.assert_exit(0)
            with open(door.path("1.RES"), "rb") as f:
                lines = f.read().split(b"\r\n")
        self.assertEqual(lines[1], b"Engineering")
        self.assertEqual(lines[3:], [b"Cafs ok", b""])


    @unittest.skipUnless(shutil.which("telnet"), "no telnet client")
    def test_telnet_in_a_utf8_terminal_shows_the_menu(self):
        # The way a sysop tries the door: `telnet` in an ordinary UTF-8
        # terminal (here a pty read through pyte as UTF-8).
        with Door(["door.cfg"], folder=SAMPLE, line="listen") as door:
            # The door says it is listening before anyone dials.
            door.wait_for("Waiting for a call on", "console", door.timeout * 2)
            client = pexpect.spawn("telnet", ["127.0.0.1", str(door.tcp_port)], dimensions=(25, 80),
                                   env=dict(door.env, TERM="xterm"), echo=False)
            try:
                door.caller = Caller(door, client.child_fd, telnet=False, charset="utf-8")
                door.wait_for(PRESS_ENTER, "caller", door.timeout * 2)
                door.caller.key("Enter")
                door.wait_for(MAIN_MENU, "both")
                for row in range(1, 24):
                    for col in range(1, 81):
                        self.assertEqual(seen(door.console.cell(row, col)), seen(door.caller.cell(row, col)),
                                         "cell %d,%d" % (row, col))
                door.caller.type("q")
                door.assert_exit(0)
            finally:
                if door.caller:  # the client owns the pty: the harness must not close it
                    door.caller.closed, door.caller.fd = True, -1
                client.close(force=True)


if __name__ == "__main__":
    unittest.main()
