// Shared ground for the line drop-file tests: the fake door at a fixed
// clock, and a temporary folder for the files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "fake_door.h"
#include "session/session_record.h"
#include "temp_tree.h"

namespace jobix {

// The same lines with some of them replaced: {line number, new text}.
inline Lines with(Lines lines, std::initializer_list<std::pair<int, std::string>> changes) {
    for (const auto& [n, text] : changes) lines.at(static_cast<size_t>(n - 1)) = text;
    return lines;
}

class DropFileTest : public FakeDoorTest<> {
protected:
    void SetUp() override {
        FakeDoorTest::SetUp();
        clock_at(12, 0, 0);
        ASSERT_TRUE(tree.made());
    }

    // Writes a file in the folder and points DropFilePath at it.
    std::string put(const std::string& name, const std::string& bytes) {
        tree.file(name, bytes);
        sess.DropFilePath = tree.path(name);
        return sess.DropFilePath;
    }
    std::string get(const std::string& name) const { return tree.read(name); }
    // What the time budget leaves after `minutes` in the door.
    void spend(int minutes) {
        sess.MinutesInDoor = static_cast<int16_t>(minutes);
        sess.TimeRemaining = static_cast<int16_t>(std::max(0, sess.TimeLeft - sess.SysopTimeAdjust - minutes));
    }

    TempTree tree{"dropline"};
    const std::string& dir = tree.root();
};

}  // namespace jobix
