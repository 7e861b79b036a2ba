"""The sysop's monitors on nodes that a BBS started without a console: `jobix
watch` shows a node's screen and status lines and sends the sysop's keys
(time, chat, drop) and follows its own window's size; a second watch only
watches; detaching leaves the caller alone; a killed node's socket never blocks the next node; `jobix who` lists
the nodes and what their callers do."""

import os
import re
import select
import shutil
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, THANKS, copy_of_sample  # noqa: E402
from monitor_harness import Scene  # noqa: E402

NAMES = {1: "Jane Smith", 2: "Bob Jones", 3: "Carol White"}


def read_lines(path):
    with open(path, newline="") as f:
        return f.read().split("\r\n")


def write_lines(path, lines):
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(lines))


def door_folder():
    """sample/ with one configuration for every node and a DOOR.SYS per
    node in node1/ to node3/ (its node number and caller)."""
    folder = copy_of_sample("jobix-monitor-")
    config = read_lines(os.path.join(folder, "door.cfg"))
    config[0] = "node%PCBNODE%/DOOR.SYS"
    write_lines(os.path.join(folder, "door.cfg"), config)
    drop = read_lines(os.path.join(folder, "DOOR.SYS"))
    for n, name in NAMES.items():
        os.mkdir(os.path.join(folder, "node%d" % n))
        lines = list(drop)
        lines[3], lines[9] = str(n), name
        write_lines(os.path.join(folder, "node%d" % n, "DOOR.SYS"), lines)
    return folder


def to_main_menu(scene, caller):
    """Past the start-up screen's pauses to the main menu."""
    for _ in range(5):
        caller.wait_for(lambda s: MAIN_MENU in s.text() or "to Continue" in s.text())
        if MAIN_MENU in caller.text():
            return
        caller.key("Enter")
        caller.wait_gone("to Continue")
    caller.wait_for(MAIN_MENU)


def time_left(screen):
    """The minutes left, at the end of the status line's second row."""
    return int(screen.row(25)[69:73])


def who_lines(scene):
    code, out = scene.who()
    return code, {int(line.split()[0]): line for line in out.splitlines()[1:] if line.strip()}


