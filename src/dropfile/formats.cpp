// The registry of drop-file formats, in the order their path tests are
// tried: the end of the drop-file path picks the reader, the type code the
// writer.
#include "dropfile/formats.h"

#include "dropfile/callinfo_bbs.h"
#include "dropfile/door32_sys.h"
#include "dropfile/door_sys.h"
#include "dropfile/dorinfo_def.h"
#include "dropfile/gtuser_bbs.h"
#include "dropfile/pcboard.h"
#include "dropfile/sfdoors_dat.h"
#include "dropfile/tribbs_sys.h"
#include "dropfile/userinfo_dat.h"
#include "session/conversions.h"

namespace jobix {

namespace {

// The last n characters of the path (all of it when shorter).
constexpr std::string_view last(std::string_view path, size_t n) {
    return path.substr(path.size() > n ? path.size() - n : 0);
}

// The names end the path; DORINFOx.DEF has a node digit in the middle.
template <size_t N>
struct EndsWith {
    char text[N];
    constexpr EndsWith(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) text[i] = s[i];
    }
};
template <EndsWith E>
bool ends_with(std::string_view path) {
    return last(path, sizeof E.text - 1) == std::string_view(E.text, sizeof E.text - 1);
}

bool dorinfo(std::string_view path) { return last(path, 12).find("DORINFO") != std::string_view::npos; }

// Tried in this order; the first whose test matches wins.
constexpr DropFormat kFormats[] = {
    {"PCBOARD.SYS", 1, ends_with<"PCBOARD.SYS">, read_pcboard_sys, write_pcboard_sys},
    {"USERS.SYS", 2, ends_with<"USERS.SYS">, read_users_sys, write_users_sys},
    {"DOOR.SYS", 3, ends_with<"DOOR.SYS">, READDOORSYS, WRITEDOORSYS},
    {"CALLINFO.BBS", 4, ends_with<"CALLINFO.BBS">, READCALLINFO, WRITECALLINFO},
    {"DORINFOx.DEF", 6, dorinfo, READDORINFO, WRITEDORINFO},
    {"SFDOORS.DAT", 7, ends_with<"SFDOORS.DAT">, READSFDOORS, WRITESFDOORS},
    {"USERINFO.DAT", 8, ends_with<"USERINFO.DAT">, READUSERINFO, WRITEUSERINFO},
    {"GTUSER.BBS", 9, ends_with<"GTUSER.BBS">, READGTUSER, nullptr},
    {"TRIBBS.SYS", 10, ends_with<"TRIBBS.SYS">, READTRIBBS, WRITETRIBBS},
    {"DOOR32.SYS", 11, ends_with<"DOOR32.SYS">, READDOOR32, nullptr, true},
};

}  // namespace

const DropFormat* drop_format_for_path(std::string_view path) {
    // The caller passes DropFilePath trimmed and upper-cased; a path that
    // still carries blanks or lower case is judged the same way.
    const std::string name = to_upper(trim(path));
    for (const DropFormat& f : kFormats) {
        if (f.matches(name)) return &f;
    }
    return nullptr;
}

const DropFormat* drop_format_for_type(int16_t type) {
    for (const DropFormat& f : kFormats) {
        if (f.type == type) return &f;
    }
    return nullptr;
}

}  // namespace jobix
