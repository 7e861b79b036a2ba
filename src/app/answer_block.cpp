// The block one answering adds to a business's answer file: who answered
// and when, each question with its five answers, and the caller's
// personality profile under the long headings.
#include <string>

#include "app/interviews.h"
#include "app/personality_test.h"

namespace jobix {

namespace {

constexpr size_t kRuleWidth = 76;

void add_line(std::string& block, std::string_view line) {
    block.append(line);
    block.append("\r\n");
}

}  // namespace

std::vector<std::string> profile_lines(const UserRecord& user) {
    std::vector<std::string> lines;
    const int16_t results[] = {user.personality1, user.personality2, user.personality3};
    for (int dichotomy = 1; dichotomy <= 3; ++dichotomy) {
        const int16_t result = results[dichotomy - 1];
        if (result != 1 && result != 2) continue;
        lines.push_back(pole_long_heading(dichotomy, result));
        for (std::string_view bullet : pole_description(dichotomy, result).bullets) lines.emplace_back(bullet);
    }
    return lines;
}

std::string answer_block(const DateTime& when, std::string_view caller_name,
                         const std::vector<AnsweredQuestion>& answered, const UserRecord& user) {
    std::string block;
    add_line(block, std::string(kRuleWidth, '-'));
    add_line(block, date_text(when) + " " + time_text(when));
    add_line(block, caller_name);
    add_line(block, std::string(kRuleWidth, '-'));
    for (const AnsweredQuestion& q : answered) {
        add_line(block, q.question);
        for (const std::string& answer : q.answers) add_line(block, answer);
    }
    add_line(block, std::string(kRuleWidth, '='));
    add_line(block, " Answers from Personality Test");
    for (const std::string& line : profile_lines(user)) add_line(block, line);
    return block;
}

}  // namespace jobix
