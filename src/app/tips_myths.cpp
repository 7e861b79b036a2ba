// The interview tips and myths: one page reader over a text file of the
// installation, one tip or myth per page, pages ended by lines that start
// with "!". The two readers differ only in the row of the table below.
#include <string>
#include <vector>

#include "app/app_routines.h"
#include "app/app_state.h"
#include "app/data_lines.h"
#include "app/services.h"
#include "display/cprint.h"
#include "display/screen.h"
#include "lintel/input.h"
#include "session/conversions.h"
#include "session/framework.h"

namespace jobix {
namespace {

struct PageReader {
    const char* file;
    const char* heading;  // the page number follows
    int16_t text_colour;
    const char* closing;
    int16_t location;     // reported with a file error
};

constexpr PageReader kTips{"tips.dat", "Interview Tip #", 10, "End of tips.", 1310};
constexpr PageReader kMyths{"myth.dat", "Interview Myth #", 15, "End of Myths.", 1320};

bool is_marker(const std::string& line) { return !line.empty() && line[0] == '!'; }

// Page 1 is "...#1"; later pages have a blank before the number.
void page_heading(const PageReader& reader, long page) {
    std::string title = reader.heading;
    if (page > 1) title += ' ';
    title += std::to_string(page);
    screen_heading(title);
    NEWLINES(2);
}

void say(const std::string& text, int16_t colour) {
    fw.msg_line = text;
    SAYLINE(colour);
}

void run_reader(const PageReader& reader) {
    page_heading(reader, 1);
    const std::vector<std::string> lines = read_data_lines(reader.file, reader.location);
    size_t next = 0;
    long page = 1;
    for (;;) {
        // A file that ends in a marker line ends here too, after the page
        // that the marker began.
        if (next == lines.size()) {
            say(reader.closing, 2);
            ENTERPAUSE();
            return;
        }
        std::string line = lines[next++];
        if (is_marker(line)) {
            NEWLINES(2);
            fw.msg_newline = 0;
            say("More - [^Y^]es or [^N^]o :", 3);
            app.answer_len = 1;
            GETANSWER();
            if (to_upper(fw.last_answer) == "N") return;
            page_heading(reader, ++page);
            if (next == lines.size()) continue;
            // The first line of the new page is never a break itself, so
            // two markers in a row make one break.
            line = lines[next++];
        }
        if (!is_marker(line)) say(line, reader.text_colour);
    }
}

}  // namespace

void show_tips() {
    fw.activity = "tips";
    run_reader(kTips);
}
void show_myths() {
    fw.activity = "myths";
    run_reader(kMyths);
}

}  // namespace jobix
