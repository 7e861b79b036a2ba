// Shared ground for the line drop-file tests: the fake platform at a fixed
// clock, a fresh session record, and a temporary folder for the files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/fake_platform.h"
#include "session/session_record.h"

namespace jobix {

using Lines = std::vector<std::string>;

// Lines joined as a DOS text file writes them.
inline std::string crlf(const Lines& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// The same lines with some of them replaced: {line number, new text}.
inline Lines with(Lines lines, std::initializer_list<std::pair<int, std::string>> changes) {
    for (const auto& [n, text] : changes) lines.at(static_cast<size_t>(n - 1)) = text;
    return lines;
}

class DropFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        install_platform(&fake);
        fake.fake_clock.set({1995, 3, 15, 12, 0, 0});
        sess = SessionRecord{};
        char tmpl[] = "/tmp/dropline-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        install_platform(nullptr);
        std::filesystem::remove_all(dir);
    }

    // Writes a file in the folder and points DropFilePath at it.
    std::string put(const std::string& name, const std::string& bytes) {
        std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        sess.DropFilePath = path;
        return path;
    }
    std::string get(const std::string& name) const {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // What the time budget leaves after `minutes` in the door.
    void spend(int minutes) {
        sess.MinutesInDoor = static_cast<int16_t>(minutes);
        sess.TimeRemaining = static_cast<int16_t>(std::max(0, sess.TimeLeft - sess.SysopTimeAdjust - minutes));
    }

    FakePlatform fake;
    std::string dir;
};

}  // namespace jobix
