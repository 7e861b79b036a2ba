// The caller's character set: the door's CP437 bytes as a UTF-8 terminal
// gets them (byte 255 still doubled on a telnet line), what a UTF-8 caller
// types turned into one key per character, and the setting itself: from the
// line's description, forced, or decided once and kept across a reopen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fake_platform_test.h"
#include "platform/caller_charset.h"
#include "platform/line.h"
#include "platform/serial.h"
#include "test_line_util.h"

namespace jobix {
namespace {

TEST(CallerCharset, OutputBytesAsUtf8) {
    const struct {
        const char* what;
        std::string in, out;
    } cases[] = {
        {"ASCII and controls pass", "ab\r\n\a\b\x1b[1;31m\x7f", "ab\r\n\a\b\x1b[1;31m\x7f"},
        {"single and double box lines", "\xc4\xb3\xda\xbf\xc0\xd9\xcd\xba\xc9\xbb",
         "\u2500\u2502\u250c\u2510\u2514\u2518\u2550\u2551\u2554\u2557"},
        {"blocks and shades", "\xdb\xdc\xdf\xb0\xb1\xb2\xfe", "\u2588\u2584\u2580\u2591\u2592\u2593\u25a0"},
        {"accented letters", "\x82\x8a\x81\x9a\xa4\xe1", "\u00e9\u00e8\u00fc\u00dc\u00f1\u00df"},
        {"the last byte is a no-break space, never 255", "a\xff" "b", "a\u00a0b"},
        {"first of the upper half", "\x80", "\u00c7"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp437_to_utf8(c.in), c.out) << c.what;
}

TEST(CallerCharset, TypedUtf8BecomesOneKeyPerCharacter) {
    const struct {
        const char* what;
        std::string typed;
        std::vector<int> keys;
    } cases[] = {
        {"ASCII", "aZ\r\x7f", {'a', 'Z', '\r', 0x7f}},
        {"e acute is 0x82", "\u00e9", {0x82}},
        {"box and block characters", "\u2500\u2588", {0xc4, 0xdb}},
        {"Greek beta for the sharp s", "\u03b2", {0xe1}},
        {"a character CP437 lacks is dropped whole", "a\u20acb", {'a', 'b'}},
        {"an emoji is dropped whole", "a\U0001F600b", {'a', 'b'}},
        {"a lone continuation byte", "a\x80" "b", {'a', 'b'}},
        {"a sequence cut by ASCII", "a\xc3" "b", {'a', 'b'}},
        {"a sequence cut by another lead", "\xe2\x94\xc3\xa9", {0x82}},
        {"overlong forms", "\xc0\xaf\xc1\xbf\xe0\x80\xaf\xf0\x80\x80\xaf", {}},
        {"surrogates and beyond U+10FFFF", "\xed\xa0\x80\xf4\x90\x80\x80", {}},
        {"bytes UTF-8 never uses", "\xf8\xfe\xff", {}},
        {"picture glyphs never act as controls", "\u263a\u266a\u25d8\u2302", {}},
    };
    for (const auto& c : cases) {
        Utf8Keys decoder;
        std::vector<int> keys;
        for (char ch : c.typed)
            if (int k = decoder.take(static_cast<uint8_t>(ch)); k >= 0) keys.push_back(k);
        EXPECT_EQ(keys, c.keys) << c.what;
    }
}

TEST(CallerCharset, FromTheLineDescription) {
    const struct {
        const char* description;
        Charset charset;
        bool telnet;
    } cases[] = {
        {"fd:5", Charset::Auto, false},
        {"fd:5,utf8", Charset::Utf8, false},
        {"fd:5,cp437", Charset::Cp437, false},
        {"fd:5,auto", Charset::Auto, false},
        {"fd:5,telnet,utf8", Charset::Utf8, true},
        {"fd:5,cp437,telnet", Charset::Cp437, true},
        {"listen::2323,utf8", Charset::Utf8, true},
        {"/dev/ttyS0,cp437", Charset::Cp437, false},
        {"stdio,utf8", Charset::Utf8, false},
    };
    for (const auto& c : cases) {
        std::string error;
        auto line = make_line(c.description, error);
        ASSERT_TRUE(line) << c.description << ": " << error;
        EXPECT_EQ(line->charset(), c.charset) << c.description;
        EXPECT_EQ(line->speaks_telnet(), c.telnet) << c.description;
    }
    std::string error;
    EXPECT_FALSE(make_line("fd:5,utf8,utf8", error)) << "a suffix twice is no line";
    EXPECT_FALSE(make_line("fd:5,latin1", error));
}

class CharsetOnTheLine : public FakePlatformTest<> {
protected:
    void open_port(int16_t port = 1) {
        int16_t irq = 0;
        ASSERT_EQ(COMOPEN(port, irq, 0, 0, 0, 3, 0), 0) << com_error();
    }
    // Every key the line gives; a read that completes none gives 0.
    std::vector<int> keys() {
        std::vector<int> got;
        while (COMWAITING() != 0)
            if (const int k = COMREAD(); k != 0) got.push_back(k);
        return got;
    }
};

TEST_F(CharsetOnTheLine, DoorBytesAndKeysFollowTheSetting) {
    const struct {
        Charset charset;
        std::string sent;
        std::vector<int> keys;
    } cases[] = {
        {Charset::Auto, "\xc9\xcd", {0xc3, 0xa9}},
        {Charset::Cp437, "\xc9\xcd", {0xc3, 0xa9}},
        {Charset::Utf8, "\u2554\u2550", {0x82}},
    };
    for (const auto& c : cases) {
        line.set_charset(c.charset);
        open_port();
        line.take_output();
        COMSEND("\xc9\xcd");
        EXPECT_EQ(line.take_output(), c.sent);
        line.type("\u00e9");
        EXPECT_EQ(keys(), c.keys);
        EXPECT_EQ(com_charset(), c.charset);
        COMCLOSE();
    }
}

TEST_F(CharsetOnTheLine, HalfACharacterIsNoKeyYet) {
    line.set_charset(Charset::Utf8);
    open_port();
    line.type("\xe2\x94");
    EXPECT_EQ(COMREAD(), 0);
    EXPECT_EQ(COMWAITING(), 0);  // the line is empty; the decoder holds the half
    line.type("\x80");
    EXPECT_EQ(COMREAD(), 0xc4);
    // A purge forgets half a character too.
    line.type("\xc3");
    EXPECT_EQ(COMREAD(), 0);
    COMPURGE();
    line.type("\xa9" "a");
    EXPECT_EQ(keys(), std::vector<int>{'a'});
}

TEST_F(CharsetOnTheLine, ADecisionHoldsForTheCallAndNeverOverridesAForcedSet) {
    open_port(1);
    com_decide_charset(Charset::Utf8);
    EXPECT_EQ(com_charset(), Charset::Utf8);
    COMCLOSE();
    open_port(1);  // the idle refresh reopens the port
    EXPECT_EQ(com_charset(), Charset::Utf8);
    COMCLOSE();
    open_port(2);
    EXPECT_EQ(com_charset(), Charset::Auto);
    COMCLOSE();
    com_forget_charset_decision();

    line.set_charset(Charset::Cp437);  // the description forces CP437
    open_port(1);
    com_decide_charset(Charset::Utf8);
    EXPECT_EQ(com_charset(), Charset::Cp437);
    com_set_charset(Charset::Utf8);  // a host setting may force it
    EXPECT_EQ(com_charset(), Charset::Utf8);
    COMCLOSE();
    open_port(1);  // and it holds after a reopen too
    EXPECT_EQ(com_charset(), Charset::Utf8);
}

// A telnet line as the door really writes it: the translation comes first,
// then byte 255 is doubled; UTF-8 never holds a byte 255.
class TelnetPort : public FakePlatform {
public:
    std::string description;
    std::unique_ptr<Line> make_port_line(int, std::string& error) override { return make_line(description, error); }
};

class CharsetOnATelnetLine : public FakePlatformTest<TelnetPort> {};

TEST_F(CharsetOnATelnetLine, Byte255NextToTheDoubling) {
    const struct {
        const char* suffix;
        std::string wire;
    } cases[] = {
        {",telnet,cp437", "\xda\xff\xff\xc4"},
        {",telnet,utf8", "\u250c\u00a0\u2500"},
    };
    for (const auto& c : cases) {
        test::SocketPair pair;
        fake.description = pair.description(c.suffix);
        int16_t irq = 0;
        ASSERT_EQ(COMOPEN(1, irq, 0, 0, 0, 3, 0), 0) << com_error();
        test::read_now(pair.caller());  // the telnet offers
        COMSEND("\xda\xff\xc4");
        EXPECT_EQ(test::read_now(pair.caller()), c.wire) << c.suffix;
        COMCLOSE();
    }
}

}  // namespace
}  // namespace jobix
