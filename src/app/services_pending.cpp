// Services still being built: weak stand-ins that return to the menu at
// once. Each is replaced by the real service when its file is linked.
#include "app/services.h"

namespace jobix {

[[gnu::weak]] void show_tips() {}
[[gnu::weak]] void show_myths() {}
[[gnu::weak]] void personality_test() {}
[[gnu::weak]] void browse_interviews() {}
[[gnu::weak]] void business_menu() {}
[[gnu::weak]] void write_resume() {}
[[gnu::weak]] void browse_resumes() {}
[[gnu::weak]] void company_entry() {}

}  // namespace jobix
