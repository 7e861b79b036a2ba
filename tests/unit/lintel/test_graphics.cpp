// DETECTGRAPHICS against a caller's terminal that answers the cursor
// request on a given attempt, late, in part or never, decoding what it is
// sent as UTF-8 or as CP437: what it decides (ANSI, the character set) and
// how long it takes on the fake clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lintel_fixture.h"

namespace jobix {
namespace {

constexpr double kWait = 36 / 18.2;  // PAUSESECS 2

// A terminal that keeps its cursor column (CR, printed characters as its
// character set counts them, escape sequences not printed) and answers the
// n-th cursor request (0: none) after `delay` seconds with `answer`, or by
// default with a whole position report.
class ProbedTerminal : public MemoryLine {
public:
    ProbedTerminal(bool utf8, int answer_on, double delay, std::string answer)
        : utf8_(utf8), answer_on_(answer_on), delay_(delay), answer_(std::move(answer)) {}

    void send(std::string_view bytes) override {
        MemoryLine::send(bytes);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            if (b == '\r') {
                column = 1;
            } else if (b == 0x1b) {
                const std::size_t end = bytes.find_first_of("nmHJK", i);
                if (bytes.substr(i, 4) == "\x1b[6n" && ++requests == answer_on_)
                    due_ = answer_.empty() ? "\x1b[12;" + std::to_string(column) + "R" : answer_;
                i = end == std::string_view::npos ? bytes.size() : end;
            } else if (b >= 0x20 && !(utf8_ && (b & 0xC0) == 0x80)) {
                ++column;  // a UTF-8 continuation byte adds nothing
            }
        }
    }
    // The answer arrives while the door waits.
    void on_wait(FakeClock& clock) {
        if (due_.empty()) return;
        clock.advance(delay_);
        type(std::exchange(due_, {}));
    }

    int requests = 0;
    int column = 1;

private:
    bool utf8_;
    int answer_on_;
    double delay_;
    std::string answer_;
    std::string due_;
};

class Graphics : public LintelTest {
protected:
    std::shared_ptr<ProbedTerminal> terminal;

    void open_to(std::shared_ptr<ProbedTerminal> t, Charset setting = Charset::Auto) {
        terminal = std::move(t);
        terminal->set_charset(setting);
        fake.line = terminal;
        fake.on_idle = [this] { terminal->on_wait(fake.fake_clock); };
        sess.LocalMode = 0;
        sess.ComPort = 1;
        ASSERT_EQ(COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0), 0);
    }
};

