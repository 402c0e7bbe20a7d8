// A shell script run by /bin/sh as a process group of its own, so that the
// script and everything it starts can be ended together.
#pragma once

#include <sys/types.h>

class ScriptProcessGroup {
public:
    ScriptProcessGroup() = default;
    // Ends the group: nothing of the run outlives the object.
    ~ScriptProcessGroup();
    ScriptProcessGroup(const ScriptProcessGroup&) = delete;
    ScriptProcessGroup& operator=(const ScriptProcessGroup&) = delete;

    // Starts scriptPath (file-system bytes) with standard input from
    // /dev/null. false when it could not be started.
    bool Start(const char* scriptPath);

    // Kills every process of the group and reaps them all before returning;
    // does nothing when no group is running.
    void End();

    // The group's id (the script's process id); 0 when none is running.
    pid_t Id() const { return m_group; }

private:
    pid_t m_group = 0;
};
