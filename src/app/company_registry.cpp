// The company registry client.dat: record bytes, the code rules that keep
// a business's files in the door's folder, reading and the locked append.
#include "app/company_registry.h"

#include <algorithm>

#include "platform/dosfile.h"
#include "platform/record.h"
#include "session/conversions.h"

namespace jobix {

namespace {

struct Field {
    std::string CompanyRecord::*member;
    size_t at;
    size_t width;
};

constexpr Field kFields[] = {
    {&CompanyRecord::rep_name, kRepNameAt, kRepNameWidth},
    {&CompanyRecord::company, kCompanyAt, kCompanyWidth},
    {&CompanyRecord::description, kDescriptionAt, kDescriptionWidth},
    {&CompanyRecord::code, kCodeAt, kCodeWidth},
    {&CompanyRecord::password, kPasswordAt, kPasswordWidth},
};

constexpr long kSize = static_cast<long>(kClientRecordSize);

bool is_letter_or_digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string encode_company_record(const CompanyRecord& company) {
    Record r(kClientRecordSize);
    for (const Field& f : kFields) r.set_text(f.at, f.width, company.*f.member);
    return r.bytes();
}

CompanyRecord decode_company_record(std::string_view bytes) {
    std::string whole(bytes.substr(0, kClientRecordSize));
    whole.resize(kClientRecordSize, '\0');
    const Record r(std::move(whole));
    CompanyRecord company;
    for (const Field& f : kFields) company.*f.member = r.text(f.at, f.width);
    return company;
}

std::string cut_trailing_blanks(std::string_view text) {
    const size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
}

std::string rep_name_key(std::string_view name) {
    return cut_trailing_blanks(to_upper(name.substr(0, std::min(name.size(), kRepNameWidth))));
}

bool is_valid_new_code(std::string_view typed) {
    return !typed.empty() && typed.size() <= kCodeWidth && std::all_of(typed.begin(), typed.end(), is_letter_or_digit);
}

std::string safe_code_base(std::string_view code) {
    std::string base = cut_trailing_blanks(code);
    for (char c : base) {
        const auto u = static_cast<unsigned char>(c);
        // "/" and "\" reach other folders, and a drive colon is dropped
        // before an absolute path; control characters are no part of a name.
        if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) return {};
    }
    return base;
}

bool registry_exists(std::string_view path) { return dos_is_file(path); }

std::vector<CompanyRecord> read_registry(std::string_view path) {
    std::vector<CompanyRecord> records;
    if (!dos_is_file(path)) return records;
    DosFile file(path, DosFile::Mode::Read, kLocClientRead);
    file.lock();  // shared: never half of a record being appended
    const long size = file.size();
    // Pieces of whole records, about a megabyte each: one read for any
    // ordinary registry.
    constexpr long kPiece = (1L << 20) / kSize * kSize;
    for (long at = 0; at < size; at += kPiece) {
        const std::string piece = file.read_at(at, std::min(kPiece, size - at));
        const std::string_view bytes(piece);
        for (size_t off = 0; off < bytes.size(); off += kClientRecordSize)
            records.push_back(decode_company_record(bytes.substr(off, kClientRecordSize)));
    }
    return records;
}

std::optional<CompanyRecord> find_representative(std::string_view full_name, std::string_view path) {
    const std::string key = rep_name_key(full_name);
    for (CompanyRecord& company : read_registry(path))
        if (rep_name_key(company.rep_name) == key) return std::move(company);
    return std::nullopt;
}

std::string code_key(std::string_view code) {
    return cut_trailing_blanks(to_upper(code.substr(0, std::min(code.size(), kCodeWidth))));
}

std::optional<CompanyRecord> find_code(std::string_view code, std::string_view path) {
    const std::string key = code_key(code);
    for (CompanyRecord& company : read_registry(path))
        if (code_key(company.code) == key) return std::move(company);
    return std::nullopt;
}

long append_company_record(const CompanyRecord& company, std::string_view path) {
    // The representatives' passwords are in it: for the sysop's eyes only.
    DosFile file(path, DosFile::Mode::CreatePrivate, kLocClientAppend);
    file.lock();  // another node's append waits; both records survive
    const long size = file.size();
    // Checked again under the lock: two entries at once cannot both take a code.
    const std::string key = code_key(company.code);
    const std::string all = file.read_at(0, size);
    for (size_t at = kCodeAt; at < all.size(); at += kClientRecordSize)
        if (code_key(std::string_view(all).substr(at, kCodeWidth)) == key) return 0;
    const long count = (size * 2 + kSize) / (2 * kSize);
    file.write_at(count * kSize, encode_company_record(company));
    return count + 1;
}

}  // namespace jobix
