// The door's start-up on the fake platform: the company entry command line,
// the start-up screen (its panel line by line without ANSI), the caller's
// record found or added, and the menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/user_file.h"
#include "app_fixture.h"
#include "platform/dosfile.h"

namespace jobix {
namespace {

TEST(CompanyEntryCommandLine, OnlyADDAloneInAnyCase) {
    struct Case {
        std::vector<std::string> args;
        bool entry;
    } cases[] = {
        {{"ADD"}, true},      {{"add"}, true},         {{"Add"}, true},  {{"  add"}, true},
        {{"ADD "}, false},    {{"ADD", "door.cfg"}, false}, {{"ADDS"}, false}, {{"door.cfg"}, false},
        {{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_company_entry(make_command_tail(c.args)), c.entry) << "[" << make_command_tail(c.args) << "]";
}

class StartUpTest : public AppTest {
protected:
    // Runs the door; at each of the door's waits `at_wait` is told how many
    // came before, and may look at the screen and type.
    int run(const std::vector<std::string>& args, std::function<void(int)> at_wait) {
        int waits = 0;
        fake.on_idle = [&] { at_wait(waits++); };
        return ends_with_code([&] { run_door(args); });
    }
    std::string record(const std::string& name) { return encode_user_record({name, 0, 0, 0}); }
};

TEST_F(StartUpTest, LocalSessionFromTheStartUpScreenToTheMenu) {
    put("imain.ans", "THE MENU SCREEN\x1a");
    std::vector<std::string> seen;
    const int code = run({"LOCAL"}, [&](int n) {
        seen.push_back(screen_text());
        if (n == 0) fake.fake_console.push_key("\r");
        if (n == 1) fake.fake_console.push_key("q");
    });
    EXPECT_EQ(code, 0);
    ASSERT_GE(seen.size(), 2u);

    // The start-up screen, waiting at its Enter pause.
    const std::string& start = seen[0];
    const auto line = [&](int r) { return start.substr((r - 1) * 81, 80); };
    EXPECT_EQ(line(1).substr(0, 78), std::string(77, '=') + " ");
    EXPECT_NE(line(2).find("M A R L W I C K"), std::string::npos);
    EXPECT_EQ(line(4).substr(0, 78), std::string(77, '=') + " ");
    EXPECT_NE(line(9).find("Welcome, SysOp"), std::string::npos);
    EXPECT_NE(line(23).find("Press (ENTER) to Continue"), std::string::npos);
    struct Corner {
        int row, col;
        unsigned char ch;
    } corners[] = {{7, 10, 218}, {7, 70, 191}, {17, 10, 192}, {17, 70, 217}, {12, 10, 179}, {7, 40, 196}};
    for (const auto& c : corners) EXPECT_EQ(static_cast<unsigned char>(line(c.row)[c.col - 1]), c.ch) << c.row << "," << c.col;

    // Then the menu, the caller's new record, and the end of the visit.
    EXPECT_NE(seen[1].find("THE MENU SCREEN"), std::string::npos);
    EXPECT_EQ(get("jobix.dat"), record("SysOp"));
    EXPECT_EQ(app.user_recno, 1);
    EXPECT_NE(screen_text().find("Returning you to DOS"), std::string::npos);
}

// No cursor positions reach a caller without ANSI: the panel arrives as
// whole lines, frame and text one under another, never run together.
TEST_F(StartUpTest, ACallerWithoutAnsiGetsThePanelLineByLine) {
    put_remote_files();
    put("imain.asc", "PLAIN MENU\x1a");
    bool paused = false;
    const int code = run({"DOOR.CFG"}, [&](int) {
        const std::string& sent = line.output();
        if (!paused && sent.find("Press (ENTER) to Continue") != std::string::npos) {
            paused = true;
            line.type("\r");
        } else if (sent.find("PLAIN MENU") != std::string::npos) {
            line.type("q");
        }
    });
    EXPECT_EQ(code, 0);
    ASSERT_EQ(sess.AnsiEnabled, 0);
    const std::string sent = line.output();
    const std::string indent(9, ' ');
    const std::string top = indent + "\xDA" + std::string(59, '\xC4') + "\xBF\r\n";
    const std::string bottom = indent + "\xC0" + std::string(59, '\xC4') + "\xD9\r\n";
    const size_t from = sent.find(top);
    ASSERT_NE(from, std::string::npos) << sent;
    const size_t to = sent.find(bottom, from);
    ASSERT_NE(to, std::string::npos);
    // Nine lines between, each a framed line of its own.
    const std::vector<std::string> inside = split_lines(sent.substr(from + top.size(), to - from - top.size()));
    ASSERT_EQ(inside.size(), 9u);
    for (const std::string& l : inside) {
        EXPECT_EQ(l.size(), 70u) << l;
        EXPECT_EQ(l.substr(0, 10), indent + "\xB3") << l;
        EXPECT_EQ(l.back(), '\xB3') << l;
    }
    EXPECT_NE(inside[1].find("Welcome, "), std::string::npos);
    EXPECT_NE(inside[5].find("Read the interview tips"), std::string::npos);
}

TEST_F(StartUpTest, TheStartUpPanelHasItsShadow) {
    run({"LOCAL"}, [&](int n) {
        if (n == 0) {
            // The screen was cleared to white on black; right of the box
            // (rows 8 to 17) and under it (columns 12 to 72) it is grey now.
            for (int r : {8, 12, 17}) EXPECT_EQ(screen().cell(r, 71).attr, 0x07) << r;
            for (int c : {12, 40, 72}) EXPECT_EQ(screen().cell(18, c).attr, 0x07) << c;
            for (auto [r, c] : {std::pair{7, 71}, {18, 11}, {18, 73}}) EXPECT_EQ(screen().cell(r, c).attr, 0x0F) << r << "," << c;
            EXPECT_EQ(screen().cell(7, 10).attr, 0x09);
            fake.fake_console.push_key("\r");
        } else {
            fake.fake_console.push_key("q");
        }
    });
}

TEST_F(StartUpTest, TheCallersRecordIsFoundOrAdded) {
    struct Case {
        std::string file;
        int recno;
        std::string after;
    } cases[] = {
        {"", 1, record("JOHN DOE")},
        {record("MARY") + record("JOHN DOE"), 2, record("MARY") + record("JOHN DOE")},
        {record("MARY") + record("JOHN"), 3, record("MARY") + record("JOHN") + record("JOHN DOE")},
    };
    for (const auto& c : cases) {
        put_remote_files();
        std::filesystem::remove("jobix.dat");
        if (!c.file.empty()) put("jobix.dat", c.file);
        line.take_output();
        const int code = run({"door.cfg"}, [&](int n) {
            // The probe waits twice for an answer that never comes; then
            // Enter at the start-up pause, and "q" at the menu.
            n -= 2;
            if (n < 0) return;
            if (n == 0) {
                EXPECT_NE(line.output().find("Press (ENTER) to Continue"), std::string::npos);
            }
            if (n < 2) line.type(n == 0 ? "\r" : "q");
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(app.user_recno, c.recno);
        EXPECT_EQ(get("jobix.dat"), c.after);
        const std::string sent = line.output();
        // Without ANSI the caller gets the texts plain, in order.
        const size_t probe = sent.find("\xFE" "Detecting Graphics..");
        const size_t title = sent.find("M A R L W I C K");
        const size_t checking = sent.find("Checking our records...");
        const size_t thanks = sent.find("Thank you for using");
        EXPECT_LT(probe, title);
        EXPECT_LT(title, checking);
        EXPECT_LT(checking, thanks);
        EXPECT_NE(thanks, std::string::npos);
    }
}

}  // namespace
}  // namespace jobix
