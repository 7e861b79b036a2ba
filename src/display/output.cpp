// The output rule: the local screen gets text only while LocalDisplay is -1,
// the caller only in remote mode and only through COMSEND.
#include "display/output.h"

#include "platform/platform.h"
#include "platform/serial.h"
#include "session/session_record.h"

namespace jobix {

void local_out(std::string_view bytes) {
    if (sess.LocalDisplay == -1) platform().console().write(bytes);
}

void caller_out(std::string_view bytes) {
    if (sess.LocalMode == 0) COMSEND(bytes);
}

}  // namespace jobix
