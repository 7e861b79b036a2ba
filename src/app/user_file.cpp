// The user file jobix.dat: record bytes, the caller's lookup (with the
// append of a new caller under the same lock) and the results' rewrite.
#include "app/user_file.h"

#include <algorithm>
#include <cstdint>

#include "platform/dosfile.h"
#include "platform/record.h"
#include "platform/runtime_error.h"
#include "session/conversions.h"

namespace jobix {

std::string encode_user_record(const UserRecord& user) {
    Record r(kUserRecordSize);
    r.set_text(0, kUserNameWidth, to_upper(user.name));
    r.set_i16(kUserPersonality1, user.personality1);
    r.set_i16(kUserPersonality2, user.personality2);
    r.set_i16(kUserPersonality3, user.personality3);
    return r.bytes();
}

UserRecord decode_user_record(std::string_view bytes) {
    std::string whole(bytes.substr(0, kUserRecordSize));
    whole.resize(kUserRecordSize, '\0');
    const Record r(std::move(whole));
    return {r.text(0, kUserNameWidth), r.i16(kUserPersonality1), r.i16(kUserPersonality2),
            r.i16(kUserPersonality3)};
}

std::string user_name_key(std::string_view name) {
    // Cut before comparing: the stored name was cut at 45, and a caller
    // with a longer name must still find the record of the first visit.
    std::string key = to_upper(name.substr(0, std::min(name.size(), kUserNameWidth)));
    key.erase(key.find_last_not_of(' ') + 1);
    return key;
}

namespace {

constexpr int16_t kErrOverflow = 6;

// The piece of the file that record `recno` covers (shorter at a damaged end).
std::string record_bytes(const DosFile& file, long size, int16_t recno) {
    const long offset = static_cast<long>(recno - 1) * static_cast<long>(kUserRecordSize);
    if (offset >= size) return {};
    return file.read_at(offset, std::min<long>(kUserRecordSize, size - offset));
}

// The file is read in pieces of whole records, about 256 KiB each (5,140
// callers): one read for an ordinary user file, never one per record.
constexpr long kPieceRecords = (256L << 10) / static_cast<long>(kUserRecordSize);

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether a stored record's name has `key` (a user_name_key), without
// making strings for the thousands of records that do not.
bool stored_name_is(std::string_view record, std::string_view key) {
    if (record.size() < kUserNameWidth) return user_name_key(decode_user_record(record).name) == key;
    // The key has no trailing blanks: the name is the key's letters (any
    // case) followed by blanks only.
    const std::string_view name = record.substr(0, kUserNameWidth);
    if (key.size() > name.size()) return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (upper(name[i]) != key[i]) return false;
    return name.find_first_not_of(' ', key.size()) == std::string_view::npos;
}

}  // namespace

UserLookup find_or_add_user(std::string_view full_name, std::string_view path) {
    DosFile file(path, DosFile::Mode::Create, kLocUserLookup);
    file.lock();
    const long size = file.size();
    const std::string key = user_name_key(full_name);
    const auto record_size = static_cast<long>(kUserRecordSize);
    for (long at = 0; at < size; at += kPieceRecords * record_size) {
        const std::string piece = file.read_at(at, std::min(kPieceRecords * record_size, size - at));
        const std::string_view records(piece);
        for (size_t off = 0; off < records.size(); off += kUserRecordSize) {
            if (!stored_name_is(records.substr(off, kUserRecordSize), key)) continue;
            const long n = (at + static_cast<long>(off)) / record_size + 1;
            // A record number beyond an int16 is unreachable, as it was to
            // the record-by-record search.
            if (n > INT16_MAX) break;
            return {static_cast<int16_t>(n), false};
        }
    }
    // The rounded quotient: a trailing fragment of up to 25 bytes is
    // overwritten by the new record, a longer one stays in front of it.
    const long count = (size * 2 + static_cast<long>(kUserRecordSize)) / (2 * static_cast<long>(kUserRecordSize));
    if (count + 1 > INT16_MAX) throw RuntimeError(kErrOverflow, kLocUserLookup);
    const auto recno = static_cast<int16_t>(count + 1);
    UserRecord user;
    user.name = std::string(full_name);
    file.write_at(count * static_cast<long>(kUserRecordSize), encode_user_record(user));
    return {recno, true};
}

UserRecord read_user_record(int16_t recno, std::string_view path) {
    if (recno < 1) return {};
    DosFile file(path, DosFile::Mode::Read, kLocUserRead);
    file.lock();
    return decode_user_record(record_bytes(file, file.size(), recno));
}

void write_user_results(int16_t recno, int16_t personality1, int16_t personality2,
                        int16_t personality3, std::string_view path) {
    if (recno < 1) return;
    Record results(6);
    results.set_i16(0, personality1);
    results.set_i16(2, personality2);
    results.set_i16(4, personality3);
    DosFile file(path, DosFile::Mode::ReadWrite, kLocUserWrite);
    file.lock();
    file.write_at(static_cast<long>(recno - 1) * static_cast<long>(kUserRecordSize) +
                      static_cast<long>(kUserPersonality1),
                  results.bytes());
}

}  // namespace jobix
