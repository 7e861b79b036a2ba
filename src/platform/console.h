// The sysop's console: the virtual screen, shown on the real terminal when
// there is one, and the local keyboard in the PC's key form.
#pragma once

#include <poll.h>

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "platform/vscreen.h"

namespace jobix {

class Console {
public:
    virtual ~Console() = default;

    virtual VirtualScreen& screen() = 0;
    // Feeds bytes (text and ANSI sequences) to the virtual screen and shows
    // what changed.
    virtual void write(std::string_view bytes) = 0;
    // Shows what changed after direct cell writes (screen().put, restore).
    virtual void present() = 0;
    // While held, write() only feeds the virtual screen and present() alone
    // shows it: a long raw display paints at its own pace, not per write.
    virtual void hold_painting(bool held) { (void)held; }

    // The next local key without waiting: "" when none, one character for an
    // ordinary key, or character 0 followed by the scan code for an extended
    // key (F1..F10 0x3B..0x44, Home 0x47, Up 0x48, Left 0x4B, Right 0x4D,
    // Down 0x50, Alt-letters their Alt scan codes).
    virtual std::string read_key() = 0;
    // For the wait primitive: a readable descriptor when keys may have
    // arrived (-1 when none), and the monotonic moment at which a pending
    // lone Esc becomes a key (infinity when nothing is pending).
    virtual int poll_fd() const = 0;
    virtual double key_deadline() const { return std::numeric_limits<double>::infinity(); }
    // Descriptors the console looks after besides its keys (a resize, a
    // monitor's socket): the wait watches them too and calls serve() when
    // one is ready, which never blocks. The wait goes on sleeping afterwards
    // unless a key came of it (key_deadline() then says so).
    virtual size_t service_fds(pollfd* fds, size_t max) const {
        (void)fds;
        (void)max;
        return 0;
    }
    virtual void serve() {}

    // Paints the whole screen again, as if the terminal had lost it.
    virtual void repaint() { present(); }

    virtual void beep() = 0;

    // The sysop's shell: the terminal back in its normal mode while it runs,
    // then raw again and repainted whole.
    virtual void suspend() = 0;
    virtual void resume() = 0;

    virtual bool has_terminal() const = 0;
};

}  // namespace jobix
