// DETECTGRAPHICS against a caller's terminal that answers the cursor
// request on a given attempt, or never: what it decides and how long it
// takes on the fake clock.
#include <gtest/gtest.h>

#include <memory>

#include "lintel_fixture.h"

namespace jobix {
namespace {

// A terminal that answers the n-th cursor request (0: none) with its
// position report.
class ProbedTerminal : public MemoryLine {
public:
    explicit ProbedTerminal(int answer_on) : answer_on_(answer_on) {}
    void send(std::string_view bytes) override {
        MemoryLine::send(bytes);
        if (bytes == "\x1b[6n" && ++requests == answer_on_) type("\x1b[12;1R");
    }
    int requests = 0;

private:
    int answer_on_;
};

class Graphics : public LintelTest {};

TEST_F(Graphics, AnswerSwitchesAnsiOn) {
    constexpr double kWait = 36 / 18.2;  // PAUSESECS 2
    struct Case {
        const char* name;
        int answer_on;
        int16_t from_drop_file;
        const char* typed_before;
        int16_t ansi;
        int requests;
    } cases[] = {
        {"answers at once", 1, 0, "", -1, 1},
        {"answers the second request", 2, 0, "", -1, 2},
        {"never answers", 0, 0, "", 0, 2},
        {"never answers, drop file said ANSI", 0, -1, "", -1, 2},
        {"a [ typed before the probe is purged", 0, 0, "[[", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto terminal = std::make_shared<ProbedTerminal>(c.answer_on);
        fake.line = terminal;
        sess.LocalMode = 0;
        sess.AnsiEnabled = c.from_drop_file;
        ASSERT_EQ(COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0), 0);
        terminal->type(c.typed_before);
        const double start = now();
        DETECTGRAPHICS();
        EXPECT_EQ(sess.AnsiEnabled, c.ansi);
        EXPECT_EQ(terminal->requests, c.requests);
        EXPECT_NEAR(now() - start, c.requests * kWait, 1e-9);
        EXPECT_FALSE(terminal->waiting());  // the rest of the answer is purged
        COMCLOSE();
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
    auto terminal = std::make_shared<ProbedTerminal>(1);
    fake.line = terminal;
    sess.LocalMode = 0;
    sess.AsciiOnly = -1;
    ASSERT_EQ(COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0), 0);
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
