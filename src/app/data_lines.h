// The lines of one of the application's text files (tips, myths, test
// questions), read whole as a DOS program reads them line by line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace jobix {

// Lines end at CR LF (or a lone CR or LF); a Ctrl-Z ends the text, as DOS
// editors leave one at the end. A missing file throws RuntimeError 53
// with `location`.
std::vector<std::string> read_data_lines(std::string_view name, int16_t location);

}  // namespace jobix
