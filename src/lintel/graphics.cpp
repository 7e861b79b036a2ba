// DETECTGRAPHICS: asks the caller's terminal for its cursor position; an
// answer means it speaks ANSI. The probe only ever switches ANSI on, and is
// not sent to a caller whose drop file asks for plain text. When the line
// leaves the character set open, the same answer tells a UTF-8 terminal from
// a CP437 one: one box character in UTF-8 is one column on the first and
// three glyphs on the second.
#include <string>
#include <string_view>

#include "display/terminal_io.h"
#include "lintel/door_start.h"
#include "platform/line.h"
#include "platform/platform.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr double kWaitSeconds = 2 * 18 / 18.2;  // PAUSESECS 2
constexpr std::string_view kBoxInUtf8 = "\xE2\x94\x80";  // U+2500, a horizontal line
// Enough of the latest bytes to hold a whole cursor report.
constexpr std::size_t kKeep = 32;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The column of a whole cursor report (ESC "[" row ";" column "R") in what
// arrived; 0 when there is none.
int report_column(std::string_view got) {
    for (std::size_t i = got.find('\x1b'); i != std::string_view::npos; i = got.find('\x1b', i + 1)) {
        std::size_t p = i + 1;
        if (p >= got.size() || got[p] != '[') continue;
        ++p;
        const std::size_t row = p;
        while (p < got.size() && is_digit(got[p])) ++p;
        if (p == row || p >= got.size() || got[p] != ';') continue;
        const std::size_t col = ++p;
        int column = 0;
        while (p < got.size() && is_digit(got[p])) {
            if (column < 10000) column = column * 10 + (got[p] - '0');
            ++p;
        }
        if (p == col || p >= got.size() || got[p] != 'R') continue;
        return column > 0 ? column : 1;
    }
    return 0;
}

// What one request brought within its wait, which ends early once a whole
// report is in.
struct Answer {
    bool bracket = false;  // a "[" arrived: the terminal speaks ANSI
    int column = 0;        // the report's column, when a whole one came
};

Answer await_answer() {
    Platform& p = platform();
    const double deadline = p.clock().monotonic() + kWaitSeconds;
    Answer a;
    std::string got;
    for (;;) {
        while (COMWAITING() != 0) {
            const char c = static_cast<char>(COMREAD());
            if (c == '[') a.bracket = true;
            got += c;
            if (got.size() > 2 * kKeep) got.erase(0, got.size() - kKeep);
        }
        a.column = report_column(got);
        if (a.column > 0) return a;
        Line* line = com_line();
        // A line that is gone can bring nothing more.
        if (!line || line->hung_up() || p.clock().monotonic() >= deadline) return a;
        p.wait(line, deadline);
    }
}

// From column 1, one character in UTF-8 ends in column 2 (3 on a terminal
// that draws box characters wide); a CP437 terminal shows three glyphs.
Charset charset_at(int column) { return column == 2 || column == 3 ? Charset::Utf8 : Charset::Cp437; }

}  // namespace

void DETECTGRAPHICS() {
    if (sess.LocalMode == 1) {
        sess.AnsiEnabled = -1;
        return;
    }
    // The caller chose plain text at the BBS: an answer would not change that.
    if (sess.AsciiOnly == -1) return;
    const bool find_charset = com_charset() == Charset::Auto;
    for (int attempt = 0; attempt < 2; ++attempt) {
        COMPURGE();
        // The probe's character goes at column 1 of the (empty) line the
        // cursor is on, and is blanked out again after the answer.
        COMSEND(find_charset ? "\r" + std::string(kBoxInUtf8) + fw.ESC + "[6n" : fw.ESC + "[6n");
        const Answer a = await_answer();
        if (find_charset) COMSEND("\r   \r");
        if (a.bracket) {
            sess.AnsiEnabled = -1;
            if (find_charset) com_decide_charset(charset_at(a.column));
            COMPURGE();
            return;
        }
    }
    // No answer: the terminal stays CP437, as it is on the wire already.
    if (find_charset) com_decide_charset(Charset::Cp437);
}

}  // namespace jobix
