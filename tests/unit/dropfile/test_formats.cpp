// The registry: the end of the drop-file path picks the format in the
// dispatch order, and each type code finds its writer.
#include <gtest/gtest.h>

#include <string>

#include "dropfile/formats.h"

namespace jobix {
namespace {

TEST(Formats, PathEndingPicksTheFormat) {
    struct Case {
        const char* path;
        int16_t type;  // 0: no format
    } cases[] = {
        {"C:\\PCB\\PCBOARD.SYS", 1},
        {"C:\\PCB\\USERS.SYS", 2},
        {"C:\\BBS\\DOOR.SYS", 3},
        {"DOOR.SYS", 3},
        {"C:\\WC\\CALLINFO.BBS", 4},
        {"C:\\BBS\\DORINFO1.DEF", 6},
        {"C:\\BBS\\DORINFO.DEF", 6},
        {"C:\\SF\\SFDOORS.DAT", 7},
        {"C:\\BBS\\USERINFO.DAT", 8},
        {"C:\\GT\\GTUSER.BBS", 9},
        {"C:\\TRIBBS\\TRIBBS.SYS", 10},
        {"C:\\BBS\\DOOR.SYS ", 3},  // the caller trims; a blank left over does no harm
        {"c:\\bbs\\door.sys", 3},
        {"C:\\BBS\\DOOR32.SYS", 11},
        {"/srv/mystic/temp1/door32.sys", 11},
        {"C:\\BBS\\CHAIN.TXT", 0},
        {"C:\\DORINFO\\CHAIN.TXT", 0},  // DORINFO must be in the name, not the folder
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const DropFormat* f = drop_format_for_path(c.path);
        if (c.type == 0) {
            EXPECT_EQ(f, nullptr);
        } else {
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->type, c.type);
            EXPECT_NE(f->read, nullptr);
        }
    }
}

TEST(Formats, TypeCodeFindsTheWriter) {
    for (int16_t type = -1; type <= 12; ++type) {
        SCOPED_TRACE(type);
        const DropFormat* f = drop_format_for_type(type);
        bool known = type >= 1 && type <= 11 && type != 5;
        ASSERT_EQ(f != nullptr, known);
        if (!known) continue;
        EXPECT_EQ(f->type, type);
        // GTUSER.BBS and DOOR32.SYS are never written back.
        EXPECT_EQ(f->write == nullptr, type == 9 || type == 11);
        // Only DOOR32.SYS names the BBS, so that it needs no configuration.
        EXPECT_EQ(f->names_the_bbs, type == 11);
        // The registry's own name leads back to the same format.
        std::string path = std::string("C:\\BBS\\") + f->name;
        if (type == 6) path = "C:\\BBS\\DORINFO1.DEF";
        EXPECT_EQ(drop_format_for_path(path), f);
    }
}

}  // namespace
}  // namespace jobix
