"""One real session per drop-file name through the binary: a hand-made drop
file in a copy of sample/ with a door.cfg naming it, the caller on the
listen: line of port 1, the start-up screen's Enter pause, the main menu
and "Q"; then every file the door hands back, compared byte for byte with
the fixture in which only the fields the door must change are replaced.

The time fields follow the real clock. Every fixture that carries a logon
time gives the minute it was written, so the minutes used and the minutes
left come out as those of 0 or 1 minute spent; the expected files are made
for each way the session's few seconds can fall across a minute boundary,
and the file written back must be one of them."""

import os
import shutil
import struct
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, PRESS_ENTER, THANKS, Door, copy_of_sample  # noqa: E402

CALLER = "Dana Whitfield"


# --- clock ------------------------------------------------------------------

def clock_minutes():
    """Minutes since midnight of the local clock, as the door reads it."""
    now = time.localtime()
    return now.tm_hour * 60 + now.tm_min


def hhmm(minutes):
    return "%02d:%02d" % divmod(minutes % 1440, 60)


class Moment(tuple):
    """One way the session can have fallen on the clock: minutes spent in the
    door (0 or 1), minutes since the logon (the fixture's minute) and the
    clock (hh:mm) when the files were written back."""

    in_door = property(lambda self: self[0])
    used = property(lambda self: self[1])
    write_clock = property(lambda self: self[2])


def moments(first, last):
    """Every Moment between the minute the fixture was written (`first`, also
    its logon time) and the minute after the door ended (`last`): the door
    started at minute d, last counted its time at l and wrote at w, with
    first <= d <= l <= w <= last and l - d at most 1."""
    span = [(first + k) % 1440 for k in range((last - first) % 1440 + 1)]
    found = set()
    for d in range(len(span)):
        for l in range(d, min(d + 2, len(span))):
            for w in range(l, len(span)):
                found.add(Moment((l - d, l, hhmm(span[w]))))
    return sorted(found)


# --- fixtures ---------------------------------------------------------------

def dos_lines(lines):
    """Lines as a DOS text file holds them, each ended by CR LF."""
    return "".join(l + "\r\n" for l in lines).encode("cp437")


def replaced(lines, changes):
    """A copy of `lines` with {line number: new text} put in."""
    out = list(lines)
    for number, text in changes.items():
        out[number - 1] = text
    return out


class Record(bytearray):
    """A fixed-length binary record. Bytes no field covers hold a pattern
    without blanks or NULs, so that a writer that touches one is caught."""

    def __init__(self, size, seed):
        super().__init__(0x80 + (seed + i) % 0x70 for i in range(size))

    def text(self, off, size, value, pad=b" "):
        data = value.encode("cp437")[:size]
        self[off:off + size] = data + pad * (size - len(data))
        return self

    def i16(self, off, value):
        self[off:off + 2] = struct.pack("<h", value)
        return self

    def u16(self, off, value):
        self[off:off + 2] = struct.pack("<H", value)
        return self

    def i32(self, off, value):
        self[off:off + 4] = struct.pack("<i", value)
        return self

    def byte(self, off, value):
        self[off] = value
        return self

    def copy(self):
        other = Record(0, 0)
        other[:] = self
        return other


def pcboard_sys(logon):
    """The node's record: caller DANA WHITFIELD, USERS record 2, 14400 on
    port 1, node 2, logged on at minute `logon`, 45 minutes left."""
    return (Record(128, 1)
            .text(0, 2, "-1").text(2, 2, " 0").text(4, 2, "-1").text(6, 2, " 0")
            .text(8, 1, " ").text(9, 2, "-1").text(11, 1, "Y").text(12, 1, "A")
            .text(13, 5, "38400").text(18, 5, "14400").i16(23, 2)
            .text(25, 15, "DANA").text(40, 12, "ORCHID")
            .i16(52, logon).i16(54, 25).text(56, 5, hhmm(logon))
            .i16(61, 60).i16(63, 500).text(65, 1, "3")
            .text(80, 4, " SPA").text(84, 25, "DANA WHITFIELD")
            .i16(109, 45).byte(111, 2).text(125, 1, "1"))


