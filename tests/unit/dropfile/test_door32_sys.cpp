// DOOR32.SYS: the eleven lines into the session, the line its comm type and
// handle describe, the emulation, and names in UTF-8 or CP437.
#include <gtest/gtest.h>

#include "drop_fixture.h"
#include "dropfile/door32_sys.h"
#include "dropfile/formats.h"
#include "platform/port_lines.h"

namespace jobix {
namespace {

class Door32 : public DropFileTest {};

// As a socket host writes it: telnet socket on descriptor 7.
const Lines kFile = {"2", "7", "38400", "Mystic BBS 1.12", "42", "Jane Smith", "JSMITH", "30", "57", "1", "3"};

TEST_F(Door32, ReadsEveryLine) {
    sess.BbsName = "The Lab";  // from the configuration file
    const std::string bytes = crlf(kFile);
    put("DOOR32.SYS", bytes);
    READDOOR32();
    EXPECT_EQ(sess.DropFileType, 11);
    EXPECT_EQ(sess.ComPort, 1);
    EXPECT_EQ(sess.ComPortName, "fd:7,telnet");
    EXPECT_EQ(port_line_description(1, fake), "fd:7,telnet");
    EXPECT_EQ(sess.ConnectBaud, "38400");
    EXPECT_EQ(sess.DteBaud, "38400");
    EXPECT_EQ(sess.BbsName, "The Lab");
    EXPECT_EQ(sess.DropBbsName, "Mystic BBS 1.12");
    EXPECT_EQ(sess.UserRecordNumber, 42);
    EXPECT_EQ(sess.UserFullName, "Jane Smith");
    EXPECT_EQ(sess.UserAlias, "JSMITH");
    EXPECT_EQ(sess.SecurityLevel, 30);
    EXPECT_EQ(sess.TimeLeft, 57);
    EXPECT_EQ(sess.AnsiEnabled, -1);
    EXPECT_EQ(sess.ColorEnabled, -1);
    EXPECT_EQ(sess.AsciiOnly, 0);
    EXPECT_EQ(sess.NodeNumber, 3);
    // What the file lacks: logged on now (12:00), last call today.
    EXPECT_EQ(sess.LogonTime, "12:00");
    EXPECT_EQ(sess.LogonMinutes, 720);
    EXPECT_EQ(sess.LastCallDate, "03-15-95");
    EXPECT_EQ(sess.LocalDisplay, -1);
    finish_session_record();
    EXPECT_EQ(sess.UserFirstName, "Jane");
    EXPECT_EQ(sess.LocalMode, 0);
    // Hosts never read it back: nothing writes it.
    EXPECT_EQ(drop_format_for_type(11)->write, nullptr);
    EXPECT_EQ(get("DOOR32.SYS"), bytes);
}

// Line ends as Linux hosts write them, blanks around the numbers, a file
// that stops after the time left, and a BBS name taken when the
// configuration has none.
TEST_F(Door32, LfOnlyAndShortFiles) {
    put("door32.sys", "0\n0\n0\n  Synchronet 3.20  \nx\nSysop Sam\n\n\n 0 \n");
    READDOOR32();
    EXPECT_EQ(sess.ComPort, 0);
    EXPECT_EQ(sess.ConnectBaud, "LOCAL");
    EXPECT_EQ(sess.BbsName, "Synchronet 3.20");
    EXPECT_EQ(sess.UserRecordNumber, 0);
    EXPECT_EQ(sess.UserFullName, "Sysop Sam");
    EXPECT_EQ(sess.TimeLeft, 0);
    EXPECT_EQ(sess.AsciiOnly, -1);  // no emulation line: plain text
    EXPECT_EQ(sess.NodeNumber, 1);  // no node line: the single node
    EXPECT_EQ(port_line_description(0, fake), "");
    finish_session_record();
    EXPECT_EQ(sess.LocalMode, 1);
}

TEST_F(Door32, CommTypeChoosesTheLine) {
    struct Case {
        int type;
        const char* handle;
        const char* line;  // "": local
    } cases[] = {
        {2, "7", "fd:7,telnet"},
        {1, "5", "/dev/fd/5"},
        {0, "7", ""},
        {3, "7", ""},  // unknown types: local, never a guess at a line
        // A handle that is no descriptor number reaches the line layer as
        // one that it refuses with its reason, never as a path.
        {1, "../../etc/passwd", "fd:../../etc/passwd"},
        {2, "", "fd:,telnet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.handle);
        EXPECT_EQ(door32_line(c.type, c.handle), c.line);
    }
}

TEST_F(Door32, EmulationGivesAnsi) {
    struct Case {
        const char* line;
        int16_t ansi, ascii_only;
    } cases[] = {{"0", 0, -1}, {"1", -1, 0}, {"2", -1, 0}, {"3", -1, 0}, {"4", -1, 0}, {"", 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        sess = SessionRecord{};
        put("DOOR32.SYS", crlf(with(kFile, {{10, c.line}})));
        READDOOR32();
        EXPECT_EQ(sess.AnsiEnabled, c.ansi);
        EXPECT_EQ(sess.ColorEnabled, c.ansi);
        EXPECT_EQ(sess.AsciiOnly, c.ascii_only);
    }
}

TEST(Door32Names, Utf8BecomesCp437) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Jane Smith", "Jane Smith"},
        {"Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m", "Zo\x89 \x8Fngstr\x94m"},  // UTF-8 ë Å ö
        {"\xE2\x82\xAC \xE2\x98\xBA", "? ?"},  // no CP437 form; a smiley is a control byte
        {"Zo\x89", "Zo\x89"},                   // CP437 already: not UTF-8, kept
        {"\xC3", "\xC3"},                       // cut short
        {"\xC0\xAB", "\xC0\xAB"},               // overlong
        {"\xED\xA0\x80", "\xED\xA0\x80"},       // a surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(cp437_from_utf8_text(c.in), c.out);
    }
}

}  // namespace
}  // namespace jobix
