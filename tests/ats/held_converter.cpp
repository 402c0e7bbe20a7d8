// Stands in for nkf in the conversion's process group and leaves a member of
// that group that the group's SIGKILL cannot end at once, as a converter
// stuck in the kernel on a stalled mount is.
//
// The stand-in starts a member and a holder. The member stays in the group
// and waits. The holder leaves the group and traces the member, asking to
// stop it on its way out: when SIGKILL comes, the member stops inside its
// exit until the holder lets it go, which it does once the file "release"
// appears beside the stand-in (or after 20 s). The stand-in writes
// "group member holder" into the file "held" beside it and then waits for
// good, writing no output, so the conversion runs into its time limit.
// Where tracing is not permitted it writes the file "untraceable" instead.
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void Hold(pid_t member, const std::string& folder, int ready)
{
    alarm(60); // the holder never outlives a broken test for long
    setpgid(0, 0);
    const char traced = ptrace(PTRACE_SEIZE, member, nullptr, PTRACE_O_TRACEEXIT) == 0 ? 1 : 0;
    if (write(ready, &traced, 1) != 1 || !traced)
        _exit(1);
    int status = 0;
    if (waitpid(member, &status, __WALL) != member)
        _exit(1);
    struct stat info;
    for (int i = 0; i < 2000 && stat((folder + "release").c_str(), &info) != 0; ++i)
        usleep(10000);
    ptrace(PTRACE_CONT, member, nullptr, nullptr);
    waitpid(member, &status, __WALL);
    _exit(0);
}

} // namespace

int main(int, char* argv[])
{
    const std::string self = argv[0];
    const std::string folder = self.substr(0, self.rfind('/') + 1);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 1;

    const pid_t member = fork();
    if (member == 0) {
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
        for (;;)
            pause();
    }
    const pid_t holder = fork();
    if (holder == 0)
        Hold(member, folder, pipeEnds[1]);

    char traced = 0;
    if (read(pipeEnds[0], &traced, 1) != 1 || !traced) {
        std::ofstream(folder + "untraceable");
        kill(member, SIGKILL);
        return 1;
    }
    std::ofstream(folder + "held") << getpgrp() << ' ' << member << ' ' << holder << '\n';
    for (;;)
        pause();
}
