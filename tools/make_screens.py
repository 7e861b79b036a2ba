#!/usr/bin/python3
# Builds the sample installation's menu and help screens (imain/ihelp, .ans and
# .asc) from one layout each, and checks the byte format of every sample file.
# Usage: make_screens.py [build|check] [SAMPLE_DIR]   (default: build, then check)
import os
import re
import sys

ESC = "\x1b"
CRLF = b"\r\n"
EOF_MARK = b"\x1a"  # the raw menu display never sends a file's last byte
WIDTH = 79          # column 80 is left empty: the local screen wraps on it at once
MAX_ROWS = 23       # rows 24 and 25 belong to the sysop's status lines

# PC colour numbers -> SGR intensity and ANSI colour digit.
ANSI_DIGIT = [0, 4, 2, 6, 1, 5, 3, 7]

# How each drawing character reads in the plain-text screens.
PLAIN = {
    "═": "=", "─": "-", "║": "|", "│": "|",
    "╔": "+", "╗": "+", "╚": "+", "╝": "+", "╟": "+", "╢": "+", "╠": "+", "╣": "+",
    "╡": "|", "╞": "|",
    "░": ".", "▒": ":", "▓": "#", "█": "#", "▄": " ", "▀": " ", "▐": "[", "▌": "]",
    "·": "-", "■": "*", "»": ">", "«": "<",
}


def sgr(fg, bg):
    bold = 1 if fg > 7 else 0
    return f"{ESC}[0;{bold};3{ANSI_DIGIT[fg & 7]};4{ANSI_DIGIT[bg & 7]}m"


class Screen:
    """Rows of (foreground, background, text) runs; text in Unicode drawing characters."""

    def __init__(self):
        self.rows = []

    def row(self, *runs):
        self.rows.append([r for r in runs if r[2]])

    def ansi(self, home=True):
        out = []
        for i, runs in enumerate(self.rows):
            line = (f"{ESC}[0m{ESC}[1;1H" if home and i == 0 else "")
            last = None
            for fg, bg, text in runs:
                if (fg, bg) != last:
                    line += sgr(fg, bg)
                    last = (fg, bg)
                line += text
            line += f"{ESC}[0m"
            out.append(line.encode("cp437"))
        return out

    def plain(self):
        out = []
        for runs in self.rows:
            text = "".join(t for fg, bg, t in runs if (fg, bg) != SHADOW or t.strip(" ░▒▓█▀") != "")
            text = "".join(PLAIN.get(c, c) for c in text).rstrip()
            out.append(text.encode("ascii"))
        return out


# Colours of the two screens.
FRAME = (9, 0)
SHADOW = (8, 0)
BLUE_BG = 1


def framed_row(screen, inner, width, left_col=2, shadow=True):
    """One row inside a double frame: inner is a list of runs filling the frame's width."""
    used = sum(len(t) for _, _, t in inner)
    assert used <= width, (used, width, inner)
    runs = [(0, 0, " " * (left_col - 1)), (*FRAME, "║"), *inner, (7, 0, " " * (width - used)), (*FRAME, "║")]
    if shadow:
        runs.append((*SHADOW, "█"))
    screen.row(*runs)


