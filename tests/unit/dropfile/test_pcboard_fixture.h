// Hand-made PCBoard files for the PCBoard drop-file tests: a PCBOARD.SYS
// record, a USERS file of three callers, PCBOARD.DAT naming it, and USERS.SYS
// records of both lengths. Unused bytes carry a pattern, so a writer that
// touches a byte it should leave alone is caught.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "drop_fixture.h"
#include "platform/record.h"
#include "platform/runtime_error.h"

namespace jobix {

// A record whose every byte is non-blank and differs from its neighbours.
inline Record patterned(size_t size, uint8_t seed) {
    Record r(size);
    for (size_t i = 0; i < size; ++i) r.set_u8(i, static_cast<uint8_t>(0x80 + (seed + i) % 0x70));
    return r;
}

// Node 3, caller JOHN DOE on record 2, remote at 14400.
inline Record pcboard_sys_record() {
    Record r = patterned(128, 1);
    r.set_text(0, 2, "-1");  // LocalDisplay
    r.set_text(2, 2, " 0");  // PrinterOn
    r.set_text(4, 2, "-1");  // PageBell
    r.set_text(6, 2, " 0");  // CallerAlarm
    r.set_text(8, 1, " ");   // SysopNextFlag
    r.set_text(9, 2, "-1");  // ErrorCorrected
    r.set_text(11, 1, "Y");
    r.set_text(12, 1, "A");  // NodeChatStatus
    r.set_text(13, 5, "38400");
    r.set_text(18, 5, "14400");
    r.set_i16(23, 2);  // UserRecordNumber
    r.set_text(25, 15, "JOHN");
    r.set_text(40, 12, "SECRET");
    r.set_i16(52, 690);  // 11:30
    r.set_i16(54, 25);
    r.set_text(56, 5, "11:30");
    r.set_i16(61, 60);
    r.set_i16(63, 500);  // kilobytes
    r.set_text(65, 1, "7");
    r.set_text(80, 4, " GR ");
    r.set_text(84, 25, "JOHN DOE");
    r.set_i16(109, 45);
    r.set_u8(111, 3);
    r.set_text(125, 1, "2");
    return r;
}

// The caller's record in the USERS file.
inline Record users_record(uint8_t seed = 7) {
    Record r = patterned(400, seed);
    r.set_text(25, 24, "SPRINGFIELD");
    r.set_text(61, 13, "217-555-3434");
    r.set_text(74, 13, "217-555-1212");
    r.set_text(87, 6, "950301");
    r.set_text(98, 1, "Y");
    r.set_text(99, 1, "Z");
    r.set_text(101, 6, "950228");
    r.set_u8(107, 30);
    r.set_i16(108, 42);
    r.set_u8(110, 23);
    r.set_i16(111, 4);
    r.set_i16(113, 9);
    r.set_text(123, 30, "A COMMENT");
    r.set_i16(183, 17);
    r.set_text(185, 6, "991231");
    return r;
}

// USERS.SYS of the given version: 285 bytes from version 1500 on, else 258.
inline Record users_sys_record(int16_t version, char alias_switch = '1') {
    Record r = patterned(version >= 1500 ? 285 : 258, 3);
    r.set_i16(0, version);
    r.set_text(40, 26, "JOHN DOE", '\0');
    r.set_text(66, 25, "SHELBYVILLE", '\0');
    r.set_text(91, 13, "SESAME", '\0');
    r.set_text(104, 14, "555-0001");
    r.set_text(118, 14, "555-0002");
    r.set_u8(140, 1);  // expert
    r.set_text(141, 1, "X");
    r.set_i16(145, 110);
    r.set_i16(147, 12);
    r.set_u8(149, 24);
    r.set_i16(150, 5);
    r.set_i16(152, 6);
    r.set_i32(154, 100000);
    r.set_text(158, 31, "NUL PADDED COMMENT", '\0');
    r.set_i16(220, 20);
    r.set_i16(226, 4);
    r.set_i32(228, 2000000);
    r.set_i32(232, 3000000);
    r.set_u8(236, 0);
    r.set_i32(250, 77);
    r.set_i32(254, 8);
    if (r.size() == 285) {
        r.set_text(258, 1, std::string(1, alias_switch));
        r.set_text(259, 26, "JD", '\0');
    }
    return r;
}

// PCBOARD.DAT of `count` lines, line 29 naming the USERS file.
inline std::string pcboard_dat(const std::string& users_path, size_t count = 119) {
    Lines lines(count);
    for (size_t i = 0; i < count; ++i) lines[i] = "LINE" + std::to_string(i + 1);
    if (count >= 29) lines[28] = users_path;
    return crlf(lines);
}

class PcboardTest : public DropFileTest {
protected:
    // A node directory with PCBOARD.SYS, PCBOARD.DAT and a USERS file whose
    // record 2 is the caller's.
    void SetUp() override {
        DropFileTest::SetUp();
        put("USERS", patterned(400, 11).bytes() + users_record().bytes() + patterned(400, 13).bytes());
        put("PCBOARD.DAT", pcboard_dat(dir + "/USERS"));
        put("PCBOARD.SYS", pcboard_sys_record().bytes());
    }

    // The byte offsets at which two texts differ, when their lengths agree.
    static std::set<size_t> changed(const std::string& before, const std::string& after) {
        EXPECT_EQ(before.size(), after.size());
        std::set<size_t> at;
        for (size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (before[i] != after[i]) at.insert(i);
        return at;
    }
    static std::set<size_t> span(std::initializer_list<std::pair<size_t, size_t>> ranges) {
        std::set<size_t> at;
        for (auto [from, to] : ranges)
            for (size_t i = from; i <= to; ++i) at.insert(i);
        return at;
    }
    std::string users_record_on_disk(int n = 2) const { return get("USERS").substr(400 * (n - 1), 400); }

    // The run-time error that `body` throws; number 0 when none.
    template <class Body>
    static RuntimeError error_of(Body body) {
        try {
            body();
        } catch (const RuntimeError& e) {
            return e;
        }
        return RuntimeError(0, 0);
    }
};

}  // namespace jobix
