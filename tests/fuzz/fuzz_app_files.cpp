// Fuzz targets for the files the door reads besides the drop file: its
// configuration, jobix.dat, client.dat, the question and answer files,
// test.dat, the tips and myths pages and resume.ctl. Each input is the file;
// the door runs the screens that read it, the caller typing a few keys.
#include <string>

#include "app/company_registry.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/user_file.h"
#include "fuzz_target.h"
#include "lintel/door_start.h"
#include "lintel/show_file.h"
#include "session/session_record.h"

namespace jobix::fuzz {
namespace {

// The caller "JOHN DOE" represents ACME (no password) and took the test.
void put_business_and_caller() {
    CompanyRecord acme{"JOHN DOE", "Acme Tools", "We make tools.", "ACME", ""};
    put(kClientFile, encode_company_record(acme));
    put(kUserFile, encode_user_record({"JOHN DOE", 1, 2, 1}));
}

// A service of the main menu for a caller who typed `keys`, with the
// caller's record looked up first as start-up does.
void run_service(void (*service)(), std::deque<std::string> keys) {
    start_remote_session(std::move(keys));
    door_runs([&] {
        look_up_caller();
        service();
    });
}

std::deque<std::string> repeated(std::deque<std::string> keys, const std::string& key, int times) {
    for (int i = 0; i < times; ++i) keys.push_back(key);
    return keys;
}

}  // namespace
}  // namespace jobix::fuzz

using namespace jobix;
using namespace jobix::fuzz;

// The configuration file, as DOORSTART reads it with the caller's DOOR.SYS.
FUZZ_TARGET(config) {
    fresh_door();
    put_door_sys();
    put("DOOR.CFG", data);
    command_tail = "DOOR.CFG";
    door_runs([] { DOORSTART(); });
    close_config_file();
}

// jobix.dat: the caller found or added, the results written and read back.
FUZZ_TARGET(jobix_dat) {
    fresh_door();
    put(kUserFile, data);
    door_runs([] {
        const UserLookup first = find_or_add_user("JOHN DOE");
        write_user_results(first.recno, 2, 1, 2);
        const UserRecord back = read_user_record(first.recno);
        if (back.personality1 != 2 || back.personality2 != 1 || back.personality3 != 2)
            fault("the results written to record " + std::to_string(first.recno) + " read back otherwise");
        const UserLookup again = find_or_add_user("JOHN DOE");
        if (again.recno != first.recno || again.added)
            fault("the caller of record " + std::to_string(first.recno) + " is not found again");
    });
}

// client.dat: the business menu of the representative it names, with the
// password it holds, reading the answers and opening the protocol menu.
FUZZ_TARGET(client_dat) {
    fresh_door();
    put(kClientFile, data);
    put("ACME.ASW", "Some answers\r\n");
    std::string password;
    door_runs([&] {
        if (const auto rep = find_representative("JOHN DOE")) password = cut_trailing_blanks(rep->password);
    });
    run_service(business_menu, {password + "\r", "3", "\r", "\r", "4", "A", "\r", "5"});
}

// A question file: the interview browse and the interview answered.
FUZZ_TARGET(questions) {
    fresh_door();
    put_business_and_caller();
    put("ACME.INV", data);
    run_service(browse_interviews, repeated({"I"}, "An answer\r", 12));
}

// An answer file (and any data file the paged display shows).
FUZZ_TARGET(answers) {
    fresh_door();
    put("ACME.ASW", data);
    start_remote_session({"\r", "\r", "\r", "E"});
    door_runs([] {
        std::string name = "ACME.ASW";
        SHOWPAGED(name, 1, 1);
    });
}

FUZZ_TARGET(test_dat) {
    fresh_door();
    put("test.dat", data);
    std::deque<std::string> keys = {"Y"};
    for (int question = 0; question < 28; ++question) keys.insert(keys.end(), {"2", "3"});
    run_service(personality_test, repeated(keys, "\r", 3));
}

FUZZ_TARGET(tips) {
    fresh_door();
    put("tips.dat", data);
    run_service(show_tips, repeated({}, "Y", 4));
}

FUZZ_TARGET(myths) {
    fresh_door();
    put("myth.dat", data);
    run_service(show_myths, repeated({}, "Y", 4));
}

// resume.ctl: the resume browse for the caller it lists (or not).
FUZZ_TARGET(resume_ctl) {
    fresh_door();
    put("resume.ctl", data);
    put("12.RES", "Joe Caller\r\nEngineering\r\nExperience\r\n");
    run_service(browse_resumes, {"R", "\r", "\r", "Q"});
}
