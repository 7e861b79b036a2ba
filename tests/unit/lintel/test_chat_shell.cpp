// The sysop's shell on the fake platform: the caller told before, nothing
// sent while the shell runs, the welcome back and the Enter pause after,
// then the interrupted prompt's screen, cursor and typed text.
#include <gtest/gtest.h>

#include <string>

#include "display/cprint.h"
#include "display/terminal_io.h"
#include "lintel/chat.h"
#include "test_chat_fixture.h"

namespace jobix {
namespace {

using Shell = ChatShowTest;

TEST_F(Shell, TellsTheCallerRunsTheShellOnceAndComesBack) {
    CPRINT("Your answer: abc", 15, 0, 0, 0, 5, 1, 0, 0, 0, 0);
    sess.SysopTimeAdjust = 0;
    size_t sent_before_shell = 0;
    fake.shell = [&] {
        sent_before_shell = caller_bytes().size();
        EXPECT_NE(caller_bytes().find("Sysop has exited to DOS ...\x1b[0m\r\n\r\n"), std::string::npos);
        // The sysop gets the whole local screen, status rows included.
        EXPECT_EQ(row_text(5), std::string(80, ' '));
        EXPECT_EQ(row_text(24), std::string(80, ' '));
        EXPECT_EQ(screen().region_bottom(), 25);
        fake.fake_clock.advance(600);
    };
    then([&] {
        EXPECT_EQ(fw.last_activity, CLOCKSECONDS());
        const VirtualScreen caller = caller_screen();
        EXPECT_NE(row_of(caller, 3).find("I'm back. Thanks for waiting!"), std::string::npos);
        EXPECT_NE(row_of(caller, 23).find("Press (ENTER) to Continue"), std::string::npos);
        EXPECT_NE(row_text(3).find("I'm back. Thanks for waiting!"), std::string::npos);
        fake.line->type("\r");
    });

    std::string typed = "abc";
    fw.cur_row = 5;
    fw.cur_col = 17;
    SYSOP_SHELL(typed);

    EXPECT_EQ(fake.shells_run, 1);
    EXPECT_TRUE(script.empty());
    EXPECT_GT(caller_bytes().size(), sent_before_shell);
    EXPECT_EQ(typed, "abc");
    EXPECT_EQ(fw.cur_row, 5);
    EXPECT_EQ(fw.cur_col, 17);
    EXPECT_EQ(screen().cursor_row(), 5);
    EXPECT_EQ(screen().cursor_col(), 17);
    EXPECT_EQ(sess.SysopTimeAdjust, 0) << "the shell's time is not given back";
    const VirtualScreen caller = caller_screen();
    for (const VirtualScreen* s : {static_cast<const VirtualScreen*>(&screen()), &caller}) {
        EXPECT_EQ(row_of(*s, 5).substr(0, 17), "Your answer: abc ");
        EXPECT_EQ(row_of(*s, 3), std::string(80, ' '));
    }
}

}  // namespace
}  // namespace jobix
