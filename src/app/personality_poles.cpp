// The test's fixed tables: the value of a points answer, the question
// groups that decide each dichotomy, and the six poles with their bullets.
#include <stdexcept>

#include "app/personality_test.h"
#include "session/conversions.h"

namespace jobix {
namespace {

constexpr std::string_view kIntroVertBullets[] = {
    "* Like quiet for concentration",
    "* Tend to be careful with details",
    "* Have trouble remembering names and faces",
    "* Can work on a project uninterruptedly",
    "* Interested in the idea behind the Job",
    "* Dislike telephone interruptions",
    "* Think before acting, may procrastinate",
    "* Work contentedly alone",
    "* May have some problems communicating",
};
constexpr std::string_view kExtroVertBullets[] = {
    "* Like variety and action",
    "* Dislike complicated procedures",
    "* Good at greeting people",
    "* Impatient with long, slow jobs",
    "* Interested in results; getting the job done",
    "* Do not mind telephone interruptions",
    "* Act quickly, sometimes without thinking",
    "* Like to have people around",
    "* Usually communicate well",
};
constexpr std::string_view kIntuitiveBullets[] = {
    "* Like solving new problems",
    "* Dislike doing the same thing over again",
    "* Enjoy learning new skill more than using it",
    "* Work in spurts with slack periods",
    "* Frequently jump to conclusions",
    "* Patient with complicated situations",
    "* Impatient with routine details",
    "* Follow good or bad inspirations",
    "* Tend to make errors of fact",
    "* Dislike taking time for precision work",
};
constexpr std::string_view kSensitiveBullets[] = {
    "* Dislike new problems unless there are standard procedures to solve them",
    "* Like an established routine",
    "* Enjoy using skills already learned more then learning new ones",
    "* Work steadily knowing how long it will take a complete a project",
    "* Usually work all the way through a project to reach a conclusion",
    "* Impatient when the details get complicated",
    "* Patient with routine details",
    "* Rarely trust inspirations",
    "* Seldom make errors of fact",
    "* Good at precise work",
};
constexpr std::string_view kThinkerBullets[] = {
    "* May hurt people's feelings without knowing it",
    "* Like analysis and putting things in order",
    "* Tend to decide impersonally",
    "* Ignore people's wishes",
    "* Need to be treated fairly",
    "* Able to reprimand and fire",
    "* Tend to relate well to other thinker types",
    "* May seem hard-hearted",
};
constexpr std::string_view kFeelerBullets[] = {
    "* Aware of other's feelings",
    "* Enjoy pleasing others",
    "* Disturbed by office feuds",
    "* Decisions influenced  by likes/dislikes",
    "* Need occasional praise",
    "* Dislike telling others unpleasant things",
    "* Relate well to most people",
    "* Tend to be sympathetic/empathetic",
};

// Indexed [dichotomy - 1][result - 1].
constexpr PoleDescription kPoles[3][2] = {
    {{"IntroVert", kIntroVertBullets}, {"ExtroVert", kExtroVertBullets}},
    {{"Intuitive", kIntuitiveBullets}, {"Sensitive", kSensitiveBullets}},
    {{"Thinker", kThinkerBullets}, {"Feeler", kFeelerBullets}},
};

// The questions whose A points count for the first pole and B points for
// the second, one group per dichotomy.
struct ScoringGroup {
    int first_question;
    int last_question;
};
constexpr ScoringGroup kGroups[3] = {{1, 10}, {11, 19}, {20, kTestQuestions}};

}  // namespace

int16_t points_value(std::string_view answer) {
    // One key per answer; a longer text cannot come from the prompt, but
    // its number is still held to what a question can be worth.
    const int32_t v = leading_number(answer);
    return static_cast<int16_t>(v < -1 ? -1 : v > 9 ? 9 : v);
}

bool points_exceed(std::string_view a_points, std::string_view b_points) {
    return points_value(a_points) + points_value(b_points) > 5;
}

TestResults score_points(const PointsList& points) {
    int16_t results[3] = {};
    for (int g = 0; g < 3; ++g) {
        int16_t first = 0, second = 0;
        for (int q = kGroups[g].first_question; q <= kGroups[g].last_question; ++q) {
            first = static_cast<int16_t>(first + points_value(points[2 * q - 1]));
            second = static_cast<int16_t>(second + points_value(points[2 * q]));
        }
        results[g] = first < second ? 2 : 1;
    }
    return {results[0], results[1], results[2]};
}

const PoleDescription& pole_description(int dichotomy, int16_t result) {
    if (dichotomy < 1 || dichotomy > 3 || result < 1 || result > 2)
        throw std::out_of_range("no such personality pole");
    return kPoles[dichotomy - 1][result - 1];
}

std::string pole_short_heading(int dichotomy, int16_t result) {
    return "--- " + std::string(pole_description(dichotomy, result).name);
}

std::string pole_long_heading(int dichotomy, int16_t result) {
    return "--- PERSONALITY #" + std::to_string(dichotomy) + ": " +
           std::string(pole_description(dichotomy, result).name);
}

}  // namespace jobix
