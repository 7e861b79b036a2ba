// The session record's own operations: the local-mode defaults, the common
// steps after any reader, and the time budget.
//
// FINISHSESSION ends with drawing the status line, which belongs to the
// display layer above. So it is split: finish_session_record() here does the
// record's steps (first name, LocalMode), and FINISHSESSION in
// display/status_line.h runs it and then STATLINE. Start-up calls the latter.
#pragma once

#include <cstdint>

namespace jobix {

// Fills the record for a local session. SysopTimeAdjust and DoorStartMinutes
// have been set by start-up already.
void LOCALDEFAULTS();

// The first name from the full name when none was given, and LocalMode from
// ConnectBaud (1 only for exactly "LOCAL").
void finish_session_record();

// Recomputes CurrentMinutes, MinutesInDoor, MinutesUsed and TimeRemaining
// from the platform clock.
void TIMEBUDGET();

// TimeRemaining as TIMEBUDGET would make it now, without changing the record.
int16_t minutes_remaining();

}  // namespace jobix
