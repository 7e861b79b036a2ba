// Escape sequences from the caller's terminal (cursor keys, a late answer to
// the ANSI probe such as ESC [24;80R) are dropped whole, so that their
// characters never end up typed into an answer.
#pragma once

namespace jobix {

// How long the rest of a sequence may take to follow its Esc. Longer than
// the local console's: the bytes cross a modem line or a network, and a
// caller has no use for a lone Esc at a prompt anyway.
inline constexpr double kCallerEscTimeout = 0.25;

class CallerEscapeFilter {
public:
    // Takes one byte the caller sent at the monotonic moment `now`: true
    // when it is typed input, false when it belongs to an escape sequence
    // (the Esc that starts one included).
    bool typed(unsigned char byte, double now);
    bool pending() const { return state_ != State::Ground; }
    void reset() { state_ = State::Ground; }

private:
    enum class State { Ground, Escape, Csi, Ss3 };
    static constexpr int kMaxSequence = 32;  // bytes; a longer one is junk

    State state_ = State::Ground;
    double last_ = 0;  // when the sequence's last byte came
    int length_ = 0;

    bool start(double now);
};

// The one filter over the caller's line, kept across prompts: a sequence may
// arrive while one prompt ends and the next begins.
CallerEscapeFilter& caller_escape_filter();

}  // namespace jobix
