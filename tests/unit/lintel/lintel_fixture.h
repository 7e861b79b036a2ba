// Shared ground for the session start and end tests: the fake platform at a
// fixed clock, fresh session and framework state, and a scratch folder that
// is the door's current directory while a test runs.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "display/error_trap.h"
#include "display/terminal_io.h"
#include "lintel/door_start.h"
#include "platform/fake_platform.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_record.h"

namespace jobix {

using Lines = std::vector<std::string>;

inline std::string crlf(const Lines& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// A remote DOOR.SYS on port 1: 38400 baud, the local screen on, colour
// off (NG), 60 minutes left, a last call date the reader rewrites.
inline Lines door_sys_lines() {
    Lines l(52);
    l[0] = "COM1:";
    l[1] = "38400";
    l[5] = "Y";
    l[9] = "JOHN DOE";
    l[16] = "01/15/95";
    l[18] = "60";
    l[19] = "NG";
    return l;
}

class LintelTest : public ::testing::Test {
protected:
    void SetUp() override {
        install_platform(&fake);
        fake.fake_clock.set({1995, 3, 15, 14, 2, 11});
        sess = SessionRecord{};
        fw = Framework{};
        fw.CRLF = "\r\n";
        fw.ESC = "\x1b";
        run_error = {};
        command_tail.clear();
        set_dos_version(6, 22);
        char tmpl[] = "/tmp/lintel-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        old_dir = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        close_config_file();
        COMCLOSE();
        arm_carrier_event(false);
        set_carrier_loss_handler(nullptr);
        set_carrier_lost_path(nullptr);
        std::filesystem::current_path(old_dir);
        std::filesystem::remove_all(dir);
        install_platform(nullptr);
    }

    void put(const std::string& name, const std::string& bytes) {
        std::filesystem::path p = std::filesystem::path(dir) / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::string get(const std::string& name) const {
        std::ifstream in(std::filesystem::path(dir) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(std::filesystem::path(dir) / name); }

    // Runs `f`, which must end the program; the exit code it ended with.
    template <typename F>
    int ends_with_code(F f) {
        try {
            f();
        } catch (const ProgramEnd& end) {
            return end.exit_code;
        }
        ADD_FAILURE() << "the program did not end";
        return -1;
    }

    // The local screen's row as text.
    std::string row(int r) {
        std::string s;
        for (int c = 1; c <= 80; ++c) s.push_back(static_cast<char>(screen().cell(r, c).ch));
        return s;
    }
    std::string screen_text() {
        std::string s;
        for (int r = 1; r <= 25; ++r) s += row(r) + "\n";
        return s;
    }
    VirtualScreen& screen() { return fake.fake_console.screen(); }
    double now() const { return fake.fake_clock.monotonic(); }

    FakePlatform fake;
    MemoryLine& line = *fake.line;
    std::string dir;
    std::filesystem::path old_dir;
};

}  // namespace jobix
