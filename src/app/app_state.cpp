// The application's working variables: one instance per process, like the
// session record and the framework's variables.
#include "app/app_state.h"

namespace jobix {

AppState app;

}  // namespace jobix
