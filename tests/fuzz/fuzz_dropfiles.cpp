// Fuzz targets for the drop-file formats: each input is the BBS's file (and
// the files read beside it, split at kPartBreak); the door reads it, finishes
// the session record, writes it back and must be able to read what it wrote.
#include <algorithm>
#include <array>
#include <string>

#include "display/status_line.h"
#include "dropfile/formats.h"
#include "fuzz_target.h"
#include "session/session_record.h"

namespace jobix::fuzz {
namespace {

// The files of one format, the drop file first.
template <size_t N>
using Files = std::array<const char*, N>;

// PCBoard's USERS file is named inside PCBOARD.DAT: kept to the scratch
// folder, so that no input reads or writes a file outside it.
std::string in_folder_only(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    return text;
}

template <size_t N>
void round_trip(const Files<N>& files, std::string_view data) {
    fresh_door();
    const std::vector<std::string> texts = parts(data, N);
    for (size_t i = 0; i < N; ++i)
        put(files[i], std::string_view(files[i]) == "PCBOARD.DAT" ? in_folder_only(texts[i]) : texts[i]);

    const DropFormat* format = drop_format_for_path(files[0]);
    if (!format) fault(std::string("no format reads ") + files[0]);
    sess.DropFilePath = files[0];
    if (!door_runs([&] {
            format->read();
            FINISHSESSION();
        }))
        return;
    if (!format->write || !door_runs([&] { format->write(); })) return;

    // What the door wrote back is a drop file of the same format.
    const std::string written = get(files[0]);
    sess = SessionRecord{};
    sess.DropFilePath = files[0];
    if (!door_runs([&] {
            format->read();
            FINISHSESSION();
        }))
        fault(std::string("the door cannot read the ") + files[0] + " it wrote (" +
              std::to_string(written.size()) + " bytes)");
}

}  // namespace
}  // namespace jobix::fuzz

using jobix::fuzz::Files;
using jobix::fuzz::round_trip;

FUZZ_TARGET(door_sys) { round_trip(Files<1>{"DOOR.SYS"}, data); }
FUZZ_TARGET(userinfo_dat) { round_trip(Files<2>{"USERINFO.DAT", "DOOR.SYS"}, data); }
FUZZ_TARGET(callinfo_bbs) { round_trip(Files<1>{"CALLINFO.BBS"}, data); }
FUZZ_TARGET(dorinfo_def) { round_trip(Files<1>{"DORINFO1.DEF"}, data); }
FUZZ_TARGET(sfdoors_dat) { round_trip(Files<1>{"SFDOORS.DAT"}, data); }
FUZZ_TARGET(gtuser_bbs) { round_trip(Files<1>{"GTUSER.BBS"}, data); }
FUZZ_TARGET(tribbs_sys) { round_trip(Files<1>{"TRIBBS.SYS"}, data); }
FUZZ_TARGET(pcboard_sys) { round_trip(Files<3>{"PCBOARD.SYS", "PCBOARD.DAT", "USERS"}, data); }
FUZZ_TARGET(users_sys) { round_trip(Files<4>{"USERS.SYS", "PCBOARD.SYS", "PCBOARD.DAT", "USERS"}, data); }
FUZZ_TARGET(door32_sys) { round_trip(Files<1>{"DOOR32.SYS"}, data); }
// A new format gets its line here, and its seeds in corpus/<target>/.
