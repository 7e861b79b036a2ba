// Screen files shown to both sides on the fake platform: pages of 21 lines
// with the Enter-or-Exit pause, animations sent in one piece, the raw
// display in 256-byte blocks and its interruption, and missing files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lintel/show_file.h"
#include "temp_tree.h"
#include "test_chat_fixture.h"

namespace jobix {
namespace {

class ShowFile : public ChatShowTest {
protected:
    void SetUp() override {
        ChatShowTest::SetUp();
        ASSERT_TRUE(files_.enter());
    }

    // "line 1" to "line n", each ended by CR LF.
    static std::string numbered_lines(int n) {
        std::string text;
        for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\r\n";
        return text;
    }
    static std::string sent_line(int i) { return "line " + std::to_string(i) + std::string(1, '\0') + "\r\n"; }

    TempTree files_;
};

TEST_F(ShowFile, PagesOfTwentyOneLines) {
    struct Case {
        const char* name;
        int lines;
        std::vector<std::string> answers;  // at each Enter-or-Exit pause
        int last_shown;
        const char* top_of_last_page;
    } cases[] = {
        {"one full page", 21, {}, 21, "line 1"},
        {"one line more", 22, {"\r"}, 22, "line 22"},
        {"lower-case e stops", 22, {"e"}, 21, "line 1"},
        {"upper-case E stops", 43, {"E"}, 21, "line 1"},
        {"any other key goes on", 43, {"x", "\r"}, 43, "line 43"},
    };
    for (const Case& c : cases) {
        files_.file("Paged.TXT", numbered_lines(c.lines));
        fake.line->take_output();
        for (const std::string& a : c.answers) caller_types(a);

        std::string name = "paged.txt";
        SHOWPAGED(name, 0, 1);

        const std::string& sent = caller_bytes();
        EXPECT_TRUE(script.empty()) << c.name;
        EXPECT_EQ(count_of(sent, "to Exit"), c.answers.size()) << c.name;
        for (int i = 1; i <= c.lines; ++i)
            EXPECT_EQ(sent.find(sent_line(i)) != std::string::npos, i <= c.last_shown) << c.name << " line " << i;
        // The caller's terminal shows the NUL as a cell of its own.
        const std::string top = c.top_of_last_page;
        EXPECT_EQ(row_of(caller_screen(), 1).substr(0, top.size() + 1), top + '\0') << c.name;
        EXPECT_EQ(row_text(1).substr(0, top.size() + 1), top + ' ') << c.name;
    }
}

TEST_F(ShowFile, PauseAfterComesAlsoWhenTheReaderStops) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> answers;
        size_t pauses;  // Enter pauses
    } cases[] = {
        {"an empty file", "", {"\r"}, 1},
        {"stopped with E", numbered_lines(30), {"e", "\r"}, 1},
    };
    for (const Case& c : cases) {
        files_.file("menu.asc", c.text);
        fake.line->take_output();
        for (const std::string& a : c.answers) caller_types(a);

        std::string name = "menu.asc";
        SHOWPAGED(name, 1, 0);

        EXPECT_TRUE(script.empty()) << c.name;
        const std::string& sent = caller_bytes();
        EXPECT_EQ(count_of(sent, "to Continue ") - count_of(sent, "to Exit"), c.pauses) << c.name;
        EXPECT_EQ(caller_bytes().find("line 22"), std::string::npos) << c.name;
    }
}

