// The kind of a caller's line in one word, as `jobix who` lists it.
#include <strings.h>

#include "platform/line.h"

namespace jobix {

std::string line_kind(const std::string& description) {
    static constexpr const char* kKinds[][2] = {{"stdio", "stdio"}, {"fd:", "fd"}, {"listen:", "listen"}};
    for (const auto& [prefix, kind] : kKinds)
        if (strncasecmp(description.c_str(), prefix, std::char_traits<char>::length(prefix)) == 0) return kind;
    return "serial";
}

}  // namespace jobix
