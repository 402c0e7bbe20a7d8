// A shell script run by /bin/sh as a process group of its own, so that the
// script and everything it starts can be ended together.
#pragma once

#include <chrono>
#include <sys/types.h>

class ScriptProcessGroup {
public:
    ScriptProcessGroup() = default;
    // Ends the group as End does.
    ~ScriptProcessGroup();
    ScriptProcessGroup(const ScriptProcessGroup&) = delete;
    ScriptProcessGroup& operator=(const ScriptProcessGroup&) = delete;

    // Starts scriptPath (file-system bytes) with standard input, output and
    // error on /dev/null. false when it could not be started (also after
    // StopAllScriptGroups).
    bool Start(const char* scriptPath);

    // Waits until the script itself has ended, or until deadline. true when
    // it has ended. The script is reaped only by End, so that its id keeps
    // naming the group until then.
    bool WaitForExit(std::chrono::steady_clock::time_point deadline);

    // Kills every process of the group and reaps them, waiting at most a
    // second. A group that is still there then (a member stuck in the kernel
    // does not die at once) is left to ReapEndedScriptGroups; the result is
    // false in that case. Does nothing when no group is running.
    bool End();

    // The group's id (the script's process id); 0 when none is running.
    pid_t Id() const { return m_group; }

private:
    pid_t m_group = 0;
};

// Reaps what has ended of the groups that End left behind, without waiting,
// and forgets each group once none of its processes is left. Runs before
// every conversion and when the program exits.
void ReapEndedScriptGroups();

// Kills every group that is running, on any thread, and makes every later
// Start fail: for a program that is about to exit on a signal.
void StopAllScriptGroups();
