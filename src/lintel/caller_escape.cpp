// The caller's escape-sequence filter: a small state machine over the bytes
// of ESC sequences (two-byte, CSI and SS3), with a timeout between bytes.
#include "lintel/caller_escape.h"

namespace jobix {

namespace {

constexpr unsigned char kEsc = 27;

bool is_final(unsigned char b) { return b >= 0x40 && b <= 0x7E; }
// Parameters (0x30..0x3F) and intermediates (0x20..0x2F) of a CSI sequence.
bool is_csi_middle(unsigned char b) { return b >= 0x20 && b <= 0x3F; }

}  // namespace

bool CallerEscapeFilter::start(double now) {
    state_ = State::Escape;
    last_ = now;
    length_ = 1;
    return false;
}

bool CallerEscapeFilter::typed(unsigned char b, double now) {
    // The rest came too late: the Esc was a lone one, and this byte is new.
    if (state_ != State::Ground && now - last_ > kCallerEscTimeout) state_ = State::Ground;

    if (state_ == State::Ground) return b == kEsc ? start(now) : true;

    last_ = now;
    if (++length_ > kMaxSequence) {
        state_ = State::Ground;
        return false;
    }
    switch (state_) {
    case State::Escape:
        if (b == '[') {
            state_ = State::Csi;
            return false;
        }
        if (b == 'O') {
            state_ = State::Ss3;
            return false;
        }
        // Alt with a key: Esc and one printable character.
        if (b >= 0x20 && b <= 0x7E) {
            state_ = State::Ground;
            return false;
        }
        break;
    case State::Csi:
        if (is_csi_middle(b)) return false;
        if (is_final(b)) {
            state_ = State::Ground;
            return false;
        }
        break;
    case State::Ss3:
        if (is_final(b)) {
            state_ = State::Ground;
            return false;
        }
        break;
    case State::Ground:
        break;
    }
    // A control character or a high byte cuts the sequence off: what came
    // so far is dropped, and the byte itself counts as it would alone.
    state_ = State::Ground;
    return b == kEsc ? start(now) : true;
}

CallerEscapeFilter& caller_escape_filter() {
    static CallerEscapeFilter filter;
    return filter;
}

}  // namespace jobix
