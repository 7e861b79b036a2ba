// A running session that a file fails: a busy shared file ends it the
// normal way, any other failure tells the caller and gives the drop file
// back (with the time left) before the error trap; both leave a log line.
#include <gtest/gtest.h>

#include "dropfile/line_file.h"
#include "lintel/session_failure.h"
#include "lintel_fixture.h"

namespace jobix {
namespace {

class SessionFailure : public LintelTest {
protected:
    void SetUp() override {
        LintelTest::SetUp();
        put("DOOR.CFG", crlf({"DOOR.SYS", "Test BBS", "Sam", "Sysop"}));
        put("DOOR.SYS", crlf(door_sys_lines()));
        command_tail = "DOOR.CFG";
        DOORSTART();
        close_config_file();
        sess.TimeRemaining = 47;  // what the session's clock says is left
        line.take_output();
    }
    // The drop file as given back: lines 18 and 19 say the same time.
    void expect_drop_file_back() {
        const std::vector<std::string> lines = READLINES("DOOR.SYS", 52, false, 0);
        EXPECT_EQ(lines[17], "2820");
        EXPECT_EQ(lines[18], "47");
    }
};

TEST_F(SessionFailure, ABusyFileEndsTheSessionWithTheDropFileBack) {
    EXPECT_EQ(ends_with_code([] { end_session_busy(FileBusy("./jobix.dat", 7)); }), 0);
    const std::string told = "Sorry, jobix.dat is busy: another program keeps it locked.";
    EXPECT_NE(line.output().find(told), std::string::npos);
    EXPECT_NE(screen_text().find(told), std::string::npos);
    EXPECT_NE(line.output().find("Thank you for using"), std::string::npos);
    expect_drop_file_back();
    EXPECT_NE(get("jobix.log").find("jobix.dat busy: locked by another process for 10 seconds, session ended"),
              std::string::npos);
}

// The caller may have hung up already: telling them must not become the
// carrier-loss way out, which would skip the error trap.
TEST_F(SessionFailure, AFailedFileTellsTheCallerAndGivesTheDropFileBackBeforeTheTrap) {
    for (bool hung_up : {false, true}) {
        SCOPED_TRACE(hung_up);
        std::filesystem::remove(dir + "/DOOR.SYS");
        if (hung_up) line.hang_up();
        arm_carrier_event(true);
        close_before_trap(RuntimeError(53, 1840, "7.RES: No such file or directory"));
        if (!hung_up) {
            EXPECT_NE(line.output().find("Sorry, the door must close"), std::string::npos);
            EXPECT_NE(line.output().find("Please tell the sysop."), std::string::npos);
        }
        expect_drop_file_back();
    }
    EXPECT_EQ(count_of(get("jobix.log"), "door closed by run-time error 53: 7.RES: No such file"), 2u);
}

}  // namespace
}  // namespace jobix