TEST_F(ShowFile, WithoutClearingStartsAtTheTopLeft) {
    screen().feed("\x1b[10;1Hkept");
    files_.file("two.asc", "one\r\ntwo\r\n");
    std::string name = "two.asc";
    SHOWPAGED(name, 0, 0);
    EXPECT_EQ(row_text(1).substr(0, 4), "one ");
    EXPECT_EQ(row_text(2).substr(0, 4), "two ");
    EXPECT_EQ(row_text(10).substr(0, 4), "kept");
    EXPECT_EQ(caller_bytes().find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(fw.cur_row, 3);
    EXPECT_EQ(fw.cur_col, 1);
}

// A data file holds what callers wrote: its control characters reach
// neither terminal as commands, while a screen file keeps its sequences.
TEST_F(ShowFile, DataFilesShowControlCharactersAsDots) {
    const std::string text = "Name: Evil\x1b]0;owned\x07 Caller\x7f\r\n\x1b[2J\x1b[Aup\ttab\r\n";
    files_.file("7.RES", text);
    fake.line->take_output();
    std::string name = "7.res";
    show_data_file(name, 0, 0);
    const std::string& sent = caller_bytes();
    EXPECT_NE(sent.find("Name: Evil.]0;owned. Caller." + std::string(1, '\0') + "\r\n"), std::string::npos);
    EXPECT_NE(sent.find(".[2J.[Aup.tab"), std::string::npos);
    EXPECT_EQ(sent.find("\x07"), std::string::npos);
    EXPECT_EQ(sent.find("\x1b]"), std::string::npos);
    EXPECT_EQ(row_text(1).substr(0, 30), "Name: Evil.]0;owned. Caller.  ");

    files_.file("pic.ans", "\x1b[1;31mred\r\n");
    fake.line->take_output();
    name = "pic.ans";
    SHOWPAGED(name, 0, 0);
    EXPECT_NE(caller_bytes().find("\x1b[1;31mred"), std::string::npos);
}

TEST_F(ShowFile, AnimationsGoOutInOnePiece) {
    struct Case {
        const char* name;
        std::string first_line;
        bool animation;
    } cases[] = {
        {"save cursor, lower case", "\x1b[s", true},
        {"cursor up", "\x1b[A", true},
        {"cursor left, lower case", "\x1b[d", true},
        {"a colour only", "\x1b[1;31m", false},
        {"a counted move is not looked for", "\x1b[2A", false},
    };
    for (const Case& c : cases) {
        files_.file("anim.ans", "x\r\n" + c.first_line + "a\r\nb\r\n\x1a" "SAUCE00 trailer");
        fake.line->take_output();
        fw.cur_row = 9;

        std::string name = "ANIM.ANS";
        SHOWPAGED(name, 0, 1);

        const std::string& sent = caller_bytes();
        const std::string joined = "x" + c.first_line + "a" + "b";
        if (c.animation) {
            EXPECT_NE(sent.find(joined + std::string(1, '\0')), std::string::npos) << c.name;
            EXPECT_EQ(fw.cur_row, 3) << c.name;
        } else {
            EXPECT_NE(sent.find(c.first_line + "a" + std::string(1, '\0') + "\r\n"), std::string::npos) << c.name;
            EXPECT_EQ(fw.cur_row, 4) << c.name;
        }
        EXPECT_EQ(sent.find("SAUCE"), std::string::npos) << c.name << ": Ctrl-Z ends the text";
    }
}

TEST_F(ShowFile, MissingFileSaysSoAndWaits) {
    for (int raw = 0; raw <= 1; ++raw) {
        fake.line->take_output();
        const double before = fake.fake_clock.monotonic();
        caller_types("\r");  // would answer a pause, which must not come
        std::string name = "  nothere.ans ";
        if (raw) SHOWRAW(name, 1, 0);
        else SHOWPAGED(name, 1, 1);

        EXPECT_EQ(name, "nothere.ans") << raw;
        const std::string& sent = caller_bytes();
        EXPECT_NE(sent.find("File not found!"), std::string::npos) << raw;
        EXPECT_NE(sent.find('\a'), std::string::npos) << raw;
        EXPECT_EQ(sent.find("Press"), std::string::npos) << raw;
        EXPECT_NEAR(fake.fake_clock.monotonic() - before, 36 / 18.2, 0.01) << raw;
        EXPECT_EQ(script.size(), 1u) << raw;
        script.clear();
    }
}

TEST_F(ShowFile, RawBlocksStopOneByteShortOfTheEnd) {
    std::string picture;
    for (int i = 0; i < 600; ++i) picture.push_back(static_cast<char>(i * 7 % 256));
    struct Case {
        const char* name;
        size_t size;
        const char* caller_typed;
        bool local_key;
        int16_t hold;
        size_t sent;
    } cases[] = {
        {"300 bytes", 300, "", false, 0, 299},
        {"256 bytes", 256, "", false, 0, 255},
        {"257 bytes", 257, "", false, 0, 256},
        {"one byte", 1, "", false, 0, 0},
        {"empty", 0, "", false, 0, 0},
        {"the caller's q after a block", 600, "aq", false, 0, 256},
        {"the caller's blank at once", 600, " ", false, 0, 0},
        {"the caller's X", 600, "bbX", false, 0, 512},
        {"a local key", 600, "", true, 0, 0},
        {"held", 600, "q", true, 1, 599},
    };
    for (const Case& c : cases) {
        files_.file("pic.ans", picture.substr(0, c.size));
        fake.line->take_output();
        fake.fake_console.take_written();
        fake.line->type(c.caller_typed);
        if (c.local_key) fake.fake_console.push_key("k");

        std::string name = "Pic.Ans";
        SHOWRAW(name, 0, c.hold);

        EXPECT_EQ(caller_bytes(), picture.substr(0, c.sent)) << c.name;
        EXPECT_EQ(fake.fake_console.take_written(), picture.substr(0, c.sent)) << c.name;
        EXPECT_EQ(screen().region_bottom(), 23) << c.name;
        COMPURGE();
        while (!fake.fake_console.read_key().empty()) {
        }
    }
}

// A line on which every block takes the given time to go out, as on a slow
// modem: the fake clock moves on with each send.
class TimedLine : public MemoryLine {
public:
    TimedLine(FakeClock& clock, double per_send) : clock_(clock), per_send_(per_send) {}
    void send(std::string_view bytes) override {
        MemoryLine::send(bytes);
        clock_.advance(per_send_);
    }

private:
    FakeClock& clock_;
    double per_send_;
};

TEST_F(ShowFile, RawRepaintsTheConsoleAtABoundedRate) {
    // 200 blocks; the frames counted are those the sysop's terminal would
    // have painted, one per write before.
    const std::string picture(200 * 256 + 1, 'x');
    files_.file("big.ans", picture);
    struct Case {
        const char* name;
        double per_block;  // seconds each block takes on the line
        int16_t local_display;
        int min_frames, max_frames;
    } cases[] = {
        {"a fast line: one frame, at the end", 0.0, -1, 1, 1},
        // 200 blocks of 10 ms: 2 s, at most 30 frames a second (a frame
        // is due on the first block after a 30th of a second) and the last.
        {"a slow line: about 30 frames a second", 0.010, -1, 40, 61},
        {"the local display off: none", 0.010, 0, 0, 0},
    };
    for (const Case& c : cases) {
        fake.line = std::make_shared<TimedLine>(fake.fake_clock, c.per_block);
        ASSERT_EQ(open_remote_ansi_line(), 0) << c.name;
        sess.LocalDisplay = c.local_display;
        fake.fake_console.take_written();
        fake.fake_console.frames = 0;

        std::string name = "big.ans";
        SHOWRAW(name, 0, 0);

        EXPECT_EQ(caller_bytes(), picture.substr(0, picture.size() - 1)) << c.name;
        EXPECT_GE(fake.fake_console.frames, c.min_frames) << c.name;
        EXPECT_LE(fake.fake_console.frames, c.max_frames) << c.name;
        // The console ends with all of it, as when every block was painted.
        EXPECT_EQ(fake.fake_console.take_written().size(), c.local_display == -1 ? picture.size() - 1 : 0u)
            << c.name;
    }
}

TEST_F(ShowFile, RawChecksBothSidesOnceABlock) {
    files_.file("pic.ans", std::string(10 * 256, 'y'));
    const int before = fake.waits;
    std::string name = "pic.ans";
    SHOWRAW(name, 0, 0);
    EXPECT_EQ(fake.waits - before, 10);
    EXPECT_EQ(caller_bytes().size(), 10u * 256 - 1);
}

TEST_F(ShowFile, RawWithPauseAfter) {
    files_.file("pic.ans", "ABCDEF");
    caller_types("\r");
    std::string name = "pic.ans";
    SHOWRAW(name, 1, 0);
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(caller_bytes().substr(0, 5), "ABCDE");
    EXPECT_NE(caller_bytes().find("to Continue "), std::string::npos);
}

TEST_F(ShowFile, FileExists) {
    files_.file("Tips.DAT", "x");
    files_.folder("sub");
    const std::string long_name(79, 'n');
    files_.file(long_name, "x");
    files_.file(std::string(80, 'm'), "x");
    struct Case {
        std::string name;
        int16_t exists;
    } cases[] = {
        {"tips.dat", -1},
        {"TIPS.DAT", -1},
        {"missing.dat", 0},
        {"sub", 0},
        {"", 0},
        {long_name + "EXTRA", -1},          // cut to 79 characters
        {std::string(80, 'm'), 0},          // cut, and the 79 'm's do not exist
    };
    for (const Case& c : cases) EXPECT_EQ(FILEEXISTS(c.name), c.exists) << c.name;
}

}  // namespace
}  // namespace jobix
