// The existence check, the line reader and the table machinery shared by the
// line-oriented drop files.
#include "dropfile/line_file.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <string_view>

#include "platform/clock.h"
#include "platform/dosfile.h"
#include "platform/platform.h"
#include "platform/runtime_error.h"

namespace jobix {

namespace {

// The table of the line file read last (the formats' tables are constants).
const LineFormat* format_read = nullptr;

}  // namespace

void CHECKDROPFILE(const std::string& path, int16_t step) {
    try {
        dos_check_readable(path, step);
        return;
    } catch (const RuntimeError&) {
        drop_file_error_screen("");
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
    std::string text = dos_read_file(sess.DropFilePath, format.step);
    if (auto eof = text.find('\x1a'); eof != std::string::npos) text.resize(eof);
    std::vector<std::string> as_read = split_lines(text);
    if (as_read.size() > format.rows.size()) as_read.resize(format.rows.size());

    std::vector<std::string> lines(format.rows.size());
    for (size_t i = 0; i < as_read.size(); ++i) lines[i] = format.trim ? trim(as_read[i]) : as_read[i];
    if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return trim(l).empty(); }))
        REFUSEDROPFILE("it is empty");
    apply_lines(format, lines);
    sess.DropLinesAsRead = std::move(as_read);
    format_read = &format;
    note_lines_as_taken();
}

void note_lines_as_taken() {
    sess.DropLinesAsTaken.clear();
    if (format_read == nullptr || sess.DropFileType != format_read->type) return;
    for (const LineRow& row : format_read->rows) {
        if (row.write == nullptr) break;  // a format that is only read
        std::optional<std::string> text = row.write();
        if (!text) break;
        sess.DropLinesAsTaken.push_back(std::move(*text));
    }
}

namespace {

// The digits of an integer without sign and leading zeros; empty when the
// text is not an integer.
std::string magnitude(std::string_view text, bool& negative) {
    negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return {};
    const size_t first = text.find_first_not_of('0');
    return std::string(first == std::string_view::npos ? "0" : text.substr(first));
}

bool greater_magnitude(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

}  // namespace

bool number_was_cut(std::string_view as_read, std::string_view taken) {
    static constexpr std::string_view kBounds[] = {"32767", "-32768", "2147483647", "-2147483648"};
    if (std::find(std::begin(kBounds), std::end(kBounds), taken) == std::end(kBounds)) return false;
    bool read_negative = false, taken_negative = false;
    const std::string read = magnitude(trim(std::string(as_read)), read_negative);
    const std::string bound = magnitude(taken, taken_negative);
    return !read.empty() && read_negative == taken_negative && greater_magnitude(read, bound);
}

std::string render_lines(const LineFormat& format) {
    // A number outside its field's range was used cut to the range; while
    // the session leaves the field alone, the BBS gets its own line back.
    const bool kept = sess.DropFileType == format.type;
    std::string out;
    for (size_t i = 0; i < format.rows.size(); ++i) {
        const LineRow& row = format.rows[i];
        assert(row.line == static_cast<int>(i) + 1);
        std::optional<std::string> text = row.write();
        if (!text) break;
        if (kept && i < sess.DropLinesAsRead.size() && i < sess.DropLinesAsTaken.size() &&
            *text == sess.DropLinesAsTaken[i] && number_was_cut(sess.DropLinesAsRead[i], *text))
            out += sess.DropLinesAsRead[i];
        else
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
