#include "ats/ScriptProcessGroup.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kExitPoll { 2 };
constexpr std::chrono::milliseconds kEndLimit { 1000 };
constexpr std::chrono::milliseconds kEndPoll { 10 };

// Starts /bin/sh scriptPath in a new process group; its signals as a fresh
// program expects them, whatever this process blocks or ignores.
bool Spawn(const char* scriptPath, pid_t& pid)
{
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        posix_spawnattr_destroy(&attributes);
        return false;
    }
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The shell's own complaints ("Cannot fork") are not the program's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    char shell[] = "/bin/sh";
    char* const arguments[] = { shell, const_cast<char*>(scriptPath), nullptr };
    const bool started = posix_spawn(&pid, shell, &actions, &attributes, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return started;
}

// Reaps every ended member of group that is a child of this process; true
// when no process of the group is left.
bool ReapGroup(pid_t group)
{
    for (;;) {
        const pid_t reaped = waitpid(-group, nullptr, WNOHANG);
        if (reaped == 0 || (reaped < 0 && errno != EINTR))
            break;
    }
    return kill(-group, 0) == -1 && errno == ESRCH;
}

// The groups that outlived End. While there is one, or while End runs, this
// process is a subreaper: members whose parent dies (the converter below the
// script) become its children instead of init's, so they are reaped here and
// not left to whatever init does. At exit the ended ones are reaped once more.
// Conversions may run on several threads at once (the batch analysis), so
// the list and the subreaper state change under a lock, and the state is
// given back only when no End is running on any thread.
class LeftGroups {
public:
    ~LeftGroups() { Reap(); }

    // An End begins.
    void Hold()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_ending;
        if (m_wasSubreaper < 0) {
            int was = 0;
            prctl(PR_GET_CHILD_SUBREAPER, &was);
            m_wasSubreaper = was;
            prctl(PR_SET_CHILD_SUBREAPER, 1);
        }
    }

    // An End is over; group is kept when it outlived it (0: none).
    void Finish(pid_t group)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        --m_ending;
        if (group != 0)
            m_groups.push_back(group);
        ReleaseWhenNoneLeft();
    }

    void Reap()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_groups.erase(std::remove_if(m_groups.begin(), m_groups.end(), ReapGroup), m_groups.end());
        ReleaseWhenNoneLeft();
    }

private:
    void ReleaseWhenNoneLeft()
    {
        if (m_groups.empty() && m_ending == 0 && m_wasSubreaper >= 0) {
            prctl(PR_SET_CHILD_SUBREAPER, m_wasSubreaper);
            m_wasSubreaper = -1;
        }
    }

    std::mutex m_mutex;
    std::vector<pid_t> m_groups;
    int m_ending = 0; // Ends running now
    int m_wasSubreaper = -1; // -1: not held
};

LeftGroups leftGroups;

// Every group started and not yet ended, so that a program ending on a
// signal can kill them all; once stopped, no group starts any more.
class RunningGroups {
public:
    // Spawns under the lock, so that StopAll never misses a group that is
    // being started.
    bool Start(const char* scriptPath, pid_t& pid)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped || !Spawn(scriptPath, pid))
            return false;
        m_groups.push_back(pid);
        return true;
    }

    void Forget(pid_t group)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), group), m_groups.end());
    }

    void StopAll()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        for (const pid_t group : m_groups)
            kill(-group, SIGKILL);
    }

private:
    std::mutex m_mutex;
    std::vector<pid_t> m_groups;
    bool m_stopped = false;
};

RunningGroups runningGroups;

} // namespace

ScriptProcessGroup::~ScriptProcessGroup() { End(); }

bool ScriptProcessGroup::Start(const char* scriptPath)
{
    End();
    pid_t pid = 0;
    if (!runningGroups.Start(scriptPath, pid))
        return false;
    m_group = pid;
    return true;
}

bool ScriptProcessGroup::WaitForExit(Clock::time_point deadline)
{
    if (m_group == 0)
        return true;
    for (;;) {
        siginfo_t info {};
        const int waited = waitid(P_PID, static_cast<id_t>(m_group), &info, WEXITED | WNOHANG | WNOWAIT);
        if (waited == 0 && info.si_pid == m_group)
            return true;
        if (waited != 0 && errno != EINTR)
            return false;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kExitPoll);
    }
}

bool ScriptProcessGroup::End()
{
    if (m_group == 0)
        return true;
    const pid_t group = m_group;
    m_group = 0;
    leftGroups.Hold();
    kill(-group, SIGKILL);
    runningGroups.Forget(group);
    const Clock::time_point limit = Clock::now() + kEndLimit;
    bool gone = ReapGroup(group);
    while (!gone && Clock::now() < limit) {
        std::this_thread::sleep_for(kEndPoll);
        gone = ReapGroup(group);
    }
    leftGroups.Finish(gone ? 0 : group);
    return gone;
}

void ReapEndedScriptGroups() { leftGroups.Reap(); }

void StopAllScriptGroups() { runningGroups.StopAll(); }
