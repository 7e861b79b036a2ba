// Screen and text files shown to both sides: SHOWPAGED line by line with an
// Enter-or-Exit pause every 21 lines (cursor-moving ANSI animations in one
// piece), SHOWRAW in 256-byte blocks that either side may cut short (the
// console repainted at a bounded rate meanwhile), and callers' data files
// paged with their control characters made harmless.
#include "lintel/show_file.h"

#include <algorithm>
#include <array>
#include <vector>

#include "display/cprint.h"
#include "display/output.h"
#include "display/screen.h"
#include "display/terminal_io.h"
#include "lintel/input.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "platform/runtime_error.h"
#include "platform/serial.h"
#include "session/conversions.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr int16_t kNoLocation = 0;
constexpr int kPageLines = 21;
constexpr long kBlock = 256;
constexpr long kPiece = 256 * kBlock;
static_assert(kPiece % kBlock == 0);
constexpr size_t kMaxName = 79;
constexpr char kDosEndOfFile = '\x1A';

// Cursor up, down, right, left, and save-cursor ("\x1b[s" upper-cased):
// a file that moves the cursor must reach the screen in one piece.
constexpr std::array<std::string_view, 5> kAnimationMarks = {"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D",
                                                              "\x1b[S"};

void file_not_found() {
    NEWLINES(1);
    CPRINT("File not found!", 12, 0, 0, 1, 0, 0, 1, 1, 0, 0);
    PAUSESECS(2);
}

// The lines of a text file as DOS reads them: Ctrl-Z ends the text (the
// SAUCE block of an ANSI picture stays unseen).
std::vector<std::string> text_lines(const std::string& name) {
    std::string text = dos_read_file(name, kNoLocation);
    if (auto eof = text.find(kDosEndOfFile); eof != std::string::npos) text.resize(eof);
    return split_lines(text);
}

bool is_animation(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        const std::string upper = to_upper(line);
        return std::any_of(kAnimationMarks.begin(), kAnimationMarks.end(),
                           [&](std::string_view mark) { return upper.find(mark) != std::string::npos; });
    });
}

// Local output goes to the console device, at wherever its cursor stands.
void to_console_device(std::string_view bytes) {
    const VirtualScreen& screen = platform().console().screen();
    cons_write(static_cast<int16_t>(screen.cursor_row()), static_cast<int16_t>(screen.cursor_col()), bytes);
}

void show_animation(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line;
    to_console_device(joined + "\r\n");
    caller_out(joined + '\0');
    // The cursor model never leaves the session's rows.
    fw.cur_row = static_cast<int16_t>(std::clamp<size_t>(lines.size(), 1, 23));
}

void show_line(const std::string& line) {
    if (sess.LocalDisplay == -1) {
        set_local_colour(15, 0);
        to_console_device(line + "\r\n");
    }
    caller_out(line + '\0' + fw.CRLF);
    ++fw.cur_row;
    fw.cur_col = 1;
}

void show_pages(const std::vector<std::string>& lines) {
    int line_count = 1;
    for (const std::string& line : lines) {
        // The pause comes only when another line follows: a file that fills
        // its last page exactly ends without one.
        if (line_count > kPageLines) {
            ENTEROREXIT();
            if (to_upper(fw.last_answer) == "E") return;
            line_count = 1;
            int16_t black = 0;
            CLRSCR(black);
        }
        show_line(line);
        ++line_count;
    }
}

// Between blocks: the caller's Q, X or blank, or any local key. One
// readiness check for both sides; only a side that has input is read.
bool cut_short() {
    Platform& p = platform();
    const Readiness ready = p.wait_ready(sess.LocalMode == 0 ? com_line() : nullptr, p.clock().monotonic());
    if (sess.LocalMode == 0 && ready.line) {
        switch (COMREAD()) {
            case 'Q': case 'q': case 'X': case 'x': case ' ': return true;
            default: break;
        }
    }
    return ready.keys && !p.console().read_key().empty();
}

// The console's frames during a raw display: painting every block would
// cost a full frame per 256 bytes, far more than the line's own work.
class PaintPace {
public:
    explicit PaintPace(double now) : last_(now) {}
    bool due(double now) {
        if (now - last_ < kRawFrameInterval) return false;
        last_ = now;
        return true;
    }

private:
    double last_;
};

