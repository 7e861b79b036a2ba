// The colour-code language rendered byte for byte, and CPRINT's cursor
// model, output forms, bell, case and one-shot literal switch on the fake
// platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/cprint.h"
#include "test_cprint_fixture.h"

namespace jobix {
namespace {

struct Rendering {
    const char* name;
    std::string text;
    int16_t colour, background, blink, markers;
    bool literal;
    std::string coded;    // '$' for ESC
    std::string visible;
};

TEST(ColourCode, RendersTextsByteForByte) {
    const std::vector<Rendering> cases = {
        {"marker pair", "[^Y^]es", 7, 0, 0, 1, false,
         "$[0;37;40m[$[0m$[1;31;40mY$[0m$[0;37;40m]es", "[Y]es"},
        {"blinking bright word", "(%}ENTER})", 7, 0, 0, 1, false,
         "$[0;37;40m($[0m$[1;37;40m$[5;37;40mENTER$[0m$[0;37;40m)", "(ENTER)"},
        {"pair inside a highlighted word", "@a ^b^ c@d", 7, 0, 0, 1, false,
         "$[0;37;40m$[0m$[1;36;40ma $[0m$[1;31;40mb$[0m$[0;37;40m c$[0m$[0;37;40md", "a b cd"},
        {"unpaired marker", "2^3", 7, 0, 0, 1, false, "$[0;37;40m2^3", "2^3"},
        {"prefixes away from markers", "5*3 % x*", 7, 0, 0, 1, false, "$[0;37;40m5*3 % x*", "5*3 % x*"},
        {"dim word", "*@Q@uit", 7, 0, 0, 1, false,
         "$[0;37;40m$[0m$[0;36;40mQ$[0m$[0;37;40muit", "Quit"},
        {"dim blinking word", "%*{N{", 7, 0, 0, 1, false,
         "$[0;37;40m$[0m$[5;33;40mN$[0m$[0;37;40m", "N"},
        {"blinking dim word", "*%{N{", 7, 0, 0, 1, false,
         "$[0;37;40m$[0m$[5;33;40mN$[0m$[0;37;40m", "N"},
        {"blinking dark text", "hi", 7, 0, 1, 1, false, "$[5;37;40mhi", "hi"},
        {"blinking bright text around a word", "a@b@c", 14, 0, 1, 1, false,
         "$[1;33;40m$[5;33;40ma$[0m$[1;36;40mb$[0m$[1;33;40m$[5;33;40mc", "abc"},
        {"adjacent markers", "x@@y", 7, 0, 0, 1, false, "$[0;37;40mx$[0m$[1;36;40m$[0m$[0;37;40my", "xy"},
        {"pair across words", "^a b c^", 7, 0, 0, 1, false, "$[0;37;40m$[0m$[1;31;40ma b c$[0m$[0;37;40m", "a b c"},
        {"background under the word", "~w~", 7, 1, 0, 1, false, "$[0;37;44m$[0m$[1;34;44mw$[0m$[0;37;44m", "w"},
        {"markers off", "[^Y^]es", 7, 0, 0, 0, false, "$[0;37;40m[^Y^]es", "[^Y^]es"},
        {"literal echo keeps pairs, loses prefixes in V", "*@hi@", 7, 0, 0, 1, true, "$[0;37;40m*@hi@", "hi@"},
        {"colours off the table", "z", 20, 9, 0, 1, false, "$[1;37;40mz", "z"},
    };
    for (const auto& c : cases) {
        ColourCoded r = render_colour_code(c.text, c.colour, c.background, c.blink, c.markers, c.literal, -1);
        EXPECT_EQ(r.coded, esc(c.coded)) << c.name;
        EXPECT_EQ(r.visible, c.visible) << c.name;
    }
}

TEST(ColourCode, EachMarkerHasItsBrightAndDimColour) {
    struct Case {
        char marker;
        const char *bright, *dim;
    } cases[] = {
        {'@', "[1;36;", "[0;36;"}, {'^', "[1;31;", "[0;31;"}, {'|', "[1;35;", "[0;35;"},
        {'{', "[1;33;", "[0;33;"}, {'}', "[1;37;", "[0;37;"}, {'~', "[1;34;", "[0;34;"},
        {'`', "[1;32;", "[0;32;"},
    };
    for (const auto& c : cases) {
        const std::string word = std::string(1, c.marker) + "w" + c.marker;
        EXPECT_EQ(render_colour_code(word, 0, 0, 0, 1, false, -1).coded,
                  esc(std::string("$[0;30;40m$[0m$") + c.bright + "40mw$[0m$[0;30;40m"))
            << c.marker;
        EXPECT_EQ(render_colour_code("*" + word, 0, 0, 0, 1, false, -1).coded,
                  esc(std::string("$[0;30;40m$[0m$") + c.dim + "40mw$[0m$[0;30;40m"))
            << c.marker;
    }
}

// Every short text over markers, prefixes and letters: the rendering ends,
// and V is the text with only prefix and marker characters taken out.
TEST(ColourCode, AnyShortTextRendersAndOnlyLosesCodeCharacters) {
    const std::string alphabet = "@^*%a}";
    auto is_subsequence_dropping_code = [](const std::string& v, const std::string& text) {
        size_t k = 0;
        for (char c : text) {
            if (k < v.size() && v[k] == c)
                ++k;
            else if (std::string("@^*%}").find(c) == std::string::npos)
                return false;
        }
        return k == v.size();
    };
    std::vector<std::string> texts = {""};
    for (int length = 1; length <= 5; ++length) {
        std::vector<std::string> longer;
        for (const auto& t : texts)
            if (t.size() == static_cast<size_t>(length - 1))
                for (char c : alphabet) longer.push_back(t + c);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    for (const auto& text : texts)
        for (int16_t blink : {0, 1}) {
            ColourCoded r = render_colour_code(text, 9, 2, blink, 1, false, -1);
            ASSERT_TRUE(is_subsequence_dropping_code(r.visible, text)) << text << " -> " << r.visible;
        }
}

TEST(ColourCode, MonochromeIsWhiteOnBlack) {
    for (int16_t fg : {0, 4, 9, 15}) {
        AnsiColour c = ansi_colour(fg, 3, 0);
        EXPECT_EQ(c.fore + c.back, esc("$[1;37;40m")) << fg;
    }
}

using Cprint = DisplayTest;

TEST_F(Cprint, WritesBothScreensAndKeepsTheCursorModel) {
    CPRINT(std::string("[^Y^]es"), 7, 0, 0, 0, 5, 1, 0, 0, 0, 1);
    const std::string expected = esc("$[5;1f$[0;37;40m[$[0m$[1;31;40mY$[0m$[0;37;40m]es$[0m");
    EXPECT_EQ(caller(), expected);
    EXPECT_EQ(local(), expected);
    EXPECT_EQ(row_text(5, 1, 5), "[Y]es");
    EXPECT_EQ(screen().cell(5, 2).attr, 0x0C);
    EXPECT_EQ(screen().cell(5, 3).attr, 0x07);
    EXPECT_EQ(fw.cur_row, 5);
    EXPECT_EQ(fw.cur_col, 6);
    EXPECT_EQ(screen().attr(), 0x0F);  // the local text colour is back to 15 on 0
}

TEST_F(Cprint, OutputFormsFollowTheCallersTerminal) {
    struct Case {
        const char* name;
        int16_t ansi, colour, local_mode, local_display, bell;
        std::string to_caller, to_local;
    } cases[] = {
        {"ansi colour", -1, -1, 0, -1, 0, "$[2;3f$[0;37;40m[$[0m$[1;31;40mY$[0m$[0;37;40m]$[0m",
         "$[2;3f$[0;37;40m[$[0m$[1;31;40mY$[0m$[0;37;40m]$[0m"},
        {"monochrome", -1, 0, 0, -1, 0, "$[2;3f[Y]$[0m", "$[2;3f[Y]$[0m"},
        {"plain text", 0, -1, 0, -1, 0, "[Y]", "[Y]"},
        {"bell to the caller only", 0, -1, 0, -1, 1, "[Y]\a", "[Y]"},
        {"local session", -1, 0, 1, -1, 1, "", "$[2;3f[Y]$[0m"},
        {"local screen off", 0, -1, 0, 0, 0, "[Y]", ""},
    };
    for (const auto& c : cases) {
        sess.AnsiEnabled = c.ansi;
        sess.ColorEnabled = c.colour;
        sess.LocalMode = c.local_mode;
        sess.LocalDisplay = c.local_display;
        fw.cur_row = 1;
        fw.cur_col = 1;
        CPRINT(std::string("[^Y^]"), 7, 0, 0, c.bell, 2, 3, 0, 0, 0, 1);
        EXPECT_EQ(caller(), esc(c.to_caller)) << c.name;
        EXPECT_EQ(local(), esc(c.to_local)) << c.name;
        EXPECT_EQ(fw.cur_col, 6) << c.name;
    }
}

TEST_F(Cprint, PlainTextStillLandsAtTheModelsPositionLocally) {
    sess.AnsiEnabled = 0;
    CPRINT(std::string("abc"), 7, 0, 0, 0, 7, 30, 0, 0, 0, 1);
    EXPECT_EQ(row_text(7, 30, 32), "abc");
}

TEST_F(Cprint, CentresAndClampsThePosition) {
    struct Case {
        const char* name;
        int visible_length;
        int16_t start_row, row, col, centre;
        int16_t written_row, written_col, col_after;
    } cases[] = {
        {"38 centred", 38, 1, 1, 1, 1, 1, 21, 59},
        {"78 centred", 78, 1, 1, 1, 1, 1, 1, 79},
        {"79 centred", 79, 1, 1, 1, 1, 1, 1, 80},
        {"80 centred", 80, 1, 1, 1, 1, 1, 1, 80},
        {"81 keeps its column", 81, 1, 1, 5, 1, 1, 5, 80},
        {"row 0 stays on 23", 1, 23, 0, 1, 0, 23, 1, 2},
        {"row 30 writes on 23", 1, 1, 30, 1, 0, 23, 1, 2},
        {"column 100 writes on 80", 1, 1, 1, 100, 0, 1, 80, 80},
        {"advance held to 80", 60, 1, 1, 40, 0, 1, 40, 80},
    };
    for (const auto& c : cases) {
        fw.cur_row = c.start_row;
        fw.cur_col = 1;
        // Markers count in no length: the visible text is what is centred.
        std::string text = "@" + std::string(c.visible_length, 'x') + "@";
        CPRINT(text, 7, 0, 0, 0, c.row, c.col, 0, c.centre, 0, 1);
        const std::string position =
            "$[" + std::to_string(c.written_row) + ";" + std::to_string(c.written_col) + "f";
        EXPECT_EQ(caller().rfind(esc(position), 0), 0u) << c.name;
        EXPECT_EQ(fw.cur_row, c.written_row) << c.name;
        EXPECT_EQ(fw.cur_col, c.col_after) << c.name;
    }
}

TEST_F(Cprint, EmptyTextOnlyPlacesTheCursor) {
    CPRINT(std::string(), 0, 0, 0, 0, 9, 12, 0, 0, 0, 0);
    EXPECT_EQ(caller(), esc("$[9;12f$[0;30;40m$[0m"));
    EXPECT_EQ(fw.cur_col, 12);
    sess.AnsiEnabled = 0;
    CPRINT(std::string(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(caller(), "");
}

TEST_F(Cprint, LiteralNextLastsOneCall) {
    fw.literal_next = 1;
    CPRINT(std::string("@hi@"), 7, 0, 0, 0, 1, 1, 0, 0, 0, 1);
    EXPECT_EQ(caller(), esc("$[1;1f$[0;37;40m@hi@$[0m"));
    EXPECT_EQ(fw.literal_next, 0);
    CPRINT(std::string("@hi@"), 7, 0, 0, 0, 1, 1, 0, 0, 0, 1);
    EXPECT_EQ(caller(), esc("$[1;1f$[0;37;40m$[0m$[1;36;40mhi$[0m$[0;37;40m$[0m"));

    // Cleared by calls that render no markers at all as well.
    fw.literal_next = -1;
    CPRINT(std::string(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(fw.literal_next, 0);
}

TEST_F(Cprint, CaseConversionChangesTheCallersText) {
    struct Case {
        int16_t case_;
        const char* after;
    } cases[] = {{1, "MIXED @CASE@ 1"}, {-1, "mixed @case@ 1"}, {0, "MiXed @Case@ 1"}, {2, "MiXed @Case@ 1"}};
    for (const auto& c : cases) {
        std::string text = "MiXed @Case@ 1";
        CPRINT(text, 7, 0, 0, 0, 1, 1, 0, 0, c.case_, 1);
        EXPECT_EQ(text, c.after) << c.case_;
    }
}

TEST_F(Cprint, LineEndFollowsTheText) {
    CPRINT(std::string("ok"), 7, 0, 0, 0, 4, 10, 1, 0, 0, 1);
    EXPECT_EQ(caller(), esc("$[4;10f$[0;37;40mok$[0m\r\n"));
    EXPECT_EQ(fw.cur_row, 5);
    EXPECT_EQ(fw.cur_col, 1);
}

TEST_F(Cprint, SaylinePrintsTheMessageLine) {
    struct Case {
        int16_t msg_newline;
        std::string to_caller;
        int16_t row_after, col_after;
    } cases[] = {
        {1, "$[3;1f$[0;33;40mgo $[0m$[1;33;40mon$[0m$[0;33;40m$[0m\r\n", 4, 1},
        {0, "$[3;1f$[0;33;40mgo $[0m$[1;33;40mon$[0m$[0;33;40m$[0m", 3, 6},
        {5, "", 3, 1},
    };
    for (const auto& c : cases) {
        fw.cur_row = 3;
        fw.cur_col = 1;
        fw.msg_line = "go {on{";
        fw.msg_newline = c.msg_newline;
        SAYLINE(6);
        EXPECT_EQ(caller(), esc(c.to_caller)) << c.msg_newline;
        EXPECT_EQ(fw.cur_row, c.row_after) << c.msg_newline;
        EXPECT_EQ(fw.cur_col, c.col_after) << c.msg_newline;
        EXPECT_EQ(fw.msg_newline, 1) << c.msg_newline;
    }
}

}  // namespace
}  // namespace jobix
