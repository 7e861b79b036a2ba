// The serial component's operations on the fake platform's memory line:
// opening and the driver's answer, reads that never wait, and the
// carrier-loss event delivered after the operation that noticed it.
#include <gtest/gtest.h>

#include <string>

#include "fake_platform_test.h"
#include "platform/fake_platform.h"
#include "platform/serial.h"
#include "session/program_end.h"

namespace jobix {
namespace {

constexpr int16_t kFossilAnswer = 0x1954;

class Serial : public FakePlatformTest<> {
protected:
    int16_t open_fossil() {
        int16_t status = 0;
        EXPECT_EQ(COMOPEN(1, status, 0, 0, 0, 3, 1), 0) << com_error();
        EXPECT_EQ(status, kFossilAnswer);
        return status;
    }

    MemoryLine& caller = *fake.line;
};

TEST_F(Serial, OpenAnswersLikeTheDriver) {
    const struct {
        const char* name;
        int16_t port;
        bool fail_open;
        int16_t fossil;
        bool opens;
        int16_t status;  // what the referenced word holds after, from 7
    } cases[] = {
        {"fossil, opens", 1, false, 1, true, kFossilAnswer},
        {"fossil, line fails", 1, true, 1, false, 0},
        {"fossil, port 0", 0, false, 1, false, 0},
        {"uart: the word is the interrupt line, left alone", 2, false, 0, true, 7},
        {"uart, line fails", 2, true, 0, false, 7},
        {"uart, port 0", 0, false, 0, false, 7},
    };
    for (const auto& c : cases) {
        caller.fail_open = c.fail_open;
        int16_t status = 7;
        int16_t result = COMOPEN(c.port, status, 0, 0, 0, 3, c.fossil);
        EXPECT_EQ(result == 0, c.opens) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(com_line() != nullptr, c.opens) << c.name;
        EXPECT_EQ(com_error().empty(), c.opens) << c.name << ": " << com_error();
        COMCLOSE();
    }
}

TEST_F(Serial, NothingOpenIsHarmless) {
    COMCLOSE();
    COMPURGE();
    COMSEND("nowhere");
    EXPECT_EQ(COMWAITING(), 0);
    EXPECT_EQ(COMREAD(), 0);
    EXPECT_EQ(COMNOCARRIER(), 0);
    EXPECT_EQ(com_line(), nullptr);
    EXPECT_EQ(caller.open_count(), 0);
}

TEST_F(Serial, ReadsWithoutWaiting) {
    open_fossil();
    EXPECT_EQ(COMWAITING(), 0);
    EXPECT_EQ(COMREAD(), 0);
    caller.type("A\xff");
    EXPECT_NE(COMWAITING(), 0);
    EXPECT_EQ(COMREAD(), 'A');
    EXPECT_EQ(COMREAD(), 255);
    EXPECT_EQ(COMREAD(), 0);
    caller.type("typed ahead");
    COMPURGE();
    EXPECT_EQ(COMWAITING(), 0);
    COMSEND("hello\r\n");
    EXPECT_EQ(caller.output(), "hello\r\n");
}

TEST_F(Serial, NoCarrierOnlyWhileAnOpenLineHasLostIt) {
    EXPECT_EQ(COMNOCARRIER(), 0);
    open_fossil();
    EXPECT_EQ(COMNOCARRIER(), 0);
    caller.hang_up();
    EXPECT_NE(COMNOCARRIER(), 0);
    COMCLOSE();
    EXPECT_EQ(COMNOCARRIER(), 0);
}

TEST_F(Serial, CarrierLossEventAfterTheOperationThatNoticedIt) {
    const struct {
        const char* name;
        bool armed;
        bool handler;
        bool hung_up;
        bool by_send;  // else by COMWAITING
        int calls;
    } cases[] = {
        {"send, armed, hung up", true, true, true, true, 1},
        {"waiting, armed, hung up", true, true, true, false, 1},
        {"send, not armed", false, true, true, true, 0},
        {"waiting, not armed", false, true, true, false, 0},
        {"send, armed, carrier present", true, true, false, true, 0},
        {"waiting, armed, carrier present", true, true, false, false, 0},
        {"armed without a handler", true, false, true, true, 0},
    };
    for (const auto& c : cases) {
        fake.line = std::make_shared<MemoryLine>();  // a fresh call each row
        MemoryLine& line = *fake.line;
        open_fossil();
        int calls = 0;
        set_carrier_loss_handler(c.handler ? std::function<void()>([&] { ++calls; }) : nullptr);
        arm_carrier_event(c.armed);
        if (c.hung_up) line.hang_up();
        if (c.by_send)
            COMSEND("text");
        else
            EXPECT_EQ(COMWAITING(), 0) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
        COMCLOSE();
    }
}

TEST_F(Serial, TheHandlerEndsTheSessionThroughTheOperationOnce) {
    open_fossil();
    int calls = 0;
    set_carrier_loss_handler([&] {
        ++calls;
        COMSEND("the way out sends too");  // must not deliver the event again
        throw ProgramEnd{};
    });
    arm_carrier_event(true);
    caller.hang_up();
    EXPECT_THROW(COMSEND("lost"), ProgramEnd);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(carrier_event_armed());
    // The component is left in one piece: the line is still there to close.
    EXPECT_NE(COMNOCARRIER(), 0);
    EXPECT_EQ(COMWAITING(), 0);
    COMCLOSE();
    EXPECT_EQ(com_line(), nullptr);
    EXPECT_FALSE(caller.is_open());
}

TEST_F(Serial, ReopenAfterCloseAsTheIdleRefreshDoes) {
    open_fossil();
    arm_carrier_event(false);
    COMCLOSE();
    EXPECT_FALSE(caller.is_open());
    open_fossil();
    EXPECT_EQ(caller.open_count(), 2);
    EXPECT_EQ(COMNOCARRIER(), 0);
}

}  // namespace
}  // namespace jobix
