"""The door installed as today's Linux BBS packages run it: DOOR32.SYS with
a socket the host hands over (and no per-node configuration), a local and a
plain-text caller, the Linux options, configuration paths that hold the
word "local", a DOOR.SYS on "COM0:" served on standard I/O, and a PCBoard
under DOSEMU whose drive C: is a Linux folder."""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import BIN, MAIN_MENU, PRESS_ENTER, THANKS, Caller, Door, copy_of_sample  # noqa: E402
from test_dropfile_sessions import (  # noqa: E402
    clock_minutes, door_sys, dos_lines, moments, pcboard_dat, pcboard_sys, replaced, users_file,
    users_record)

# As Mystic and ENiGMA write it: LF line ends, the real name in UTF-8.
REAL_NAME = "Zoë Ångström"


def door32(comm, handle, emulation, node, name=REAL_NAME):
    lines = [str(comm), str(handle), "38400", "Harbour Light BBS 2.1", "7", name, "zoe",
             "30", "45", str(emulation), str(node)]
    return "".join(l + "\n" for l in lines).encode("utf-8")


def handed_over_socket():
    """A connected TCP pair: the door's end (inheritable, to pass on) and
    the caller's end."""
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(1)
    client = socket.create_connection(listener.getsockname())
    server, _ = listener.accept()
    listener.close()
    server.set_inheritable(True)
    client.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return server, client


def visit(side):
    """The caller's way from the start-up screen to the goodbye."""
    side.wait_for(PRESS_ENTER)
    side.key("Enter")
    side.wait_for(MAIN_MENU)
    side.type("Q")
    side.wait_for(THANKS)


