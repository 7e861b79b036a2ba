// GETINPUT on the fake platform: what an answer becomes from what the two
// sides type, the echo on both screens, word wrap and backspace across it.
#include <algorithm>
#include <memory>
#include <string>

#include "display/cprint.h"
#include "input_fixture.h"
#include "lintel/input.h"

namespace jobix {
namespace {

using GetInput = InputTest;

TEST_F(GetInput, AnswerFromCallersKeys) {
    struct Case {
        const char* what;
        int16_t maximum, auto_return;
        std::string typed;
        std::string answer;
        int bells;
    } cases[] = {
        {"auto return at the maximum", 1, 1, "yn", "y", 0},
        {"Enter alone", 1, 1, "\r", "", 0},
        {"full answer rings", 5, 0, "abcdef\b\r", "abcd", 1},
        {"backspace on nothing", 0, 1, "\b\bab\r", "ab", 0},
        {"DEL is a character", 0, 1, "a\x7f\r", "a\x7f", 0},
        {"above 127 ignored", 0, 1, "a\xe9\xffz\r", "az", 0},
        {"control characters", 0, 1, "a\x01\x1b\r", "a", 0},
        {"cursor key dropped whole", 0, 1, "a\x1b[Ab\r", "ab", 0},
        {"late probe answer dropped", 0, 1, "\x1b[24;80Rok\r", "ok", 0},
        {"backspace, then auto return", 3, 1, "ab\bcd", "acd", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        line.take_output();
        line.type(c.typed);
        ask(c.maximum, c.auto_return);
        EXPECT_EQ(fw.last_answer, c.answer);
        const std::string sent = line.take_output();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), '\a'), c.bells);
        line.purge();
    }
}

// A line that counts how often the door reads it.
class CountingLine : public MemoryLine {
public:
    int reads = 0, carrier_reads = 0;
    int read() override {
        ++reads;
        return MemoryLine::read();
    }
    bool carrier() override {
        ++carrier_reads;
        return MemoryLine::carrier();
    }
};

// Each key costs one pass: one readiness check for both sides and one read
// of the side that has it, whether keys come one at a time or all at once.
TEST_F(GetInput, OneCheckAndOneReadPerKey) {
    for (bool at_once : {false, true}) {
        SCOPED_TRACE(at_once ? "typed ahead" : "one key per wait");
        auto counting = std::make_shared<CountingLine>();
        fake.line = counting;
        ASSERT_EQ(open_remote_ansi_line(), 0);
        const std::string keys = "abc\r";
        if (at_once)
            counting->type(keys);
        else
            for (char k : keys) then([counting, k] { counting->type(std::string(1, k)); });
        const int waits_before = fake.waits;
        ask(0, 1);
        EXPECT_EQ(fw.last_answer, "abc");
        EXPECT_EQ(fake.waits - waits_before, 4);
        EXPECT_EQ(counting->reads, 4);
        EXPECT_EQ(counting->carrier_reads, 4);
    }
}

// With the local display off the sysop's terminal gets nothing while the
// caller types: no echo, no cursor moves, no frames.
TEST_F(GetInput, NothingReachesTheConsoleWhileTheLocalDisplayIsOff) {
    sess.LocalDisplay = 0;
    fw.cur_row = 5;
    fw.cur_col = 10;
    fake.fake_console.take_written();
    fake.fake_console.frames = 0;
    line.type("ab\bc\r");
    ask(0, 1);
    EXPECT_EQ(fw.last_answer, "ac");
    EXPECT_EQ(fake.fake_console.take_written(), "");
    EXPECT_EQ(fake.fake_console.frames, 0);
}

TEST_F(GetInput, EchoOnBothScreens) {
    struct Case {
        int16_t echo;
        std::string typed;
        std::string shown;  // row 5 from column 1
    } cases[] = {
        {1, "^hi^ {x}\r", "^hi^ {x}"},  // markers shown as typed
        {1, "abc\b\bd\r", "ad"},
        {0, "abc\r", ""},
        {0, "abc\b\r", ""},  // nothing shown, so nothing erased
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        line.take_output();
        screen().feed("\x1b[2J");
        fw.cur_row = 5;
        fw.cur_col = 1;
        CPRINT("", 15, 0, 0, 0, 5, 1, 0, 0, 0, 0);
        line.take_output();
        line.type(c.typed);
        ask(0, 1, 0, c.echo);
        const std::string want = c.shown + std::string(80 - c.shown.size(), ' ');
        EXPECT_EQ(local_row(5), want);
        EXPECT_EQ(row_of(caller_screen(), 5), want);
        EXPECT_EQ(fw.cur_row, 6);  // the line end after Enter
    }
}

// A sentence typed past the right edge: the unfinished word moves to the
// next line on both screens, and Backspace at its start brings the line
// above back for editing.
TEST_F(GetInput, WordWrapAndBackspaceIntoTheWrappedLine) {
    const std::string first = std::string(70, 'a') + " ";
    fw.cur_row = 5;
    fw.cur_col = 1;
    line.type(first + "bcdefghij");
    then([&] {
        // Wrapped: the word went down, the line above keeps its blank.
        EXPECT_EQ(local_row(5), first + std::string(9, ' '));
        EXPECT_EQ(local_row(6).substr(0, 10), "bcdefghij ");
        EXPECT_EQ(row_of(caller_screen(), 5), first + std::string(9, ' '));
        EXPECT_EQ(row_of(caller_screen(), 6).substr(0, 10), "bcdefghij ");
        line.type(std::string(9, '\b') + "xy\r");
    });
    ask(0, 1);
    EXPECT_EQ(fw.last_answer, first + "xy");
    EXPECT_EQ(local_row(5), first + "xy" + std::string(7, ' '));
    EXPECT_EQ(row_of(caller_screen(), 5).substr(68, 6), "aa xy ");
}

TEST_F(GetInput, WrappedLinesBeyondTheListEndLikeAFullAnswer) {
    std::string typed;
    while (typed.size() < 30 * 80) typed += "word ";
    fw.cur_row = 1;
    fw.cur_col = 1;
    line.type(typed + "\r");
    ask(0, 1);
    const std::string& a = fw.last_answer;
    EXPECT_GT(a.size(), 20u * 70);
    EXPECT_LT(a.size(), 21u * 80);
    EXPECT_EQ(typed.compare(0, a.size(), a), 0) << "nothing lost before the end";
    const std::string sent = line.output();
    EXPECT_GT(std::count(sent.begin(), sent.end(), '\a'), 0);
}

TEST_F(GetInput, LocalKeyWinsTheSamePollStep) {
    fake.fake_console.push_key("L");
    line.type("r");
    ask(1, 1);
    EXPECT_EQ(fw.last_answer, "L");
    EXPECT_FALSE(line.buffered()) << "the caller's character of that step is gone";
}

TEST_F(GetInput, SysopsDelIsBackspace) {
    sysop_types("ab\x7f\r");
    ask(0, 1);
    EXPECT_EQ(fw.last_answer, "a");
}

TEST_F(GetInput, SkipInputNewlineOnce) {
    skip_input_newline = 1;
    fw.cur_row = 5;
    line.type("a\rb\r");
    ask(0, 1);
    EXPECT_EQ(fw.cur_row, 5);
    EXPECT_EQ(skip_input_newline, 0);
    ask(0, 1);
    EXPECT_EQ(fw.cur_row, 6);
}

}  // namespace
}  // namespace jobix
