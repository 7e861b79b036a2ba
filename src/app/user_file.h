// The user file jobix.dat: one 51-byte record for every caller who ever
// visited, found by name, holding the three personality-test results.
// Records are only appended and updated in place; a caller keeps the
// record number of the first visit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace jobix {

inline constexpr const char* kUserFile = "jobix.dat";

// Record layout: name (45 bytes, upper case, blank-padded, no terminator),
// then personality1..3 as little-endian int16 at 45, 47 and 49.
inline constexpr size_t kUserRecordSize = 51;
inline constexpr size_t kUserNameWidth = 45;
inline constexpr size_t kUserPersonality1 = 45;
inline constexpr size_t kUserPersonality2 = 47;
inline constexpr size_t kUserPersonality3 = 49;
static_assert(kUserPersonality3 + 2 == kUserRecordSize, "jobix.dat records are 51 bytes");

// Location numbers reported with a file error in these routines.
inline constexpr int16_t kLocUserLookup = 1110;
inline constexpr int16_t kLocUserRead = 1120;
inline constexpr int16_t kLocUserWrite = 1130;

struct UserRecord {
    std::string name;          // as stored: 45 bytes, blank-padded
    int16_t personality1 = 0;  // 0 test not taken, 1 IntroVert, 2 ExtroVert
    int16_t personality2 = 0;  // 0 not taken, 1 Intuitive, 2 Sensitive
    int16_t personality3 = 0;  // 0 not taken, 1 Thinker, 2 Feeler
};

// The 51 bytes of a record; the name is upper-cased (a to z only), cut at
// 45 characters and blank-padded.
std::string encode_user_record(const UserRecord& user);
// A record from its bytes; a short piece (the end of a damaged file) reads
// as if the missing bytes were 0.
UserRecord decode_user_record(std::string_view bytes);

// What a name is compared by: upper case, cut at the stored width, trailing
// blanks removed (leading blanks count).
std::string user_name_key(std::string_view name);

struct UserLookup {
    int16_t recno = 0;  // from 1
    bool added = false; // a new caller: the record was appended just now
};

// Finds the caller's record by name, or appends a new one with no test
// results, both under one exclusive lock of the file so that two nodes never
// take the same record number. A missing file is created.
UserLookup find_or_add_user(std::string_view full_name, std::string_view path = kUserFile);

// Record `recno` read from the file as it stands now (other nodes may have
// written since). A record beyond the end reads as no results.
UserRecord read_user_record(int16_t recno, std::string_view path = kUserFile);

// Rewrites the three results of record `recno` in place; the name stays.
void write_user_results(int16_t recno, int16_t personality1, int16_t personality2,
                        int16_t personality3, std::string_view path = kUserFile);

}  // namespace jobix