class LinuxHosts(unittest.TestCase):
    def setUp(self):
        self.folder = copy_of_sample("jobix-hosts-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def put(self, name, data):
        path = os.path.join(self.folder, *name.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data if isinstance(data, bytes) else data.encode("cp437"))

    def socket_door(self, args, drop_name, data):
        """The door started as a socket host starts it: the connection's
        descriptor on line 2 of the DOOR32.SYS, inherited at that number."""
        server, client = handed_over_socket()
        self.put(drop_name, data(server.fileno()))
        try:
            door = Door(args, folder=self.folder, pass_fds=[server.fileno()])
        finally:
            server.close()  # the door holds the only copy now
        door.caller = Caller(door, client.fileno(), telnet=True, sock=client)
        return door

    def assert_untouched(self, door, name, data):
        with open(door.path(*name.split("/")), "rb") as f:
            self.assertEqual(f.read(), data)

    # --- DOOR32.SYS

    def test_socket_host_passing_only_the_drop_file(self):
        # No configuration at all: -D with the node's folder in the path.
        os.remove(os.path.join(self.folder, "door.cfg"))
        name = "nodes/3/door32.sys"
        written = {}

        def data(fd):
            written[name] = door32(2, fd, 1, 3)
            return written[name]

        with self.socket_door(["-D", name], name, data) as door:
            caller = door.caller
            caller.wait_negotiated()
            caller.wait_for(PRESS_ENTER)
            self.assertIn("Welcome, " + REAL_NAME, caller.text())
            self.assertIn("on Harbour Light", caller.text())  # the panel cuts the version off
            door.console.wait_for("(38400) " + REAL_NAME)
            self.assertTrue(door.console.row(24).startswith("3 "), door.dump())
            self.assertIn(b"\x1b[", bytes(caller.raw))
            caller.key("Enter")
            caller.wait_for(MAIN_MENU)
            caller.type("Q")
            caller.wait_for(THANKS)
            door.assert_exit(0)
            self.assert_untouched(door, name, written[name])

    def test_plain_text_caller_gets_no_ansi_from_a_terminal_that_would_answer(self):
        self.put("door.cfg", "NOT USED\r\nHarbour Light BBS\r\nAlex\r\nMorgan\r\n")
        written = {}

        def data(fd):
            written["door32.sys"] = door32(2, fd, 0, 1, name="Dana Whitfield")
            return written["door32.sys"]

        with self.socket_door(["door.cfg", "-D", "door32.sys"], "door32.sys", data) as door:
            caller = door.caller
            caller.wait_negotiated()
            visit(caller)
            door.assert_exit(0)
            self.assertNotIn(b"\x1b", bytes(caller.raw))  # no probe, no colour, no cursor moves
            self.assert_untouched(door, "door32.sys", written["door32.sys"])

    def test_local_door32_is_the_sysop_at_the_console(self):
        data = door32(0, 0, 1, 1, name="Ann Lee")
        self.put("door32.sys", data)
        with Door(["door.cfg", "-D", "door32.sys"], folder=self.folder, line="listen") as door:
            door.console.wait_for(PRESS_ENTER)
            self.assertIn("Welcome, Ann Lee", door.console.text())
            self.assertIn("(LOCAL) Ann Lee", door.console.row(24))
            visit(door.console)
            door.assert_exit(0)
            self.assert_untouched(door, "door32.sys", data)

    # --- the command line

    def test_help_version_and_unknown_options(self):
        cases = [
            (["--help"], 0, "stdout", "Usage: jobix CONFIG"),
            (["--version"], 0, "stdout", "jobix 1.0"),
            (["--bogus", "door.cfg"], 1, "stderr", "jobix: unknown option --bogus\nUsage: jobix CONFIG"),
            (["door.cfg", "-D"], 1, "stderr", "-D needs the drop file's path"),
        ]
        for args, code, stream, text in cases:
            with self.subTest(args=args):
                # As a host without a console runs it: no terminal anywhere.
                done = subprocess.run([BIN] + args, cwd=self.folder, stdin=subprocess.DEVNULL,
                                      capture_output=True, timeout=60)
                self.assertEqual(done.returncode, code)
                self.assertIn(text, getattr(done, stream).decode())
                self.assertEqual(getattr(done, "stderr" if stream == "stdout" else "stdout"), b"")

    def test_configuration_in_a_folder_named_local_is_still_a_caller(self):
        # The old search found "LOCAL" in the path and left the caller waiting.
        self.put("local/door.cfg", "DOOR.SYS\r\nHarbour Light BBS\r\nAlex\r\nMorgan\r\n")
        with Door(["local/door.cfg"], folder=self.folder, line="listen") as door:
            caller = door.connect()
            visit(caller)
            door.assert_exit(0)

    def test_local_switch_after_the_configuration_is_still_local(self):
        with Door(["door.cfg", "local"], folder=self.folder, line="listen") as door:
            door.console.wait_for(PRESS_ENTER)
            self.assertIn("Welcome, SysOp", door.console.text())
            door.console.key("Enter")
            door.console.wait_for(MAIN_MENU)
            door.console.type("Q")
            door.console.wait_for("Returning you to DOS")
            door.assert_exit(0)

    # --- port 0

    def test_com0_is_served_on_standard_io_when_port_0_has_a_line(self):
        # With LINTEL_COM0=stdio the door's pty is the caller's line, as a
        # stdio host runs it (the door holds the only slave, no console);
        # without it the session is local, at that same terminal.
        for env in ({"LINTEL_COM0": "stdio"}, {}):
            with self.subTest(env=env):
                os.remove(os.path.join(self.folder, "DOOR.SYS"))
                logon = clock_minutes()
                lines = replaced(door_sys(logon), {1: "COM0:"})
                self.put("DOOR.SYS", dos_lines(lines))
                with Door(["door.cfg"], folder=self.folder, env=env) as door:
                    side = door.console
                    side.wait_for(PRESS_ENTER)
                    status = "(LOCAL) Dana Whitfield"
                    if env:
                        # The caller sees no status line: that is the sysop's.
                        self.assertNotIn(status, side.text())
                    else:
                        self.assertIn(status, side.row(24))
                    visit(side)
                    door.assert_exit(0)
                    last = clock_minutes()
                    with open(door.path("DOOR.SYS"), "rb") as f:
                        back = f.read()
                expected = [dos_lines(replaced(lines, {17: "03-02-24", 19: str(45 - m.in_door)}))
                            for m in moments(logon, last)]
                self.assertIn(back, expected)

    # --- DOSEMU PCBoard

    def test_pcboard_under_dosemu_with_drive_c_mapped(self):
        drive_c = tempfile.mkdtemp(prefix="jobix-drive_c-")
        self.addCleanup(shutil.rmtree, drive_c, True)
        logon = clock_minutes()
        node = pcboard_sys(logon)
        caller = users_record()
        files = {
            "PCB/NODE2/PCBOARD.SYS": bytes(node),
            "PCB/NODE2/PCBOARD.DAT": pcboard_dat("C:\\PCB\\MAIN\\USERS"),
            "PCB/MAIN/USERS": users_file(caller),
        }
        for name, data in files.items():
            path = os.path.join(drive_c, *name.split("/"))
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
        self.put("door.cfg", "C:\\PCB\\NODE2\\PCBOARD.SYS\r\nHarbour Light BBS\r\nAlex\r\nMorgan\r\n")
        with Door(["door.cfg"], folder=self.folder, line="listen",
                  env={"LINTEL_DRIVE_C": drive_c, "PCBDAT": ""}) as door:
            visit(door.connect())
            door.assert_exit(0)
            last = clock_minutes()
        back = {}
        for name in files:
            with open(os.path.join(drive_c, *name.split("/")), "rb") as f:
                back[name] = f.read()
        # The USERS record read in the mapped folder comes back as it was;
        # the node record with its minutes.
        expected = [dict(files, **{"PCB/NODE2/PCBOARD.SYS": bytes(
            node.copy().i16(54, m.used).i16(109, 45 - m.in_door).text(80, 4, "SPA"))})
            for m in moments(logon, last)]
        self.assertIn(back, expected)


if __name__ == "__main__":
    unittest.main()
