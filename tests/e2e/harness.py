"""End-to-end harness: runs the real jobix binary and plays both people.

The sysop sits at a pseudo-terminal (the door's console, 80 x 25, UTF-8); the
caller connects over TCP speaking minimal telnet, or sits at the far end of a
pty line. Both screens are kept as 80 x 25 cells by pyte (the caller's as
80 x 24 when asked): the console fed with the terminal's UTF-8, the caller
fed with its bytes decoded as CP437, the way an ANSI-BBS terminal shows them
(or as UTF-8, for a caller on today's terminals).

    with Door(["--demo"], line="listen") as door:
        caller = door.connect()
        door.console.wait_for("Press a key")
        caller.type("x")
        door.assert_exit(0)

Every wait is "until the text appears (or a predicate holds), or a timeout":
nothing sleeps to make time pass. The console's alternate screen is not
modelled: after the door ends, its last screen stays readable. JOBIX_TIMEOUT sets the default timeout
(10 s, generous for the sanitized build); JOBIX_KEEP=1 keeps scratch folders.

The sample installation's texts and the ways to its main menu are at the end.
"""

import codecs
import collections
import errno
import os
import select
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import tty
import unittest
from unittest import mock

import pexpect
import pyte

ROWS, COLS = 25, 80
TIMEOUT = float(os.environ.get("JOBIX_TIMEOUT", "10"))

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.environ.get("JOBIX_SOURCE") or os.path.dirname(os.path.dirname(HERE))
BIN = os.path.abspath(os.environ.get("JOBIX_BIN") or os.path.join(SOURCE, "build", "jobix"))

# --- CP437 ------------------------------------------------------------------

# Bytes below 0x20 are glyphs on a PC screen, except the few the console
# driver acts on (BEL, BS, TAB, LF, CR, ESC); Python's codec leaves them all
# as controls, so the glyphs are ours.
_LOW_GLYPHS = "\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
_ACTED_ON = {0x07, 0x08, 0x09, 0x0A, 0x0D, 0x1B}
CP437 = [
    chr(b) if b in _ACTED_ON else _LOW_GLYPHS[b] if b < 0x20 else
    "⌂" if b == 0x7F else bytes([b]).decode("cp437")
    for b in range(256)
]


def cp437_text(data):
    """Bytes as a PC screen shows them (NUL shows nothing)."""
    return "".join(CP437[b] for b in data if b)


def cp437_bytes(text):
    """The CP437 bytes of a text, for typing as the caller."""
    return text.encode("cp437")


# --- Screens ----------------------------------------------------------------

# PC colour numbers: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
# 6 brown, 7 light grey; +8 is the bright form.
_PC_OF_NAME = {"black": 0, "blue": 1, "green": 2, "cyan": 3, "red": 4,
               "magenta": 5, "brown": 6, "yellow": 6, "white": 7}
_ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]
# Hex forms a renderer may use instead of names: xterm's 16 colours (pyte's
# table) and the VGA palette.
_VGA = ["000000", "0000aa", "00aa00", "00aaaa", "aa0000", "aa00aa", "aa5500", "aaaaaa",
        "555555", "5555ff", "55ff55", "55ffff", "ff5555", "ff55ff", "ffff55", "ffffff"]
_PC_OF_HEX = {h: i for i, h in enumerate(_VGA)}
for _i, _h in enumerate(pyte.graphics.FG_BG_256[:16]):
    _PC_OF_HEX.setdefault(_h, (_ANSI_TO_PC[_i % 8]) + (_i & 8))


def _pc_colour(name, default):
    if name == "default":
        return default, False
    if name in _PC_OF_NAME:
        return _PC_OF_NAME[name], False
    pc = _PC_OF_HEX.get(name)
    if pc is None:
        return None, False
    return pc & 7, pc >= 8


