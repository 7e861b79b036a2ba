// The error trap on the fake platform: the message table, the log line with
// its blanks, and what the trap shows, waits for and appends.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "display/error_trap.h"
#include "fake_door.h"
#include "platform/runtime_error.h"
#include "platform/serial.h"
#include "session/program_end.h"
#include "session/session_record.h"
#include "temp_tree.h"

namespace jobix {
namespace {

TEST(ErrorMessages, ListedAndUnlistedNumbers) {
    struct Case {
        int16_t number;
        const char* message;
    } cases[] = {
        {1, "NEXT without FOR"},  {7, "Out of Memory"},          {53, "File not found"},
        {62, "Input Past End"},   {75, "Path/File access error"}, {76, "Path not found"},
        {8, "Undefined error"},   {12, "Undefined error"},        {0, "Undefined error"},
        {77, "Undefined error"},  {-53, "Undefined error"},
    };
    for (const Case& c : cases) EXPECT_STREQ(error_message(c.number), c.message) << c.number;
}

TEST(ErrorLogLine, NumbersWithABlankBeforeAndAfter) {
    struct Case {
        int16_t number, location;
        const char* line;
    } cases[] = {
        {53, 20, "Lintel: ERROR #  53  in Line 20  ON 03-15-1995 AT 14:05:09\r\n"},
        {53, 0, "Lintel: ERROR #  53  in Line 0  ON 03-15-1995 AT 14:05:09\r\n"},
        {-1, 120, "Lintel: ERROR # -1  in Line 120  ON 03-15-1995 AT 14:05:09\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errtrap_log_line(c.number, c.location, {1995, 3, 15, 14, 5, 9}), c.line);
}

class ErrorTrap : public FakeDoorTest<> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        clock_at(14, 5, 7);
        ASSERT_TRUE(tree.enter());
    }
    int trap(int16_t number, int16_t location) {
        return program_end_code([&] { ERRTRAP(number, location); }).value_or(-1);
    }
    std::string log() const { return tree.read("LINTEL.ERR"); }
    std::string row(int r, int from, int to) { return row_of(screen(), r, from, to); }

    TempTree tree{"errtrap"};
    const std::string& dir = tree.root();
};

TEST_F(ErrorTrap, ShowsPausesLogsAndEnds) {
    sess.LocalMode = 0;
    sess.LocalDisplay = 0;  // the sysop sees the trap whatever the display switch says
    ASSERT_EQ(COMOPEN(1, sess.IrqNumber, 0, 0, 0, 3, 0), 0);
    const double start = fake.fake_clock.monotonic();
    EXPECT_EQ(trap(53, 30), 1);

    EXPECT_EQ(fake.fake_console.beeps, 1);
    EXPECT_EQ(screen().cell(8, 20).ch, '#');  // top-left dot of the banner's E
    EXPECT_EQ(screen().cell(8, 20).attr, 207);
    EXPECT_EQ(row(20, 20, 50), "File not found  Aborting.......");
    EXPECT_EQ(screen().cell(20, 20).attr, 0x8C);  // blinking light red on black
    EXPECT_EQ(screen().cell(20, 36).attr, 0x0F);  // white on black
    EXPECT_EQ(screen().cursor_row(), 21);
    EXPECT_EQ(fake.line->output(), "");  // the caller is told nothing
    EXPECT_DOUBLE_EQ(fake.fake_clock.monotonic() - start, 2.0);
    EXPECT_EQ(log(), "Lintel: ERROR #  53  in Line 30  ON 03-15-1995 AT 14:05:09\r\n");
}

TEST_F(ErrorTrap, LocalKeyEndsThePauseAndLinesAccumulate) {
    std::ofstream(std::filesystem::path(dir) / "lintel.err", std::ios::binary) << "old\r\n";
    fake.fake_console.push_key("x");
    const double start = fake.fake_clock.monotonic();
    EXPECT_EQ(trap(8, 0), 1);
    EXPECT_EQ(fake.fake_clock.monotonic(), start);
    EXPECT_FALSE(fake.fake_console.has_keys());
    EXPECT_EQ(row(20, 20, 34), "Undefined error");
    EXPECT_EQ(trap(61, 120), 1);
    std::ifstream in(std::filesystem::path(dir) / "lintel.err", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "old\r\n"
              "Lintel: ERROR #  8  in Line 0  ON 03-15-1995 AT 14:05:07\r\n"
              "Lintel: ERROR #  61  in Line 120  ON 03-15-1995 AT 14:05:09\r\n");
}

// Whatever fails on the way, ours or the library's, ends in the trap with
// the run time's number for it; only our own errors know their location.
// The end carries the sysop's account: number, message, location and, when
// known, the file and the system's reason.
TEST_F(ErrorTrap, EveryFailureOnTheWayReachesTheTrap) {
    struct Case {
        const char* name;
        std::function<void()> body;
        const char* logged;
        const char* account;  // how the end's account begins
    } cases[] = {
        {"ours", [] { throw RuntimeError(61, 120); }, "Lintel: ERROR #  61  in Line 120  ON",
         "error 61 (Disk Full) in line 120"},
        {"ours, with its file",
         [] { throw RuntimeError(70, 30, "cannot read nodes/3/DOOR.SYS: permission denied"); },
         "Lintel: ERROR #  70  in Line 30  ON",
         "error 70 (Permission denied) in line 30: cannot read nodes/3/DOOR.SYS: permission denied"},
        {"index", [] { (void)std::string().at(3); }, "Lintel: ERROR #  9  in Line 0  ON",
         "error 9 (Subscript out of range) in line 0: "},
        {"memory", [] { throw std::bad_alloc(); }, "Lintel: ERROR #  7  in Line 0  ON",
         "error 7 (Out of Memory) in line 0"},
        {"string length", [] { std::string().reserve(std::string().max_size() + 1); },
         "Lintel: ERROR #  14  in Line 0  ON", "error 14 (Out of String Space) in line 0"},
        {"system", [] { throw std::system_error(ENOSPC, std::generic_category()); },
         "Lintel: ERROR #  61  in Line 0  ON", "error 61 (Disk Full) in line 0: "},
        {"arithmetic", [] { throw std::overflow_error("too big"); }, "Lintel: ERROR #  6  in Line 0  ON",
         "error 6 (Overflow) in line 0: too big"},
        {"anything else", [] { throw std::invalid_argument("bad"); }, "Lintel: ERROR #  5  in Line 0  ON",
         "error 5 (Illegal Function Call) in line 0: bad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(std::filesystem::path(dir) / "LINTEL.ERR");
        int code = -1;
        std::string account;
        try {
            run_under_trap(c.body);
        } catch (const ProgramEnd& end) {
            code = end.exit_code;
            account = end.failure;
        }
        EXPECT_EQ(code, 1);
        EXPECT_EQ(log().rfind(c.logged, 0), 0u) << log();
        EXPECT_EQ(account.rfind(c.account, 0), 0u) << account;
    }
}

TEST_F(ErrorTrap, EndsAndNormalReturnsPassThrough) {
    bool ran = false;
    run_under_trap([&] { ran = true; });
    EXPECT_TRUE(ran);
    try {
        run_under_trap([] { throw ProgramEnd{0}; });
        ADD_FAILURE() << "the end was swallowed";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exit_code, 0);
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir) / "LINTEL.ERR"));
}

}  // namespace
}  // namespace jobix
