// The tips and myths readers as a caller pages through them: headings,
// page breaks, the "More" prompt, the closing message, and the files that
// end or break pages in unusual places.
#include <string>
#include <vector>

#include "app/services.h"
#include "platform/runtime_error.h"
#include "test_caller_script.h"

namespace jobix {
namespace {

using Reader = CallerScript;

const std::string kMore = "More - [Y]es or [N]o :";

// What the caller saw at one prompt: the heading and rows 5 to 22.
struct Page {
    std::string heading;
    std::string body;
};

struct ReaderCase {
    const char* name;
    std::vector<std::string> file;
    std::vector<std::string> keys;
    std::vector<Page> pages;  // one per prompt, the Enter pause included
    bool closing;             // the reader ended at the end of the file
};

void run_cases(Reader& t, void (*reader)(), const char* file, const std::vector<ReaderCase>& cases,
               const std::string& closing) {
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        t.shots.clear();
        t.put(file, crlf(c.file));
        t.answers(c.keys);
        reader();
        EXPECT_TRUE(t.script_done());
        ASSERT_EQ(t.shots.size(), c.pages.size());
        for (size_t i = 0; i < c.pages.size(); ++i) {
            EXPECT_EQ(t.shots[i].heading(), c.pages[i].heading) << "prompt " << i + 1;
            EXPECT_EQ(t.shots[i].rows(5, 22), c.pages[i].body) << "prompt " << i + 1;
        }
        // The reader ends at the Enter pause after the closing message, or
        // straight from the "More" prompt.
        EXPECT_EQ(t.shots.back().row(23).find("Press (ENTER) to Continue") != std::string::npos, c.closing);
        EXPECT_EQ(t.now().rows(5, 22).find(closing) != std::string::npos, c.closing);
    }
}

TEST_F(Reader, TipsPageByPage) {
    const std::string more = "\n\n\n" + kMore;
    run_cases(*this, show_tips, "TIPS.DAT",
              {
                  {"no marker: one page, then the closing message",
                   {"first", "second"}, {"\r"},
                   {{"Interview Tip #1", "first\nsecond\nEnd of tips."}}, true},
                  {"empty file: the heading and the closing message",
                   {}, {"\r"},
                   {{"Interview Tip #1", "End of tips."}}, true},
                  {"a blank before the number from page 2 on; an empty line prints",
                   {"one", "!", "two", "", "  indented", "!--- rest ignored", "three"},
                   {"y", "Y", "\r"},
                   {{"Interview Tip #1", "one" + more},
                    {"Interview Tip # 2", "two\n\n  indented" + more},
                    {"Interview Tip # 3", "three\nEnd of tips."}},
                   true},
                  {"any answer but N goes on, the time-out too",
                   {"one", "!", "two", "!", "three", "!", "four"},
                   {"\r", kTimeOut, "x", "\r"},
                   {{"Interview Tip #1", "one" + more},
                    {"Interview Tip # 2", "two" + more},
                    {"Interview Tip # 3", "three" + more},
                    {"Interview Tip # 4", "four\nEnd of tips."}},
                   true},
                  {"n at More leaves without the closing message",
                   {"one", "!", "two"}, {"n"},
                   {{"Interview Tip #1", "one" + more}}, false},
                  {"N on a later page too",
                   {"one", "!", "two", "!", "three"}, {"y", "N"},
                   {{"Interview Tip #1", "one" + more}, {"Interview Tip # 2", "two" + more}}, false},
                  {"two markers in a row make one break",
                   {"one", "!", "!", "two"}, {"y", "\r"},
                   {{"Interview Tip #1", "one" + more}, {"Interview Tip # 2", "two\nEnd of tips."}}, true},
                  {"a last marker line ends the reader as the end of the file does",
                   {"one", "!"}, {"y", "\r"},
                   {{"Interview Tip #1", "one" + more}, {"Interview Tip # 2", "End of tips."}}, true},
              },
              "End of tips.");
}

TEST_F(Reader, MythsAreTheTwin) {
    const std::string more = "\n\n\n" + kMore;
    run_cases(*this, show_myths, "myth.dat",
              {
                  {"pages and closing",
                   {"one", "!", "two"}, {"y", "\r"},
                   {{"Interview Myth #1", "one" + more}, {"Interview Myth # 2", "two\nEnd of Myths."}}, true},
                  {"n at More", {"one", "!", "two"}, {"n"}, {{"Interview Myth #1", "one" + more}}, false},
              },
              "End of Myths.");
}

TEST_F(Reader, PageTenHeading) {
    std::vector<std::string> file;
    std::vector<std::string> keys;
    for (int page = 1; page <= 10; ++page) {
        if (page > 1) file.push_back("!");
        file.push_back("tip " + std::to_string(page));
        keys.push_back(page < 10 ? "y" : "\r");
    }
    put("tips.dat", crlf(file));
    answers(keys);
    show_tips();
    ASSERT_EQ(shots.size(), 10u);
    EXPECT_EQ(shots[0].heading(), "Interview Tip #1");
    EXPECT_EQ(shots[8].heading(), "Interview Tip # 9");
    EXPECT_EQ(shots[9].heading(), "Interview Tip # 10");
    // Centred: 80 - 18 characters leave 62, so it starts at column 31.
    EXPECT_EQ(shots[9].heading_col(), 31);
    EXPECT_EQ(shots[9].row(5), "tip 10");
}

TEST_F(Reader, Colours) {
    struct Case {
        void (*reader)();
        const char* file;
        int text_colour;
    } cases[] = {{show_tips, "tips.dat", 10}, {show_myths, "myth.dat", 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        shots.clear();
        put(c.file, crlf({"text", "!", "last"}));
        answers({"y", "\r"});
        c.reader();
        ASSERT_EQ(shots.size(), 2u);
        const Shot& first = shots[0];
        const Cell& heading = first.cell(2, first.heading_col());
        EXPECT_EQ(heading.attr & 0x7f, 1 | 7 << 4) << "heading";
        EXPECT_EQ(first.colour(5), c.text_colour);
        EXPECT_EQ(first.colour(8), 3) << "More prompt";
        EXPECT_EQ(first.cell(8, 9).attr & 15, 12) << "the highlighted Y";
        EXPECT_EQ(shots[1].colour(6), 2) << "closing message";
    }
}

TEST_F(Reader, DosEndOfFileMarkEndsTheText) {
    put("tips.dat", "one\r\ntwo\r\n\x1a");
    answers({"\r"});
    show_tips();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].rows(5, 22), "one\ntwo\nEnd of tips.");
}

TEST_F(Reader, MissingFileIsARunTimeError) {
    for (void (*reader)() : {show_tips, show_myths}) {
        try {
            reader();
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, kErrFileNotFound);
        }
    }
}

}  // namespace
}  // namespace jobix