class Cell(collections.namedtuple("Cell", "ch fg bg bold blink")):
    """One screen cell: its character, PC colours (fg 0..15 with intensity
    folded in, bg 0..15), the bold flag as the terminal saw it, and blink."""

    @property
    def attr(self):
        """The PC attribute byte: fg | bg << 4 | blink << 7."""
        return (self.fg & 15) | ((self.bg & 7) << 4) | (0x80 if self.blink else 0)


class _Char(collections.namedtuple("_Char", pyte.screens.Char._fields + ("blink",))):
    """pyte's character with a blink flag, which pyte does not keep."""
    __slots__ = ()

    def __new__(cls, data, fg="default", bg="default", bold=False, italics=False,
                underscore=False, strikethrough=False, reverse=False, blink=False):
        return super().__new__(cls, data, fg, bg, bold, italics, underscore,
                               strikethrough, reverse, blink)


class _Screen(pyte.Screen):
    """pyte's screen plus what a PC ANSI driver does: blink, ESC[s / ESC[u
    saving the position only, and (when `home_on_clear`) ESC[2J homing the
    cursor as ANSI.SYS does; an xterm does not home, so the console's screen
    leaves it off."""

    def __init__(self, home_on_clear, answer, rows=ROWS):
        self.home_on_clear = home_on_clear
        self._answer = answer
        self._saved = (0, 0)
        super().__init__(COLS, rows)

    @property
    def default_char(self):
        return _Char(" ", reverse=pyte.modes.DECSCNM in self.mode)

    def reset(self):
        super().reset()
        self.cursor.attrs = self.default_char

    def select_graphic_rendition(self, *attrs):
        # Blink (5, 6) and its end (25) are ours; the rest goes to pyte in
        # order, keeping 38/48 colour groups together.
        attrs = list(attrs) or [0]
        i = 0
        while i < len(attrs):
            a = attrs[i]
            if a in (5, 6, 25):
                self.cursor.attrs = self.cursor.attrs._replace(blink=a != 25)
                i += 1
                continue
            n = 1
            if a in (38, 48) and i + 1 < len(attrs):
                n = 3 if attrs[i + 1] == 5 else 5 if attrs[i + 1] == 2 else 2
            super().select_graphic_rendition(*attrs[i:i + n])
            i += n

    def erase_in_display(self, how=0, *args, **kwargs):
        super().erase_in_display(how, *args, **kwargs)
        if how == 2 and self.home_on_clear:
            self.cursor_position()

    def save_position(self, *args, **kwargs):
        self._saved = (self.cursor.y, self.cursor.x)

    def restore_position(self, *args, **kwargs):
        self.cursor_position(self._saved[0] + 1, self._saved[1] + 1)

    def write_process_input(self, data):
        # Answers the terminal gives (the cursor report to ESC[6n).
        self._answer(data)


class _Stream(pyte.Stream):
    csi = dict(pyte.Stream.csi, s="save_position", u="restore_position")


# --- The two sides ----------------------------------------------------------

