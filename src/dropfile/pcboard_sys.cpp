// PCBOARD.SYS: its fields at their byte offsets, the reader and writer of the
// PCBOARD.SYS drop file, which also carry the caller's USERS record.
#include "dropfile/pcboard_sys.h"

#include <optional>

#include "dropfile/line_file.h"
#include "dropfile/pcboard.h"
#include "dropfile/pcboard_users.h"
#include "session/program_end.h"

namespace jobix {

namespace pcb {

namespace {

std::optional<Record> kept;

// 1 rather than -1: the status line only asks for non-zero.
void get_error_corrected(const Record& r, size_t off, size_t) { sess.ErrorCorrected = flag2_of(r, off) ? 1 : 0; }

void get_graphics(const Record& r, size_t off, size_t) {
    const bool colour = r.text(off, 1) == "Y";
    sess.GraphicsMode = colour ? "Y" : "N";
    sess.ColorEnabled = colour ? -1 : 0;
}

void get_connect_baud(const Record& r, size_t off, size_t len) { sess.ConnectBaud = to_upper(text_of(r, off, len)); }

// Kept in kilobytes.
void get_download_limit(const Record& r, size_t off, size_t) { sess.DownloadLimitBytes = int32_t{r.i16(off)} * 1024; }
void put_download_limit(Record& r, size_t off, size_t, int16_t) {
    r.set_i16(off, static_cast<int16_t>(sess.DownloadLimitBytes / 1024));
}

void put_language(Record& r, size_t off, size_t len, int16_t) { r.set_text(off, len, trim(sess.LanguageExtension)); }

// One digit, the port's number.
void get_com_port(const Record& r, size_t off, size_t) {
    sess.ComPort = static_cast<int16_t>(leading_number(r.text(off, 1)));
}

constexpr ByteField kPcboardSysFields[] = {
    {0, 2, kBoth, get_flag2<&S::LocalDisplay>, kBoth, put_flag2<&S::LocalDisplay>},
    {2, 2, kBoth, get_flag2<&S::PrinterOn>, kBoth, put_flag2<&S::PrinterOn>},
    {4, 2, kBoth, get_flag2<&S::PageBell>, kBoth, put_flag2<&S::PageBell>},
    {6, 2, kBoth, get_flag2<&S::CallerAlarm>, kBoth, put_flag2<&S::CallerAlarm>},
    {8, 1, kBoth, get_text<&S::SysopNextFlag>, kBoth, put_text<&S::SysopNextFlag>},
    {9, 2, kBoth, get_error_corrected, kNone, nullptr},
    {11, 1, kBoth, get_graphics, kBoth, put_text<&S::GraphicsMode>},
    {12, 1, kBoth, get_as_is<&S::NodeChatStatus>, kBoth, put_text<&S::NodeChatStatus>},
    {13, 5, kBoth, get_text<&S::DteBaud>, kNone, nullptr},
    {18, 5, kBoth, get_connect_baud, kNone, nullptr},
    {23, 2, kBoth, get_i16<&S::UserRecordNumber>, kNone, nullptr},
    {25, 15, kBoth, get_text<&S::UserFirstName>, kNone, nullptr},
    {40, 12, kType1, get_text<&S::Password>, kNone, nullptr},
    {52, 2, kBoth, get_i16<&S::LogonMinutes>, kNone, nullptr},
    {54, 2, kType1, get_i16<&S::MinutesUsed>, kBoth, put_i16<&S::MinutesUsed>},
    {56, 5, kBoth, get_as_is<&S::LogonTime>, kNone, nullptr},
    {61, 2, kBoth, get_i16<&S::TimeAllowed>, kNone, nullptr},
    {63, 2, kBoth, get_download_limit, kBoth, put_download_limit},
    {65, 1, kBoth, get_as_is<&S::ConferenceNumber>, kNone, nullptr},
    // 66 to 79: not used
    {80, 4, kType1, get_as_is<&S::LanguageExtension>, kType1, put_language},
    {84, 25, kType1, get_text<&S::UserFullName>, kNone, nullptr},
    {109, 2, kBoth, get_i16<&S::TimeLeft>, kBoth, put_i16<&S::TimeRemaining>},
    {111, 1, kBoth, get_byte<&S::NodeNumber>, kNone, nullptr},
    // 112 to 124: not used
    {125, 1, kBoth, get_com_port, kNone, nullptr},
    // 126 and 127: not used
};
static_assert(fields_fit(kPcboardSysFields, kPcboardSysSize));

}  // namespace

void read_pcboard_sys_record(const std::string& path) {
    DosFile file(path, DosFile::Mode::Read, kLocPcboardSysRead);
    Record r(file.read_at(0, static_cast<long>(kPcboardSysSize)));
    file.close();
    take_fields(kPcboardSysFields, r, type_bit(sess.DropFileType));
    kept = std::move(r);
    // PCBoard leaves the connect speed empty when nobody is on the node.
    if (sess.ConnectBaud.empty()) throw ProgramEnd{1, "cannot use " + dos_resolve(path) + ": nobody is on this node"};
}

std::string updated_pcboard_sys() {
    if (!kept) throw RuntimeError(kErrBadRecordNumber, kLocPcboardSysWrite, "no PCBOARD.SYS record was read");
    Record r = *kept;
    put_fields(kPcboardSysFields, r, type_bit(sess.DropFileType), kLocPcboardSysWrite);
    return r.bytes();
}

}  // namespace pcb

void read_pcboard_sys() {
    sess.DropFileType = 1;
    CHECKDROPFILE(sess.DropFilePath, pcb::kLocPcboardSysRead);
    pcb::read_pcboard_sys_record(sess.DropFilePath);
    pcb::READPCBDAT();
    pcb::read_users_record();
}

void write_pcboard_sys() {
    // Every value is checked and every file opened before the first byte
    // goes out, so a failure leaves the BBS's files as they were.
    std::string users = pcb::updated_users_record();
    std::string node = pcb::updated_pcboard_sys();
    std::vector<pcb::StagedRecord> set;
    set.push_back(pcb::stage_users_record(std::move(users)));
    set.push_back(pcb::stage_record(sess.DropFilePath, 0, std::move(node), pcb::kLocPcboardSysWrite));
    pcb::commit(set);
}

}  // namespace jobix
