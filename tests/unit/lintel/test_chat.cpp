// The sysop's chat on the fake platform: the minutes given back (across
// midnight too), both people typing into one line, Esc back to the
// interrupted prompt with its screen and typed text, and a chat started
// while the local display was off.
#include <gtest/gtest.h>

#include <string>

#include "display/cprint.h"
#include "lintel/chat.h"
#include "lintel/input.h"
#include "test_chat_fixture.h"

namespace jobix {
namespace {

using Chat = ChatShowTest;

constexpr int kF10 = 0x44;

TEST_F(Chat, GivesTheCallerTheChatMinutesBack) {
    struct Case {
        const char* name;
        int hour, minute, second;
        int half_minutes;  // how long the two chat, a key every 30 seconds
        const char* started;
        const char* ended;
        int16_t given_back;
    } cases[] = {
        {"across midnight", 23, 58, 10, 10, "23:58", "00:03", 5},
        {"inside one minute", 12, 0, 10, 1, "12:00", "12:00", 0},
        {"a minute turns", 12, 0, 50, 1, "12:00", "12:01", 1},
        {"seven minutes", 9, 59, 0, 14, "09:59", "10:06", 7},
    };
    for (const Case& c : cases) {
        set_clock(c.hour, c.minute, c.second);
        sess.SysopTimeAdjust = 3;
        fw.last_answer.clear();
        fake.line->take_output();
        script.clear();
        for (int i = 0; i < c.half_minutes; ++i)
            then([this] {
                fake.fake_clock.advance(30);
                fake.line->type("z");
            });
        sysop_escape();
        caller_types("\r");  // the Enter pause after the chat

        std::string typed = "ab";
        SYSOP_CHAT(typed);

        const std::string& sent = caller_bytes();
        EXPECT_NE(sent.find(std::string("Sysop CHAT active at ") + c.started), std::string::npos) << c.name;
        EXPECT_NE(sent.find(std::string("Sysop CHAT ended at ") + c.ended), std::string::npos) << c.name;
        EXPECT_EQ(sess.SysopTimeAdjust, 3 - c.given_back) << c.name;
        EXPECT_EQ(chat_active, 0) << c.name;
        EXPECT_EQ(typed, "ab") << c.name;
        EXPECT_TRUE(script.empty()) << c.name;
    }
}

TEST_F(Chat, BothSidesTypeIntoOneLineAndEscReturnsToThePrompt) {
    CPRINT("Question 1 of 5", 14, 0, 0, 0, 2, 1, 0, 0, 0, 0);
    caller_types("ab");
    sysop_presses(kF10);
    caller_types("h");
    sysop_types("e");
    caller_types("y");
    fw.activity = "interviews";
    then([this] {
        EXPECT_EQ(chat_active, 1);
        EXPECT_EQ(fw.activity, "chat");  // as `jobix who` tells it
        EXPECT_EQ(row_text(1).substr(0, 26), "Sysop CHAT active at 12:00");
        for (const std::string& r : {row_text(1), row_of(caller_screen(), 1)})
            EXPECT_EQ(r.substr(26, 36), "  (the sysop ends the chat with Esc)") << "the way out";
        EXPECT_EQ(row_text(3).substr(0, 3), "hey");
        EXPECT_EQ(screen().cell(3, 2).attr, 0x0A) << "the chat echo is light green";
        EXPECT_EQ(row_of(caller_screen(), 3).substr(0, 3), "hey");
    });
    caller_types("\r");
    sysop_presses(kF10);  // a second chat inside the first is refused
    sysop_types("ok\r");
    then([this] { EXPECT_EQ(row_text(4).substr(0, 2), "ok"); });
    sysop_escape();
    then([this] {
        // The Enter pause, before the old screen comes back.
        // The clock has moved on while the script waited.
        const std::string now = time_text(fake.fake_clock.now()).substr(0, 5);
        EXPECT_NE(row_text(7).find("Sysop CHAT ended at " + now), std::string::npos);
        EXPECT_NE(row_text(23).find("Press"), std::string::npos);
        fake.line->type("\r");
    });
    caller_types("c\r");

    GETINPUT(10, 0, 14, 1, 0, "Your answer: ", 15, 0, 5, 1, 1);

    EXPECT_EQ(fw.last_answer, "abc");
    EXPECT_EQ(chat_active, 0);
    EXPECT_EQ(fw.activity, "interviews");
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(count_of(caller_bytes(), "Sysop CHAT active at"), 1u);
    // Both screens show the interrupted prompt again, finished, and no chat.
    const VirtualScreen caller = caller_screen();
    for (const VirtualScreen* s : {static_cast<const VirtualScreen*>(&screen()), &caller}) {
        EXPECT_EQ(row_of(*s, 2).substr(0, 15), "Question 1 of 5");
        EXPECT_EQ(row_of(*s, 5).substr(0, 17), "Your answer: abc ");
        EXPECT_EQ(row_of(*s, 3), std::string(80, ' '));
    }
}

// A chat opened while the caller sits at an Enter pause: every chat line
// still ends with its line end, and the pause afterwards ends as it would
// have without the chat, leaving the screen where it was.
TEST_F(Chat, FromAPauseTheLinesEndAndThePauseGoesOn) {
    CPRINT("Question 1 of 5", 14, 0, 0, 0, 5, 1, 0, 0, 0, 0);
    sysop_presses(kF10);
    caller_types("one\r");
    caller_types("two\r");
    then([this] {
        const VirtualScreen caller = caller_screen();
        for (const VirtualScreen* s : {static_cast<const VirtualScreen*>(&screen()), &caller}) {
            EXPECT_EQ(row_of(*s, 3).substr(0, 4), "one ");
            EXPECT_EQ(row_of(*s, 4).substr(0, 4), "two ");
        }
    });
    sysop_escape();
    caller_types("\r");  // the pause after the chat
    caller_types("\r");  // the interrupted pause

    ENTERPAUSE();

    EXPECT_TRUE(script.empty());
    EXPECT_EQ(skip_input_newline, 0);
    const VirtualScreen caller = caller_screen();
    for (const VirtualScreen* s : {static_cast<const VirtualScreen*>(&screen()), &caller}) {
        EXPECT_EQ(row_of(*s, 5).substr(0, 15), "Question 1 of 5") << "not scrolled";
        EXPECT_EQ(row_of(*s, 23), std::string(80, ' '));
    }
}

TEST_F(Chat, RestoresTheCursorAndTheColours) {
    CPRINT("Name: ", 15, 0, 0, 0, 7, 1, 0, 0, 0, 0);
    CPRINT("Jo", 14, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    fw.cur_row = 7;
    fw.cur_col = 9;
    sysop_escape();
    caller_types("\r");

    std::string typed = "Jo";
    SYSOP_CHAT(typed);

    EXPECT_EQ(fw.cur_row, 7);
    EXPECT_EQ(fw.cur_col, 9);
    EXPECT_EQ(screen().cursor_row(), 7);
    EXPECT_EQ(screen().cursor_col(), 9);
    EXPECT_EQ(screen().cell(7, 7).attr, 0x1E) << "yellow on blue painted back";
    EXPECT_EQ(caller_screen().cell(7, 8).attr, 0x1E);
}

TEST_F(Chat, StartedWithTheLocalDisplayOff) {
    CPRINT("Question 1 of 5", 14, 0, 0, 0, 2, 1, 0, 0, 0, 0);
    // The sysop's F9 has switched the display off: blank, whole-screen region.
    sess.LocalDisplay = 0;
    screen().set_region(1, 25);
    screen().feed("\x1b[2J");
    then([this] {
        EXPECT_EQ(sess.LocalDisplay, -1) << "the sysop sees the chat";
        EXPECT_EQ(row_text(1).substr(0, 20), "Sysop CHAT active at");
        fake.line->type("hi\r");
    });
    sysop_escape();
    caller_types("\r");

    std::string typed = "xy";
    SYSOP_CHAT(typed);

    EXPECT_EQ(sess.LocalDisplay, 0);
    EXPECT_EQ(typed, "xy");
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(row_text(row), std::string(80, ' ')) << row;
    EXPECT_EQ(screen().region_top(), 1);
    EXPECT_EQ(screen().region_bottom(), 25);
    EXPECT_EQ(screen().cell(12, 40).attr, 0x07) << "cleared in grey on black";
    // The caller's screen is painted from the blank local one.
    const VirtualScreen caller = caller_screen();
    for (int row = 1; row <= 23; ++row) EXPECT_EQ(row_of(caller, row), std::string(80, ' ')) << row;
}

}  // namespace
}  // namespace jobix