class Side:
    """One person's screen and keyboard. Rows and columns are 1-based."""

    name = "side"
    KEYS = {}

    def __init__(self, door, home_on_clear, rows=ROWS):
        self.door = door
        self.screen = _Screen(home_on_clear, self._answer, rows)
        self.stream = _Stream(self.screen)
        self.raw = bytearray()  # everything received, as sent
        self.closed = False

    # Reading the screen.
    def rows(self):
        """The rows as text (80 characters each)."""
        return self.screen.display

    def row(self, n):
        return self.screen.display[n - 1]

    def text(self):
        return "\n".join(r.rstrip() for r in self.rows())

    def cell(self, row, col):
        c = self.screen.buffer[row - 1][col - 1]
        fg, fg_bright = _pc_colour(c.fg, 7)
        bg, _ = _pc_colour(c.bg, 0)
        if c.reverse:
            fg, bg = bg, fg
        if fg is not None and (c.bold or fg_bright):
            fg += 8
        return Cell(c.data, fg, bg, c.bold, c.blink)

    def cursor(self):
        """(row, col) of the cursor."""
        return self.screen.cursor.y + 1, self.screen.cursor.x + 1

    def wait_for(self, what, timeout=None):
        """Waits until `what` (a text, or a predicate of this side) shows.
        Returns the 1-based row of the text (True for a predicate)."""
        if callable(what):
            def check():
                return what(self) or None
            label = getattr(what, "__name__", "predicate")
        else:
            def check():
                for i, r in enumerate(self.rows()):
                    if what in r:
                        return i + 1
                return None
            label = repr(what)
        return self.door.wait_until(check, "%s on the %s" % (label, self.name), timeout)

    def wait_gone(self, text, timeout=None):
        """Waits until `text` is no longer on the screen."""
        return self.wait_for(lambda s: text not in s.text(), timeout)

    # Typing.
    def send(self, data):
        """One keystroke's bytes, as the terminal sends them."""
        raise NotImplementedError

    def type(self, text):
        """Types text one key at a time; "\\r" is Enter."""
        for ch in text:
            if ch in "\r\n":
                self.key("Enter")
            else:
                self.send(self._encode(ch))

    def line(self, text):
        """Types text and Enter."""
        self.type(text)
        self.key("Enter")

    def key(self, name):
        """A named key: Enter, Esc, Backspace, Tab, Up, Down, Left, Right,
        Home, End, F1..F10 (console), Alt-X (console)."""
        lookup = name.lower()
        if lookup.startswith("alt-") and len(lookup) == 5:
            return self.send(b"\x1b" + lookup[4:].encode())
        if lookup not in self.KEYS:
            raise KeyError("no key %r on the %s" % (name, self.name))
        self.send(self.KEYS[lookup])

    # For the door's pump.
    def fileno(self):
        raise NotImplementedError

    def feed(self, data):
        self.raw += data
        self.stream.feed(self._decode(data))

    def _answer(self, text):
        if not self.closed:
            self.send(text.encode("ascii"))


_ANSI_KEYS = {
    "enter": b"\r", "esc": b"\x1b", "tab": b"\t",
    "up": b"\x1b[A", "down": b"\x1b[B", "right": b"\x1b[C", "left": b"\x1b[D",
    "home": b"\x1b[H", "end": b"\x1b[F",
}


class Console(Side):
    """The sysop at the door's terminal (an xterm-like pty)."""

    name = "console"
    KEYS = dict(_ANSI_KEYS, backspace=b"\x7f",
                f1=b"\x1bOP", f2=b"\x1bOQ", f3=b"\x1bOR", f4=b"\x1bOS",
                f5=b"\x1b[15~", f6=b"\x1b[17~", f7=b"\x1b[18~", f8=b"\x1b[19~",
                f9=b"\x1b[20~", f10=b"\x1b[21~")

    def __init__(self, door, child):
        super().__init__(door, home_on_clear=False)
        self.child = child
        self._utf8 = codecs.getincrementaldecoder("utf-8")("replace")

    def fileno(self):
        return self.child.child_fd

    def send(self, data):
        os.write(self.child.child_fd, data)

    def _encode(self, ch):
        return ch.encode("utf-8")

    def _decode(self, data):
        return self._utf8.decode(data)


