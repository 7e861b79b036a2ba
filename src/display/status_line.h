// The sysop's two bottom rows of the local screen: the status line and the
// help bar. Written to the local screen only, never to the caller.
#pragma once

namespace jobix {

// Brings the minute counters up to date (TIMEBUDGET) and, while LocalDisplay
// is -1, draws the status line on rows 24 and 25 (fw.help_bar_shown = 0).
void STATLINE();

// Flips fw.help_bar_shown: to 1 draws the help bar, back to 0 runs STATLINE;
// with the local screen off only the switch flips.
void STATBAR();

// The steps after any reader or LOCALDEFAULTS: the record's own
// (finish_session_record in session/session_ops.h), then the first STATLINE.
void FINISHSESSION();

}  // namespace jobix
