// Small routines that every screen of the application uses.
#pragma once

namespace jobix {

// Reads the caller's answer into fw.last_answer: app.answer_len characters
// at most, 180 seconds, echoed 14 on 1, taken as soon as it is full.
void GETANSWER();
// Lists the regular files matching app.search_pattern into app.name_list.
void LISTFILES();

}  // namespace jobix