TEST_F(Graphics, AnswerSwitchesAnsiOnAndEndsTheWait) {
    struct Case {
        const char* name;
        int answer_on;
        double delay;
        std::string answer;  // empty: a whole report of the column
        int16_t from_drop_file;
        const char* typed_before;
        int16_t ansi;
        int requests;
        double seconds;
    } cases[] = {
        {"answers at once", 1, 0, "", 0, "", -1, 1, 0},
        {"answers late", 1, 0.5, "", 0, "", -1, 1, 0.5},
        {"answers the second request", 2, 0.25, "", 0, "", -1, 2, kWait + 0.25},
        {"never answers", 0, 0, "", 0, "", 0, 2, 2 * kWait},
        {"never answers, drop file said ANSI", 0, 0, "", -1, "", -1, 2, 2 * kWait},
        {"a [ typed before the probe is purged", 0, 0, "", 0, "[[", 0, 2, 2 * kWait},
        {"half a report: the whole wait, then ANSI", 1, 0, "\x1b[12;", 0, "", -1, 1, kWait},
        {"a report without its R", 1, 0, "\x1b[12;4", 0, "", -1, 1, kWait},
        {"a lone [ during the wait counts", 1, 0, "[", 0, "", -1, 1, kWait},
        {"noise without [ is no answer", 1, 0, "12;4R", 0, "", 0, 2, 2 * kWait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_to(std::make_shared<ProbedTerminal>(false, c.answer_on, c.delay, c.answer));
        sess.AnsiEnabled = c.from_drop_file;
        terminal->type(c.typed_before);
        const double start = now();
        DETECTGRAPHICS();
        EXPECT_EQ(sess.AnsiEnabled, c.ansi);
        EXPECT_EQ(terminal->requests, c.requests);
        EXPECT_NEAR(now() - start, c.seconds, 1e-9);
        EXPECT_FALSE(terminal->waiting());  // the rest of the answer is purged
        COMCLOSE();
        com_forget_charset_decision();
    }
}

TEST_F(Graphics, TheCursorTellsTheCharacterSet) {
    struct Case {
        const char* name;
        bool utf8_terminal;
        int answer_on;
        std::string answer;
        Charset setting, decided;
    } cases[] = {
        {"UTF-8 terminal", true, 1, "", Charset::Auto, Charset::Utf8},
        {"CP437 terminal", false, 1, "", Charset::Auto, Charset::Cp437},
        {"UTF-8 terminal answering the second request", true, 2, "", Charset::Auto, Charset::Utf8},
        {"no answer stays CP437", true, 0, "", Charset::Auto, Charset::Cp437},
        {"half a report stays CP437", true, 1, "\x1b[3", Charset::Auto, Charset::Cp437},
        {"box drawn wide (column 3)", true, 1, "\x1b[3;3R", Charset::Auto, Charset::Utf8},
        {"bytes above 127 not drawn (column 1)", true, 1, "\x1b[3;1R", Charset::Auto, Charset::Cp437},
        {"forced CP437 is kept", true, 1, "", Charset::Cp437, Charset::Cp437},
        {"forced UTF-8 is kept", false, 1, "", Charset::Utf8, Charset::Utf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_to(std::make_shared<ProbedTerminal>(c.utf8_terminal, c.answer_on, 0, c.answer), c.setting);
        DETECTGRAPHICS();
        EXPECT_EQ(com_charset(), c.decided);
        const std::string sent = terminal->take_output();
        if (c.setting == Charset::Auto) {
            // One box character at column 1 before each request, blanked after.
            const std::string probe = "\r\xe2\x94\x80\x1b[6n\r   \r";
            std::string want = probe;
            for (int i = 1; i < terminal->requests; ++i) want += probe;
            EXPECT_EQ(sent, want);
            EXPECT_EQ(terminal->column, 1);
        } else {
            EXPECT_EQ(sent, "\x1b[6n");  // nothing more than the request
        }
        COMCLOSE();
        com_forget_charset_decision();
    }
}

TEST_F(Graphics, LocalSessionSendsNothing) {
    sess.LocalMode = 1;
    const double start = now();
    DETECTGRAPHICS();
    EXPECT_EQ(sess.AnsiEnabled, -1);
    EXPECT_EQ(line.output(), "");
    EXPECT_EQ(now(), start);
}

// The drop file asked for plain text: a terminal that would answer is
// never asked, and no time goes by.
TEST_F(Graphics, PlainTextCallerIsNotProbed) {
    sess.AsciiOnly = -1;
    open_to(std::make_shared<ProbedTerminal>(false, 1, 0, ""));
    const double start = now();
    DETECTGRAPHICS();
    EXPECT_EQ(sess.AnsiEnabled, 0);
    EXPECT_EQ(terminal->requests, 0);
    EXPECT_EQ(now(), start);
}

TEST_F(Graphics, HangUpDuringTheProbeEndsTheSession) {
    sess.LocalMode = 0;
    sess.DropFileType = 5;
    ASSERT_EQ(COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0), 0);
    set_carrier_loss_handler([] { CARRIERLOST(); });
    arm_carrier_event(true);
    line.hang_up();
    EXPECT_EQ(ends_with_code([] { DETECTGRAPHICS(); }), 0);
    EXPECT_EQ(sess.AnsiEnabled, 0);
}

}  // namespace
}  // namespace jobix
