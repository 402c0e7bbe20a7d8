// Runs part of a test as an ordinary user, whom the permissions of folders
// and files bind: in a child process that, when the tests run as root (as
// they do in CI), gives root up for the user "nobody" first.
#pragma once

#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

struct OrdinaryUser {
    uid_t uid;
    gid_t gid;
};

// Who the child runs as: ourselves, or "nobody" in place of root; none when
// we are root and there is no such user.
inline std::optional<OrdinaryUser> TheOrdinaryUser()
{
    if (geteuid() != 0)
        return OrdinaryUser { geteuid(), getegid() };
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0)
        return std::nullopt;
    return OrdinaryUser { nobody->pw_uid, nobody->pw_gid };
}

// Runs work in a child process as the ordinary user and gives back the text
// it returned; none when the child could not be made, could not give root
// up, or did not end normally.
inline std::optional<std::string> RunAsOrdinaryUser(const std::function<std::string()>& work)
{
    const std::optional<OrdinaryUser> user = TheOrdinaryUser();
    int ends[2];
    if (!user || pipe(ends) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (geteuid() == 0
            && (setgroups(0, nullptr) != 0 || setgid(user->gid) != 0 || setuid(user->uid) != 0))
            _exit(1);
        const std::string text = work();
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t count = write(ends[1], text.data() + done, text.size() - done);
            if (count <= 0)
                _exit(1);
            done += static_cast<std::size_t>(count);
        }
        _exit(0);
    }
    close(ends[1]);
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    while (child > 0 && (count = read(ends[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(count));
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return text;
}
