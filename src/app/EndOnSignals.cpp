#include "app/EndOnSignals.h"

#include "ats/ScriptProcessGroup.h"

#include <csignal>
#include <filesystem>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

std::mutex folderMutex;
std::string folderToRemove;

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

void RemoveOnSignal(const std::string& folder)
{
    const std::lock_guard<std::mutex> lock(folderMutex);
    folderToRemove = folder;
}

void EndAsOnSignal(int signal)
{
    StopAllScriptGroups();
    {
        const std::lock_guard<std::mutex> lock(folderMutex);
        std::error_code error;
        // A conversion killed a moment ago may still be closing its files.
        for (int attempt = 0; attempt < 3 && !folderToRemove.empty(); ++attempt)
            if (std::filesystem::remove_all(folderToRemove, error) != static_cast<std::uintmax_t>(-1)
                && !error)
                break;
    }
    _exit(128 + signal);
}
