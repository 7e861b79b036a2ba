// The company registry client.dat: one 191-byte record for every business
// the sysop registered, with its representative, and the code that names
// the business's question (.INV) and answer (.ASW) files. Records are only
// ever appended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jobix {

inline constexpr const char* kClientFile = "client.dat";

// Record layout: five blank-padded text fields, no terminators.
inline constexpr size_t kClientRecordSize = 191;
inline constexpr size_t kRepNameAt = 0, kRepNameWidth = 45;
inline constexpr size_t kCompanyAt = 45, kCompanyWidth = 50;
inline constexpr size_t kDescriptionAt = 95, kDescriptionWidth = 80;
inline constexpr size_t kCodeAt = 175, kCodeWidth = 8;
inline constexpr size_t kPasswordAt = 183, kPasswordWidth = 8;
static_assert(kRepNameAt + kRepNameWidth == kCompanyAt && kCompanyAt + kCompanyWidth == kDescriptionAt &&
                  kDescriptionAt + kDescriptionWidth == kCodeAt && kCodeAt + kCodeWidth == kPasswordAt &&
                  kPasswordAt + kPasswordWidth == kClientRecordSize,
              "client.dat records are 191 bytes, fields back to back");

// Location numbers reported with a file error in these routines.
inline constexpr int16_t kLocClientAppend = 1510;
inline constexpr int16_t kLocClientRead = 1520;

struct CompanyRecord {
    std::string rep_name;     // the representative's name as the BBS passes it
    std::string company;
    std::string description;  // one line
    std::string code;         // names the .INV and .ASW files
    std::string password;     // kept, never checked
};

// The 191 bytes of a record: every field cut at its width and blank-padded,
// case unchanged.
std::string encode_company_record(const CompanyRecord& company);
// A record from its bytes, fields as stored (padding included); a short
// piece reads as if the missing bytes were 0.
CompanyRecord decode_company_record(std::string_view bytes);

// Text with its trailing blanks cut, as fields are shown and compared.
std::string cut_trailing_blanks(std::string_view text);

// What a representative's name is compared by: a to z in upper case, cut
// at the stored width (so a name the sysop typed too long still finds its
// representative), trailing blanks removed.
std::string rep_name_key(std::string_view name);

// A code the sysop may register: 1 to 8 letters and digits, nothing else,
// so that the files it names are plain names in the door's folder.
bool is_valid_new_code(std::string_view typed);

// The base name of a business's files from a stored code or line 1 of a
// question file: trailing blanks cut. Empty when the code is empty or could
// name a file outside the door's folder (a slash, a backslash, a drive
// colon, a control character); every reader refuses such a code.
std::string safe_code_base(std::string_view code);
inline std::string question_file_name(std::string_view base) { return std::string(base) + ".INV"; }
inline std::string answer_file_name(std::string_view base) { return std::string(base) + ".ASW"; }

// Whether the registry exists in the door's folder (in any case of name).
bool registry_exists(std::string_view path = kClientFile);

// Every record from the first on; a missing registry has none.
std::vector<CompanyRecord> read_registry(std::string_view path = kClientFile);

// The first record whose representative is the caller, by rep_name_key.
std::optional<CompanyRecord> find_representative(std::string_view full_name,
                                                 std::string_view path = kClientFile);

// What codes are compared by: upper case, cut at the stored width, trailing
// blanks removed. "ACME" and "acme" name the same files on the door's
// case-blind file names, so they are one code.
std::string code_key(std::string_view code);

// The first record whose code is `code` by code_key.
std::optional<CompanyRecord> find_code(std::string_view code, std::string_view path = kClientFile);

// Appends the record under an exclusive lock, as record (file length / 191,
// rounded) + 1, creating the file readable by its owner only; returns that
// record number, or 0 (nothing written) when a record already holds the
// code by code_key. A trailing fragment of up to 95 bytes is overwritten, a
// longer one stays in front.
long append_company_record(const CompanyRecord& company, std::string_view path = kClientFile);

}  // namespace jobix