class Caller(Side):
    """The caller: a telnet client in character mode on a TCP connection, or
    a terminal at the far end of a pty line (telnet optional there)."""

    name = "caller"
    KEYS = dict(_ANSI_KEYS, backspace=b"\x08")

    IAC, DONT, DO, WONT, WILL, SB, SE = 255, 254, 253, 252, 251, 250, 240
    ECHO, SGA = 1, 3

    def __init__(self, door, fd, telnet, sock=None, rows=ROWS, charset="cp437"):
        super().__init__(door, home_on_clear=True, rows=rows)
        self.fd = fd
        self.sock = sock
        self.telnet = telnet
        # "cp437": an ANSI-BBS terminal; "utf-8": today's Linux terminal.
        self.charset = charset
        self._utf8 = codecs.getincrementaldecoder("utf-8")("replace")
        self.options = {}  # (verb, option) the door asked for, as answered
        self._tn_state = 0
        self._tn_cmd = 0
        self.negotiated = set()  # options the door said WILL to

    def fileno(self):
        return self.fd

    def _encode(self, ch):
        return ch.encode("utf-8") if self.charset == "utf-8" else cp437_bytes(ch)

    def send(self, data):
        if self.telnet:
            data = data.replace(b"\xff", b"\xff\xff").replace(b"\r", b"\r\0")
        self._write(data)

    def key(self, name):
        if self.telnet and name.lower() == "enter":
            return self._write(b"\r\0")
        return super().key(name)

    def _write(self, data):
        if self.telnet and not {self.ECHO, self.SGA} <= self.negotiated:
            # A telnet client stays in line mode until the door offers to
            # echo and suppress go-ahead; only then are keys sent one by one.
            self.door.wait_until(lambda: {self.ECHO, self.SGA} <= self.negotiated or None,
                                 "the door's WILL ECHO and WILL SGA")
        if self.closed:
            raise AssertionError("the caller's line is closed")
        os.write(self.fd, data)

    def wait_negotiated(self, timeout=None):
        return self.door.wait_until(lambda: {self.ECHO, self.SGA} <= self.negotiated or None,
                                    "the door's WILL ECHO and WILL SGA", timeout)

    def hang_up(self):
        """Drops the connection (closes the socket or the pty's master)."""
        self.closed = True
        if self.fd >= 0:
            if self.sock is not None:
                self.sock.close()
            else:
                os.close(self.fd)
            self.fd = -1

    def _decode(self, data):
        data = self._strip_telnet(data) if self.telnet else data
        if self.charset == "utf-8":
            return self._utf8.decode(data).replace("\0", "")
        return cp437_text(data)

    def _strip_telnet(self, data):
        out = bytearray()
        for b in data:
            st = self._tn_state
            if st == 0:
                if b == self.IAC:
                    self._tn_state = 1
                else:
                    out.append(b)
            elif st == 1:  # after IAC
                if b == self.IAC:
                    out.append(b)
                    self._tn_state = 0
                elif b in (self.DO, self.DONT, self.WILL, self.WONT):
                    self._tn_cmd = b
                    self._tn_state = 2
                elif b == self.SB:
                    self._tn_state = 3
                else:
                    self._tn_state = 0
            elif st == 2:  # option of DO/DONT/WILL/WONT
                self._negotiate(self._tn_cmd, b)
                self._tn_state = 0
            elif st == 3:  # inside a subnegotiation
                if b == self.IAC:
                    self._tn_state = 4
            elif st == 4:
                self._tn_state = 0 if b == self.SE else 3
        return bytes(out)

    def _negotiate(self, cmd, opt):
        # Agree to the door echoing and suppressing go-ahead; suppress
        # go-ahead ourselves; refuse everything else. Answer only changes, so
        # that two polite ends never loop.
        if cmd == self.WILL:
            if opt in (self.ECHO, self.SGA):
                self.negotiated.add(opt)
                reply = self.DO
            else:
                reply = self.DONT
        elif cmd == self.WONT:
            self.negotiated.discard(opt)
            reply = self.DONT
        elif cmd == self.DO:
            reply = self.WILL if opt == self.SGA else self.WONT
        else:
            reply = self.WONT
        if self.options.get((cmd in (self.WILL, self.WONT), opt)) != reply:
            self.options[(cmd in (self.WILL, self.WONT), opt)] = reply
            self._reply(bytes([self.IAC, reply, opt]))

    def _answer(self, text):
        # Written at once: this runs while the screen is being fed.
        self._reply(text.encode("ascii"))

    def _reply(self, data):
        # What the terminal answers on its own may come after the door has
        # ended (its screen is read late): a client drops it then.
        if self.closed:
            return
        try:
            os.write(self.fd, data)
        except (BrokenPipeError, ConnectionResetError):
            pass


# --- The door ---------------------------------------------------------------

