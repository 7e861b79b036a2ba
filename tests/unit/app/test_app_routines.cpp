// GETANSWER (one key or a short line, the echo colours, the 180-second
// limit) and LISTFILES (name order, no match, more names than the list).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_routines.h"
#include "app_fixture.h"

namespace jobix {
namespace {

class AnswerTest : public AppTest {};

TEST_F(AnswerTest, TakesTheAnswerAsSoonAsItIsFull) {
    struct Case {
        int16_t answer_len;
        std::string typed;
        std::string answer;
    } cases[] = {
        {1, "x", "x"},
        {1, "\r", ""},
        {5, "hello", "hello"},
        {5, "hi\r", "hi"},
        {79, "Eight years in accounting\r", "Eight years in accounting"},
    };
    start_remote_session(false);
    for (const auto& c : cases) {
        // Everything typed at once: a full answer must leave the rest unread.
        line.type(c.typed + "zz");
        app.answer_len = c.answer_len;
        GETANSWER();
        EXPECT_EQ(fw.last_answer, c.answer) << c.typed;
        line.purge();
    }
}

TEST_F(AnswerTest, EchoesYellowOnBlue) {
    start_remote_session(true);
    fw.cur_row = 5;
    fw.cur_col = 10;
    line.type("k");
    app.answer_len = 1;
    GETANSWER();
    EXPECT_NE(line.output().find("\x1b[1;33;44mk"), std::string::npos);
    const auto cell = screen().cell(5, 10);
    EXPECT_EQ(cell.ch, 'k');
    EXPECT_EQ(cell.attr, 0x1E);
}

TEST_F(AnswerTest, GivesMinusOneAfter180Seconds) {
    start_remote_session(false);
    script({kLetTimePass});
    app.answer_len = 1;
    const double start = now();
    GETANSWER();
    EXPECT_EQ(fw.last_answer, "-1");
    EXPECT_GE(now() - start, 180);
    EXPECT_LT(now() - start, 183);
}

class ListFilesTest : public AppTest {};

TEST_F(ListFilesTest, MatchingFilesInNameOrder) {
    using Names = std::vector<std::string>;
    struct Case {
        std::string pattern;
        Names names;
    } cases[] = {
        {"*.INV", {"ACME.INV", "bolt.inv", "Zeta.Inv"}},
        {"*.inv", {"ACME.INV", "bolt.inv", "Zeta.Inv"}},
        {"B*.INV", {"bolt.inv"}},
        {"*.RES", {}},
    };
    for (const char* name : {"bolt.inv", "ACME.INV", "Zeta.Inv", "notes.txt", "ACME.ASW"}) put(name, "x");
    std::filesystem::create_directory("folder.inv");
    for (const auto& c : cases) {
        app.search_pattern = c.pattern;
        app.name_list.fill("stale");
        LISTFILES();
        EXPECT_EQ(app.list_count, static_cast<int16_t>(c.names.size())) << c.pattern;
        EXPECT_EQ(app.list_index, 1) << c.pattern;
        EXPECT_EQ(app.search_pattern, c.names.empty() ? "" : c.names.front()) << c.pattern;
        const Names listed(app.name_list.begin() + 1, app.name_list.begin() + 1 + app.list_count);
        EXPECT_EQ(listed, c.names) << c.pattern;
        EXPECT_EQ(app.name_list[c.names.size() + 1], "") << c.pattern;
    }
}

TEST_F(ListFilesTest, MoreFilesThanTheListHoldsFillIt) {
    for (int i = 0; i < 120; ++i) put("R" + std::to_string(1000 + i) + ".RES", "x");
    app.search_pattern = "*.RES";
    LISTFILES();
    EXPECT_EQ(app.list_count, 100);
    EXPECT_EQ(app.name_list[1], "R1000.RES");
    EXPECT_EQ(app.name_list[100], "R1099.RES");
}

}  // namespace
}  // namespace jobix
