// Interviews: a caller who has taken the personality test browses the
// businesses' question files (*.INV) and answers one; the answers, five
// lines per question, go to the business's answer file (.ASW) as one block.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/user_file.h"
#include "platform/clock.h"

namespace jobix {

inline constexpr int kAnswersPerQuestion = 5;
inline constexpr int16_t kAnswerLength = 79;
// A question file: code, company name and description, then the questions.
inline constexpr size_t kQuestionFileHeader = 3;

// Location numbers reported with a file error in these routines.
inline constexpr int16_t kLocInterviewRead = 1610;
inline constexpr int16_t kLocAnswerAppend = 1620;

struct AnsweredQuestion {
    std::string question;  // as the question file has it
    std::array<std::string, kAnswersPerQuestion> answers;
};

// The profile lines of the caller's three results: for each one of 1 or 2,
// the pole's long heading and its bullets; other values add nothing.
std::vector<std::string> profile_lines(const UserRecord& user);

// One answering as it is appended to the answer file, every line ended by
// CR LF: 76 minus signs, "MM-DD-YYYY HH:MM:SS", the caller's name, 76 minus
// signs, each question with its five answers, 76 equals signs, " Answers
// from Personality Test" and the profile lines.
std::string answer_block(const DateTime& when, std::string_view caller_name,
                         const std::vector<AnsweredQuestion>& answered, const UserRecord& user);

}  // namespace jobix
