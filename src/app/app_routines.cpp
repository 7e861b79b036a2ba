// GETANSWER and LISTFILES: the answer reader and the file lister that the
// application's screens share.
#include "app/app_routines.h"

#include <string>
#include <vector>

#include "app/app_state.h"
#include "lintel/input.h"
#include "platform/dosfile.h"

namespace jobix {

void GETANSWER() {
    // Echo yellow on blue; with answer_len 1 the first key is the answer.
    GETINPUT(app.answer_len, 180, 14, 1, 1, "", 0, 0, 0, 0, 1);
}

void LISTFILES() {
    const std::vector<std::string> found = dos_search(app.search_pattern);
    // name_list has room for entries 1 to 100; further matches are left out.
    const size_t room = app.name_list.size() - 1;
    const size_t count = found.size() < room ? found.size() : room;
    app.list_index = 1;
    app.list_count = static_cast<int16_t>(count);
    app.search_pattern = found.empty() ? std::string() : found.front();
    for (size_t i = 0; i < count; ++i) app.name_list[i + 1] = found[i];
    // The entry after the last holds the search's empty "no more" answer.
    if (count + 1 <= room) app.name_list[count + 1].clear();
}

}  // namespace jobix