class Watch(unittest.TestCase):
    def setUp(self):
        self.folder = door_folder()
        self.addCleanup(shutil.rmtree, self.folder, True)

    def test_stdio_node_watched_timed_chatted_and_left(self):
        with Scene(self.folder) as scene:
            node = scene.start_node(1, "stdio")
            caller = node.caller
            to_main_menu(scene, caller)

            watch = scene.watch(1)
            screen = watch.console
            screen.wait_for("HOME=Help")
            # The caller's screen on rows 1 to 23, the status lines below.
            scene.wait_until(lambda: screen.rows()[:23] == caller.rows()[:23] or None, "the caller's screen")
            self.assertIn(") Jane Smith", screen.row(24))

            before = time_left(screen)
            screen.key("Up")
            scene.wait_until(lambda: time_left(screen) == before + 5 or None, "five minutes more")

            screen.key("F10")
            caller.wait_for("Sysop CHAT active at")
            screen.wait_for("Sysop CHAT active at")
            screen.type("Hello from the sysop")
            row = caller.wait_for("Hello from the sysop")
            screen.key("Enter")
            caller.wait_for(lambda s: s.cursor()[0] > row)
            caller.type("Hello back")
            screen.wait_for("Hello back")
            screen.key("Esc")
            caller.wait_for("Sysop CHAT ended at")
            caller.wait_for("to Continue")
            caller.key("Enter")
            caller.wait_for(MAIN_MENU)
            screen.wait_gone("Sysop CHAT")

            # A window too small says so; big enough again, the screen is
            # back at once, with nothing new from the node.
            watch.child.setwinsize(20, 70)
            screen.wait_for("this one is 70 x 20")
            self.assertNotIn("HOME=Help", screen.text())
            watch.child.setwinsize(25, 80)
            screen.wait_for("HOME=Help")
            screen.wait_for(MAIN_MENU)

            # Detached: the node goes on, and the caller got nothing of it.
            # A node answers who from its wait, once all it had to send is
            # sent: from here on the caller must receive nothing.
            self.assertEqual(scene.who()[0], 0)
            while scene.pump(0):
                pass
            received = len(caller.raw)
            self.assertIn("detached from node 1", watch.detach())
            code, nodes = who_lines(scene)  # answered by the node's own wait
            self.assertEqual(code, 0)
            self.assertIn("main menu", nodes[1])
            while scene.pump(0):
                pass
            self.assertEqual(len(caller.raw), received, bytes(caller.raw[received:]))

            caller.type("Q")
            caller.wait_for(THANKS)
            self.assertEqual(node.wait_exit(), 0)
            self.assertEqual(os.listdir(scene.path(".jobix")), [])

    def test_listen_node_second_watch_only_watches_and_f8_drops(self):
        with Scene(self.folder) as scene:
            node = scene.start_node(2, "listen")
            # Still waiting for its call, the node already answers.
            deadline = time.monotonic() + 60
            while not os.path.exists(scene.path(".jobix", "node2.sock")):
                self.assertIsNone(node.proc.poll(), "node 2 ended before its call")
                self.assertLess(time.monotonic(), deadline, "node 2 never opened its socket")
                select.select([], [], [], 0.02)
            code, nodes = who_lines(scene)
            self.assertEqual((code, list(nodes)), (0, [2]))
            self.assertIn("Bob Jones", nodes[2])
            caller = node.connect()
            to_main_menu(scene, caller)
            original = read_lines(scene.path("node2", "DOOR.SYS"))

            control = scene.watch(2)
            control.console.wait_for("HOME=Help")
            viewer = scene.watch()  # the only node: no number needed
            viewer.console.wait_for("HOME=Help")
            scene.wait_until(lambda: viewer.console.rows() == control.console.rows() or None,
                             "the same screen on both monitors")
            before = time_left(control.console)

            # The viewer's keys go nowhere; the controller's Home and Up work,
            # and both monitors show them.
            viewer.console.key("Up")
            viewer.console.key("Up")
            control.console.key("Home")
            for w in (control, viewer):
                w.console.wait_for("F10=Chat")
            control.console.key("Home")
            control.console.key("Up")
            for w in (control, viewer):
                scene.wait_until(lambda: "HOME=Help" in w.console.text() and time_left(w.console) == before + 5
                                 or None, "five minutes more on both monitors")
            start = time.monotonic()

            control.console.key("F8")
            caller.wait_for(THANKS)
            self.assertEqual(node.wait_exit(), 0)
            self.assertIn("node 2 has ended", control.wait_exit())
            self.assertIn("only watched", viewer.wait_exit())
            self.assertFalse(os.listdir(scene.path(".jobix")))

            # The drop file written back, byte for byte: the date dashed, the
            # time left (five minutes more, less the minutes the door has run).
            minutes = int((time.monotonic() - start) // 60) + 2
            with open(scene.path("node2", "DOOR.SYS"), "rb") as f:
                written = f.read()
            candidates = []
            for used in range(minutes + 1):
                lines = list(original)
                lines[16] = lines[16].replace("/", "-")
                lines[17] = str((before + 5 - used) * 60)  # in seconds
                lines[18] = str(before + 5 - used)
                candidates.append("\r\n".join(lines).encode("cp437"))
            self.assertIn(written, candidates)

    def test_killed_node_leaves_no_socket_that_blocks(self):
        with Scene(self.folder) as scene:
            first = scene.start_node(3, "stdio")
            to_main_menu(scene, first.caller)
            socket_path = scene.path(".jobix", "node3.sock")
            self.assertTrue(os.path.exists(socket_path))
            first.kill(signal.SIGKILL)
            self.assertTrue(os.path.exists(socket_path))  # nobody was left to remove it

            second = scene.start_node(3, "stdio")
            to_main_menu(scene, second.caller)
            self.assertEqual(os.listdir(scene.path(".jobix")), ["node3.sock"])
            code, nodes = who_lines(scene)
            self.assertEqual((code, list(nodes)), (0, [3]))
            watch = scene.watch(3)
            watch.console.wait_for("Carol White")
            watch.detach()

            # Ended by a signal: the socket goes with it. Killed outright: who
            # finds it stale and clears it.
            second.kill(signal.SIGTERM)
            self.assertEqual(os.listdir(scene.path(".jobix")), [])
            third = scene.start_node(3, "stdio")
            to_main_menu(scene, third.caller)
            third.kill(signal.SIGKILL)
            code, out = scene.who()
            self.assertEqual(code, 1)
            self.assertIn("no node is running", out)
            self.assertEqual(os.listdir(scene.path(".jobix")), [])


class Who(unittest.TestCase):
    def setUp(self):
        self.folder = door_folder()
        self.addCleanup(shutil.rmtree, self.folder, True)

    def test_three_nodes_at_different_places(self):
        with Scene(self.folder) as scene:
            nodes = {1: scene.start_node(1, "stdio"), 2: scene.start_node(2, "listen"),
                     3: scene.start_node(3, "stdio")}
            nodes[2].connect()
            for n in nodes.values():
                to_main_menu(scene, n.caller)
            nodes[2].caller.type("6")  # the personality test
            nodes[3].caller.type("3")  # tips
            places = {1: "main menu", 2: "test", 3: "tips"}
            lines = {}

            def all_in_place():
                nonlocal lines
                code, lines = who_lines(scene)
                return code == 0 and all(lines.get(n, "").endswith(p) for n, p in places.items())
            scene.wait_until(all_in_place, "every node in its place")

            kinds = {1: "stdio", 2: "listen", 3: "stdio"}
            for n, line in lines.items():
                self.assertRegex(line, r"^\s*%d  %s\s+%s\s+\d+\s+\d+  %s$" % (n, NAMES[n], kinds[n], places[n]))
            # Node 1's caller, idle at the menu (all sent: the node answered
            # from its wait), gets nothing of more questions.
            while scene.pump(0):
                pass
            received = len(nodes[1].caller.raw)
            for _ in range(3):
                self.assertEqual(who_lines(scene)[0], 0)
            while scene.pump(0):
                pass
            self.assertEqual(len(nodes[1].caller.raw), received)
            left, idle = map(int, re.findall(r"\d+", lines[1][len("   1  Jane Smith"):])[:2])
            self.assertGreater(left, 0)
            self.assertGreaterEqual(idle, 0)


if __name__ == "__main__":
    unittest.main()