def centred(text, width, fg, bg):
    pad = width - len(text)
    return [(fg, bg, " " * (pad // 2)), (fg, bg, text), (fg, bg, " " * (pad - pad // 2))]


def rule(screen, left, fill, right, width, left_col=2, shadow=True, title=None):
    if title:
        t = f" {title} "
        n = (width - len(t) - 2) // 2
        runs = [(*FRAME, left + fill * n + "╡"), (15, BLUE_BG, t),
                (*FRAME, "╞" + fill * (width - n - len(t) - 2) + right)]
    else:
        runs = [(*FRAME, left + fill * width + right)]
    runs.insert(0, (0, 0, " " * (left_col - 1)))
    if shadow:
        runs.append((*SHADOW, "█"))
    screen.row(*runs)


def shadow_row(screen, left_col, width):
    screen.row((0, 0, " " * left_col), (*SHADOW, "▀" * (width + 2)))


MENU = [
    ("1", "Write your resume", "Write or replace your resume on line"),
    ("2", "Resume database", "Browse, read and download resumes"),
    ("3", "Interview tips", "Advice for the day that counts"),
    ("4", "Interview myths", "Beliefs that cost people the job"),
    ("5", "Interviews", "Answer a company's questions on line"),
    ("6", "Personality test", "28 questions about how you work"),
    ("I", "Business representatives", "Write questions, read the answers"),
    None,
    ("H", "Help", "How this board works"),
    ("Q", "Quit", "Back to the BBS"),
]


MENU_KEYS = [item[0] for item in MENU if item]


def main_menu():
    s = Screen()
    w = 75  # inner width: frame at columns 2 and 78, shadow in 79
    rule(s, "╔", "═", "╗", w, shadow=False)
    title = "M A R L W I C K ' S   O N L I N E   I N T E R V I E W E R"
    side = (w - len(title) - 4) // 2
    framed_row(s, [(1, 0, "░▒▓"), (14, BLUE_BG, " " * (side - 3)),
                   (14, BLUE_BG, "  " + title + "  "),
                   (14, BLUE_BG, " " * (w - len(title) - 4 - side - 3)), (1, 0, "▓▒░")], w)
    framed_row(s, centred("Practise the interview before the one that counts  ·  Main Menu", w, 3, 0), w)
    rule(s, "╟", "─", "╢", w)
    framed_row(s, [], w)
    for item in MENU:
        if item is None:
            framed_row(s, [(8, 0, "   " + "·" * (w - 6))], w)
            continue
        key, name, what = item
        framed_row(s, [(0, 0, "   "), (1, 0, "▐"), (15, BLUE_BG, key), (1, 0, "▌"), (0, 0, "  "),
                       (14, 0, f"{name:<26}"), (8, 0, "» "), (7, 0, what)], w)
    framed_row(s, [], w)
    rule(s, "╟", "─", "╢", w)
    note = [(7, 0, "New here? Take the "), (11, 0, "personality test [6]"),
            (7, 0, " before the "), (11, 0, "interviews [5]"), (7, 0, ".")]
    pad = w - sum(len(t) for _, _, t in note)
    framed_row(s, [(7, 0, " " * (pad // 2))] + note, w)
    rule(s, "╚", "═", "╝", w)
    shadow_row(s, 2, w)
    return s


def menu_prompt_ansi():
    return (f"  {sgr(8, 0)}■ {sgr(11, 0)}Your choice {sgr(8, 0)}[{sgr(15, 0)}1-6 I H Q{sgr(8, 0)}]"
            f"{sgr(3, 0)}: {ESC}[0m").encode("cp437")


MENU_PROMPT_PLAIN = b"  * Your choice [1-6 I H Q]: "

LABEL = 22  # column width of the help's key labels

# (label, lines): a line is a list of (colour, text) runs.
HELP = [
    ("", [[(15, "Every choice at the main menu is one key: no need to press Enter.")]]),
    ("", [[]]),
    ("[6] Personality test", [
        [(7, "28 questions, each with two answers, A and B.")],
        [(7, "Share 5 points between them by how well each")],
        [(7, "describes you: 3 and 2, 4 and 1, or 5 and 0.")],
        [(7, "You learn your type, and the board keeps it.")]]),
    ("[5] Interviews", [
        [(7, "Pick a company and answer its questions, five")],
        [(7, "lines each. The company gets your answers, your")],
        [(7, "name, the date and your personality type.")],
        [(12, "Take the personality test before you answer")],
        [(12, "an interview: without it you are turned away.")]]),
    ("[3] Tips  [4] Myths", [[(7, "Read page by page; answer N at More to stop.")]]),
    ("[1] Your resume", [[(7, "Write it on line; writing again replaces it.")]]),
    ("[2] Resume database", [[(7, "Read and download resumes, if the sysop lets you.")]]),
    ("[I] Business menu", [[(7, "For company representatives the sysop has")],
                           [(7, "registered: write questions, read the answers.")]]),
    ("[Q] Quit", [[(7, "Back to the BBS. Five idle minutes do the same.")]]),
]


def help_screen():
    s = Screen()
    w = 75
    rule(s, "╔", "═", "╗", w, shadow=False, title="How this board works")
    for label, lines in HELP:
        for i, line in enumerate(lines):
            head = f"{label if i == 0 else '':<{LABEL}}" if label else ""
            runs = [(7, 0, "  "), (14, 0, head)] + [(fg, 0, t) for fg, t in line]
            framed_row(s, runs, w)
    rule(s, "╚", "═", "╝", w)
    shadow_row(s, 2, w)
    return s


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def build(sample):
    menu = main_menu()
    write(os.path.join(sample, "imain.ans"),
          CRLF.join(menu.ansi()) + CRLF + CRLF + menu_prompt_ansi() + EOF_MARK)
    write(os.path.join(sample, "imain.asc"),
          CRLF.join(menu.plain()) + CRLF + CRLF + MENU_PROMPT_PLAIN + EOF_MARK)
    helps = help_screen()
    write(os.path.join(sample, "ihelp.ans"), CRLF.join(helps.ansi()) + CRLF)
    write(os.path.join(sample, "ihelp.asc"), CRLF.join(helps.plain()) + CRLF)


# ---- checks -------------------------------------------------------------

SGR_OR_CSI = re.compile(rb"\x1b\[[0-9;?]*[A-Za-z]")
MOVES = re.compile(rb"\x1b\[[ABCDS]", re.I)
MARKERS = "@^|{}~`"


def visible_marked(text):
    """Visible text of a colour-coded line: prefixes and marker pairs removed."""
    text = re.sub(r"(?:[*%]{1,2})(?=[" + re.escape(MARKERS) + "])", "", text)
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c in MARKERS and c in text[i + 1:]:
            j = text.index(c, i + 1)
            out.append(text[i + 1:j])
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


def lines_of(data, name, problems, open_last=False):
    """Split CR LF lines, noting bare CR or LF. With open_last the last line
    (a prompt) has no line end; otherwise every line must have one."""
    if re.search(rb"(?<!\r)\n|\r(?!\n)", data):
        problems.append(f"{name}: a bare LF or CR")
    lines = data.split(b"\r\n")
    if open_last:
        return lines
    if lines[-1]:
        problems.append(f"{name}: last line has no CR LF")
    return lines[:-1]


def check_screen(path, problems, ansi, raw):
    name = os.path.basename(path)
    data = open(path, "rb").read()
    if raw:
        if not data.endswith(EOF_MARK):
            problems.append(f"{name}: the raw display drops the last byte; it must be the end-of-file mark")
        data = data[:-1]
    lines = lines_of(data, name, problems, open_last=raw)
    if len(lines) > MAX_ROWS:
        problems.append(f"{name}: {len(lines)} rows, more than {MAX_ROWS}")
    if not raw and len(lines) > 20:
        problems.append(f"{name}: {len(lines)} lines; the paged display would pause in the middle")
    for n, line in enumerate(lines, 1):
        if not ansi and any(b > 126 or (b < 32 and b not in (9,)) for b in line):
            problems.append(f"{name}:{n}: not plain printable ASCII")
        if MOVES.search(line):
            problems.append(f"{name}:{n}: cursor movement would make the paged display treat it as an animation")
        stripped = SGR_OR_CSI.sub(b"", line)
        if b"\x1b" in stripped:
            problems.append(f"{name}:{n}: stray ESC")
        if len(stripped) > WIDTH:
            problems.append(f"{name}:{n}: {len(stripped)} visible columns")
    return len(lines), max(len(SGR_OR_CSI.sub(b"", l)) for l in lines)


def check_marked_text(path, problems, page_limit, width=78):
    """tips.dat, myth.dat: pages split by lines starting with '!'; every marker paired."""
    name = os.path.basename(path)
    data = open(path, "rb").read()
    lines = lines_of(data, name, problems)
    pages, cur = [], []
    for n, raw in enumerate(lines, 1):
        line = raw.decode("ascii", errors="replace")
        if any(b > 126 or b < 32 for b in raw):
            problems.append(f"{name}:{n}: not plain ASCII")
        if line.startswith("!"):
            pages.append(cur)
            cur = []
            continue
        for m in MARKERS:
            if line.count(m) % 2:
                problems.append(f"{name}:{n}: unpaired marker {m!r}")
        vis = visible_marked(line)
        if len(vis) > width:
            problems.append(f"{name}:{n}: {len(vis)} visible columns")
        cur.append(line)
    pages.append(cur)
    if lines and lines[-1].startswith(b"!"):
        problems.append(f"{name}: ends with a marker line")
    for i, p in enumerate(pages, 1):
        if not p:
            problems.append(f"{name}: page {i} is empty")
        if len(p) > page_limit:
            problems.append(f"{name}: page {i} has {len(p)} lines, more than {page_limit}")
    return len(pages), max(len(p) for p in pages)


def check_test(path, problems):
    name = os.path.basename(path)
    data = open(path, "rb").read()
    lines = lines_of(data, name, problems)
    if len(lines) != 84:
        problems.append(f"{name}: {len(lines)} lines, not 28 questions of three")
    for n, raw in enumerate(lines, 1):
        line = raw.decode("ascii", errors="replace")
        for m in MARKERS:
            if line.count(m) % 2:
                problems.append(f"{name}:{n}: unpaired marker {m!r}")
        vis = visible_marked(line)
        if len(vis) > 78:
            problems.append(f"{name}:{n}: {len(vis)} visible columns")
        kind = (n - 1) % 3
        if kind == 1 and not vis.lstrip().startswith("A."):
            problems.append(f"{name}:{n}: answer A should start with 'A.'")
        if kind == 2 and not vis.lstrip().startswith("B."):
            problems.append(f"{name}:{n}: answer B should start with 'B.'")
    return len(lines) // 3


def check_plain_lines(path, problems, count=None):
    name = os.path.basename(path)
    lines = lines_of(open(path, "rb").read(), name, problems)
    if count is not None and len(lines) != count:
        problems.append(f"{name}: {len(lines)} lines, expected {count}")
    for n, raw in enumerate(lines, 1):
        if any(b > 126 or b < 32 for b in raw):
            problems.append(f"{name}:{n}: not plain ASCII")
    return len(lines)


def check(sample):
    problems = []
    p = lambda f: os.path.join(sample, f)
    report = []
    for f, ansi, raw in (("imain.ans", True, True), ("imain.asc", False, True),
                         ("ihelp.ans", True, False), ("ihelp.asc", False, False)):
        rows, cols = check_screen(p(f), problems, ansi, raw)
        report.append(f"{f}: {rows} rows, widest {cols} columns")
    menu = open(p("imain.asc"), "rb").read()
    for key in MENU_KEYS:
        if f"[{key}]".encode() not in menu:
            problems.append(f"imain.asc: menu key {key} not shown")
    # A page starts on row 5 and its More prompt comes two rows after the text: 16 lines fill row 23.
    for f in ("tips.dat", "myth.dat"):
        pages, longest = check_marked_text(p(f), problems, page_limit=16)
        if pages < 10:
            problems.append(f"{f}: only {pages} pages")
        report.append(f"{f}: {pages} pages, longest {longest} lines")
    report.append(f"test.dat: {check_test(p('test.dat'), problems)} questions")
    report.append(f"door.cfg: {check_plain_lines(p('door.cfg'), problems, 4)} lines")
    report.append(f"DOOR.SYS: {check_plain_lines(p('DOOR.SYS'), problems, 52)} lines")
    report.append(f"README.txt: {check_plain_lines(p('README.txt'), problems)} lines")
    for line in report:
        print(line)
    for line in problems:
        print("PROBLEM:", line)
    print(f"{len(report)} files checked, {len(problems)} problems" if problems else f"all {len(report)} files pass")
    return not problems


if __name__ == "__main__":
    args = sys.argv[1:]
    what = args[0] if args and args[0] in ("build", "check") else None
    if what:
        args = args[1:]
    sample = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "sample")
    if what in (None, "build"):
        build(sample)
    if what in (None, "check"):
        sys.exit(0 if check(sample) else 1)
