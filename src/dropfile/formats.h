// The registry of drop-file formats: how the end of the drop-file path picks
// a reader, and which writer the drop-file type code picks at session end.
#pragma once

#include <cstdint>
#include <string_view>

namespace jobix {

struct DropFormat {
    const char* name;                         // as the sysop knows it: "DOOR.SYS"
    int16_t type;                             // DropFileType code
    bool (*matches)(std::string_view path);   // tested on the upper-cased DropFilePath
    void (*read)();                           // fills sess from sess.DropFilePath
    void (*write)();                          // writes sess back; nullptr: nothing written
    bool names_the_bbs = false;               // gives the BBS's name, so no configuration file is needed
};

// The format whose test matches, in the dispatch order; nullptr for none.
const DropFormat* drop_format_for_path(std::string_view path);
// The format read for a DropFileType code; nullptr for 0, 5 and unknown codes.
const DropFormat* drop_format_for_type(int16_t type);

}  // namespace jobix
