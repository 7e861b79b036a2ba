// The sysop's console on a real terminal: raw mode and the alternate screen
// while the door runs, the virtual screen painted on it, its key sequences
// decoded into the PC's keys. The terminal is put back on every way out:
// the destructor, exit(), and the signals that end the program.
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/renderer.h"

namespace jobix {

class TerminalConsole : public Console {
public:
    // Takes over the terminal: both descriptors must be that terminal's
    // (usually standard input and output). `clock` times the lone Esc and
    // must be the clock the wait primitive uses.
    TerminalConsole(Clock& clock, int in_fd = 0, int out_fd = 1);
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    VirtualScreen& screen() override { return screen_; }
    void write(std::string_view bytes) override;
    void present() override;
    void hold_painting(bool held) override { held_ = held; }

    std::string read_key() override;
    int poll_fd() const override { return raw_ ? in_ : -1; }
    double key_deadline() const override;
    // A resize: painted again at once; while the window is smaller than
    // 80 x 25 it says so instead of showing a cut screen.
    size_t service_fds(pollfd* fds, size_t max) const override;
    void serve() override;
    void repaint() override;

    void beep() override;
    void suspend() override;
    void resume() override;
    bool has_terminal() const override { return true; }

private:
    Clock& clock_;
    int in_, out_;
    VirtualScreen screen_;
    Renderer renderer_;
    bool raw_ = false;
    bool held_ = false;
    bool too_small_ = false;
    std::string pending_;  // key bytes read and not yet decoded
    double pending_since_ = std::numeric_limits<double>::infinity();

    void enter();
    void leave();
    void send(std::string_view bytes);
    void fill();
};

// The smallest terminal that shows the whole virtual screen.
inline constexpr int kMinTermCols = 80;
inline constexpr int kMinTermRows = 25;

// The sysop's console: a TerminalConsole when `use_terminal` is set and
// standard input and output are a terminal of at least 80 x 25; otherwise a
// headless one. A terminal that is too small gets a message on standard
// error and the door goes on headless, so the caller's session is not lost
// over the size of the sysop's window.
std::unique_ptr<Console> make_console(bool use_terminal, Clock& clock);
// The same with a monotonic clock of its own (the system's steady clock);
// the wait primitive must then count in the same seconds.
std::unique_ptr<Console> make_console(bool use_terminal);

}  // namespace jobix
