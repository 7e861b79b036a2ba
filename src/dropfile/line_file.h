// What the line-oriented drop files share: the existence check every reader
// runs first, the line reader, and the table machinery in which each format
// lists its lines with how each is read into the session and written back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "dropfile/caller_check.h"
#include "session/conversions.h"
#include "session/session_record.h"

namespace jobix {

// Ends the program through the error trap when the drop file cannot be
// opened for reading (at `step`: 53 missing, 76 its folder missing, 75 a
// folder, 70 refused), after telling the sysop on the local screen and
// pausing 4 seconds (a local key ends the pause early).
void CHECKDROPFILE(const std::string& path, int16_t step);

// Up to `count` lines of a text file; element k - 1 holds line k, and lines
// past the end of a short file are empty. Lines end in CR LF, a lone LF or a
// lone CR alike; a Ctrl-Z ends the text as it does for DOS. With `strip`,
// blanks are removed at both ends. Read errors throw at `location`.
std::vector<std::string> READLINES(const std::string& path, int count, bool strip, int16_t location);

// One line of a format: how it is read into the session and how it is
// written back. A writer that gives no text ends the file before its line.
struct LineRow {
    int line;
    void (*read)(const std::string& text);
    std::optional<std::string> (*write)();
};

struct LineFormat {
    int16_t type;  // the DropFileType code
    int16_t step;  // existence-check step code; also where read and write errors are reported
    bool trim;     // lines are stored without their surrounding blanks
    std::span<const LineRow> rows;  // lines 1, 2, ... in order
};

// Sets DropFileType, checks the file at DropFilePath, reads it and applies
// every row in line order. The lines as the BBS wrote them are kept in
// DropLinesAsRead, and note_lines_as_taken() runs.
void read_line_file(const LineFormat& format);
// True when a line as read holds an integer beyond the bound of a 16- or
// 32-bit field that the reader took it as (`taken`, as its writer gives it).
bool number_was_cut(std::string_view as_read, std::string_view taken);
// Notes what each writer of the line file read last gives now
// (DropLinesAsTaken): at write-back a line whose writer still gives the same
// text goes back as it was read. Start-up runs it again once the session is
// set up, so that values worked out after reading (the time left) count as
// the session's own.
void note_lines_as_taken();
// Applies every row to lines already read (element k - 1 is line k).
void apply_lines(const LineFormat& format, const std::vector<std::string>& lines);
// The file's text as the writers give it, each line ended by CR LF; a line
// whose number was cut to its field's range goes back as read while the
// session leaves the field alone (when this format was read).
std::string render_lines(const LineFormat& format);
// Replaces the file at DropFilePath whole with render_lines().
void write_line_file(const LineFormat& format);

// Port from the port line in ComPortName. A bare number ("2") names the port
// itself, as several current packages write it; anything else takes the
// number from the fourth character (COM2, COM2:). Outside 1 to 15 the session
// is local.
void port_from_line();

// The first five characters of the clock (hh:mm).
std::string clock_hhmm();

// A number in the range of the field it goes to.
template <typename T>
T fit(int32_t value) {
    return static_cast<T>(std::clamp<int32_t>(value, std::numeric_limits<T>::min(),
                                              std::numeric_limits<T>::max()));
}

// The common ways a line is read and written, for a session field F.
template <auto F>
void get_text(const std::string& text) {
    sess.*F = text;
}
template <auto F>
std::optional<std::string> put_text() {
    return sess.*F;
}
template <auto F>
void get_number(const std::string& text) {
    using T = std::remove_cvref_t<decltype(sess.*F)>;
    sess.*F = fit<T>(leading_number(text));
}
template <auto F>
std::optional<std::string> put_number() {
    return std::to_string(sess.*F);
}
// The caller's time left: a line that is no number refuses the drop file.
template <auto F>
void get_time_left(const std::string& text) {
    using T = std::remove_cvref_t<decltype(sess.*F)>;
    sess.*F = fit<T>(time_left_from(text));
}
// -1 for exactly "Y", 0 otherwise; written "Y" for -1, else "N".
template <auto F>
void get_yes_no(const std::string& text) {
    sess.*F = yes_no_flag(text);
}
template <auto F>
std::optional<std::string> put_yes_no() {
    return std::string(sess.*F == -1 ? "Y" : "N");
}
// The error-correction lines that use 1 for on: 1 for exactly "Y", 0
// otherwise; written "Y" only for 1.
template <auto F>
void get_yes_one(const std::string& text) {
    sess.*F = text == "Y" ? 1 : 0;
}
template <auto F>
std::optional<std::string> put_yes_one() {
    return std::string(sess.*F == 1 ? "Y" : "N");
}
// Lines taken only when the file gives something.
template <auto F>
void get_text_if_any(const std::string& text) {
    if (!text.empty()) sess.*F = text;
}
// Optional last lines: the file ends before them when they are empty.
template <auto F>
std::optional<std::string> put_text_if_any() {
    if ((sess.*F).empty()) return std::nullopt;
    return sess.*F;
}

}  // namespace jobix
