// The session record's operations: local-mode defaults, the steps common to
// every session after reading, and the time budget.
#include "session/session_ops.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/clock.h"
#include "platform/platform.h"
#include "session/conversions.h"
#include "session/session_record.h"

namespace jobix {

namespace {

constexpr int32_t kMinutesPerDay = 1440;

// The budget is kept in int16 fields; a sum that leaves their range (a BBS
// that states 32767 minutes left, then Time+) holds at the edge instead of
// wrapping round to a negative count.
int16_t clamp16(int32_t v) {
    if (v > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (v < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(v);
}

}  // namespace

void LOCALDEFAULTS() {
    DateTime now = platform().clock().now();

    sess.UserFullName = "SysOp";
    sess.UserFirstName = "SysOp";
    sess.TimeLeft = 999;
    sess.TimesOn = 1;
    sess.BbsName = "Local";
    // Port 1 is noted, but no port is opened in local mode.
    sess.ComPort = 1;
    sess.LocalMode = 1;
    sess.NodeNumber = 1;
    sess.LocalDisplay = -1;
    sess.LogonTime = time_text(now).substr(0, 5);
    sess.LogonMinutes = CLOCKMINUTES(sess.LogonTime);
    // mmddyy without separators, unlike the mm-dd-yy that drop files carry.
    char date[16];
    std::snprintf(date, sizeof date, "%02d%02d%02d", now.month % 100, now.day % 100, now.year % 100);
    sess.LastCallDate = date;
    sess.ConnectBaud = "LOCAL";
    sess.DteBaud = "LOCAL";
    sess.AnsiEnabled = -1;
    sess.ColorEnabled = -1;
}

void finish_session_record() {
    if (sess.UserFirstName.empty()) {
        auto blank = sess.UserFullName.find(' ');
        if (blank != std::string::npos) sess.UserFirstName = sess.UserFullName.substr(0, blank);
    }
    // Only the exact upper-case text means local: a reader that finds a
    // local session says so by writing "LOCAL" into ConnectBaud.
    sess.LocalMode = sess.ConnectBaud == "LOCAL" ? 1 : 0;
}

namespace {

// Minutes since midnight now, plus a day when the door started before midnight.
int32_t current_minutes() {
    int32_t now = CLOCKMINUTES(time_text(platform().clock().now()));
    return now < sess.DoorStartMinutes ? now + kMinutesPerDay : now;
}

int16_t remaining_after(int32_t in_door) {
    int32_t remaining = int32_t{sess.TimeLeft} - sess.SysopTimeAdjust - in_door;
    return remaining <= 0 ? int16_t{0} : clamp16(remaining);
}

}  // namespace

void TIMEBUDGET() {
    int32_t current = current_minutes();
    sess.CurrentMinutes = clamp16(current);

    int32_t in_door = current - sess.DoorStartMinutes;
    sess.MinutesInDoor = clamp16(in_door);

    int32_t used = current - sess.LogonMinutes;
    if (used < 0) used += kMinutesPerDay;
    sess.MinutesUsed = clamp16(used);

    sess.TimeRemaining = remaining_after(in_door);
}

int16_t minutes_remaining() { return remaining_after(current_minutes() - sess.DoorStartMinutes); }

}  // namespace jobix
