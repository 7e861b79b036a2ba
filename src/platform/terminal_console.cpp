// Raw mode, the alternate screen and their undoing, the painting of the
// virtual screen, and the key bytes read from the terminal without waiting.
#include "platform/terminal_console.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/headless_console.h"
#include "platform/key_decoder.h"

namespace jobix {

namespace {

// Alternate screen on, auto-wrap off (the renderer writes the bottom-right
// cell, which must not scroll the terminal).
constexpr char kEnterScreen[] = "\x1b[?1049h\x1b[?7l";
constexpr char kLeaveScreen[] = "\x1b[0m\x1b[?25h\x1b[?7h\x1b[?1049l";

// What a signal handler needs to put the terminal back: plain data only.
struct TerminalState {
    volatile sig_atomic_t active = 0;
    int in = -1, out = -1;
    termios original{};
};
TerminalState g_term;
volatile sig_atomic_t g_resized = 0;
// The resize handler writes a byte here, so that a wait wakes and repaints
// at once (a flag alone would wait for the next output).
int g_resize_pipe[2] = {-1, -1};

// Safe inside a signal handler: write(2) and tcsetattr(3) only.
void restore_terminal() {
    if (!g_term.active) return;
    g_term.active = 0;
    const char* p = kLeaveScreen;
    size_t left = sizeof kLeaveScreen - 1;
    while (left > 0) {
        ssize_t n = ::write(g_term.out, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        p += n;
        left -= static_cast<size_t>(n);
    }
    tcsetattr(g_term.in, TCSANOW, &g_term.original);
}

// Signals that end the program by default, and faults. For the first kind a
// handler the program installed earlier still runs, and then the program
// ends its own way (which restores the terminal); a fault restores first.
struct Watched {
    int sig;
    bool fault;
};
constexpr Watched kWatched[] = {
    {SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGQUIT, false}, {SIGABRT, true},
    {SIGSEGV, true},  {SIGBUS, true},  {SIGFPE, true},  {SIGILL, true},
};
constexpr size_t kNumWatched = std::size(kWatched);
struct sigaction g_previous[kNumWatched];
struct sigaction g_previous_winch;

void chain(const struct sigaction& prev, int sig, siginfo_t* info, void* ctx) {
    if (prev.sa_flags & SA_SIGINFO) {
        if (prev.sa_sigaction) prev.sa_sigaction(sig, info, ctx);
    } else if (prev.sa_handler != SIG_DFL && prev.sa_handler != SIG_IGN) {
        prev.sa_handler(sig);
    }
}

bool ends_program(const struct sigaction& prev) {
    return !(prev.sa_flags & SA_SIGINFO) && prev.sa_handler == SIG_DFL;
}

void on_signal(int sig, siginfo_t* info, void* ctx) {
    size_t i = 0;
    while (i < kNumWatched && kWatched[i].sig != sig) ++i;
    if (i == kNumWatched) return;
    const struct sigaction& prev = g_previous[i];
    if (ends_program(prev)) {
        // Back to the default action and raised again: the signal is blocked
        // while this runs, so the program ends right after the return.
        restore_terminal();
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    if (kWatched[i].fault) restore_terminal();
    chain(prev, sig, info, ctx);
}

void on_winch(int sig, siginfo_t* info, void* ctx) {
    g_resized = 1;
    if (g_resize_pipe[1] >= 0) {
        const int saved = errno;
        [[maybe_unused]] ssize_t n = ::write(g_resize_pipe[1], "w", 1);
        errno = saved;
    }
    chain(g_previous_winch, sig, info, ctx);
}

void install_handlers_once() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction sa{};
    sa.sa_sigaction = on_signal;
    sa.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < kNumWatched; ++i) sigaction(kWatched[i].sig, &sa, &g_previous[i]);
    if (::pipe2(g_resize_pipe, O_NONBLOCK | O_CLOEXEC) != 0) g_resize_pipe[0] = g_resize_pipe[1] = -1;
    sa.sa_sigaction = on_winch;
    sigaction(SIGWINCH, &sa, &g_previous_winch);
    std::atexit(restore_terminal);
}

// The system's steady clock, for a console made without the platform's.
class SteadyClock : public Clock {
public:
    DateTime now() const override { return {}; }
    double monotonic() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void sleep(double) override {}
};

// Shown instead of the screen while the window is smaller than it.
std::string too_small_text(int cols, int rows) {
    return "\x1b[0m\x1b[2J\x1b[H\x1b[?25lThe door's screen needs a window of " + std::to_string(kMinTermCols) + " x " +
           std::to_string(kMinTermRows) + "; this one is " + std::to_string(cols) + " x " + std::to_string(rows) + ".";
}

bool terminal_too_small(int fd, int& cols, int& rows) {
    winsize ws{};
    if (ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return false;  // size unknown: try it
    cols = ws.ws_col;
    rows = ws.ws_row;
    return cols < kMinTermCols || rows < kMinTermRows;
}

}  // namespace

TerminalConsole::TerminalConsole(Clock& clock, int in_fd, int out_fd) : clock_(clock), in_(in_fd), out_(out_fd) {
    install_handlers_once();
    enter();
}

TerminalConsole::~TerminalConsole() { leave(); }

void TerminalConsole::enter() {
    if (raw_) return;
    termios original{};
    if (tcgetattr(in_, &original) != 0) return;
    termios raw = original;
    // No echo, no line editing, and no signals from keys: Ctrl-C is a key
    // like any other, the door has its own ways out.
    raw.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~OPOST;
    raw.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag = (raw.c_cflag & ~(CSIZE | PARENB)) | CS8;
    // Reads return at once with what is there, so read_key never waits.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;

    g_term.active = 0;
    g_term.in = in_;
    g_term.out = out_;
    g_term.original = original;
    g_term.active = 1;
    tcsetattr(in_, TCSANOW, &raw);
    raw_ = true;
    g_resized = 1;  // the size is looked at before the first paint
    send(kEnterScreen);
    renderer_.invalidate();
    present();
}

void TerminalConsole::leave() {
    if (!raw_) return;
    raw_ = false;
    restore_terminal();
}

void TerminalConsole::send(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(out_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{out_, POLLOUT, 0};
            poll(&p, 1, -1);
        } else {
            return;  // the terminal is gone; the door goes on without it
        }
    }
}

void TerminalConsole::write(std::string_view bytes) {
    screen_.feed(bytes);
    if (!held_) present();
}

void TerminalConsole::present() {
    if (!raw_) return;
    if (g_resized) {
        g_resized = 0;
        int cols = 0, rows = 0;
        const bool small = terminal_too_small(out_, cols, rows);
        if (small) send(too_small_text(cols, rows));
        too_small_ = small;
        renderer_.invalidate();
    }
    if (too_small_) return;
    send(renderer_.paint(screen_));
}

size_t TerminalConsole::service_fds(pollfd* fds, size_t max) const {
    if (!raw_ || g_resize_pipe[0] < 0 || max == 0) return 0;
    fds[0] = pollfd{g_resize_pipe[0], POLLIN, 0};
    return 1;
}

void TerminalConsole::serve() {
    char buf[64];
    while (g_resize_pipe[0] >= 0 && ::read(g_resize_pipe[0], buf, sizeof buf) > 0) {
    }
    // Back to a size that holds the screen: painted whole at once.
    if (g_resized) present();
}

void TerminalConsole::repaint() {
    renderer_.invalidate();
    present();
}

void TerminalConsole::fill() {
    char buf[256];
    for (;;) {
        ssize_t n = ::read(in_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        if (pending_.empty()) pending_since_ = clock_.monotonic();
        pending_.append(buf, static_cast<size_t>(n));
        if (static_cast<size_t>(n) < sizeof buf) return;
    }
}

std::string TerminalConsole::read_key() {
    if (!raw_) return {};
    fill();
    while (!pending_.empty()) {
        double now = clock_.monotonic();
        // The same sum as key_deadline(), so that waiting until then is enough.
        KeyResult r = decode_key(pending_, now >= pending_since_ + kEscTimeout);
        if (r.status == KeyStatus::Partial) return {};
        pending_.erase(0, r.used);
        pending_since_ = pending_.empty() ? std::numeric_limits<double>::infinity() : now;
        if (r.status == KeyStatus::Key) return r.key;
    }
    return {};
}

double TerminalConsole::key_deadline() const {
    if (pending_.empty()) return std::numeric_limits<double>::infinity();
    // Keys already complete are due now; a sequence in progress at its timeout.
    if (decode_key(pending_, false).status != KeyStatus::Partial) return clock_.monotonic();
    return pending_since_ + kEscTimeout;
}

void TerminalConsole::beep() {
    if (raw_) send("\a");
}

void TerminalConsole::suspend() { leave(); }

void TerminalConsole::resume() {
    enter();  // repaints the whole screen
}

std::unique_ptr<Console> make_console(bool use_terminal, Clock& clock) {
    if (!use_terminal || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return std::make_unique<HeadlessConsole>(false);
    int cols = 0, rows = 0;
    if (terminal_too_small(STDOUT_FILENO, cols, rows)) {
        std::fprintf(stderr,
                     "jobix: the local screen needs a terminal of at least %d x %d; this one is %d x %d.\n"
                     "jobix: going on without the local display.\n",
                     kMinTermCols, kMinTermRows, cols, rows);
        return std::make_unique<HeadlessConsole>(false);
    }
    return std::make_unique<TerminalConsole>(clock);
}

std::unique_ptr<Console> make_console(bool use_terminal) {
    static SteadyClock steady;
    return make_console(use_terminal, steady);
}

}  // namespace jobix
