#include "ats/ScriptProcessGroup.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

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

    char shell[] = "/bin/sh";
    char* const arguments[] = { shell, const_cast<char*>(scriptPath), nullptr };
    const bool started = posix_spawn(&pid, shell, &actions, &attributes, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return started;
}

} // namespace

ScriptProcessGroup::~ScriptProcessGroup() { End(); }

bool ScriptProcessGroup::Start(const char* scriptPath)
{
    End();
    pid_t pid = 0;
    if (!Spawn(scriptPath, pid))
        return false;
    m_group = pid;
    return true;
}

void ScriptProcessGroup::End()
{
    if (m_group == 0)
        return;
    // While this process is a subreaper, the members whose parent dies here
    // (the converter below the script) become its children instead of
    // init's, so they are reaped below and not left to whatever init does.
    int wasSubreaper = 0;
    prctl(PR_GET_CHILD_SUBREAPER, &wasSubreaper);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    kill(-m_group, SIGKILL);
    while (waitpid(-m_group, nullptr, 0) > 0 || errno == EINTR) { }
    prctl(PR_SET_CHILD_SUBREAPER, wasSubreaper);
    m_group = 0;
}
