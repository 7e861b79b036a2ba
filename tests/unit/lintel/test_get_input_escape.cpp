// The caller's escape-sequence filter: which bytes of a stream are typed
// input, by the bytes and by the time between them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lintel/caller_escape.h"

namespace jobix {
namespace {

struct Byte {
    char c;
    double at;  // seconds
};

std::string typed_of(const std::vector<Byte>& bytes) {
    CallerEscapeFilter f;
    std::string typed;
    for (const Byte& b : bytes)
        if (f.typed(static_cast<unsigned char>(b.c), b.at)) typed.push_back(b.c);
    return typed;
}

std::vector<Byte> at_once(const std::string& s, double at = 1.0) {
    std::vector<Byte> v;
    for (char c : s) v.push_back({c, at});
    return v;
}

TEST(CallerEscape, WhatIsTyped) {
    struct Case {
        const char* what;
        std::vector<Byte> bytes;
        std::string typed;
    } cases[] = {
        {"plain text", at_once("ab 1~"), "ab 1~"},
        {"cursor key", at_once("a\x1b[Ab"), "ab"},
        {"probe answer", at_once("\x1b[24;80Rx"), "x"},
        {"application cursor key", at_once("\x1bOAy"), "y"},
        {"function key with parameters", at_once("\x1b[15;2~z"), "z"},
        {"Alt with a letter", at_once("\x1bqr"), "r"},
        {"Enter cuts a lone Esc", at_once("\x1b\r"), "\r"},
        {"control cuts a sequence", at_once("\x1b[12\x08q"), "\bq"},
        {"Esc restarts", at_once("\x1b\x1b[Bk"), "k"},
        {"a late byte is new", {{'\x1b', 1.0}, {'[', 1.5}, {'A', 1.5}}, "[A"},
        {"slow but in time", {{'\x1b', 1.0}, {'[', 1.2}, {'2', 1.4}, {'R', 1.6}, {'s', 1.6}}, "s"},
        {"junk ends", at_once("\x1b[" + std::string(40, '1') + "m"), std::string(9, '1') + "m"},
    };
    for (const Case& c : cases) EXPECT_EQ(typed_of(c.bytes), c.typed) << c.what;
}

}  // namespace
}  // namespace jobix
