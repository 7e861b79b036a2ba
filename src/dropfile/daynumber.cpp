// PCBoard's day numbers, as USERS.SYS stores the subscription expiry date.
#include <array>
#include <cstdint>
#include <string_view>

#include "dropfile/pcboard.h"
#include "session/conversions.h"

namespace jobix {

uint16_t DAYNUMBER(int year, int month, int day) {
    // PCBoard's own table: no leap day, whatever the year.
    static constexpr std::array<int, 12> kDaysBefore = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t days = int64_t{year - 1900} * 36525 / 100 + day;
    if (month >= 1 && month <= 12) days += kDaysBefore[static_cast<size_t>(month - 1)];
    return static_cast<uint16_t>(days & 0xFFFF);
}

uint16_t DAYNUMBER(std::string_view yymmdd) {
    auto part = [&](size_t at) { return leading_number(at < yymmdd.size() ? yymmdd.substr(at, 2) : ""); };
    return DAYNUMBER(1900 + part(0), part(2), part(4));
}

}  // namespace jobix
