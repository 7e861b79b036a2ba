"""A caller idle at the main menu past both of the door's line-refresh
windows (50-55 and 110-115 seconds without a key), through the real binary:
on a pty whose only slave the door holds, the master never reads as hung up;
on a telnet line the option offers are never sent again. Both doors idle
side by side, so the test waits out the two minutes once."""

import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, THANKS, sample_at_main_menu  # noqa: E402

# Past the second window, with a margin for a loaded machine.
IDLE_SECONDS = 122
WILL_ECHO = bytes([255, 251, 1])
WILL_SGA = bytes([255, 251, 3])


class IdleLine(unittest.TestCase):
    def test_idle_past_both_refresh_windows(self):
        with sample_at_main_menu(line="pty") as pty_door, sample_at_main_menu() as telnet_door:
            pty_caller, telnet_caller = pty_door.caller, telnet_door.caller
            self.assertIsNone(pty_door._pty_slave, "the door holds the only slave")
            offers = [telnet_caller.raw.count(o) for o in (WILL_ECHO, WILL_SGA)]
            self.assertEqual(offers, [1, 1])

            # Nothing to wait for but the time itself: both doors are
            # pumped until it has passed. A hang-up on the pty's master
            # (EIO) closes the caller's side at once.
            end = time.monotonic() + IDLE_SECONDS
            while time.monotonic() < end:
                for door in (pty_door, telnet_door):
                    door.pump(0.2)
                self.assertFalse(pty_caller.closed, "the pty's master read as hung up\n" + pty_door.dump())
                self.assertFalse(telnet_caller.closed, telnet_door.dump())

            self.assertEqual([telnet_caller.raw.count(o) for o in (WILL_ECHO, WILL_SGA)], offers,
                             "an option offer was sent again")
            # Both lines still carry the session: the menu takes its key.
            for door in (pty_door, telnet_door):
                self.assertIn(MAIN_MENU, door.caller.text())
                door.caller.type("Q")
                door.wait_for(THANKS, "caller")
                door.assert_exit(0)


if __name__ == "__main__":
    unittest.main()
