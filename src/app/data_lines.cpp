// Reading the application's text files: the whole file at once, cut at the
// DOS end-of-file mark, split into lines.
#include "app/data_lines.h"

#include "platform/dosfile.h"

namespace jobix {

std::vector<std::string> read_data_lines(std::string_view name, int16_t location) {
    std::string text = dos_read_file(name, location);
    if (auto eof = text.find('\x1a'); eof != std::string::npos) text.resize(eof);
    return split_lines(text);
}

}  // namespace jobix
