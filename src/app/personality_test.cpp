// The personality test as the caller takes it: the instructions, one page
// per question with the points for A and B, and the three result screens;
// a finished run rewrites the caller's three results in jobix.dat.
#include <string>
#include <string_view>
#include <vector>

#include "app/app_routines.h"
#include "app/app_state.h"
#include "app/data_lines.h"
#include "app/personality_test.h"
#include "app/services.h"
#include "app/user_file.h"
#include "display/cprint.h"
#include "display/screen.h"
#include "lintel/input.h"
#include "session/conversions.h"
#include "session/framework.h"

namespace jobix {
namespace {

constexpr const char* kTestFile = "test.dat";

struct Said {
    int16_t colour;
    std::string_view text;
};

// The instructions, block by block; a blank line follows each block.
const std::vector<std::vector<Said>> kInstructions = {
    {{13, "        You will be presented with 28 questions to determine whether your "},
     {13, " personality is Introvert or  Extrovert / Intuitive or Sensitive / Thinker or "},
     {13, " Feeler."}},
    {{11, "        You will be presented with 2 answers per question; an A and a B ."},
     {11, " Working with a total of 5 POINTS, assign A and B points points depending on"},
     {11, " which Answer best describes you.  FOR EXAMPLE: "}},
    {{12, " Do you Like to "}, {15, "        A. Listen"}, {15, "        B. Talk"}},
    {{9, "A. 3"}, {9, "B. 2"}},
    {{10, "Notice that the points for answer A and B ADD UP to 5 points. Your personality"},
     {10, "type will be appended to an Interview if you fill out an Online Interview."}},
};

void say(std::string_view text, int16_t colour) {
    fw.msg_line = text;
    SAYLINE(colour);
}

// One key at a prompt that waits on its line.
std::string ask(std::string_view prompt, int16_t colour) {
    fw.msg_newline = 0;
    say(prompt, colour);
    app.answer_len = 1;
    GETANSWER();
    return fw.last_answer;
}

bool caller_wants_test() {
    screen_heading("Personality Test");
    NEWLINES(2);
    for (const auto& block : kInstructions) {
        for (const Said& line : block) say(line.text, line.colour);
        NEWLINES(1);
    }
    return to_upper(ask("Take the Test - [^Y^]es or [^N^]o :", 3)) != "N";
}

// Asks every question of the file. False when the caller gave more than 5
// points to one question, which abandons the run.
bool ask_questions(PointsList& points) {
    const std::vector<std::string> lines = read_data_lines(kTestFile, kLocTestFile);
    size_t next = 0;
    // A missing line of a short last question reads as an empty line.
    auto read_line = [&]() { return next < lines.size() ? lines[next++] : std::string(); };
    app.list_index = 1;
    for (int question = 1;; ++question) {
        // The number comes with the blank a positive number is printed with.
        screen_heading("Question  " + std::to_string(question) + " of " + std::to_string(kTestQuestions));
        NEWLINES(2);
        if (next >= lines.size()) return true;
        say(read_line(), 15);
        say(read_line(), 9);
        say(read_line(), 9);
        NEWLINES(2);
        const std::string a = ask(" Points Assigned to A : ", 13);
        const std::string b = ask(" Points Assigned to B : ", 13);
        if (points_exceed(a, b)) {
            say("Please Re-Read Instructions. You have Exceed 5 Points per Question!", 12);
            ENTERPAUSE();
            return false;
        }
        // Questions past the list's room are asked and checked but, like
        // every question past the 28th, never counted.
        if (app.list_index + 1 < static_cast<int>(points.size())) {
            points[app.list_index] = a;
            points[app.list_index + 1] = b;
            app.list_index = static_cast<int16_t>(app.list_index + 2);
        }
    }
}

void show_pole(int dichotomy, int16_t result) {
    say(pole_short_heading(dichotomy, result), 13);
    NEWLINES(1);
    for (std::string_view bullet : pole_description(dichotomy, result).bullets) say(bullet, 11);
    ENTERPAUSE();
    int16_t black = 0;
    CLRSCR(black);
}

}  // namespace

void personality_test() {
    fw.activity = "test";
    if (!caller_wants_test()) return;
    // Fresh for every run: a short test file scores its missing questions
    // as 0, never with points left from an earlier abandoned run.
    PointsList points{};
    if (!ask_questions(points)) return;

    int16_t black = 0;
    CLRSCR(black);
    const TestResults results = score_points(points);
    // Stored before the result screens, so a caller who hangs up or dozes
    // off while reading them keeps the finished test.
    write_user_results(app.user_recno, results.personality1, results.personality2,
                       results.personality3);
    show_pole(1, results.personality1);
    show_pole(2, results.personality2);
    show_pole(3, results.personality3);
}

}  // namespace jobix
