// The telnet layer: a byte-at-a-time state machine over the client's input
// (commands, subnegotiations, CR NUL) and the negotiation answers.
#include "platform/telnet.h"

namespace jobix {

namespace {

constexpr uint8_t kIac = 255, kDont = 254, kDo = 253, kWont = 252, kWill = 251, kSb = 250, kSe = 240;
constexpr uint8_t kBinaryOption = 0, kEcho = 1, kSga = 3;

bool we_perform(uint8_t option) { return option == kBinaryOption || option == kEcho || option == kSga; }
bool they_may_perform(uint8_t option) { return option == kBinaryOption || option == kSga; }

void say(std::string& out, uint8_t verb, uint8_t option) {
    out += static_cast<char>(kIac);
    out += static_cast<char>(verb);
    out += static_cast<char>(option);
}

}  // namespace

std::string Telnet::start() {
    std::string out;
    say(out, kWill, kEcho);
    say(out, kWill, kSga);
    say(out, kDo, kSga);
    ours_[kEcho] = Option::WantYes;
    ours_[kSga] = Option::WantYes;
    theirs_[kSga] = Option::WantYes;
    return out;
}

// Answers only requests that change an option's state, so two parties that
// both follow this rule can never bounce acknowledgements back and forth.
void Telnet::negotiate(State verb, uint8_t option, std::string& replies) {
    bool asks_us = verb == State::Do || verb == State::Dont;
    bool wants_on = verb == State::Will || verb == State::Do;
    Option& side = asks_us ? ours_[option] : theirs_[option];
    bool supported = asks_us ? we_perform(option) : they_may_perform(option);
    uint8_t agree_on = asks_us ? kWill : kDo;
    uint8_t agree_off = asks_us ? kWont : kDont;

    if (wants_on) {
        if (side == Option::WantYes) {
            side = Option::Yes;  // the answer to our own offer
        } else if (side == Option::WantNo) {
            // Agreement to an offer we have since withdrawn: the answer to
            // the withdrawal follows.
        } else if (side == Option::No) {
            if (supported) {
                side = Option::Yes;
                say(replies, agree_on, option);
            } else {
                say(replies, agree_off, option);
            }
        }
    } else {
        if (side == Option::Yes) say(replies, agree_off, option);
        side = Option::No;
    }
}

void Telnet::receive(std::string_view raw, std::string& data, std::string& replies) {
    for (char ch : raw) {
        auto b = static_cast<uint8_t>(ch);
        switch (state_) {
        case State::Cr:
            state_ = State::Data;
            if (b == 0 || b == '\n') break;  // CR NUL and CR LF are one Enter
            [[fallthrough]];
        case State::Data:
            if (b == kIac) {
                state_ = State::Iac;
            } else {
                data += ch;
                if (b == '\r' && !binary_from_client()) state_ = State::Cr;
            }
            break;
        case State::Iac:
            switch (b) {
            case kIac: data += ch; state_ = State::Data; break;
            case kWill: state_ = State::Will; break;
            case kWont: state_ = State::Wont; break;
            case kDo: state_ = State::Do; break;
            case kDont: state_ = State::Dont; break;
            case kSb: state_ = State::Sub; break;
            default: state_ = State::Data; break;  // NOP, AYT, GA, ...: dropped
            }
            break;
        case State::Will:
        case State::Wont:
        case State::Do:
        case State::Dont:
            negotiate(state_, b, replies);
            state_ = State::Data;
            break;
        case State::Sub:
            if (b == kIac) state_ = State::SubIac;
            break;
        case State::SubIac:
            state_ = b == kSe ? State::Data : State::Sub;
            break;
        }
    }
}

void Telnet::ask(Option& side, bool on, uint8_t verb_on, uint8_t verb_off, uint8_t option, std::string& out) {
    if (on && (side == Option::No || side == Option::WantNo)) {
        say(out, verb_on, option);
        side = Option::WantYes;
    } else if (!on && (side == Option::Yes || side == Option::WantYes)) {
        say(out, verb_off, option);
        side = Option::WantNo;
    }
}

std::string Telnet::binary(bool on) {
    std::string out;
    ask(ours_[kBinary], on, kWill, kWont, kBinary, out);
    ask(theirs_[kBinary], on, kDo, kDont, kBinary, out);
    return out;
}

std::string Telnet::escape(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        out += ch;
        if (static_cast<uint8_t>(ch) == kIac) out += ch;
    }
    return out;
}

}  // namespace jobix
