// The existence check, the line reader and the table machinery shared by the
// line-oriented drop files.
#include "dropfile/line_file.h"

#include <algorithm>
#include <cassert>

#include "platform/clock.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "platform/runtime_error.h"

namespace jobix {

namespace {

constexpr double kMissingFilePause = 4.0;

// The pause a key press cuts short; nothing else is polled.
void pause_for_key(double seconds) {
    Platform& p = platform();
    const double deadline = p.clock().monotonic() + seconds;
    while (p.clock().monotonic() < deadline) {
        if (!p.console().read_key().empty()) return;
        p.wait(nullptr, deadline);
    }
}

}  // namespace

void CHECKDROPFILE(const std::string& path, int16_t step) {
    try {
        dos_check_readable(path, step);
        return;
    } catch (const RuntimeError&) {
        Console& local = platform().console();
        // Straight to the local screen: the sysop must see this whatever the
        // display switch says, and no caller's line is open yet.
        local.write("\x1b[0m\x1b[2J");
        local.beep();
        local.write("\x1b[19;20H\x1b[0;1;31;40mError reading System File!!\x1b[0m");
        local.present();
        pause_for_key(kMissingFilePause);
        // Missing, a folder, refused: the number says which, the text names
        // the file and the system's reason.
        throw;
    }
}

std::vector<std::string> READLINES(const std::string& path, int count, bool strip, int16_t location) {
    std::string text = dos_read_file(path, location);
    if (auto eof = text.find('\x1a'); eof != std::string::npos) text.resize(eof);
    std::vector<std::string> found = split_lines(text);
    std::vector<std::string> lines(static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < lines.size() && i < found.size(); ++i) {
        lines[i] = strip ? trim(found[i]) : std::move(found[i]);
    }
    return lines;
}

void apply_lines(const LineFormat& format, const std::vector<std::string>& lines) {
    static const std::string kMissing;
    for (size_t i = 0; i < format.rows.size(); ++i) {
        const LineRow& row = format.rows[i];
        assert(row.line == static_cast<int>(i) + 1);
        if (row.read) row.read(i < lines.size() ? lines[i] : kMissing);
    }
}

void read_line_file(const LineFormat& format) {
    sess.DropFileType = format.type;
    CHECKDROPFILE(sess.DropFilePath, format.step);
    const std::vector<std::string> lines =
        READLINES(sess.DropFilePath, static_cast<int>(format.rows.size()), format.trim, format.step);
    if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return trim(l).empty(); }))
        REFUSEDROPFILE("it is empty");
    apply_lines(format, lines);
}

std::string render_lines(const LineFormat& format) {
    std::string out;
    for (size_t i = 0; i < format.rows.size(); ++i) {
        const LineRow& row = format.rows[i];
        assert(row.line == static_cast<int>(i) + 1);
        std::optional<std::string> text = row.write();
        if (!text) break;
        out += *text;
        out += "\r\n";
    }
    return out;
}

void write_line_file(const LineFormat& format) {
    // Written beside the old file and renamed over it, so the BBS never finds
    // a half-written drop file after a crash or a full disk.
    dos_write_file(sess.DropFilePath, render_lines(format), format.step);
}

void port_from_line() {
    const std::string& name = sess.ComPortName;
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') {
        int32_t port = leading_number(name);
        if (port >= 1 && port <= 15) {
            sess.ComPort = static_cast<int16_t>(port);
        } else {
            sess.ComPort = 0;
            sess.LocalMode = 1;
            sess.ConnectBaud = "LOCAL";
        }
    } else {
        port_from_name();
    }
}

std::string clock_hhmm() {
    return time_text(platform().clock().now()).substr(0, 5);
}

}  // namespace jobix