def users_record():
    """The caller's 400-byte record in PCBoard's USERS file."""
    return (Record(400, 7)
            .text(25, 24, "LAKEVIEW, OH").text(61, 13, "330-555-0199").text(74, 13, "330-555-0101")
            .text(87, 6, "240302").text(98, 1, "N").text(99, 1, "Z").text(101, 6, "240301")
            .byte(107, 40).i16(108, 12).byte(110, 24).i16(111, 6).i16(113, 21)
            .text(123, 30, "LIKES MOCK INTERVIEWS").i16(183, 33).text(185, 6, "261231"))


def users_file(caller):
    """Three 400-byte records, the caller's the second."""
    return bytes(Record(400, 11) + caller + Record(400, 13))


def pcboard_dat(users_path):
    """PCBoard's configuration text: 119 lines, line 29 the USERS file."""
    lines = ["SETTING %d" % n for n in range(1, 121)]
    lines[28] = users_path
    return dos_lines(lines)


def users_sys():
    """USERS.SYS of version 1500 (285 bytes, with the alias)."""
    return (Record(285, 3)
            .i16(0, 1500).byte(39, 0)
            .text(40, 26, "DANA WHITFIELD", b"\0").text(66, 25, "AKRON, OH", b"\0")
            .text(91, 13, "ORCHID", b"\0").text(104, 14, "330-555-0777").text(118, 14, "330-555-0888")
            .byte(140, 1).text(141, 1, "X").i16(145, 55).i16(147, 13).byte(149, 23)
            .i16(150, 7).i16(152, 22).i32(154, 100000)
            .text(158, 31, "NUL PADDED COMMENT", b"\0")
            .i16(220, 20).i16(226, 4).i32(228, 2000000).i32(232, 3000000).byte(236, 0)
            .i32(250, 77).i32(254, 8).text(258, 1, "1").text(259, 26, "DW", b"\0"))


