// How PCBoard's binary records hold the session's fields (blank- and
// NUL-padded texts, two-character flags, bytes and little-endian integers),
// the tables that place each field at its offset, and the staged write that
// lets a writer check a whole record set before any file changes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dosfile.h"
#include "platform/record.h"
#include "platform/runtime_error.h"
#include "session/conversions.h"
#include "session/session_record.h"

namespace jobix::pcb {

// Location numbers reported with run-time errors. 50 is also the step code
// of the PCBOARD.SYS existence check.
enum : int16_t {
    kLocPcboardSysRead = 50,
    kLocPcbDatRead = 51,
    kLocUsersRead = 52,
    kLocUsersSysRead = 54,
    kLocUsersWrite = 55,
    kLocPcboardSysWrite = 56,
    kLocUsersSysWrite = 57,
};

// A record number below 1, or a write-back with no record read.
constexpr int16_t kErrBadRecordNumber = 63;

// Which reader or writer a field row applies to: bit 1 for the PCBOARD.SYS
// drop file (type 1), bit 2 for USERS.SYS (type 2).
enum : uint8_t { kNone = 0, kType1 = 1, kType2 = 2, kBoth = 3 };
constexpr uint8_t type_bit(int16_t drop_file_type) { return drop_file_type == 2 ? kType2 : kType1; }

struct ByteField {
    size_t offset;
    size_t size;
    uint8_t read_by;
    void (*read)(const Record& r, size_t off, size_t len);
    uint8_t written_by;
    // Throws RuntimeError 5 at `location` for a value its bytes cannot hold.
    void (*write)(Record& r, size_t off, size_t len, int16_t location);
};

// Every row lies inside a record of `size` bytes.
constexpr bool fields_fit(std::span<const ByteField> fields, size_t size) {
    for (const ByteField& f : fields) {
        if (f.offset + f.size > size) return false;
    }
    return true;
}

// Applies the rows of `fields` that `who` reads (or writes) in table order.
void take_fields(std::span<const ByteField> fields, const Record& r, uint8_t who);
void put_fields(std::span<const ByteField> fields, Record& r, uint8_t who, int16_t location);

// Texts: blank-padded, read without surrounding blanks; NUL-padded (NULs
// read as blanks first); or kept as they stand.
std::string text_of(const Record& r, size_t off, size_t len);
std::string nul_text_of(const Record& r, size_t off, size_t len);
// Two characters: exactly "-1" is on (-1), anything else off (0); a flag is
// written as its number prints, " 0" or "-1".
int16_t flag2_of(const Record& r, size_t off);
std::string flag2_text(int16_t flag);
// A number into one byte: outside 0..255 it is an Illegal Function Call.
void set_byte(Record& r, size_t off, int32_t value, int16_t location);

// The common rows, for a session field F.
using S = SessionRecord;
template <auto F>
void get_text(const Record& r, size_t off, size_t len) { sess.*F = text_of(r, off, len); }
template <auto F>
void get_as_is(const Record& r, size_t off, size_t len) { sess.*F = r.text(off, len); }
template <auto F>
void get_nul_text(const Record& r, size_t off, size_t len) { sess.*F = nul_text_of(r, off, len); }
template <auto F>
void get_i16(const Record& r, size_t off, size_t) { sess.*F = r.i16(off); }
template <auto F>
void get_i32(const Record& r, size_t off, size_t) { sess.*F = r.i32(off); }
template <auto F>
void get_byte(const Record& r, size_t off, size_t) { sess.*F = r.u8(off); }
template <auto F>
void get_flag2(const Record& r, size_t off, size_t) { sess.*F = flag2_of(r, off); }

template <auto F>
void put_text(Record& r, size_t off, size_t len, int16_t) { r.set_text(off, len, sess.*F); }
// Wider numbers keep their low 16 bits, as PCBoard's own writers did.
template <auto F>
void put_i16(Record& r, size_t off, size_t, int16_t) { r.set_i16(off, static_cast<int16_t>(sess.*F)); }
template <auto F>
void put_i32(Record& r, size_t off, size_t, int16_t) { r.set_i32(off, sess.*F); }
template <auto F>
void put_byte(Record& r, size_t off, size_t, int16_t location) { set_byte(r, off, sess.*F, location); }
template <auto F>
void put_flag2(Record& r, size_t off, size_t len, int16_t) { r.set_text(off, len, flag2_text(sess.*F)); }

// One record of a write-back set, its file already open: a set is staged
// whole (every value checked, every file opened and long enough) before
// the first record of it is written, so a failure leaves every file as it
// was.
struct StagedRecord {
    DosFile file;
    long offset;
    std::string bytes;
    int16_t location;
};
StagedRecord stage_record(const std::string& path, long offset, std::string bytes, int16_t location);
// Writes each record under a short lock of its file (other nodes share the
// USERS file), in order.
void commit(std::vector<StagedRecord>& set);

}  // namespace jobix::pcb
