// The field encodings of PCBoard's binary records, the table walk, and the
// staged write of a record set.
#include "dropfile/pcboard_fields.h"

#include <algorithm>

namespace jobix::pcb {

void take_fields(std::span<const ByteField> fields, const Record& r, uint8_t who) {
    for (const ByteField& f : fields) {
        if ((f.read_by & who) && f.read) f.read(r, f.offset, f.size);
    }
}

void put_fields(std::span<const ByteField> fields, Record& r, uint8_t who, int16_t location) {
    for (const ByteField& f : fields) {
        if ((f.written_by & who) && f.write) f.write(r, f.offset, f.size, location);
    }
}

std::string text_of(const Record& r, size_t off, size_t len) { return trim(r.text(off, len)); }

std::string nul_text_of(const Record& r, size_t off, size_t len) {
    std::string t = r.text(off, len);
    std::replace(t.begin(), t.end(), '\0', ' ');
    return trim(t);
}

int16_t flag2_of(const Record& r, size_t off) { return r.text(off, 2) == "-1" ? -1 : 0; }

std::string flag2_text(int16_t flag) { return flag < 0 ? std::to_string(flag) : " " + std::to_string(flag); }

void set_byte(Record& r, size_t off, int32_t value, int16_t location) {
    if (value < 0 || value > 255) {
        throw RuntimeError(kErrIllegalCall, location,
                           "value " + std::to_string(value) + " does not fit the byte at offset " + std::to_string(off));
    }
    r.set_u8(off, static_cast<uint8_t>(value));
}

StagedRecord stage_record(const std::string& path, long offset, std::string bytes, int16_t location) {
    DosFile file(path, DosFile::Mode::ReadWrite, location);
    // A record is only ever rewritten where it was read; a file that has
    // shrunk since is not grown back with it.
    if (file.size() < offset + static_cast<long>(bytes.size())) {
        throw RuntimeError(kErrInputPastEnd, location, path + ": shorter than the record to write back");
    }
    return StagedRecord{std::move(file), offset, std::move(bytes), location};
}

void commit(std::vector<StagedRecord>& set) {
    for (StagedRecord& s : set) {
        s.file.lock();
        s.file.write_at(s.offset, s.bytes);
        s.file.unlock();
        s.file.close();
    }
}

}  // namespace jobix::pcb
