// GETINPUT: the one prompt of the session. Each pass runs the supervision,
// redraws the status line at the half-minutes, takes one key from either
// side and handles it: editing and word wrap of the answer, or a sysop key.
// Each pass waits for input or for the next moment something falls due, and
// reads only the side that has input: one pass per key.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/cprint.h"
#include "display/output.h"
#include "display/screen.h"
#include "display/status_line.h"
#include "display/terminal_io.h"
#include "lintel/caller_escape.h"
#include "lintel/input.h"
#include "lintel/poll_wait.h"
#include "lintel/sysop_keys.h"
#include "lintel/time_check.h"
#include "platform/line.h"
#include "platform/platform.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

int16_t skip_input_newline = 0;

namespace {

// The word wrap keeps at most this many finished lines; an answer that has
// filled them takes no more characters than fit on its last line.
constexpr size_t kMaxWrapped = 20;
constexpr int32_t kStatusPeriod = 30;
constexpr int16_t kLastColumn = 80;

struct Echo {
    int16_t colour, background;
    bool on;  // echo 1: typed characters are shown on both screens
};

// The answer as typed so far: the line at the cursor and the lines the word
// wrap finished above it.
struct Answer {
    std::string line;
    std::vector<std::string> wrapped;
    size_t wrapped_total = 0;
    int16_t start_col = 1;

    size_t length() const { return line.size() + wrapped_total; }
    std::string text() const {
        std::string t;
        for (const std::string& w : wrapped) t += w;
        return t + line;
    }
    void recount() {
        wrapped_total = 0;
        for (const std::string& w : wrapped) wrapped_total += w.size();
    }
};

enum class Next { Continue, Finish, Return };

void place_local_cursor() {
    // With the local display off the console is left as it is: no output.
    if (sess.LocalDisplay != -1) return;
    Console& console = platform().console();
    console.screen().set_cursor(fw.cur_row, fw.cur_col);
    console.present();
}

// The cell left of the cursor, as LOCALBACKSPACE finds it, for when the
// local screen is off and cannot be asked.
void step_cursor_model_back() {
    if (fw.cur_col > 1) {
        --fw.cur_col;
    } else if (fw.cur_row > 1) {
        --fw.cur_row;
        fw.cur_col = kLastColumn;
    }
}

void backspace(Answer& a, const Echo& echo) {
    if (!a.line.empty()) {
        // Without echo nothing was shown, so nothing is erased: the prompt's
        // own text stays.
        if (echo.on) {
            if (sess.LocalDisplay == -1)
                LOCALBACKSPACE();
            else
                step_cursor_model_back();
            caller_out(fw.BACKSPACE + fw.SPACE + fw.BACKSPACE);
        }
        a.line.pop_back();
        place_local_cursor();
    }
    if (a.line.empty() && !a.wrapped.empty()) {
        // Back into the line above, which ends with the blank it wrapped at.
        a.line = a.wrapped.back();
        a.wrapped.pop_back();
        a.recount();
        const int16_t line_start = a.wrapped.empty() ? a.start_col : int16_t{1};
        fw.cur_col = static_cast<int16_t>(a.line.size() + line_start);
        fw.cur_row = static_cast<int16_t>(fw.cur_row - 1);
        CPRINT(std::string(), 15, 0, 0, 0, fw.cur_row, fw.cur_col, 0, 0, 0, 0);
    }
}

// Moves the word being typed to the next line once the cursor reaches the
// right edge, on both screens. A line without a blank simply goes on.
void word_wrap(Answer& a, const Echo& echo) {
    const size_t blank = a.line.rfind(' ');
    if (blank == std::string::npos || a.wrapped.size() >= kMaxWrapped) return;
    const size_t upto = blank + 1;
    std::string word = a.line.substr(upto);
    a.wrapped.push_back(a.line.substr(0, upto));
    a.wrapped_total += upto;
    fw.cur_col = static_cast<int16_t>(fw.cur_col - static_cast<int>(a.line.size()) + static_cast<int>(upto));
    fw.literal_next = 1;
    CPRINT(std::string(word.size(), ' '), echo.colour, echo.background, 0, 0, fw.cur_row, fw.cur_col, 1, 0, 0, 0);
    fw.literal_next = 1;
    CPRINT(word, echo.colour, echo.background, 0, 0, fw.cur_row, fw.cur_col, 0, 0, 0, 0);
    a.line = std::move(word);
}

Next printable(char c, Answer& a, const Echo& echo, int16_t maximum, int16_t auto_return) {
    fw.last_activity = CLOCKSECONDS();
    const bool at_maximum = maximum > 0 && a.length() >= static_cast<size_t>(maximum) && auto_return == 0;
    // Every wrapped line used, and this character would call for one more.
    const bool out_of_lines = echo.on && a.wrapped.size() >= kMaxWrapped && fw.cur_col + 1 >= kLastColumn;
    if (at_maximum || out_of_lines) {
        CPRINT(std::string(), echo.colour, echo.background, 0, 1, 0, 0, 0, 0, 0, 0);
        return Next::Continue;
    }
    if (echo.on) {
        fw.literal_next = 1;  // a marker the caller types is shown as typed
        CPRINT(std::string(1, c), echo.colour, echo.background, 0, 0, 0, 0, 0, 0, 0, 0);
    }
    a.line.push_back(c);
    // Hidden typing never wraps: the moved word would be printed, and with
    // it what the caller typed unseen (a password).
    if (echo.on && fw.cur_col >= kLastColumn) word_wrap(a, echo);
    if (maximum > 0 && a.length() >= static_cast<size_t>(maximum) && auto_return == 1) return Next::Finish;
    return Next::Continue;
}

// The caller's character of this poll step, unless it belongs to an escape
// sequence. Code 0 means nothing came and is left alone: fed to the filter
// it would cut off a sequence whose bytes are still on their way.
std::string caller_key(const std::string& r) {
    if (r.size() != 1 || r[0] == '\0') return r;
    const auto byte = static_cast<unsigned char>(r[0]);
    return caller_escape_filter().typed(byte, platform().clock().monotonic()) ? r : std::string();
}

// The sysop's terminal sends DEL for its Backspace key, where the PC
// keyboard gives character 8. A caller's DEL stays a character.
std::string local_key(const std::string& l) { return l == "\x7f" ? std::string("\b") : l; }

// One key: the local one when there is one (a caller's character of the same
// step is dropped), else the caller's.
Next handle_key(const std::string& key, bool local, Answer& a, const Echo& echo, int16_t maximum,
                int16_t auto_return) {
    if (key == "\b") backspace(a, echo);
    if (key == "\r") return Next::Finish;
    // One character above 31; the two-character extended keys are no input.
    if (key.size() == 1 && static_cast<unsigned char>(key[0]) > 31 && static_cast<unsigned char>(key[0]) <= 127) {
        if (printable(key[0], a, echo, maximum, auto_return) == Next::Finish) return Next::Finish;
    }
    if (!local) return Next::Continue;
    fw.last_activity = CLOCKSECONDS();
    KEYCODE(key);
    return SYSOPKEY(fw.key_code, a.line) == AfterSysopKey::Return ? Next::Return : Next::Continue;
}

bool time_is_up(int32_t start, int32_t time_limit) {
    if (time_limit == 0) return false;
    return clock_seconds_since(start, CLOCKSECONDS()) > std::llabs(time_limit);
}

// `redrawn` is the second of the last half-minute redraw.
Readiness wait_until_due(int32_t start, int32_t time_limit, int32_t redrawn) {
    const DateTime clock = platform().clock().now();
    PromptTimes t;
    t.now = clock_seconds_of(clock);
    t.refresh_mark = t.now == redrawn;
    t.start = start;
    t.time_limit = time_limit;
    t.last_activity = fw.last_activity;
    t.idle_limit = fw.idle_limit;
    // Only a line that the refresh reopens needs a pass in its windows; on
    // any other line a pass there finds nothing to do.
    const Line* line = com_line();
    t.line_refresh = sess.LocalMode == 0 && line != nullptr && line->can_go_stale();
    return wait_for_input_ready(seconds_until_due(t), clock.millisecond);
}

}  // namespace

