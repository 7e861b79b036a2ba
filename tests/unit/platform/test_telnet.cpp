// The telnet layer against the bytes a Linux telnet client really sends and
// expects: each row feeds the client's bytes in the given pieces and lists
// what the door should read and what it should answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/telnet.h"

namespace jobix {
namespace {

const std::string IAC = "\xff", WILL = "\xfb", WONT = "\xfc", DO = "\xfd", DONT = "\xfe", SB = "\xfa", SE = "\xf0";
const std::string ECHO_ = "\x01", SGA = "\x03", TTYPE = "\x18", NAWS = "\x1f";
const std::string NUL(1, '\0');

struct Case {
    const char* name;
    std::vector<std::string> pieces;
    std::string data;
    std::string replies;
};

TEST(Telnet, OffersEchoAndGoAheadSuppression) {
    Telnet t;
    EXPECT_EQ(t.start(), IAC + WILL + ECHO_ + IAC + WILL + SGA + IAC + DO + SGA);
}

TEST(Telnet, ClientInputAfterTheOffers) {
    // What inetutils telnet answers to the offers, then sends per key.
    const std::string client_answers = IAC + DO + ECHO_ + IAC + DO + SGA + IAC + WILL + SGA;
    const std::vector<Case> cases = {
        {"answers to our offers are not answered again", {client_answers}, "", ""},
        {"keys", {client_answers + "ab"}, "ab", ""},
        {"Enter as CR NUL", {"x\r" + NUL + "y"}, "x\ry", ""},
        {"CR LF is one CR", {"x\r\ny"}, "x\ry", ""},
        {"CR NUL split across reads", {"x\r", NUL + "y"}, "x\ry", ""},
        {"lone CR passes", {"\rz"}, "\rz", ""},
        {"lone LF passes", {"\nz"}, "\nz", ""},
        {"CR CR NUL", {"\r\r" + NUL}, "\r\r", ""},
        {"CR then a command", {"\r" + IAC + "\xf1" + "a"}, "\ra", ""},
        {"IAC IAC is byte 255", {"a" + IAC + IAC + "b"}, "a\xff" "b", ""},
        {"IAC IAC split", {"a" + IAC, IAC + "b"}, "a\xff" "b", ""},
        {"NOP, AYT, GA dropped", {"a" + IAC + "\xf1" + IAC + "\xf6" + IAC + "\xf9" + "b"}, "ab", ""},
        {"subnegotiation dropped", {"a" + IAC + SB + TTYPE + NUL + "VT100" + IAC + SE + "b"}, "ab", ""},
        {"subnegotiation split everywhere", {"a" + IAC, SB, NAWS + NUL + "P", NUL + "\x18" + IAC, SE + "b"}, "ab", ""},
        {"IAC IAC inside a subnegotiation", {IAC + SB + NAWS + IAC + IAC + NUL + IAC + SE + "c"}, "c", ""},
        {"unknown option offered by the client is refused", {client_answers + IAC + WILL + TTYPE}, "", IAC + DONT + TTYPE},
        {"unknown option asked of us is refused", {client_answers + IAC + DO + TTYPE}, "", IAC + WONT + TTYPE},
        {"refusal split across reads", {"k" + IAC + DO, TTYPE + "m"}, "km", IAC + WONT + TTYPE},
        {"refusals are never answered", {IAC + WONT + TTYPE + IAC + DONT + TTYPE}, "", ""},
        {"client turning echo off gets one acknowledgement",
         {client_answers + IAC + DONT + ECHO_ + IAC + DONT + ECHO_}, "", IAC + WONT + ECHO_},
        {"echo asked again after off is agreed once",
         {client_answers + IAC + DONT + ECHO_ + IAC + DO + ECHO_ + IAC + DO + ECHO_}, "",
         IAC + WONT + ECHO_ + IAC + WILL + ECHO_},
        {"client echo is refused", {client_answers + IAC + WILL + ECHO_}, "", IAC + DONT + ECHO_},
        {"repeated agreement is not answered", {client_answers + IAC + DO + ECHO_ + IAC + WILL + SGA}, "", ""},
        {"client turning off its go-ahead suppression", {client_answers + IAC + WONT + SGA}, "", IAC + DONT + SGA},
        {"refusing our offer ends it quietly", {IAC + DONT + ECHO_ + IAC + WONT + SGA}, "", ""},
    };
    for (const auto& c : cases) {
        Telnet t;
        t.start();
        std::string data, replies;
        for (const auto& p : c.pieces) t.receive(p, data, replies);
        EXPECT_EQ(data, c.data) << c.name;
        EXPECT_EQ(replies, c.replies) << c.name;
    }
}

TEST(Telnet, AgreesToWhatItSupportsWithoutHavingOffered) {
    Telnet t;  // no offers sent: a client that asks first
    std::string data, replies;
    t.receive(IAC + DO + SGA + IAC + WILL + SGA + IAC + DO + TTYPE, data, replies);
    EXPECT_EQ(replies, IAC + WILL + SGA + IAC + DO + SGA + IAC + WONT + TTYPE);
}

// BINARY for a file transfer: offered both ways, taken back after; while
// the client sends in BINARY its CR NUL and CR LF are data.
TEST(Telnet, BinaryBothWaysForATransfer) {
    const std::string BINARY(1, '\0');
    const std::string agreed = IAC + DO + BINARY + IAC + WILL + BINARY;
    const struct {
        const char* name;
        std::vector<std::string> pieces;  // "<on>" / "<off>": the door asks
        std::string door_says, data, replies;
    } cases[] = {
        {"offer, agreement, data", {"<on>", agreed + "a\r" + NUL + "\r\n" + IAC + IAC}, IAC + WILL + BINARY + IAC + DO + BINARY,
         "a\r" + NUL + "\r\n\xff", ""},
        {"data before the client's WILL is still plain", {"<on>", "\r" + NUL + IAC + DO + BINARY + IAC + WILL + BINARY + "\r" + NUL},
         IAC + WILL + BINARY + IAC + DO + BINARY, "\r\r" + NUL, ""},
        {"refused both ways", {"<on>", IAC + DONT + BINARY + IAC + WONT + BINARY + "\r" + NUL},
         IAC + WILL + BINARY + IAC + DO + BINARY, "\r", ""},
        {"taken back after", {"<on>", agreed, "<off>", IAC + DONT + BINARY + IAC + WONT + BINARY + "\r" + NUL},
         IAC + WILL + BINARY + IAC + DO + BINARY + IAC + WONT + BINARY + IAC + DONT + BINARY, "\r", ""},
        {"taken back before the answer came", {"<on>", "<off>", agreed + IAC + DONT + BINARY + IAC + WONT + BINARY + "\r" + NUL},
         IAC + WILL + BINARY + IAC + DO + BINARY + IAC + WONT + BINARY + IAC + DONT + BINARY, "\r", ""},
        {"asked again while on: nothing to say", {"<on>", agreed, "<on>"}, IAC + WILL + BINARY + IAC + DO + BINARY, "", ""},
        {"the client may ask first", {IAC + DO + BINARY + IAC + WILL + BINARY + "\r" + NUL}, "", "\r" + NUL,
         IAC + WILL + BINARY + IAC + DO + BINARY},
    };
    for (const auto& c : cases) {
        Telnet t;
        t.start();
        std::string says, data, replies;
        for (const auto& p : c.pieces) {
            if (p == "<on>" || p == "<off>")
                says += t.binary(p == "<on>");
            else
                t.receive(p, data, replies);
        }
        EXPECT_EQ(says, c.door_says) << c.name;
        EXPECT_EQ(data, c.data) << c.name;
        EXPECT_EQ(replies, c.replies) << c.name;
    }
}

TEST(Telnet, DoublesByte255OnOutput) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"plain\r\n", "plain\r\n"},
        {"\xff", "\xff\xff"},
        {"a\xff\xff" "b", "a\xff\xff\xff\xff" "b"},
        {std::string("\0\r", 2), std::string("\0\r", 2)},
    };
    for (const auto& c : cases) EXPECT_EQ(Telnet::escape(c.in), c.out);
}

}  // namespace
}  // namespace jobix
