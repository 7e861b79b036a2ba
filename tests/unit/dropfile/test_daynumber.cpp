// PCBoard's day numbers: its own month table without a leap day, the
// 36525-per-century year, and the low 16 bits it keeps.
#include <gtest/gtest.h>

#include "dropfile/pcboard.h"

namespace jobix {
namespace {

TEST(DayNumber, FromYearMonthDay) {
    struct Case {
        int year, month, day;
        uint16_t expected;
    } cases[] = {
        {1995, 3, 15, 34772},
        {1900, 1, 1, 1},
        {1996, 3, 1, 35124},   // no leap day in the table
        {1996, 2, 29, 35124},  // so 29 February is 1 March
        {1995, 12, 31, 35063},
        {1995, 13, 15, 34713},  // a month outside the year adds nothing
        {1995, 0, 15, 34713},
        {2100, 1, 1, 7515},  // 73051 kept to 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(DAYNUMBER(c.year, c.month, c.day), c.expected);
    }
}

TEST(DayNumber, FromUsersFileDate) {
    struct Case {
        const char* yymmdd;
        uint16_t expected;
    } cases[] = {
        {"950315", 34772}, {"      ", 0}, {"", 0}, {"000101", 1}, {"991231", 36524},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yymmdd);
        EXPECT_EQ(DAYNUMBER(c.yymmdd), c.expected);
    }
}

}  // namespace
}  // namespace jobix