void GETINPUT(int16_t maximum, int32_t time_limit, int16_t echo_colour, int16_t echo_background,
              int16_t auto_return, std::string prompt, int16_t prompt_colour, int16_t prompt_background,
              int16_t row, int16_t col, int16_t echo) {
    if (sess.LocalDisplay == -1) {
        platform().console().screen().set_cursor_visible(true);
        platform().console().present();
    }
    fw.last_answer.clear();
    // A prompt's own time limit running out is no keystroke: the next
    // prompt (a menu drawn again) goes on counting the caller's silence,
    // so one who walked away meets the inactivity limit there too.
    const int32_t start = CLOCKSECONDS();
    if (fw.idle_since_time_out == 0) fw.last_activity = start;
    fw.idle_since_time_out = 0;
    CPRINT(prompt, prompt_colour, prompt_background, 0, 0, row, col, 0, 0, 0, 1);

    const Echo shown{echo_colour, echo_background, echo == 1};
    Answer a;
    // Typing begins after the prompt: that is where the first line's text
    // starts when Backspace brings it back.
    a.start_col = fw.cur_col;
    // The refresh mark: the second in which the status line was last
    // redrawn, so that it is redrawn once in each half-minute's second.
    int32_t refresh_mark = -1;

    for (;;) {
        TIMECHECK(fw.last_activity);

        const int32_t now = CLOCKSECONDS();
        if (now % kStatusPeriod == 0 && now != refresh_mark) {
            STATLINE();
            refresh_mark = now;
        }

        // The pass waits first: input already there ends the wait at once,
        // and only a side that has something is read.
        const PolledKeys keys = poll_keys(wait_until_due(start, time_limit, refresh_mark));
        // Through the filter even when dropped, which keeps it in step.
        const std::string r = caller_key(keys.caller);
        const bool local = !keys.local.empty();
        const std::string key = local ? local_key(keys.local) : r;

        const Next next = handle_key(key, local, a, shown, maximum, auto_return);
        if (next == Next::Finish) break;
        if (next == Next::Return) {
            skip_input_newline = 0;
            return;
        }
        if (time_is_up(start, time_limit)) {
            skip_input_newline = 0;
            fw.last_answer = "-1";
            // Silent since this prompt began, or since the key that ended
            // the last time-out, as the count says.
            fw.idle_since_time_out = 1;
            return;
        }
    }

    if (skip_input_newline == 1)
        skip_input_newline = 0;
    else
        NEWLINES(1);
    fw.last_answer = a.text();
}

}  // namespace jobix
