// Drive letters in paths that came from a configuration or drop file: the
// sysop maps each to a Linux folder with LINTEL_DRIVE_<letter>, as DOSEMU
// and DOSBox map drive_c.
#include <cctype>

#include "platform/dosfile.h"
#include "platform/platform.h"

namespace jobix {

std::string dos_drive_path(std::string_view path) {
    if (path.size() < 2 || path[1] != ':' || !std::isalpha(static_cast<unsigned char>(path[0])))
        return std::string(path);
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    std::string folder = platform().env(std::string("LINTEL_DRIVE_") + letter);
    if (folder.empty()) return std::string(path);
    std::string_view rest = path.substr(2);
    // "C:USERS" is relative to the drive's current folder, which for a
    // mapped drive is taken as its root.
    if (rest.empty() || (rest[0] != '\\' && rest[0] != '/')) folder += '/';
    return folder + std::string(rest);
}

}  // namespace jobix