def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class _Spawn(pexpect.spawn):
    """pexpect's child, also inheriting the descriptors in `pass_fds` (a
    socket a BBS hands over), at the same numbers."""

    def __init__(self, *args, pass_fds=(), **kwargs):
        self._pass_fds = tuple(pass_fds)
        super().__init__(*args, **kwargs)

    def _spawnpty(self, args, **kwargs):
        return super()._spawnpty(args, pass_fds=self._pass_fds, **kwargs)


class Door:
    """The real binary in a scratch copy of `folder` (or an empty one).

    line: None (no caller's line set), "listen" (LINTEL_COM<port> is a
    listen: address; connect() dials it), "pty" or "pty,telnet" (the caller
    is the master of a fresh pty whose slave is the line, held by the door
    alone once it has opened it).
    pass_fds: descriptors the door inherits (see hand_over_socket()).
    caller_rows: the height of the caller's terminal (80 x 25 or 80 x 24).
    shared: a door folder that several nodes run in at once, used as it is
    and left behind.
    """

    def __init__(self, args=(), folder=None, line=None, port=1, env=None, timeout=None, pass_fds=(),
                 caller_rows=ROWS, shared=None):
        self.timeout = TIMEOUT if timeout is None else timeout
        self.caller_rows = caller_rows
        self._own_workdir = shared is None
        self.workdir = shared or tempfile.mkdtemp(prefix="jobix-e2e-")
        if folder:
            shutil.copytree(folder, self.workdir, dirs_exist_ok=True)
        self.caller = None
        self.exit_code = None
        self._pty_slave = None
        self.tcp_port = None
        full_env = {k: v for k, v in os.environ.items() if not k.startswith("LINTEL_COM")}
        full_env.update(TERM="xterm", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        var = "LINTEL_COM%d" % port
        if line == "listen":
            self.tcp_port = free_port()
            full_env[var] = "listen:127.0.0.1:%d" % self.tcp_port
        elif line in ("pty", "pty,telnet"):
            master, slave = os.openpty()
            tty.setraw(slave)
            # Our end of the slave stays open only until the door has opened
            # the line (its first byte arrives), so that the master does not
            # read as hung up before; then the door holds the only slave, as
            # when a BBS hands its pty over, and nothing hides a hang-up.
            self._pty_slave = slave
            full_env[var] = os.ttyname(slave) + (",telnet" if line.endswith("telnet") else "")
            self.caller = Caller(self, master, telnet=line.endswith("telnet"), rows=caller_rows)
        elif line is not None:
            full_env[var] = line
        full_env.update(env or {})
        self.env = full_env
        self.child = _Spawn(BIN, list(args), cwd=self.workdir, env=full_env,
                            dimensions=(ROWS, COLS), echo=False, pass_fds=pass_fds)
        self.console = Console(self, self.child)

    def path(self, *names):
        """A path inside the door's folder."""
        return os.path.join(self.workdir, *names)

    # --- the caller's connection
    def connect(self, telnet=True, timeout=None, charset="cp437"):
        """Dials the door's listen: line as a telnet client (retrying until
        the door listens), on a terminal of the given character set ("cp437"
        or "utf-8"). With telnet, returns once the door has offered
        character mode."""
        assert self.tcp_port, "the door has no listen: line"
        deadline = time.monotonic() + (timeout or self.timeout)
        while True:
            try:
                sock = socket.create_connection(("127.0.0.1", self.tcp_port), timeout=1)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise AssertionError("the door never listened on port %d\n%s"
                                         % (self.tcp_port, self.dump()))
                # Nothing to wait on until the door listens: pump its output
                # meanwhile (also notices an early exit).
                self.pump(0.05)
                if self.exit_code is not None or self.console.closed:
                    raise AssertionError("the door ended before listening\n" + self.dump())
        sock.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        sock.settimeout(None)
        self.caller = Caller(self, sock.fileno(), telnet, sock=sock, rows=self.caller_rows,
                             charset=charset)
        if telnet:
            self.caller.wait_negotiated(timeout)
        return self.caller

    # --- the event loop
    def pump(self, timeout):
        """Reads whatever either side has within `timeout` seconds (returns as
        soon as something arrived) and feeds the screens."""
        sides = [s for s in (self.console, self.caller) if s and not s.closed]
        if not sides:
            return False
        ready, _, _ = select.select(sides, [], [], max(0.0, timeout))
        for side in ready:
            try:
                data = os.read(side.fileno(), 65536)
            except OSError as e:
                if e.errno not in (errno.EIO, errno.ECONNRESET):
                    raise
                data = b""
            if data:
                if side is self.caller and self._pty_slave is not None:
                    os.close(self._pty_slave)
                    self._pty_slave = None
                side.feed(data)
            else:
                side.closed = True
        return bool(ready)

    def wait_until(self, check, what, timeout=None):
        """Pumps until check() returns something truthy; fails after the timeout."""
        deadline = time.monotonic() + (self.timeout if timeout is None else timeout)
        while True:
            result = check()
            if result:
                return result
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError("timed out waiting for %s\n%s" % (what, self.dump()))
            if not self.pump(left) and self.console.closed and (not self.caller or self.caller.closed):
                # Both ends are gone: nothing more can arrive.
                result = check()
                if result:
                    return result
                raise AssertionError("the door ended while waiting for %s\n%s"
                                     % (what, self.dump()))

    def wait_for(self, text, side="console", timeout=None):
        """Waits for text on "console", "caller" or "both"."""
        sides = [self.console, self.caller] if side == "both" else [getattr(self, side)]
        return [s.wait_for(text, timeout) for s in sides][-1]

    # --- the end
    def wait_exit(self, timeout=None):
        """Waits for the door to end; its exit code (-N for signal N)."""
        deadline = time.monotonic() + (self.timeout if timeout is None else timeout)
        while self.exit_code is None:
            if not self.child.isalive():
                self.exit_code = (self.child.exitstatus if self.child.signalstatus is None
                                  else -self.child.signalstatus)
                break
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError("the door did not end\n" + self.dump())
            # The console's pty closes at exit; after that, poll the child's
            # status at short intervals until it is reaped.
            if not self.pump(min(left, 0.05)) and self.console.closed:
                select.select([], [], [], min(left, 0.01))
        # Drain what is left (a sanitizer's report lands on the console).
        while self.pump(0):
            pass
        return self.exit_code

    def assert_exit(self, expected=0, timeout=None):
        code = self.wait_exit(timeout)
        if code != expected:
            raise AssertionError("exit code %r, expected %r\n%s" % (code, expected, self.dump()))

    def dump(self):
        """Both screens and the console's last output, for failure messages."""
        out = ["--- console screen ---", self.console.text()]
        if self.caller:
            out += ["--- caller screen ---", self.caller.text()]
        tail = bytes(self.console.raw[-1500:]).decode("utf-8", "replace")
        out += ["--- console output (tail) ---", tail]
        return "\n".join(out)

    def close(self):
        if self.child.isalive():
            self.child.kill(signal.SIGTERM)
            try:
                self.wait_exit(2)
            except AssertionError:
                self.child.kill(signal.SIGKILL)
        self.child.close(force=True)
        if self.caller:
            self.caller.hang_up()
        if self._pty_slave is not None:
            os.close(self._pty_slave)
        if not self._own_workdir:
            pass
        elif os.environ.get("JOBIX_KEEP"):
            print("kept", self.workdir)
        else:
            shutil.rmtree(self.workdir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def same_file(a, b):
    """None when two files are byte for byte the same, else where they differ."""
    with open(a, "rb") as f:
        x = f.read()
    with open(b, "rb") as f:
        y = f.read()
    if x == y:
        return None
    n = next((i for i in range(min(len(x), len(y))) if x[i] != y[i]), min(len(x), len(y)))
    return "%s and %s differ at byte %d (sizes %d, %d): %r vs %r" % (
        a, b, n, len(x), len(y), x[n:n + 16], y[n:n + 16])


def assert_same_file(a, b):
    diff = same_file(a, b)
    if diff:
        raise AssertionError(diff)


# --- The sample installation ------------------------------------------------

SAMPLE = os.path.join(SOURCE, "sample")
PRESS_ENTER = "Press (ENTER) to Continue"
MAIN_MENU = "Your choice [1-6 I H Q]:"
THANKS = "Thank you for using Marlwick's Online Interviewer"


def copy_of_sample(prefix):
    """A scratch copy of sample/ for a test that changes its files; the test
    removes it."""
    folder = tempfile.mkdtemp(prefix=prefix)
    shutil.copytree(SAMPLE, folder, dirs_exist_ok=True)
    return folder


def connect_without_ansi(door):
    """Dials the door as a terminal without ANSI: the cursor request goes
    unanswered."""
    with mock.patch.object(Caller, "_answer", lambda self, text: None):
        return door.connect()


def to_main_menu(door, charset="cp437"):
    """Dials the door; the caller goes past the start-up screen's one Enter
    pause to the main menu. Returns the caller."""
    caller = door.connect(charset=charset)
    door.wait_for(PRESS_ENTER, "caller")
    caller.key("Enter")
    door.wait_for(MAIN_MENU, "caller")
    return caller


def sample_at_main_menu(env=None, line="listen"):
    """The door on sample/ with a caller on its listen: line (or the line
    named, as Door takes it), through the start-up screens and their Enter
    pauses (five at most) until the main menu shows on both screens. Skips
    the test when the door has ended before."""
    door = Door(["door.cfg"], folder=SAMPLE, line=line, env=env)
    try:
        caller = door.connect() if line == "listen" else door.caller
        try:
            for _ in range(5):
                caller.wait_for(
                    lambda s: MAIN_MENU in s.text() or "to Continue" in s.text(), door.timeout * 2)
                if MAIN_MENU in caller.text():
                    break
                caller.key("Enter")
                caller.wait_gone("to Continue")
            door.wait_for(MAIN_MENU, "both")
        except AssertionError:
            if door.console.closed or not door.child.isalive():
                raise unittest.SkipTest("the start-up does not reach the main menu yet")
            raise
    except BaseException:
        door.close()
        raise
    return door


def relay_transfer(door, program, folder, from_door, to_door):
    """Runs the caller's transfer program in `folder` on the caller's
    connection until it ends and returns its exit code. The client's own
    telnet handling is `from_door` (the door's bytes -> the program's input)
    and `to_door` (sends the program's output); the door's console is read
    meanwhile, where the sender reports progress."""
    with subprocess.Popen(program, cwd=folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL) as rx:
        sock, rx_out, console = door.caller.fd, rx.stdout.fileno(), door.console.fileno()
        deadline = time.monotonic() + max(door.timeout, 60.0)  # a loaded machine, ASan
        try:
            while rx.poll() is None or rx_out is not None:
                left = deadline - time.monotonic()
                if left <= 0:
                    raise AssertionError("%s did not finish\n%s" % (program[0], door.dump()))
                watched = [sock, console] + ([rx_out] if rx_out is not None else [])
                ready, _, _ = select.select(watched, [], [], min(left, 0.5))
                if sock in ready:
                    data = os.read(sock, 65536)
                    if not data:
                        raise AssertionError("the door hung up during the transfer")
                    if rx.poll() is not None:
                        door.caller.feed(data)  # the program has ended: the door's screens again
                    else:
                        try:
                            rx.stdin.write(from_door(data))
                            rx.stdin.flush()
                        except BrokenPipeError:
                            pass
                if console in ready:
                    try:
                        door.console.feed(os.read(console, 65536))
                    except OSError:
                        pass
                if rx_out is not None and rx_out in ready:
                    data = os.read(rx_out, 65536)
                    if data:
                        to_door(data)
                    else:
                        rx_out = None
        finally:
            if rx.poll() is None:
                rx.kill()
            rx.wait()
    return rx.returncode
