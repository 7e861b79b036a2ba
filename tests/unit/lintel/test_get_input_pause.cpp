// ENTERPAUSE and ENTEROREXIT: the exact bytes a plain caller gets, the
// centred line on row 23 of an ANSI caller's screen, and what is typed.
#include <string>

#include "input_fixture.h"
#include "lintel/input.h"

namespace jobix {
namespace {

using Pause = InputTest;

TEST_F(Pause, PlainCallerBytes) {
    struct Case {
        void (*pause)();
        std::string typed, answer, bytes;
    } cases[] = {
        {ENTERPAUSE, "ab\r", "ab", "\r\n" + std::string(27, ' ') + " Press (ENTER) to Continue "},
        // The clear of row 23 made it the current row: no line end before,
        // and the one after is doubled at the bottom.
        {ENTEROREXIT, "E", "E", std::string(20, ' ') + "Press (ENTER) to Continue or (E) to Exit\r\n\r\n"},
        {ENTEROREXIT, "\r", "", std::string(20, ' ') + "Press (ENTER) to Continue or (E) to Exit\r\n\r\n"},
    };
    sess.AnsiEnabled = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        fw.cur_row = 10;
        fw.cur_col = 1;
        line.take_output();
        line.type(c.typed);
        c.pause();
        EXPECT_EQ(fw.last_answer, c.answer);
        EXPECT_EQ(line.take_output(), c.bytes) << "typed keys are not shown, and no line end follows";
        EXPECT_EQ(skip_input_newline, 0);
    }
}

TEST_F(Pause, AnsiCallerRow23) {
    struct Case {
        void (*pause)();
        std::string text;
        int col;          // centred
        int enter_col;    // the highlighted ENTER
        int16_t row_after;  // where the session goes on
    } cases[] = {
        {ENTERPAUSE, " Press (ENTER) to Continue ", 26, 34, 10},
        // This one remembers the position after clearing row 23.
        {ENTEROREXIT, " Press (ENTER) to Continue or (E) to Exit ", 19, 27, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fw.cur_row = 10;
        fw.cur_col = 7;
        line.take_output();
        then([&] {
            const VirtualScreen s = caller_screen();
            EXPECT_EQ(row_of(s, 23).substr(c.col - 1, c.text.size()), c.text);
            const Cell& e = s.cell(23, c.enter_col);
            EXPECT_EQ(e.ch, 'E');
            EXPECT_EQ(e.attr, 0x8F) << "bright white, blinking";
            EXPECT_EQ(s.cell(23, c.col + 1).attr & 0x0F, 12) << "the rest in light red";
            line.type("\r");
        });
        c.pause();
        EXPECT_EQ(row_of(caller_screen(), 23), std::string(80, ' ')) << "the row is cleared afterwards";
        EXPECT_EQ(local_row(23), std::string(80, ' '));
        EXPECT_EQ(fw.cur_row, c.row_after);
    }
}

}  // namespace
}  // namespace jobix
