// The main menu: which key reaches which service, upper and lower case, the
// keys that only redraw the menu, a caller silent at it, the screens for
// ANSI and plain callers, a missing menu screen, help with its two Enter
// pauses, and "Q".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_menu.h"
#include "app/services.h"
#include "app_fixture.h"
#include "platform/dosfile.h"

namespace jobix {
namespace {

// The last byte of a raw screen is never sent, so each ends with a spare one.
const std::string kAnsiMenu = "\x1b[1;36;40mANSI MENU: your choice?\x1a";
const std::string kPlainMenu = "PLAIN MENU: your choice?\x1a";
const std::string kAnsiHelp = "ANSI HELP LINE\r\n";
const std::string kPlainHelp = "PLAIN HELP LINE\r\n";
const std::string kPause = "Press (ENTER) to Continue";

std::vector<std::string> calls;

template <size_t I>
void record() {
    calls.push_back(std::string(main_menu_keys()[I].key));
}

// The door's own keys, each service replaced by a recorder; help and the
// end of the visit stay real.
template <size_t... I>
std::vector<MenuKey> recorded(std::index_sequence<I...>) {
    const auto real = main_menu_keys();
    return {MenuKey{real[I].key, real[I].run == show_help || real[I].run == end_visit ? real[I].run : record<I>}...};
}

class MainMenuTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        calls.clear();
        put("IMAIN.ANS", kAnsiMenu);
        put("imain.asc", kPlainMenu);
        put("ihelp.ans", kAnsiHelp);
        put("IHELP.ASC", kPlainHelp);
    }

    // Runs the menu until it ends the visit; the exit code.
    int run(std::deque<std::string> keys) {
        script(std::move(keys));
        const auto table = recorded(std::make_index_sequence<9>());
        EXPECT_EQ(main_menu_keys().size(), table.size());
        return ends_with_code([&] { run_menu(table); });
    }
};

TEST_F(MainMenuTest, EachKeyReachesItsService) {
    struct Case {
        const char* key;
        void (*service)();
    } cases[] = {
        {"1", write_resume}, {"2", browse_resumes},    {"3", show_tips},
        {"4", show_myths},   {"5", browse_interviews}, {"6", personality_test},
        {"I", business_menu}, {"H", show_help},        {"Q", end_visit},
    };
    const auto keys = main_menu_keys();
    ASSERT_EQ(keys.size(), std::size(cases));
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].key, cases[i].key);
        EXPECT_EQ(keys[i].run, cases[i].service) << cases[i].key;
    }
}

TEST_F(MainMenuTest, DispatchesEveryKeyAndRedrawsAfterEach) {
    start_remote_session(false);
    // Keys that match nothing (a time-out's "-1" too) only redraw the menu.
    EXPECT_EQ(run({"1", "2", "3", "4", "5", "6", "i", "I", "7", " ", "\r", "x", kLetTimePass, "q"}), 0);
    EXPECT_TRUE(script_done());
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "I", "I"}));
    const std::string sent = line.output();
    EXPECT_EQ(count(sent, "PLAIN MENU: your choice?"), 14);
    EXPECT_NE(sent.find("Thank you for using"), std::string::npos);
    // Each drawing starts on a clear screen (a form feed without ANSI).
    EXPECT_EQ(count(sent, "\fPLAIN MENU"), 14);
}

// The menu's own 180 seconds redraw it; a caller who walked away is still
// timed out 300 seconds after the last key, and the BBS gets the drop file
// back with the time the visit took.
TEST_F(MainMenuTest, ACallerSilentAtTheMenuIsTimedOut) {
    start_remote_session(false);
    const std::string before = get("DOOR.SYS");
    const double start = fake.fake_clock.monotonic();
    EXPECT_EQ(run({}), 0);
    const double elapsed = fake.fake_clock.monotonic() - start;
    EXPECT_GE(elapsed, 301);
    EXPECT_LT(elapsed, 310);
    const std::string sent = line.output();
    EXPECT_EQ(count(sent, "PLAIN MENU: your choice?"), 2);
    EXPECT_NE(sent.find("Keyboard timeout after 5.0 minutes . . ."), std::string::npos);
    const std::vector<std::string> after = split_lines(get("DOOR.SYS"));
    ASSERT_GE(after.size(), 19u);
    EXPECT_EQ(after[18], std::to_string(sess.TimeRemaining));
    EXPECT_NE(get("DOOR.SYS"), before) << "five minutes fewer left";
}

TEST_F(MainMenuTest, UpperCaseQEndsTheVisitToo) {
    start_remote_session(false);
    EXPECT_EQ(run({"Q"}), 0);
    EXPECT_NE(line.output().find("Thank you for using"), std::string::npos);
}

TEST_F(MainMenuTest, TheScreensFollowTheCallersTerminal) {
    for (bool ansi : {false, true}) {
        SCOPED_TRACE(ansi ? "ANSI" : "plain");
        start_remote_session(ansi);
        EXPECT_EQ(run({"h", "\r", "\r", "q"}), 0);
        const std::string sent = line.take_output();
        EXPECT_EQ(count(sent, "ANSI MENU"), ansi ? 2 : 0);
        EXPECT_EQ(count(sent, "PLAIN MENU"), ansi ? 0 : 2);
        EXPECT_EQ(count(sent, "ANSI HELP LINE"), ansi ? 1 : 0);
        EXPECT_EQ(count(sent, "PLAIN HELP LINE"), ansi ? 0 : 1);
    }
}

TEST_F(MainMenuTest, HelpWaitsForTwoEnters) {
    start_remote_session(false);
    EXPECT_EQ(run({"h", "\r", "\r", "q"}), 0);
    const std::string sent = line.output();
    const size_t help = sent.find("PLAIN HELP LINE");
    const size_t menu_again = sent.find("PLAIN MENU", help);
    ASSERT_NE(help, std::string::npos);
    ASSERT_NE(menu_again, std::string::npos);
    EXPECT_EQ(count(sent.substr(help, menu_again - help), kPause), 2);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MainMenuTest, AMissingMenuScreenStillTakesItsKey) {
    start_remote_session(false);
    std::filesystem::remove("imain.asc");
    EXPECT_EQ(run({"3", "q"}), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"3"});
    EXPECT_EQ(count(line.output(), "File not found!"), 2);
}

}  // namespace
}  // namespace jobix
