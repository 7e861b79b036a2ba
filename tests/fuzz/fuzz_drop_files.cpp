// Fuzz target: the drop-file readers on any bytes a BBS (or a broken disk)
// may leave. The first byte picks the format; the rest is the file. Every
// way a reader may end (a run-time error, a refused drop file) is fine; a
// crash, a hang or a sanitizer report is not. What was read is written back
// too, so the writers meet every record a reader can make.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "dropfile/caller_check.h"
#include "dropfile/formats.h"
#include "platform/fake_platform.h"
#include "platform/runtime_error.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_record.h"

namespace {

using namespace jobix;

constexpr const char* kNames[] = {"DOOR.SYS",   "CALLINFO.BBS", "DORINFO1.DEF", "SFDOORS.DAT",
                                  "GTUSER.BBS", "TRIBBS.SYS",   "USERINFO.DAT", "PCBOARD.SYS"};

bool enter_scratch_folder() {
    char folder[] = "/tmp/jobix-fuzz-XXXXXX";
    return ::mkdtemp(folder) && ::chdir(folder) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FakePlatform fake;
    static const bool ready = (install_platform(&fake), enter_scratch_folder());
    if (!ready || size == 0) return 0;
    const char* name = kNames[data[0] % std::size(kNames)];
    {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    // USERINFO.DAT is read after the DOOR.SYS beside it: the same bytes.
    if (std::string(name) == "USERINFO.DAT") {
        std::ofstream out("DOOR.SYS", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    sess = SessionRecord{};
    fw = Framework{};
    sess.DropFilePath = name;
    const DropFormat* format = drop_format_for_path(name);
    try {
        format->read();
        check_caller_described();
        if (format->write) format->write();
    } catch (const RuntimeError&) {
    } catch (const ProgramEnd&) {
    }
    return 0;
}
