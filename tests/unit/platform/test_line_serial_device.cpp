// The serial-device line on a pty: raw 8-bit bytes both ways, a carrier that
// lasts until the other side hangs up, and a close that never hangs up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>

#include "test_line_util.h"
#include "platform/line.h"

namespace jobix {
namespace {

class PtyLine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(openpty(&master_, &slave_, name_, nullptr, nullptr), 0);
        std::string error;
        line_ = make_line(name_, error);
        ASSERT_TRUE(line_) << error;
    }
    void TearDown() override {
        line_.reset();
        if (master_ >= 0) ::close(master_);
        ::close(slave_);  // held by the test so the pty outlives the line's closes
    }
    void hang_up() {
        ::close(master_);
        master_ = -1;
    }
    std::string read_line_all() {
        std::string out;
        while (line_->waiting()) out += static_cast<char>(line_->read());
        return out;
    }

    int master_ = -1, slave_ = -1;
    char name_[128] = {};
    std::unique_ptr<Line> line_;
};

TEST_F(PtyLine, PassesBytesUnchangedBothWays) {
    ASSERT_TRUE(line_->open()) << line_->error();
    EXPECT_TRUE(line_->carrier());
    EXPECT_FALSE(line_->waiting());
    // No line editing, no CR/LF translation, no signals from ^C, 8 bits kept.
    const std::string typed("a\rb\n\x03\x7f\x08\x1b[A\x80\xfe\xff", 13);
    test::write_all(master_, typed);
    EXPECT_EQ(read_line_all(), typed);
    line_->send("x\ny\r\n\xe9");
    EXPECT_EQ(test::read_now(master_), "x\ny\r\n\xe9");
}

TEST_F(PtyLine, CarrierLastsUntilTheOtherSideHangsUp) {
    ASSERT_TRUE(line_->open());
    EXPECT_TRUE(line_->carrier());
    EXPECT_FALSE(line_->hung_up());
    hang_up();
    EXPECT_FALSE(line_->carrier());
    EXPECT_TRUE(line_->hung_up());
    line_->send("into the void");  // returns, no signal
}

TEST_F(PtyLine, SendNoticesTheHangUp) {
    ASSERT_TRUE(line_->open());
    hang_up();
    line_->send("x");
    EXPECT_TRUE(line_->hung_up());
}

TEST_F(PtyLine, RefreshKeepsTheCallAndNeverArmsAHangUpOnClose) {
    ASSERT_TRUE(line_->open());
    // Without modem lines the door's idle refresh leaves it alone.
    EXPECT_FALSE(line_->can_go_stale());
    line_->refresh();
    ASSERT_TRUE(line_->is_open());
    EXPECT_TRUE(line_->carrier());
    test::write_all(master_, "still here");
    EXPECT_EQ(read_line_all(), "still here");
    line_->close();
    termios tio{};
    ASSERT_EQ(tcgetattr(slave_, &tio), 0);
    EXPECT_FALSE(tio.c_cflag & HUPCL);
}

TEST_F(PtyLine, SetsFlowControlAndLeavesTheSpeed) {
    termios before{};
    ASSERT_EQ(tcgetattr(slave_, &before), 0);
    cfsetospeed(&before, B2400);
    cfsetispeed(&before, B2400);
    ASSERT_EQ(tcsetattr(slave_, TCSANOW, &before), 0);
    ASSERT_TRUE(line_->open());
    termios tio{};
    ASSERT_EQ(tcgetattr(slave_, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B2400));
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), static_cast<tcflag_t>(IXON | IXOFF));
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
}

TEST(SerialDeviceLine, RefusesWhatIsNotASerialDevice) {
    const struct {
        const char* path;
        const char* says;
    } cases[] = {
        {"/dev/null", "not a serial device"},
        {"/nonexistent/ttyS9", "cannot open /nonexistent/ttyS9"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto line = make_line(c.path, error);
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->open()) << c.path;
        EXPECT_NE(line->error().find(c.says), std::string::npos) << line->error();
        EXPECT_FALSE(line->carrier());
    }
}

}  // namespace
}  // namespace jobix
