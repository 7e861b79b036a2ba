// Lines of text, as the tests build hand-made files and expected output,
// and counting what reached a screen or a line.
#pragma once

#include <cstddef>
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

// How often `needle` occurs in `haystack`, overlapping occurrences too.
inline std::size_t count_of(const std::string& haystack, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1)) ++n;
    return n;
}

}  // namespace jobix
