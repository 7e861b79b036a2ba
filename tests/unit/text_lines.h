// Lines of text, as the tests build hand-made files and expected output.
#pragma once

#include <string>
#include <vector>

namespace jobix {

using Lines = std::vector<std::string>;

// Lines joined as a DOS text file writes them.
inline std::string crlf(const Lines& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// One list of lines after the other.
inline Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace jobix
