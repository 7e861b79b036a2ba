// The colour-code language and the one coloured print: CPRINT renders a
// colour-coded text for the caller and the local screen at once and keeps
// the cursor model; ANSICOLR is the palette; SAYLINE prints fw.msg_line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace jobix {

// The palette strings for a foreground and a background colour number:
// `fore` already has ESC in front ("\x1b[1;36;"), `back` closes it ("40m").
// With colour off (`color_enabled` not -1) always white on black.
struct AnsiColour {
    std::string fore;
    std::string back;
};
AnsiColour ansi_colour(int16_t colour, int16_t background, int16_t color_enabled);

// The same, by sess.ColorEnabled.
void ANSICOLR(int16_t colour, int16_t background, std::string& fore, std::string& back);

// The 10-character colour sequence ESC + fore + back, by sess.ColorEnabled.
std::string colour_sequence(int16_t colour, int16_t background);

// A colour-coded text rendered: `coded` (T) is what an ANSI caller with
// colour gets, `visible` (V) what is counted for centring and the column
// advance and shown where no colour is sent.
struct ColourCoded {
    std::string coded;
    std::string visible;
};
// Pure: colour sequences, blink, prefixes and marker pairs. `literal`
// leaves the marker pairs of T alone (the typed-echo case).
ColourCoded render_colour_code(std::string_view text, int16_t colour, int16_t background,
                               int16_t blink, int16_t markers, bool literal,
                               int16_t color_enabled);

// Pure: the bytes written for a rendered text at (row, col): position, T or
// V, and the closing reset under ANSI; V alone without it.
std::string cprint_output(const ColourCoded& text, int16_t row, int16_t col,
                          int16_t ansi_enabled, int16_t color_enabled);

// The coloured print. `text` is converted in place when `case_` is 1
// (upper) or -1 (lower). Clears fw.literal_next on every return.
void CPRINT(std::string& text, int16_t colour, int16_t background, int16_t blink, int16_t bell,
            int16_t row, int16_t col, int16_t newline, int16_t centre, int16_t case_,
            int16_t markers);
// For texts that are not the caller's variable (literals, temporaries).
void CPRINT(const std::string& text, int16_t colour, int16_t background, int16_t blink,
            int16_t bell, int16_t row, int16_t col, int16_t newline, int16_t centre,
            int16_t case_, int16_t markers);

// fw.msg_line in `colour` on black at the current position, markers on,
// ending the line when fw.msg_newline is 1 and staying on it when it is 0;
// afterwards fw.msg_newline is 1.
void SAYLINE(int16_t colour);

// Writes to the local screen (only while LocalDisplay is -1) as the DOS
// console device does: the local cursor placed at (row, col), then the bytes. The device knows nothing of
// the session's scrolling region, so a wrap after column 80 of row 23 moves
// on to row 24 instead of scrolling the session's rows, and its colour
// state is its own, untouched by the text colour of ordinary output.
void cons_write(int16_t row, int16_t col, std::string_view bytes);

// The local text colour for ordinary screen output (a foreground of 16..31
// blinks), as the print leaves it.
void set_local_colour(int16_t colour, int16_t background);

}  // namespace jobix
