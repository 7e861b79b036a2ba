"""Downloads over a telnet line with each protocol of the sample batch files
(sx, sb, sz, none of them escaping control bytes): the door turns telnet
BINARY on for the transfer, so a caller's client that drops the NUL after a
CR outside BINARY, as many do, still receives the file byte for byte. The
client here behaves that way, and sends CR as CR NUL outside BINARY."""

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
BINARY = 0


class NvtClient:
    """The caller's telnet client during a transfer: agrees to BINARY either
    way; outside BINARY it drops the NUL after a received CR and sends its
    own CR as CR NUL."""

    def __init__(self, sock):
        self.sock = sock
        self.state = "data"
        self.verb = 0
        self.receive_binary = False
        self.send_binary = False
        self.replies = bytearray()

    def from_door(self, data):
        out = bytearray()
        for b in data:
            if self.state == "cr":
                self.state = "data"
                if b == 0:
                    continue  # the NVT's CR NUL is a bare CR
            if self.state == "data":
                if b == IAC:
                    self.state = "iac"
                else:
                    out.append(b)
                    if b == 13 and not self.receive_binary:
                        self.state = "cr"
            elif self.state == "iac":
                if b == IAC:
                    out.append(b)
                    self.state = "data"
                elif b in (WILL, WONT, DO, DONT):
                    self.verb, self.state = b, "option"
                elif b == SB:
                    self.state = "sub"
                else:
                    self.state = "data"
            elif self.state == "option":
                self.state = "data"
                self._negotiate(self.verb, b)
            elif self.state == "sub":
                if b == IAC:
                    self.state = "sub-iac"
            elif self.state == "sub-iac":
                self.state = "data" if b == SE else "sub"
        if self.replies:
            os.write(self.sock, bytes(self.replies))
            self.replies.clear()
        return bytes(out)

    def _negotiate(self, verb, option):
        if option != BINARY:
            return  # character mode was settled before the transfer
        if verb == WILL and not self.receive_binary:
            self.receive_binary = True
            self.replies += bytes([IAC, DO, BINARY])
        elif verb == WONT and self.receive_binary:
            self.receive_binary = False
            self.replies += bytes([IAC, DONT, BINARY])
        elif verb == DO and not self.send_binary:
            self.send_binary = True
            self.replies += bytes([IAC, WILL, BINARY])
        elif verb == DONT and self.send_binary:
            self.send_binary = False
            self.replies += bytes([IAC, WONT, BINARY])

    def to_door(self, data):
        data = data.replace(b"\xff", b"\xff\xff")
        if not self.send_binary:
            data = data.replace(b"\r", b"\r\0")
        os.write(self.sock, data)


def receive(door, program, folder):
    """Runs the receiving program in `folder` on the caller's connection
    until it ends, through a client that drops the NUL after CR outside
    BINARY."""
    client = NvtClient(door.caller.fd)
    return relay_transfer(door, program, folder, client.from_door, client.to_door)


class BinaryTransfers(unittest.TestCase):
    def setUp(self):
        self.folder = copy_of_sample("jobix-e2e-binary-")
        with open(os.path.join(self.folder, "resume.ctl"), "wb") as f:
            f.write(b"JANE SMITH\r\n")
        # The resume's text lines, then every byte value and the sequences a
        # NVT client changes (CR NUL, CR LF, IAC), to a whole number of
        # Xmodem blocks so that Xmodem's padding adds nothing.
        body = b"Joe Caller\r\nEngineering\r\n" + b"-" * 77 + b"\r\n"
        body += (bytes(range(256)) + b"\r\0\r\0\r\n\xff\r\0\xff\xff") * 24
        body += (b"\r\0" * 64)[:-len(body) % 128]
        self.resume = os.path.join(self.folder, "12.RES")
        with open(self.resume, "wb") as f:
            f.write(body)

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def test_every_protocol_downloads_byte_for_byte(self):
        cases = [("x", ["rx", "-b", "12.RES"]), ("y", ["rb", "-b"]), ("z", ["rz", "-b"])]
        for key, program in cases:
            with self.subTest(protocol=program[0]):
                received = tempfile.mkdtemp(prefix="jobix-e2e-rx-")
                try:
                    with Door(["door.cfg"], folder=self.folder, line="listen") as door:
                        caller = to_main_menu(door)
                        caller.type("2")
                        door.wait_for(BROWSE, "caller")
                        caller.type("d")
                        door.wait_for(" [A]bort", "caller")
                        caller.type(key)
                        caller.key("Enter")
                        self.assertEqual(receive(door, program, received), 0)
                        door.wait_for(MAIN_MENU, "console")
                        caller.type("q")
                        door.assert_exit(0)
                    assert_same_file(self.resume, os.path.join(received, "12.RES"))
                finally:
                    shutil.rmtree(received, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
