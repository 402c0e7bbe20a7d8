// A batch run that ends cleanly on SIGINT, SIGTERM, SIGHUP and SIGPIPE:
// every converter group it started is killed, its temporary folder removed,
// and the process exits with 128 + the signal's number. Files it was about
// to replace are left as they were, since every replacement is renamed into
// place only once complete.
#pragma once

#include <string>

// Blocks the four signals in the calling thread, so in every thread it
// starts afterwards, and waits for them on a thread of its own. Call once,
// before any other thread is started.
void EndOnSignals();

// The folder (file-system bytes) removed with everything in it when the
// program ends on a signal; empty: none.
void RemoveOnSignal(const std::string& folder);

// Ends the program as on signal (a write to a closed pipe reports EPIPE to
// the writing thread; the caller ends with SIGPIPE then).
[[noreturn]] void EndAsOnSignal(int signal);
