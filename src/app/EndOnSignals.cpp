/*
 * Turns the four signals into an orderly end: a detached thread takes them with sigwait, stops the
 * children and exits the process.
 */
#include "app/EndOnSignals.h"

#include "ats/ScriptProcessGroup.h"
#include "workers/ReadWorkerPool.h"

#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

sigset_t EndingSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : { SIGINT, SIGTERM, SIGHUP, SIGPIPE })
        sigaddset(&signals, signal);
    return signals;
}

} // namespace

void EndOnSignals()
{
    const sigset_t signals = EndingSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals] {
        int signal = 0;
        while (sigwait(&signals, &signal) != 0) { }
        EndAsOnSignal(signal);
    }).detach();
}

void EndAsOnSignal(int signal)
{
    StopAllScriptGroups();
    StopAllReadWorkers();
    // _exit skips static destructors, which must not run while other threads still work; SIGINT
    // (2) gives 130.
    _exit(128 + signal);
}
