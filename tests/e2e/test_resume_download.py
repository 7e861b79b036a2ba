"""A resume downloaded end to end: a caller listed in resume.ctl browses the
resumes over a telnet line, picks Zmodem, and the door runs the sample
zdown.bat (lrzsz's sz) on the line; rz on the caller's side, behind a small
telnet-aware relay, receives the file byte for byte, byte 255 and CR LF
included. Then the door carries on at the main menu."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, Door, assert_same_file, copy_of_sample, relay_transfer, to_main_menu  # noqa: E402

BROWSE = "[D]ownload Resume  [R]ead Resume  [Q]uit  or [N]ext :"

IAC, SB, SE = 255, 250, 240
WILL, WONT, DO, DONT = 251, 252, 253, 254


class TelnetUnwrap:
    """The caller's side of the telnet layer for binary data: IAC IAC is one
    255, option commands and subnegotiations are dropped."""

    def __init__(self):
        self.state = "data"

    def feed(self, data):
        out = bytearray()
        for b in data:
            if self.state == "data":
                if b == IAC:
                    self.state = "iac"
                else:
                    out.append(b)
            elif self.state == "iac":
                if b == IAC:
                    out.append(b)
                    self.state = "data"
                elif b in (WILL, WONT, DO, DONT):
                    self.state = "option"
                elif b == SB:
                    self.state = "sub"
                else:
                    self.state = "data"
            elif self.state == "option":
                self.state = "data"
            elif self.state == "sub":
                if b == IAC:
                    self.state = "sub-iac"
            elif self.state == "sub-iac":
                self.state = "data" if b == SE else "sub"
        return bytes(out)


def telnet_wrap(data):
    """What a telnet client sends for raw bytes: 255 doubled, CR as CR NUL."""
    return data.replace(b"\xff", b"\xff\xff").replace(b"\r", b"\r\0")


def receive_with_rz(door, folder):
    """Runs rz in `folder` on the caller's connection until it ends."""
    sock, unwrap = door.caller.fd, TelnetUnwrap()
    return relay_transfer(door, ["rz", "-b"], folder, unwrap.feed, lambda data: os.write(sock, telnet_wrap(data)))


class ResumeDownload(unittest.TestCase):
    def setUp(self):
        self.folder = copy_of_sample("jobix-e2e-resume-")
        self.received = tempfile.mkdtemp(prefix="jobix-e2e-rz-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.rmtree(self.received, ignore_errors=True)

    def test_a_listed_caller_downloads_a_resume_with_zmodem(self):
        # Jane Smith of the sample DOOR.SYS, in the sysop's own spelling.
        with open(os.path.join(self.folder, "resume.ctl"), "wb") as f:
            f.write(b"JOE SYSOP\r\njane smith  \r\n")
        resume = os.path.join(self.folder, "12.RES")
        # Text lines, then every byte value, the telnet and line-end
        # sequences a relay could damage, and a ZMODEM escape byte.
        with open(resume, "wb") as f:
            f.write(b"Joe Caller\r\nEngineering\r\n" + b"-" * 77 + b"\r\n")
            f.write(bytes(range(256)) * 40)
            f.write(b"\xff\xff\xfb\x01\r\n\r\0\r\x18\x18\x18\xff")

        with Door(["door.cfg"], folder=self.folder, line="listen") as door:
            caller = to_main_menu(door)
            caller.type("2")
            door.wait_for(" Resume File Name: 12.RES", "caller")
            door.wait_for(" Name            : Joe Caller", "caller")
            door.wait_for(BROWSE, "caller")
            caller.type("d")
            door.wait_for(" [A]bort", "caller")
            caller.type("z")
            caller.key("Enter")
            self.assertEqual(receive_with_rz(door, self.received), 0)

            # The only resume was the last: the browse ends at the menu. The
            # console tells when: the caller's copy of the menu may have gone
            # to rz in its last read.
            door.wait_for(MAIN_MENU, "console")
            caller.type("q")
            door.assert_exit(0)

        assert_same_file(resume, os.path.join(self.received, "12.RES"))


if __name__ == "__main__":
    unittest.main()
