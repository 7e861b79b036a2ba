// Shared ground for the session start and end tests: the fake door at a
// fixed clock, fresh start-up state, and a scratch folder that is the
// door's current directory while a test runs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "display/error_trap.h"
#include "display/terminal_io.h"
#include "fake_door.h"
#include "lintel/door_start.h"
#include "platform/serial.h"
#include "session/framework.h"
#include "session/program_end.h"
#include "session/session_record.h"
#include "temp_tree.h"

namespace jobix {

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

class LintelTest : public FakeDoorTest<> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        clock_at(14, 2, 11);
        set_output_controls();
        run_error = {};
        command_tail.clear();
        drop_file_option.clear();
        set_dos_version(6, 22);
        ASSERT_TRUE(tree.enter());
    }
    void TearDown() override {
        close_config_file();
        set_carrier_lost_path(nullptr);
        FakeDoorTest::TearDown();
    }

    // A file in the folder, in a subfolder made for it when it names one.
    void put(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(tree.path(name)).parent_path());
        tree.file(name, bytes);
    }
    std::string get(const std::string& name) const { return tree.read(name); }
    bool exists(const std::string& name) const { return tree.exists(name); }

    // Runs `f`, which must end the program; the exit code it ended with.
    template <typename F>
    int ends_with_code(F f) {
        if (const std::optional<int> code = program_end_code(f)) return *code;
        ADD_FAILURE() << "the program did not end";
        return -1;
    }

    // The local screen's row as text.
    std::string row(int r) { return row_of(screen(), r); }
    std::string screen_text() {
        std::string s;
        for (int r = 1; r <= 25; ++r) s += row(r) + "\n";
        return s;
    }
    double now() const { return fake.fake_clock.monotonic(); }

    TempTree tree{"lintel"};
    const std::string& dir = tree.root();
};

}  // namespace jobix
