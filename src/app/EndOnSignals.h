// A batch run that ends cleanly on SIGINT, SIGTERM, SIGHUP and SIGPIPE:
// every converter group and read worker it started is killed, and the
// process exits with 128 + the signal's number. Files it was about to
// replace are left as they were, since every replacement is renamed into
// place only once complete.
#pragma once

// Blocks the four signals in the calling thread, so in every thread it
// starts afterwards, and waits for them on a thread of its own. Call once,
// before any other thread is started.
void EndOnSignals();

// Ends the program as on signal (a write to a closed pipe reports EPIPE to
// the writing thread; the caller ends with SIGPIPE then).
[[noreturn]] void EndAsOnSignal(int signal);
