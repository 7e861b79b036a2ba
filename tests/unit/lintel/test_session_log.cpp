// jobix.log: the start line of a session, the end line for each way out
// with the minutes used, a start-up failure without a start line, and every
// line once, whole and dated.
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "input_fixture.h"
#include "lintel/session_log.h"
#include "lintel/time_check.h"

namespace jobix {
namespace {

constexpr int kF8 = 0x42;

class SessionLog : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        sess.UserFullName = "JOHN DOE";
        sess.DropFileType = 3;
        sess.DropFilePath = "DOOR.SYS";  // written back into the scratch folder
        sess.NodeNumber = 2;
        fake.environment["LINTEL_COM1"] = "fd:3,telnet";
    }
    std::vector<std::string> log_lines() {
        std::istringstream in(folder.read(kSessionLog));
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    // The events, without the date and node.
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const std::string& l : log_lines()) out.push_back(l.substr(l.find(": ") + 2));
        return out;
    }
};

TEST_F(SessionLog, EachLineIsDatedAndNamesTheNode) {
    fake.fake_clock.set({2026, 12, 13, 9, 5, 7});
    session_log("one\r\ntwo");
    EXPECT_EQ(log_lines(), std::vector<std::string>{"2026-12-13 09:05:07 node 2: one  two"});
}

TEST_F(SessionLog, StartLineSaysWhoHowAndOnWhat) {
    struct Case {
        const char* name;
        std::function<void()> setup;
        const char* event;
    } cases[] = {
        {"socket", [] {}, "start: JOHN DOE, DOOR.SYS, line fd:3,telnet (port 1), CP437, ANSI"},
        {"serial device, no ANSI",
         [this] {
             fake.environment.erase("LINTEL_COM1");
             sess.ComPort = 2;
             sess.AnsiEnabled = 0;
         },
         "start: JOHN DOE, DOOR.SYS, line /dev/ttyS1 (port 2), CP437, no ANSI"},
        {"local",
         [] {
             sess.LocalMode = 1;
             sess.AnsiEnabled = -1;
             sess.DropFileType = 0;
             sess.UserFullName = "SYSOP ";
         },
         "start: SYSOP, local, CP437, ANSI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        EXPECT_EQ(session_start_event(), c.event);
    }
}

// Every way a running session ends leaves its start line and one end line
// saying how, with the minutes spent in the door.
TEST_F(SessionLog, EveryWayOutEndsTheSessionsAccount) {
    struct Case {
        const char* how;
        std::function<void()> end;
    } cases[] = {
        {"inactivity",
         [this] {
             int32_t activity = clock_seconds() - 301;
             TIMECHECK(activity);
         }},
        {"time used up",
         [this] {
             int32_t activity = clock_seconds();
             sess.TimeRemaining = 1;
             TIMECHECK(activity);
         }},
        {"sysop drop",
         [this] {
             fake.fake_console.push_extended(kF8);
             ask(10, 1);
         }},
        {"carrier lost",  // last: the fake line stays hung up
         [this] {
             line.hang_up();
             ask(10, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::remove(kSessionLog);
        set_clock(12, 0, 5);
        fw = Framework{};
        set_all_controls();
        fw.log_stage = kLogSessionOpen;
        if (!com_line()) {
            ASSERT_EQ(open_remote_ansi_line(), 0);
        }
        arm_carrier_event(true);
        log_session_start();
        clock_at(12, 3, 40);
        EXPECT_TRUE(ends(c.end));
        EXPECT_EQ(events(), (std::vector<std::string>{
                                "start: JOHN DOE, DOOR.SYS, line fd:3,telnet (port 1), CP437, ANSI",
                                std::string("end: ") + c.how + ", 3 minutes used"}));
    }
}

// A session that ends before its start line went out (the caller gone at
// the graphics probe) still gets both; a failure before any session gets
// one line of its own; nothing is logged twice.
TEST_F(SessionLog, StartAndEndAreEachWrittenOnce) {
    log_session_end("start-up reason");
    log_session_end("again");
    fw.log_stage = kLogSessionOpen;  // a second run's session
    log_session_end("carrier lost");
    log_session_start();
    log_session_end("quit");
    EXPECT_EQ(events(), (std::vector<std::string>{"start-up failed: start-up reason",
                                                  "start: JOHN DOE, DOOR.SYS, line fd:3,telnet (port 1), CP437, ANSI",
                                                  "end: carrier lost, 0 minutes used"}));
}

}  // namespace
}  // namespace jobix
