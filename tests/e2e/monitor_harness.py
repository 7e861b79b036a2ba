"""Nodes as a Linux BBS starts them, without a console, and the sysop's
monitors on them.

A `Scene` is one door folder. Its nodes run the real binary with no terminal
at all (a new session, no controlling tty): a stdio node has the caller on
its standard input and output (a socket pair, as BBS packages hand it over),
a listen: node has standard I/O on /dev/null and the caller dials in by
telnet. `jobix watch` and `jobix who` run in the same folder, watch on a pty
of 80 x 25 whose screen is read back like the door's console.

    with Scene(folder) as scene:
        node = scene.start_node(1, "stdio")
        watch = scene.watch(1)
        watch.wait_for("HOME=Help")

Every wait is for a text or a state, with the harness's timeout.
"""

import os
import select
import shutil
import signal
import socket
import subprocess
import tempfile
import time

import pexpect

from harness import BIN, COLS, ROWS, TIMEOUT, Caller, Console, free_port


def base_env():
    env = {k: v for k, v in os.environ.items() if not k.startswith("LINTEL_COM")}
    env.update(TERM="xterm", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    return env


class Node:
    """One node of the folder, started without a console."""

    def __init__(self, scene, number, line, env=None):
        self.scene = scene
        self.number = number
        self.caller = None
        self.tcp_port = None
        self.exit_code = None
        full = base_env()
        full["PCBNODE"] = str(number)
        full.update(env or {})
        self.stderr = open(os.path.join(scene.scratch, "node%d.err" % number), "wb")
        if line == "stdio":
            ours, theirs = socket.socketpair()
            full["LINTEL_COM1"] = "stdio"
            self.proc = subprocess.Popen([BIN, "door.cfg"], cwd=scene.workdir, env=full,
                                         stdin=theirs, stdout=theirs, stderr=self.stderr,
                                         start_new_session=True)
            theirs.close()
            self.caller = Caller(scene, ours.fileno(), telnet=False, sock=ours)
        else:
            self.tcp_port = free_port()
            full["LINTEL_COM1"] = "listen:127.0.0.1:%d" % self.tcp_port
            self.proc = subprocess.Popen([BIN, "door.cfg"], cwd=scene.workdir, env=full,
                                         stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                         stderr=self.stderr, start_new_session=True)

    def connect(self):
        """Dials the listen: line as a telnet client, retrying until it listens."""
        deadline = time.monotonic() + self.scene.timeout
        while True:
            try:
                sock = socket.create_connection(("127.0.0.1", self.tcp_port), timeout=1)
                break
            except OSError:
                if time.monotonic() > deadline or self.proc.poll() is not None:
                    raise AssertionError("node %d never listened\n%s" % (self.number, self.scene.dump()))
                self.scene.pump(0.05)
        sock.settimeout(None)
        self.caller = Caller(self.scene, sock.fileno(), telnet=True, sock=sock)
        self.caller.wait_negotiated()
        return self.caller

    def wait_exit(self):
        """The exit code once the node has ended (-N for signal N)."""
        deadline = time.monotonic() + self.scene.timeout
        while self.proc.poll() is None:
            if time.monotonic() > deadline:
                raise AssertionError("node %d did not end\n%s" % (self.number, self.scene.dump()))
            if not self.scene.pump(0.05):
                select.select([], [], [], 0.01)  # only the process's end to notice
        self.exit_code = self.proc.returncode
        return self.exit_code

    def kill(self, sig=signal.SIGKILL):
        self.proc.send_signal(sig)
        self.proc.wait()

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.caller:
            self.caller.hang_up()
        self.stderr.close()


class Watch:
    """`jobix watch [NODE]` on a pty of 80 x 25: its screen is `console`."""

    def __init__(self, scene, node=None):
        self.scene = scene
        args = ["watch"] + ([str(node)] if node is not None else [])
        self.child = pexpect.spawn(BIN, args, cwd=scene.workdir, env=base_env(),
                                   dimensions=(ROWS, COLS), echo=False)
        self.console = Console(scene, self.child)

    def detach(self):
        """Ctrl-] and the watch's own end; returns its last words."""
        self.console.send(b"\x1d")
        return self.wait_exit()

    def wait_exit(self):
        self.scene.wait_until(lambda: self.console.closed or None, "the watch to end")
        self.child.close()
        return bytes(self.console.raw).decode("utf-8", "replace")

    def close(self):
        self.child.close(force=True)


class Scene:
    """A door folder (a scratch copy of `folder`) with its nodes and monitors."""

    def __init__(self, folder, timeout=None):
        self.timeout = TIMEOUT if timeout is None else timeout
        self.scratch = tempfile.mkdtemp(prefix="jobix-mon-")
        self.workdir = os.path.join(self.scratch, "door")
        shutil.copytree(folder, self.workdir)
        self.nodes = []
        self.watches = []

    def path(self, *names):
        return os.path.join(self.workdir, *names)

    def start_node(self, number, line, env=None):
        node = Node(self, number, line, env)
        self.nodes.append(node)
        return node

    def watch(self, node=None):
        w = Watch(self, node)
        self.watches.append(w)
        return w

    def who(self):
        """`jobix who`: its exit code and standard output."""
        r = subprocess.run([BIN, "who"], cwd=self.workdir, env=base_env(), capture_output=True,
                           text=True, timeout=self.timeout)
        return r.returncode, r.stdout + r.stderr

    def sides(self):
        out = [n.caller for n in self.nodes if n.caller]
        out += [w.console for w in self.watches]
        return [s for s in out if not s.closed]

    def pump(self, timeout):
        sides = self.sides()
        if not sides:
            return False
        ready, _, _ = select.select(sides, [], [], max(0.0, timeout))
        for side in ready:
            try:
                data = os.read(side.fileno(), 65536)
            except OSError:
                data = b""
            if data:
                side.feed(data)
            else:
                side.closed = True
        return bool(ready)

    def wait_until(self, check, what, timeout=None):
        deadline = time.monotonic() + (self.timeout if timeout is None else timeout)
        while True:
            result = check()
            if result:
                return result
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError("timed out waiting for %s\n%s" % (what, self.dump()))
            if not self.pump(min(left, 0.25)) and not self.sides():
                result = check()
                if result:
                    return result
                raise AssertionError("everything ended while waiting for %s\n%s" % (what, self.dump()))

    def dump(self):
        out = []
        for n in self.nodes:
            if n.caller:
                out += ["--- caller of node %d ---" % n.number, n.caller.text()]
        for i, w in enumerate(self.watches):
            out += ["--- watch %d ---" % (i + 1), w.console.text()]
        return "\n".join(out)

    def close(self):
        for w in self.watches:
            w.close()
        for n in self.nodes:
            n.close()
        if os.environ.get("JOBIX_KEEP"):
            print("kept", self.scratch)
        else:
            shutil.rmtree(self.scratch, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
