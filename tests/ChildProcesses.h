// The processes a test's programs start and may leave behind, as /proc
// shows them.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <vector>

namespace child_processes {

// The state letter and parent of pid from /proc; false when it is gone.
inline bool ReadState(pid_t pid, char& state, pid_t& parent)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(in, text))
        return false;
    // "pid (name) S ppid ...": the name may hold blanks and parentheses.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos || close + 4 > text.size())
        return false;
    state = text[close + 2];
    parent = static_cast<pid_t>(std::stol(text.substr(close + 4)));
    return true;
}

} // namespace child_processes

// The ids of the processes whose parent is parent, ended ones (zombies) too.
inline std::vector<pid_t> ChildrenOf(pid_t parent)
{
    std::vector<pid_t> children;
    DIR* proc = opendir("/proc");
    if (proc == nullptr)
        return children;
    while (const dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        char state = 0;
        pid_t of = 0;
        if (pid > 0 && *end == '\0' && child_processes::ReadState(static_cast<pid_t>(pid), state, of)
            && of == parent)
            children.push_back(static_cast<pid_t>(pid));
    }
    closedir(proc);
    return children;
}

// true while pid names a process that has not ended. One that has ended
// and is a child of this process is reaped.
inline bool StillRunning(pid_t pid)
{
    char state = 0;
    pid_t parent = 0;
    if (!child_processes::ReadState(pid, state, parent))
        return false;
    if (state != 'Z' && state != 'X')
        return true;
    waitpid(pid, nullptr, WNOHANG);
    return false;
}