// Painting held for the length of a raw display, and the last frame shown
// however it ends.
struct HeldPainting {
    Console& console;
    explicit HeldPainting(Console& c) : console(c) { console.hold_painting(true); }
    ~HeldPainting() {
        console.hold_painting(false);
        if (sess.LocalDisplay == -1) console.present();
    }
    HeldPainting(const HeldPainting&) = delete;
    HeldPainting& operator=(const HeldPainting&) = delete;
};

void send_raw(const std::string& name, int16_t hold) {
    DosFile file(name, DosFile::Mode::Read, kNoLocation);
    const long length = file.size();
    Platform& p = platform();
    HeldPainting held(p.console());
    PaintPace pace(p.clock().monotonic());
    // The file comes in large pieces, the caller gets it in blocks. A piece
    // is a whole number of blocks, so no block spans two pieces.
    std::string piece;
    long piece_at = 0;
    // Positions count from 1; the last block stops one byte short of the
    // end, which keeps a DOS text file's Ctrl-Z off the screen.
    long position = 1;
    for (;;) {
        if (hold == 0 && cut_short()) return;
        const bool last = position + kBlock > length;
        const long count = last ? std::max(0L, length - position) : kBlock;
        const long at = position - 1;
        if (count > 0 && at + count > piece_at + static_cast<long>(piece.size())) {
            piece_at = at;
            piece = file.read_at(at, std::min(kPiece, length - at));
        }
        const std::string_view block =
            count > 0 ? std::string_view(piece).substr(static_cast<size_t>(at - piece_at), static_cast<size_t>(count))
                      : std::string_view();
        position = last ? length : position + kBlock;
        if (!block.empty()) {
            to_console_device(block);
            if (sess.LocalDisplay == -1 && pace.due(p.clock().monotonic())) p.console().present();
            caller_out(block);
        }
        if (last) return;
    }
}

}  // namespace

namespace {

// Text that callers wrote (a name from a drop file, typed answers) may hold
// a terminal's control sequences: each control character is shown as a dot
// so that nothing reaches a reader's terminal as a command.
void make_harmless(std::vector<std::string>& lines) {
    for (std::string& line : lines) line = harmless_text(line);
}

enum class Shown { AsScreen, AsData };

void show_paged(std::string& name, int16_t pause_after, int16_t clear_first, Shown shown) {
    name = trim(name);
    if (FILEEXISTS(name) == 0) {
        file_not_found();
        return;
    }
    if (clear_first == 1) {
        int16_t black = 0;
        CLRSCR(black);
    } else {
        CPRINT(std::string(), 15, 0, 0, 0, 1, 1, 0, 0, 0, 0);
    }

    std::vector<std::string> lines = text_lines(name);
    if (shown == Shown::AsData) make_harmless(lines);
    if (is_animation(lines))
        show_animation(lines);
    else
        show_pages(lines);

    if (pause_after == 1) ENTERPAUSE();
}

}  // namespace

std::string harmless_text(std::string_view text) {
    std::string shown(text);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32 || c == '\x7f') c = '.';
    return shown;
}

void SHOWPAGED(std::string& name, int16_t pause_after, int16_t clear_first) {
    show_paged(name, pause_after, clear_first, Shown::AsScreen);
}

void show_data_file(std::string& name, int16_t pause_after, int16_t clear_first) {
    show_paged(name, pause_after, clear_first, Shown::AsData);
}

void SHOWRAW(std::string& name, int16_t pause_after, int16_t hold) {
    name = trim(name);
    if (FILEEXISTS(name) == 0) {
        file_not_found();
        return;
    }
    // A full-screen picture may paint over the status rows.
    VirtualScreen& screen = platform().console().screen();
    screen.set_region(1, VirtualScreen::kRows);
    send_raw(name, hold);
    screen.set_region(1, 23);
    if (pause_after == 1) ENTERPAUSE();
}

int16_t FILEEXISTS(std::string_view name) {
    name = name.substr(0, kMaxName);
    // A regular file only: opening a FIFO or a device to test it could hang.
    if (name.empty() || !dos_is_file(name)) return 0;
    try {
        DosFile probe(name, DosFile::Mode::Read, kNoLocation);
    } catch (const RuntimeError&) {
        return 0;
    }
    return -1;
}

}  // namespace jobix
