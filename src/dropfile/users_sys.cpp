// USERS.SYS: the caller's record that PCBoard writes for doors that ask for
// it (258 bytes, or 285 with the alias from version 1500 on), read and
// written back together with PCBOARD.SYS and the caller's USERS record.
#include <algorithm>
#include <optional>

#include "display/bigtext.h"
#include "dropfile/line_file.h"
#include "dropfile/pcboard.h"
#include "dropfile/pcboard_sys.h"
#include "dropfile/pcboard_users.h"
#include "platform/platform.h"
#include "session/program_end.h"

namespace jobix {

namespace pcb {

namespace {

constexpr size_t kUsersSysSize = 258;
constexpr size_t kUsersSysAliasSize = 285;
constexpr int16_t kAliasVersion = 1500;  // first version with the alias
constexpr size_t kVersionSize = 2;
constexpr size_t kAliasSwitch = 258;
constexpr size_t kAlias = 259;
constexpr size_t kAliasLength = 26;
static_assert(kAlias + kAliasLength == kUsersSysAliasSize);

constexpr double kNoPcboardSysPause = 4.0;

// The record as read, padded to the length its version asks for, and how
// many bytes of it the file really had: only those go back.
std::optional<Record> kept;
size_t kept_length = 0;

void get_expert(const Record& r, size_t off, size_t) { sess.ExpertMode.assign(1, r.u8(off) == 1 ? 'Y' : 'N'); }

void put_one(Record& r, size_t off, size_t, int16_t) { r.set_u8(off, 1); }
void put_clock(Record& r, size_t off, size_t len, int16_t) { r.set_text(off, len, clock_hhmm() + " "); }
// The sysop's adjustments count as time used today.
void put_elapsed(Record& r, size_t off, size_t, int16_t) {
    r.set_i16(off, static_cast<int16_t>(sess.SysopTimeAdjust + sess.ElapsedTimeOn));
}
void put_expiry(Record& r, size_t off, size_t, int16_t) {
    r.set_i16(off, static_cast<int16_t>(DAYNUMBER(sess.ExpirationDate)));
}

constexpr ByteField kUsersSysFields[] = {
    {0, 2, kBoth, get_i16<&S::UsersSysVersion>, kNone, nullptr},
    {39, 1, kNone, nullptr, kBoth, put_one},
    {40, 26, kBoth, get_nul_text<&S::UserFullName>, kNone, nullptr},
    {66, 25, kBoth, get_nul_text<&S::City>, kNone, nullptr},
    {91, 13, kBoth, get_nul_text<&S::Password>, kNone, nullptr},
    {104, 14, kBoth, get_text<&S::WorkPhone>, kNone, nullptr},
    {118, 14, kBoth, get_text<&S::HomePhone>, kNone, nullptr},
    {134, 6, kNone, nullptr, kBoth, put_clock},
    {140, 1, kBoth, get_expert, kNone, nullptr},
    {141, 1, kBoth, get_as_is<&S::Protocol>, kBoth, put_text<&S::Protocol>},
    {145, 2, kBoth, get_i16<&S::SecurityLevel>, kBoth, put_i16<&S::SecurityLevel>},
    {147, 2, kBoth, get_i16<&S::TimesOn>, kNone, nullptr},
    {149, 1, kBoth, get_byte<&S::PageLength>, kBoth, put_byte<&S::PageLength>},
    {150, 2, kBoth, get_i16<&S::Uploads>, kBoth, put_i16<&S::Uploads>},
    {152, 2, kBoth, get_i16<&S::Downloads>, kBoth, put_i16<&S::Downloads>},
    {154, 4, kBoth, get_i32<&S::DailyDownloadBytes>, kBoth, put_i32<&S::DailyDownloadBytes>},
    {158, 31, kBoth, get_nul_text<&S::UserComment>, kNone, nullptr},
    {220, 2, kBoth, get_i16<&S::ElapsedTimeOn>, kBoth, put_elapsed},
    {222, 2, kNone, nullptr, kBoth, put_expiry},
    {226, 2, kBoth, get_i16<&S::LastConference>, kBoth, put_i16<&S::LastConference>},
    {228, 4, kBoth, get_i32<&S::TotalDownloadBytes>, kBoth, put_i32<&S::TotalDownloadBytes>},
    {232, 4, kBoth, get_i32<&S::TotalUploadBytes>, kBoth, put_i32<&S::TotalUploadBytes>},
    {236, 1, kBoth, get_byte<&S::DeleteFlag>, kBoth, put_byte<&S::DeleteFlag>},
    {250, 4, kBoth, get_i32<&S::MessagesRead>, kBoth, put_i32<&S::MessagesRead>},
    {254, 4, kBoth, get_i32<&S::MessagesLeft>, kBoth, put_i32<&S::MessagesLeft>},
};
static_assert(fields_fit(kUsersSysFields, kUsersSysSize));

void read_users_sys_record() {
    DosFile file(sess.DropFilePath, DosFile::Mode::Read, kLocUsersSysRead);
    const auto have = static_cast<size_t>(file.size());
    if (have < kVersionSize) {
        throw RuntimeError(kErrInputPastEnd, kLocUsersSysRead, sess.DropFilePath + ": no version word");
    }
    const int16_t version = Record(file.read_at(0, kVersionSize)).i16(0);
    const size_t want = version >= kAliasVersion ? kUsersSysAliasSize : kUsersSysSize;
    // A file shorter than its version asks for is taken as far as it goes
    // and never grown when it is written back.
    kept_length = std::min(have, want);
    std::string bytes = file.read_at(0, static_cast<long>(kept_length));
    file.close();
    bytes.resize(want, '\0');
    Record r(std::move(bytes));
    take_fields(kUsersSysFields, r, kBoth);
    if (r.size() == kUsersSysAliasSize) {
        // PCBoard writes the digit "0" when the caller has no alias; any
        // other byte, NUL included, means the alias field holds one.
        sess.UserAlias = r.text(kAliasSwitch, 1) == "0" ? "" : nul_text_of(r, kAlias, kAliasLength);
    }
    kept = std::move(r);
}

std::string updated_users_sys() {
    if (!kept) throw RuntimeError(kErrBadRecordNumber, kLocUsersSysWrite, "no USERS.SYS record was read");
    Record r = *kept;
    put_fields(kUsersSysFields, r, kBoth, kLocUsersSysWrite);
    if (r.size() == kUsersSysAliasSize) r.set_text(kAlias, kAliasLength, sess.UserAlias);
    return r.bytes().substr(0, kept_length);
}

// The PCBOARD.SYS of the USERS.SYS's folder.
std::string pcboard_sys_path() {
    const std::string& path = sess.DropFilePath;
    return path.substr(0, path.size() > 9 ? path.size() - 9 : 0) + "PCBOARD.SYS";
}

// Why the node's PCBOARD.SYS cannot be read whole; empty when it can.
std::string pcboard_sys_problem(const std::string& path) {
    try {
        dos_check_readable(path, kLocPcboardSysRead);
        DosFile file(path, DosFile::Mode::Read, kLocPcboardSysRead);
        if (file.size() >= static_cast<long>(kPcboardSysSize)) return {};
        return "cannot read " + dos_resolve(path) + ": shorter than a PCBOARD.SYS";
    } catch (const RuntimeError& e) {
        return e.what();
    }
}

// The sysop is told on the local screen; no error-log line, no write-back.
// The BBS sees the failed start in the exit code, as with every other failure.
[[noreturn]] void no_pcboard_sys(const std::string& problem) {
    Platform& p = platform();
    p.console().beep();
    p.console().write("Error reading PCBOARD.SYS");
    p.console().present();
    pause_or_local_key(kNoPcboardSysPause);
    throw ProgramEnd{1, problem};
}

}  // namespace

}  // namespace pcb

void read_users_sys() {
    sess.DropFileType = 2;
    const std::string node_path = pcb::pcboard_sys_path();
    if (const std::string problem = pcb::pcboard_sys_problem(node_path); !problem.empty())
        pcb::no_pcboard_sys(problem);
    pcb::read_pcboard_sys_record(node_path);
    pcb::READPCBDAT();
    pcb::read_users_record();
    pcb::read_users_sys_record();
}

void write_users_sys() {
    // Every value is checked and every file opened before the first byte
    // goes out, so a failure leaves the BBS's files as they were.
    std::string users = pcb::updated_users_record();
    std::string node = pcb::updated_pcboard_sys();
    std::string users_sys = pcb::updated_users_sys();
    std::vector<pcb::StagedRecord> set;
    set.push_back(pcb::stage_users_record(std::move(users)));
    set.push_back(pcb::stage_record(pcb::pcboard_sys_path(), 0, std::move(node), pcb::kLocPcboardSysWrite));
    set.push_back(pcb::stage_record(sess.DropFilePath, 0, std::move(users_sys), pcb::kLocUsersSysWrite));
    pcb::commit(set);
}

}  // namespace jobix
