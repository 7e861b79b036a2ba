// The line reader, the existence check and the line-table machinery shared
// by the line drop files: lines the session leaves alone go back as read.
#include <gtest/gtest.h>

#include "drop_fixture.h"
#include "dropfile/formats.h"
#include "dropfile/line_file.h"
#include "platform/runtime_error.h"

namespace jobix {
namespace {

class LineFile : public DropFileTest {};

TEST_F(LineFile, ReadLines) {
    struct Case {
        const char* name;
        std::string text;
        int count;
        bool strip;
        Lines expected;
    } cases[] = {
        {"dos", "A\r\nB\r\n", 3, true, {"A", "B", ""}},
        {"unix", "A\nB\n", 2, true, {"A", "B"}},
        {"mixed", "A\nB\r\nC\rD", 4, true, {"A", "B", "C", "D"}},
        {"blank lines kept", "A\r\n\r\nC\r\n", 3, true, {"A", "", "C"}},
        {"more lines than asked", "A\r\nB\r\nC\r\n", 2, true, {"A", "B"}},
        {"trimmed", "  A  \r\n B\r\n", 2, true, {"A", "B"}},
        {"kept as read", "  A  \r\n B\r\n", 2, false, {"  A  ", " B"}},
        {"ctrl-z ends the file", "A\r\nB\r\n\x1a", 3, true, {"A", "B", ""}},
        {"empty", "", 2, true, {"", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = put("FILE.TXT", c.text);
        EXPECT_EQ(READLINES(path, c.count, c.strip, 99), c.expected);
    }
}

using S = SessionRecord;

constexpr LineRow kTestRows[] = {
    {1, get_number<&S::TimesOn>, put_number<&S::TimesOn>},                // int16
    {2, get_text<&S::City>, put_text<&S::City>},
    {3, get_number<&S::SecurityLevel>, put_number<&S::SecurityLevel>},
    {4, get_number<&S::UserInfoLine17>, put_number<&S::UserInfoLine17>},  // int32
    {5, get_yes_no<&S::PrinterOn>, put_yes_no<&S::PrinterOn>},
    {6, get_text<&S::UserAlias>, put_text_if_any<&S::UserAlias>},
};
constexpr LineFormat kTestFormat{3, 30, true, kTestRows};

// Every line format is a table on this machinery: a number past its
// field's range is used cut to the range, and goes back as the BBS wrote it
// unless the session changed the field. Other lines are written as the
// readers took them (trimmed, their flags in the writer's form).
TEST_F(LineFile, NumbersCutToTheirRangeGoBackAsRead) {
    const Lines bbs = {" 40000 ", "  Springfield  ", "30", "-3000000000", "y", "JD"};
    const Lines back = {" 40000 ", "Springfield", "30", "-3000000000", "N", "JD"};
    struct Case {
        const char* what;
        Lines in;
        void (*change)();
        Lines out;
    } cases[] = {
        {"nothing changed", bbs, [] {}, back},
        {"the level changed", bbs, [] { sess.SecurityLevel = 31; }, with(back, {{3, "31"}})},
        {"a cut number set to its cut value", bbs, [] { sess.TimesOn = 32767; }, back},
        {"a cut number changed", bbs, [] { sess.UserInfoLine17 = 5; }, with(back, {{4, "5"}})},
        {"a cut number changed by one", bbs, [] { --sess.TimesOn; }, with(back, {{1, "32766"}})},
        {"a text changed", bbs, [] { sess.City = "Shelbyville"; }, with(back, {{2, "Shelbyville"}})},
        {"a number at its bound, not past it", with(bbs, {{1, "32767"}, {4, "-02147483648"}}), [] {},
         with(back, {{1, "32767"}, {4, "-2147483648"}})},
        // Lines the file did not have are written as the session has them.
        {"a short file", {"7", "Town"}, [] {}, {"7", "Town", "0", "0", "N"}},
        {"an optional last line emptied", bbs, [] { sess.UserAlias.clear(); }, Lines(back.begin(), back.end() - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sess = SessionRecord{};
        put("TEST.SYS", crlf(c.in));
        read_line_file(kTestFormat);
        if (c.in == bbs) {
            EXPECT_EQ(sess.TimesOn, 32767);
            EXPECT_EQ(sess.UserInfoLine17, -2147483647 - 1);
            EXPECT_EQ(sess.City, "Springfield");
        }
        c.change();
        write_line_file(kTestFormat);
        EXPECT_EQ(get("TEST.SYS"), crlf(c.out));
    }
}

// A value the door works out after reading (the time left at start-up) is
// no change of the session's: note_lines_as_taken() takes it as the mark.
TEST_F(LineFile, ValuesWorkedOutAtStartUpAreNoChange) {
    const Lines bbs = {"99999", "Town", "30", "1", "N", "JD"};
    put("TEST.SYS", crlf(bbs));
    read_line_file(kTestFormat);
    sess.TimesOn = 0;  // start-up works it out anew: to the same cut value
    write_line_file(kTestFormat);
    EXPECT_EQ(get("TEST.SYS"), crlf(with(bbs, {{1, "0"}})));
    sess.TimesOn = 32767;
    note_lines_as_taken();
    write_line_file(kTestFormat);
    EXPECT_EQ(get("TEST.SYS"), crlf(bbs));
}

TEST(NumberWasCut, OnlyIntegersPastTheBoundTheyWereTakenAs) {
    struct Case {
        const char* read;
        const char* taken;
        bool cut;
    } cases[] = {
        {"40000", "32767", true},         {" +40000 ", "32767", true},     {"-40000", "-32768", true},
        {"3000000000", "2147483647", true}, {"0002147483648", "2147483647", true},
        {"32767", "32767", false},        {"032767", "32767", false},      {"40000", "-32768", false},
        {"40000x", "32767", false},       {"40000", "40000", false},       {"", "32767", false},
        {"12.5", "13", false},            {"9999999999", "2147483647", true},
    };
    for (const Case& c : cases) EXPECT_EQ(number_was_cut(c.read, c.taken), c.cut) << c.read << " as " << c.taken;
}

TEST_F(LineFile, CheckDropFilePassesAnExistingFile) {
    std::string path = put("DOOR.SYS", "COM1:\r\n");
    CHECKDROPFILE(path, 30);
    EXPECT_EQ(fake.fake_console.beeps, 0);
}

// A missing file tells the sysop, waits 4 seconds unless a key is pressed,
// and ends through the error trap with file-not-found and the step code.
TEST_F(LineFile, CheckDropFileMissing) {
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        if (key) fake.fake_console.push_key("x");
        double start = fake.fake_clock.monotonic();
        try {
            CHECKDROPFILE(dir + "/NOSUCH.SYS", 120);
            FAIL() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 53);
            EXPECT_EQ(e.location, 120);
        }
        EXPECT_DOUBLE_EQ(fake.fake_clock.monotonic() - start, key ? 0.0 : 4.0);
        const VirtualScreen& screen = fake.fake_console.screen();
        std::string shown;
        for (int col = 20; col < 20 + 27; ++col) shown += static_cast<char>(screen.cell(19, col).ch);
        EXPECT_EQ(shown, "Error reading System File!!");
        EXPECT_EQ(screen.cell(19, 20).attr, 0x0C);  // light red on black
        EXPECT_EQ(screen.cell(1, 1).ch, ' ');
    }
    EXPECT_EQ(fake.fake_console.beeps, 2);
}

// Every reader the path picks has set its type code before it looks for the
// file, and a missing file reports that reader's own step code.
TEST_F(LineFile, EachReaderReportsAMissingFileAtItsStep) {
    struct Case {
        const char* name;
        int16_t type;
        int16_t step;
    } cases[] = {
        {"CALLINFO.BBS", 4, 20}, {"DOOR.SYS", 3, 30},     {"DORINFO2.DEF", 6, 40}, {"GTUSER.BBS", 9, 45},
        {"PCBOARD.SYS", 1, 50},  {"TRIBBS.SYS", 10, 73}, {"SFDOORS.DAT", 7, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sess = SessionRecord{};
        sess.DropFilePath = dir + "/" + c.name;
        const DropFormat* format = drop_format_for_path(c.name);
        ASSERT_NE(format, nullptr);
        try {
            format->read();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 53);
            EXPECT_EQ(e.location, c.step);
        }
        EXPECT_EQ(sess.DropFileType, c.type);
    }
}

}  // namespace
}  // namespace jobix
