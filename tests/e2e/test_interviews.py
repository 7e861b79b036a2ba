"""Interviews end to end: the sysop registers a business with "ADD" at the
door's console, then a caller who has taken the personality test answers
the business's interview over the line, and the answer file holds the
block with the caller's profile."""

import os
import re
import shutil
import struct
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import MAIN_MENU, Door, copy_of_sample, to_main_menu  # noqa: E402

PROMPT = "[I]nterview for This Company  [Q]uit  or [N]ext :"


def crlf(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp437")


class InterviewsEndToEnd(unittest.TestCase):
    def setUp(self):
        self.folder = copy_of_sample("jobix-e2e-interviews-")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def register_business(self):
        """The sysop's company entry on the console; gives the new client.dat."""
        with Door(["add"], folder=self.folder) as door:
            door.wait_for("Press Enter")
            door.console.line("")
            door.wait_for("Door from the BBS:")
            door.console.line("Jane Smith")
            door.wait_for("Enter the Business/Company name :")
            door.console.line("Acme Tools")
            door.wait_for("Enter Description for this Business/Company (1 line only)")
            door.console.line("We make tools.")
            door.wait_for("Enter a 1 - 8 CODE for this business:")
            door.console.line("ACME")
            door.wait_for("(8 letters max):")
            door.console.type("s3cret")
            door.wait_for("******")
            door.console.key("Enter")
            door.assert_exit(0)
            self.assertIn("saving....", door.console.text())
            self.assertNotIn(b"s3cret", bytes(door.console.raw))
            with open(door.path("client.dat"), "rb") as f:
                return f.read()

    def test_registered_business_interviewed_over_the_line(self):
        registry = self.register_business()
        self.assertEqual(registry, b"Jane Smith".ljust(45) + b"Acme Tools".ljust(50) +
                         b"We make tools.".ljust(80) + b"ACME    " + b"s3cret  ")

        # The caller (Jane Smith of the sample DOOR.SYS) took the test before:
        # IntroVert, Sensitive, Thinker.
        with open(os.path.join(self.folder, "client.dat"), "wb") as f:
            f.write(registry)
        with open(os.path.join(self.folder, "jobix.dat"), "wb") as f:
            f.write(b"JANE SMITH".ljust(45) + struct.pack("<3h", 1, 2, 1))
        with open(os.path.join(self.folder, "ACME.INV"), "wb") as f:
            f.write(crlf(["ACME    ", "Acme Tools", "We make tools.",
                          "Why do you want to work here?", "What is your ^best^ skill?"]))

        answers = [["I like tools.", "", "Really.", "", "End"],
                   ["Fixing", "things", "", "", "-"]]
        with Door(["door.cfg"], folder=self.folder, line="listen") as door:
            caller = to_main_menu(door)
            caller.type("5")
            door.wait_for("The following Interviews are Available", "caller")
            door.wait_for(" Business        : Acme Tools", "caller")
            door.wait_for(" Description     : We make tools.", "caller")
            self.assertEqual(door.wait_for(PROMPT, "caller"), 23)
            caller.type("i")
            door.wait_for("blank line(s) for next Question.", "caller")
            for question, lines in zip(["Why do you want to work here?", "What is your best skill?"],
                                       answers):
                door.wait_for(question, "caller")
                for text in lines:
                    caller.line(text)
            door.wait_for(MAIN_MENU, "caller")
            caller.type("q")
            door.assert_exit(0)
            with open(door.path("ACME.ASW"), "rb") as f:
                block = f.read().decode("cp437")

        lines = block.split("\r\n")
        self.assertEqual(lines[-1], "")
        lines.pop()
        self.assertEqual(lines[0], "-" * 76)
        self.assertRegex(lines[1], r"^\d\d-\d\d-\d{4} \d\d:\d\d:\d\d$")
        self.assertEqual(lines[2:4], ["Jane Smith", "-" * 76])
        self.assertEqual(lines[4:16], ["Why do you want to work here?"] + answers[0] +
                         ["What is your ^best^ skill?"] + answers[1])
        self.assertEqual(lines[16:18], ["=" * 76, " Answers from Personality Test"])
        headings = [l for l in lines[18:] if l.startswith("---")]
        self.assertEqual(headings, ["--- PERSONALITY #1: IntroVert", "--- PERSONALITY #2: Sensitive",
                                    "--- PERSONALITY #3: Thinker"])
        self.assertEqual(len(lines[18:]), 3 + 9 + 10 + 8)
        self.assertTrue(all(re.match(r"^(---|\* )", l) for l in lines[18:]))

    def test_refused_code_saves_nothing(self):
        with Door(["ADD"], folder=self.folder) as door:
            door.wait_for("Press Enter")
            for text in ("", "Jane Smith", "Acme", "Tools"):
                door.console.line(text)
            door.wait_for("Enter a 1 - 8 CODE for this business:")
            door.console.line("../ACME")
            door.wait_for("WRONG. READ THE DOCS!")
            door.assert_exit(1)
            self.assertFalse(os.path.exists(door.path("client.dat")))


if __name__ == "__main__":
    unittest.main()
