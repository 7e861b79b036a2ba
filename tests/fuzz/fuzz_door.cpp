// The fuzz targets' door: the fake platform, the scratch folder that is the
// door's current directory for the whole run, and a remote caller whose
// keys come from a list, one per wait.
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/app_state.h"
#include "fuzz_target.h"
#include "lintel/door_start.h"
#include "platform/fake_platform.h"
#include "platform/runtime_error.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_record.h"

namespace jobix::fuzz {

namespace {

// A DOOR.SYS of a caller with an hour left, without ANSI (the probe's part
// is played by start_remote_session).
constexpr std::string_view kDoorSys =
    "COM1:\r\n38400\r\n8\r\n1\r\n38400\r\nY\r\nN\r\nY\r\nY\r\nJOHN DOE\r\nSpringfield\r\n"
    "555-0134\r\n555-0188\r\n\r\n50\r\n27\r\n01/15/95\r\n3600\r\n60\r\nNG\r\n23\r\nN\r\n1\r\n"
    "1\r\n12/31/99\r\n42\r\nZ\r\n12\r\n57\r\n128\r\n2048\r\n07/22/66\r\n\r\n\r\nSam Sysop\r\n"
    "JohnD\r\n02:30\r\nY\r\nN\r\nY\r\n7\r\n0\r\n01/15/95\r\n14:02\r\n14:05\r\n25\r\n3\r\n"
    "1850\r\n9476\r\nLooking for work\r\n4\r\n16\r\n";

FakePlatform* fake = nullptr;
std::deque<std::string> keys;

// The scratch folder, made once for the process and removed at its end.
std::string scratch;

void remove_scratch() {
    if (scratch.empty()) return;
    if (::chdir("/") != 0) return;
    if (DIR* d = ::opendir(scratch.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") ::unlink((scratch + "/" + name).c_str());
        }
        ::closedir(d);
    }
    ::rmdir(scratch.c_str());
}

void enter_scratch() {
    if (!scratch.empty()) return;
    // In memory where the system offers it: the door syncs every file it
    // writes, which on a disk would make the targets crawl.
    for (const char* base : {"/dev/shm", "/tmp"}) {
        std::string tmpl = std::string(base) + "/jobix-fuzz-XXXXXX";
        if (::mkdtemp(tmpl.data()) && ::chdir(tmpl.c_str()) == 0) {
            scratch = tmpl;
            std::atexit(remove_scratch);
            return;
        }
    }
    fault("no scratch folder in /dev/shm or /tmp");
}

void empty_scratch() {
    DIR* d = ::opendir(".");
    if (!d) fault("the scratch folder cannot be read");
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        // A file name the door made from input is never a folder: only
        // plain files are ever left here.
        if (name != "." && name != "..") ::unlink(name.c_str());
    }
    ::closedir(d);
}

}  // namespace

std::vector<Target>& targets() {
    static std::vector<Target> all;
    return all;
}

const Target* find_target(std::string_view name) {
    for (const Target& t : targets())
        if (name == t.name) return &t;
    return nullptr;
}

void fault(const std::string& what) {
    std::fprintf(stderr, "fuzz: %s\n", what.c_str());
    std::abort();
}

void fresh_door() {
    enter_scratch();
    COMCLOSE();
    arm_carrier_event(false);
    set_carrier_loss_handler(nullptr);
    delete fake;
    fake = new FakePlatform;
    fake->fake_clock.set({1995, 1, 15, 14, 2, 11});
    install_platform(fake);
    sess = SessionRecord{};
    fw = Framework{};
    app = AppState{};
    command_tail.clear();
    keys.clear();
    empty_scratch();
}

void put(const std::string& name, std::string_view bytes) {
    std::ofstream(name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string get(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> parts(std::string_view data, size_t count) {
    std::vector<std::string> out;
    while (out.size() + 1 < count) {
        const size_t at = data.find(kPartBreak);
        if (at == std::string_view::npos) break;
        out.emplace_back(data.substr(0, at));
        data.remove_prefix(at + kPartBreak.size());
    }
    out.emplace_back(data);
    out.resize(count);
    return out;
}

void put_door_sys() { put("DOOR.SYS", kDoorSys); }

void start_remote_session(std::deque<std::string> typed) {
    put("DOOR.CFG", "DOOR.SYS\r\nFuzz BBS\r\nSam\r\nSysop\r\n");
    put_door_sys();
    command_tail = "DOOR.CFG";
    if (!door_runs([] { DOORSTART(); })) fault("the door did not start on its own DOOR.SYS");
    close_config_file();
    sess.AnsiEnabled = sess.ColorEnabled = -1;
    keys = std::move(typed);
    fake->on_idle = [] {
        if (keys.empty()) return;
        fake->line->type(keys.front());
        keys.pop_front();
    };
}

bool door_runs(const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const ProgramEnd&) {
    } catch (const RuntimeError&) {
    }
    return false;
}

}  // namespace jobix::fuzz
