// The caller's record in PCBoard's USERS file: which fields each drop-file
// type takes from it and puts back, and PCBOARD.DAT, which names the file.
#include "dropfile/pcboard_users.h"

#include <optional>

#include "platform/dosfile.h"
#include "platform/platform.h"

namespace jobix::pcb {

namespace {

constexpr size_t kPcbDatLines = 119;
constexpr size_t kUsersPathLine = 29;

// The record as read at start-up; the writer puts back exactly these bytes
// with the session's fields changed.
std::optional<Record> kept;

// The USERS file keeps dates as yymmdd; the session has mm-dd-yy.
void get_last_call(const Record& r, size_t off, size_t) {
    const std::string d = r.text(off, 6);
    sess.LastCallDate = d.substr(2, 2) + "-" + d.substr(4, 2) + "-" + d.substr(0, 2);
}
void put_last_call(Record& r, size_t off, size_t len, int16_t) {
    std::string d = sess.LastCallDate;
    d.resize(8, ' ');
    r.set_text(off, len, d.substr(6, 2) + d.substr(0, 2) + d.substr(3, 2));
}

constexpr ByteField kUsersFields[] = {
    {25, 24, kType1, get_text<&S::City>, kBoth, put_text<&S::City>},
    {61, 13, kType1, get_text<&S::WorkPhone>, kBoth, put_text<&S::WorkPhone>},
    {74, 13, kType1, get_text<&S::HomePhone>, kBoth, put_text<&S::HomePhone>},
    {87, 6, kBoth, get_last_call, kBoth, put_last_call},
    {98, 1, kType1, get_as_is<&S::ExpertMode>, kBoth, put_text<&S::ExpertMode>},
    {99, 1, kType1, get_as_is<&S::Protocol>, kBoth, put_text<&S::Protocol>},
    {101, 6, kBoth, get_as_is<&S::LastNewFilesDate>, kBoth, put_text<&S::LastNewFilesDate>},
    {107, 1, kType1, get_byte<&S::SecurityLevel>, kBoth, put_byte<&S::SecurityLevel>},
    {108, 2, kType1, get_i16<&S::TimesOn>, kBoth, put_i16<&S::TimesOn>},
    {110, 1, kType1, get_byte<&S::PageLength>, kBoth, put_byte<&S::PageLength>},
    {111, 2, kType1, get_i16<&S::Uploads>, kBoth, put_i16<&S::Uploads>},
    {113, 2, kType1, get_i16<&S::Downloads>, kBoth, put_i16<&S::Downloads>},
    {123, 30, kType1, get_as_is<&S::UserComment>, kBoth, put_text<&S::UserComment>},
    {183, 2, kType1, get_i16<&S::ElapsedTimeOn>, kNone, nullptr},
    {185, 6, kBoth, get_as_is<&S::ExpirationDate>, kBoth, put_text<&S::ExpirationDate>},
};
static_assert(fields_fit(kUsersFields, kUsersRecordSize));

// The path as PCBOARD.DAT gives it, without the blanks DOS ignores at the
// end of a file name, its drive mapped to the sysop's folder.
std::string users_file() { return dos_drive_path(trim(sess.UsersFilePath)); }

long record_offset(int16_t location) {
    if (sess.UserRecordNumber < 1) {
        throw RuntimeError(kErrBadRecordNumber, location,
                           "bad USERS record number " + std::to_string(sess.UserRecordNumber));
    }
    return static_cast<long>(sess.UserRecordNumber - 1) * static_cast<long>(kUsersRecordSize);
}

// `path` with its last `n` characters replaced by `name`.
std::string replace_tail(const std::string& path, size_t n, const char* name) {
    return path.substr(0, path.size() > n ? path.size() - n : 0) + name;
}

}  // namespace

std::string pcbdat_path() {
    std::string path = platform().env("PCBDAT");
    if (!path.empty()) return dos_drive_path(path);
    if (sess.DropFileType == 2) return replace_tail(sess.DropFilePath, 9, "PCBOARD.DAT");
    return replace_tail(trim(sess.DropFilePath), 3, "DAT");
}

void READPCBDAT() {
    const std::string path = pcbdat_path();
    std::string text = dos_read_file(path, kLocPcbDatRead);
    if (auto eof = text.find('\x1a'); eof != std::string::npos) text.resize(eof);
    std::vector<std::string> lines = split_lines(text);
    if (lines.size() < kPcbDatLines) {
        throw RuntimeError(kErrInputPastEnd, kLocPcbDatRead,
                           path + ": " + std::to_string(lines.size()) + " lines, " +
                               std::to_string(kPcbDatLines) + " expected");
    }
    sess.UsersFilePath = lines[kUsersPathLine - 1];
}

void read_users_record() {
    const long offset = record_offset(kLocUsersRead);
    DosFile file(users_file(), DosFile::Mode::Read, kLocUsersRead);
    // Another node may be writing its own caller's record this moment.
    file.lock();
    // A file that ends before the caller's record is an error (62), never a
    // record of zeros that would later be written over someone's place.
    Record r(file.read_at(offset, static_cast<long>(kUsersRecordSize)));
    file.close();
    take_fields(kUsersFields, r, type_bit(sess.DropFileType));
    kept = std::move(r);
}

std::string updated_users_record() {
    if (!kept) throw RuntimeError(kErrBadRecordNumber, kLocUsersWrite, "no USERS record was read");
    Record r = *kept;
    put_fields(kUsersFields, r, type_bit(sess.DropFileType), kLocUsersWrite);
    return r.bytes();
}

StagedRecord stage_users_record(std::string bytes) {
    return stage_record(users_file(), record_offset(kLocUsersWrite), std::move(bytes), kLocUsersWrite);
}

}  // namespace jobix::pcb