def day_number(yymmdd):
    """PCBoard's day number of a yymmdd date (a year of 365.25 days, months
    without a leap day)."""
    before = [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334]
    year, month, day = int(yymmdd[0:2]) + 1900, int(yymmdd[2:4]), int(yymmdd[4:6])
    return ((year - 1900) * 36525 // 100 + day + before[month - 1]) & 0xFFFF


def door_sys(logon):
    """A 52-line DOOR.SYS on COM1:, 45 minutes left."""
    return [
        "COM1:", "38400", "8", "1", "38400", "Y", "N", "Y", "N", CALLER,      # 1-10
        "Lakeview, OH", "330 555-0101", "330 555-0199", "ORCHID", "40",       # 11-15
        "12", "03/02/24", "2700", "45", "GR", "24", "N", "1,2,5", "3",        # 16-24
        "12/31/26", "17", "Z", "6", "21", "150", "4096", "09/09/90",          # 25-32
        "/srv/bbs/main/", "/srv/bbs/gen/", "Alex Morgan", "DanaW", "04:00",   # 33-37
        "Y", "Y", "Y", "7", "0", "03/01/24", hhmm(logon), "18:20", "50",      # 38-46
        "2", "900", "3100", "Practising for a bookkeeping job", "4", "11",    # 47-52
    ]


# --- the sessions -----------------------------------------------------------

class DropFileSessions(unittest.TestCase):
    # The name the start-up screen greets.
    caller_name = CALLER

    def setUp(self):
        self.folder = copy_of_sample("jobix-dropfile-")
        # Each session brings its own drop files.
        os.remove(os.path.join(self.folder, "DOOR.SYS"))
        # The minute the fixtures are written: their logon time.
        self.logon = clock_minutes()

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def put(self, name, data):
        path = os.path.join(self.folder, *name.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)

    def session(self, drop_path, files, expected, config_extra=(), env=None):
        """Writes `files` ({name: bytes}) and a door.cfg naming `drop_path`,
        runs one caller's visit to "Q", and checks every file of `expected`
        against the files that `expected(moment)` ({name: bytes}) gives for
        each way the session can have fallen on the clock."""
        for name, data in files.items():
            self.put(name, data)
        config = [drop_path, "Harbour Light BBS", "Alex", "Morgan"] + list(config_extra)
        self.put("door.cfg", dos_lines(config))
        with Door(["door.cfg"], folder=self.folder, line="listen", env=env) as door:
            caller = door.connect()
            caller.wait_for(PRESS_ENTER)
            self.assertIn("Welcome, " + self.caller_name, caller.text())
            caller.key("Enter")
            caller.wait_for(MAIN_MENU)
            caller.type("Q")
            caller.wait_for(THANKS)
            door.assert_exit(0)
            last = clock_minutes()
            self.assertFalse(os.path.exists(door.path("LINTEL.ERR")), door.dump())
            candidates = [expected(m) for m in moments(self.logon, last)]
            actual = {}
            for name in candidates[0]:
                with open(door.path(*name.split("/")), "rb") as f:
                    actual[name] = f.read()
        if actual not in candidates:
            self.fail(self.difference(actual, candidates))

    @staticmethod
    def difference(actual, candidates):
        """Where the files differ from each candidate, for the failure."""
        out = ["the files written back match none of the %d expected sets" % len(candidates)]
        for i, files in enumerate(candidates):
            for name, want in files.items():
                got = actual[name]
                if got == want:
                    continue
                n = next((k for k in range(min(len(got), len(want))) if got[k] != want[k]),
                         min(len(got), len(want)))
                out.append("candidate %d, %s: differs at byte %d (sizes %d, %d): %r vs expected %r"
                           % (i, name, n, len(got), len(want), got[n:n + 20], want[n:n + 20]))
        return "\n".join(out)

    # --- PCBoard

    def test_pcboard_sys(self):
        # PCBOARD.DAT is not beside the drop file: PCBDAT names it.
        node = pcboard_sys(self.logon)
        caller = users_record()
        files = {
            "PCB/PCBOARD.SYS": bytes(node),
            "PCB/USERS": users_file(caller),
            "CONFIG/PCBOARD.DAT": pcboard_dat("PCB/USERS"),
        }

        def expected(m):
            # The node record: minutes used and left, the language extension
            # without its blanks; the USERS record comes back as it was.
            back = node.copy().i16(54, m.used).i16(109, 45 - m.in_door).text(80, 4, "SPA")
            return {"PCB/PCBOARD.SYS": bytes(back), "PCB/USERS": users_file(caller),
                    "CONFIG/PCBOARD.DAT": files["CONFIG/PCBOARD.DAT"]}

        self.caller_name = "DANA WHITFIELD"
        self.session("PCB\\PCBOARD.SYS", files, expected, env={"PCBDAT": "CONFIG/PCBOARD.DAT"})

    def test_users_sys(self):
        # PCBOARD.SYS and PCBOARD.DAT beside USERS.SYS; no PCBDAT.
        node = pcboard_sys(self.logon)
        caller = users_record()
        record = users_sys()
        files = {
            "PCB/PCBOARD.SYS": bytes(node),
            "PCB/USERS.SYS": bytes(record),
            "PCB/PCBOARD.DAT": pcboard_dat("PCB/USERS"),
            "PCB/USERS": users_file(caller),
        }

        def expected(m):
            # The USERS record takes the caller's fields from USERS.SYS.
            users_back = (caller.copy()
                          .text(25, 24, "AKRON, OH").text(61, 13, "330-555-0777")
                          .text(74, 13, "330-555-0888").text(98, 1, "Y").text(99, 1, "X")
                          .byte(107, 55).i16(108, 13).byte(110, 23).i16(111, 7).i16(113, 22)
                          .text(123, 30, "NUL PADDED COMMENT"))
            # The node record: minutes used and left; the language stays.
            node_back = node.copy().i16(54, m.used).i16(109, 45 - m.in_door)
            # USERS.SYS: the "written" byte, the clock, the expiry day
            # number, the alias padded with blanks.
            sys_back = (record.copy().byte(39, 1).text(134, 6, m.write_clock + " ")
                        .u16(222, day_number("261231")).text(259, 26, "DW"))
            return {"PCB/USERS.SYS": bytes(sys_back), "PCB/PCBOARD.SYS": bytes(node_back),
                    "PCB/USERS": users_file(users_back), "PCB/PCBOARD.DAT": files["PCB/PCBOARD.DAT"]}

        self.caller_name = "DANA WHITFIELD"
        self.session("PCB\\USERS.SYS", files, expected, env={"PCBDAT": ""})

    # --- DOOR.SYS and USERINFO.DAT

    def test_door_sys(self):
        lines = door_sys(self.logon)

        def expected(m):
            # The last call date in the dashed form; the seconds and the
            # minutes left.
            left = 45 - m.in_door
            return {"DOOR.SYS": dos_lines(replaced(lines, {17: "03-02-24", 18: str(left * 60), 19: str(left)}))}

        self.session("DOOR.SYS", {"DOOR.SYS": dos_lines(lines)}, expected)

    def test_userinfo_dat(self):
        door = dos_lines(door_sys(self.logon))
        lines = [
            CALLER, "38400", "Y", "Y", "Y", hhmm(self.logon) + " 03/15/24", "03/15/24",  # 1-7
            "50", "N", "2", "0", "N", "23", "Y", "DanaW", "N", "120000", "34",         # 8-18
            "03/14/24",                                                                # 19
        ]

        def expected(m):
            # USERINFO.DAT's minutes left win over DOOR.SYS's; DOOR.SYS is
            # read, never written.
            return {"USERINFO.DAT": dos_lines(replaced(lines, {8: str(50 - m.in_door)})),
                    "DOOR.SYS": door}

        self.session("USERINFO.DAT", {"DOOR.SYS": door, "USERINFO.DAT": dos_lines(lines)}, expected)

    # --- other BBS packages

    def test_callinfo_bbs(self):
        lines = [
            CALLER, "3", "Lakeview, OH", "40", "45", "COLOR", "ORCHID", "17", "7",     # 1-9
            "N", hhmm(self.logon) + " 03/15/24", "1,2", "1", "500", "100", "16",      # 10-16
            "330 555-0101", "03/02/24 18:20", "N", "Z", "03-01-24", "12", "24", "0",  # 17-24
            "6", "21", "8", "19200", "COM1", "09/09/90", "38400", "N",                # 25-32
            "V42BIS/MNP5", "Y", "2", "0",                                             # 33-36
        ]

        def expected(m):
            return {"CALLINFO.BBS": dos_lines(replaced(lines, {5: str(45 - m.in_door), 9: str(m.used)}))}

        self.session("CALLINFO.BBS", {"CALLINFO.BBS": dos_lines(lines)}, expected)

    def test_dorinfo1_def(self):
        # Level and minutes carry the leading blank they are written with.
        lines = [
            "Harbour Light BBS", "ALEX", "MORGAN", "COM1", "38400 BAUD,N,8,1", "0",
            "DANA", "WHITFIELD", "Lakeview, OH", "1", " 40", " 45", "1",
        ]

        def expected(m):
            return {"DORINFO1.DEF": dos_lines(replaced(lines, {12: " %d" % (45 - m.in_door)}))}

        self.caller_name = "DANA WHITFIELD"
        self.session("DORINFO1.DEF", {"DORINFO1.DEF": dos_lines(lines)}, expected)

    def test_sfdoors_dat(self):
        lines = [
            "17", CALLER, "ORCHID", "Dana", "38400", "1", "45", "2700", "Y", "TRUE",  # 1-10
            "40", "6", "21", "60", str(self.logon * 60), "0", "FALSE", "FALSE",       # 11-18
            "FALSE", "FALSE", "TRUE", "N", "N", "2", "0", "2", "4096", "150", "900",  # 19-29
            "3100", "330 555-0101", "Lakeview, OH", "03/02/24",                       # 30-33
        ]

        def expected(m):
            return {"SFDOORS.DAT": dos_lines(replaced(lines, {7: str(45 - m.in_door)}))}

        self.session("SFDOORS.DAT", {"SFDOORS.DAT": dos_lines(lines)}, expected)

    def test_gtuser_bbs(self):
        # Read only; the port (1) and the node (2) come from door.cfg.
        data = dos_lines(["B DANA WHITFIELD X 38400,14400 ANSI 03-02-24 60 45 " + hhmm(self.logon)])

        def expected(m):
            return {"GTUSER.BBS": data}

        self.caller_name = "DANA WHITFIELD"
        self.session("GTUSER.BBS", {"GTUSER.BBS": data}, expected, config_extra=("1", "2"))

    def test_tribbs_sys(self):
        lines = [
            "17", CALLER, "ORCHID", "40", "N", "Y", "45", "330 555-0101",     # 1-8
            "Lakeview, OH", "09/09/90", "2", "1", "38400", "38400", "N", "Y",  # 9-16
            "Harbour Light BBS", "Alex Morgan",                                # 17-18
        ]

        def expected(m):
            return {"TRIBBS.SYS": dos_lines(replaced(lines, {7: str(45 - m.in_door)}))}

        self.session("TRIBBS.SYS", {"TRIBBS.SYS": dos_lines(lines)}, expected)


if __name__ == "__main__":
    unittest.main()
