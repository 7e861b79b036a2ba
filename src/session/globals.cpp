// The single instances of the session record and the framework variables.
#include "session/framework.h"
#include "session/session_record.h"

namespace jobix {

SessionRecord sess;
Framework fw;

}  // namespace jobix
